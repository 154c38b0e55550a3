#pragma once

#include <QWidget>

#include "variant/Error.h"

class QMdiArea;

// The area the windows open in: the main window's, set while it exists.
void FijarAreaVentanas(QMdiArea* area);

// A window of the declarants: shown modeless inside the main window's area
// (on its own when there is no main window), and unloaded, closed and
// deleted, when the user leaves it. It exists only while it is shown.
class VentanaZuno : public QWidget {
  Q_OBJECT
 public:
  explicit VentanaZuno(const QString& nombre);
  // The controls' signals reach the window no more while its controls go.
  ~VentanaZuno() override;

  // Shows the window with that size in twips, centred in the main window's area.
  void Mostrar(int ancho, int alto);
  // Unloads the window, without asking.
  void Descargar();

 protected:
  // A close the window did not start itself (the close box, the end of the
  // program): false keeps the window open.
  virtual bool PuedeCerrarse() { return true; }
  // The window's own work when it unloads, whichever way it goes.
  virtual void Form_Unload() {}

  void closeEvent(QCloseEvent* e) override;

 private:
  bool descargando_ = false;
};

// Runs a routine of a window; an error it raises goes on with the routine's
// location in front of its description and a line break after it.
template <class F>
void TrasUbicacion(const QString& ubicacion, F&& trabajo) {
  try {
    trabajo();
  } catch (const plataforma::Error& e) {
    throw plataforma::Error(e.number(), e.source(), ubicacion + e.description() + QStringLiteral("\r\n"));
  }
}
