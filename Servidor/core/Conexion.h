#pragma once

#include <QString>

#include "core/RutasBD.h"
#include "core/cZunoConexionDAO.h"
#include "dao/Database.h"

// The library's one connection.
cZunoConexionDAO& gConexion();

// The database at `ruta`, opened through the shared connection while it
// lives and closed when it goes, also when the work on it throws.
class BaseAbierta {
 public:
  explicit BaseAbierta(const QString& ruta) { gConexion().InicializaBD(ruta); }
  ~BaseAbierta() { gConexion().Cerrar(); }
  BaseAbierta(const BaseAbierta&) = delete;
  BaseAbierta& operator=(const BaseAbierta&) = delete;
};

// Runs `trabajo` on the database at `ruta`, opened through the shared connection and closed afterwards.
template <class F>
auto EnBase(const QString& ruta, F&& trabajo) -> decltype(trabajo()) {
  const BaseAbierta base(ruta);
  return trabajo();
}

// Runs `trabajo` on the modify database in one transaction: all of it is written, or nothing.
template <class F>
void EnTransaccion(F&& trabajo) {
  EnBase(gMdbMod, [&] {
    dao::Transaccion transaccion(gConexion().actual());
    trabajo();
    transaccion.commit();
  });
}
