// The movements section of the printed wine and fermented-beverages return
// (model 553): four products in two columns each (real volume and pure
// alcohol), thirteen movement rows before 2009 and fourteen from 2009, when
// the row of what was used in own operations comes in before the final stock.
#include "printing/produccion/Secciones.h"

namespace {

using namespace seccion;
constexpr Alineacion Centrado = Alineacion::Centrado;
// In this section the bilingual labels are centred, so they need a width: 69 from x 23 and 59 from
// x 33 both end at 92, where the amounts begin.
constexpr Alineacion Bilingue = Alineacion::BilingueCentrado;
constexpr bool Cursiva = true;

// The height follows from the rows: 22 mm of headings plus fourteen rows of 6 mm make 106. The
// fills are the dark strip on the left, the heading band and the area behind the row labels, each
// kept 0.1 mm off the frame so that its strokes stay visible.
constexpr Relleno rellenos2009[] = {
    {10.1, 0.1, 22.9, 105.9, Gris}, {23.1, 0.1, 275.9, 21.9, GrisClaro}, {23.1, 22.1, 92, 105.9, GrisClaro}};
// Thirteen rows give 22 + 13 * 6 = 100, so only the two fills that reach the foot differ from
// those of 2009.
constexpr Relleno rellenosAntes[] = {
    {10.1, 0.1, 22.9, 99.9, Gris}, {23.1, 0.1, 275.9, 21.9, GrisClaro}, {23.1, 22.1, 92, 99.9, GrisClaro}};

// These captions stand in the narrow columns left of the row labels, beside the group of rows each
// one covers: entries around y 34 to 58, exits from there to 82.
constexpr ImagenSeccion imagenes[] = {{"picMovTrimestral", 12.2, 10},
                                      {"pic570CEntrada", 26, 35},
                                      {"picDSalidas", 26, 60},
                                      {"picSinImpuestosPeq", 36, 61},
                                      {"picRegSuspensivo", 47, 61}};

// The lines that reach the foot of the grid, and those every era shares.
constexpr Trazado verticales2009[] = {{Linea, 23, 0, 23, 106},
                                      {Verticales, 92, 0, 0, 106, Todas, 4, 46},
                                      {Verticales, 115, 11, 0, 106, Todas, 4, 46}};
// The repeated lines stand 46 mm apart: 92, 138, 184 and 230 open the products, while 115, 161,
// 207 and 253 split each product into its two columns. The second set starts at y 11, below the
// product headings, which span both columns.
constexpr Trazado verticalesAntes[] = {{Linea, 23, 0, 23, 100},
                                       {Verticales, 92, 0, 0, 100, Todas, 4, 46},
                                       {Verticales, 115, 11, 0, 100, Todas, 4, 46}};
// Where a line starts shows how deep its row is nested: x 23 for a row of its own, 33 inside
// entries or exits, 43 and 60 inside the exits without tax. A repeated entry such as the first
// Horizontales draws y 22, 28 and 34.
constexpr Trazado lineas[] = {
    {Linea, 33, 34, 33, 82},
    {Linea, 43, 58, 43, 82},
    {Linea, 60, 58, 60, 76},
    {Linea, 92, 11, 276, 11},
    {Horizontales, 23, 22, 276, 0, Todas, 3, 6},
    {Horizontales, 33, 34, 276, 0, Todas, 3, 6},
    {Linea, 23, 52, 276, 52},
    {Linea, 33, 58, 276, 58},
    {Horizontales, 60, 64, 276, 0, Todas, 2, 6},
    {Linea, 43, 76, 276, 76},
};
// Lines at 82, 88, 94 and 100; the foot of the last row, at 106, is the frame's own edge.
constexpr Trazado pie2009[] = {{Horizontales, 23, 82, 276, 0, Todas, 4, 6}};
constexpr Trazado pieAntes[] = {{Horizontales, 23, 82, 276, 0, Todas, 3, 6}};

// The product headings over each pair of columns and the heading of each column.
constexpr Rotulo encabezados[] = {
    {Centrado, 92, 4, 46, "60 ARDO BAREAK", 5, true, Todas, Cursiva},
    {Centrado, 92, 7, 46, "60 VINOS TRANQUILOS", 5, true},
    {Centrado, 138, 4, 46, "61 ARDO APARDUNAK", 5, true, Todas, Cursiva},
    {Centrado, 138, 7, 46, "61 VINOS ESPUMOSOS", 5, true},
    {Centrado, 184, 4, 46, "62 HARTZITUTAKO EDARI BAREAK", 5, true, Todas, Cursiva},
    {Centrado, 184, 7, 46, "62 BEBIDAS FERMENTADAS TRANQUILAS", 5, true},
    {Centrado, 230, 4, 46, "63 HARTZITUTAKO EDARI APARDUNAK", 5, true, Todas, Cursiva},
    {Centrado, 230, 7, 46, "63 BEBIDAS FERMENTADAS ESPUMOSAS", 5, true},
#define COLUMNAS(x)                                                                  \
  {Centrado, x, 13, 23, "Bolumen erreala", 5, true, Todas, Cursiva},                 \
      {Centrado, x, 16, 23, "Volumen real", 5, true},                                \
      {Centrado, x + 23, 13, 23, "Bolumen alkohol puru", 5, true, Todas, Cursiva},   \
      {Centrado, x + 23, 16, 23, "Volumen alcohol puro", 5, true}
    COLUMNAS(92), COLUMNAS(138), COLUMNAS(184), COLUMNAS(230),
#undef COLUMNAS
};

// The row labels down to the exempt exits, which every era shares; a label
// with a number ends with that entry of the string table, whatever the language.
constexpr Rotulo filas[] = {
    {Bilingue, 23, 24, 69, "(A) Hasierako izakina / (A) Existencia inicial", 5, true},
    {Bilingue, 23, 30, 69, "(B) Fabrikatua / (B) Fabricado", 5, true},
    {Bilingue, 33, 36, 59, "Barruko eragiketak / ", 5, true, Todas, false, 367, true},
    {Bilingue, 33, 42, 59, "EBren gainerakoak / Resto U.E.", 5, true},
    {Bilingue, 33, 48, 59, "Inportazioa / Importación", 5, true},
    {Bilingue, 33, 54, 59, "Zergapetuak / Con impuesto", 5, true},
    {Centrado, 60, 58, 35, "Barruko eragiketak", 5, true},
    {Centrado, 60, 60, 35, "", 5, true, Todas, false, 367},
    {Centrado, 60, 64, 35, "EBren gainerakoak", 5, true},
    {Centrado, 60, 66, 35, "Resto U.E.", 5, true},
    {Centrado, 60, 70, 35, "Esportazioa", 5, true},
    {Centrado, 60, 72, 35, "exportación", 5, true},
    {Centrado, 45, 76, 50, "Salbuetsiak", 5, true},
    {Centrado, 45, 78, 50, "Exentas", 5, true},
};
// The own-operations row takes the letter (E) and moves final stock to (F) and difference to (G).
// Each label starts 1 mm below the top of its row.
constexpr Rotulo filas2009[] = {
    {Bilingue, 23, 83, 69, "(E) Eragiketa propioetan erabilia / (E) ", 5, true, Todas, false, 285, true},
    {Bilingue, 23, 89, 69, "(F) Amaierako izakina / (F) Existencia Final", 5, true},
    {Bilingue, 23, 95, 69, "(G) Diferentzia / (G) Diferencia", 5, true},
    {Bilingue, 23, 101, 69, "Jasotako produktuak / Recepciones", 5, true},
};
constexpr Rotulo filasAntes[] = {
    {Bilingue, 23, 83, 69, "(E) Amaierako izakina / (E) Existencia Final", 5, true},
    {Bilingue, 23, 89, 69, "(F) Diferentzia / (F) Diferencia", 5, true},
    {Bilingue, 23, 95, 69, "Jasotako produktuak / Recepciones", 5, true},
};

// Each row's eight amounts, ending at the right edge of their columns.
#define FILA(raiz, y) {raiz, 1, 8, Importe, Alineacion::Derecha, 115, 23, y}
// The eight amounts are numbered 1 to 8 and step 23 mm, so their right edges run from 115 to 115 +
// 7 * 23 = 276, the edge of the frame. Odd numbers are real volume and even ones pure alcohol:
// EXINI3 is the initial volume of product 61. Each y is 3 mm below the top of its row.
constexpr Celdas movimientos[] = {FILA("EXINI", 25),   FILA("ELAB", 31),   FILA("EINTER", 37), FILA("ERESTO", 43),
                                  FILA("EIMPOR", 49),  FILA("SCONSUM", 55), FILA("SINTER", 61), FILA("SRESTO", 67),
                                  FILA("SEXPOR", 73),  FILA("SEXENT", 79)};
constexpr Celdas cierre2009[] = {FILA("OPEPRO", 85), FILA("EXFIN", 91), FILA("DIFER", 97), FILA("RECEP", 103)};
// Without OPEPRO the remaining rows move up by 6 mm, so EXFIN goes from 91 to 85. These positions
// must stay in step with filasAntes.
constexpr Celdas cierreAntes[] = {FILA("EXFIN", 85), FILA("DIFER", 91), FILA("RECEP", 97)};
#undef FILA

// A span only points at its table. The tables here are namespace constants that last as long as
// the program, so the spans stay valid.
constexpr std::span<const Trazado> lineas2009[] = {verticales2009, lineas, pie2009};
constexpr std::span<const Trazado> lineasAntes[] = {verticalesAntes, lineas, pieAntes};
constexpr std::span<const Rotulo> rotulos2009[] = {encabezados, filas, filas2009};
constexpr std::span<const Rotulo> rotulosAntes[] = {encabezados, filas, filasAntes};
constexpr std::span<const Celdas> celdas2009[] = {movimientos, cierre2009};
constexpr std::span<const Celdas> celdasAntes[] = {movimientos, cierreAntes};

// Hangs from the materiasPrimas offset. Adding or removing a row means changing the height here
// together with the fills, the vertical lines, the foot lines, the labels and the cells, since
// none of them is computed from another. The title and the single values are left at their empty
// defaults.
constexpr Cuadro cuadro2009 = {&Desplazamientos::materiasPrimas, rellenos2009, 10, 0, 276, 106, imagenes,
                               lineas2009, rotulos2009, celdas2009};
constexpr Cuadro cuadroAntes = {&Desplazamientos::materiasPrimas, rellenosAntes, 10, 0, 276, 100, imagenes,
                                lineasAntes, rotulosAntes, celdasAntes};

}  // namespace

// A const at namespace scope is private to its source unless already declared extern, so these
// definitions depend on the header's declarations, whose array size they must also match.
const Seccion Secciones553[1] = {{ImprimirCuadro, &cuadro2009}};
const Seccion Secciones553Antes[1] = {{ImprimirCuadro, &cuadroAntes}};
