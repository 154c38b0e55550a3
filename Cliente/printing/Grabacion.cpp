/*
 * Keeps what an Impresora draws as plain records instead of painting it. Each drawing call appends
 * one stroke to the document in progress, which joins the finished list when it ends.
 */
#include "printing/Grabacion.h"

void Grabacion::empezarDocumento(QPageLayout::Orientation orientacion) { enCurso_ = {orientacion, {}}; }

void Grabacion::texto(QPointF arriba, const QString& texto, const Fuente& fuente) {
  anadir({.tipo = Trazo::Texto, .desde = arriba, .texto = texto, .fuente = fuente});
}

void Grabacion::linea(QPointF desde, QPointF hasta) { anadir({.tipo = Trazo::Linea, .desde = desde, .hasta = hasta}); }

void Grabacion::recuadro(const QRectF& r) {
  anadir({.tipo = Trazo::Recuadro, .desde = r.topLeft(), .hasta = r.bottomRight()});
}

void Grabacion::relleno(const QRectF& r, QColor color) {
  anadir({.tipo = Trazo::Relleno, .desde = r.topLeft(), .hasta = r.bottomRight(), .color = color});
}

void Grabacion::imagen(QPointF esquina, const QImage& imagen) {
  anadir({.tipo = Trazo::Imagen,
          .desde = esquina,
          .hasta = QRectF(esquina, MilimetrosImagen(imagen)).bottomRight(),
          .pixeles = imagen.size()});
}

// Moved rather than copied: the next empezarDocumento assigns a fresh document before more strokes
// arrive.
void Grabacion::terminarDocumento() { documentos_.append(std::move(enCurso_)); }

// Only the count changes; the strokes drawn so far never reach documentos().
void Grabacion::descartarDocumento() { ++descartados_; }
