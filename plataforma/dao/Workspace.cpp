#include "dao/Workspace.h"

namespace dao {

Workspace::Workspace(QString nombre) : nombre_(std::move(nombre)) {}

std::shared_ptr<Database> Workspace::openDatabase(const QString& ruta, bool exclusiva, bool soloLectura,
                                                  const QString& conexion) {
  Q_UNUSED(exclusiva);  // SQLite locks the file only while a statement writes
  Q_UNUSED(conexion);
  auto db = Database::abrir(ruta, soloLectura);
  bases_.push_back(db);
  return db;
}

void Workspace::close() {
  for (auto& base : bases_)
    if (auto db = base.lock()) db->close();
  bases_.clear();
}

}  // namespace dao
