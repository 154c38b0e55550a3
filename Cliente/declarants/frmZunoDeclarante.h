#pragma once

#include "ventanas/VentanaZuno.h"

class QLineEdit;
class Selector;

// The declarant window: the current declarant in tagged boxes, pick lists for
// street type, province and municipality, OK to validate and save, Cancel.
class frmZunoDeclarante : public VentanaZuno {
  Q_OBJECT
 public:
  // A pick list of the window, with its boxes and button (the window's table).
  struct Picker;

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
  Selector* lista(const Picker& p) const;
  void MostrarPicker(const Picker& p);
  void Tomar(const Picker& p, const QString& clave, bool conEnter);
  void ComprobarCodigo(const Picker& p, QLineEdit* caja);
  void AlEntrar(QWidget* control);
  void AlSalir(QWidget* control, Qt::FocusReason razon);
  void HabilitarMunicipio();
  void ComprobarPendiente();
  void CancelarConPregunta();

  bool CancelarPulsado = false;           // while Cancel acts
  const Picker* sinComprobar_ = nullptr;  // the code box left for Cancelar, its look-up not run
};
