// The self-assessment models: what each adds to its table's declaration,
// and the registration of their facades.
#include "selfassessment/Modelos.h"

#include "selfassessment/Autoliquidacion.h"

namespace {

// With no model code and no flags set, the lookup reads the table's single row of three rates.
// Both 560 layouts copy this value, so a change here reaches the two of them.
const TiposModelo tipos560{"T04_TIPOS1"};

// The code is kept as a pointer, not copied, so pass a string literal. The degree band stays off
// here, which is why 561 spells out its own rates.
TiposModelo tiposT05(const char* modelo, bool porEpigrafe = false) {
  return TiposModelo{.tabla = "T05_TIPOS2", .modelo = modelo, .porEpigrafe = porEpigrafe};
}

// The facade keeps a reference to its model, so each description must be an object that outlives
// every facade, never a temporary.
const Autoliquidacion m560{
    .tabla = "T03_Tipologia1", .miembroTipo = "ObtenerTipo560",
    .columnas = 0, .resultado = "T03_TOTALCUOTA_A", .tipos = tipos560};

// A save writes only the first 13 columns of this table. The lookup member keeps the name it has
// in the earlier layout.
const Autoliquidacion m560_2015{
    .tabla = "T19_Tipologia1", .miembroTipo = "ObtenerTipo560",
    .columnas = 13, .resultado = "T19_CUOINTTOT", .tipos = tipos560};

const Autoliquidacion m561{
    .tabla = "T04_Tipologia2", .miembroTipo = "ObtenerTipo561",
    .columnas = 0, .resultado = "T04_CUOTA",
    .grupos = {{.primera = 1, .anchura = 5, .lineas = 6, .llena = 1}},
    .tipos = {.tabla = "T05_TIPOS2", .modelo = "561", .grado = true}};

const Autoliquidacion m562{
    .tabla = "T05_Tipologia3", .miembroTipo = "ObtenerTipo562",
    .columnas = 0, .resultado = "T05_CUOTA", .tipos = tiposT05("562", true)};

const Autoliquidacion m563{
    .tabla = "T06_Tipologia4", .miembroTipo = "ObtenerTipo563",
    .columnas = 0, .resultado = "T06_CUOTA", .tipos = tiposT05("563", true)};

// Sixteen lines of four take columns 1 to 64. The flag puts `ExisteDeclaracion` among the facade's
// members; the newer 564 layout leaves it out.
const Autoliquidacion m564{
    .tabla = "T07_Tipologia5", .miembroTipo = "ObtenerTipo564",
    .columnas = 0, .resultado = "T07_CUOTA",
    .grupos = {{.primera = 1, .anchura = 4, .lineas = 16, .llena = 1}},
    .tipos = tiposT05("564"), .existeDeclaracion = true};

// The second group starts where the first ends: 1 + 12 * 4 = 49. Changing the first group's lines
// or width means moving `primera` of the second.
const Autoliquidacion m564_nueva{
    .tabla = "T09_Tipologia5_Nueva", .miembroTipo = "ObtenerTipo564",
    .columnas = 0, .resultado = "T09_CUOTA",
    .grupos = {{.primera = 1, .anchura = 4, .lineas = 12, .llena = 1},
               {.primera = 49, .anchura = 3, .lineas = 8, .llena = 2}},
    .primerCaracter = "T09_DEDCON", .tipos = tiposT05("564")};

const Autoliquidacion m566{
    .tabla = "T08_Tipologia6", .miembroTipo = "ObtenerTipo566",
    .columnas = 0, .resultado = "T08_CUOTA",
    .grupos = {{.primera = 1, .anchura = 4, .lineas = 6, .llena = 1}},
    .tipos = tiposT05("566")};

// The groups adjoin here too, 1 + 7 * 4 = 29. `porAdministracion` binds the lookup name to the
// method that also takes an administration code, so callers pass one argument more than for the
// other tables' rates.
const Autoliquidacion m581{
    .tabla = "T17_Tipologia15", .miembroTipo = "ObtenerTipo581",
    .columnas = 0, .resultado = "T17_CUOTA",
    .grupos = {{.primera = 1, .anchura = 4, .lineas = 7, .llena = 1},
               {.primera = 29, .anchura = 3, .lineas = 21, .llena = 2}},
    .primerCaracter = "T17_DEDCON",
    .tipos = {.tabla = "T07_TIPOS4", .modelo = "581", .porAdministracion = true, .sinTipoCero = true}};

// The save buffer gives each line as code, base, accrued rate, administration's
// rate, difference, administration code, quota; the table keeps the
// administration code fourth.
const Autoliquidacion m582{
    .tabla = "T18_Tipologia16", .miembroTipo = "ObtenerTipo582",
    .columnas = 0, .resultado = "T18_CUOINT",
    .grupos = {{.primera = 2, .anchura = 7, .lineas = 8, .llena = 1, .columnaDeRanura = {0, 1, 2, 4, 5, 3, 6}}},
    .textoVacio = "T18_CUENTA",
    .tipos = {.tabla = "T07_TIPOS4", .modelo = "582", .porAdministracion = true},
    .listaAdministraciones = true};

}  // namespace

// A model described above gets its facade only by being named in this list.
void RegistrarAutoliquidaciones(com::Registro& clases) {
  RegistrarFachadas<FachadaAutoliquidacion, m560, m560_2015, m561, m562, m563, m564, m564_nueva, m566, m581, m582>(clases);
}
