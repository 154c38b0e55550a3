#pragma once

#include "com/Objeto.h"

// The component's entry point: an object of "SvrOrtuLib.cSaveAsRestore" or
// "SvrOrtuLib.cMiscelaneos" (any case), or nullptr.
extern "C" com::Objeto* ortulibCrearObjeto(const char* nombreClaseUtf8);

namespace ortulib {

// Makes the component's classes known to com::Biblioteca::crearObjeto; the
// program calls it once at start-up.
void registrar();

}  // namespace ortulib
