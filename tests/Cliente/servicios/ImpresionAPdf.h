#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>

#include "VentanasModales.h"
#include "printing/TrabajoImpresion.h"
#include "servicios/Cadenas.h"
#include "ventanas/frmZunoMsgBox.h"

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

// Answers, while it lives, the file choices of prints to a file as a user
// would, each with the next file given typed in (the name proposed taken when
// none is left or the one given is empty), and the messages that name the
// file written. Keeps the names proposed and the messages' texts.
class EleccionPdf {
 public:
  explicit EleccionPdf(QStringList ficheros = {}) : ficheros_(std::move(ficheros)) {}
  QStringList propuestos;
  QStringList avisos;

 private:
  bool atender(QWidget* modal) {
    if (auto* d = qobject_cast<QFileDialog*>(modal)) {
      elegir(d);
    } else if (auto* caja = qobject_cast<frmZunoMsgBox*>(modal)) {
      const QString texto = TextoDelMensaje(caja);
      if (!texto.startsWith(CadenaIdioma(455))) return false;
      avisos << texto;
      caja->Aceptar();
    }
    return false;
  }
  // The name proposed is kept, then the one given typed in; the choice is
  // accepted once the dialog holds it.
  void elegir(QFileDialog* d) {
    if (d != elegido_.data()) {
      elegido_ = d;
      propuestos << d->selectedFiles().value(0);
      tecleado_ = ficheros_.isEmpty() ? QString() : ficheros_.takeFirst();
    }
    if (tecleado_.isEmpty() || TeclearFichero(d, tecleado_)) static_cast<QDialog*>(d)->accept();
  }

  QStringList ficheros_;
  QString tecleado_;
  QPointer<QFileDialog> elegido_;
  Vigia<> vigia_{[this](QWidget* modal) { return atender(modal); }};
};
