#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The record of the hydrocarbons return (model 564) in its first layout,
// for periods up to 09/2005: sixteen tax lines whose epigraph the user picks,
// the gross quota, the deductions typed as one amount and the amount to pay.
// The later layout keeps the first twelve tax lines alike.
class cZuno564 : public RegistroAutoliquidacion<cZuno564> {
 public:
  static constexpr const char* Clase = "cZuno564";
  static constexpr Long Tipologia = 5;
  static constexpr Tarifa tarifa = Tarifa::PorEpigrafe;
  // The header values it takes after the period: this layout has no later tariff.
  static constexpr const char* cabecera[] = {"CAE"};
  // The fields and their place in the save buffer and the load array (table T07_Tipologia5).
  static constexpr com::Campo totalesGuardados[] = {
      campo::Calculado("CuoInt", 65, "CUOINT"),
      campo::Importe("CuoDed", 66, "CUOTADED"),
      campo::Calculado("CuoIng", 67, "CUOING", true),
  };
  static constexpr auto campos = Unir(CamposLineas<1, 16, campo::Elegido>, totalesGuardados);
  static constexpr auto lineas = LineasImpuesto<1, 16>;
  static constexpr Total totales[] = {
      {"CuoInt", Suma<"Cuota#", 1, 16>},
      {"CuoIng", "CuoInt-CuoDed"},
  };
  // Error 26: two tax lines of one epigraph, unless exactly one of them is exempt.
  static std::vector<Integer> Validacion(const cZunoAutoliquidacion& registro);
};

// The program's one record of model 564 in its first layout.
cZuno564& g564();
