#pragma once

#include "production/cZunoProduccion.h"

// The record of the spirits return (model 557), in hectolitres of pure
// alcohol: six raw-material columns, each with its material code (the code
// list of kind PM), and six spirits columns, each with its product code
// (kind BD). The exits with duty are given in real volume and in pure
// alcohol; only the pure-alcohol rows count in a column's difference, and
// receptions in none. A new return opens each column whose previous final
// stock was above 0 with that code and stock; a save packs each block's
// written columns to its left.
class cZuno557 : public RegistroProduccion<cZuno557> {
 public:
  static constexpr const char* Clase = "cZuno557";
  static constexpr Long Tipologia = 11;
  static constexpr auto posiciones = produccion::Posiciones<6>;
  static constexpr const char* importesPM[] = {"PM_EXINI", "PM_EINTER", "PM_ERESTO", "PM_EIMPOR",
                                               "PM_EMPL",  "PM_EXFIN",  "PM_DIFER",  "PM_RECEP"};
  static constexpr const char* importesMB[] = {
      "MB_EXINI",     "MB_ELAB",      "MB_EINTER", "MB_ERESTO", "MB_EIMPOR", "MB_SCONIMPPBV", "MB_SCONIMPPBA",
      "MB_SCONIMPCV", "MB_SCONIMPCA", "MB_SINTER", "MB_SRESTO", "MB_SEXPOR", "MB_SEXENT",     "MB_PROPIO",
      "MB_EXFIN",     "MB_DIFER",     "MB_RECEP"};
  // Column n of the raw materials: its code at slot n, amount row f (1 to 8,
  // in the order above) at n + 6f; of the spirits: its code at 54 + n, row g
  // (1 to 17) at 54 + n + 6g (table T13_Tipologia11).
  static constexpr auto campos = Unir(
      produccion::Columnas<"PM_MATERIA", 6, 1, produccion::Codigo>,
      produccion::Filas<6, 7, "PM_EXINI", "PM_EINTER", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL", "PM_EXFIN">(),
      produccion::Columnas<"PM_DIFER", 6, 43, produccion::DiferenciaEnlazada>, produccion::Columnas<"PM_RECEP", 6, 49>,
      produccion::Columnas<"MB_CLAVE", 6, 55, produccion::Codigo>,
      produccion::Filas<6, 61, "MB_EXINI", "MB_ELAB", "MB_EINTER", "MB_ERESTO", "MB_EIMPOR", "MB_SCONIMPPBV",
                        "MB_SCONIMPPBA", "MB_SCONIMPCV", "MB_SCONIMPCA", "MB_SINTER", "MB_SRESTO", "MB_SEXPOR",
                        "MB_SEXENT", "MB_PROPIO", "MB_EXFIN">(),
      produccion::Columnas<"MB_DIFER", 6, 151, produccion::Diferencia>, produccion::Columnas<"MB_RECEP", 6, 157>);
  static constexpr BloqueProduccion bloques[] = {
      produccion::BloqueArrastrado("PM_MATERIA", importesPM, posiciones, "PM_EXINI", "PM_DIFER", 0),
      produccion::BloqueArrastrado("MB_CLAVE", importesMB, posiciones, "MB_EXINI", "MB_DIFER", 12)};
  static constexpr DiferenciaProduccion diferencias[] = {
      {"PM_DIFER", "PM_EXINI+PM_EINTER+PM_ERESTO+PM_EIMPOR-PM_EMPL-PM_EXFIN", posiciones},
      {"MB_DIFER",
       "MB_EXINI+MB_ELAB+MB_EINTER+MB_ERESTO+MB_EIMPOR-MB_SCONIMPPBA-MB_SCONIMPCA-MB_SINTER-MB_SRESTO-MB_SEXPOR-"
       "MB_SEXENT-MB_PROPIO-MB_EXFIN",
       posiciones}};
};

// The program's one record of model 557.
cZuno557& g557();
