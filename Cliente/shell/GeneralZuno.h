#pragma once

#include <QString>

#include "servicios/Contexto.h"

class QWidget;

// Start-up, in order: the paths, the version, the library, the lock of the
// data folder (held by another running copy of the program, or one that
// cannot be taken: a message in the language stored there naming the
// folder or the file, and the data is not opened), the schema upgrade,
// the settings, the splash with the update check; answers
// false when the program must end: a report has said why, or the update
// check handed the download to the browser. The main window comes after it.
bool Arrancar(const QString& carpetaPrograma);

// The folder the databases and templates live under: the program folder, or
// the part of it in front of the first folder whose name begins with
// "cliente" (any case: "Cliente", "clientes"); a name that holds it further
// on ("Micliente") cuts nothing.
QString CarpetaBase(const QString& carpetaPrograma);
// Sets CarpetaPrograma, RutaTablas, RutaPdfs, RutaMdbMod and RutaMdbLec.
void InicializarTodo(const QString& carpetaPrograma);
// VersionPrograma and the installed version of the update check from the
// program file's version "major.minor.build.revision": major.minor.revision;
// without a version, a message and an empty version.
void ObtenerVersionPrograma(const QString& versionFichero);
// Brings the modify database up to the current schema; false when the
// upgrade failed (reported naming the file and the cause, in the language
// the database holds when it can be read): the program must end.
bool Traspaso();
// Reads the update address, the language and the update setting through the library.
void LeerPreferencias();

// Qt's own texts (the buttons and titles of its dialogs) in the current
// language, from Qt's translations: Basque where Qt has it, else Spanish.
// Without Qt's translations installed they stay in English.
void TraduccionesQt();

// Opens the help page `tema` ("cap.htm", "kap.htm") of the current language
// in the desktop's browser; a missing page, or no browser to show it, is
// said naming the file.
void EjecutarAyuda(const QString& tema, QWidget* propietario);
