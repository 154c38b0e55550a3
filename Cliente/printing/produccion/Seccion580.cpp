// The stock account of the printed tobacco return (model 580): four columns
// headed by their epigraphs, each exit once by value and once by quantity;
// eighteen rows before 2009, and from 2009 nineteen, with the row of what
// was used in own operations before the final stock.
#include "printing/produccion/SeccionesRetrato.h"

namespace {

using namespace retrato;

// Each row count times 5 mm must equal the height in its Cuadro: 19 rows give 95 and 18 give 90.
// The fills stop 0.1 mm short of that edge.
constexpr auto rellenos2009 = RellenosCuenta(4, 19);
constexpr auto rellenosAntes = RellenosCuenta(4, 18);
constexpr ImagenSeccion imagenes[] = {{"picDetOpe", 12, 25},
                                      {"pic570CEntrada", 24, 15.5},
                                      {"pic570Salidas", 24, 46},
                                      {"pic580SinImp", 34, 42},
                                      {"pic580RegSusp", 44, 40}};
constexpr auto franja2009 = Franja(4, 19);
constexpr auto franjaAntes = Franja(4, 18);
// One set of rules serves both eras because the rows down to the exempt exits keep the same y. The
// short rules from x 81 at y 35, 45, 55 and 65 part value from quantity inside an exit; those at
// 40, 50 and 60 start further left and part one exit from the next. The last four stand at 75, 80,
// 85 and 90: the one at 90 parts difference from receptions from 2009, and lies on the bottom edge
// before.
constexpr Trazado lineas[] = {
    {Horizontales, 21.1, 5, 108, 0, Todas, 3, 5},
    {Linea, 31, 15, 31, 30},
    {Horizontales, 31, 20, 108, 0, Todas, 2, 5},
    {Linea, 21.1, 30, 108, 30},
    {Linea, 31, 30, 31, 75},
    {Linea, 41, 40, 41, 75},
    {Linea, 51, 40, 51, 70},
    {Linea, 81, 30, 81, 70},
    {Linea, 81, 35, 108, 35},
    {Linea, 31, 40, 108, 40},
    {Linea, 81, 45, 108, 45},
    {Linea, 51, 50, 108, 50},
    {Linea, 81, 55, 108, 55},
    {Linea, 51, 60, 108, 60},
    {Linea, 81, 65, 108, 65},
    {Linea, 41, 70, 108, 70},
    {Horizontales, 21.1, 75, 108, 0, Todas, 4, 5},
};
constexpr std::span<const Trazado> trazados2009[] = {franja2009, lineas};
constexpr std::span<const Trazado> trazadosAntes[] = {franjaAntes, lineas};

// The labels down to the exits with duty, and from the exits to the rest of the EU on.
constexpr Rotulo entradas580[] = {
    Par(21, 2, 87, "Epigrafeak / Epígrafes"),
    Par(21, 7, 87, "(A) Hasierako izakina / (A) Existencia inicial"),
    ParDeCadenas(21, 12, 87, "(B) ", 299),
    Par(31, 17, 77, "Barruko eragiketak / ", 367),
    Par(31, 22, 77, "EBren gainerakoak / Resto U.E."),
    Par(31, 27, 77, "Inportazioa / Importación"),
    ParDeCadenas(31, 33, 50, "(D) ", 366),
    Par(81, 32, 27, "Balioa / Valor"),
    Par(81, 37, 27, "Kantitatea / Cantidad"),
};
// This label spans the value and quantity rows, y 40 to 50. Its two lines stand at 41 and 44,
// where the earlier wording takes a single line at 43.
constexpr Rotulo interiores2009[] = {Euskera(51, 41, 30, "Barruko eragiketak"), Castellano(51, 44, 30, "", 367)};
constexpr Rotulo interioresAntes[] = {Par(51, 43, 30, "Estatu barruan / Ambito interno")};
constexpr Rotulo salidas[] = {
    Par(81, 42, 27, "Balioa / Valor"),
    Par(81, 47, 27, "Kantitatea / Cantidad"),
    Par(51, 53, 30, "EBren gainerakoak / Resto U.E."),
    Par(81, 52, 27, "Balioa / Valor"),
    Par(81, 57, 27, "Kantitatea / Cantidad"),
    Par(51, 63, 30, "Esportazioak / Exportaciones"),
    Par(81, 62, 27, "Balioa / Valor"),
    Par(81, 67, 27, "Kantitatea / Cantidad"),
    Par(41, 72, 67, "Salbuespenak / Exenciones"),
};
// Own operations take the row at y 77 and the letter (F), so final stock and difference stand one
// letter further on and, like the receptions, 5 mm lower than in cierreAntes.
constexpr Rotulo cierre2009[] = {
    Par(21, 77, 87, "(F) Eragiketa propioetan erabilia / (F) ", 285),
    Par(21, 82, 87, "(G) Amaierako izakina / (G) Existencia final"),
    Par(21, 87, 87, "(H) Diferentzia / (H) Diferencia"),
    Par(21, 92, 87, "Jasotako produktuak / Recepciones"),
};
constexpr Rotulo cierreAntes[] = {
    Par(21, 77, 87, "(F) Amaierako izakina / (F) Existencia final"),
    Par(21, 82, 87, "(G) Diferentzia / (G) Diferencia"),
    Par(21, 87, 87, "Jasotako produktuak / Recepciones"),
};
constexpr std::span<const Rotulo> etiquetas2009[] = {entradas580, interiores2009, salidas, cierre2009};
constexpr std::span<const Rotulo> etiquetasAntes[] = {entradas580, interioresAntes, salidas, cierreAntes};

// The epigraphs print as they are held, centred on a band 0.5 mm left of their column.
constexpr Celdas codigos[] = {Claves("EPIG", nullptr, 107.5, 4)};
// Position alone ties an amount to its caption: SCONIMPV, at index 5, prints at 7 + 25 = 32 beside
// the value caption, and SCONIMPC at 37 beside the quantity one. Each V stem must therefore come
// just before its C stem.
constexpr const char* movimientos2009[] = {"EXINI",   "ELAB",    "EINTER",  "ERESTO",  "EIMPOR",  "SCONIMPV",
                                           "SCONIMPC", "SINTERV", "SINTERC", "SRESTOV", "SRESTOC", "SEXPORV",
                                           "SEXPORC", "SEXENT",  "OPEPRO",  "EXFIN",   "DIFER",   "RECEP"};
// Without OPEPRO, EXFIN moves up to index 14 and prints at 7 + 70 = 77, the y its label has in
// cierreAntes.
constexpr const char* movimientosAntes[] = {"EXINI",   "ELAB",    "EINTER",  "ERESTO",  "EIMPOR",  "SCONIMPV",
                                            "SCONIMPC", "SINTERV", "SINTERC", "SRESTOV", "SRESTOC", "SEXPORV",
                                            "SEXPORC", "SEXENT",  "EXFIN",   "DIFER",   "RECEP"};
// The column count must be passed, since the default of six would start the amounts at x 66, over
// the label column. With four, the columns start at 108 and the first amount ends at 128.5.
constexpr auto importes2009 = FilasImportes(movimientos2009, 7, 4);
constexpr auto importesAntes = FilasImportes(movimientosAntes, 7, 4);
constexpr std::span<const Celdas> celdas2009[] = {codigos, importes2009};
constexpr std::span<const Celdas> celdasAntes[] = {codigos, importesAntes};

constexpr Cuadro cuenta2009 = {&Desplazamientos::cuentaExistencias, rellenos2009, 10, 0, 192, 95, imagenes,
                               trazados2009, etiquetas2009, celdas2009};
constexpr Cuadro cuentaAntes = {&Desplazamientos::cuentaExistencias, rellenosAntes, 10, 0, 192, 90, imagenes,
                                trazadosAntes, etiquetasAntes, celdasAntes};

}  // namespace

const Seccion Secciones580[1] = {{ImprimirCuenta, &cuenta2009}};
const Seccion Secciones580Antes[1] = {{ImprimirCuenta, &cuentaAntes}};
