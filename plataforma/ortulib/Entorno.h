#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace ortulib {

// A file the user is asked to choose.
struct PeticionArchivo {
  enum Tipo { Guardar, Abrir };
  Tipo tipo;
  QWidget* padre;
  QString titulo;
  QString inicial;  // path the dialog starts at
  QString filtro;   // Qt name filter
};

// A question the user answers yes or no.
struct Pregunta {
  QWidget* padre;
  QString titulo;
  QString texto;
};

// What the component asks of the desktop; the program and tests replace these.
struct Entorno {
  // The chosen path, or the empty text when the user cancels (QFileDialog).
  std::function<QString(const PeticionArchivo&)> elegirArchivo;
  // Opens a page in the desktop's browser; false when it cannot (QDesktopServices).
  std::function<bool(const QUrl&)> abrirPagina;
  // True when the user answers yes (the message box of avisos::mensajero()).
  std::function<bool(const Pregunta&)> preguntar;
  // Why a file could not be written, from the system's error (errno), in the
  // user's words; the system's own text unless the program says otherwise.
  std::function<QString(int)> motivo;
  // The files no backup is written over: the program's own (its databases,
  // its lock), by the names it finds them at. None unless the program says.
  std::function<QStringList()> vedados;
  // The INI file of the component's settings: the department's names and the
  // addresses of the online-assistance pages. Empty: "SvrOrtuLib.ini" beside the program.
  QString ajustes;
};

Entorno& entorno();

// The settings file in use.
QString archivoAjustes();

}  // namespace ortulib
