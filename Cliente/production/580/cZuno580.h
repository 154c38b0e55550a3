#pragma once

#include "production/cZunoProduccion.h"

// The record of the stock account of tobacco products (model 580): four
// product columns, each headed by its epigraph, with eighteen rows of
// amounts. The exits with duty and under suspension are held twice, as a
// value (V) and as a quantity (C); only the quantities, the exempt exits,
// the amounts used in own operations (in every fiscal year) and the final
// stock take part in a column's difference. A new return opens each column
// whose previous final stock is above 0 with that stock and the column's
// epigraph. The columns written are saved packed to the left.
class cZuno580 : public RegistroProduccion<cZuno580> {
 public:
  static constexpr const char* Clase = "cZuno580";
  static constexpr Long Tipologia = 14;
  static constexpr auto posiciones = produccion::Posiciones<4>;
  static constexpr const char* importes[] = {"EXINI",    "ELAB",    "EINTER",   "ERESTO",  "EIMPOR",   "SCONIMPV",
                                             "SCONIMPC", "SINTERV", "SINTERC",  "SRESTOV", "SRESTOC",  "SEXPORV",
                                             "SEXPORC",  "SEXENT",  "OPEPRO",   "EXFIN",   "DIFER",    "RECEP"};
  // Column c's epigraph at slot c, row r (1 to 18, in the order above) at
  // slot 4r + c of the save buffer and of the load array (table T16_Tipologia14).
  static constexpr auto campos =
      Unir(produccion::Columnas<"EPIG", 4, 1, produccion::Texto>,
           produccion::Filas<4, 5, "EXINI", "ELAB", "EINTER", "ERESTO", "EIMPOR", "SCONIMPV", "SCONIMPC", "SINTERV",
                             "SINTERC", "SRESTOV", "SRESTOC", "SEXPORV", "SEXPORC", "SEXENT", "OPEPRO", "EXFIN">(),
           produccion::Columnas<"DIFER", 4, 69, produccion::Diferencia>, produccion::Columnas<"RECEP", 4, 73>);
  static constexpr BloqueProduccion bloques[] = {
      produccion::BloqueArrastrado("EPIG", importes, posiciones, "EXINI", "DIFER", 0)};
  static constexpr DiferenciaProduccion diferencias[] = {
      {"DIFER", "EXINI+ELAB+EINTER+ERESTO+EIMPOR-SCONIMPC-SINTERC-SRESTOC-SEXPORC-SEXENT-OPEPRO-EXFIN", posiciones}};

  // The validation error of the epigraphs: a column holds an epigraph that
  // the read database's list of model 580 does not have, or amounts under
  // no epigraph (a blank or "0").
  static constexpr Integer ErrorEpigrafes = 35;
  // The errors that keep the return from being saved or printed (none: it may be).
  static std::vector<Integer> Errores(const cZunoProduccion& registro);
  // Whether it may be; otherwise the validation-error list shows the errors.
  static bool Validacion(cZunoProduccion& registro);
};

// The program's one record of model 580.
cZuno580& g580();
