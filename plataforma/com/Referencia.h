#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "com/Objeto.h"

namespace com {

// The caller's handle on an object created by class name.
class Referencia {
 public:
  explicit Referencia(std::unique_ptr<Objeto> objeto);

  // Calls a method or reads a property; the arguments are passed by value.
  Variant llamar(const QString& miembro, std::initializer_list<Variant> argumentos = {});
  // Calls a method whose arguments it may write back into `argumentos`.
  Variant llamarRef(const QString& miembro, std::vector<Variant>& argumentos);
  Variant leer(const QString& propiedad) { return llamar(propiedad); }
  void asignar(const QString& propiedad, const Variant& valor);

  QString nombreClase() const { return objeto_->nombreClase(); }

 private:
  std::unique_ptr<Objeto> objeto_;
};

}  // namespace com
