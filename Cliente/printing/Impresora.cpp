/*
 * Turns the placing of texts, lines and pictures on a form into calls on a Lienzo, in millimetres.
 * Texts are measured on a fixed in-memory device rather than on the canvas, so positions come out
 * the same whether the canvas is a printer, a PDF or a recording. Drawing goes through empezado(),
 * which opens the document on first use; FinDocumento closes it, and the destructor discards one
 * left open. The text methods share the font state and the current position, so the order in which
 * they set, measure and print matters.
 */
#include "printing/Impresora.h"

#include <QFont>
#include <QHash>
#include <QFontMetricsF>
#include <cmath>

#include "variant/Error.h"
#include "variant/Variant.h"

namespace {

// The resolution texts are measured at, that of the printed pages.
constexpr int PuntosPorPulgada = 1200;
constexpr double MilimetrosPorPunto = 25.4 / PuntosPorPulgada;

// A one-pixel image serves only to carry the resolution to the font metrics. Qt stores it in dots
// per metre: 1200 / 0.0254 rounds to 47244.
const QPaintDevice& dispositivoMedida() {
  static const QImage dispositivo = [] {
    QImage i(1, 1, QImage::Format_ARGB32);
    const int porMetro = qRound(PuntosPorPulgada / 0.0254);
    i.setDotsPerMeterX(porMetro);
    i.setDotsPerMeterY(porMetro);
    return i;
  }();
  return dispositivo;
}

QFontMetricsF medidas(const Fuente& f) { return QFontMetricsF(FuenteQt(f), &dispositivoMedida()); }

}  // namespace

// The comparison ignores case, and every other name, known or not, falls to Liberation Sans.
QString FamiliaInstalada(const QString& nombre) {
  if (nombre.compare(u"Times New Roman", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Serif");
  if (nombre.compare(u"Courier New", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Mono");
  return QStringLiteral("Liberation Sans");
}

QFont FuenteQt(const Fuente& f) {
  QFont q(FamiliaInstalada(f.nombre));
  q.setPointSizeF(f.tamano);
  q.setBold(f.negrita);
  q.setItalic(f.cursiva);
  // Without kerning and hinting, advances do not depend on letter pairs or on fitting glyphs to a
  // pixel grid, so widths measured here agree with those drawn on another device.
  q.setKerning(false);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoFontMerging));
  return q;
}

// A document still open here never reached FinDocumento, for instance because an exception left
// the form half drawn.
Impresora::~Impresora() {
  if (enDocumento_) lienzo_.descartarDocumento();
}

Lienzo& Impresora::empezado() {
  if (!enDocumento_) {
    lienzo_.empezarDocumento(orientacion_);
    // Set only after the canvas has accepted the document: if empezarDocumento throws, the
    // destructor has nothing to discard.
    enDocumento_ = true;
  }
  return lienzo_;
}

double Impresora::TextWidth(const QString& texto) const {
  return medidas(fuente_).horizontalAdvance(texto) * MilimetrosPorPunto;
}

double Impresora::TextHeight(const QString&) const { return medidas(fuente_).lineSpacing() * MilimetrosPorPunto; }

void Impresora::Print(const QString& texto) {
  empezado().texto({CurrentX, CurrentY}, texto, fuente_);
  CurrentX += TextWidth(texto);
}

void Impresora::ImprimirCentrado(double x, double y, double ancho, const QString& texto) {
  // With x = 10, ancho = 100 and a text 20 wide, the text starts at 50 + 10 - 10 = 50 and ends at
  // 70.
  CurrentX = ancho / 2 + x - TextWidth(texto) / 2;
  CurrentY = y;
  Print(texto);
}

void Impresora::ImprimirTexto(double x, double y, const QString& texto) {
  CurrentX = x;
  CurrentY = y;
  Print(texto);
}

void Impresora::ImprimirIzquierda(double x, double y, const QString& texto) {
  CurrentX = x;
  CurrentY = y - 0.35 * TextHeight(texto);
  Print(texto);
}

void Impresora::ImprimirDerecha(double x, double y, const QString& texto) {
  CurrentX = x - TextWidth(texto);
  CurrentY = y - 0.35 * TextHeight(texto);
  Print(texto);
}

void Impresora::ImprimirBilingue(double x, double y, const QString& euskera, const QString& castellano) {
  // Taken once, before the italics are set, so that both halves share the same top.
  const double arriba = y - 0.35 * TextHeight(euskera);
  CurrentX = x;
  CurrentY = arriba;
  FontItalic(true);
  Print(euskera);
  // Measured while the italics are still on, with the blank that parts the Basque text from the
  // slash; it must stay before FontItalic(false).
  const double ancho = TextWidth(euskera + u' ');
  CurrentX = x + ancho;
  CurrentY = arriba;
  FontItalic(false);
  Print(QStringLiteral("/ ") + castellano);
}

void Impresora::ImprimirBilingueCentrado(double x, double y, double ancho, const QString& euskera,
                                         const QString& castellano) {
  const double inicio = ancho / 2 + x - TextWidth(euskera + QStringLiteral(" / ") + castellano) / 2;
  CurrentX = inicio;
  CurrentY = y;
  FontItalic(true);
  Print(euskera);
  // This width too must be taken in italics, as the text was printed.
  const double primera = TextWidth(euskera);
  CurrentX = inicio + primera;
  CurrentY = y;
  FontItalic(false);
  Print(QStringLiteral(" / ") + castellano);
}

void Impresora::DibujarLinea(double x1, double y1, double x2, double y2) { empezado().linea({x1, y1}, {x2, y2}); }

void Impresora::DibujarRecuadro(double x1, double y1, double x2, double y2) {
  if (y1 == y2) {
    DibujarLinea(x1, y1, x2, y2);
    return;
  }
  // Normalized, so the two corners may come in any order.
  empezado().recuadro(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void Impresora::DibujarRecuadroRelleno(double x1, double y1, double x2, double y2, quint32 color) {
  // For example, 0x00C0FF gives red 255, green 192 and blue 0.
  const QColor c(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
  empezado().relleno(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), c);
}

// 2.5 gives 2 and 3.5 gives 4; a result of zero or less draws no line.
int Impresora::veces(double n) { return plataforma::Variant(n).toInteger(); }

void Impresora::DibujarLineasVerticales(double x, double n, double paso, double y1, double y2) {
  const int k = veces(n);
  // The position is accumulated in single precision, so its rounding carries from one line to the
  // next; computing in double would move the lines slightly.
  float xx = float(x);
  for (int i = 0; i < k; ++i) {
    DibujarLinea(xx, y1, xx, y2);
    xx += float(paso);
  }
}

// With y = 50, n = 3 and paso = 6 the lines fall at 50, 56 and 62, and y comes back as 68, ready
// for what goes below.
void Impresora::DibujarLineasHorizontales(double x1, double n, double paso, double& y, double x2) {
  const int k = veces(n);
  for (int i = 0; i < k; ++i) {
    DibujarLinea(x1, y, x2, y);
    y = float(y) + float(paso);
  }
}

const QImage& ImagenImpreso(const char* nombre) {
  static QHash<QByteArray, QImage> leidas;
  const QByteArray clave(nombre);
  auto i = leidas.constFind(clave);
  // A picture that cannot be read is kept too, as a null image, which PintarImagen turns into an
  // error.
  if (i == leidas.cend())
    i = leidas.insert(clave, QImage(QStringLiteral(":/recursos/imagenes/impresos/%1.png").arg(QLatin1StringView(nombre))));
  return *i;
}

QSizeF MilimetrosImagen(const QImage& imagen) {
  // At 3780 dots per metre (about 96 per inch), 378 pixels measure 100 mm. A null image has no
  // resolution to divide by.
  return {imagen.width() * 1000.0 / imagen.dotsPerMeterX(), imagen.height() * 1000.0 / imagen.dotsPerMeterY()};
}

void Impresora::PintarImagen(const QImage& imagen, double x, double y) {
  // Checked before empezado(), so an unreadable picture does not open a document by itself.
  if (imagen.isNull()) throw plataforma::Error(481, QStringLiteral("Impresora"), QStringLiteral("La imagen no se puede leer / Irudia ezin da irakurri"));
  empezado().imagen({x, y}, imagen);
}

void Impresora::FinDocumento() {
  if (!enDocumento_) return;
  // Cleared before the canvas is called: if ending throws, the destructor does not discard the
  // same document again, and the next drawing starts a new one.
  enDocumento_ = false;
  lienzo_.terminarDocumento();
}
