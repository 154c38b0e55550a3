// The sections of the printed alcohol return (model 554): the raw-materials
// account in hectolitres of pure alcohol, six columns, whose entries from
// domestic operations are split into own and other producers' products
// before 2009 and are one row from 2009; and the alcohol movement, sixteen
// rows, the same grid in both eras.
#include "printing/produccion/SeccionesRetrato.h"

namespace {

using namespace retrato;

// The raw-materials account before 2009: ten rows.
constexpr auto rellenosCuentaAntes = RellenosCuenta(6, 10);
constexpr ImagenSeccion imagenesCuentaAntes[] = {{"pic554PM", 10.2, 4}, {"picEntradasPeque", 22, 12}};
constexpr auto franjaCuentaAntes = Franja(6, 10);
// For Horizontales the last two numbers are the count and the step, so the first entry draws at y
// 5 and 10 and the last at 30, 35, 40 and 45. The rule from x 47 at y 15 parts own from other
// producers' products, and those at y 20 and 25 start at x 27 to leave the entries' side strip
// whole.
constexpr Trazado lineasCuentaAntes[] = {
    {Horizontales, 21.1, 5, 66, 0, Todas, 2, 5},
    {Linea, 27, 10, 27, 30},
    {Linea, 47, 10, 47, 20},
    {Linea, 47, 15, 66, 15},
    {Horizontales, 27, 20, 66, 0, Todas, 2, 5},
    {Horizontales, 21.1, 30, 66, 0, Todas, 4, 5},
};
// A caption gives x, y and width, and its y follows from its 5 mm row: a single bilingual line
// stands 2 mm below the row's top, a stacked pair 1 and 3 mm. So "Resto U.E.", in the row from 20
// to 25, stands at 22, and the pair for own products, in the row from 10 to 15, at 11 and 13.
constexpr Rotulo rotulosCuentaAntes[] = {
    Par(21, 2, 45, "Gakoak / Claves"),
    Par(21, 7, 45, "(A) Hasierako izakina / (A) Existencia inicial"),
    Euskera(27, 11, 20, "Barruko"),
    Euskera(27, 13, 20, "eragiketak"),
    Castellano(27, 16, 20, "Operaciones"),
    Castellano(27, 18, 20, "interiores"),
    Euskera(45, 11, 20, "Prod. propioak"),
    Euskera(45, 16, 20, "Besteen produkt."),
    Castellano(45, 13, 20, "Prod. propios"),
    Castellano(45, 18, 20, "Prod. Ajenos"),
    Par(27, 22, 40, "EBren gainerakoak / Resto U.E."),
    Par(27, 27, 40, "Inportazioa / Importación"),
    Par(21, 32, 45, "(C) Erabilia / (C) Empleado"),
    Par(21, 37, 45, "(D) Amaierako izakina / (D) Existencia final"),
    Par(21, 42, 45, "(E) Diferentzia / (E) Diferencia"),
    Par(21, 47, 45, "Jasotako produktuak / Recepciones"),
};
// The order of the names is the order of the rows under the key row, so a name moved here would
// print beside another row's caption. The single domestic row is read from PM_EINTERPP;
// PM_EINTERPA is in the earlier list only.
constexpr const char* materias2009[] = {"PM_EXINI", "PM_EINTERPP", "PM_ERESTO", "PM_EIMPOR",
                                        "PM_EMPL",  "PM_EXFIN",    "PM_DIFER",  "PM_RECEP"};
// Nine names which, with the key row, fill the ten rows given to RellenosCuenta and Franja; adding
// or removing one means changing those figures, the height and the captions too.
constexpr const char* materiasAntes[] = {"PM_EXINI", "PM_EINTERPP", "PM_EINTERPA", "PM_ERESTO", "PM_EIMPOR",
                                         "PM_EMPL",  "PM_EXFIN",    "PM_DIFER",    "PM_RECEP"};
constexpr Celdas codigosMaterias[] = {Claves("PM_MATERIA", Codigo)};
constexpr auto importesMaterias2009 = FilasImportes(materias2009, 7);
constexpr auto importesMateriasAntes = FilasImportes(materiasAntes, 7);

// The spans do not own what they list, so the arrays named here have to live as long as the table;
// as constexpr objects at namespace scope they do.
constexpr std::span<const Celdas> celdasCuenta2009[] = {codigosMaterias, importesMaterias2009};
constexpr std::span<const Trazado> trazadosCuentaAntes[] = {franjaCuentaAntes, lineasCuentaAntes};
constexpr std::span<const Rotulo> etiquetasCuentaAntes[] = {rotulosCuentaAntes};
constexpr std::span<const Celdas> celdasCuentaAntes[] = {codigosMaterias, importesMateriasAntes};

constexpr Cuadro cuenta2009 = CuentaAlcohol(celdasCuenta2009);
// The frame runs from x 10 to 192 and is 50 high, ten rows of 5 mm. The offset is named as a
// member of Desplazamientos, not read here.
constexpr Cuadro cuentaAntes = {&Desplazamientos::cuentaExistencias, rellenosCuentaAntes, 10, 0, 192, 50,
                                imagenesCuentaAntes, trazadosCuentaAntes, etiquetasCuentaAntes, celdasCuentaAntes};

// The alcohol movement: sixteen rows in both eras.
constexpr auto rellenosMovimiento = RellenosElaborados(16);
constexpr ImagenSeccion imagenesMovimiento[] = {{"pic554MA", 12, 1},
                                                {"pic570CEntrada", 22, 15.5},
                                                {"picDSalidas", 21.8, 38},
                                                {"picSinImpuestosPeq", 27.4, 41},
                                                {"picRegSuspensivo", 33.2, 41}};
constexpr auto franjaMovimiento = Franja(6, 16);
constexpr std::span<const Trazado> trazadosMovimiento[] = {franjaMovimiento, lineasEntradas, lineasSalidas};

constexpr Rotulo claves[] = {Par(21, 2, 45, "Gakoak / Claves")};
// The exits with duty: their caption over both rows, then each destination.
constexpr Rotulo conImpuesto[] = {Euskera(27, 33, 14, "", 1366), Castellano(27, 37, 14, "", 366)};
constexpr Rotulo salidas2009[] = {
    Euskera(41, 31, 25, "Penintsula eta Balear Irlak"),
    Castellano(41, 33, 25, "Peninsula e Illes Balears "),
    Par(41, 37, 25, "Kanariak / Canarias"),
    Euskera(41, 41, 25, "Estat. barruko eragiketak"),
    Castellano(41, 43, 25, "Operaciones interiores"),
};
constexpr Rotulo salidasAntes[] = {
    Euskera(41, 31, 25, "Penintsula e illes balears "),
    Castellano(41, 33, 25, "Peninsula e illes balears"),
    Par(41, 37, 25, "Kanariak / Canarias"),
    Euskera(41, 41, 25, "Barruko eragiketak"),
    Castellano(41, 43, 25, "", 367),
};
constexpr Rotulo resto[] = {
    Euskera(41, 46, 25, "EBren gainerakoak"),
    Castellano(41, 48, 25, "Resto U.E."),
    Euskera(41, 51, 25, "Esportazioa"),
    Castellano(41, 53, 25, "Exportación"),
    Par(33, 57, 33, "Salbuetsiak / Exentas"),
};
constexpr Rotulo propio2009[] = {Euskera(21, 61, 45, "(E) Eragiketa propioetan erabilia")};
constexpr Rotulo propioAntes[] = {Euskera(21, 61, 45, "(E) Erag. propioetan erabilia")};
// Opens with the Spanish half of the row of own operations, whose Basque half stands 2 mm higher
// in propio2009 or propioAntes; a list with this array therefore needs one of those two.
constexpr Rotulo cierre[] = {
    Castellano(21, 63, 45, "(E) Empleado operac. propios"),
    Par(21, 67, 45, "(F) Amaierako izakina / (F) Existencia final"),
    Par(21, 72, 45, "(G) Diferentzia / (G) Diferencia"),
    Par(21, 77, 45, "Jasotako produktuak / Recepciones"),
};
constexpr std::span<const Rotulo> etiquetasMovimiento2009[] = {claves,      entradas, conImpuesto, salidas2009,
                                                               resto,       propio2009, cierre};
constexpr std::span<const Rotulo> etiquetasMovimientoAntes[] = {claves,      entradas,    conImpuesto, salidasAntes,
                                                                resto,       propioAntes, cierre};

// Fifteen amounts under the key row make the sixteen rows, and this order alone ties each to its
// caption. The nth name belongs to the row whose top is at 5n: MA_SINTER, the eighth, goes from 40
// to 45, where the captions stand at 41 and 43.
constexpr const char* movimientos[] = {"MA_EXINI",  "MA_FABR",   "MA_EINTER", "MA_ERESTO",    "MA_EIMPOR",
                                       "MA_SCONIMPPB", "MA_SCONIMPC", "MA_SINTER", "MA_SRESTO", "MA_SEXPOR",
                                       "MA_SEXENT", "MA_PROPIO", "MA_EXFIN",  "MA_DIFER",     "MA_RECEP"};
constexpr Celdas codigosMovimiento[] = {Claves("MA_CLAVE", Codigo)};
constexpr auto importesMovimiento = FilasImportes(movimientos, 7);
constexpr std::span<const Celdas> celdasMovimiento[] = {codigosMovimiento, importesMovimiento};

constexpr Cuadro movimiento2009 = {&Desplazamientos::productosElaborados, rellenosMovimiento, 10, 0, 192, 80,
                                   imagenesMovimiento, trazadosMovimiento, etiquetasMovimiento2009, celdasMovimiento};
constexpr Cuadro movimientoAntes = {&Desplazamientos::productosElaborados, rellenosMovimiento, 10, 0, 192, 80,
                                    imagenesMovimiento, trazadosMovimiento, etiquetasMovimientoAntes, celdasMovimiento};

}  // namespace

// Each section pairs the function that prints it with the address of its table, which stays valid
// because the tables have static storage. A const array at namespace scope has internal linkage in
// C++ unless an earlier declaration makes it extern.
const Seccion Secciones554[2] = {{ImprimirCuenta, &cuenta2009}, {ImprimirCuadro, &movimiento2009}};
const Seccion Secciones554Antes[2] = {{ImprimirCuenta, &cuentaAntes}, {ImprimirCuadro, &movimientoAntes}};
