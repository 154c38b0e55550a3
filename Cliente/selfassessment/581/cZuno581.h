#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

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
  static constexpr com::Campo campos[] = {
      campo::Elegido("Epigrafe1", 1, "EPI1"),     campo::Base("BasImp1", 2, "BASEIMP1"),
      campo::Tipo("Tipo1", 3, "TIPO1"),           campo::Calculado("Cuota1", 4, "CUOTA1"),
      campo::Elegido("Epigrafe2", 5, "EPI2"),     campo::Base("BasImp2", 6, "BASEIMP2"),
      campo::Tipo("Tipo2", 7, "TIPO2"),           campo::Calculado("Cuota2", 8, "CUOTA2"),
      campo::Elegido("Epigrafe3", 9, "EPI3"),     campo::Base("BasImp3", 10, "BASEIMP3"),
      campo::Tipo("Tipo3", 11, "TIPO3"),           campo::Calculado("Cuota3", 12, "CUOTA3"),
      campo::Elegido("Epigrafe4", 13, "EPI4"),     campo::Base("BasImp4", 14, "BASEIMP4"),
      campo::Tipo("Tipo4", 15, "TIPO4"),           campo::Calculado("Cuota4", 16, "CUOTA4"),
      campo::Elegido("Epigrafe5", 17, "EPI5"),     campo::Base("BasImp5", 18, "BASEIMP5"),
      campo::Tipo("Tipo5", 19, "TIPO5"),           campo::Calculado("Cuota5", 20, "CUOTA5"),
      campo::Elegido("Epigrafe6", 21, "EPI6"),     campo::Base("BasImp6", 22, "BASEIMP6"),
      campo::Tipo("Tipo6", 23, "TIPO6"),           campo::Calculado("Cuota6", 24, "CUOTA6"),
      campo::Elegido("Epigrafe7", 25, "EPI7"),     campo::Base("BasImp7", 26, "BASEIMP7"),
      campo::Tipo("Tipo7", 27, "TIPO7"),           campo::Calculado("Cuota7", 28, "CUOTA7"),
      campo::Elegido("DedEpi1", 29, "DEDEPI1"),  campo::Elegido("DedConcep1", 30, "DEDCON1"),
      campo::Importe("DedCuota1", 31, "DEDCUO1"),
      campo::Elegido("DedEpi2", 32, "DEDEPI2"),  campo::Elegido("DedConcep2", 33, "DEDCON2"),
      campo::Importe("DedCuota2", 34, "DEDCUO2"),
      campo::Elegido("DedEpi3", 35, "DEDEPI3"),  campo::Elegido("DedConcep3", 36, "DEDCON3"),
      campo::Importe("DedCuota3", 37, "DEDCUO3"),
      campo::Elegido("DedEpi4", 38, "DEDEPI4"),  campo::Elegido("DedConcep4", 39, "DEDCON4"),
      campo::Importe("DedCuota4", 40, "DEDCUO4"),
      campo::Elegido("DedEpi5", 41, "DEDEPI5"),  campo::Elegido("DedConcep5", 42, "DEDCON5"),
      campo::Importe("DedCuota5", 43, "DEDCUO5"),
      campo::Elegido("DedEpi6", 44, "DEDEPI6"),  campo::Elegido("DedConcep6", 45, "DEDCON6"),
      campo::Importe("DedCuota6", 46, "DEDCUO6"),
      campo::Elegido("DedEpi7", 47, "DEDEPI7"),  campo::Elegido("DedConcep7", 48, "DEDCON7"),
      campo::Importe("DedCuota7", 49, "DEDCUO7"),
      campo::Elegido("DedEpi8", 50, "DEDEPI8"),  campo::Elegido("DedConcep8", 51, "DEDCON8"),
      campo::Importe("DedCuota8", 52, "DEDCUO8"),
      campo::Elegido("DedEpi9", 53, "DEDEPI9"),  campo::Elegido("DedConcep9", 54, "DEDCON9"),
      campo::Importe("DedCuota9", 55, "DEDCUO9"),
      campo::Elegido("DedEpi10", 56, "DEDEPI10"),  campo::Elegido("DedConcep10", 57, "DEDCON10"),
      campo::Importe("DedCuota10", 58, "DEDCUO10"),
      campo::Elegido("DedEpi11", 59, "DEDEPI11"),  campo::Elegido("DedConcep11", 60, "DEDCON11"),
      campo::Importe("DedCuota11", 61, "DEDCUO11"),
      campo::Elegido("DedEpi12", 62, "DEDEPI12"),  campo::Elegido("DedConcep12", 63, "DEDCON12"),
      campo::Importe("DedCuota12", 64, "DEDCUO12"),
      campo::Elegido("DedEpi13", 65, "DEDEPI13"),  campo::Elegido("DedConcep13", 66, "DEDCON13"),
      campo::Importe("DedCuota13", 67, "DEDCUO13"),
      campo::Elegido("DedEpi14", 68, "DEDEPI14"),  campo::Elegido("DedConcep14", 69, "DEDCON14"),
      campo::Importe("DedCuota14", 70, "DEDCUO14"),
      campo::Elegido("DedEpi15", 71, "DEDEPI15"),  campo::Elegido("DedConcep15", 72, "DEDCON15"),
      campo::Importe("DedCuota15", 73, "DEDCUO15"),
      campo::Elegido("DedEpi16", 74, "DEDEPI16"),  campo::Elegido("DedConcep16", 75, "DEDCON16"),
      campo::Importe("DedCuota16", 76, "DEDCUO16"),
      campo::Elegido("DedEpi17", 77, "DEDEPI17"),  campo::Elegido("DedConcep17", 78, "DEDCON17"),
      campo::Importe("DedCuota17", 79, "DEDCUO17"),
      campo::Elegido("DedEpi18", 80, "DEDEPI18"),  campo::Elegido("DedConcep18", 81, "DEDCON18"),
      campo::Importe("DedCuota18", 82, "DEDCUO18"),
      campo::Elegido("DedEpi19", 83, "DEDEPI19"),  campo::Elegido("DedConcep19", 84, "DEDCON19"),
      campo::Importe("DedCuota19", 85, "DEDCUO19"),
      campo::Elegido("DedEpi20", 86, "DEDEPI20"),  campo::Elegido("DedConcep20", 87, "DEDCON20"),
      campo::Importe("DedCuota20", 88, "DEDCUO20"),
      campo::Elegido("DedEpi21", 89, "DEDEPI21"),  campo::Elegido("DedConcep21", 90, "DEDCON21"),
      campo::Importe("DedCuota21", 91, "DEDCUO21"),
      campo::Calculado("CuoInt", 92, "CUOINT"),   campo::Calculado("CuoDed", 93, "CUOTADED"),
      campo::Calculado("CuoIng", 94, "CUOING", true),
      campo::Descripcion("Epigrafe1Des", "DESEPI1"),
      campo::Descripcion("Epigrafe2Des", "DESEPI2"),
      campo::Descripcion("Epigrafe3Des", "DESEPI3"),
      campo::Descripcion("Epigrafe4Des", "DESEPI4"),
      campo::Descripcion("Epigrafe5Des", "DESEPI5"),
      campo::Descripcion("Epigrafe6Des", "DESEPI6"),
      campo::Descripcion("Epigrafe7Des", "DESEPI7"),
  };
  static constexpr LineaImpuesto lineas[] = {
      {"Epigrafe1", "Epigrafe1Des", "BasImp1", "Tipo1", "Cuota1"},
      {"Epigrafe2", "Epigrafe2Des", "BasImp2", "Tipo2", "Cuota2"},
      {"Epigrafe3", "Epigrafe3Des", "BasImp3", "Tipo3", "Cuota3"},
      {"Epigrafe4", "Epigrafe4Des", "BasImp4", "Tipo4", "Cuota4"},
      {"Epigrafe5", "Epigrafe5Des", "BasImp5", "Tipo5", "Cuota5"},
      {"Epigrafe6", "Epigrafe6Des", "BasImp6", "Tipo6", "Cuota6"},
      {"Epigrafe7", "Epigrafe7Des", "BasImp7", "Tipo7", "Cuota7"},
  };
  static constexpr Total totales[] = {
      {"CuoDed",
       "DedCuota1+DedCuota2+DedCuota3+DedCuota4+DedCuota5+DedCuota6+DedCuota7+DedCuota8+DedCuota9+DedCuota10"
       "+DedCuota11+DedCuota12+DedCuota13+DedCuota14+DedCuota15+DedCuota16"
       "+DedCuota17+DedCuota18+DedCuota19+DedCuota20+DedCuota21"},
      {"CuoInt", "Cuota1+Cuota2+Cuota3+Cuota4+Cuota5+Cuota6+Cuota7"},
      {"CuoIng", "CuoInt-CuoDed"},
  };
  // A deduction's heading: codes "1" to "4", the captions of strings 355 to 358.
  static constexpr RotuloCodigo rotulos[] = {
      {"DedConcep1", 355, 4},
      {"DedConcep2", 355, 4},
      {"DedConcep3", 355, 4},
      {"DedConcep4", 355, 4},
      {"DedConcep5", 355, 4},
      {"DedConcep6", 355, 4},
      {"DedConcep7", 355, 4},
      {"DedConcep8", 355, 4},
      {"DedConcep9", 355, 4},
      {"DedConcep10", 355, 4},
      {"DedConcep11", 355, 4},
      {"DedConcep12", 355, 4},
      {"DedConcep13", 355, 4},
      {"DedConcep14", 355, 4},
      {"DedConcep15", 355, 4},
      {"DedConcep16", 355, 4},
      {"DedConcep17", 355, 4},
      {"DedConcep18", 355, 4},
      {"DedConcep19", 355, 4},
      {"DedConcep20", 355, 4},
      {"DedConcep21", 355, 4},
  };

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
