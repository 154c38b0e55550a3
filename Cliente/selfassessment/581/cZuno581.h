#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"
#include "servicios/Periodos.h"

// The record of the hydrocarbons return from 2013 (model 581): seven tax
// lines whose epigraphs the user picks among the rates of the return's
// competent administration, twenty-one deductions, each under the epigraph
// of a tax line and with its heading, the gross quota, the deductions and
// the amount to pay.
class cZuno581 : public RegistroAutoliquidacion<cZuno581> {
 public:
  static constexpr const char* Clase = "cZuno581";
  static constexpr Long Tipologia = 15;
  static constexpr Tarifa tarifa = Tarifa::PorAdministracion;
  static constexpr int Lineas = 7, Deducciones = 21;
  // The fields and their place in the save buffer and the load array (table T17_Tipologia15).
  static constexpr com::Campo totalesGuardados[] = {
      campo::Calculado("CuoInt", 92, "CUOINT"),
      campo::Calculado("CuoDed", 93, "CUOTADED"),
      campo::Calculado("CuoIng", 94, "CUOING", true),
  };
  static constexpr auto campos =
      Unir(CamposLineas<1, Lineas, campo::Elegido, true>, CamposDeducciones<Deducciones, 29>, totalesGuardados);
  static constexpr auto lineas = LineasImpuesto<1, Lineas>;
  static constexpr Total totales[] = {
      {"CuoDed", Suma<"DedCuota#", 1, Deducciones>},
      {"CuoInt", Suma<"Cuota#", 1, Lineas>},
      {"CuoIng", "CuoInt-CuoDed"},
  };
  // A deduction's heading: codes "1" to "4", and "A" and "B" of returns stored before, by their captions.
  static constexpr auto rotulos = PorLinea<1, Deducciones>([]<int K> {
    return std::to_array<RotuloCodigo>({{ConNumero<"DedConcep#", K>, 0, 0, &DameStringDeduccion, &ObtenerDeduccion}});
  });

  static std::vector<com::Miembro<cZuno581>> miembrosPropios();

  // The return's row as stored (its deductions as the storage holds them,
  // for the printed form), or Null when it was never saved; the fields stay.
  Variant CargarDeduccionesEpi() const;

  // Error 26: two tax lines with one epigraph, unless exactly one of them
  // has no quota; 29: more than seven epigraphs among the tax lines and the
  // deductions; 28: a negative amount to pay.
  static std::vector<Integer> Validacion(const cZunoAutoliquidacion& registro);
};

// The program's one record of model 581.
cZuno581& g581();
