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
  static constexpr com::Campo campos[] = {
      campo::Elegido("Epigrafe1", 1, "EPI1"),   campo::Base("BasImp1", 2, "BASEIMP1"),
      campo::Tipo("Tipo1", 3, "TIPO1"),                 campo::Calculado("Cuota1", 4, "CUOTA1"),
      campo::Elegido("Epigrafe2", 5, "EPI2"),   campo::Base("BasImp2", 6, "BASEIMP2"),
      campo::Tipo("Tipo2", 7, "TIPO2"),                 campo::Calculado("Cuota2", 8, "CUOTA2"),
      campo::Elegido("Epigrafe3", 9, "EPI3"),   campo::Base("BasImp3", 10, "BASEIMP3"),
      campo::Tipo("Tipo3", 11, "TIPO3"),                campo::Calculado("Cuota3", 12, "CUOTA3"),
      campo::Elegido("Epigrafe4", 13, "EPI4"),  campo::Base("BasImp4", 14, "BASEIMP4"),
      campo::Tipo("Tipo4", 15, "TIPO4"),                campo::Calculado("Cuota4", 16, "CUOTA4"),
      campo::Elegido("Epigrafe5", 17, "EPI5"),  campo::Base("BasImp5", 18, "BASEIMP5"),
      campo::Tipo("Tipo5", 19, "TIPO5"),                campo::Calculado("Cuota5", 20, "CUOTA5"),
      campo::Elegido("Epigrafe6", 21, "EPI6"),  campo::Base("BasImp6", 22, "BASEIMP6"),
      campo::Tipo("Tipo6", 23, "TIPO6"),                campo::Calculado("Cuota6", 24, "CUOTA6"),
      campo::Calculado("CuoInt", 25, "CUOINT"),         campo::Importe("CuoDed", 26, "CUOTADED"),
      campo::Calculado("CuoIng", 27, "CUOING", true),
      campo::Descripcion("Epigrafe1Des"), campo::Descripcion("Epigrafe2Des"), campo::Descripcion("Epigrafe3Des"),
      campo::Descripcion("Epigrafe4Des"), campo::Descripcion("Epigrafe5Des"), campo::Descripcion("Epigrafe6Des"),
  };
  static constexpr LineaImpuesto lineas[] = {
      {"Epigrafe1", "Epigrafe1Des", "BasImp1", "Tipo1", "Cuota1"},
      {"Epigrafe2", "Epigrafe2Des", "BasImp2", "Tipo2", "Cuota2"},
      {"Epigrafe3", "Epigrafe3Des", "BasImp3", "Tipo3", "Cuota3"},
      {"Epigrafe4", "Epigrafe4Des", "BasImp4", "Tipo4", "Cuota4"},
      {"Epigrafe5", "Epigrafe5Des", "BasImp5", "Tipo5", "Cuota5"},
      {"Epigrafe6", "Epigrafe6Des", "BasImp6", "Tipo6", "Cuota6"},
  };
  static constexpr Total totales[] = {{"CuoInt", "Cuota1+Cuota2+Cuota3+Cuota4+Cuota5+Cuota6"},
                                      {"CuoIng", "CuoInt-CuoDed"}};
};

// The program's one record of model 566.
cZuno566& g566();
