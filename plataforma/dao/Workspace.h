#pragma once

#include <memory>

#include "dao/Database.h"

namespace dao {

// A session on the engine, in which databases are opened.
class Workspace {
 public:
  explicit Workspace(QString nombre);
  std::shared_ptr<Database> openDatabase(const QString& ruta, bool exclusiva = false, bool soloLectura = false,
                                         const QString& conexion = {});
  void close();

 private:
  QString nombre_;
  std::vector<std::weak_ptr<Database>> bases_;
};

}  // namespace dao
