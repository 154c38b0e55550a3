#pragma once

#include "production/cZunoProduccion.h"

// The record of the wine and fermented-beverages return (model 553): its
// stock account in fourteen rows of eight columns, two for each product
// (60, 61, 62, 63: real volume and pure-alcohol volume, in hectolitres).
// Each column's difference is its entries less its exits and final stock;
// its receptions take no part. A new return opens each column with the
// previous return's final stock, whatever its sign.
class cZuno553 : public RegistroProduccion<cZuno553> {
 public:
  static constexpr const char* Clase = "cZuno553";
  static constexpr Long Tipologia = 8;
  // The header values it takes after the period: the establishment's name too.
  static constexpr const char* cabecera[] = {"CAE", "NESTAB", "DIRESTAB"};
  static constexpr auto posiciones = produccion::Posiciones<8>;
  static constexpr const char* importes[] = {"EXINI",  "ELAB",   "EINTER", "ERESTO", "EIMPOR", "SCONSUM", "SINTER",
                                             "SRESTO", "SEXPOR", "SEXENT", "OPEPRO", "EXFIN",  "DIFER",   "RECEP"};
  // Row r (1 to 14, in the order above) of column c at slot 8 (r - 1) + c
  // of the save buffer and of the load array (table T10_Tipologia8).
  static constexpr auto campos = Unir(
      produccion::Filas<8, 1, "EXINI", "ELAB", "EINTER", "ERESTO", "EIMPOR", "SCONSUM", "SINTER", "SRESTO", "SEXPOR",
                        "SEXENT", "OPEPRO", "EXFIN">(),
      produccion::Columnas<"DIFER", 8, 97, produccion::Diferencia>, produccion::Columnas<"RECEP", 8, 105>);
  static constexpr BloqueProduccion bloques[] = {
      {.importes = importes, .posiciones = posiciones, .inicial = "EXINI", .diferencia = "DIFER", .arrastre = 0}};
  static constexpr DiferenciaProduccion diferencias[] = {
      {"DIFER", "EXINI+ELAB+EINTER+ERESTO+EIMPOR-SCONSUM-SINTER-SRESTO-SEXPOR-SEXENT-OPEPRO-EXFIN", posiciones}};
};

// The program's one record of model 553.
cZuno553& g553();
