// The liquidation blocks of models 562 and 563.
#include "printing/autoliquidacion/BloqueLiquidacion.h"

namespace {

// Models 562 and 563: base, rate and quota of four (562) or two (563) lines.
constexpr Rotulo cabeceras562[] = {
    {Centrado, 40, 91, 31, "Oinarri ezargarria", 8, false, SinBanco},
    {Centrado, 40, 95, 31, "Base imponible", 8, false, SinBanco},
    {Centrado, 84, 91, 31, "Zerga Tasa", 8, false, SinBanco},
    {Centrado, 84, 95, 31, "Tipo Impositivo", 8, false, SinBanco},
    {Centrado, 128, 91, 31, "Kuota", 8, false, SinBanco},
    {Centrado, 128, 95, 31, "Cuota", 8, false, SinBanco},
};
// The last caption stands twice at one place, bold for the other copies and plain for the bank's,
// so each copy prints one of them. The headings are taken from cabeceras562 because model 563 has
// the same ones.
constexpr Rotulo rotulos562[] = {
    Titulo, cabeceras562[0], cabeceras562[1], cabeceras562[2], cabeceras562[3], cabeceras562[4], cabeceras562[5],
    {Izquierda, 38, 118, 0, "Kuota osoa / Cuota íntegra", 8, true, SinBanco},
    {Izquierda, 38, 122, 0, "Kuotako kenkariak / Deducciones de la cuota", 8, true, SinBanco},
    {Izquierda, 38, 126, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, true, SinBanco},
    {Izquierda, 38, 126, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, false, Banco},
};
// Two lines fewer than in 562 move everything below the grid up by 2 x 4 = 8 mm: the gross quota's
// caption goes from 118 to 110, its amount from 117.5 to 109.5.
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
// Both grids below use these columns, so a changed x, pattern or zero rule affects both models.
// Each x must stay inside the boxes of both, as 158 does within 159.
constexpr Columna columnas562[] = {
    {"BasImp", FormatoBase, 70, Regla::EnBlanco},
    {"Tipo", FormatoTipo, 114, Regla::SinBase},
    {"Cuota", FormatoCuota, 158, Regla::EnBlanco},
};
// This grid has no epigraph, hence the zeros for its x, width and y. The values stand at 101.5,
// 105.5, 109.5 and 113.5; the next step, 117.5, is the gross quota's.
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
// Four rules, 100 to 112, part the lines and leave the bottom edge at 116 to the box; the quota
// column takes seven, up to 124, to part the totals as well.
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

}  // namespace

extern const BloqueLiquidacion Liquidacion562 = {"CL562", 0, 0, 144, rotulos562, recuadros562, &rejilla562, totales562, lineas562};
extern const BloqueLiquidacion Liquidacion563 = {"CL563", 0, 0, 130, rotulos563, recuadros563, &rejilla563, totales563, lineas563};
