#pragma once

#include <QTemporaryDir>

#include "dao/Database.h"

// A new database file in a folder of its own, removed with the object.
struct BaseTemporal {
  QTemporaryDir carpeta;
  QString ruta = carpeta.filePath("ZunoMOD.mdb");
  std::shared_ptr<dao::Database> db = dao::Database::crear(ruta);
};
