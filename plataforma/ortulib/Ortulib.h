#pragma once

#include <QString>

#include "com/Objeto.h"

// The component's entry point: an object of "SvrOrtuLib.cSaveAsRestore" or
// "SvrOrtuLib.cMiscelaneos" (any case), or nullptr.
extern "C" com::Objeto* ortulibCrearObjeto(const char* nombreClaseUtf8);

namespace ortulib {

// The source of the component's own errors: a file, a folder or a page it
// cannot use, a file that is no copy.
inline const QString Fuente = QStringLiteral("SvrOrtuLib");

// Makes the component's classes known to com::Biblioteca::crearObjeto; the
// program calls it once at start-up.
void registrar();

}  // namespace ortulib
