#pragma once

#include <QHash>
#include <functional>
#include <memory>

#include "com/Objeto.h"

namespace com {

// The classes a server offers, by class name ("svrZuno.cZunoDeclarante"),
// compared without regard to case.
class Registro {
 public:
  using Fabrica = std::function<std::unique_ptr<Objeto>()>;

  static Registro& instancia();

  void registrar(const QString& nombreClase, Fabrica fabrica);
  // nullptr when no class of that name is registered.
  std::unique_ptr<Objeto> crear(const QString& nombreClase) const;

 private:
  QHash<QString, Fabrica> fabricas_;
};

// Registers class T under a class name while the server loads:
//   static const com::Alta<cZunoGeneral> alta("svrZuno.cZunoGeneral");
template <class T>
struct Alta {
  explicit Alta(const char* nombreClase) {
    Registro::instancia().registrar(QString::fromLatin1(nombreClase), [] { return std::make_unique<T>(); });
  }
};

}  // namespace com
