#pragma once

#include <QPainter>
#include <QString>
#include <memory>

#include "printing/Impresora.h"

namespace plataforma {
class FicheroEntero;
}
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

// A printer of the system or a PDF file, through a QPrinter on A4 paper.
// On a printer every document is a job of its own. To a PDF file (the
// printer's output file) a print's documents are its pages, drawn by a PDF
// writer of the printer's resolution into a whole file (FicheroEntero.h): it
// takes the chosen name when the print has ended well and every byte is on
// the disk (Terminar), so that a print that fails, finds the disk full or is
// killed leaves the earlier file as it was; the passing files of interrupted
// prints of that name go when the next one starts.
class LienzoQt : public Lienzo {
 public:
  explicit LienzoQt(QPrinter& impresora);
  ~LienzoQt() override;

  void empezarDocumento(QPageLayout::Orientation orientacion) override;
  void texto(QPointF arriba, const QString& texto, const Fuente& fuente) override;
  void linea(QPointF desde, QPointF hasta) override;
  void recuadro(const QRectF& rectangulo) override;
  void relleno(const QRectF& rectangulo, QColor color) override;
  void imagen(QPointF esquina, const QImage& imagen) override;
  void terminarDocumento() override;
  void descartarDocumento() override;

  // The print has ended: the PDF file takes its name; an error when it cannot.
  void Terminar();

 private:
  bool aPdf() const;
  // What is drawn on: the PDF writer, else the printer.
  QPagedPaintDevice& dispositivo() const;
  void abrirPdf();
  QPointF punto(QPointF mm) const;
  QRectF rectangulo(const QRectF& mm) const;
  // A4 in the orientation asked; an error when the printer keeps another one.
  void preparar(QPageLayout::Orientation orientacion);
  void comprobarOrientacion(QPageLayout::Orientation orientacion) const;
  void abandonar();

  QPrinter& impresora_;
  QPainter pintor_;
  QString destino_;  // the PDF file chosen
  std::unique_ptr<plataforma::FicheroEntero> fichero_;
  std::unique_ptr<QPdfWriter> escritor_;
  bool paginas_ = false;
};
