#pragma once

#include "production/cZunoProduccion.h"

// The record of the stock account of hydrocarbons (model 570): six product
// columns, each headed by its epigraph, with fifteen rows of amounts. Each
// column's difference is its entries less its exits and final stock; its
// receptions take no part. A new return opens each column whose previous
// final stock is above 0 with that stock and the column's epigraph. The
// columns written are saved packed to the left.
class cZuno570 : public RegistroProduccion<cZuno570> {
 public:
  static constexpr const char* Clase = "cZuno570";
  static constexpr Long Tipologia = 13;
  static constexpr auto posiciones = produccion::Posiciones<6>;
  static constexpr const char* importes[] = {"EXINI",  "ELAB",   "EINTER", "ERESTO",  "EIMPOR",  "SCONIMP",
                                             "SINTER", "SRESTO", "SEXPOR", "SEXENT",  "AUTCIMP", "AUTSIMP",
                                             "EXFIN",  "DIFER",  "RECEP"};
  // Column c's epigraph at slot c, row r (1 to 15, in the order above) at
  // slot 6r + c of the save buffer and of the load array (table T15_Tipologia13).
  static constexpr auto campos =
      Unir(produccion::Columnas<"EPIG", 6, 1, produccion::Texto>,
           produccion::Filas<6, 7, "EXINI", "ELAB", "EINTER", "ERESTO", "EIMPOR", "SCONIMP", "SINTER", "SRESTO",
                             "SEXPOR", "SEXENT", "AUTCIMP", "AUTSIMP", "EXFIN">(),
           produccion::Columnas<"DIFER", 6, 85, produccion::Diferencia>, produccion::Columnas<"RECEP", 6, 91>);
  static constexpr BloqueProduccion bloques[] = {
      produccion::BloqueArrastrado("EPIG", importes, posiciones, "EXINI", "DIFER", 0)};
  static constexpr DiferenciaProduccion diferencias[] = {
      {"DIFER", "EXINI+ELAB+EINTER+ERESTO+EIMPOR-SCONIMP-SINTER-SRESTO-SEXPOR-SEXENT-AUTCIMP-AUTSIMP-EXFIN",
       posiciones}};
};

// The program's one record of model 570.
cZuno570& g570();
