// The sections of the printed beer return (model 558): the raw materials
// used, ten fixed classes in two halves with their kilograms and dry
// extract, the same in both eras; and the beer movement, one column per tax
// heading, which from 2009 adds the row of what was used in own operations.
#include "printing/produccion/SeccionesRetrato.h"

namespace {

using namespace retrato;

// The raw materials: the darker grey reaches the left edge of eight 21 mm
// columns, the two halves' label columns and headings are lighter.
constexpr Relleno rellenosMaterias[] = {{10.1, 0.1, Valores(8), 29.9, Gris},
                                        {21.1, 0.1, 66, 29.9, GrisClaro},
                                        {106, 0.1, 151, 29.9, GrisClaro},
                                        {66, 0.1, 106, 5, GrisClaro},
                                        {151, 0.1, 192, 5, GrisClaro}};
// The caption picture at the top of its strip, under the frame drawn last.
constexpr ImagenSeccion imagenesMaterias[] = {{"pic558PM", 12, 0}};
// The horizontals at 5, 10, 15, 20 and 25 make six rows, a heading and five classes, across both
// halves. The verticals repeat the widths in ENCABEZADOS, 15, 30, 20 and 20: 21, 36, 66 and 86,
// then 106, 121, 151 and 171. The last stands at 192, the frame's edge.
constexpr Trazado lineasMaterias[] = {
    {Horizontales, 21, 5, 192, 0, Todas, 5, 5}, {Linea, 21, 0, 21, 30},   {Linea, 36, 0, 36, 30},
    {Linea, 66, 0, 66, 30},                    {Linea, 86, 0, 86, 30},   {Linea, 106, 0, 106, 30},
    {Linea, 121, 0, 121, 30},                  {Linea, 151, 0, 151, 30}, {Linea, 171, 0, 171, 30},
    {Linea, 192, 0, 192, 30},
};
// The headings of a half, 85 mm apart.
#define ENCABEZADOS(x)                                                                            \
  Par(x, 2, 15, "Gakoak / Claves"), Par(x + 15, 2, 30, "Mota / Clase"),                           \
      Euskera(x + 45, 1, 20, "Kilogramoak"), Castellano(x + 45, 3, 20, "Kilogramos"),             \
      Euskera(x + 65, 1, 20, "Est. Lehor.%"), Castellano(x + 65, 3, 20, "% Ext. Seco")
// The classes are fixed text, not fields, so they cannot be reordered here without
// valoresMaterias, which finds the amounts by number. Class 08, third on the right at y 17, goes
// with PM_KILO and PM_EXTR number 8: those cells start at number 6 and y 7 and step 5 mm, giving
// 7, 12, 17.
constexpr Rotulo rotulosMaterias[] = {
    ENCABEZADOS(21),
    ENCABEZADOS(106),
    Castellano(21, 7, 15, "01"),
    Par(36, 7, 30, "Malta / Malta"),
    Castellano(21, 12, 15, "02"),
    Par(36, 12, 30, "Garagarra / Cebada"),
    Castellano(21, 17, 15, "03"),
    Euskera(36, 16, 30, "Arroza eta semola"),
    Castellano(36, 18, 30, "Arroz y sémola"),
    Castellano(21, 22, 15, "04"),
    Euskera(36, 21, 30, "Artoa eta gritza"),
    Castellano(36, 23, 30, "Maíz y gritz"),
    Castellano(21, 27, 15, "05"),
    Euskera(36, 26, 30, "Fekula eta almidoia"),
    Castellano(36, 28, 30, "Fécula y almidón"),
    Castellano(106, 7, 15, "06"),
    Euskera(121, 6, 30, "Azukrea eta glukosa"),
    Castellano(121, 8, 30, "Azúcar y glucosa"),
    Castellano(106, 12, 15, "07"),
    Euskera(121, 11, 30, "Beste gai estrakiboak"),
    Castellano(121, 13, 30, "Otras Materias extractivas"),
    Castellano(106, 17, 15, "08"),
    Euskera(121, 16, 30, "Kolorezko malta"),
    Castellano(121, 18, 30, "Malta color"),
    Castellano(106, 22, 15, "09"),
    Par(121, 22, 30, "Lupulua / Lúpulo"),
    Castellano(106, 27, 15, "10"),
    Euskera(121, 26, 30, "Lupula extraktua"),
    Castellano(121, 28, 30, "Extracto de lúpulo"),
};
#undef ENCABEZADOS
// Class n's kilograms and dry extract in row n of the left half, or n - 5 of the right one.
constexpr Celdas valoresMaterias[] = {
    {"PM_KILO", 1, 5, Importe, Alineacion::Derecha, 85.5, 5, 7, Cero::EnBlanco, true},
    {"PM_EXTR", 1, 5, Importe, Alineacion::Derecha, 105.5, 5, 7, Cero::EnBlanco, true},
    {"PM_KILO", 6, 5, Importe, Alineacion::Derecha, 170.5, 5, 7, Cero::EnBlanco, true},
    {"PM_EXTR", 6, 5, Importe, Alineacion::Derecha, 191.5, 5, 7, Cero::EnBlanco, true},
};
constexpr std::span<const Trazado> trazadosMaterias[] = {lineasMaterias};
constexpr std::span<const Rotulo> etiquetasMaterias[] = {rotulosMaterias};
constexpr std::span<const Celdas> celdasMaterias[] = {valoresMaterias};
// The height 30 is a heading row and five classes of 5 mm. Both eras' arrays point to this one
// table.
constexpr Cuadro materias = {&Desplazamientos::cuentaExistencias, rellenosMaterias, 10, 0, 192, 30,
                             imagenesMaterias, trazadosMaterias, etiquetasMaterias, celdasMaterias};

// The beer movement: sixteen rows from 2009, fifteen before.
constexpr ImagenSeccion imagenesMovimiento[] = {{"pic558CE", 12, 7},
                                                {"pic570CEntrada", 22, 15.5},
                                                {"picDSalidas", 21.8, 38},
                                                {"picSinImpuestosPeq", 27.6, 41},
                                                {"picRegSuspensivo", 33.2, 41}};
constexpr auto rellenos2009 = RellenosElaborados(16);
// One row fewer than from 2009. This 15, the one in franjaAntes and the height 75 in
// movimientoAntes describe the same grid and have to change together.
constexpr auto rellenosAntes = RellenosElaborados(15);
constexpr auto franja2009 = Franja(6, 16);
constexpr auto franjaAntes = Franja(6, 15);
constexpr std::span<const Trazado> trazados2009[] = {franja2009, lineasEntradas, lineasSalidas};
// The same rules for entries and exits serve both eras because the row that differs lies below the
// exits, at y 60.
constexpr std::span<const Trazado> trazadosAntes[] = {franjaAntes, lineasEntradas, lineasSalidas};

constexpr Rotulo epigrafes[] = {Par(21, 2, 45, "Epigrafeak / Epígrafes")};
// These captions keep their text and place in both eras. The first two stand at x 27 beside the
// rows from 30 to 40, whose destinations are captioned in filas2009 or filasAntes, as is the
// export row from 50 to 55.
constexpr Rotulo salidas[] = {
    Euskera(27, 33, 14, "", 1366),
    Castellano(27, 37, 14, "", 366),
    Euskera(41, 41, 25, "Barruko eragiketak"),
    Castellano(41, 43, 25, "", 367),
    Euskera(41, 46, 25, "EBren gainerakoak"),
    Castellano(41, 48, 25, "Resto U.E."),
    Euskera(33, 56, 33, "Eragiketa Salbuetsiak"),
    Castellano(33, 58, 33, "Operaciones exentas"),
};
// The row of own operations takes y 60 to 65 and the letter (E), so closing stock and difference
// become (F) and (G) in the rows from 65 and 70.
constexpr Rotulo filas2009[] = {
    Euskera(41, 31, 25, "Bzb.ko plato gradua"),
    Castellano(41, 33, 25, "Gº Plato medio"),
    Euskera(41, 36, 25, "", 1365),
    Castellano(41, 38, 25, "", 365),
    Euskera(41, 51, 25, "Esportazioak"),
    Castellano(41, 53, 25, "Exportación"),
    Euskera(21, 60, 45, "(E) Eragiketa propioetan erabilia"),
    Castellano(21, 63, 45, "(E) ", 285),
    Par(21, 66, 45, "(F) Amaierako izakina / (F) Existencia final"),
    Par(21, 71, 45, "(G) Diferentzia / (G) Diferencia"),
    Par(21, 76, 45, "Jasotako produktuak / Recepciones"),
};
// Without the row of own operations, what follows the exempt exits moves up one row and back one
// letter: the closing stock is (E) at y 62 here, against (F) at 66 from 2009.
constexpr Rotulo filasAntes[] = {
    Euskera(41, 31, 25, "plato gradua (b/b)"),
    Castellano(41, 33, 25, "Gº Plato medio"),
    Euskera(41, 36, 25, "Kontsumo ez salbuetsia"),
    Castellano(41, 38, 25, "Consumo no exento"),
    Euskera(41, 51, 25, "Esportazioa"),
    Castellano(41, 53, 25, "Exportación"),
    Par(21, 62, 45, "(E) Amaierako izakina / (E) Existencia final"),
    Par(21, 67, 45, "(F) Diferentzia / (F) Diferencia"),
    Par(21, 72, 45, "Jasotako kantitateak / Recepciones"),
};
constexpr std::span<const Rotulo> etiquetas2009[] = {epigrafes, entradas, salidas, filas2009};
constexpr std::span<const Rotulo> etiquetasAntes[] = {epigrafes, entradas, salidas, filasAntes};

// The tax headings print as they are held, a blank one as nothing.
constexpr Celdas codigos[] = {Claves("CE_EPIG", nullptr)};
// Fifteen names under the row of tax headings, matched to the captions by order alone. CE_OPEPRO,
// the twelfth, falls in the row from 60 to 65 and pushes the last three down.
constexpr const char* movimientos2009[] = {"CE_EXINI",  "CE_ELAB",   "CE_EINTER", "CE_ERESTO", "CE_EIMPOR",
                                           "CE_SCONIMPGP", "CE_SCONIMPCNE", "CE_SINTER", "CE_SRESTO", "CE_SEXPOR",
                                           "CE_SEXENT", "CE_OPEPRO", "CE_EXFIN",  "CE_DIFER",  "CE_RECEP"};
// Without CE_OPEPRO, CE_EXFIN becomes the twelfth and takes the row from 60, where filasAntes has
// its caption. Either list used with the other era's captions would shift the last rows against
// their text.
constexpr const char* movimientosAntes[] = {"CE_EXINI",  "CE_ELAB",     "CE_EINTER",     "CE_ERESTO", "CE_EIMPOR",
                                            "CE_SCONIMPGP", "CE_SCONIMPCNE", "CE_SINTER", "CE_SRESTO", "CE_SEXPOR",
                                            "CE_SEXENT", "CE_EXFIN",    "CE_DIFER",      "CE_RECEP"};
constexpr auto importes2009 = FilasImportes(movimientos2009, 7);
constexpr auto importesAntes = FilasImportes(movimientosAntes, 7);
constexpr std::span<const Celdas> celdas2009[] = {codigos, importes2009};
constexpr std::span<const Celdas> celdasAntes[] = {codigos, importesAntes};

constexpr Cuadro movimiento2009 = {&Desplazamientos::productosElaborados, rellenos2009, 10, 0, 192, 80,
                                   imagenesMovimiento, trazados2009, etiquetas2009, celdas2009};
// Fills, rules, captions and cells all change with the era here, whereas the movement tables of
// 554 and 557 change their captions alone. The pictures can be shared because the rows they stand
// beside keep their places.
constexpr Cuadro movimientoAntes = {&Desplazamientos::productosElaborados, rellenosAntes, 10, 0, 192, 75,
                                    imagenesMovimiento, trazadosAntes, etiquetasAntes, celdasAntes};

}  // namespace

// The raw materials go through ImprimirCuenta and the movement through ImprimirCuadro, as in 554
// and 557, and the order of the two is the same in both eras.
const Seccion Secciones558[2] = {{ImprimirCuenta, &materias}, {ImprimirCuadro, &movimiento2009}};
const Seccion Secciones558Antes[2] = {{ImprimirCuenta, &materias}, {ImprimirCuadro, &movimientoAntes}};
