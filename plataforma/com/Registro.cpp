/*
 * Keeps every factory under two keys, the name as given and its lower-case form, and runs the one
 * that a lookup finds.
 */
#include "com/Registro.h"

namespace com {

void Registro::registrar(const QString& nombreClase, Fabrica fabrica) {
  // Copied here first, because the next line moves the factory away.
  comoSeRegistraron_.insert(nombreClase, fabrica);
  fabricas_.insert(nombreClase.toLower(), std::move(fabrica));
}

std::unique_ptr<Objeto> Registro::crear(const QString& nombreClase) const {
  // Callers mostly write the name as it was registered.
  if (const auto exacta = comoSeRegistraron_.constFind(nombreClase); exacta != comoSeRegistraron_.constEnd())
    return (*exacta)();
  const auto it = fabricas_.constFind(nombreClase.toLower());
  if (it == fabricas_.constEnd()) return nullptr;
  return (*it)();
}

}  // namespace com
