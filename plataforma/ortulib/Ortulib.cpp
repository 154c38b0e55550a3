#include "ortulib/Ortulib.h"

#include "com/Biblioteca.h"
#include "com/Registro.h"

extern "C" com::Objeto* ortulibCrearObjeto(const char* nombreClaseUtf8) {
  const QString nombre = QString::fromUtf8(nombreClaseUtf8);
  if (!nombre.startsWith(QLatin1StringView("SvrOrtuLib."), Qt::CaseInsensitive)) return nullptr;
  return com::Registro::instancia().crear(nombre).release();
}

namespace ortulib {

void registrar() { com::Biblioteca::registrarServidor(ortulibCrearObjeto); }

}  // namespace ortulib
