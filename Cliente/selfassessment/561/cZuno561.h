#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The record of the beer return (model 561): six tax lines whose epigraphs
// the user picks, each quota being base x rate x degree Plato (1 for degree
// 0), the gross quota, the deductions and the amount to pay.
class cZuno561 : public RegistroAutoliquidacion<cZuno561> {
 public:
  static constexpr const char* Clase = "cZuno561";
  static constexpr Long Tipologia = 2;
  static constexpr Tarifa tarifa = Tarifa::PorEpigrafe;
  // Two lines of one code and one degree, unless exactly one is exempt: error 25.
  static std::vector<Integer> Validacion(const cZunoAutoliquidacion& r) {
    if (r.LineasRepetidas(true, true)) return {25};
    return {};
  }
  // The fields and their place in the save buffer and the load array (table
  // T04_Tipologia2): line K from slot 5K - 4, then the totals.
  static constexpr auto campos = Unir(
      PorLinea<1, 6>([]<int K> {
        constexpr int r = 5 * K - 4;
        return std::to_array({campo::Elegido(ConNumero<"Epigrafe#", K>, r, ConNumero<"EPI#", K>),
                              campo::Base(ConNumero<"BasImp#", K>, r + 1, ConNumero<"BASEIMP#", K>),
                              campo::Grado(ConNumero<"Grado#", K>, r + 2, ConNumero<"GRADO#", K>),
                              campo::Tipo(ConNumero<"Tipo#", K>, r + 3, ConNumero<"TIPO#", K>),
                              campo::Calculado(ConNumero<"Cuota#", K>, r + 4, ConNumero<"CUOTA#", K>)});
      }),
      std::to_array({campo::Calculado("CuoInt", 31, "CUOINT"), campo::Importe("CuoDed", 32, "CUOTADED"),
                     campo::Calculado("CuoIng", 33, "CUOING", true)}),
      PorLinea<1, 6>([]<int K> { return std::to_array({campo::MarcaGrado(ConNumero<"Grado#BD", K>)}); }),
      PorLinea<1, 6>([]<int K> { return std::to_array({campo::Descripcion(ConNumero<"Epigrafe#Des", K>)}); }));
  static constexpr auto lineas = PorLinea<1, 6>([]<int K> {
    return std::to_array<LineaImpuesto>({{ConNumero<"Epigrafe#", K>, ConNumero<"Epigrafe#Des", K>,
                                          ConNumero<"BasImp#", K>, ConNumero<"Tipo#", K>, ConNumero<"Cuota#", K>,
                                          ConNumero<"Grado#", K>, ConNumero<"Grado#BD", K>}});
  });
  static constexpr Total totales[] = {{"CuoInt", Suma<"Cuota#", 1, 6>},
                                      {"CuoIng", "CuoInt-CuoDed"}};
};

// The program's one record of model 561.
cZuno561& g561();
