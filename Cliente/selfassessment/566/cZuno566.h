#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The record of the tobacco products return (model 566): six tax lines whose
// epigraphs the user picks, the gross quota, the deductions and the amount to
// pay. The rate of a per-unit epigraph applies to each unit of the base, that
// of any other epigraph is a percentage of it.
class cZuno566 : public RegistroAutoliquidacion<cZuno566> {
 public:
  static constexpr const char* Clase = "cZuno566";
  static constexpr Long Tipologia = 6;
  static constexpr Tarifa tarifa = Tarifa::PorEpigrafe;
  // Two lines of one code as typed, unless exactly one is exempt: error 26.
  static std::vector<Integer> Validacion(const cZunoAutoliquidacion& r) {
    if (r.LineasRepetidas(false, false)) return {26};
    return {};
  }
  static constexpr const char* porUnidad[] = {"C", "B", "A", "7", "6", "3B", "5", "2B"};
  // The fields and their place in the save buffer and the load array (table T08_Tipologia6).
  static constexpr com::Campo totalesGuardados[] = {
      campo::Calculado("CuoInt", 25, "CUOINT"),
      campo::Importe("CuoDed", 26, "CUOTADED"),
      campo::Calculado("CuoIng", 27, "CUOING", true),
  };
  static constexpr auto campos = Unir(CamposLineas<1, 6, campo::Elegido>, totalesGuardados);
  static constexpr auto lineas = LineasImpuesto<1, 6>;
  static constexpr Total totales[] = {{"CuoInt", Suma<"Cuota#", 1, 6>},
                                      {"CuoIng", "CuoInt-CuoDed"}};
};

// The program's one record of model 566.
cZuno566& g566();
