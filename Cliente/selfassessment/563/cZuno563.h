#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The record of the alcohol and spirits return (model 563): two tax lines,
// the gross quota, the deductions and the amount to pay.
class cZuno563 : public RegistroAutoliquidacion<cZuno563> {
 public:
  static constexpr const char* Clase = "cZuno563";
  static constexpr Long Tipologia = 4;
  // The fields and their place in the save buffer and the load array (table T06_Tipologia4).
  static constexpr com::Campo totalesGuardados[] = {
      campo::Calculado("CuoInt", 9, "CUOINT"),
      campo::Importe("CuoDed", 10, "CUOTADED"),
      campo::Calculado("CuoIng", 11, "CUOING", true),
  };
  static constexpr auto campos = Unir(CamposLineas<1, 2, campo::Epigrafe>, totalesGuardados);
  static constexpr auto lineas = LineasImpuesto<1, 2>;
  static constexpr Total totales[] = {{"CuoInt", Suma<"Cuota#", 1, 2>}, {"CuoIng", "CuoInt-CuoDed"}};
};

// The program's one record of model 563.
cZuno563& g563();
