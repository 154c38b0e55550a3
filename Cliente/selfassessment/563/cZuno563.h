#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The record of the alcohol and spirits return (model 563): two tax lines,
// the gross quota, the deductions and the amount to pay.
class cZuno563 : public RegistroAutoliquidacion<cZuno563> {
 public:
  static constexpr const char* Clase = "cZuno563";
  static constexpr Long Tipologia = 4;
  // The fields and their place in the save buffer and the load array (table T06_Tipologia4).
  static constexpr com::Campo campos[] = {
      campo::Epigrafe("Epigrafe1", 1, "EPI1"),  campo::Base("BasImp1", 2, "BASEIMP1"),
      campo::Tipo("Tipo1", 3, "TIPO1"),         campo::Calculado("Cuota1", 4, "CUOTA1"),
      campo::Epigrafe("Epigrafe2", 5, "EPI2"),  campo::Base("BasImp2", 6, "BASEIMP2"),
      campo::Tipo("Tipo2", 7, "TIPO2"),         campo::Calculado("Cuota2", 8, "CUOTA2"),
      campo::Calculado("CuoInt", 9, "CUOINT"),  campo::Importe("CuoDed", 10, "CUOTADED"),
      campo::Calculado("CuoIng", 11, "CUOING", true),
      campo::Descripcion("Epigrafe1Des"),       campo::Descripcion("Epigrafe2Des"),
  };
  static constexpr LineaImpuesto lineas[] = {
      {"Epigrafe1", "Epigrafe1Des", "BasImp1", "Tipo1", "Cuota1"},
      {"Epigrafe2", "Epigrafe2Des", "BasImp2", "Tipo2", "Cuota2"},
  };
  static constexpr Total totales[] = {{"CuoInt", "Cuota1+Cuota2"}, {"CuoIng", "CuoInt-CuoDed"}};
};

// The program's one record of model 563.
cZuno563& g563();
