#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "com/Campos.h"
#include "servicios/Contexto.h"

// The program's record of one declarant: the current declarant, which every
// return reads. It loads, checks, saves and deletes itself through the
// library. Its fields and Modificado are also reached by name, for the field
// binding of the declarant window.
class cZunoDeclarante : public com::RegistroDeclarado<cZunoDeclarante> {
 public:
  // The fields: property, its slot in the declarant array on save and on load,
  // type, the tag of its box, the pattern and zero of the box, its value when cleared.
  static constexpr com::Campo campos[] = {
      {"CSDE", 0, com::SinRanura, com::Tipo::Long},
      {"NIF", 1, 1, com::Tipo::Texto, "NIF"},
      {"Nombre", 2, 2, com::Tipo::Texto, "NOMBRE"},
      {"Siglas", 3, 3, com::Tipo::Texto, "SIGLAS", nullptr, true, "CL"},
      {"Domicilio", 4, 4, com::Tipo::Texto, "DOMICILIO"},
      {"Numero", 5, 5, com::Tipo::Long, "NUMERO"},
      {"Letra", 6, 6, com::Tipo::Texto, "LETRA"},
      {"Escal", 7, 7, com::Tipo::Texto, "ESCAL"},
      {"Piso", 8, 8, com::Tipo::Texto, "PISO"},
      {"Mano", 9, 9, com::Tipo::Texto, "MANO"},
      {"Provin", 10, 10, com::Tipo::Integer, "PROVIN", "00", false, "20"},
      {"CPost", 11, 11, com::Tipo::Long, "CPOST", "00000"},
      {"CMuni", 12, 12, com::Tipo::Integer, "CODMUN", "00"},
      {"Munici", 13, 13, com::Tipo::Texto, "MUNICI"},
      {"Telepre", 14, 14, com::Tipo::Integer, "TELPRE"},
      {"TelNum", 15, 15, com::Tipo::Long, "TELNUM"},
  };
  // The declarant array sent on save: slots 0 to 17, the last two empty.
  static constexpr int UltimaRanura = 17;

  static const com::TablaMiembros<cZunoDeclarante>& miembros();

  // 0 an existing declarant, loaded by its code; 2 a new one.
  Long Modo() const { return modo_; }
  void setModo(Long v) { modo_ = v; }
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
  // The captions of the fields the last load could not read (held empty);
  // none once the record is saved or emptied.
  QStringList Ilegibles() const;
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

  Long modo_ = 0, procedencia_ = 0;
  bool modificado_ = false;
  QList<int> ilegibles_;  // the slots of the fields the last load could not read
};

// The caption in the declarant window of the field of a declarant-array slot
// (1 to 15; 0 the code, which the window does not show), in the interface language.
QString RotuloDeclarante(int ranura);

// The current declarant.
cZunoDeclarante& gDeclarante();
// Makes the declarant's fields known to the binder (typology 0).
void RegistrarEnlacesDeclarante();
