// The stock account of the printed hydrocarbons return (model 570): six
// columns headed by their epigraphs, sixteen rows from the initial stock to
// the receptions, the same grid in both eras; the exits under suspension
// within the country are named apart in each era.
#include "printing/produccion/SeccionesRetrato.h"

namespace {

using namespace retrato;

// Sixteen rows of 5 mm make the 80 mm height given to both Cuadro below, so this count, the one in
// franja and that height have to change together.
constexpr auto rellenos = RellenosCuenta(6, 16);
constexpr ImagenSeccion imagenes[] = {{"picDetOpe", 12, 25},
                                      {"pic570CEntrada", 22, 15.5},
                                      {"pic570Salidas", 21.8, 38},
                                      {"pic570ESinIMp", 27.4, 37},
                                      {"picRegSuspensivo", 33.2, 36}};
constexpr auto franja = Franja(6, 16);
// The rule at x 41 stops between y 50 and 55, where the exemptions label takes the whole width
// from x 33 to 66. It returns from 55 to 65 to part the self-consumption label, which spans two
// rows, from its lines with and without duty.
constexpr Trazado lineasExistencias[] = {
    {Linea, 27, 25, 27, 55},
    {Linea, 33, 35, 33, 55},
    {Linea, 41, 35, 41, 50},
    {Linea, 41, 55, 41, 65},
    {Linea, 27, 35, 66, 35},
    {Horizontales, 41, 40, 66, 0, Todas, 2, 5},
    {Linea, 33, 50, 66, 50},
    {Linea, 21.1, 55, 66, 55},
    {Linea, 41, 60, 66, 60},
    {Horizontales, 21.1, 65, 66, 0, Todas, 4, 5},
};
// The spans view these arrays without copying them, so whatever is listed here must have static
// storage, as the constexpr arrays of a namespace do.
constexpr std::span<const Trazado> trazados[] = {franja, lineasEntradas, lineasExistencias};

constexpr Rotulo epigrafes[] = {Par(21, 2, 45, "Epigrafeak / Epígrafes")};
// The Basque text sits 1000 entries above the Spanish one in the string table: 1366 for 366. The
// same pair labels the self-consumption row in resto, there without a letter.
constexpr Rotulo conImpuesto[] = {Euskera(27, 31, 41, "(D) ", 1366), Castellano(27, 33, 41, "(D) ", 366)};
constexpr Rotulo interiores2009[] = {Euskera(45, 36, 11, "Barruko eragiketak"), Castellano(45, 38, 11, "", 367)};
constexpr Rotulo interioresAntes[] = {Euskera(45, 36, 11, "Estatu barruan"), Castellano(45, 38, 11, "Ambito interno")};
constexpr Rotulo resto[] = {
    Euskera(45, 41, 11, "EBren gainerakoak"),
    Castellano(45, 43, 11, "Resto U.E."),
    Euskera(45, 46, 11, "Esportazioak"),
    Castellano(45, 48, 11, "Exportaciones"),
    Par(33, 52, 33, "Salbuespenak / Exenciones"),
    Euskera(21, 57, 20, "(E) Autokontsumoa"),
    Castellano(21, 60, 20, "(E) Autoconsumo"),
    Euskera(45, 56, 11, "", 1366),
    Castellano(45, 58, 11, "", 366),
    Euskera(45, 61, 11, "Zergapetu gabea"),
    Castellano(45, 63, 11, "Sin impuesto"),
    Par(21, 67, 45, "(F) Amaierako izakina / (F) Existencia final"),
    Par(21, 72, 45, "(G) Diferentzia / (G) Diferencia"),
    Par(21, 77, 45, "Jasotako produktuak / Recepciones"),
};
constexpr std::span<const Rotulo> etiquetas2009[] = {epigrafes, entradas, conImpuesto, interiores2009, resto};
constexpr std::span<const Rotulo> etiquetasAntes[] = {epigrafes, entradas, conImpuesto, interioresAntes, resto};

// The epigraphs print as they are held.
constexpr Celdas codigos[] = {Claves("EPIG", nullptr)};
// The order here is the row order: stem i prints at y 7 + 5i, so EXFIN, at index 12, lands on 67
// beside its label. A stem added or moved shifts the later amounts off their labels unless labels
// and rules move with them.
constexpr const char* movimientos[] = {"EXINI",  "ELAB",   "EINTER",  "ERESTO",  "EIMPOR",
                                       "SCONIMP", "SINTER", "SRESTO",  "SEXPOR",  "SEXENT",
                                       "AUTCIMP", "AUTSIMP", "EXFIN",  "DIFER",   "RECEP"};
constexpr auto importes = FilasImportes(movimientos, 7);
constexpr std::span<const Celdas> celdas[] = {codigos, importes};

constexpr Cuadro cuenta2009 = {&Desplazamientos::cuentaExistencias, rellenos, 10, 0, 192, 80, imagenes, trazados,
                               etiquetas2009, celdas};
constexpr Cuadro cuentaAntes = {&Desplazamientos::cuentaExistencias, rellenos, 10, 0, 192, 80, imagenes, trazados,
                                etiquetasAntes, celdas};

}  // namespace

const Seccion Secciones570[1] = {{ImprimirCuenta, &cuenta2009}};
const Seccion Secciones570Antes[1] = {{ImprimirCuenta, &cuentaAntes}};
