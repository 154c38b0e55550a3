#pragma once


#include "ventanas/DialogoZuno.h"
#include "ventanas/Formulario.h"

// The About box: version and the program's description in the current language.
class frmZunoAbout : public DialogoZuno {
  Q_OBJECT
 public:
  explicit frmZunoAbout(QWidget* padre);
  const Formulario& formulario() const { return f_; }

 private:
  Formulario f_;
};
