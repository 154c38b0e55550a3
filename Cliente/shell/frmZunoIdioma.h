#pragma once


#include "ventanas/DialogoZuno.h"
#include "ventanas/Formulario.h"

// The first-run language window, bilingual: a picture button per language
// and the choice of the update check at start, saved at each change; it is
// accepted once a language is chosen.
class frmZunoIdioma : public DialogoZuno {
  Q_OBJECT
 public:
  explicit frmZunoIdioma(QWidget* principal);
  const Formulario& formulario() const { return f_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Elegir(const QString& codigo);
  Formulario f_;
};

// The preferences window: language, update check at start, update now;
// accepted, the choices are saved. Its saved values and captions are loaded
// again each time another window of the program gives it back the activation.
class frmZunoPreferencias : public DialogoZuno {
  Q_OBJECT
 public:
  explicit frmZunoPreferencias(QWidget* padre);
  const Formulario& formulario() const { return f_; }

 signals:
  // The update check handed the download to the browser: the program ends.
  void terminar();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void Cargar();
  void Aceptar();
  Formulario f_;
  QString idiomaPendiente_;
  bool recargar_ = false;  // another window of the program took the activation
};
