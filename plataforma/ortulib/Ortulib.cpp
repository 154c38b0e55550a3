/*
 * Ties two class names to their C++ classes in a registry built on the first request, and gives
 * com::Biblioteca the function that creates objects from it.
 */
#include "ortulib/Ortulib.h"

#include "com/Biblioteca.h"
#include "com/Registro.h"
#include "ortulib/cMiscelaneos.h"
#include "ortulib/cSaveAsRestore.h"

namespace {

com::Registro clases() {
  com::Registro r;
  r.clase<cSaveAsRestore>("SvrOrtuLib.cSaveAsRestore");
  r.clase<cMiscelaneos>("SvrOrtuLib.cMiscelaneos");
  return r;
}

}  // namespace

extern "C" com::Objeto* ortulibCrearObjeto(const char* nombreClaseUtf8) {
  static const com::Registro registro = clases();
  // release() passes ownership to the caller through the raw pointer.
  return registro.crear(QString::fromUtf8(nombreClaseUtf8)).release();
}

namespace ortulib {

void registrar() { com::Biblioteca::registrarServidor(ortulibCrearObjeto); }

}  // namespace ortulib
