#pragma once

#include <QString>

#include "com/Adaptador.h"
#include "shell/Contexto.h"

// The program's record of one declarant: the current declarant, which every
// return reads. It loads, checks, saves and deletes itself through the
// library. Its bound fields and Modificado are also reached by name, for the
// field binding of the declarant window.
class cZunoDeclarante : public com::Clase<cZunoDeclarante> {
 public:
  static const com::TablaMiembros<cZunoDeclarante>& miembros();

  // 0 an existing declarant, loaded by its code; 2 a new one.
  Long Modo() const { return modo_; }
  void setModo(Long v) { modo_ = v; }
  Long CSDE() const { return csde_; }
  void setCSDE(Long v) { csde_ = v; }
  QString Nombre() const { return nombre_; }
  void setNombre(const QString& v) { nombre_ = v; }
  QString NIF() const { return nif_; }
  void setNIF(const QString& v) { nif_ = v; }
  QString Siglas() const { return siglas_; }
  void setSiglas(const QString& v) { siglas_ = v; }
  QString Domicilio() const { return domicilio_; }
  void setDomicilio(const QString& v) { domicilio_ = v; }
  Long Numero() const { return numero_; }
  void setNumero(Long v) { numero_ = v; }
  QString Mano() const { return mano_; }
  void setMano(const QString& v) { mano_ = v; }
  QString Letra() const { return letra_; }
  void setLetra(const QString& v) { letra_ = v; }
  QString Escal() const { return escal_; }
  void setEscal(const QString& v) { escal_ = v; }
  QString Piso() const { return piso_; }
  void setPiso(const QString& v) { piso_ = v; }
  Integer Provin() const { return provin_; }
  void setProvin(Integer v) { provin_ = v; }
  Integer CMuni() const { return cmuni_; }
  void setCMuni(Integer v) { cmuni_ = v; }
  Integer Telepre() const { return telepre_; }
  void setTelepre(Integer v) { telepre_ = v; }
  Long CPost() const { return cpost_; }
  void setCPost(Long v) { cpost_ = v; }
  QString Munici() const { return munici_; }
  void setMunici(const QString& v) { munici_ = v; }
  Long TelNum() const { return telnum_; }
  void setTelNum(Long v) { telnum_ = v; }
  // The record differs from what was loaded or last saved.
  bool Modificado() const { return modificado_; }
  void setModificado(bool v) { modificado_ = v; }
  // The window that opened the declarant window: 0 the main window, 3 the list of returns.
  Long Procedencia() const { return procedencia_; }
  void setProcedencia(Long v) { procedencia_ = v; }

  // Clears Modificado; Modo 0 loads the declarant of CSDE, Modo 2 empties the record.
  void InicializaDatos();
  // Copies the stored declarant of that code into the fields (CSDE is kept).
  void CargarDeclarante(Long codigo);
  // Saves the record, a new declarant with Modo 2; answers its code.
  Long GuardarDeclarante();
  // The code of a declarant holding that NIF; 0 when none does.
  Long NifRepetido(const QString& nif);
  // The validation errors, a two-row table (order key, code) with one column
  // per error in the order of the checks; Empty when none was found.
  Variant ErroresValidacion();
  // True when the record is right; otherwise its errors are listed and it answers False.
  bool ValidarDatos();
  // Deletes the declarant of CSDE (not its returns); the fields stay.
  void EliminarDeclarante();
  // Whether the declarant of CSDE has at least one return.
  bool TieneDeclaraciones();

 private:
  // Whether a declarant other than this one holds the record's NIF.
  bool NifDeOtroDeclarante();

  Long modo_ = 0, csde_ = 0, numero_ = 0, cpost_ = 0, telnum_ = 0, procedencia_ = 0;
  QString nombre_, nif_, siglas_, domicilio_, mano_, letra_, escal_, piso_, munici_;
  Integer provin_ = 0, cmuni_ = 0, telepre_ = 0;
  bool modificado_ = false;
};

// The current declarant.
cZunoDeclarante& gDeclarante();
