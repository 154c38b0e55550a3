#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The record of the electricity return from fiscal year 2015 (model 560):
// the tax base less its reductions gives the net base, taxed at a fixed
// rate in per cent; the MWh of industrial and of other uses, each at a fixed
// rate per MWh; the total quota. Every quota is whole hundredths.
class cZuno560_2015 : public RegistroAutoliquidacion<cZuno560_2015> {
 public:
  static constexpr const char* Clase = "cZuno560_2015";
  static constexpr Long Tipologia = 17;
  // The rates: 5,11269632 per cent (times 100000000); 0,5 and 1 euro per MWh (times 100000).
  static constexpr com::Escala PorCiento{100000000, 5};
  static constexpr com::Escala PorMWh{100000, 5};
  // The fields and their place in the save buffer and the load array (table T19_Tipologia1).
  static constexpr com::Campo campos[] = {
      campo::Base("BaseImp", 1, "BASEIMP"),
      campo::Base("Reducci", 2, "REDUCC"),
      campo::Calculado("BaseLiq", 3, "BASELIQ", false, campo::FormatoBase),
      campo::Constante("Tipo", 4, "TIPO", PorCiento, "#0.00000000", "511269632"),
      campo::Calculado("CuoInt", 5, "CUOINT"),
      campo::Base("BaseImpInd", 6, "BASEIND"),
      campo::Base("BaseImpOtr", 7, "BASEOTR"),
      campo::Constante("TipoInd", 8, "TIPOIND", PorMWh, nullptr, "50000"),
      campo::Constante("TipoOtr", 9, "TIPOOTR", PorMWh, nullptr, "100000"),
      campo::Calculado("CuotaIntInd", 10, "CUOTAIND", false, campo::FormatoBase),
      campo::Calculado("CuotaIntOtr", 11, "CUOTAOTR", false, campo::FormatoBase),
      campo::Calculado("CuotaIntTotal", 12, "CUOTAINTTOTAL", false, campo::FormatoBase),
  };
  static constexpr std::span<const LineaImpuesto> lineas{};  // fixed rates: no rate list
  static constexpr Total totales[] = {
      {"BaseLiq", "BaseImp-Reducci"},
      {"CuoInt", "BaseLiq", "Tipo", 100},
      {"CuotaIntInd", "BaseImpInd", "TipoInd"},
      {"CuotaIntOtr", "BaseImpOtr", "TipoOtr"},
      {"CuotaIntTotal", "CuoInt+CuotaIntInd+CuotaIntOtr"},
  };
};

// The program's one record of model 560 from 2015.
cZuno560_2015& g560_2015();
