#pragma once

#include <QPainter>
#include <QString>

#include "printing/Impresora.h"

class QPrinter;

// A printer of the system or a PDF file, through a QPrinter on A4 paper.
// On a printer every document is a job of its own. To a PDF file a print's
// documents are its pages: the file is written under a passing name beside
// the chosen one and takes the chosen name in one step when the print has
// ended well (Terminar), so that a print that fails or is killed leaves the
// earlier file as it was (FicheroPdf.h); the passing files of interrupted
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
  QPointF punto(QPointF mm) const;
  QRectF rectangulo(const QRectF& mm) const;
  // A4 in the orientation asked; an error when the printer keeps another one.
  void preparar(QPageLayout::Orientation orientacion);
  void comprobarOrientacion(QPageLayout::Orientation orientacion) const;
  void abandonar();

  QPrinter& impresora_;
  QPainter pintor_;
  QString destino_;   // the PDF file chosen
  QString pasajero_;  // the file being written
  bool paginas_ = false;
};
