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
  static constexpr Epigrafes epigrafes = Epigrafes::Elegidos;
  // Two lines of one code as typed, unless exactly one is exempt: error 26.
  static constexpr LineasRepetidas repetidas{.codigo = 26, .recortar = false, .conGrado = false};
  static constexpr const char* porUnidad[] = {"C", "B", "A", "7", "6", "3B", "5", "2B"};
  // The fields and their place in the save buffer and the load array (table T08_Tipologia6).
  static constexpr com::Campo campos[] = {
      campo::EpigrafeElegido("Epigrafe1", 1, "EPI1"),   campo::Base("BasImp1", 2, "BASEIMP1"),
      campo::Tipo("Tipo1", 3, "TIPO1"),                 campo::Calculado("Cuota1", 4, "CUOTA1"),
      campo::EpigrafeElegido("Epigrafe2", 5, "EPI2"),   campo::Base("BasImp2", 6, "BASEIMP2"),
      campo::Tipo("Tipo2", 7, "TIPO2"),                 campo::Calculado("Cuota2", 8, "CUOTA2"),
      campo::EpigrafeElegido("Epigrafe3", 9, "EPI3"),   campo::Base("BasImp3", 10, "BASEIMP3"),
      campo::Tipo("Tipo3", 11, "TIPO3"),                campo::Calculado("Cuota3", 12, "CUOTA3"),
      campo::EpigrafeElegido("Epigrafe4", 13, "EPI4"),  campo::Base("BasImp4", 14, "BASEIMP4"),
      campo::Tipo("Tipo4", 15, "TIPO4"),                campo::Calculado("Cuota4", 16, "CUOTA4"),
      campo::EpigrafeElegido("Epigrafe5", 17, "EPI5"),  campo::Base("BasImp5", 18, "BASEIMP5"),
      campo::Tipo("Tipo5", 19, "TIPO5"),                campo::Calculado("Cuota5", 20, "CUOTA5"),
      campo::EpigrafeElegido("Epigrafe6", 21, "EPI6"),  campo::Base("BasImp6", 22, "BASEIMP6"),
      campo::Tipo("Tipo6", 23, "TIPO6"),                campo::Calculado("Cuota6", 24, "CUOTA6"),
      campo::Calculado("CuoInt", 25, "CUOINT"),         campo::Importe("CuoDed", 26, "CUOTADED"),
      campo::Calculado("CuoIng", 27, "CUOING", true),
  };
  static constexpr LineaImpuesto lineas[] = {
      {"Epigrafe1", nullptr, "BasImp1", "Tipo1", "Cuota1"}, {"Epigrafe2", nullptr, "BasImp2", "Tipo2", "Cuota2"},
      {"Epigrafe3", nullptr, "BasImp3", "Tipo3", "Cuota3"}, {"Epigrafe4", nullptr, "BasImp4", "Tipo4", "Cuota4"},
      {"Epigrafe5", nullptr, "BasImp5", "Tipo5", "Cuota5"}, {"Epigrafe6", nullptr, "BasImp6", "Tipo6", "Cuota6"},
  };
  static constexpr Total totales[] = {{"CuoInt", "Cuota1+Cuota2+Cuota3+Cuota4+Cuota5+Cuota6"},
                                      {"CuoIng", "CuoInt-CuoDed"}};
};

// The program's one record of model 566.
cZuno566& g566();
