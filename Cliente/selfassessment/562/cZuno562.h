#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The record of the intermediate-products return (model 562): four tax lines,
// the gross quota, the deductions and the amount to pay.
class cZuno562 : public RegistroAutoliquidacion<cZuno562> {
 public:
  static constexpr const char* Clase = "cZuno562";
  static constexpr Long Tipologia = 3;
  // The fields and their place in the save buffer and the load array (table T05_Tipologia3).
  static constexpr com::Campo totalesGuardados[] = {
      campo::Calculado("CuoInt", 17, "CUOINT"),
      campo::Importe("CuoDed", 18, "CUOTADED"),
      campo::Calculado("CuoIng", 19, "CUOING", true),
  };
  static constexpr auto campos = Unir(CamposLineas<1, 4, campo::Epigrafe>, totalesGuardados);
  static constexpr auto lineas = LineasImpuesto<1, 4>;
  static constexpr Total totales[] = {{"CuoInt", Suma<"Cuota#", 1, 4>}, {"CuoIng", "CuoInt-CuoDed"}};
};

// The program's one record of model 562.
cZuno562& g562();
