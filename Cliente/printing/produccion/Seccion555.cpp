// The sections of the printed intermediate-products return (model 555):
// raw materials (five rows of a code and eight quantities, each in real
// volume and in litres of absolute alcohol), products in process (one row
// before 2009, two keyed rows from 2009) and finished products (five rows of
// a code with its grade and fifteen movements).
#include "printing/produccion/Secciones.h"

namespace {

using namespace seccion;
constexpr Alineacion Centrado = Alineacion::Centrado;
constexpr Alineacion Bilingue = Alineacion::BilingueCentrado;
constexpr Alineacion Derecha = Alineacion::Derecha;
constexpr bool Cursiva = true;

// A heading line in bold 5 points, centred in its band; Basque lines are italic.
constexpr Rotulo euskera(double x, double y, double ancho, const char* texto) {
  // Todas has to be written out to reach the italic flag behind it, since the braced values are
  // taken in order. castellano stops after the bold flag and leaves the members behind it at their
  // defaults.
  return {Centrado, x, y, ancho, texto, 5, true, Todas, Cursiva};
}
constexpr Rotulo castellano(double x, double y, double ancho, const char* texto) {
  return {Centrado, x, y, ancho, texto, 5, true};
}
constexpr Rotulo bilingue(double x, double y, double ancho, const char* texto) {
  return {Bilingue, x, y, ancho, texto, 5, true};
}
// A section's title, centred over the page's band from x 10, 276 wide.
constexpr Rotulo titulo(const char* texto) { return {Bilingue, 10, 1, 276, texto, 7, true}; }

// A column of five cells numbered 1 to 5, one per row 4 mm apart from y.
constexpr Celdas columna(const char* raiz, double x, double y, const char* formato = Importe,
                         Alineacion alineacion = Derecha, const char* detras = nullptr) {
  // The 1 and the 5 are the first number and the count, the 4 is the step between rows: with y 23
  // the cells stand at 23, 27, 31, 35 and 39. For right alignment x is the column's right edge,
  // for centring its middle. detras names a second field to go with the cell and stays null for
  // columns without one.
  return {raiz, 1, 5, formato, alineacion, x, 4, y, Cero::EnBlanco, true, detras};
}

// Raw materials: a code column x 10 to 36, then eight quantities of two
// 15 mm columns, real volume and litres, from x 36 to 276; five rows of 4 mm.
constexpr Relleno rellenosMaterias[] = {{10.1, 0.1, 275.9, 4.9, Gris}, {10.1, 5.1, 275.9, 20.9, GrisClaro}};
constexpr Rotulo tituloMaterias[] = {titulo("4 lehengaiak / 4 Primeras materias")};
// The eight verticals from x 51, 30 apart, halve each quantity into volume and litres. The
// starting heights follow the headings: 96 and 126 start at 9 because the entries' common heading
// spans 66 to 156 above them. The horizontals at 21, 25, 29, 33 and 37 open the five rows.
constexpr Trazado lineasMaterias[] = {
    {Verticales, 36, 5, 0, 41, Todas, 2, 30},  {Verticales, 96, 9, 0, 41, Todas, 2, 30},
    {Verticales, 156, 5, 0, 41, Todas, 4, 30}, {Verticales, 51, 13, 0, 41, Todas, 8, 30},
    {Linea, 10, 5, 276, 5},                    {Linea, 66, 9, 156, 9},
    {Linea, 36, 13, 276, 13},                  {Horizontales, 10, 21, 276, 0, Todas, 5, 4},
};
// A macro, because it has to expand to four elements of the surrounding initializer list, which
// one function call cannot give. x is the quantity's left edge: UNIDADES(66) puts the volume's
// captions in 66 to 81 and the litres' in 81 to 96.
#define UNIDADES(x)                                                                     \
  euskera(x, 14, 15, "Bol. erreal."), castellano(x, 16, 15, "Vol. real"),               \
      euskera(x + 15, 14, 15, "Litro absol."), castellano(x + 15, 16, 15, "Litros absol.")
// These captions serve both eras. The band of the interior entries, 30 wide from x 66 at y 9 to
// 13, is left empty here and filled by interiores2009 or interioresAntes, so a list with this
// array needs one of them.
constexpr Rotulo encabezadosMaterias[] = {
    euskera(10, 10, 26, "Gakoa"),
    castellano(10, 13, 26, "Clave"),
    euskera(36, 6, 30, "HASIERAKO IZAKINA (A)"),
    castellano(36, 9, 30, "EXISTENCIA INICIAL (A)"),
    bilingue(66, 6, 90, "SARRERAK (B) / ENTRADAS (B)"),
    euskera(156, 6, 30, "ERABILIA (C)"),
    castellano(156, 9, 30, "EMPLEADO (C)"),
    euskera(186, 6, 30, "AMAIERAKO IZAKINA (D)"),
    castellano(186, 9, 30, "EXISTENCIA FINAL (D)"),
    euskera(216, 6, 30, "DIFERENTZIA (E)"),
    castellano(216, 9, 30, "DIFERENCIA (E)"),
    euskera(246, 6, 30, "JASOTAKO PRODUKTUAK"),
    castellano(246, 9, 30, "RECEPCIONES"),
    bilingue(96, 9, 30, "EBren gain. / Resto UE"),
    bilingue(126, 9, 30, "Inportazioa / Importación"),
    UNIDADES(36),
    UNIDADES(66),
    UNIDADES(96),
    UNIDADES(126),
    UNIDADES(156),
    UNIDADES(186),
    UNIDADES(216),
    UNIDADES(246),
};
#undef UNIDADES
// The sub-heading of the interior entries: two upright lines.
constexpr Rotulo interiores2009[] = {castellano(66, 9, 30, "Barruko eragiketak"),
                                     {Centrado, 66, 11, 30, "", 5, true, Todas, false, 367}};
// The Basque line uses castellano because that helper sets no italics, and this sub-heading stands
// upright in both languages.
constexpr Rotulo interioresAntes[] = {castellano(66, 9, 30, "Barruko erag."),
                                      castellano(66, 11, 30, "Operac. interiores")};
// Each quantity's real volume and litres, ending at the right edge of their columns.
#define CANTIDAD(raiz, x) columna("PM_" raiz "V", x, 23), columna("PM_" raiz "L", x + 15, 23)
// CANTIDAD takes a right edge where UNIDADES takes a left one, so the quantity captioned at 36 is
// listed at 51. Adjacent literals are joined: CANTIDAD("EXINI", 51) reads PM_EXINIV ending at 51
// and PM_EXINIL ending at 66, which is why its first argument must be a string literal. The code
// is centred at 23, the middle of 10 to 36.
constexpr Celdas materias[] = {
    columna("PM_MATERIA", 23, 21.5, Codigo, Centrado),
    CANTIDAD("EXINI", 51),
    CANTIDAD("EINTER", 81),
    CANTIDAD("ERESTO", 111),
    CANTIDAD("EIMPOR", 141),
    CANTIDAD("EMPL", 171),
    CANTIDAD("EXFIN", 201),
    CANTIDAD("DIFER", 231),
    CANTIDAD("RECEP", 261),
};
#undef CANTIDAD

constexpr std::span<const Trazado> trazosMaterias[] = {lineasMaterias};
constexpr std::span<const Rotulo> rotulosMaterias2009[] = {encabezadosMaterias, interiores2009};
constexpr std::span<const Rotulo> rotulosMateriasAntes[] = {encabezadosMaterias, interioresAntes};
constexpr std::span<const Celdas> celdasMaterias[] = {materias};

// The empty braces hold the place of the pictures, since the members are filled in order. The
// height 41 is 21 for the title and headings plus five rows of 4.
constexpr Cuadro materias2009 = {&Desplazamientos::materiasPrimas, rellenosMaterias, 10, 0, 276, 41, {},
                                 trazosMaterias, rotulosMaterias2009, celdasMaterias, tituloMaterias};
constexpr Cuadro materiasAntes = {&Desplazamientos::materiasPrimas, rellenosMaterias, 10, 0, 276, 41, {},
                                  trazosMaterias, rotulosMateriasAntes, celdasMaterias, tituloMaterias};

// Products in process: opening stock, entries, exits to other cellars and to
// the store (from 2009 to the production process), closing stock and
// difference; from 2009 a key column x 10 to 25 and a second row.
constexpr Relleno rellenosProceso[] = {{10.1, 0.1, 275.9, 4.9, Gris}, {10.1, 5.1, 275.9, 12.9, GrisClaro}};
constexpr Rotulo tituloProceso[] = {
    titulo("5 Elaborazio prozesuan dauden produktuak / 5 Productos en proceso de fabricación")};
// The rule at x 25 closes the key column and the one at y 17 parts the two rows. The rule at x 148
// starts at 10 rather than 5, leaving the exits' common heading undivided from 110 to 186.
constexpr Trazado lineasProceso2009[] = {
    {Linea, 25, 5, 25, 21},   {Verticales, 60, 5, 0, 21, Todas, 2, 50}, {Linea, 148, 10, 148, 21},
    {Verticales, 186, 5, 0, 21, Todas, 2, 50}, {Linea, 10, 5, 276, 5}, {Linea, 110, 9, 186, 9},
    {Linea, 10, 13, 276, 13}, {Linea, 10, 17, 276, 17},
};
// With no key column and no second row there are no rules at x 25 or y 17, and the verticals end
// at 17, which must agree with the height in procesoAntes.
constexpr Trazado lineasProcesoAntes[] = {
    {Verticales, 60, 5, 0, 17, Todas, 2, 50}, {Verticales, 186, 5, 0, 17, Todas, 2, 50}, {Linea, 148, 10, 148, 17},
    {Linea, 10, 5, 276, 5},                   {Linea, 110, 9, 186, 9},                   {Linea, 10, 13, 276, 13},
};
constexpr Rotulo encabezadosProceso[] = {
    bilingue(60, 8, 50, "SARRERAK (B) / ENTRADAS (B)"),
    bilingue(110, 6, 76, "IRTEERAK (C) / SALIDAS (C)"),
    bilingue(110, 10, 38, "Beste upeldegi batzuetara / A otras bodegas"),
    bilingue(186, 8, 50, "AMAIERAKO IZAKINA (D) / EXISTENCIA FINAL (D)"),
    bilingue(236, 8, 40, "DIFERENTZIA (E) / DIFERENCIA (E)"),
};
// The opening stock's caption is 35 wide from x 25 here against 50 from x 10 before 2009, which
// keeps it out of the shared headings. The caption at 148 changes too, though FILA prints
// PPE_SALMAC beneath it in both eras.
constexpr Rotulo encabezadosProceso2009[] = {
    euskera(10, 6, 15, "GAKOA"),
    euskera(25, 6, 35, "HASIERAKO IZAKINA (A)"),
    castellano(10, 10, 15, "CLAVE"),
    castellano(25, 10, 35, "EXISTENCIA INICIAL (A)"),
    bilingue(148, 10, 38, "Produkzio prozesua / A proceso productivo"),
};
constexpr Rotulo encabezadosProcesoAntes[] = {
    bilingue(10, 8, 50, "HASIERAKO IZAKINA (A) / EXISTENCIA INICIAL (A)"),
    bilingue(148, 10, 38, "Biltegira / A almacén"),
};
// The amounts end 1 mm inside their columns, the closing stock 2 mm; the
// key is centred in its column (x 10 to 25).
#define FILA(sufijo, y)                                                                                     \
  {"PPE_EXINI" sufijo, Importe, Derecha, 59, y}, {"PPE_ENTR" sufijo, Importe, Derecha, 109, y},             \
      {"PPE_SBODEG" sufijo, Importe, Derecha, 147, y}, {"PPE_SALMAC" sufijo, Importe, Derecha, 185, y},     \
      {"PPE_EXFIN" sufijo, Importe, Derecha, 234, y}, {"PPE_DIFER" sufijo, Importe, Derecha, 275, y}
// The suffix is joined to each name: FILA("", 15) reads PPE_EXINI and its fellows, FILA("1", 19)
// reads PPE_EXINI1 and so on. The heights 15 and 19 are the middles of the rows 13 to 17 and 17 to
// 21, and 17.5 is the middle of the key column. The keys carry a null format, the amounts Importe.
constexpr Valor filasProceso2009[] = {
    {"PPE_CLAVE", nullptr, Centrado, 17.5, 13.5}, FILA("", 15), {"PPE_CLAVE1", nullptr, Centrado, 17.5, 17.5},
    FILA("1", 19)};
constexpr Valor filasProcesoAntes[] = {FILA("", 15)};
#undef FILA

constexpr std::span<const Trazado> trazosProceso2009[] = {lineasProceso2009};
constexpr std::span<const Trazado> trazosProcesoAntes[] = {lineasProcesoAntes};
constexpr std::span<const Rotulo> rotulosProceso2009[] = {encabezadosProceso, encabezadosProceso2009};
constexpr std::span<const Rotulo> rotulosProcesoAntes[] = {encabezadosProceso, encabezadosProcesoAntes};
constexpr std::span<const Valor> valoresProceso2009[] = {filasProceso2009};
constexpr std::span<const Valor> valoresProcesoAntes[] = {filasProcesoAntes};

// The cells' place is empty as well as the pictures': these rows are single values, passed after
// the title. The fills serve both eras because they end at 12.9, above the first row; the height
// is what changes, 13 plus two rows of 4 here and plus one in procesoAntes.
constexpr Cuadro proceso2009 = {&Desplazamientos::cuentaExistencias, rellenosProceso, 10, 0, 276, 21, {},
                                      trazosProceso2009, rotulosProceso2009, {}, tituloProceso, valoresProceso2009};
constexpr Cuadro procesoAntes = {&Desplazamientos::cuentaExistencias, rellenosProceso, 10, 0, 276, 17, {},
                                       trazosProcesoAntes, rotulosProcesoAntes, {}, tituloProceso, valoresProcesoAntes};

// Finished products: a key column x 10 to 21 (code and grade), then fifteen
// 17 mm columns; headings in up to four levels over five rows of 4 mm.
constexpr Relleno rellenosElaborados[] = {{10.1, 0.1, 275.9, 4.9, Gris}, {10.1, 5.1, 275.9, 24.9, GrisClaro}};
constexpr Rotulo tituloElaborados[] = {titulo("6 Elaboratutako produktuak / 6 Productos elaborados")};
// The height at which a vertical starts shows the level of heading it divides: 21, 38 and 55 run
// from 5, 72 and 89 from 13 under the entries, 140 from 9 under the exits, and 123, 157 and 174
// from 17. Started higher, 157 would cut through the suspension heading that spans 140 to 191.
constexpr Trazado lineasElaborados[] = {
    {Verticales, 21, 5, 0, 45, Todas, 3, 17},   {Verticales, 72, 13, 0, 45, Todas, 2, 17},
    {Linea, 106, 5, 106, 45},                   {Linea, 123, 17, 123, 45},
    {Linea, 140, 9, 140, 45},                   {Verticales, 157, 17, 0, 45, Todas, 2, 17},
    {Linea, 191, 13, 191, 45},                  {Verticales, 208, 5, 0, 45, Todas, 4, 17},
    {Linea, 10, 5, 276, 5},                     {Linea, 55, 13, 106, 13},
    {Linea, 106, 9, 208, 9},                    {Linea, 106, 17, 191, 17},
    {Linea, 140, 13, 208, 13},                  {Horizontales, 10, 25, 276, 0, Todas, 5, 4},
};
// After the key, a column starts at 21 plus a multiple of 17, and a heading over several columns
// is as wide as they are together: the entries take 51, three columns, and the exits 102, six. The
// gaps left here, such as the opening stock's second Basque line at y 10, are filled by the era's
// own array.
constexpr Rotulo encabezadosElaborados[] = {
    euskera(10, 13, 11, "Gakoa"),
    castellano(10, 15, 11, "Clave"),
    euskera(21, 8, 17, "HASIERAKO"),
    castellano(21, 15, 17, "EXISTENCIA"),
    castellano(21, 17, 17, "INICIAL (A)"),
    {Centrado, 38, 13, 17, " (B)", 5, true, Todas, Cursiva, 1299, false, true},
    {Centrado, 38, 15, 17, " (B)", 5, true, Todas, false, 299, false, true},
    euskera(55, 7, 51, "SARRERAK (C)"),
    castellano(55, 9, 51, "ENTRADAS (C)"),
    euskera(55, 16, 17, "Barruko erag."),
    castellano(55, 18, 17, "Op. interiores"),
    euskera(72, 16, 17, "EBren gain."),
    castellano(72, 18, 17, "Resto UE"),
    euskera(89, 16, 17, "Inportazioa"),
    castellano(89, 18, 17, "Importación"),
    bilingue(106, 6, 102, "IRTEERAK (D) / SALIDAS (D)"),
    {Centrado, 106, 11, 34, "", 5, true, Todas, Cursiva, 1366, false, true},
    {Centrado, 106, 13, 34, "", 5, true, Todas, false, 366, false, true},
    euskera(106, 19, 17, "Pen. eta Bal."),
    castellano(106, 21, 17, "Peníns. e Bal."),
    euskera(123, 19, 17, "Kanariak"),
    castellano(123, 21, 17, "Canarias"),
    bilingue(140, 10, 68, "ZERGAPETU GABEAK / SIN IMPUESTO"),
    euskera(140, 19, 17, "Barruko erag."),
    castellano(140, 21, 17, "Op. Interiores"),
    euskera(157, 19, 17, "EBren gain."),
    castellano(157, 21, 17, "Resto UE"),
    euskera(174, 19, 17, "Esportazioa"),
    castellano(174, 21, 17, "Exportacion"),
    euskera(191, 15, 17, "SALBUETSIAK"),
    castellano(191, 18, 17, "EXENTAS"),
    euskera(208, 7, 17, "ERABILIA"),
    euskera(208, 9, 17, "eragiketa"),
    euskera(208, 11, 17, "propioetan (E)"),
    castellano(208, 14, 17, "EMPLEADO en"),
    castellano(208, 16, 17, "operaciones"),
    castellano(208, 18, 17, "propias (E)"),
    euskera(225, 8, 17, "AMAIERAKO"),
    euskera(225, 10, 17, "IZAKINA (F)"),
    castellano(225, 15, 17, "EXISTENCIA"),
    castellano(225, 17, 17, "FINAL (F)"),
    euskera(242, 13, 17, "DIFERENTZIA (G)"),
    castellano(242, 15, 17, "DIFERENCIA (G)"),
    castellano(259, 17, 17, "RECEPCIONES"),
};
constexpr Rotulo encabezadosElaborados2009[] = {
    euskera(21, 10, 17, "IZAKINAK (A)"),
    bilingue(140, 14, 51, "ETENDURA ERREGIMENA / REGIMEN SUSPENSIVO"),
    euskera(259, 14, 17, "JASOTAKOAK"),
};
// The receipts take two Basque lines here, at 12 and 14, and a single one at 14 from 2009; both
// leave 17 to the shared RECEPCIONES.
constexpr Rotulo encabezadosElaboradosAntes[] = {
    euskera(21, 10, 17, "IZAKINA (A)"),
    bilingue(140, 14, 51, "SUSPENTSIO ERREGIMENA / REGIMEN SUSPENSIVO"),
    euskera(259, 12, 17, "JASOTAKO"),
    euskera(259, 14, 17, "PRODUKTUAK"),
};
// The code and its grade centred in x 11 to 22; each amount ends at the
// right edge of its column.
#define MOVIMIENTO(raiz, k) columna("PE_" raiz, 21 + 17 * k, 27)
// k counts the columns after the key, and 21 + 17 * k is the right edge of the kth: SCONIMPPB, k
// 6, ends at 123, under the heading that starts at 106, and RECEP, k 15, ends at 276, the frame's
// edge. The k given, not the order in the list, places a column, so an inserted movement means
// renumbering those after it.
constexpr Celdas elaborados[] = {
    columna("PE_CLAVE", 16.5, 25.5, Codigo, Centrado, "PE_GRADO"),
    MOVIMIENTO("EXINI", 1),     MOVIMIENTO("ELAB", 2),    MOVIMIENTO("EINTER", 3),  MOVIMIENTO("ERESTO", 4),
    MOVIMIENTO("EIMPOR", 5),    MOVIMIENTO("SCONIMPPB", 6), MOVIMIENTO("SCONIMPC", 7), MOVIMIENTO("SINTER", 8),
    MOVIMIENTO("SRESTO", 9),    MOVIMIENTO("SEXPOR", 10), MOVIMIENTO("SEXENT", 11), MOVIMIENTO("PROPIO", 12),
    MOVIMIENTO("EXFIN", 13),    MOVIMIENTO("DIFER", 14),  MOVIMIENTO("RECEP", 15),
};
#undef MOVIMIENTO

constexpr std::span<const Trazado> trazosElaborados[] = {lineasElaborados};
constexpr std::span<const Rotulo> rotulosElaborados2009[] = {encabezadosElaborados, encabezadosElaborados2009};
constexpr std::span<const Rotulo> rotulosElaboradosAntes[] = {encabezadosElaborados, encabezadosElaboradosAntes};
constexpr std::span<const Celdas> celdasElaborados[] = {elaborados};

constexpr Cuadro elaborados2009 = {&Desplazamientos::productosElaborados, rellenosElaborados, 10, 0, 276, 45, {},
                                   trazosElaborados, rotulosElaborados2009, celdasElaborados, tituloElaborados};
constexpr Cuadro elaboradosAntes = {&Desplazamientos::productosElaborados, rellenosElaborados, 10, 0, 276, 45, {},
                                    trazosElaborados, rotulosElaboradosAntes, celdasElaborados, tituloElaborados};

}  // namespace

// Both arrays keep the same order, raw materials, process, finished products, so an index means
// the same section in either era.
const Seccion Secciones555[3] = {
    {ImprimirCuadro, &materias2009}, {ImprimirCuadro, &proceso2009}, {ImprimirCuadro, &elaborados2009}};
const Seccion Secciones555Antes[3] = {
    {ImprimirCuadro, &materiasAntes}, {ImprimirCuadro, &procesoAntes}, {ImprimirCuadro, &elaboradosAntes}};
