#pragma once

#include <QTemporaryDir>

#include "com/Biblioteca.h"
#include "dao/Database.h"

// A current modify database and a small read database in a folder of their own,
// with the library loaded and both paths set.
struct BasesDePrueba {
  BasesDePrueba();
  com::Referencia crear(const char* clase) const;
  // Runs statements on one of the two files, outside the library.
  void ejecutar(const QString& ruta, std::initializer_list<const char*> sentencias) const;
  plataforma::Variant valor(const QString& ruta, const QString& sql) const;

  QTemporaryDir carpeta;
  QString mod = carpeta.filePath("ZunoMOD.mdb");
  QString lec = carpeta.filePath("ZunoLEC.mdb");
};
