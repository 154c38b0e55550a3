/*
 * Prints tax returns from prepared test data into a `Grabacion` and checks the strokes it records,
 * in millimetres. The fixtures fill the shared objects behind `gDeclarante()` and `gImprimir()`;
 * `ImprimirDeclaracion` then runs a registered routine with those options and yields one
 * `DocumentoGrabado` per copy. Searches such as `Textos` and `En` find strokes by text and place,
 * and the `Ver` family turns a miss into a test failure. `Encimas`, `Tapadas` and `Borrosas`
 * instead scan a whole document and return descriptions, so an empty list means nothing was found.
 * Because the options are one shared object, each `opciones` call replaces what the previous one
 * set.
 */
#include "Hojas.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLineF>
#include <QPrinter>
#include <QRegularExpression>

#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "declarants/cZunoDeclarante.h"
#include "printing/TrabajoImpresion.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "printing/produccion/ImprimirZunoProd.h"
#include "selfassessment/562/cZuno562.h"
#include "printing/Impresora.h"
#include "servicios/Periodos.h"

using plataforma::Variant;

// The kind of invocation and the arguments are ignored, so a read, a write or a call all just look
// the name up. A name not in `valores` throws, which makes a test fail when a routine reads a
// field the test did not provide.
Variant RegistroPrueba::invocar(const QString& miembro, com::Invocacion, std::span<Variant>) {
  if (!valores.contains(miembro))
    throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, miembro);
  return valores.value(miembro);
}

BasesImpresion::BasesImpresion() {
  cZunoDeclarante& d = gDeclarante();
  d.escribir("Siglas", "CL");
  d.escribir("Domicilio", "MAYOR");
  d.escribir("Numero", Long{5});
  d.escribir("Piso", QString::fromUtf8("2º"));
  d.escribir("Telepre", Integer{943});
  d.escribir("TelNum", Long{123456});
  d.escribir("Munici", "DONOSTIA");
  d.escribir("CPost", Long{20001});
  d.escribir("Provin", Integer{20});
}

cZunoImprimir& BasesImpresion::opciones(const char* clase, com::Objeto& registro) {
  cZunoImprimir& o = gImprimir();
  // Start from default options, since the object is shared and fields set by an earlier test would
  // otherwise carry over.
  o = cZunoImprimir{};
  o.ClaseModelo = QString::fromLatin1(clase);
  // Only the address is kept, so the record must outlive the printing that uses these options.
  o.ClaseModeloObjeto = &registro;
  o.Declarante = &gDeclarante();
  o.Ejercicio = 2010;
  o.Periodo = 3;
  o.Periodicidad = DameStringPeriodo(3, 2);
  o.FechaPresentacion = QStringLiteral("26/04/2017");
  o.Administracion = o.Interesado = o.Borrador = o.EntBank = true;
  return o;
}

QList<Trazo> Textos(const DocumentoGrabado& d, const QString& texto) {
  QList<Trazo> t;
  for (const Trazo& s : d.trazos)
    if (s.tipo == Trazo::Texto && s.texto == texto) t.append(s);
  return t;
}

std::optional<Trazo> Buscar(const DocumentoGrabado& d, const QString& texto) {
  const QList<Trazo> t = Textos(d, texto);
  return t.isEmpty() ? std::nullopt : std::optional<Trazo>(t.first());
}

namespace {

bool cerca(double a, double b) { return std::abs(a - b) < 0.1; }

// Corners are compared in the order they were recorded: a line drawn from right to left does not
// match the same line asked for from left to right.
bool trazado(const DocumentoGrabado& d, Trazo::Tipo tipo, double x1, double y1, double x2, double y2) {
  for (const Trazo& s : d.trazos)
    if (s.tipo == tipo && cerca(s.desde.x(), x1) && cerca(s.desde.y(), y1) && cerca(s.hasta.x(), x2) &&
        cerca(s.hasta.y(), y2))
      return true;
  return false;
}

// The measures of a stroke's text in its font.
struct Medida {
  double ancho, alto;
};
// Measures through an `Impresora` over a throwaway recording, so the size comes from the same
// class that offers the printing primitives and the document under test gains no strokes.
Medida medir(const Trazo& t) {
  Grabacion g;
  Impresora p(g);
  p.FontName(t.fuente.nombre);
  p.FontSize(t.fuente.tamano);
  p.FontBold(t.fuente.negrita);
  p.FontItalic(t.fuente.cursiva);
  return {p.TextWidth(t.texto), p.TextHeight(t.texto)};
}

}  // namespace

namespace {

// The inked area of a text and of each of its characters, in millimetres.
struct Tinta {
  QRectF todo;
  QList<QRectF> letras;
};
Tinta tinta(const Trazo& t) {
  constexpr double puntos = 1200;
  constexpr double mm = 25.4 / puntos;
  QImage medida(1, 1, QImage::Format_ARGB32);
  // Qt takes the resolution in dots per metre: 1200 / 0.0254 rounds to 47244. The metrics below
  // then come out in 1/1200 inch, which `mm` converts.
  medida.setDotsPerMeterX(qRound(puntos / 0.0254));
  medida.setDotsPerMeterY(qRound(puntos / 0.0254));
  const QFontMetricsF m(FuenteQt(t.fuente), &medida);
  // Qt gives the rectangle relative to the baseline, with a negative top for ink above it, while
  // `desde.y()` is the top of the line; adding the ascent bridges the two. With an ascent of 100
  // dots and a top of -80, the ink starts 20 dots, about 0.42 mm, below `desde.y()`.
  const auto enPagina = [&](const QRectF& r, double avance) {
    return QRectF(t.desde.x() + (avance + r.left()) * mm, t.desde.y() + (m.ascent() + r.top()) * mm, r.width() * mm,
                  r.height() * mm);
  };
  Tinta tinta{enPagina(m.tightBoundingRect(t.texto), 0), {}};
  // Each character is shifted by the advance of the text to its left. Spaces get no rectangle but
  // still count in that advance.
  for (qsizetype i = 0; i < t.texto.size(); ++i)
    if (!t.texto[i].isSpace())
      tinta.letras << enPagina(m.tightBoundingRect(t.texto.mid(i, 1)), m.horizontalAdvance(t.texto.left(i)));
  return tinta;
}

// Whether two texts' characters meet.
bool seTocan(const Tinta& a, const Tinta& b) {
  // Quick rejection by the whole areas. Their overlap alone is not enough, as one text may stand
  // in a gap between another's words, so the characters decide.
  if (!a.todo.intersects(b.todo)) return false;
  for (const QRectF& x : a.letras)
    for (const QRectF& y : b.letras)
      if (x.intersects(y)) return true;
  return false;
}

// The segments a stroke draws: a line, or a box's four edges.
QList<QLineF> segmentos(const Trazo& t) {
  if (t.tipo == Trazo::Linea) return {QLineF(t.desde, t.hasta)};
  if (t.tipo != Trazo::Recuadro) return {};
  const QRectF r(t.desde, t.hasta);
  return {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
          QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())};
}

// Whether the segment (level or upright) runs through the area.
bool cruza(const QLineF& s, const QRectF& a) {
  const double x1 = std::min(s.x1(), s.x2()), x2 = std::max(s.x1(), s.x2());
  const double y1 = std::min(s.y1(), s.y2()), y2 = std::max(s.y1(), s.y2());
  return x1 < a.right() && x2 > a.left() && y1 < a.bottom() && y2 > a.top();
}

QString describir(const Trazo& t) {
  return QStringLiteral("\"%1\" at (%2, %3)").arg(t.texto).arg(t.desde.x(), 0, 'f', 1).arg(t.desde.y(), 0, 'f', 1);
}

}  // namespace

QStringList Encimas(const DocumentoGrabado& d) {
  QList<std::pair<Trazo, Tinta>> textos;
  for (const Trazo& t : d.trazos)
    if (t.tipo == Trazo::Texto && !t.texto.trimmed().isEmpty()) textos.append({t, tinta(t)});
  QStringList encimas;
  for (qsizetype i = 0; i < textos.size(); ++i) {
    const auto& [t, a] = textos[i];
    // Starting at i + 1 reports each pair once and never compares a text with itself.
    for (qsizetype j = i + 1; j < textos.size(); ++j)
      if (seTocan(a, textos[j].second)) encimas << describir(t) + QStringLiteral(" meets ") + describir(textos[j].first);
    for (const Trazo& s : d.trazos)
      for (const QLineF& l : segmentos(s))
        if (cruza(l, a.todo))
          encimas << describir(t) + QStringLiteral(" crossed by the line from (%1, %2) to (%3, %4)")
                                        .arg(l.x1(), 0, 'f', 1).arg(l.y1(), 0, 'f', 1).arg(l.x2(), 0, 'f', 1).arg(l.y2(), 0, 'f', 1);
  }
  return encimas;
}

QRectF Entintado(const Trazo& texto) { return tinta(texto).todo; }

QStringList Tapadas(const DocumentoGrabado& d) {
  QStringList tapadas;
  for (qsizetype i = 0; i < d.trazos.size(); ++i) {
    const Trazo& imagen = d.trazos[i];
    if (imagen.tipo != Trazo::Imagen) continue;
    // A line along the picture's edge is half under it.
    const QRectF zona = QRectF(imagen.desde, imagen.hasta).adjusted(-0.1, -0.1, 0.1, 0.1);
    // Strokes are held in drawing order, so only those before the picture can lie under it; a
    // frame drawn afterwards stays visible.
    for (qsizetype j = 0; j < i; ++j)
      for (const QLineF& l : segmentos(d.trazos[j]))
        if (cruza(l, zona))
          tapadas << QStringLiteral("the picture at (%1, %2) covers the line from (%3, %4) to (%5, %6)")
                         .arg(imagen.desde.x(), 0, 'f', 1).arg(imagen.desde.y(), 0, 'f', 1)
                         .arg(l.x1(), 0, 'f', 1).arg(l.y1(), 0, 'f', 1).arg(l.x2(), 0, 'f', 1).arg(l.y2(), 0, 'f', 1);
  }
  return tapadas;
}

QSizeF Milimetros(const Trazo& imagen) {
  return {imagen.hasta.x() - imagen.desde.x(), imagen.hasta.y() - imagen.desde.y()};
}

QStringList Borrosas(const DocumentoGrabado& d) {
  QStringList borrosas;
  for (const Trazo& t : d.trazos) {
    if (t.tipo != Trazo::Imagen) continue;
    const QSizeF mm = Milimetros(t);
    // The worse of the two axes counts, so a stretched picture is judged by its coarser side. 600
    // pixels over 50.8 mm give exactly 300, which passes.
    const double ppp = std::min(t.pixeles.width() / mm.width(), t.pixeles.height() / mm.height()) * 25.4;
    if (ppp < 300)
      borrosas << QStringLiteral("the picture at (%1, %2) prints at %3 dpi").arg(t.desde.x()).arg(t.desde.y()).arg(ppp, 0, 'f', 0);
  }
  return borrosas;
}

// Values given by the test win over the prefixes. Unlike the base class this never throws: any
// other name reads as the amount, so a field such as "Ejercicio" must be put in `valores` or it
// too reads 123456789.12.
Variant RegistroLleno::invocar(const QString& miembro, com::Invocacion como, std::span<Variant> argumentos) {
  if (valores.contains(miembro)) return RegistroPrueba::invocar(miembro, como, argumentos);
  if (miembro.startsWith(u"Epigrafe") || miembro.startsWith(u"DedEpi")) return QStringLiteral("1.10.1");
  if (miembro.startsWith(u"DedConcep")) return QStringLiteral("1");
  if (miembro.startsWith(u"Tipo")) return 999.999999;
  if (miembro.startsWith(u"Grado")) return 99.99;
  return 123456789.12;
}

bool Recuadro(const DocumentoGrabado& d, double x1, double y1, double x2, double y2) {
  return trazado(d, Trazo::Recuadro, x1, y1, x2, y2);
}

bool Linea(const DocumentoGrabado& d, double x1, double y1, double x2, double y2) {
  return trazado(d, Trazo::Linea, x1, y1, x2, y2);
}

// Recovers the anchor from the recorded left end and the measured width: a text 10 mm wide
// starting at 20 has its right end at 30 and its middle at 25.
double XDe(const Trazo& t, Como como) {
  switch (como) {
    case Como::Derecha: return t.desde.x() + medir(t).ancho;
    case Como::Centrado: return t.desde.x() + medir(t).ancho / 2;
    default: return t.desde.x();
  }
}

// For a text 4 mm high with its top at 50, left and right alignment give 50 + 0.35 * 4 = 51.4.
double YDe(const Trazo& t, Como como) {
  return como == Como::Izquierda || como == Como::Derecha ? t.desde.y() + 0.35 * medir(t).alto : t.desde.y();
}

std::optional<Trazo> En(const DocumentoGrabado& d, const QString& texto, Como como, double x, double y) {
  for (const Trazo& t : Textos(d, texto))
    if (cerca(XDe(t, como), x) && cerca(YDe(t, como), y)) return t;
  return std::nullopt;
}

const RutinaImpresion& RutinaAutoLiq() { return *ImpresionRegistrada(NombreImpresionAutoLiq); }

Con562::Con562() {
  AbrirRegistro(g562(), cabecera("562", 2010, "2", "03"), 2010, DameStringPeriodo(3, 2));
  // Amounts are given as digits whose last two are the cents: "123400" is 1.234,00.
  Enlazar(3, "BASEIMP1", "123400");
  Enlazar(3, "BASEIMP3", "10000");
  Enlazar(3, "CUOTADED", "500");
}

QList<DocumentoGrabado> Con562::imprimir() {
  Grabacion g;
  EXPECT_TRUE(ImprimirDeclaracion(opciones("cl562", g562()), RutinaAutoLiq(), g));
  return g.documentos();
}

void Ver(const DocumentoGrabado& d, const QString& texto, Como como, double x, double y, const char* cara,
         double tamano, bool negrita, const std::string& donde) {
  const std::optional<Trazo> t = En(d, texto, como, x, y);
  // The assertion leaves only this function, before the empty result is dereferenced; the caller
  // carries on, so `VerTodos` still checks its remaining entries.
  ASSERT_TRUE(t) << donde << " " << texto.toStdString() << " at " << x << ", " << y;
  EXPECT_EQ(t->fuente, (Fuente{QString::fromLatin1(cara), tamano, negrita, false})) << donde << " " << texto.toStdString();
}

void VerTodos(const DocumentoGrabado& d, std::initializer_list<Esperado> esperados, const std::string& donde) {
  for (const Esperado& e : esperados)
    Ver(d, QString::fromUtf8(e.texto), e.como, e.x, e.y, e.cara, e.tamano, e.negrita, donde);
}

RegistroPrueba registro(plataforma::Integer ejercicio, double cuoIng) {
  RegistroPrueba r;
  // With no deductions, the full amount and the amount to pay are the same, so `cuoIng` fills
  // both.
  r.valores = {{"CAE", "ES00020AB001X"}, {"Ejercicio", ejercicio}, {"CuoInt", cuoIng}, {"CuoDed", 0.0},
               {"CuoIng", cuoIng}};
  return r;
}

void linea(RegistroPrueba& r, int k, const QString& epigrafe, double base, double tipo, double cuota) {
  const QString n = QString::number(k);
  r.valores[QStringLiteral("Epigrafe") + n] = epigrafe;
  r.valores[QStringLiteral("BasImp") + n] = base;
  r.valores[QStringLiteral("Tipo") + n] = tipo;
  r.valores[QStringLiteral("Cuota") + n] = cuota;
  // Set even though it is zero, because reading an absent name throws.
  r.valores[QStringLiteral("Grado") + n] = 0.0;
}

QList<DocumentoGrabado> imprimir(BasesImpresion& bases, const char* clase, com::Objeto& r) {
  Grabacion g;
  EXPECT_TRUE(ImprimirDeclaracion(bases.opciones(clase, r), RutinaAutoLiq(), g));
  return g.documentos();
}

QStringList Importes(const DocumentoGrabado& d) {
  // Needs a comma and exactly two decimals: "1.234,00" and "-5,00" match, while "2010" and
  // "999,999999" do not.
  static const QRegularExpression numero(QStringLiteral("^-?[0-9.]+,[0-9]{2}$"));
  QStringList t;
  for (const Trazo& s : d.trazos)
    if (s.tipo == Trazo::Texto && numero.match(s.texto).hasMatch()) t.append(s.texto);
  return t;
}

bool Rellenado(const DocumentoGrabado& d, double x1, double y1, double x2, double y2, QRgb color) {
  // `QColor::rgb()` reports full opacity, so the expected colour is given the same alpha:
  // 0x00FF8000 is compared as 0xFFFF8000.
  for (const Trazo& s : d.trazos)
    if (s.tipo == Trazo::Relleno && std::abs(s.desde.x() - x1) < 0.05 && std::abs(s.desde.y() - y1) < 0.05 &&
        std::abs(s.hasta.x() - x2) < 0.05 && std::abs(s.hasta.y() - y2) < 0.05 && s.color.rgb() == (color | 0xFF000000))
      return true;
  return false;
}

void VerEncabezado(const DocumentoGrabado& d, const char* texto, double centro, double y, bool cursiva,
                   const std::string& donde) {
  const auto t = En(d, QString::fromUtf8(texto), Como::Centrado, centro, y);
  ASSERT_TRUE(t) << donde << " " << texto << " at " << centro << ", " << y;
  Fuente f = FuenteRotulo;
  f.cursiva = cursiva;
  EXPECT_EQ(t->fuente, f) << donde << " " << texto;
}

void VerBilingue(const DocumentoGrabado& d, const char* euskera, const char* castellano, double x, double ancho,
                 double y, const std::string& donde, const Fuente& fuente) {
  const QString segunda = QStringLiteral(" / ") + QString::fromUtf8(castellano);
  // The halves are separate strokes and either may occur several times, so every pairing is tried
  // by position. The middle lies between the Basque left end and the Spanish right end: 30 and 70
  // give 50, which fits a band from 40 of width 20. Fonts are checked only on the first pair that
  // fits.
  for (const Trazo& e : Textos(d, QString::fromUtf8(euskera)))
    for (const Trazo& c : Textos(d, segunda))
      if (std::abs(e.desde.y() - y) < 0.01 && std::abs(c.desde.y() - y) < 0.01 &&
          std::abs((e.desde.x() + XDe(c, Como::Derecha)) / 2 - (x + ancho / 2)) < 0.1) {
        Fuente cursiva = fuente;
        cursiva.cursiva = true;
        EXPECT_EQ(e.fuente, cursiva) << donde << " " << euskera;
        EXPECT_EQ(c.fuente, fuente) << donde << " " << castellano;
        return;
      }
  ADD_FAILURE() << donde << " " << euskera << " / " << castellano << " centred in " << x << " + " << ancho << " at "
                << y;
}

cZunoImprimir& BasesProduccion::opciones(bool desde2009) {
  // The base call resets everything first; only the year is then changed, so the quarter stays the
  // same in both eras.
  cZunoImprimir& o = BasesImpresion::opciones(clase, r);
  o.Ejercicio = desde2009 ? 2010 : 2008;
  return o;
}

const RutinaImpresion& BasesProduccion::rutina(bool desde2009) {
  return *ImpresionRegistrada(desde2009 ? NombreImpresionProd2009 : NombreImpresionProd);
}

QList<DocumentoGrabado> BasesProduccion::imprimir(bool desde2009) {
  Grabacion g;
  // The same flag picks both the year and the routine, which keeps a 2008 return away from the
  // 2009 layout.
  EXPECT_TRUE(ImprimirDeclaracion(opciones(desde2009), rutina(desde2009), g));
  return g.documentos();
}
