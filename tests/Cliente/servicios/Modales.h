#pragma once

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

#include "ventanas/frmZunoMsgBox.h"

// Answers the next modal window of a class once it shows: the tests answer
// the windows that the routines under test show and wait for.
class RespuestaModal {
 public:
  RespuestaModal(const char* clase, std::function<void(QWidget*)> accion) {
    reloj_.setInterval(10);
    QObject::connect(&reloj_, &QTimer::timeout, [this, clase, accion] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible() || !modal->inherits(clase)) return;
      reloj_.stop();
      vista_ = true;
      accion(modal);
    });
    reloj_.start();
  }

  bool vista() const { return vista_; }

 private:
  QTimer reloj_;
  bool vista_ = false;
};

// The text that a message box of the program shows.
inline QString TextoDelMensaje(QWidget* caja) {
  return static_cast<frmZunoMsgBox*>(caja)->formulario().control<QPlainTextEdit>(u"txtMensaje")->toPlainText();
}
