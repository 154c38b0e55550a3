#pragma once

#include <QHash>
#include <functional>
#include <memory>

#include "com/Objeto.h"

namespace com {

// The classes a server offers, by class name ("svrZuno.cZunoDeclarante"),
// compared without regard to case. Each server lists its classes in one place:
//   com::Registro clases;
//   clases.clase<cZunoGeneral>("svrZuno.cZunoGeneral");
class Registro {
 public:
  using Fabrica = std::function<std::unique_ptr<Objeto>()>;

  void registrar(const QString& nombreClase, Fabrica fabrica);
  template <class T>
  void clase(const QString& nombreClase) {
    registrar(nombreClase, [] { return std::make_unique<T>(); });
  }
  // nullptr when no class of that name is registered.
  std::unique_ptr<Objeto> crear(const QString& nombreClase) const;
  QList<QString> nombres() const { return fabricas_.keys(); }

 private:
  QHash<QString, Fabrica> fabricas_;  // by the name in small letters
  QHash<QString, Fabrica> comoSeRegistraron_;
};

}  // namespace com
