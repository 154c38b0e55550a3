#pragma once

#include <QTemporaryDir>
#include <initializer_list>

// A current modify database and a small read database in a folder of their
// own, the library loaded and the run's paths and program folder set to them.
struct BasesServicios {
  BasesServicios();
  ~BasesServicios();
  // Runs statements on one of the two files, outside the library.
  void ejecutar(const QString& ruta, std::initializer_list<QString> sentencias) const;

  QTemporaryDir carpeta;
  QString mod = carpeta.filePath("ZunoMOD.mdb");
  QString lec = carpeta.filePath("ZunoLEC.mdb");
};
