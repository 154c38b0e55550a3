#pragma once

#include "com/Adaptador.h"

// "SvrOrtuLib.cMiscelaneos": tax-number and bank-account checks, padding,
// the department's name and the online-assistance pages.
//
// The department's names and the pages' addresses are settings of the INI
// file ortulib::archivoAjustes(), one key per language:
//   [Korvalis]          cas=Diputación Foral de Lorvena   eus=Lorvenako Foru Aldundia
//   [AccesoAyuOnline]   cas=<address>                      eus=<address>
//   [MostrarOnlineInfo] cas=<address>                      eus=<address>
// idioma 0 is Spanish (cas), any other value Basque (eus). An address that is
// no http or https page is refused, never opened.
class cMiscelaneos : public com::Clase<cMiscelaneos> {
 public:
  static const com::TablaMiembros<cMiscelaneos>& miembros();

  void setIdioma(plataforma::Integer v) { idioma_ = v; }
  // The pages open in the desktop's browser: no window of ours needs a parent.
  void setParent(plataforma::Long) {}

  // True when the text (blanks around it ignored, any case) is a NIF of a
  // DNI, a NIF of the forms K, L and M, a NIE (X, Y, Z) or a company's tax
  // code, with its right control character; False otherwise.
  bool ValidaNifCif(const QString& nif) const;

  // 0 when the account is good; above 0 when it is rejected:
  // 1 a part is not all digits of its length (4, 4, 2, 10), 2 the bank is
  // not in `bancos` (the bank list: codes in field 0 of a (field, row)
  // array; Null for none), 3 the control digits are wrong.
  // The last two arguments are taken and carry no meaning here.
  plataforma::Integer validarCta(const plataforma::Variant& bancos, const QString& entidad, const QString& oficina,
                                 const QString& dc, const QString& cuenta, bool, bool) const;

  // `texto` followed by the first character of `relleno` up to `longitud`
  // characters, cut to `longitud` when longer.
  QString rellena(const QString& texto, plataforma::Integer longitud, const QString& relleno) const;

  // The department's name in the language of idioma.
  QString Korvalis() const;

  void AccesoAyuOnline() const;
  void MostrarOnlineInfo() const;

 private:
  QString ajuste(const char* grupo, const char* cas, const char* eus) const;
  void abrir(const char* grupo, const char* cas, const char* eus) const;

  plataforma::Integer idioma_ = 0;
};
