// The liquidation blocks of model 560: before 2009, from 2009 to 2013, and from 2014.
#include <limits>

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
// Three rows of base, rate and quota boxes, each 30 by 5 mm, start at 100, 120 and 140, below
// captions whose second line stands at 95, 115 and 135. The two totals share the right edge at 160
// with the quota column. The last box ends at 168, 2 mm above the bottom of the frame at 170.
// Apart from Regla87, it is the only entry here without SinBanco, matching its captions and its
// value.
constexpr Trazado recuadros560[] = {
    Regla87,
    {Recuadro, 30, 100, 60, 105, SinBanco},  {Recuadro, 80, 100, 110, 105, SinBanco},
    {Recuadro, 130, 100, 160, 105, SinBanco}, {Recuadro, 30, 120, 60, 125, SinBanco},
    {Recuadro, 80, 120, 110, 125, SinBanco},  {Recuadro, 130, 120, 160, 125, SinBanco},
    {Recuadro, 30, 140, 60, 145, SinBanco},  {Recuadro, 80, 140, 110, 145, SinBanco},
    {Recuadro, 130, 140, 160, 145, SinBanco}, {Recuadro, 115, 153, 160, 158, SinBanco},
    {Recuadro, 115, 163, 160, 168},
};
// Amounts are right-aligned 5 mm inside the right edge of their box and 2 mm below its top: the
// box from 30 to 60 at 100 takes its base at 55, 102. Names without a number belong to line A,
// those ending in 1 and 2 to B.1 and B.2. TotalCuotaA goes into the last box, the quota to pay,
// while the quota captioned (A) is CuoIng. The rate of line A has five decimals, the other two
// rates have two.
constexpr Valor valores560[] = {
    {"BasImp", FormatoBase, Derecha, 55, 102, SinBanco},   {"Tipo", "#0.00000", Derecha, 105, 102, SinBanco},
    {"CuoIng", FormatoBase, Derecha, 155, 102, SinBanco},  {"BasImp1", FormatoBase, Derecha, 55, 122, SinBanco},
    {"Tipo1", "##,##0.00", Derecha, 105, 122, SinBanco},   {"CuoIng1", FormatoBase, Derecha, 155, 122, SinBanco},
    {"BasImp2", FormatoBase, Derecha, 55, 142, SinBanco},  {"Tipo2", "##,##0.00", Derecha, 105, 142, SinBanco},
    {"CuoIng2", FormatoBase, Derecha, 155, 142, SinBanco}, {"TotalCuotaB", FormatoBase, Derecha, 155, 155, SinBanco},
    {"TotalCuotaA", FormatoBase, Derecha, 155, 165},
};


// Model 560 from 2009 to 2013: line 0 with its exempt base, lines B.1 and B.2,
// total B and the quota to pay, each heading a Basque and a Spanish line.
constexpr Rotulo rotulos560_2009[] = {
    Titulo,
    {Centrado, 20, 91, 30, "", 8, false, SinBanco, false, 1364},
    {Centrado, 20, 95, 30, " (€)", 8, false, SinBanco, false, 364},
    {Centrado, 65, 91, 30, "Oinarri ezargarria", 8, false, SinBanco},
    {Centrado, 65, 95, 30, "Base Imponible  (€)", 8, false, SinBanco},
    {Centrado, 110, 91, 30, "Zerga Tasa", 8, false, SinBanco},
    {Centrado, 110, 95, 30, "Tipo Impositivo (3.1)", 8, false, SinBanco},
    {Centrado, 155, 91, 30, "Kuota", 8, false, SinBanco},
    {Centrado, 155, 95, 30, "Cuota (A)", 8, false, SinBanco},
    {Centrado, 65, 111, 30, "Oinarri ezargarria", 8, false, SinBanco},
    {Centrado, 65, 115, 30, "Base Imponible (MWh)", 8, false, SinBanco},
    {Centrado, 110, 111, 30, "Zerga Tasa", 8, false, SinBanco},
    {Centrado, 110, 115, 30, "Tipo Impositivo (3.2)", 8, false, SinBanco},
    {Centrado, 155, 111, 30, "Kuota", 8, false, SinBanco},
    {Centrado, 155, 115, 30, "Cuota (B.1)", 8, false, SinBanco},
    {Centrado, 65, 131, 30, "Oinarri ezargarria", 8, false, SinBanco},
    {Centrado, 65, 135, 30, "Base Imponible (MWh)", 8, false, SinBanco},
    {Centrado, 110, 131, 30, "Zerga Tasa", 8, false, SinBanco},
    {Centrado, 110, 135, 30, "Tipo Impositivo (3.3)", 8, false, SinBanco},
    {Centrado, 155, 131, 30, "Kuota", 8, false, SinBanco},
    {Centrado, 155, 135, 30, "Cuota (B.2)", 8, false, SinBanco},
    {Centrado, 100, 151, 30, "B KUOTA. GUSTIRA (B.1 + B.2)", 8, false, SinBanco},
    {Centrado, 100, 155, 30, "TOTAL KUOTA B (B.1 + B.2)", 8, false, SinBanco},
    {Centrado, 105, 161, 30, "Ordaintzeko KUOTA likidoa", 8, false},
    {Centrado, 105, 165, 30, "CUOTA líquida a ingresar", 8, false},
};
// The columns are 30 mm wide and repeat every 45 mm, from 20, 65, 110 and 155. Just the first row
// uses all four; the box at 20 holds the exempt base, and the B rows start at the second column.
// Both totals run from 140 to 185 and so end level with the quota column. Row heights match those
// of the earlier layout, but the x values do not, so the two tables cannot share entries for the
// rows.
constexpr Trazado recuadros560_2009[] = {
    Regla87,
    {Recuadro, 20, 100, 50, 105, SinBanco},   {Recuadro, 65, 100, 95, 105, SinBanco},
    {Recuadro, 110, 100, 140, 105, SinBanco}, {Recuadro, 155, 100, 185, 105, SinBanco},
    {Recuadro, 65, 120, 95, 125, SinBanco},   {Recuadro, 110, 120, 140, 125, SinBanco},
    {Recuadro, 155, 120, 185, 125, SinBanco}, {Recuadro, 65, 140, 95, 145, SinBanco},
    {Recuadro, 110, 140, 140, 145, SinBanco}, {Recuadro, 155, 140, 185, 145, SinBanco},
    {Recuadro, 140, 153, 185, 158, SinBanco}, {Recuadro, 140, 163, 185, 168},
};
// Right-aligned positions lie 2 mm inside the box edge (95 gives 93, 185 gives 183), except for
// the exempt base, which has 1 mm (50 gives 49). BasExe is the one property that the earlier
// layout lacks; the other names keep their meaning, with TotalCuotaA again in the box of the quota
// to pay. A box moved in recuadros560_2009 needs its value moved here as well.
constexpr Valor valores560_2009[] = {
    {"BasExe", FormatoBase, Derecha, 49, 102, SinBanco},    {"BasImp", FormatoBase, Derecha, 93, 102, SinBanco},
    {"Tipo", "#0.00000", Derecha, 138, 102, SinBanco},      {"CuoIng", FormatoBase, Derecha, 183, 102, SinBanco},
    {"BasImp1", FormatoBase, Derecha, 93, 122, SinBanco},   {"Tipo1", "##,##0.00", Derecha, 138, 122, SinBanco},
    {"CuoIng1", FormatoBase, Derecha, 183, 122, SinBanco},  {"BasImp2", FormatoBase, Derecha, 93, 142, SinBanco},
    {"Tipo2", "##,##0.00", Derecha, 138, 142, SinBanco},    {"CuoIng2", FormatoBase, Derecha, 183, 142, SinBanco},
    {"TotalCuotaB", FormatoBase, Derecha, 183, 155, SinBanco}, {"TotalCuotaA", FormatoBase, Derecha, 183, 165},
};

// Model 560 from 2014: lines 0 and 3 in euros with total A, lines B.1 and B.2
// in megawatt-hours with total B, and the quota to pay; each heading is a
// Basque line in bold over a Spanish one, clear of the box under it.
constexpr Rotulo rotulos560_2014[] = {
    Titulo,
    {Centrado, 25, 88.5, 50, "Salbuespenik gabeko zerga oinarria", 8, true, SinBanco},
    {Centrado, 25, 91.5, 50, "Base Imponible sin exención (3.1)", 8, false, SinBanco},
    {Centrado, 90, 88.5, 50, "Zerga Tasa", 8, true, SinBanco},
    {Centrado, 90, 91.5, 50, "Tipo Impositivo (3.2)", 8, false, SinBanco},
    {Centrado, 155, 88.5, 30, "Kuota", 8, true, SinBanco},
    {Centrado, 155, 91.5, 30, "Cuota (A.1)", 8, false, SinBanco},
    {Centrado, 25, 100.5, 50, "Partzialki salbuetsitako zerga oinarria", 8, true, SinBanco},
    {Centrado, 25, 103.5, 50, "Base Imponible con exención parcial (3.3)", 8, false, SinBanco},
    {Centrado, 90, 100.5, 50, "Zerga Tasa", 8, true, SinBanco},
    {Centrado, 90, 103.5, 50, "Tipo Impositivo (3.4)", 8, false, SinBanco},
    {Centrado, 155, 100.5, 30, "Kuota", 8, true, SinBanco},
    {Centrado, 155, 103.5, 30, "Cuota (A.2)", 8, false, SinBanco},
    {Centrado, 91, 116, 50, "A KUOTA. GUZTIRA (A.1 + A.2)", 8, true, SinBanco},
    {Centrado, 91, 119, 50, "TOTAL KUOTA A (A.1 + A.2)", 8, false, SinBanco},
    {Centrado, 25, 123.5, 50, "Zerga oinarria (MWh)", 8, true, SinBanco},
    {Centrado, 25, 126.5, 50, "Base Imponible (MWh) (3.5)", 8, false, SinBanco},
    {Centrado, 90, 123.5, 50, "Zerga tasa. Erabilera industriala", 8, true, SinBanco},
    {Centrado, 90, 126.5, 50, "Tipo impositivo (3.6). Uso industrial", 8, false, SinBanco},
    {Centrado, 155, 123.5, 30, "Kuota", 8, true, SinBanco},
    {Centrado, 155, 126.5, 30, "Cuota (B.1)", 8, false, SinBanco},
    {Centrado, 25, 135.5, 50, "Zerga oinarria (MWh)", 8, true, SinBanco},
    {Centrado, 25, 138.5, 50, "Base Imponible (MWh) (3.7)", 8, false, SinBanco},
    {Centrado, 90, 135.5, 50, "Zerga tasa. Erabilera orokorra", 8, true, SinBanco},
    {Centrado, 90, 138.5, 50, "Tipo impositivo (3.8). Uso general", 8, false, SinBanco},
    {Centrado, 155, 135.5, 30, "Kuota", 8, true, SinBanco},
    {Centrado, 155, 138.5, 30, "Cuota (B.2)", 8, false, SinBanco},
    {Centrado, 91, 151, 50, "B KUOTA. GUZTIRA (B.1 + B.2)", 8, true, SinBanco},
    {Centrado, 91, 154, 50, "TOTAL KUOTA B (B.1 + B.2)", 8, false, SinBanco},
    {Centrado, 91, 162, 50, "Ordaintzeko KUOTA likidoa", 8, true},
    {Centrado, 91, 165, 50, "CUOTA líquida a ingresar", 8, false},
};
// Four rows of three boxes start at 95, 107, 130 and 142, so the rows of a pair are 12 mm apart,
// and the total of each pair follows at 117 and 152. The gap from 122 to 130 leaves room for the
// headings of the B lines at 123.5 and 126.5. Base and rate boxes are 50 mm wide, the same as
// their captions, while the quota keeps 30. The layout is tight: shifting one row means checking
// the captions above and below it.
constexpr Trazado recuadros560_2014[] = {
    Regla87,
    {Recuadro, 25, 95, 75, 100, SinBanco},    {Recuadro, 90, 95, 140, 100, SinBanco},
    {Recuadro, 155, 95, 185, 100, SinBanco},  {Recuadro, 25, 107, 75, 112, SinBanco},
    {Recuadro, 90, 107, 140, 112, SinBanco},  {Recuadro, 155, 107, 185, 112, SinBanco},
    {Recuadro, 140, 117, 185, 122, SinBanco}, {Recuadro, 25, 130, 75, 135, SinBanco},
    {Recuadro, 90, 130, 140, 135, SinBanco},  {Recuadro, 155, 130, 185, 135, SinBanco},
    {Recuadro, 25, 142, 75, 147, SinBanco},   {Recuadro, 90, 142, 140, 147, SinBanco},
    {Recuadro, 155, 142, 185, 147, SinBanco}, {Recuadro, 140, 152, 185, 157, SinBanco},
    {Recuadro, 140, 163, 185, 168},
};
// The number in a property's name does not follow the order on the page: the second row is
// BasImp3, Tipo3 and CuoIng3, and the lines ending in 1 and 2 come below it as B.1 and B.2. Nor
// does it match the numbers in the captions, since BasImp1 stands under (3.5). The total of the A
// lines is TotalCuotaN; TotalCuotaA is still the quota to pay in the last box. The rates of the
// euro lines have five decimals, those of the megawatt-hour lines two.
constexpr Valor valores560_2014[] = {
    {"BasImp", FormatoBase, Derecha, 73, 97, SinBanco},       {"Tipo", "#0.00000", Derecha, 138, 97, SinBanco},
    {"CuoIng", FormatoBase, Derecha, 183, 97, SinBanco},      {"BasImp3", FormatoBase, Derecha, 73, 109, SinBanco},
    {"Tipo3", "#0.00000", Derecha, 138, 109, SinBanco},       {"CuoIng3", FormatoBase, Derecha, 183, 109, SinBanco},
    {"TotalCuotaN", FormatoBase, Derecha, 183, 119, SinBanco}, {"BasImp1", FormatoBase, Derecha, 73, 132, SinBanco},
    {"Tipo1", "##,##0.00", Derecha, 138, 132, SinBanco},      {"CuoIng1", FormatoBase, Derecha, 183, 132, SinBanco},
    {"BasImp2", FormatoBase, Derecha, 73, 144, SinBanco},     {"Tipo2", "##,##0.00", Derecha, 138, 144, SinBanco},
    {"CuoIng2", FormatoBase, Derecha, 183, 144, SinBanco},    {"TotalCuotaB", FormatoBase, Derecha, 183, 154, SinBanco},
    {"TotalCuotaA", FormatoBase, Derecha, 183, 165},
};

}  // namespace

// Serves the years up to 2008: since the upper bound is not zero, the year of the return's record
// is compared, and 2009 passes on to the next block. The frame runs from 82 to 170 before the
// offset. The null pointer is allowed because dibujar tests its optional parts before using them.
// The word extern gives this constant external linkage, which Liquidacion.cpp needs to take its
// address.
extern const BloqueLiquidacion Liquidacion560 = {"CL560", 0, 2008, 170, rotulos560, recuadros560, nullptr, valores560, {}};
// Both bounds are included, so 2009 and 2013 use this layout. They must stay next to those of the
// neighbouring blocks: a year left between two ranges would find no block, and ImprimirLiquidacion
// would raise its error.
extern const BloqueLiquidacion Liquidacion560_2009 = {"CL560", 2009, 2013, 170, rotulos560_2009, recuadros560_2009,
                                                      nullptr, valores560_2009, {}};
// The open end is written as the largest Integer and not as 0, because 0 would make the search
// accept this block without looking at the year. The choice among the three CL560 blocks would
// then depend on their order in the table. To add a later layout, close this range at its last
// year and start the new one at the year after.
extern const BloqueLiquidacion Liquidacion560_2014 = {"CL560", 2014, std::numeric_limits<plataforma::Integer>::max(),
                                                      170, rotulos560_2014, recuadros560_2014, nullptr,
                                                      valores560_2014, {}};
