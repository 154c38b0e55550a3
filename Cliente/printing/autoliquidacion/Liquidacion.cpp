// The liquidation block: its outer frame and, by the print key, the model's
// captions, frames, values and lines. Every model's block is data.
#include <QApplication>

#include "printing/Rotulos.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "servicios/Conversiones.h"
#include "variant/Error.h"

namespace {

constexpr const char* FormatoBase = "#,###,###,###,##0.00";
constexpr const char* FormatoCuota = "##,###,###,##0.00";
constexpr const char* FormatoTipo = "#0.000000";

constexpr Copias SinBanco = Copias::SinBanco;
constexpr Copias Banco = Copias::Banco;
constexpr Alineacion Centrado = Alineacion::Centrado;
constexpr Alineacion Izquierda = Alineacion::Izquierda;
constexpr Alineacion Derecha = Alineacion::Derecha;
constexpr Trazado::Tipo Linea = Trazado::Linea;
constexpr Trazado::Tipo Recuadro = Trazado::Recuadro;
constexpr Trazado::Tipo Horizontales = Trazado::Horizontales;

// How a tax line's value prints when it is zero: blank; blank when the line's
// base is zero, else formatted; formatted when the line has an epigraph, else blank.
enum class Regla { EnBlanco, SinBase, PorEpigrafe };

// A column of the tax lines: the property of line k is the name followed by k.
struct Columna {
  const char* propiedad;
  const char* formato;
  double x;
  Regla regla;
};

// The tax lines of a block, on every copy but the bank's: line k's epigraph
// centred in its band with its top at yEpigrafe + paso (k - 1), its values
// right-aligned at their columns' x on yValores + paso (k - 1). With
// `soloConEpigrafe` a line whose epigraph is blank prints no values.
struct Rejilla {
  int lineas;
  double paso;
  bool epigrafe;
  double xEpigrafe, anchoEpigrafe, yEpigrafe;
  bool soloConEpigrafe;
  double yValores;
  std::span<const Columna> columnas;
};

// A model's block: its print key (upper case) and, for model 560, the fiscal
// years of the record it serves; the bottom of the outer frame (none for 0);
// captions, frames, the tax lines, other values and lines, drawn in this order.
struct Bloque {
  const char* clave;
  Integer desde, hasta;
  double fondo;
  std::span<const Rotulo> rotulos;
  std::span<const Trazado> recuadros;
  const Rejilla* rejilla;
  std::span<const Valor> valores;
  std::span<const Trazado> lineas;
};

constexpr Rotulo Titulo = {Centrado, 10, 83, 182, "Likidazioa / Liquidación", 9, true};
constexpr Trazado Regla87 = {Linea, 10, 87, 192, 87};

// Model 560 before 2009: lines A, B.1 and B.2 of base, rate and quota, then two totals.
constexpr Rotulo rotulos560[] = {
    Titulo,
    {Centrado, 30, 91, 30, "Oinarri ezargarria", 8, false, SinBanco},
    {Centrado, 30, 95, 30, "Base liquidable  (€)", 8, false, SinBanco},
    {Centrado, 80, 91, 30, "Zerga Tasa", 8, false, SinBanco},
    {Centrado, 80, 95, 30, "Tipo Impositivo (3.1)", 8, false, SinBanco},
    {Centrado, 130, 91, 30, "Kuota", 8, false, SinBanco},
    {Centrado, 130, 95, 30, "Cuota (A)", 8, false, SinBanco},
    {Centrado, 30, 111, 30, "Oinarri ezargarria", 8, false, SinBanco},
    {Centrado, 30, 115, 30, "Base liquiedable (MWh)", 8, false, SinBanco},
    {Centrado, 80, 111, 30, "Zerga Tasa", 8, false, SinBanco},
    {Centrado, 80, 115, 30, "Tipo Impositivo (3.2)", 8, false, SinBanco},
    {Centrado, 130, 111, 30, "Kuota", 8, false, SinBanco},
    {Centrado, 130, 115, 30, "Cuota (B.1)", 8, false, SinBanco},
    {Centrado, 30, 131, 30, "Oinarri ezargarria", 8, false, SinBanco},
    {Centrado, 30, 135, 30, "Base liquiedable (MWh)", 8, false, SinBanco},
    {Centrado, 80, 131, 30, "Zerga Tasa", 8, false, SinBanco},
    {Centrado, 80, 135, 30, "Tipo Impositivo (3.3)", 8, false, SinBanco},
    {Centrado, 130, 131, 30, "Kuota", 8, false, SinBanco},
    {Centrado, 130, 135, 30, "Cuota (B.2)", 8, false, SinBanco},
    {Centrado, 80, 151, 30, "B KUOTA. GUSTIRA", 8, false, SinBanco},
    {Centrado, 80, 155, 30, "TOTAL KUOTA B (B.1 + B.2)", 8, false, SinBanco},
    {Centrado, 80, 161, 30, "Ordaintzeko KUOTA likidoa", 8, false},
    {Centrado, 80, 165, 30, "CUOTA líquida a ingresar", 8, false},
};
constexpr Trazado recuadros560[] = {
    Regla87,
    {Recuadro, 30, 100, 60, 105, SinBanco},  {Recuadro, 80, 100, 110, 105, SinBanco},
    {Recuadro, 130, 100, 160, 105, SinBanco}, {Recuadro, 30, 120, 60, 125, SinBanco},
    {Recuadro, 80, 120, 110, 125, SinBanco},  {Recuadro, 130, 120, 160, 125, SinBanco},
    {Recuadro, 30, 140, 60, 145, SinBanco},  {Recuadro, 80, 140, 110, 145, SinBanco},
    {Recuadro, 130, 140, 160, 145, SinBanco}, {Recuadro, 115, 153, 160, 158, SinBanco},
    {Recuadro, 115, 163, 160, 168},
};
constexpr Valor valores560[] = {
    {"BasImp", FormatoBase, Derecha, 55, 102, SinBanco},   {"Tipo", "#0.00000", Derecha, 105, 102, SinBanco},
    {"CuoIng", FormatoBase, Derecha, 155, 102, SinBanco},  {"BasImp1", FormatoBase, Derecha, 55, 122, SinBanco},
    {"Tipo1", "##,##0.00", Derecha, 105, 122, SinBanco},   {"CuoIng1", FormatoBase, Derecha, 155, 122, SinBanco},
    {"BasImp2", FormatoBase, Derecha, 55, 142, SinBanco},  {"Tipo2", "##,##0.00", Derecha, 105, 142, SinBanco},
    {"CuoIng2", FormatoBase, Derecha, 155, 142, SinBanco}, {"TotalCuotaB", FormatoBase, Derecha, 155, 155, SinBanco},
    {"TotalCuotaA", FormatoBase, Derecha, 155, 165},
};

// Model 561: six lines of epigraph, base, degree Plato, rate and quota.
constexpr Rotulo rotulos561[] = {
    Titulo,
    {Centrado, 13, 88, 31, "Epigrafea", 8, false, SinBanco},
    {Centrado, 13, 91, 31, "Epígrafe", 8, false, SinBanco},
    {Centrado, 49, 88, 31, "Oinarri likidagarria", 8, false, SinBanco},
    {Centrado, 49, 91, 31, "Base liquidable", 8, false, SinBanco},
    {Centrado, 85, 88, 31, "Plato gradua", 8, false, SinBanco},
    {Centrado, 85, 91, 31, "Grado Plato", 8, false, SinBanco},
    {Centrado, 121, 88, 31, "Zerga tasa", 8, false, SinBanco},
    {Centrado, 121, 91, 31, "Tipo impositivo", 8, false, SinBanco},
    {Centrado, 157, 88, 31, "Kuota", 8, false, SinBanco},
    {Centrado, 157, 91, 31, "Cuota", 8, false, SinBanco},
    {Izquierda, 65, 120, 0, "Kuota osoa / Cuota íntegra", 8, true, SinBanco},
    {Izquierda, 65, 124, 0, "Kuotako kenkariak / Deducciones de la cuota", 8, true, SinBanco},
    {Izquierda, 65, 128, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, true, SinBanco},
    {Izquierda, 65, 128, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, false, Banco},
};
constexpr Trazado recuadros561[] = {
    {Recuadro, 13, 95, 44, 119, SinBanco},   {Recuadro, 49, 95, 80, 119, SinBanco},
    {Recuadro, 85, 95, 116, 119, SinBanco},  {Recuadro, 121, 95, 152, 119, SinBanco},
    {Recuadro, 157, 95, 188, 131, SinBanco}, {Recuadro, 157, 127, 188, 131, Banco},
};
constexpr Columna columnas561[] = {
    {"BasImp", FormatoBase, 79, Regla::PorEpigrafe},
    {"Grado", "#0.00", 115, Regla::EnBlanco},
    {"Tipo", FormatoTipo, 151, Regla::PorEpigrafe},
    {"Cuota", FormatoCuota, 187, Regla::PorEpigrafe},
};
constexpr Rejilla rejilla561 = {6, 4, true, 13, 31, 95, false, 96.5, columnas561};
constexpr Valor totales561[] = {
    {"CuoInt", FormatoCuota, Derecha, 187, 120.5, SinBanco},
    {"CuoDed", FormatoCuota, Derecha, 187, 124.5, SinBanco},
    {"CuoIng", FormatoCuota, Derecha, 187, 128.5},
};
constexpr Trazado lineas561[] = {
    Regla87,
    {Horizontales, 13, 95, 44, 0, SinBanco, 7, 4},   {Horizontales, 49, 95, 80, 0, SinBanco, 7, 4},
    {Horizontales, 85, 95, 116, 0, SinBanco, 7, 4},  {Horizontales, 121, 95, 152, 0, SinBanco, 7, 4},
    {Horizontales, 157, 95, 188, 0, SinBanco, 8, 4},
};

// Models 562 and 563: base, rate and quota of four (562) or two (563) lines.
constexpr Rotulo cabeceras562[] = {
    {Centrado, 40, 91, 31, "Oinarri ezargarria", 8, false, SinBanco},
    {Centrado, 40, 95, 31, "Base imponible", 8, false, SinBanco},
    {Centrado, 84, 91, 31, "Zerga Tasa", 8, false, SinBanco},
    {Centrado, 84, 95, 31, "Tipo Impositivo", 8, false, SinBanco},
    {Centrado, 128, 91, 31, "Kuota", 8, false, SinBanco},
    {Centrado, 128, 95, 31, "Cuota", 8, false, SinBanco},
};
constexpr Rotulo rotulos562[] = {
    Titulo, cabeceras562[0], cabeceras562[1], cabeceras562[2], cabeceras562[3], cabeceras562[4], cabeceras562[5],
    {Izquierda, 38, 118, 0, "Kuota osoa / Cuota íntegra", 8, true, SinBanco},
    {Izquierda, 38, 122, 0, "Kuotako kenkariak / Deducciones de la cuota", 8, true, SinBanco},
    {Izquierda, 38, 126, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, true, SinBanco},
    {Izquierda, 38, 126, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, false, Banco},
};
constexpr Rotulo rotulos563[] = {
    Titulo, cabeceras562[0], cabeceras562[1], cabeceras562[2], cabeceras562[3], cabeceras562[4], cabeceras562[5],
    {Izquierda, 38, 110, 0, "Kuota osoa / Cuota íntegra", 8, true, SinBanco},
    {Izquierda, 38, 114, 0, "Kuotako kenkariak / Deducciones de la cuota", 8, true, SinBanco},
    {Izquierda, 38, 118, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, true, SinBanco},
    {Izquierda, 38, 118, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, false, Banco},
};
constexpr Trazado recuadros562[] = {
    {Recuadro, 40, 100, 71, 116, SinBanco},
    {Recuadro, 84, 100, 115, 116, SinBanco},
    {Recuadro, 128, 100, 159, 128, SinBanco},
    {Recuadro, 128, 124, 159, 128, Banco},
};
constexpr Trazado recuadros563[] = {
    {Recuadro, 40, 100, 71, 108, SinBanco},
    {Recuadro, 84, 100, 115, 108, SinBanco},
    {Recuadro, 128, 100, 159, 120, SinBanco},
    {Recuadro, 128, 116, 159, 120, Banco},
};
constexpr Columna columnas562[] = {
    {"BasImp", FormatoBase, 70, Regla::EnBlanco},
    {"Tipo", FormatoTipo, 114, Regla::SinBase},
    {"Cuota", FormatoCuota, 158, Regla::EnBlanco},
};
constexpr Rejilla rejilla562 = {4, 4, false, 0, 0, 0, false, 101.5, columnas562};
constexpr Rejilla rejilla563 = {2, 4, false, 0, 0, 0, false, 101.5, columnas562};
constexpr Valor totales562[] = {
    {"CuoInt", FormatoCuota, Derecha, 158, 117.5, SinBanco},
    {"CuoDed", FormatoCuota, Derecha, 158, 121.5, SinBanco},
    {"CuoIng", FormatoCuota, Derecha, 158, 125.5},
};
constexpr Valor totales563[] = {
    {"CuoInt", FormatoCuota, Derecha, 158, 109.5, SinBanco},
    {"CuoDed", FormatoCuota, Derecha, 158, 113.5, SinBanco},
    {"CuoIng", FormatoCuota, Derecha, 158, 117.5},
};
constexpr Trazado lineas562[] = {
    Regla87,
    {Horizontales, 40, 100, 71, 0, SinBanco, 4, 4},
    {Horizontales, 84, 100, 115, 0, SinBanco, 4, 4},
    {Horizontales, 128, 100, 159, 0, SinBanco, 7, 4},
};
constexpr Trazado lineas563[] = {
    Regla87,
    {Horizontales, 40, 100, 71, 0, SinBanco, 2, 4},
    {Horizontales, 84, 100, 115, 0, SinBanco, 2, 4},
    {Horizontales, 128, 100, 159, 0, SinBanco, 5, 4},
};

// Model 566: six lines of epigraph, base, rate and quota.
constexpr Rotulo rotulos566[] = {
    Titulo,
    {Centrado, 30, 89, 31, "Epigrafea", 8, false, SinBanco},
    {Centrado, 30, 93, 31, "Epígrafe", 8, false, SinBanco},
    {Centrado, 66, 89, 31, "Oinarri ezargarria", 8, false, SinBanco},
    {Centrado, 66, 93, 31, "Base imponible", 8, false, SinBanco},
    {Centrado, 102, 89, 31, "Zerga Tasa", 8, false, SinBanco},
    {Centrado, 102, 93, 31, "Tipo Impositivo", 8, false, SinBanco},
    {Centrado, 138, 89, 31, "Kuota", 8, false, SinBanco},
    {Centrado, 138, 93, 31, "Cuota", 8, false, SinBanco},
    {Izquierda, 50, 119, 0, "Kuota osoa / Cuota íntegra", 8, true, SinBanco},
    {Izquierda, 50, 123, 0, "Kuotako kenkariak / Deducciones de la cuota", 8, true, SinBanco},
    {Izquierda, 50, 127, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, true, SinBanco},
    {Izquierda, 50, 127, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, false, Banco},
};
constexpr Trazado recuadros566[] = {
    {Recuadro, 30, 97, 61, 117, SinBanco},   {Recuadro, 66, 97, 97, 117, SinBanco},
    {Recuadro, 102, 97, 133, 117, SinBanco}, {Recuadro, 138, 97, 169, 129, SinBanco},
    {Recuadro, 138, 125, 169, 129, Banco},
};
constexpr Columna columnas566[] = {
    {"BasImp", FormatoBase, 96, Regla::EnBlanco},
    {"Tipo", FormatoTipo, 132, Regla::EnBlanco},
    {"Cuota", FormatoCuota, 168, Regla::EnBlanco},
};
constexpr Rejilla rejilla566 = {6, 4, true, 30, 31, 97, true, 98.5, columnas566};
constexpr Valor totales566[] = {
    {"CuoInt", FormatoCuota, Derecha, 168, 118.5, SinBanco},
    {"CuoDed", FormatoCuota, Derecha, 168, 122.5, SinBanco},
    {"CuoIng", FormatoCuota, Derecha, 168, 126.5},
};
constexpr Trazado lineas566[] = {
    Regla87,
    {Horizontales, 30, 97, 61, 0, SinBanco, 5, 4},
    {Horizontales, 66, 97, 97, 0, SinBanco, 5, 4},
    {Horizontales, 102, 97, 133, 0, SinBanco, 5, 4},
    {Horizontales, 138, 97, 169, 0, SinBanco, 8, 4},
};

constexpr Bloque bloques[] = {
    {"CL560", 0, 2008, 170, rotulos560, recuadros560, nullptr, valores560, {}},
    {"CL561", 0, 0, 138, rotulos561, recuadros561, &rejilla561, totales561, lineas561},
    {"CL562", 0, 0, 144, rotulos562, recuadros562, &rejilla562, totales562, lineas562},
    {"CL563", 0, 0, 130, rotulos563, recuadros563, &rejilla563, totales563, lineas563},
    {"CL566", 0, 0, 138, rotulos566, recuadros566, &rejilla566, totales566, lineas566},
};

QString propiedad(const char* nombre, int linea) { return QString::fromLatin1(nombre) + QString::number(linea); }

bool conEpigrafe(com::Objeto& r, int linea) {
  return !LeerPropiedad(r, propiedad("Epigrafe", linea)).toString().trimmed().isEmpty();
}

QString valorLinea(com::Objeto& r, const Columna& c, int linea) {
  const plataforma::Variant v = LeerPropiedad(r, propiedad(c.propiedad, linea));
  switch (c.regla) {
    case Regla::EnBlanco: return FormatoImpreso(v, c.formato, Cero::EnBlanco);
    case Regla::SinBase:
      if (LeerPropiedad(r, propiedad("BasImp", linea)).toDouble() == 0) return {};
      return FormatoImpreso(v, c.formato, Cero::Formateado);
    case Regla::PorEpigrafe:
      return FormatoImpreso(v, c.formato, conEpigrafe(r, linea) ? Cero::Formateado : Cero::EnBlanco);
  }
  return {};
}

// The tax lines; every line's values stand on the row of its own epigraph.
void imprimirLineas(Impresora& p, com::Objeto& r, const Rejilla& g, double d) {
  if (g.epigrafe)
    for (int k = 1; k <= g.lineas; ++k)
      p.ImprimirCentrado(g.xEpigrafe, d + g.yEpigrafe + g.paso * (k - 1), g.anchoEpigrafe,
                         LeerPropiedad(r, propiedad("Epigrafe", k)).toString());
  for (const Columna& c : g.columnas)
    for (int k = 1; k <= g.lineas; ++k)
      if (!g.soloConEpigrafe || conEpigrafe(r, k))
        p.ImprimirDerecha(c.x, d + g.yValores + g.paso * (k - 1), valorLinea(r, c, k));
}

const Bloque* bloque(const Hoja& h) {
  const QString clave = h.o.ClaseModelo.toUpper();
  for (const Bloque& b : bloques) {
    if (clave != QLatin1StringView(b.clave)) continue;
    if (b.hasta == 0) return &b;
    const Integer ejercicio = LeerPropiedad(h.registro(), QStringLiteral("Ejercicio")).toInteger();
    if (ejercicio >= b.desde && ejercicio <= b.hasta) return &b;
  }
  return nullptr;
}

void dibujar(const Hoja& h, const Bloque& b) {
  Impresora& p = h.p;
  const double d = h.e.DespLiquidacion;
  const bool banco = h.banco();
  if (b.fondo != 0) p.DibujarRecuadro(10, d + 82, 192, d + b.fondo);
  Rotular(p, b.rotulos, d, banco);
  p.FontName(QStringLiteral("Arial"));
  p.FontBold(true);
  p.FontSize(8);
  Trazar(p, b.recuadros, d, banco);
  if (b.rejilla && !banco) imprimirLineas(p, h.registro(), *b.rejilla, d);
  ImprimirValores(p, h.registro(), b.valores, d, banco);
  Trazar(p, b.lineas, d, banco);
}

}  // namespace

void ImprimirLiquidacion(const Hoja& h) {
  QApplication::processEvents();
  h.p.FontName(QStringLiteral("MS Sans Serif"));
  const Bloque* b = bloque(h);
  if (!b)
    throw plataforma::Error(plataforma::errores::ArgumentosIncorrectos, QStringLiteral("ImprimirZunoAutoLiq"),
                            QStringLiteral("El bloque de liquidación no se puede imprimir / "
                                           "Likidazio blokea ezin da inprimatu: ") +
                                h.o.ClaseModelo);
  dibujar(h, *b);
  h.p.FontBold(false);
}
