#pragma once

#include "ventanas/VentanaZuno.h"

// The window that imports declarants from a declarant file: the file (by
// default "Declaran.txt" in the program's folder), the option to replace
// existing declarants without asking, and after the import the counts and,
// when lines were refused, the path of the error log.
class frmZunoImpDeclarantes : public VentanaZuno {
  Q_OBJECT
 public:
  frmZunoImpDeclarantes();

  // Shows the import window of the main window's import command.
  static void Abrir();

  void AnadirCaptions();
  void InicializarDatos();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Aceptar();
  void Continuar();
  void Explorar();
  void Importar();
  void chkAutomatico_Click();
};
