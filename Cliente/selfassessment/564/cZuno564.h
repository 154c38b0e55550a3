#pragma once

#include "selfassessment/564/Lineas564.h"

// The record of the hydrocarbons return (model 564) in its first layout,
// for periods up to 09/2005: sixteen tax lines whose epigraph the user picks,
// the gross quota, the deductions typed as one amount and the amount to pay.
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
  static constexpr auto campos = Unir(CamposPrimerasLineas564, CamposUltimasLineas564, totalesGuardados);
  static constexpr std::span<const LineaImpuesto> lineas = Lineas564;
  static constexpr Total totales[] = {
      {"CuoInt", "Cuota1+Cuota2+Cuota3+Cuota4+Cuota5+Cuota6+Cuota7+Cuota8+Cuota9+Cuota10+Cuota11+Cuota12+Cuota13"
                 "+Cuota14+Cuota15+Cuota16"},
      {"CuoIng", "CuoInt-CuoDed"},
  };
  // Error 26: two tax lines of one epigraph, unless exactly one of them is exempt.
  static std::vector<Integer> Validacion(const cZunoAutoliquidacion& registro);
};

// The program's one record of model 564 in its first layout.
cZuno564& g564();
