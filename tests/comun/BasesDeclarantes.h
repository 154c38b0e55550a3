#pragma once

#include "BasesDePrueba.h"

#include "variant/Variant.h"

// A current modify database and a small read database in a folder of their
// own, the library and the outside component loaded, and the run's paths set
// to them. The current declarant starts empty. With `conEjercicios` the run
// has read the program's fiscal years, as the main window's load reads them;
// without, it has made no library object yet.
struct BasesDeclarantes : BasesDePrueba {
  explicit BasesDeclarantes(bool conEjercicios = true);
  ~BasesDeclarantes();
  // Runs statements on the modify database, outside the library.
  void ejecutar(std::initializer_list<QString> sentencias) const;
  using BasesDePrueba::ejecutar;
  // The first field of the first row of a query on the modify database; Null when none.
  plataforma::Variant valor(const QString& sql) const;
  using BasesDePrueba::valor;
  // A declarant stored outside the program; answers its code.
  plataforma::Long declarante(const QString& nif, const QString& nombre) const;
};
