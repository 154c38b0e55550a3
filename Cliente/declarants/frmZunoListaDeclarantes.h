#pragma once

#include "ventanas/VentanaZuno.h"

// The declarant list window: in open mode the chosen declarant becomes the
// current one and its list of returns opens; in delete mode the chosen
// declarant is deleted after a question, unless it has returns.
class frmZunoListaDeclarantes : public VentanaZuno {
  Q_OBJECT
 public:
  frmZunoListaDeclarantes();

  // Opens the window in the mode of gListaDeclarantes (or brings it forward).
  static frmZunoListaDeclarantes* Abrir();
  // The open window, or nullptr.
  static frmZunoListaDeclarantes* abierta();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AnadirCaptions();
  void InicializarDatos();
  void InicializarLista();
  void RellenarLista();
  void PresentaBotones();
  void Aceptar();
  void Cancelar();
  void Ordenar(int columna);
};
