#pragma once

#include <QPrinter>
#include <QTemporaryDir>

#include "printing/TrabajoImpresion.h"

// The program's printer writing to a PDF file of that name in a folder of its
// own while the object lives.
struct ImpresionAPdf {
  explicit ImpresionAPdf(const char* nombre) : pdf(carpeta.filePath(QString::fromUtf8(nombre))) {
    ImpresoraPrograma().setOutputFormat(QPrinter::PdfFormat);
    ImpresoraPrograma().setOutputFileName(pdf);
  }
  ~ImpresionAPdf() { ImpresoraPrograma().setOutputFileName(QString()); }
  QTemporaryDir carpeta;
  QString pdf;
};
