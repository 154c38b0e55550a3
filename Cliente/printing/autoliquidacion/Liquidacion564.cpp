// The liquidation blocks of model 564: the first layout and the layout from
// period 10/2005.
#include "printing/autoliquidacion/BloqueLiquidacion.h"
#include "servicios/Periodos.h"

namespace {

// The tax lines' values of both layouts: a zero prints formatted on a line
// with an epigraph, blank on one without.
constexpr Columna columnas564[] = {
    {"BasImp", FormatoBase, 96, Regla::PorEpigrafe},
    {"Tipo", FormatoTipo, 132, Regla::PorEpigrafe},
    {"Cuota", FormatoCuota, 168, Regla::PorEpigrafe},
};

// The first layout: sixteen tax lines, then the gross quota, the deductions
// and the quota to pay under the quota column.
constexpr Rotulo rotulos564[] = {
    Titulo,
    CabecerasLineas[0], CabecerasLineas[1], CabecerasLineas[2], CabecerasLineas[3],
    CabecerasLineas[4], CabecerasLineas[5], CabecerasLineas[6], CabecerasLineas[7],
    {Izquierda, 50, 163, 0, "Kuota osoa / Cuota íntegra", 8, true, SinBanco},
    {Izquierda, 50, 167, 0, "Kuotako kenkariak / Deducciones de la cuota", 8, true, SinBanco},
    {Izquierda, 50, 171, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, true, SinBanco},
    {Izquierda, 50, 171, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, false, Banco},
};
constexpr Trazado recuadros564[] = {
    {Recuadro, 30, 97, 61, 161, SinBanco},   {Recuadro, 66, 97, 97, 161, SinBanco},
    {Recuadro, 102, 97, 133, 161, SinBanco}, {Recuadro, 138, 97, 169, 173, SinBanco},
    {Recuadro, 138, 169, 169, 173, Banco},
};
constexpr Rejilla rejilla564 = {16, 4, true, 30, 31, 97, false, 98.5, columnas564};
constexpr Valor totales564[] = {
    {"CuoInt", FormatoCuota, Derecha, 168, 162.5, SinBanco},
    {"CuoDed", FormatoCuota, Derecha, 168, 166.5, SinBanco},
    {"CuoIng", FormatoCuota, Derecha, 168, 170.5},
};
constexpr Trazado lineas564[] = {
    Regla87,
    {Horizontales, 30, 97, 61, 0, SinBanco, 16, 4},
    {Horizontales, 66, 97, 97, 0, SinBanco, 16, 4},
    {Horizontales, 102, 97, 133, 0, SinBanco, 16, 4},
    {Horizontales, 138, 97, 169, 0, SinBanco, 19, 4},
};

// The layout from 10/2005: twelve tax lines and the gross quota, eight
// deductions in two groups of four, the total of the deductions and the quota
// to pay. Its values print in size 9, the concepts in 7, the deductions'
// amounts and the totals in 8.
constexpr Rotulo rotulos564Nuevo[] = {
    Titulo,
    CabecerasLineas[0], CabecerasLineas[1], CabecerasLineas[2], CabecerasLineas[3],
    CabecerasLineas[4], CabecerasLineas[5], CabecerasLineas[6], CabecerasLineas[7],
    {Centrado, 10, 151, 182, "Kuotako kenkariak / Deducciones de la cuota", 9, true, SinBanco},
    {Centrado, 15, 156, 20, "Epigrafea", 8, false, SinBanco},
    {Centrado, 15, 160, 20, "Epígrafe", 8, false, SinBanco},
    {Centrado, 37, 156, 30, "Kontzeptua", 8, false, SinBanco},
    {Centrado, 37, 160, 30, "Concepto", 8, false, SinBanco},
    {Centrado, 69, 156, 30, "Kuota kenkariduna", 8, false, SinBanco},
    {Centrado, 69, 160, 30, "Cuota Deducible", 8, false, SinBanco},
    {Centrado, 104, 156, 20, "Epigrafea", 8, false, SinBanco},
    {Centrado, 104, 160, 20, "Epígrafe", 8, false, SinBanco},
    {Centrado, 126, 156, 30, "Kontzeptua", 8, false, SinBanco},
    {Centrado, 126, 160, 30, "Concepto", 8, false, SinBanco},
    {Centrado, 158, 156, 30, "Kuota kenkariduna", 8, false, SinBanco},
    {Centrado, 158, 160, 30, "Cuota Deducible", 8, false, SinBanco},
    {Izquierda, 57, 147, 0, "Kuota osoa / Cuota íntegra", 9, false, SinBanco},
    {Izquierda, 57, 190, 0, "Kuotako kenkariak, guztira / Total Deducciones de la cuota", 9, false, SinBanco},
    {Izquierda, 57, 194, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 9, false, SinBanco},
    {Izquierda, 57, 194, 0, "Ordaintzeko kuota likidoa / Cuota líquida a ingresar", 8, false, Banco},
};
constexpr Trazado recuadros564Nuevo[] = {
    {Recuadro, 30, 97, 61, 145, SinBanco},    {Recuadro, 66, 97, 97, 145, SinBanco},
    {Recuadro, 102, 97, 133, 145, SinBanco},  {Recuadro, 138, 97, 169, 149, SinBanco},
    {Recuadro, 15, 164, 35, 180, SinBanco},   {Recuadro, 37, 164, 67, 180, SinBanco},
    {Recuadro, 69, 164, 99, 180, SinBanco},   {Recuadro, 104, 164, 124, 180, SinBanco},
    {Recuadro, 126, 164, 156, 180, SinBanco}, {Recuadro, 158, 164, 188, 180, SinBanco},
    {Recuadro, 147, 188, 169, 196, SinBanco}, {Recuadro, 147, 192, 169, 196, Banco},
};
constexpr Rejilla rejilla564Nuevo = {12, 4, true, 30, 31, 97, false, 98.5, columnas564, "Epigrafe", 9};

QString conceptoDeduccion(const QString& codigo) { return DameStringDeduccionImpreso(codigo, QString()); }

// A deduction's concept prints only beside an epigraph, small enough for the
// longest within its column, its amount formatted when it has one; lines 5
// to 8 stand in the second group, 89 mm right.
constexpr Columna columnasDeduccion[] = {
    {"DedConcep", nullptr, 37, Regla::PorEpigrafe, 6, &conceptoDeduccion, 32},
    {"DedCuota", FormatoCuota, 99, Regla::PorEpigrafe, 8},
};
constexpr Rejilla deducciones564Nuevo = {8, 4, true, 15, 20, 164.5, false, 165.5, columnasDeduccion, "DedEpi", 9, 4, 89};
constexpr Valor totales564Nuevo[] = {
    {"CuoInt", FormatoCuota, Derecha, 168, 147, SinBanco},
    {"CuoDed", FormatoCuota, Derecha, 168, 190, SinBanco},
    {"CuoIng", FormatoCuota, Derecha, 168, 194},
};
constexpr Trazado lineas564Nuevo[] = {
    Regla87,
    {Horizontales, 30, 97, 61, 0, SinBanco, 12, 4},
    {Horizontales, 66, 97, 97, 0, SinBanco, 12, 4},
    {Horizontales, 102, 97, 133, 0, SinBanco, 12, 4},
    {Horizontales, 138, 97, 169, 0, SinBanco, 13, 4},
    {Linea, 10, 155, 192, 155, SinBanco},
    {Horizontales, 15, 168, 35, 0, SinBanco, 4, 4},
    {Horizontales, 37, 168, 67, 0, SinBanco, 4, 4},
    {Horizontales, 69, 168, 99, 0, SinBanco, 4, 4},
    {Horizontales, 104, 168, 124, 0, SinBanco, 4, 4},
    {Horizontales, 126, 168, 156, 0, SinBanco, 4, 4},
    {Horizontales, 158, 168, 188, 0, SinBanco, 4, 4},
    {Linea, 10, 186, 192, 186, SinBanco},
    {Linea, 147, 192, 169, 192, SinBanco},
};

}  // namespace

extern const BloqueLiquidacion Liquidacion564 = {"CL564", 0, 0, 175, rotulos564, recuadros564, &rejilla564, totales564, lineas564};
extern const BloqueLiquidacion Liquidacion564Nuevo = {
    "CL564NUEVO", 0, 0, 198, rotulos564Nuevo, recuadros564Nuevo, &rejilla564Nuevo, totales564Nuevo, lineas564Nuevo,
    &deducciones564Nuevo};
