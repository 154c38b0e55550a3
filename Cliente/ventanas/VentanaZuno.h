#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "variant/Error.h"
#include "ventanas/Errores.h"
#include "ventanas/Formulario.h"
#include "ventanas/Puntero.h"

class QMdiArea;
class QMdiSubWindow;
class CajaImagen;

// The area the windows open in: the main window's, set while it exists.
void FijarAreaVentanas(QMdiArea* area);

// Tells when the first window opens and when the last one goes: a window is
// open from its show until it unloads. The main window's menus follow it.
class AvisoVentanas : public QObject {
  Q_OBJECT
 signals:
  void abiertasCambiadas(bool abiertas);
};
AvisoVentanas& avisoVentanas();

// While it lives the windows count as open: a window that unloads to open
// another in its place keeps the main window's menus shut between them.
class Relevo {
 public:
  Relevo();
  ~Relevo();
  Relevo(const Relevo&) = delete;
  Relevo& operator=(const Relevo&) = delete;
};

// Runs a handler of a window or of a page in it; an error it raises is
// reported with the window's name and the location "<objeto>.<procedimiento>".
template <class F>
void Manejar(const QString& ventana, const QString& objeto, const char* procedimiento, F&& manejador) {
  ManejarEvento(ventana, objeto + u'.' + QLatin1String(procedimiento), std::forward<F>(manejador));
}

// A window of the declarants and their returns, built from its design: shown
// modeless inside the main window's area (on its own when there is no main
// window), and unloaded, closed and deleted, when the user leaves it. It
// exists only while it is shown.
//
// What every such window shares lives here once: its error handling (a
// handler's error is reported with the window's name and the handler's
// location, and the window goes on), its picture buttons and their actions,
// the pending action of a record window (a button's action runs once the box
// being edited has been left), the question before unsaved changes are
// dropped, whichever way the window closes, and the refusal of a second
// action, or of a close, while an action is in the database. No key closes
// the window: its buttons take Enter, and Escape is left to the control with
// the focus (an open pick list hides). From its show until it unloads the
// window is open, which AvisoVentanas tells.
class VentanaZuno : public QWidget {
  Q_OBJECT
 public:
  // `ubicacion`: the object name its error locations begin with, when it is
  // not the window's own name ("frmZelImportar").
  VentanaZuno(const QString& nombre, std::span<const Control> diseno, const QString& ubicacion = {});
  // The controls' signals reach the window no more while its controls go.
  ~VentanaZuno() override;

  const Formulario& formulario() const { return f_; }

  // Shows the window with that size in twips, centred in the main window's
  // area, on its first row, with the focus on the control its load gave it or
  // else on its first control in tab order; it grows to hold its controls as
  // far as the area allows, and scrolls beyond.
  void Mostrar(int ancho, int alto);
  // The child window of the main window's area it shows in, or nullptr.
  QMdiSubWindow* marco() const;
  // Unloads the window, without asking.
  void Descargar();

  // The windows that exist, in the order they were made (one being unloaded until it goes).
  static const std::vector<VentanaZuno*>& existentes();
  // Whether any window is open (shown and not unloading), or a Relevo holds them so.
  static bool hayAbiertas();
  // The open window of class T (one being unloaded does not count), or nullptr.
  template <class T>
  static T* abierta() {
    for (VentanaZuno* w : existentes())
      if (auto* v = qobject_cast<T*>(w); v && !v->descargando_) return v;
    return nullptr;
  }
  // Opens the window of class T with that size in twips, or brings the open one forward.
  template <class T>
  static T* AbrirUnica(int ancho, int alto) {
    T* v = abierta<T>();
    if (v) {
      v->raise();
    } else {
      v = new T;
      v->Mostrar(ancho, alto);
    }
    return v;
  }

  // Runs a handler of the window; an error it raises is reported with the
  // window's name and the location "<ubicacion>.<procedimiento>".
  template <class F>
  void manejar(const char* procedimiento, F&& manejador) {
    Manejar(objectName(), ubicacion_, procedimiento, std::forward<F>(manejador));
  }

  // A picture button of a part the window holds (a page) runs `accion` as a
  // pending action (below), its handler reported as that part's `objeto`.
  void alPulsarPendiente(CajaImagen* boton, const QString& objeto, const char* procedimiento,
                         std::function<void()> accion);

 protected:
  // A user's action, run as the handler `procedimiento`; refused while
  // another action is in the database (the user clicked during its wait).
  template <class F>
  void actuar(const char* procedimiento, F&& accion) {
    if (!EnBaseDatos::activo()) manejar(procedimiento, std::forward<F>(accion));
  }
  // A picture button of the design runs `accion` when pressed, as the user's
  // action `procedimiento`.
  void alPulsar(QStringView boton, const char* procedimiento, std::function<void()> accion);
  // The same as a pending action: the box being edited is left first, the
  // focus moving to the button pressed, so that its leave handler has run
  // when the action runs; the action does not run when the leave handler
  // keeps the focus in the box.
  void alPulsarPendiente(QStringView boton, const char* procedimiento, std::function<void()> accion);

  // Whether the window holds changes not saved.
  virtual bool Modificado() const { return false; }
  // Asks before unsaved changes are dropped (message 88, title 206): true
  // when there are none or the user accepts.
  bool DescartarCambios();
  // What the window does with the changes it drops.
  virtual void Descartar() {}
  // The cancel of a record window: asks as above, drops the changes and unloads.
  void Cancelar();
  // The window's own work when it unloads, whichever way it goes.
  virtual void Form_Unload() {}
  // The window's own work each time it becomes the active window of the main
  // window's area (or, shown on its own, the active window): when it opens,
  // and again after another one was.
  virtual void Form_Activate() {}

  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

  Formulario f_;

 private:
  void Enfocar();
  // Runs Form_Activate, unless the window is unloading.
  void Activada();
  // Leaves the box being edited for the button pressed; false when the box kept the focus.
  bool DejarEdicion(QWidget* boton);

  QString ubicacion_;
  bool mostrada_ = false;
  bool descargando_ = false;
};

// While it lives the program is ending: the windows it closes go back to no other window.
class FinPrograma {
 public:
  FinPrograma();
  ~FinPrograma();
  FinPrograma(const FinPrograma&) = delete;
  FinPrograma& operator=(const FinPrograma&) = delete;

  static bool activo();
};

// Runs a routine of a window; an error it raises goes on with the routine's
// location in front of its description and a line break after it.
template <class F>
void TrasUbicacion(const QString& ubicacion, F&& trabajo) {
  try {
    trabajo();
  } catch (const plataforma::Error& e) {
    throw e.conDescripcion(ubicacion + e.description() + QStringLiteral("\r\n"));
  }
}
