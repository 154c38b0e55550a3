#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"
#include "servicios/Periodos.h"

// The record of the hydrocarbons return (model 564) in its layout from
// period 10/2005: twelve tax lines whose epigraph the user picks, eight
// deduction lines (epigraph, concept, amount), the gross quota, the sum of
// the deductions and the amount to pay.
class cZuno564Nuevo : public RegistroAutoliquidacion<cZuno564Nuevo> {
 public:
  static constexpr const char* Clase = "cZuno564Nuevo";
  static constexpr Long Tipologia = 7;
  static constexpr Tarifa tarifa = Tarifa::PorEpigrafe;
  static constexpr int Deducciones = 8;
  // The fields and their place in the save buffer and the load array (table T09_Tipologia5_Nueva).
  static constexpr com::Campo totalesGuardados[] = {
      campo::Calculado("CuoInt", 73, "CUOINT"),
      campo::Calculado("CuoDed", 74, "CUODED"),
      campo::Calculado("CuoIng", 75, "CUOING", true),
  };
  static constexpr auto campos = Unir(CamposLineas<1, 12, campo::Elegido>, CamposDeducciones<Deducciones, 49>, totalesGuardados);
  static constexpr auto lineas = LineasImpuesto<1, 12>;
  static constexpr Total totales[] = {
      {"CuoDed", Suma<"DedCuota#", 1, Deducciones>},
      {"CuoInt", Suma<"Cuota#", 1, 12>},
      {"CuoIng", "CuoInt-CuoDed"},
  };
  // A deduction's concept: the code of its caption ("A" and "B" before 2009, "1" to "4" from 2009).
  static constexpr auto rotulos = PorLinea<1, Deducciones>([]<int K> {
    return std::to_array<RotuloCodigo>({{ConNumero<"DedConcep#", K>, 0, 0, &DameStringDeduccion, &ObtenerDeduccion}});
  });
  // Error 26: two tax lines of one epigraph, unless exactly one of them is
  // exempt; 27: two deductions of one epigraph (blanks aside).
  static std::vector<Integer> Validacion(const cZunoAutoliquidacion& registro);
};

// The program's one record of model 564 from period 10/2005.
cZuno564Nuevo& g564Nuevo();
