#pragma once

#include <QTemporaryDir>
#include <initializer_list>

#include "com/Biblioteca.h"
#include "dao/Database.h"

// A current modify database and an empty read database in a folder of their
// own, with the library loaded.
struct BasesDePrueba {
  BasesDePrueba();
  // A library object with both paths set.
  com::Referencia crear(const char* clase) const;
  // Runs statements on one of the two files, outside the library.
  void ejecutar(const QString& ruta, std::initializer_list<QString> sentencias) const;
  plataforma::Variant valor(const QString& ruta, const QString& sql) const;

  QTemporaryDir carpeta;
  QString mod = carpeta.filePath("ZunoMOD.mdb");
  QString lec = carpeta.filePath("ZunoLEC.mdb");
};
