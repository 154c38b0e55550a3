#pragma once

#include <optional>

#include "avisos/Avisos.h"
#include "servicios/Contexto.h"
#include "ventanas/DialogoZuno.h"
#include "ventanas/Formulario.h"
#include "ventanas/Imagenes.h"

// The program's own message box: shows texto under titulo with Aceptar alone
// (information icon) or Aceptar and Cancelar (question icon), or the icon
// given; answers 1 for Aceptar and 2 for Cancelar, also left in RespuestaMensaje.
Integer Mensaje(const QString& texto, const QString& titulo, bool soloAceptar,
                std::optional<avisos::Icono> icono = std::nullopt);

// Makes the message box the one the platform's components and the library
// tell the user in (avisos::mensajero()); a message's detail goes to an error log.
void InstalarMensajero();

// The message box's window: it closes through its buttons alone, by the mouse
// or the keyboard (Tab moves between them, Enter answers; Escape does not). A text that
// does not fit its box shows whole: the window grows, up to the screen's
// height, and the text scrolls beyond.
class frmZunoMsgBox : public DialogoZuno {
  Q_OBJECT
 public:
  frmZunoMsgBox();

  void Aceptar();
  void Cancelar();

  const Formulario& formulario() const { return f_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  friend Integer Mensaje(const QString&, const QString&, bool, std::optional<avisos::Icono>);
  Formulario f_;
  bool respondido_ = false;
};
