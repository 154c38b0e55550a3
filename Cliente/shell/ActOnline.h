#pragma once

#include <QString>

#include "servicios/Contexto.h"
#include "ventanas/DialogoZuno.h"
#include "ventanas/Formulario.h"

// The state of the online update check; one instance for the run (gActOnline).
class cZunoActOnline {
 public:
  Long ComVer = 0;  // 1 once a check found another version offered; never back to 0
  Long SitAct = 0;  // last check: 1 no connection, 3 done, 4 descriptor unreadable
  QString ActDescripcion;
  QString ActVer1, ActVer2, ActVer3;     // the offered version
  QString ProgVer3, ProgVer2, ProgVer1;  // the installed version (set at start)
  QString ActDownloadURL;
  QString ActFile;          // the program file whose version is installed (set at start)
  Integer ActOnline = 0;    // -1 never chosen, 0 no check at start, 1 check at start
  QString URLAct;           // the update address
  int PlazoDescargaMs = 15000;  // the deadline of the whole download of the descriptor

  void ObtenerURLAct();     // URLAct from the read database
  void GuardarActOnline();  // saves ActOnline in the modify database
  void LeerActOnline();     // ActOnline from the modify database
};

cZunoActOnline& gActOnline();

// The whole check with its windows: downloads the descriptor "version.ini"
// into the program folder from the update address, compares the version
// offered with the installed one and shows the update window (when they
// differ, or always when `desdePreferencias`) or the no-connection window.
// Answers true when the user clicked the download address in the update
// window: the browser has the address and the caller ends the program.
bool ComprobarActualizacion(bool desdePreferencias = false);

// The value of a key of an INI file ("" when absent, at most 1023 characters).
// A file that cannot be read is error 53.
QString LeerIni(const QString& seccion, const QString& clave, const QString& fichero);

// Hands a download address to the browser, through "temphtm.HTM" in the
// program folder. Only an http or https address is accepted; otherwise, or
// when no browser opens it, a warning and nothing is started.
void LanzarExplorador(const QString& direccion);

// The update window: installed and offered version, description, address.
class FrmZunoVersionCheck : public DialogoZuno {
  Q_OBJECT
 public:
  FrmZunoVersionCheck();
  const Formulario& formulario() const { return f_; }
  bool terminarPrograma() const { return terminar_; }

 private:
  Formulario f_;
  bool terminar_ = false;
};

// The no-connection window (also for an unreadable descriptor), bilingual;
// `excesiva`: the data error of an answer too large to be a descriptor.
class frmZunoSinConexion : public DialogoZuno {
  Q_OBJECT
 public:
  explicit frmZunoSinConexion(bool excesiva = false);
  const Formulario& formulario() const { return f_; }

 private:
  Formulario f_;
};
