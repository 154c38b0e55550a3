#pragma once

#include <QStringList>
#include <vector>

#include "servicios/Contexto.h"
#include "ventanas/DialogoZuno.h"
#include "ventanas/Formulario.h"

// The validation-error list. vBufferErrores is a two-dimensional array
// (row, entry): row 0 the order key, row 1 the error code; the window shows
// every entry's message, numbered, in ascending order of the keys.
class frmZunoListaErrores : public DialogoZuno {
  Q_OBJECT
 public:
  frmZunoListaErrores();

  Variant vBufferErrores;

  // Fills the list from vBufferErrores (also done when the window shows).
  void RellenarListaDeErrores();

  // The lines that show message number n: up to three, broken at blanks.
  static QStringList LineasDeError(int n, const QString& mensaje);
  // The message of a validation error code in the current language.
  static QString ObtenerMensajeError(Integer codigo);

  const Formulario& formulario() const { return f_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Formulario f_;
};

// Shows the validation errors of `errores` modally; returns when the user
// has closed the list.
void MostrarListaErrores(const Variant& errores);
// The list of those error codes as vBufferErrores takes it, each with the
// order key 0, in order; Empty for none.
Variant ListaDeErrores(const std::vector<Integer>& codigos);
