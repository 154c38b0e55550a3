#pragma once

// The liquidation blocks as data: each model's block is a table of its own
// file, drawn by the one routine of Liquidacion.cpp.
#include <span>

#include "printing/Rotulos.h"
#include "variant/Variant.h"

struct Hoja;

inline constexpr const char* FormatoBase = "#,###,###,###,##0.00";
inline constexpr const char* FormatoCuota = "##,###,###,##0.00";
inline constexpr const char* FormatoTipo = "#0.000000";

inline constexpr Copias SinBanco = Copias::SinBanco;
inline constexpr Copias Banco = Copias::Banco;
inline constexpr Alineacion Centrado = Alineacion::Centrado;
inline constexpr Alineacion Izquierda = Alineacion::Izquierda;
inline constexpr Alineacion Derecha = Alineacion::Derecha;
inline constexpr Trazado::Tipo Linea = Trazado::Linea;
inline constexpr Trazado::Tipo Recuadro = Trazado::Recuadro;
inline constexpr Trazado::Tipo Horizontales = Trazado::Horizontales;

// How a tax line's value prints when it is zero: blank; blank when the line's
// base is zero, else formatted; formatted when the line has an epigraph, else blank.
enum class Regla { EnBlanco, SinBase, PorEpigrafe };

// A column of the tax lines: the property of line k is the name followed by k,
// printed in size `tamano` (0 keeps the grid's). A column with a caption
// conversion prints the caption of line k's code centred in the band from x
// of width `ancho` on the epigraph's row; under PorEpigrafe, only on a line
// with an epigraph.
struct Columna {
  const char* propiedad;
  const char* formato;
  double x;
  Regla regla;
  double tamano = 0;
  QString (*rotulo)(const QString& codigo) = nullptr;
  double ancho = 0;
};

// The tax lines of a block, on every copy but the bank's: line k's epigraph
// centred in its band with its top at yEpigrafe + paso (k - 1), its values
// right-aligned at their columns' x on yValores + paso (k - 1). With
// `soloConEpigrafe` a line whose epigraph is blank prints no values. The
// epigraph of line k is the property `propiedadEpigrafe` followed by k; the
// grid prints in size `tamano` (0 keeps the block's). With `porGrupo` the
// lines stand in groups of that many rows side by side, `saltoGrupo` apart.
struct Rejilla {
  int lineas;
  double paso;
  bool epigrafe;
  double xEpigrafe, anchoEpigrafe, yEpigrafe;
  bool soloConEpigrafe;
  double yValores;
  std::span<const Columna> columnas;
  const char* propiedadEpigrafe = "Epigrafe";
  double tamano = 0;
  int porGrupo = 0;
  double saltoGrupo = 0;
};

// A model's block: its print key (upper case) and, for model 560, the fiscal
// years of the record it serves; the bottom of the outer frame (none for 0);
// captions, frames, the tax lines, the deduction lines, other values and
// lines, drawn in this order; `datos` prints, after the other values, what the
// model's tables cannot say (on every copy: it asks the page which one it is).
struct BloqueLiquidacion {
  const char* clave;
  plataforma::Integer desde, hasta;
  double fondo;
  std::span<const Rotulo> rotulos;
  std::span<const Trazado> recuadros;
  const Rejilla* rejilla;
  std::span<const Valor> valores;
  std::span<const Trazado> lineas;
  const Rejilla* deducciones = nullptr;
  void (*datos)(const Hoja& h, double d) = nullptr;
};

inline constexpr Rotulo Titulo = {Centrado, 10, 83, 182, "Likidazioa / Liquidación", 9, true};
inline constexpr Trazado Regla87 = {Linea, 10, 87, 192, 87};
// The headings of the four columns epigraph, base, rate and quota from x 30, 36 mm apart.
inline constexpr Rotulo CabecerasLineas[] = {
    {Centrado, 30, 89, 31, "Epigrafea", 8, false, SinBanco},
    {Centrado, 30, 93, 31, "Epígrafe", 8, false, SinBanco},
    {Centrado, 66, 89, 31, "Oinarri ezargarria", 8, false, SinBanco},
    {Centrado, 66, 93, 31, "Base imponible", 8, false, SinBanco},
    {Centrado, 102, 89, 31, "Zerga Tasa", 8, false, SinBanco},
    {Centrado, 102, 93, 31, "Tipo Impositivo", 8, false, SinBanco},
    {Centrado, 138, 89, 31, "Kuota", 8, false, SinBanco},
    {Centrado, 138, 93, 31, "Cuota", 8, false, SinBanco},
};

// The blocks of the models, one file each.
extern const BloqueLiquidacion Liquidacion560;
extern const BloqueLiquidacion Liquidacion560_2009;
extern const BloqueLiquidacion Liquidacion560_2014;
extern const BloqueLiquidacion Liquidacion561;
extern const BloqueLiquidacion Liquidacion562;
extern const BloqueLiquidacion Liquidacion563;
extern const BloqueLiquidacion Liquidacion566;
extern const BloqueLiquidacion Liquidacion581;
extern const BloqueLiquidacion Liquidacion564;
extern const BloqueLiquidacion Liquidacion564Nuevo;
extern const BloqueLiquidacion Liquidacion582;
