#pragma once

#include "selfassessment/564/Lineas564.h"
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
  static constexpr com::Campo deduccionesYTotales[] = {
      campo::Elegido("DedEpi1", 49, "DEDEPI1"),  campo::Elegido("DedConcep1", 50, "DEDCON1"),
      campo::Importe("DedCuota1", 51, "DEDCUO1"),
      campo::Elegido("DedEpi2", 52, "DEDEPI2"),  campo::Elegido("DedConcep2", 53, "DEDCON2"),
      campo::Importe("DedCuota2", 54, "DEDCUO2"),
      campo::Elegido("DedEpi3", 55, "DEDEPI3"),  campo::Elegido("DedConcep3", 56, "DEDCON3"),
      campo::Importe("DedCuota3", 57, "DEDCUO3"),
      campo::Elegido("DedEpi4", 58, "DEDEPI4"),  campo::Elegido("DedConcep4", 59, "DEDCON4"),
      campo::Importe("DedCuota4", 60, "DEDCUO4"),
      campo::Elegido("DedEpi5", 61, "DEDEPI5"),  campo::Elegido("DedConcep5", 62, "DEDCON5"),
      campo::Importe("DedCuota5", 63, "DEDCUO5"),
      campo::Elegido("DedEpi6", 64, "DEDEPI6"),  campo::Elegido("DedConcep6", 65, "DEDCON6"),
      campo::Importe("DedCuota6", 66, "DEDCUO6"),
      campo::Elegido("DedEpi7", 67, "DEDEPI7"),  campo::Elegido("DedConcep7", 68, "DEDCON7"),
      campo::Importe("DedCuota7", 69, "DEDCUO7"),
      campo::Elegido("DedEpi8", 70, "DEDEPI8"),  campo::Elegido("DedConcep8", 71, "DEDCON8"),
      campo::Importe("DedCuota8", 72, "DEDCUO8"),
      campo::Calculado("CuoInt", 73, "CUOINT"),  campo::Calculado("CuoDed", 74, "CUODED"),
      campo::Calculado("CuoIng", 75, "CUOING", true),
  };
  static constexpr auto campos = Unir(CamposPrimerasLineas564, deduccionesYTotales);
  static constexpr std::span<const LineaImpuesto> lineas = std::span(Lineas564).first<12>();
  static constexpr Total totales[] = {
      {"CuoDed", "DedCuota1+DedCuota2+DedCuota3+DedCuota4+DedCuota5+DedCuota6+DedCuota7+DedCuota8"},
      {"CuoInt", "Cuota1+Cuota2+Cuota3+Cuota4+Cuota5+Cuota6+Cuota7+Cuota8+Cuota9+Cuota10+Cuota11+Cuota12"},
      {"CuoIng", "CuoInt-CuoDed"},
  };
  // A deduction's concept: the code of its caption ("A" and "B" before 2009, "1" to "4" from 2009).
  static constexpr RotuloCodigo rotulos[] = {
      {"DedConcep1", 0, 0, &DameStringDeduccion, &ObtenerDeduccion},
      {"DedConcep2", 0, 0, &DameStringDeduccion, &ObtenerDeduccion},
      {"DedConcep3", 0, 0, &DameStringDeduccion, &ObtenerDeduccion},
      {"DedConcep4", 0, 0, &DameStringDeduccion, &ObtenerDeduccion},
      {"DedConcep5", 0, 0, &DameStringDeduccion, &ObtenerDeduccion},
      {"DedConcep6", 0, 0, &DameStringDeduccion, &ObtenerDeduccion},
      {"DedConcep7", 0, 0, &DameStringDeduccion, &ObtenerDeduccion},
      {"DedConcep8", 0, 0, &DameStringDeduccion, &ObtenerDeduccion},
  };
  // Error 26: two tax lines of one epigraph, unless exactly one of them is
  // exempt; 27: two deductions of one epigraph (blanks aside).
  static std::vector<Integer> Validacion(const cZunoAutoliquidacion& registro);
};

// The program's one record of model 564 from period 10/2005.
cZuno564Nuevo& g564Nuevo();
