#pragma once

#include "ventanas/VentanaZuno.h"

class QTreeWidget;

// The first step of the export: the declarants of the database, those chosen
// for export, the buttons that move them one at a time or all at once, and
// Aceptar, which hands the chosen codes to the export and opens its file window.
class frmZunoExpDeclarantes : public VentanaZuno {
  Q_OBJECT
 public:
  frmZunoExpDeclarantes();

  // Shows the export window of the main window's export command.
  static void Abrir();

 protected:
  void Form_Activate() override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void AnadirCaptions();
  void InicializarLista();
  void RellenarLista(QTreeWidget* lista);
  void PresentaBotones();
  void MoverUnoF();
  void MoverUnoB();
  void MoverTodosF();
  void MoverTodosB();
  void Aceptar();
  void Cancelar();
  void Click(QTreeWidget* lista);

  QTreeWidget* lista(QStringView nombre) const;
};
