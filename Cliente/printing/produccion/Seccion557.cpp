// The sections of the printed spirits return (model 557), the same grid in
// both eras: the raw-materials account in hectolitres of pure alcohol laid
// out as 554's from 2009, and the spirits movement, eighteen rows, whose
// duty-paid exits give each destination in real volume and in pure alcohol.
#include "printing/produccion/SeccionesRetrato.h"

namespace {

using namespace retrato;

// These eight stand in the same order as 554's list from 2009, and have to, because CuentaAlcohol
// supplies the rest of the table for both returns. The domestic entries are read from PM_EINTER
// here.
constexpr const char* materias[] = {"PM_EXINI", "PM_EINTER", "PM_ERESTO", "PM_EIMPOR",
                                    "PM_EMPL",  "PM_EXFIN",  "PM_DIFER",  "PM_RECEP"};
constexpr Celdas codigosMaterias[] = {Claves("PM_MATERIA", Codigo)};
constexpr auto importesMaterias = FilasImportes(materias, 7);
constexpr std::span<const Celdas> celdasCuenta[] = {codigosMaterias, importesMaterias};
constexpr Cuadro cuenta = CuentaAlcohol(celdasCuenta);

// The spirits movement.
constexpr auto rellenosMovimiento = RellenosElaborados(18);
constexpr ImagenSeccion imagenesMovimiento[] = {{"pic557MA", 12, 2},          {"pic570CEntrada", 22, 15.5},
                                                {"picDSalidas", 21.8, 45},     {"picConImpuestos", 27.4, 31},
                                                {"picSinImpuestosPeq", 27.4, 51}, {"picRegSuspensivo", 33.2, 51}};
constexpr auto franjaMovimiento = Franja(6, 18);
// Stands in for the lineasSalidas that 554 uses, as the exits with duty take four rows here. The
// rules at y 35 and 45 start at x 45 and part each destination's volume from its alcohol; the one
// at y 40 starts further left, at 33, because it parts the destinations themselves. Below y 50 the
// division moves to x 41.
constexpr Trazado lineasDestinos[] = {
    {Linea, 27, 30, 27, 70},
    {Linea, 33, 30, 33, 70},
    {Linea, 41, 50, 41, 65},
    {Linea, 45, 30, 45, 50},
    {Linea, 45, 35, 66, 35},
    {Linea, 33, 40, 66, 40},
    {Linea, 45, 45, 66, 45},
    {Linea, 27, 50, 66, 50},
    {Horizontales, 41, 55, 66, 0, Todas, 2, 5},
    {Linea, 33, 65, 66, 65},
    {Horizontales, 21.1, 70, 66, 0, Todas, 4, 5},
};
constexpr std::span<const Trazado> trazadosMovimiento[] = {franjaMovimiento, lineasEntradas, lineasDestinos};

constexpr Rotulo claves[] = {Par(21, 2, 45, "Gakoak / Claves")};
// The destination of the duty-paid exits of the first two rows, two Basque
// lines over two Spanish ones.
constexpr Rotulo peninsula2009[] = {
    Euskera(33, 31, 12, "Penintsula"),
    Euskera(33, 33, 12, "Balear Irlak"),
    Castellano(33, 35, 12, "Peninsula"),
    Castellano(33, 37, 12, "Illes Balears "),
};
// The four lines at 31, 33, 35 and 37 share a band two rows high, y 30 to 40, and 12 wide, up to
// the rule at x 45.
constexpr Rotulo peninsulaAntes[] = {
    Euskera(33, 31, 12, "Penintsula"),
    Euskera(33, 33, 12, "illes balears "),
    Castellano(33, 35, 12, "Peninsula"),
    Castellano(33, 37, 12, "illes balears "),
};
// The first four captions are the measures of the peninsula's two rows, whose own name comes from
// peninsula2009 or peninsulaAntes, so a list with this array needs one of those.
constexpr Rotulo salidas[] = {
    Euskera(45, 31, 21, "Bol.Erreal"),
    Castellano(45, 33, 21, "Vol. Real"),
    Euskera(45, 35, 21, "Alkohol purua"),
    Castellano(45, 37, 21, "Alcohol puro"),
    Euskera(33, 42, 12, "Kanariak"),
    Castellano(33, 45, 12, "Canarias"),
    Euskera(45, 41, 21, "Bol.Erreal"),
    Castellano(45, 43, 21, "Vol. Real"),
    Euskera(45, 45, 21, "Alkohol purua"),
    Castellano(45, 47, 21, "Alcohol puro"),
    Euskera(41, 51, 25, "Barruko eragiketak"),
    Castellano(41, 53, 25, "", 367),
    Euskera(41, 56, 25, "EBren gainerakoak"),
    Castellano(41, 58, 25, "Resto U.E."),
    Euskera(41, 61, 25, "Esportazioa"),
    Castellano(41, 63, 25, "Exportación"),
    Par(33, 67, 33, "Salbuetsiak / Exentas"),
    Euskera(21, 71, 45, "(E) Erag. propioetan erabilia"),
    Castellano(21, 73, 45, "(E) Empleado operac. propios"),
    Par(21, 77, 45, "(F) Amaierako izakina / (F) Existencia final"),
    Par(21, 82, 45, "(G) Diferentzia / (G) Diferencia"),
};
constexpr Rotulo recepciones2009[] = {Par(21, 87, 45, "Jasotako produktuak / Recepciones")};
constexpr Rotulo recepcionesAntes[] = {Par(21, 87, 45, "Jasotako kantitateak / Recepciones")};
constexpr std::span<const Rotulo> etiquetas2009[] = {claves, entradas, peninsula2009, salidas, recepciones2009};
constexpr std::span<const Rotulo> etiquetasAntes[] = {claves, entradas, peninsulaAntes, salidas, recepcionesAntes};

// Seventeen names under the key row make the eighteen rows of 5 mm. Their order ties them to the
// captions: MB_SCONIMPPBV and MB_SCONIMPPBA, sixth and seventh, take the rows from 30 and 35, real
// volume over pure alcohol, and the next two do the same for the Canaries from 40.
constexpr const char* movimientos[] = {"MB_EXINI",     "MB_ELAB",      "MB_EINTER",    "MB_ERESTO",
                                       "MB_EIMPOR",    "MB_SCONIMPPBV", "MB_SCONIMPPBA", "MB_SCONIMPCV",
                                       "MB_SCONIMPCA", "MB_SINTER",    "MB_SRESTO",    "MB_SEXPOR",
                                       "MB_SEXENT",    "MB_PROPIO",    "MB_EXFIN",     "MB_DIFER",
                                       "MB_RECEP"};
constexpr Celdas codigosMovimiento[] = {Claves("MB_CLAVE", Codigo)};
constexpr auto importesMovimiento = FilasImportes(movimientos, 7);
constexpr std::span<const Celdas> celdasMovimiento[] = {codigosMovimiento, importesMovimiento};

// The height 90 is eighteen rows of 5 mm and has to move with the 18 given to RellenosElaborados
// and Franja.
constexpr Cuadro movimiento2009 = {&Desplazamientos::productosElaborados, rellenosMovimiento, 10, 0, 192, 90,
                                   imagenesMovimiento, trazadosMovimiento, etiquetas2009, celdasMovimiento};
constexpr Cuadro movimientoAntes = {&Desplazamientos::productosElaborados, rellenosMovimiento, 10, 0, 192, 90,
                                    imagenesMovimiento, trazadosMovimiento, etiquetasAntes, celdasMovimiento};

}  // namespace

// The first entry of both arrays points to the same cuenta, so a change to the account reaches
// both eras; the movement's two tables differ only in the captions of the peninsula and the
// receipts.
const Seccion Secciones557[2] = {{ImprimirCuenta, &cuenta}, {ImprimirCuadro, &movimiento2009}};
const Seccion Secciones557Antes[2] = {{ImprimirCuenta, &cuenta}, {ImprimirCuadro, &movimientoAntes}};
