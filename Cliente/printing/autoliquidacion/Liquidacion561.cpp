// The liquidation block of model 561.
#include "printing/autoliquidacion/BloqueLiquidacion.h"

namespace {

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
// Four columns enclose six rows of 4 mm, from 95 to 119; the quota column runs on to 131, three
// rows more, for the totals. The bank's copy has just the last of those cells, 127 to 131.
constexpr Trazado recuadros561[] = {
    {Recuadro, 13, 95, 44, 119, SinBanco},   {Recuadro, 49, 95, 80, 119, SinBanco},
    {Recuadro, 85, 95, 116, 119, SinBanco},  {Recuadro, 121, 95, 152, 119, SinBanco},
    {Recuadro, 157, 95, 188, 131, SinBanco}, {Recuadro, 157, 127, 188, 131, Banco},
};
// A value ends at its x, 1 mm inside its box: 79 against the edge at 80. A zero degree stays blank
// even beside an epigraph, where a zero base, rate or quota prints formatted.
constexpr Columna columnas561[] = {
    {"BasImp", FormatoBase, 79, Regla::PorEpigrafe},
    {"Grado", "#0.00", 115, Regla::EnBlanco},
    {"Tipo", FormatoTipo, 151, Regla::PorEpigrafe},
    {"Cuota", FormatoCuota, 187, Regla::PorEpigrafe},
};
// Line k, from 0, has its values at 96.5 + 4k: the sixth stands at 116.5, and one more step gives
// 120.5, the first total's y.
constexpr Rejilla rejilla561 = {6, 4, true, 13, 31, 95, false, 96.5, columnas561};
// CuoIng names no copies, so it prints on the bank's copy too, inside the cell drawn there.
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

}  // namespace

// Without extern, a const at namespace scope would by default be local to its source file.
extern const BloqueLiquidacion Liquidacion561 = {"CL561", 0, 0, 138, rotulos561, recuadros561, &rejilla561, totales561, lineas561};
