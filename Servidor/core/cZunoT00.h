#pragma once

#include <QString>

#include "variant/Variant.h"

// The settings row of T00_GENERAL, on the modify database the connection has open.
class cZunoT00 {
 public:
  plataforma::Integer ActOnline() const { return actOnline_; }
  void setActOnline(plataforma::Integer valor) { actOnline_ = valor; }
  const QString& idioma() const { return idioma_; }
  void setIdioma(const QString& valor) { idioma_ = valor; }

  void GuardarActOnline();
  plataforma::Integer ObtenerActOnline();
  QString ObtenerIdioma();
  void GuardarIdioma();

 private:
  plataforma::Integer actOnline_ = 0;
  QString idioma_;
};
