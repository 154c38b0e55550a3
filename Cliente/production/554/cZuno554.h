#pragma once

#include "production/cZunoProduccion.h"

// The record of the alcohol return (model 554), in hectolitres of pure
// alcohol: six raw-material columns, each with its material code (the code
// list of kind PM), and six alcohol-movement columns, each with its product
// key (kind MA). Each column's difference is its opening stock and entries
// less what left it and its final stock; receptions take no part. A new
// return opens each column whose previous final stock was above 0 with
// that code and stock; a save packs each block's written columns to its left.
class cZuno554 : public RegistroProduccion<cZuno554> {
 public:
  static constexpr const char* Clase = "cZuno554";
  static constexpr Long Tipologia = 9;
  static constexpr auto posiciones = produccion::Posiciones<6>;
  static constexpr const char* importesPM[] = {"PM_EXINI", "PM_EINTERPP", "PM_EINTERPA", "PM_ERESTO", "PM_EIMPOR",
                                               "PM_EMPL",  "PM_EXFIN",    "PM_DIFER",    "PM_RECEP"};
  static constexpr const char* importesMA[] = {"MA_EXINI",     "MA_FABR",     "MA_EINTER", "MA_ERESTO", "MA_EIMPOR",
                                               "MA_SCONIMPPB", "MA_SCONIMPC", "MA_SINTER", "MA_SRESTO", "MA_SEXPOR",
                                               "MA_SEXENT",    "MA_PROPIO",   "MA_EXFIN",  "MA_DIFER",  "MA_RECEP"};
  // Column n of the raw materials: its code at slot n, amount row f (1 to 9,
  // in the order above) at n + 6f; of the alcohol movement: its key at
  // 60 + n, row g (1 to 15) at 60 + n + 6g (table T11_Tipologia9).
  static constexpr auto campos = Unir(
      produccion::Columnas<"PM_MATERIA", 6, 1, produccion::Codigo>,
      produccion::Filas<6, 7, "PM_EXINI", "PM_EINTERPP", "PM_EINTERPA", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL",
                        "PM_EXFIN">(),
      produccion::Columnas<"PM_DIFER", 6, 49, produccion::DiferenciaEnlazada>, produccion::Columnas<"PM_RECEP", 6, 55>,
      produccion::Columnas<"MA_CLAVE", 6, 61, produccion::Codigo>,
      produccion::Filas<6, 67, "MA_EXINI", "MA_FABR", "MA_EINTER", "MA_ERESTO", "MA_EIMPOR", "MA_SCONIMPPB",
                        "MA_SCONIMPC", "MA_SINTER", "MA_SRESTO", "MA_SEXPOR", "MA_SEXENT", "MA_PROPIO", "MA_EXFIN">(),
      produccion::Columnas<"MA_DIFER", 6, 145, produccion::Diferencia>, produccion::Columnas<"MA_RECEP", 6, 151>);
  static constexpr BloqueProduccion bloques[] = {
      produccion::BloqueArrastrado("PM_MATERIA", importesPM, posiciones, "PM_EXINI", "PM_DIFER", 0),
      produccion::BloqueArrastrado("MA_CLAVE", importesMA, posiciones, "MA_EXINI", "MA_DIFER", 12)};
  static constexpr DiferenciaProduccion diferencias[] = {
      {"PM_DIFER", "PM_EXINI+PM_EINTERPP+PM_EINTERPA+PM_ERESTO+PM_EIMPOR-PM_EMPL-PM_EXFIN", posiciones},
      {"MA_DIFER",
       "MA_EXINI+MA_FABR+MA_EINTER+MA_ERESTO+MA_EIMPOR-MA_SCONIMPPB-MA_SCONIMPC-MA_SINTER-MA_SRESTO-MA_SEXPOR-"
       "MA_SEXENT-MA_PROPIO-MA_EXFIN",
       posiciones}};
};

// The program's one record of model 554.
cZuno554& g554();
