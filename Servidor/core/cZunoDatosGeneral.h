#pragma once

#include "CatalogoModelos.h"
#include "core/ArraysRecordset.h"
#include "core/RutasBD.h"

// Reference data of the read database and the settings of the modify database.
class cZunoDatosGeneral : public com::Clase<cZunoDatosGeneral>, public RutasBD {
 public:
  static const com::TablaMiembros<cZunoDatosGeneral>& miembros();

  void CargarResultado(const QString& strCadena, Variant& vBufferResultado);
  QString ObtenerNombreProvincia(plataforma::Integer intCod, plataforma::Integer lngIdioma);
  QString ObtenerNombreMunicipio(plataforma::Integer intCod, plataforma::Integer lngIdioma);
  QString ObtenerNombreCalle(const QString& strCodVia, plataforma::Integer lngIdioma);
  void CargarDatosGenerales(Variant& vBufferResultado);
  Variant CargarTipImp(plataforma::Integer intEjercicio, plataforma::Integer intPeriodo);
  QString ObtenerIdioma();
  plataforma::Integer ObtenerActOnline();
  void CambiarIdioma(const QString& sidioma);
  Variant GuardarActOnline(plataforma::Integer intActOnline);
  QString ObtenerURLAct();
  // The code rows of `strModelo` whose kind is one of `vTipos` (a text or an
  // array of texts), by code; Null when none.
  Variant CargarListasProd(const QString& strModelo, const Variant& vTipos);
  Variant RellenarBancos();
};

// The program's first and last fiscal years, the bounds that the read
// database's T00_GENERAL gives; opens and closes the read database.
catalogo::Ejercicios EjerciciosDelPrograma();
