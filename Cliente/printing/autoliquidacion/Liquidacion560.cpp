// The liquidation block of model 560 before 2009.
#include "printing/autoliquidacion/BloqueLiquidacion.h"

namespace {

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

}  // namespace

extern const BloqueLiquidacion Liquidacion560 = {"CL560", 0, 2008, 170, rotulos560, recuadros560, nullptr, valores560, {}};
