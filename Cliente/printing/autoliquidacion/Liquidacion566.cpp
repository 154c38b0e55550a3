// The liquidation block of model 566.
#include "printing/autoliquidacion/BloqueLiquidacion.h"

namespace {

// Model 566: six lines of epigraph, base, rate and quota, each in a row of
// its own, and the three totals in the quota column below them.
constexpr Rotulo rotulos566[] = {
    Titulo,
    CabecerasLineas[0], CabecerasLineas[1], CabecerasLineas[2], CabecerasLineas[3],
    CabecerasLineas[4], CabecerasLineas[5], CabecerasLineas[6], CabecerasLineas[7],
    {Izquierda, 50, 123, 0, "Kuota osoa / Cuota íntegra", 8, true, SinBanco},
    {Izquierda, 50, 127, 0, "Kuotako kenkariak / Deducciones de la cuota", 8, true, SinBanco},
    {Izquierda, 50, 131, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, true, SinBanco},
    {Izquierda, 50, 131, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, false, Banco},
};
// The quota box is 36 mm high, nine rows of 4: six lines and three totals. The bank's cell, 129 to
// 133, is the last of them.
constexpr Trazado recuadros566[] = {
    {Recuadro, 30, 97, 61, 121, SinBanco},   {Recuadro, 66, 97, 97, 121, SinBanco},
    {Recuadro, 102, 97, 133, 121, SinBanco}, {Recuadro, 138, 97, 169, 133, SinBanco},
    {Recuadro, 138, 129, 169, 133, Banco},
};
// A zero stays blank here even on a line with an epigraph, unlike the base, rate and quota of
// model 561.
constexpr Columna columnas566[] = {
    {"BasImp", FormatoBase, 96, Regla::EnBlanco},
    {"Tipo", FormatoTipo, 132, Regla::EnBlanco},
    {"Cuota", FormatoCuota, 168, Regla::EnBlanco},
};
// The seventh value is soloConEpigrafe, false in the grids of the other models. The values run
// from 98.5 to 118.5, one step above the first total at 122.5.
constexpr Rejilla rejilla566 = {6, 4, true, 30, 31, 97, true, 98.5, columnas566};
constexpr Valor totales566[] = {
    {"CuoInt", FormatoCuota, Derecha, 168, 122.5, SinBanco},
    {"CuoDed", FormatoCuota, Derecha, 168, 126.5, SinBanco},
    {"CuoIng", FormatoCuota, Derecha, 168, 130.5},
};
// The quota column's nine rules end at 129, the top of the cell for the amount to pay.
constexpr Trazado lineas566[] = {
    Regla87,
    {Horizontales, 30, 97, 61, 0, SinBanco, 6, 4},
    {Horizontales, 66, 97, 97, 0, SinBanco, 6, 4},
    {Horizontales, 102, 97, 133, 0, SinBanco, 6, 4},
    {Horizontales, 138, 97, 169, 0, SinBanco, 9, 4},
};

}  // namespace

extern const BloqueLiquidacion Liquidacion566 = {"CL566", 0, 0, 138, rotulos566, recuadros566, &rejilla566, totales566, lineas566};
