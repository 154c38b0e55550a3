#pragma once

#include "ventanas/VentanaZuno.h"

class QTreeWidget;
class QTreeWidgetItem;
class QLineEdit;

// The declarant window: the current declarant in tagged boxes, pick lists for
// street type, province and municipality, OK to validate and save, Cancel.
class frmZunoDeclarante : public VentanaZuno {
  Q_OBJECT
 public:
  frmZunoDeclarante();

  // Opens the window on the current declarant (or brings it forward).
  static frmZunoDeclarante* Abrir();
  // The open window, or nullptr.
  static frmZunoDeclarante* abierta();

  void AnadirCaptions();
  void PresentarDatos();
  void Aceptar();

 public slots:
  // The picker buttons in their normal look; the change detection calls it by name.
  void PresentaBotones();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  bool Modificado() const override;
  void Descartar() override;
  void Form_Unload() override;

 private:
  void Form_Load();
  void Cambios();
  void MostrarPicker(QTreeWidget* lista);
  void Tomar(QTreeWidget* lista, bool conEnter);
  void ComprobarCodigo(QLineEdit* caja);
  void HabilitarMunicipio();

  bool CancelarPulsado = false;
};
