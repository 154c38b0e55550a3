#pragma once

#include <QString>
#include <span>

#include "variant/Variant.h"

namespace com {

using plataforma::Variant;

enum class Invocacion {
  Llamada,     // a method, or reading a property
  Asignacion,  // writing a property: the value is the last argument
};

// An object reached by class name whose members are called by name.
// Arguments are passed by reference: a member may write back into them.
class Objeto {
 public:
  virtual ~Objeto() = default;
  virtual QString nombreClase() const = 0;
  virtual Variant invocar(const QString& miembro, Invocacion invocacion, std::span<Variant> argumentos) = 0;
};

}  // namespace com
