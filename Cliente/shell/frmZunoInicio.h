#pragma once

#include <QWidget>

#include "ventanas/Formulario.h"

// The splash window: bilingual title, version and description; it stays at
// least until the clock, read to the whole second, reaches its start plus
// 4 seconds, the wait measured on the monotonic clock so that a clock set
// back holds it no longer.
class frmZunoInicio : public QWidget {
  Q_OBJECT
 public:
  frmZunoInicio();

  // Shows the window, runs the update check when the setting is 1, and waits,
  // handing control to the window system. False when the check handed the
  // download to the browser and the program ends.
  bool Cargar();

  const Formulario& formulario() const { return f_; }

 private:
  Formulario f_;
};
