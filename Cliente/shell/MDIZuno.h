#pragma once

#include <QMainWindow>
#include <functional>

#include "com/Referencia.h"
#include "servicios/Contexto.h"

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

// The windows of declarants and their returns, given by the module that
// makes them; until it does, the commands that open them stay disabled.
struct VentanasDeclarantes {
  std::function<void()> NuevoDeclarante;                // the declarant window, for a new one
  std::function<void(Long modo)> ListaDeclarantes;      // the declarant list: 0 open, 1 delete
  std::function<void(Long csde)> ListaDeclaraciones;    // a declarant's list of returns
  std::function<void()> Exportar;
  std::function<void()> Importar;
  std::function<Variant()> ObtDecl;                     // code, NIF and name, newest first; Null when none
};
VentanasDeclarantes& ventanasDeclarantes();

// The main window: the multiple-document area every declarant and return
// window opens in, with the menus and the toolbar.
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

  // Title, menu captions, tooltips and Qt's own texts in the current language.
  void Anadir_captions();
  void Deshabilitar();
  void Habilitar();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void crearMenus();
  void crearBarra();
  void ordenar(QAction* a, const QString& ubicacion, std::function<void()> orden);
  void ponerDisponible(QAction* a, bool habilitado);
  void habilitarMenus(bool habilitados);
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
};
