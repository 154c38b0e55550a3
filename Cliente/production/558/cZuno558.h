#pragma once

#include "production/cZunoProduccion.h"

// The record of the beer return (model 558): the ten fixed raw-material
// lines (kilograms and per cent of dry extract, the line number being the
// material) and six beer columns in hectolitres, each headed by its epigraph.
// Each column's difference is its opening stock and entries less its exits,
// the beer used in own operations (in every fiscal year) and its final
// stock; receptions and the mean degree Plato of the exits (a degree, not a
// volume) take no part. The degree-Plato flag of a column comes
// from its epigraph's row in the read database's list of model 558 and is
// never stored. A new return opens each column whose previous final stock
// was above 0 with that epigraph and stock; a save packs the written columns
// to the left and writes each raw-material line with its number.
class cZuno558 : public RegistroProduccion<cZuno558> {
 public:
  static constexpr const char* Clase = "cZuno558";
  static constexpr Long Tipologia = 12;
  static constexpr auto lineas = produccion::Posiciones<10>;
  static constexpr auto posiciones = produccion::Posiciones<6>;
  static constexpr const char* importesPM[] = {"PM_KILO", "PM_EXTR"};
  static constexpr const char* importesCE[] = {
      "CE_EXINI",  "CE_ELAB",   "CE_EINTER", "CE_ERESTO", "CE_EIMPOR", "CE_SCONIMPGP", "CE_SCONIMPCNE", "CE_SINTER",
      "CE_SRESTO", "CE_SEXPOR", "CE_SEXENT", "CE_OPEPRO", "CE_EXFIN",  "CE_DIFER",     "CE_RECEP"};

 private:
  // Line n: loaded stem by stem (code n, kilograms 10 + n, extract 20 + n),
  // saved line by line (3n - 2, 3n - 1, 3n).
  static constexpr auto materias = PorLinea<1, 10>([]<int N> {
    com::Campo codigo{.nombre = ConNumero<"PM_MATERIA#", N>, .guardar = 3 * N - 2, .cargar = N,
                      .tipo = com::Tipo::Double};
    com::Campo kilos = produccion::Cantidad(ConNumero<"PM_KILO#", N>, 10 + N);
    com::Campo extracto = produccion::Cantidad(ConNumero<"PM_EXTR#", N>, 20 + N);
    kilos.guardar = 3 * N - 1;
    extracto.guardar = 3 * N;
    return std::to_array({codigo, kilos, extracto});
  });

 public:
  // Column c's epigraph at slot 30 + c, beer row r (1 to 15, in the order
  // above) at 30 + 6r + c of the save buffer and of the load array (table
  // T14_Tipologia12); the flags have no slot.
  static constexpr auto campos = Unir(
      materias, produccion::Columnas<"CE_EPIG", 6, 31, produccion::Texto>,
      produccion::Filas<6, 37, "CE_EXINI", "CE_ELAB", "CE_EINTER", "CE_ERESTO", "CE_EIMPOR", "CE_SCONIMPGP",
                        "CE_SCONIMPCNE", "CE_SINTER", "CE_SRESTO", "CE_SEXPOR", "CE_SEXENT", "CE_OPEPRO",
                        "CE_EXFIN">(),
      produccion::Columnas<"CE_DIFER", 6, 115, produccion::Diferencia>, produccion::Columnas<"CE_RECEP", 6, 121>,
      PorLinea<1, 6>([]<int C> { return std::to_array({produccion::Marca(ConNumero<"CE_GRADO#", C>)}); }));
  static constexpr BloqueProduccion bloques[] = {
      {.codigo = "PM_MATERIA", .importes = importesPM, .posiciones = lineas, .numerado = true},
      {.codigo = "CE_EPIG",
       .importes = importesCE,
       .posiciones = posiciones,
       .inicial = "CE_EXINI",
       .diferencia = "CE_DIFER",
       .arrastre = 0,
       .arrastraCodigo = true,
       .soloPositivas = true,
       .empaquetado = true}};
  static constexpr DiferenciaProduccion diferencias[] = {
      {"CE_DIFER",
       "CE_EXINI+CE_ELAB+CE_EINTER+CE_ERESTO+CE_EIMPOR-CE_SCONIMPCNE-CE_SINTER-CE_SRESTO-CE_SEXPOR-CE_SEXENT-"
       "CE_OPEPRO-CE_EXFIN",
       posiciones}};
  // The beer epigraphs (kind EP) and their degree-Plato mark, column 5 of the list.
  static constexpr const char* tiposEpigrafe[] = {"EP"};
  static constexpr MarcaProduccion marcas[] = {{"CE_EPIG", "CE_GRADO", posiciones, "558", tiposEpigrafe, 5}};
};

// The program's one record of model 558.
cZuno558& g558();
