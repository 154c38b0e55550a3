#pragma once

#include <QList>
#include <QString>

#include "printing/Impresora.h"

// A printer that keeps what is drawn, for the tests to read: each document
// with its orientation and its strokes in the order drawn.
struct Trazo {
  enum Tipo { Texto, Linea, Recuadro, Relleno, Imagen };
  Tipo tipo = Texto;
  QPointF desde = {};  // a text's top-left corner, a line's start, a box's or picture's top-left corner
  QPointF hasta = {};  // a line's end, a box's bottom-right corner
  QString texto = {};
  Fuente fuente = {};
  QColor color = {};
  QSize pixeles = {};  // a picture's size
};

struct DocumentoGrabado {
  QPageLayout::Orientation orientacion;
  QList<Trazo> trazos;
};

class Grabacion : public Lienzo {
 public:
  void empezarDocumento(QPageLayout::Orientation orientacion) override;
  void texto(QPointF arriba, const QString& texto, const Fuente& fuente) override;
  void linea(QPointF desde, QPointF hasta) override;
  void recuadro(const QRectF& rectangulo) override;
  void relleno(const QRectF& rectangulo, QColor color) override;
  void imagen(QPointF esquina, const QImage& imagen) override;
  void terminarDocumento() override;
  void descartarDocumento() override;

  // The documents ended, in order; the one being drawn is not among them.
  const QList<DocumentoGrabado>& documentos() const { return documentos_; }
  int descartados() const { return descartados_; }

 private:
  void anadir(Trazo t) { enCurso_.trazos.append(std::move(t)); }
  QList<DocumentoGrabado> documentos_;
  DocumentoGrabado enCurso_{};
  int descartados_ = 0;
};
