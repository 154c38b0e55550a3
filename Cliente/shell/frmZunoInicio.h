#pragma once

#include <QWidget>

#include "shell/Formulario.h"

// The splash window: bilingual title, version and description; it stays at
// least until the clock, read to the whole second, reaches its start plus
// 4 seconds.
class frmZunoInicio : public QWidget {
  Q_OBJECT
 public:
  frmZunoInicio();

  // Shows the window and waits, handing control to the window system.
  void Cargar();

  const Formulario& formulario() const { return f_; }

 private:
  Formulario f_;
};
