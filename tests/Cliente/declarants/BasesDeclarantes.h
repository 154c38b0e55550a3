#pragma once

#include <QTemporaryDir>
#include <initializer_list>

#include "variant/Variant.h"

// A current modify database and a small read database in a folder of their
// own, the library and the outside component loaded, and the run's paths set
// to them. The current declarant starts empty.
struct BasesDeclarantes {
  BasesDeclarantes();
  ~BasesDeclarantes();
  // Runs statements on the modify database, outside the library.
  void ejecutar(std::initializer_list<QString> sentencias) const;
  // The first field of the first row of a query on the modify database; Null when none.
  plataforma::Variant valor(const QString& sql) const;
  // A declarant stored outside the program; answers its code.
  plataforma::Long declarante(const QString& nif, const QString& nombre) const;

  QTemporaryDir carpeta;
  QString mod = carpeta.filePath("ZunoMOD.mdb");
  QString lec = carpeta.filePath("ZunoLEC.mdb");
};
