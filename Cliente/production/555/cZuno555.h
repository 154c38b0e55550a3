#pragma once

#include "production/cZunoProduccion.h"

// How model 555 declares its grades and the fields it saves elsewhere than it loads.
namespace produccion555 {

// A grade: one blank for none.
constexpr com::Campo Grado(const char* nombre, int ranura) {
  com::Campo c = produccion::Texto(nombre, ranura);
  c.tipo = com::Tipo::Codigo;
  return c;
}
// A field of a product in process: its slot in the load array and in the
// save buffer, where the two products go field by field.
constexpr com::Campo EnProceso(com::Campo campo, int guardar) {
  campo.guardar = guardar;
  return campo;
}
constexpr com::Campo ClaveEnProceso(const char* nombre, int cargar, int guardar) {
  com::Campo c = EnProceso(produccion::Texto(nombre, cargar), guardar);
  c.vacio = "00";
  return c;
}
// Fields saved `desplazamiento` slots from where they are loaded.
template <std::size_t N>
constexpr std::array<com::Campo, N> Desplazadas(std::array<com::Campo, N> campos, int desplazamiento) {
  for (com::Campo& c : campos) c.guardar = c.cargar + desplazamiento;
  return campos;
}

// The products in process: loaded at 86 (the key, then the six amounts)
// and 93, saved field by field from 171, the first product's field first.
inline constexpr auto enProceso = std::to_array({
    ClaveEnProceso("PPE_CLAVE", 86, 171),   EnProceso(produccion::Cantidad("PPE_EXINI", 87), 173),
    EnProceso(produccion::Cantidad("PPE_ENTR", 88), 175),     EnProceso(produccion::Cantidad("PPE_SBODEG", 89), 177),
    EnProceso(produccion::Cantidad("PPE_SALMAC", 90), 179),   EnProceso(produccion::Cantidad("PPE_EXFIN", 91), 181),
    EnProceso(produccion::DiferenciaEnlazada("PPE_DIFER", 92), 183),  ClaveEnProceso("PPE_CLAVE1", 93, 172),
    EnProceso(produccion::Cantidad("PPE_EXINI1", 94), 174),   EnProceso(produccion::Cantidad("PPE_ENTR1", 95), 176),
    EnProceso(produccion::Cantidad("PPE_SBODEG1", 96), 178),  EnProceso(produccion::Cantidad("PPE_SALMAC1", 97), 180),
    EnProceso(produccion::Cantidad("PPE_EXFIN1", 98), 182),   EnProceso(produccion::DiferenciaEnlazada("PPE_DIFER1", 99), 184),
});

// The finished products: product n loaded with its code at 99 + n, its
// grade at 104 + n, amount row g (1 to 15) at 104 + n + 5g; saved 14 slots lower.
inline constexpr auto elaborados =
    Desplazadas(Unir(produccion::Columnas<"PE_CLAVE", 5, 100, produccion::Codigo>,
                     produccion::Columnas<"PE_GRADO", 5, 105, Grado>,
                     produccion::Filas<5, 110, "PE_EXINI", "PE_ELAB", "PE_EINTER", "PE_ERESTO", "PE_EIMPOR",
                                       "PE_SCONIMPPB", "PE_SCONIMPC", "PE_SINTER", "PE_SRESTO", "PE_SEXPOR",
                                       "PE_SEXENT", "PE_PROPIO", "PE_EXFIN">(),
                     produccion::Columnas<"PE_DIFER", 5, 175, produccion::DiferenciaEnlazada>,
                     produccion::Columnas<"PE_RECEP", 5, 180>),
                -14);

}  // namespace produccion555

// The record of the intermediate-products return (model 555): five raw
// materials, each with its code and its amounts in real volume (V) and in
// litres of absolute alcohol (L), kept apart; two products in process, each
// with its key ("00" stored for none, read as empty); five finished
// products, each with its code and its grade (one blank for none). Each
// column's difference is its opening stock and entries less what left it and
// its final stock; receptions take no part. A new return opens each column
// whose previous final stock was above 0 (a raw material's in either
// measure) with it and its keys as stored. A save packs each block's
// written columns to its start; the finished products are saved before the
// products in process, which the library loads before them.
class cZuno555 : public RegistroProduccion<cZuno555> {
 public:
  static constexpr const char* Clase = "cZuno555";
  static constexpr Long Tipologia = 10;
  static constexpr auto posiciones = produccion::Posiciones<5>;
  // The two products in process: the first's fields carry no suffix.
  static constexpr const char* filas[] = {"", "1"};

  static constexpr const char* importesPM[] = {
      "PM_EXINIV", "PM_EXINIL", "PM_EINTERV", "PM_EINTERL", "PM_ERESTOV", "PM_ERESTOL", "PM_EIMPORV", "PM_EIMPORL",
      "PM_EMPLV",  "PM_EMPLL",  "PM_EXFINV",  "PM_EXFINL",  "PM_DIFERV",  "PM_DIFERL",  "PM_RECEPV",  "PM_RECEPL"};
  static constexpr const char* importesPPE[] = {"PPE_EXINI",  "PPE_ENTR",  "PPE_SBODEG",
                                                "PPE_SALMAC", "PPE_EXFIN", "PPE_DIFER"};
  static constexpr const char* importesPE[] = {"PE_EXINI",     "PE_ELAB",     "PE_EINTER", "PE_ERESTO", "PE_EIMPOR",
                                               "PE_SCONIMPPB", "PE_SCONIMPC", "PE_SINTER", "PE_SRESTO", "PE_SEXPOR",
                                               "PE_SEXENT",    "PE_PROPIO",   "PE_EXFIN",  "PE_DIFER",  "PE_RECEP"};

  // Table T12_Tipologia10. Raw material n: its code at slot n, amount row f
  // (1 to 16, in the order above) at n + 5f; then the products in process
  // and the finished products.
  static constexpr auto campos = Unir(
      produccion::Columnas<"PM_MATERIA", 5, 1, produccion::Codigo>,
      produccion::Filas<5, 6, "PM_EXINIV", "PM_EXINIL", "PM_EINTERV", "PM_EINTERL", "PM_ERESTOV", "PM_ERESTOL",
                        "PM_EIMPORV", "PM_EIMPORL", "PM_EMPLV", "PM_EMPLL", "PM_EXFINV", "PM_EXFINL">(),
      produccion::Columnas<"PM_DIFERV", 5, 66, produccion::DiferenciaEnlazada>,
      produccion::Columnas<"PM_DIFERL", 5, 71, produccion::DiferenciaEnlazada>,
      produccion::Filas<5, 76, "PM_RECEPV", "PM_RECEPL">(),
      produccion555::enProceso, produccion555::elaborados);

  static constexpr BloqueProduccion bloques[] = {{.codigo = "PM_MATERIA",
                                                  .importes = importesPM,
                                                  .posiciones = posiciones,
                                                  .inicial = "PM_EXINIV",
                                                  .diferencia = "PM_DIFERV",
                                                  .arrastre = 0,
                                                  .arrastraCodigo = true,
                                                  .soloPositivas = true,
                                                  .empaquetado = true,
                                                  .segunda = {"PM_EXINIL", "PM_DIFERL"}},
                                                 {.codigo = "PPE_CLAVE",
                                                  .importes = importesPPE,
                                                  .posiciones = filas,
                                                  .inicial = "PPE_EXINI",
                                                  .diferencia = "PPE_DIFER",
                                                  .arrastre = 15,
                                                  .arrastraCodigo = true,
                                                  .soloPositivas = true,
                                                  .empaquetado = true},
                                                 {.codigo = "PE_CLAVE",
                                                  .importes = importesPE,
                                                  .posiciones = posiciones,
                                                  .inicial = "PE_EXINI",
                                                  .diferencia = "PE_DIFER",
                                                  .arrastre = 19,
                                                  .arrastraCodigo = true,
                                                  .soloPositivas = true,
                                                  .empaquetado = true,
                                                  .grado = "PE_GRADO"}};
  static constexpr DiferenciaProduccion diferencias[] = {
      {"PM_DIFERV", "PM_EXINIV+PM_EINTERV+PM_ERESTOV+PM_EIMPORV-PM_EMPLV-PM_EXFINV", posiciones},
      {"PM_DIFERL", "PM_EXINIL+PM_EINTERL+PM_ERESTOL+PM_EIMPORL-PM_EMPLL-PM_EXFINL", posiciones},
      {"PPE_DIFER", "PPE_EXINI+PPE_ENTR-PPE_SBODEG-PPE_SALMAC-PPE_EXFIN", filas},
      {"PE_DIFER",
       "PE_EXINI+PE_ELAB+PE_EINTER+PE_ERESTO+PE_EIMPOR-PE_SCONIMPPB-PE_SCONIMPC-PE_SINTER-PE_SRESTO-PE_SEXPOR-"
       "PE_SEXENT-PE_PROPIO-PE_EXFIN",
       posiciones}};
};

// The program's one record of model 555.
cZuno555& g555();
