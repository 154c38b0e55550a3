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
  // The fields and their place in the save buffer and the load array (table T04_Tipologia2).
  static constexpr com::Campo campos[] = {
      campo::Elegido("Epigrafe1", 1, "EPI1"), campo::Base("BasImp1", 2, "BASEIMP1"),
      campo::Grado("Grado1", 3, "GRADO1"),            campo::Tipo("Tipo1", 4, "TIPO1"),
      campo::Calculado("Cuota1", 5, "CUOTA1"),
      campo::Elegido("Epigrafe2", 6, "EPI2"), campo::Base("BasImp2", 7, "BASEIMP2"),
      campo::Grado("Grado2", 8, "GRADO2"),            campo::Tipo("Tipo2", 9, "TIPO2"),
      campo::Calculado("Cuota2", 10, "CUOTA2"),
      campo::Elegido("Epigrafe3", 11, "EPI3"), campo::Base("BasImp3", 12, "BASEIMP3"),
      campo::Grado("Grado3", 13, "GRADO3"),             campo::Tipo("Tipo3", 14, "TIPO3"),
      campo::Calculado("Cuota3", 15, "CUOTA3"),
      campo::Elegido("Epigrafe4", 16, "EPI4"), campo::Base("BasImp4", 17, "BASEIMP4"),
      campo::Grado("Grado4", 18, "GRADO4"),             campo::Tipo("Tipo4", 19, "TIPO4"),
      campo::Calculado("Cuota4", 20, "CUOTA4"),
      campo::Elegido("Epigrafe5", 21, "EPI5"), campo::Base("BasImp5", 22, "BASEIMP5"),
      campo::Grado("Grado5", 23, "GRADO5"),             campo::Tipo("Tipo5", 24, "TIPO5"),
      campo::Calculado("Cuota5", 25, "CUOTA5"),
      campo::Elegido("Epigrafe6", 26, "EPI6"), campo::Base("BasImp6", 27, "BASEIMP6"),
      campo::Grado("Grado6", 28, "GRADO6"),             campo::Tipo("Tipo6", 29, "TIPO6"),
      campo::Calculado("Cuota6", 30, "CUOTA6"),
      campo::Calculado("CuoInt", 31, "CUOINT"),  campo::Importe("CuoDed", 32, "CUOTADED"),
      campo::Calculado("CuoIng", 33, "CUOING", true),
      campo::MarcaGrado("Grado1BD"), campo::MarcaGrado("Grado2BD"), campo::MarcaGrado("Grado3BD"),
      campo::MarcaGrado("Grado4BD"), campo::MarcaGrado("Grado5BD"), campo::MarcaGrado("Grado6BD"),
      campo::Descripcion("Epigrafe1Des"), campo::Descripcion("Epigrafe2Des"), campo::Descripcion("Epigrafe3Des"),
      campo::Descripcion("Epigrafe4Des"), campo::Descripcion("Epigrafe5Des"), campo::Descripcion("Epigrafe6Des"),
  };
  static constexpr LineaImpuesto lineas[] = {
      {"Epigrafe1", "Epigrafe1Des", "BasImp1", "Tipo1", "Cuota1", "Grado1", "Grado1BD"},
      {"Epigrafe2", "Epigrafe2Des", "BasImp2", "Tipo2", "Cuota2", "Grado2", "Grado2BD"},
      {"Epigrafe3", "Epigrafe3Des", "BasImp3", "Tipo3", "Cuota3", "Grado3", "Grado3BD"},
      {"Epigrafe4", "Epigrafe4Des", "BasImp4", "Tipo4", "Cuota4", "Grado4", "Grado4BD"},
      {"Epigrafe5", "Epigrafe5Des", "BasImp5", "Tipo5", "Cuota5", "Grado5", "Grado5BD"},
      {"Epigrafe6", "Epigrafe6Des", "BasImp6", "Tipo6", "Cuota6", "Grado6", "Grado6BD"},
  };
  static constexpr Total totales[] = {{"CuoInt", "Cuota1+Cuota2+Cuota3+Cuota4+Cuota5+Cuota6"},
                                      {"CuoIng", "CuoInt-CuoDed"}};
};

// The program's one record of model 561.
cZuno561& g561();
