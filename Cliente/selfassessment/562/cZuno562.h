#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The record of the intermediate-products return (model 562): four tax lines,
// the gross quota, the deductions and the amount to pay.
class cZuno562 : public RegistroAutoliquidacion<cZuno562> {
 public:
  static constexpr const char* Clase = "cZuno562";
  static constexpr Long Tipologia = 3;
  // The fields and their place in the save buffer and the load array (table T05_Tipologia3).
  static constexpr com::Campo campos[] = {
      campo::Epigrafe("Epigrafe1", 1, "EPI1"),   campo::Base("BasImp1", 2, "BASEIMP1"),
      campo::Tipo("Tipo1", 3, "TIPO1"),          campo::Calculado("Cuota1", 4, "CUOTA1"),
      campo::Epigrafe("Epigrafe2", 5, "EPI2"),   campo::Base("BasImp2", 6, "BASEIMP2"),
      campo::Tipo("Tipo2", 7, "TIPO2"),          campo::Calculado("Cuota2", 8, "CUOTA2"),
      campo::Epigrafe("Epigrafe3", 9, "EPI3"),   campo::Base("BasImp3", 10, "BASEIMP3"),
      campo::Tipo("Tipo3", 11, "TIPO3"),         campo::Calculado("Cuota3", 12, "CUOTA3"),
      campo::Epigrafe("Epigrafe4", 13, "EPI4"),  campo::Base("BasImp4", 14, "BASEIMP4"),
      campo::Tipo("Tipo4", 15, "TIPO4"),         campo::Calculado("Cuota4", 16, "CUOTA4"),
      campo::Calculado("CuoInt", 17, "CUOINT"),  campo::Importe("CuoDed", 18, "CUOTADED"),
      campo::Calculado("CuoIng", 19, "CUOING", true),
      campo::Descripcion("Epigrafe1Des"),        campo::Descripcion("Epigrafe2Des"),
      campo::Descripcion("Epigrafe3Des"),        campo::Descripcion("Epigrafe4Des"),
  };
  static constexpr LineaImpuesto lineas[] = {
      {"Epigrafe1", "Epigrafe1Des", "BasImp1", "Tipo1", "Cuota1"},
      {"Epigrafe2", "Epigrafe2Des", "BasImp2", "Tipo2", "Cuota2"},
      {"Epigrafe3", "Epigrafe3Des", "BasImp3", "Tipo3", "Cuota3"},
      {"Epigrafe4", "Epigrafe4Des", "BasImp4", "Tipo4", "Cuota4"},
  };
  static constexpr Total totales[] = {{"CuoInt", "Cuota1+Cuota2+Cuota3+Cuota4"}, {"CuoIng", "CuoInt-CuoDed"}};
};

// The program's one record of model 562.
cZuno562& g562();
