#pragma once

#include <QMainWindow>
#include <QList>
#include <functional>

#include "com/Referencia.h"
#include "servicios/Contexto.h"

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

// The main window: the multiple-document area every declarant and return
// window opens in, with the menus and the toolbar. It owns their state: shut
// (the declarant and utilities menus, the toolbar's buttons but help, the
// recent entries hidden) while a window is open or the language is asked,
// open again, the recent entries rebuilt, once none is. A command of the
// menus is given by the part that has its window; until then it stays
// disabled.
class MDIZuno : public QMainWindow {
  Q_OBJECT
 public:
  MDIZuno();
  ~MDIZuno() override;

  // The main window of the run, or nullptr before it exists.
  static MDIZuno* principal();

  QMdiArea* area() const { return area_; }
  // A menu item or toolbar button by its name ("mnuSalir", "Salir").
  QAction* accion(const QString& nombre) const;
  QMenu* menu(const QString& nombre) const;
  QToolBar* barra() const { return barra_; }

  // Gives the menu item `nombre` its command, run as the main window's
  // handler `procedimiento` ("mnuNuedec_Click"); its toolbar button runs it too.
  void ordenar(const QString& nombre, const char* procedimiento, std::function<void()> orden);
  // The recent entries: the declarants they show (code, NIF and name, the
  // newest first; Null when none) and the command that opens one.
  void ordenarRecientes(std::function<Variant()> declarantes, std::function<void(Long csde)> abrir);

  // Title, menu captions, tooltips and Qt's own texts in the current language.
  void Anadir_captions();
  // Sets the menus' state from the windows open: the one place it is set.
  void PonerMenus();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void crearMenus();
  void crearBarra();
  void conectar(QAction* a, const QString& ubicacion, std::function<void()> orden);
  bool disponible(const QAction* a) const;
  void ponerDisponible(QAction* a, bool habilitado);
  void habilitarMenus(bool habilitados);
  void Deshabilitar();
  void Habilitar();
  void AbrirMenus();
  void PrimeraActivacion();
  com::Referencia Copias(bool backup);
  void Backup();
  void Restore();
  void CopiaHecha(com::Referencia& copia, int aviso, int titulo);
  void Miscelaneos(const QString& metodo, bool conParent);

  QMdiArea* area_;
  QToolBar* barra_ = nullptr;
  bool primeraActivacion_ = true;
  bool preguntandoIdioma_ = false;
  QList<const QAction*> ordenadas_;  // the menu items given a command
  std::function<Variant()> declarantes_;
};

// Gives the main window's declarant commands and recent entries the windows they open.
void ConectarDeclarantes(MDIZuno& principal);
