#include "Clases.h"
#include "com/Biblioteca.h"

// The library's one entry point: creates an object of one of its classes by name.
extern "C" __attribute__((visibility("default"))) com::Objeto* comCrearObjeto(const char* nombreClaseUtf8) {
  return ClasesSvrZuno().crear(QString::fromUtf8(nombreClaseUtf8)).release();
}
