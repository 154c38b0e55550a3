#include "printing/LienzoQt.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>

#include "printing/FicheroPdf.h"
#include "variant/Error.h"

namespace {

constexpr long ErrorImpresora = 482;

plataforma::Error errorImpresora(const QString& descripcion) {
  return plataforma::Error(ErrorImpresora, QStringLiteral("Impresora"), descripcion);
}

}  // namespace

LienzoQt::LienzoQt(QPrinter& impresora) : impresora_(impresora), destino_(impresora.outputFileName()) {}

LienzoQt::~LienzoQt() { abandonar(); }

bool LienzoQt::aPdf() const { return !destino_.isEmpty(); }

void LienzoQt::preparar(QPageLayout::Orientation orientacion) {
  impresora_.setFullPage(true);
  impresora_.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), orientacion, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  comprobarOrientacion(orientacion);
}

void LienzoQt::comprobarOrientacion(QPageLayout::Orientation orientacion) const {
  if (impresora_.pageLayout().orientation() != orientacion)
    throw errorImpresora(QStringLiteral("La impresora no admite la orientación de la página / "
                                        "Inprimagailuak ez du orriaren orientazioa onartzen"));
}

void LienzoQt::empezarDocumento(QPageLayout::Orientation orientacion) {
  if (aPdf() && pintor_.isActive()) {
    impresora_.setPageOrientation(orientacion);
    comprobarOrientacion(orientacion);
    if (!impresora_.newPage()) throw errorImpresora(QStringLiteral("No se puede escribir / Ezin da idatzi: ") + destino_);
    return;
  }
  if (!aPdf() && impresora_.printerName().isEmpty())
    throw errorImpresora(QStringLiteral(
        "No hay ninguna impresora: elija una impresora o un fichero PDF en las opciones de impresión / "
        "Ez dago inprimagailurik: aukeratu inprimagailu bat edo PDF fitxategi bat inprimatzeko aukeretan"));
  preparar(orientacion);
  if (aPdf()) {
    LimpiarPasajeros(destino_);
    pasajero_ = NombrePasajero(destino_);
    impresora_.setOutputFileName(pasajero_);
  }
  const bool empezado = pintor_.begin(&impresora_);
  if (!empezado) abandonar();
  if (!empezado)
    throw errorImpresora(aPdf() ? QStringLiteral("No se puede escribir / Ezin da idatzi: ") + destino_
                                : QStringLiteral("La impresora no responde / Inprimagailuak ez du erantzuten: ") +
                                      impresora_.printerName());
  paginas_ = true;
}

QPointF LienzoQt::punto(QPointF mm) const { return mm * (impresora_.resolution() / 25.4); }

QRectF LienzoQt::rectangulo(const QRectF& mm) const { return {punto(mm.topLeft()), punto(mm.bottomRight())}; }

void LienzoQt::texto(QPointF arriba, const QString& texto, const Fuente& fuente) {
  const QFont f = FuenteQt(fuente);
  pintor_.setFont(f);
  pintor_.setPen(Qt::black);
  const QPointF p = punto(arriba);
  pintor_.drawText(QPointF(p.x(), p.y() + QFontMetricsF(f, &impresora_).ascent()), texto);
}

void LienzoQt::linea(QPointF desde, QPointF hasta) {
  pintor_.setPen(QPen(Qt::black, 0));
  pintor_.drawLine(punto(desde), punto(hasta));
}

void LienzoQt::recuadro(const QRectF& r) {
  pintor_.setPen(QPen(Qt::black, 0));
  pintor_.setBrush(Qt::NoBrush);
  pintor_.drawRect(rectangulo(r));
}

void LienzoQt::relleno(const QRectF& r, QColor color) {
  pintor_.setPen(QPen(color, 0));
  pintor_.setBrush(color);
  pintor_.drawRect(rectangulo(r));
  pintor_.setBrush(Qt::NoBrush);
}

void LienzoQt::imagen(QPointF esquina, const QImage& imagen) {
  pintor_.drawImage(rectangulo(QRectF(esquina, MilimetrosImagen(imagen))), imagen);
}

void LienzoQt::terminarDocumento() {
  if (aPdf()) return;
  if (!pintor_.end()) throw errorImpresora(QStringLiteral("La impresora no responde / Inprimagailuak ez du erantzuten"));
}

void LienzoQt::descartarDocumento() {
  if (!aPdf()) {
    impresora_.abort();
    pintor_.end();
    return;
  }
  abandonar();
}

void LienzoQt::abandonar() {
  if (pintor_.isActive()) pintor_.end();
  if (!pasajero_.isEmpty()) QFile::remove(pasajero_);
  pasajero_.clear();
  paginas_ = false;
  if (aPdf()) impresora_.setOutputFileName(destino_);
}

void LienzoQt::Terminar() {
  if (!aPdf() || !paginas_) return;
  const bool escrito = pintor_.end();
  impresora_.setOutputFileName(destino_);
  const QString motivo = escrito ? PonerEnSuLugar(pasajero_, destino_) : QStringLiteral("QPrinter");
  if (!motivo.isEmpty()) {
    abandonar();
    throw errorImpresora(QStringLiteral("No se puede escribir / Ezin da idatzi: %1 (%2)").arg(destino_, motivo));
  }
  pasajero_.clear();
  paginas_ = false;
}
