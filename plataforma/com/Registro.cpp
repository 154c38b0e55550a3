#include "com/Registro.h"

namespace com {

void Registro::registrar(const QString& nombreClase, Fabrica fabrica) {
  fabricas_.insert(nombreClase.toLower(), std::move(fabrica));
}

std::unique_ptr<Objeto> Registro::crear(const QString& nombreClase) const {
  const auto it = fabricas_.constFind(nombreClase.toLower());
  if (it == fabricas_.constEnd()) return nullptr;
  return (*it)();
}

}  // namespace com
