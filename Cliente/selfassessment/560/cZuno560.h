#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The record of the electricity return of fiscal years before 2015 (model
// 560): line 0, the base without exemption at a rate in per cent; line 3, the
// base with partial exemption at the same rate (2014); lines 1 and 2, MWh at
// a rate per MWh; the exempt base (2009 to 2013); totals B (lines 1 and 2),
// N (lines 0 and 3) and A, the amount to pay.
class cZuno560 : public RegistroAutoliquidacion<cZuno560> {
 public:
  static constexpr const char* Clase = "cZuno560";
  static constexpr Long Tipologia = 1;
  // Per cent times 100000, and euros per MWh times 100, held as stored; the
  // per cent shows with five decimals.
  static constexpr com::Escala PorCiento{100000, -1};
  static constexpr com::Escala PorMWh{100, -1};
  // The fields and their place in the save buffer and the load array (table T03_Tipologia1).
  static constexpr com::Campo campos[] = {
      campo::Base("BasImp", 1, "BASEIMP0"),
      campo::Tasa("Tipo", 2, "TIPO", PorCiento, "#0.00000"),
      campo::Calculado("CuoIng", 3, "CUOTA"),
      campo::Base("BasImp1", 4, "BASEIMP1"),
      campo::Tasa("Tipo1", 5, "TIPO1", PorMWh, "##,##0.00"),
      campo::Calculado("CuoIng1", 6, "CUOTA1"),
      campo::Base("BasImp2", 7, "BASEIMP2"),
      campo::Tasa("Tipo2", 8, "TIPO2", PorMWh, "##,##0.00"),
      campo::Calculado("CuoIng2", 9, "CUOTA2"),
      campo::Calculado("TotalCuotaB", 10, "TOTALCUOTAB", false, campo::FormatoBase),
      campo::Calculado("TotalCuotaA", 11, "TOTALCUOTAA", false, campo::FormatoBase),
      campo::Base("BasExe", 12, "BASEEXE0"),
      campo::Base("BasImp3", 13, "BASEIMP3"),
      campo::Tasa("Tipo3", 14, "TIPO3", PorCiento, "#0.00000"),
      campo::Calculado("CuoIng3", 15, "CUOTA3"),
      campo::Calculado("TotalCuotaN", 16, "TOTALCUOTAN", false, campo::FormatoBase),
  };
  // Lines 0 and 3 take the first rate of the year's row, lines 1 and 2 the others.
  static constexpr LineaImpuesto lineas[] = {
      {.base = "BasImp", .tipo = "Tipo", .cuota = "CuoIng", .divisorTipo = 100},
      {.base = "BasImp3", .tipo = "Tipo3", .cuota = "CuoIng3", .divisorTipo = 100},
      {.base = "BasImp1", .tipo = "Tipo1", .cuota = "CuoIng1", .tipoEn = 1},
      {.base = "BasImp2", .tipo = "Tipo2", .cuota = "CuoIng2", .tipoEn = 2},
  };
  static constexpr Total totales[] = {
      {"TotalCuotaN", "CuoIng+CuoIng3"},
      {"TotalCuotaA", "CuoIng+CuoIng1+CuoIng2+CuoIng3"},
      {"TotalCuotaB", "CuoIng1+CuoIng2"},
  };
};

// The program's one record of model 560 before 2015.
cZuno560& g560();
