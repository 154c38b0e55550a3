/*
 * Paints documents with one QPainter, either on the system printer or on a PDF writer that fills a
 * file. On a printer the painter begins and ends with each document; for a PDF it stays active
 * across documents, each further one being a new page, until Terminar closes the file and gives it
 * its name. Positions arrive in millimetres and are converted to dots at the printer's resolution.
 * The painter, the writer and the file depend on each other in that order and must be released in
 * it.
 */
#include "printing/LienzoQt.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <cerrno>

#include "servicios/FicherosPrograma.h"
#include "variant/Error.h"

namespace {

constexpr long ErrorImpresora = 482;

plataforma::Error errorImpresora(const QString& descripcion) {
  return plataforma::Error(ErrorImpresora, QStringLiteral("Impresora"), descripcion);
}

// The PDF file named with why it was not written: the system's error, or a
// failure of the writer's own.
plataforma::Error noEscrito(const QString& destino, int error) {
  return errorImpresora(NoEscrito(destino, MotivoSistema(error ? error : EIO)));
}

}  // namespace

// The output file name is read once, here, and decides between PDF and printer for the object's
// whole life.
LienzoQt::LienzoQt(QPrinter& impresora) : impresora_(impresora), destino_(impresora.outputFileName()) {}

// Whatever Terminar has not completed is dropped. The painter has to be ended here because the
// writer member is destroyed before it.
LienzoQt::~LienzoQt() { abandonar(); }

bool LienzoQt::aPdf() const { return !destino_.isEmpty(); }

QPagedPaintDevice& LienzoQt::dispositivo() const {
  if (escritor_) return *escritor_;
  return impresora_;
}

void LienzoQt::preparar(QPageLayout::Orientation orientacion) {
  // Full-page mode puts the origin at the paper's corner instead of the printable area's, as the
  // forms' coordinates require.
  if (!escritor_) impresora_.setFullPage(true);
  dispositivo().setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), orientacion, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  comprobarOrientacion(orientacion);
}

void LienzoQt::comprobarOrientacion(QPageLayout::Orientation orientacion) const {
  // The layout is read back from the device, since a printer may keep its own orientation when it
  // does not support the one asked.
  if (dispositivo().pageLayout().orientation() != orientacion)
    throw errorImpresora(QStringLiteral("La impresora no admite la orientación de la página / "
                                        "Inprimagailuak ez du orriaren orientazioa onartzen"));
}

void LienzoQt::empezarDocumento(QPageLayout::Orientation orientacion) {
  if (aPdf() && pintor_.isActive()) {
    // The orientation applies to the page that newPage opens, so it is set first. Three documents
    // make one begin and two newPage calls.
    escritor_->setPageOrientation(orientacion);
    comprobarOrientacion(orientacion);
    if (!escritor_->newPage()) throw noEscrito(destino_, fichero_->errorSistema());
    return;
  }
  if (!aPdf() && impresora_.printerName().isEmpty())
    throw errorImpresora(QStringLiteral(
        "No hay ninguna impresora: elija una impresora o un fichero PDF en las opciones de impresión / "
        "Ez dago inprimagailurik: aukeratu inprimagailu bat edo PDF fitxategi bat inprimatzeko aukeretan"));
  if (aPdf()) abrirPdf();
  preparar(orientacion);
  if (!pintor_.begin(&dispositivo())) {
    // The cause is saved before abandonar() destroys the file that holds it.
    const int error = fichero_ ? fichero_->errorSistema() : 0;
    abandonar();
    if (aPdf()) throw noEscrito(destino_, error);
    throw errorImpresora(QStringLiteral("La impresora no responde / Inprimagailuak ez du erantzuten: ") +
                         impresora_.printerName());
  }
  // Tells Terminar that there is something to complete.
  paginas_ = true;
}

// The whole file and the writer that draws into it, with the printer's
// resolution and the document's name.
void LienzoQt::abrirPdf() {
  fichero_ = std::make_unique<FicheroEntero>(destino_, FicheroEntero::ElegidoPorUsuario, FicherosPropios());
  if (!fichero_->open(QIODevice::WriteOnly)) {
    const int error = fichero_->errorSistema();
    fichero_.reset();
    throw noEscrito(destino_, error);
  }
  // The writer keeps a plain pointer to the file, so the file must outlive it.
  escritor_ = std::make_unique<QPdfWriter>(fichero_.get());
  // Must equal the resolution punto() converts with, or the drawing would come out at another
  // scale.
  escritor_->setResolution(impresora_.resolution());
  escritor_->setTitle(impresora_.docName());
  escritor_->setCreator(impresora_.creator());
}

// At 1200 dots per inch, 10 mm become about 472.4 dots.
QPointF LienzoQt::punto(QPointF mm) const { return mm * (impresora_.resolution() / 25.4); }

QRectF LienzoQt::rectangulo(const QRectF& mm) const { return {punto(mm.topLeft()), punto(mm.bottomRight())}; }

void LienzoQt::texto(QPointF arriba, const QString& texto, const Fuente& fuente) {
  const QFont f = FuenteQt(fuente);
  pintor_.setFont(f);
  pintor_.setPen(Qt::black);
  const QPointF p = punto(arriba);
  // drawText places the baseline, while `arriba` is the top of the line; the ascent, measured on
  // the device drawn on, makes up the difference.
  pintor_.drawText(QPointF(p.x(), p.y() + QFontMetricsF(f, &dispositivo()).ascent()), texto);
}

void LienzoQt::linea(QPointF desde, QPointF hasta) {
  // A pen of width 0 is cosmetic: one dot wide at any resolution.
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
  // The picture is scaled to its size in millimetres, whatever the device's resolution.
  pintor_.drawImage(rectangulo(QRectF(esquina, MilimetrosImagen(imagen))), imagen);
}

void LienzoQt::terminarDocumento() {
  // The page stays in the open file; the painter goes on to the next document or to Terminar.
  if (aPdf()) return;
  if (!pintor_.end()) throw errorImpresora(QStringLiteral("La impresora no responde / Inprimagailuak ez du erantzuten"));
}

void LienzoQt::descartarDocumento() {
  if (!aPdf()) {
    // Aborted before the painter ends, because ending it would complete the job and let it print.
    impresora_.abort();
    pintor_.end();
    return;
  }
  // All the pages of a PDF share one file, so those of earlier documents go too, and a later
  // Terminar does nothing.
  abandonar();
}

// Can be called in any state and more than once; destino_ is kept, so a new print may begin
// afterwards.
void LienzoQt::abandonar() {
  if (pintor_.isActive()) pintor_.end();
  escritor_.reset();
  fichero_.reset();
  paginas_ = false;
}

void LienzoQt::Terminar() {
  // With no page begun there is no file to complete, and an existing one is left alone.
  if (!aPdf() || !paginas_) return;
  const bool escrito = pintor_.end();
  escritor_.reset();
  // The file takes its name only if the painter ended well and the writer, already released, can
  // add nothing more.
  const bool puesto = escrito && fichero_->Terminar();
  // Read before abandonar() releases the file, for the error raised below.
  const int error = fichero_->errorSistema();
  abandonar();
  if (!puesto) throw noEscrito(destino_, error);
}
