#pragma once

#include <QString>
#include <cstdint>

#include "servicios/Contexto.h"

class QWidget;

// The header of a new return, or of a saved one whose excise code and
// establishment change: model, fiscal year, period, excise code and its type,
// tariff flag, establishment number and address, competent administration.
// It fills the pickers of the new-return panel, suggests the next period,
// validates the header and saves it through the library.
class cZunoNuevaDec {
 public:
  // The panel's mode, kept for the caller: 0 a new return is being entered,
  // 1 a saved return is shown or changed, 2 the panel has ended.
  Long Estado() const { return estado_; }
  void setEstado(Long v) { estado_ = v; }
  // The three below are stored without the blanks around them.
  QString NESTAB() const { return nestab_; }
  void setNESTAB(const QString& v) { nestab_ = v.trimmed(); }
  QString ADMCOM() const { return admcom_; }
  void setADMCOM(const QString& v) { admcom_ = v.trimmed(); }
  QString DIRESTAB() const { return direstab_; }
  void setDIRESTAB(const QString& v) { direstab_ = v.trimmed(); }
  // "N" for the later tariff, else "".
  QString TipoTarifa() const { return tipoTarifa_; }
  void setTipoTarifa(const QString& v) { tipoTarifa_ = v; }
  // " ", "C.A.R.", "CENTRALIZADA", "CODIGO CAE - CIE", or after loading a
  // return with an excise code, "CAE - CIE".
  QString TipoCAE() const { return tipoCAE_; }
  void setTipoCAE(const QString& v) { tipoCAE_ = v; }
  QString NoCAE() const { return noCAE_; }
  void setNoCAE(const QString& v) { noCAE_ = v; }
  Long Ejercicio() const { return ejercicio_; }
  void setEjercicio(Long v) { ejercicio_ = v; }
  // Month 1 to 12, a quarter's last month, 12 for the year; 0 none.
  Integer Periodo() const { return periodo_; }
  void setPeriodo(Integer v) { periodo_ = v; }
  // 1 monthly, 2 quarterly, 4 annual.
  std::uint8_t Periodicidad() const { return periodicidad_; }
  void setPeriodicidad(std::uint8_t v) { periodicidad_ = v; }
  QString Modelo() const { return modelo_; }
  void setModelo(const QString& v) { modelo_ = v; }
  // The return's code; 0 for a return not saved yet.
  Long CSDC() const { return csdc_; }
  void setCSDC(Long v) { csdc_ = v; }

  // Everything empty or 0 but Estado.
  void InicializaDatos();
  // The pickers of the window, reached by name: lsvPeriodos with the periods
  // the model allows in the fiscal year, lsvCAE with the excise-code types,
  // lsvModelo with the models of the year in txtEjercicio, lsvAdmCom with the
  // competent administrations (keys "_" + code).
  void CargaPeriodos(QWidget* frmFormulario);
  void CargarTiposCAE(QWidget* frmFormulario);
  void CargaModelos(QWidget* frmFormulario);
  void CargaAdmCom(QWidget* frmFormulario);
  // The name of a competent administration, in Spanish for "C", else in Basque.
  Variant CargaAdmComDes(const QString& strAdmComID, const QString& idioma);
  // Periodo from a period's caption.
  void ObtPeriodo(const QString& strPeriodo);
  // Saves the header; answers the return's code (a new one for CSDC 0).
  Long GuardarDeclaracion();
  // True when the header is right; otherwise the validation-error list shows
  // every error and it answers False.
  bool ValidarDatos();
  // The period that follows the latest return of the current declarant's
  // list whose model, fiscal year and period can be read; none without one.
  void Sugerencia();
  // Loads the header of CSDC.
  void ObtenerDeclaracion();

  // The header array handed to the library (slots 0 to 12).
  Variant BufferNuevaDec() const;
  // The validation errors: (row 0 the order key, row 1 the code; one column
  // per error in the order of the checks); Empty when the header is right.
  Variant Errores() const;

 private:
  Long estado_ = 0;
  QString nestab_, admcom_, direstab_, tipoTarifa_, tipoCAE_, noCAE_, modelo_;
  Long ejercicio_ = 0;
  Integer periodo_ = 0;
  std::uint8_t periodicidad_ = 0;
  Long csdc_ = 0;
};

inline cZunoNuevaDec& gNuevaDec() { return contexto().global<cZunoNuevaDec>(); }
