/*
 * Keeps one slot for the modify database and one for the read database, and sends each statement
 * to the slot that the last path set selects. A path must be set and its database opened before a
 * statement runs. While a transaction is open, the modify database stays open through further
 * opens and closes.
 */
#include "core/cZunoConexionDAO.h"

#include "dao/ErrorDao.h"

namespace {
const QString NombreBaseModificacion = QStringLiteral("ZUNOMOD.MDB");
}

cZunoConexionDAO::~cZunoConexionDAO() {
  // The databases are closed before the workspace that opened them.
  for (auto* db : {&modificacion_, &lectura_}) {
    if (*db) (*db)->close();
  }
  if (workspace_) workspace_->close();
}

bool cZunoConexionDAO::esBaseModificacion(const QString& ruta) {
  return ruta.endsWith(NombreBaseModificacion, Qt::CaseInsensitive);
}

void cZunoConexionDAO::setDbname(const QString& ruta) {
  dbname_ = ruta;
  dbnameEsModificacion_ = esBaseModificacion(ruta);
}

std::shared_ptr<dao::Database>& cZunoConexionDAO::referenciaActual() {
  return dbnameEsModificacion_ ? modificacion_ : lectura_;
}

dao::Database& cZunoConexionDAO::actual() {
  auto& db = referenciaActual();
  if (!db || !db->abierta())
    throw dao::errorDao(dao::errores::ObjetoCerrado, QStringLiteral("La base de datos '%1' no está abierta.").arg(dbname_));
  return *db;
}

void cZunoConexionDAO::CrearWorkSpace() { workspace_ = std::make_unique<dao::Workspace>(QStringLiteral("wrk")); }

bool cZunoConexionDAO::enTransaccion(const QString& ruta) const {
  return transaccion_ && modificacion_ && modificacion_->nombre() == ruta;
}

void cZunoConexionDAO::InicializaBD(const QString& ruta) {
  if (ruta != dbname_) setDbname(ruta);
  // Going on would replace the workspace and the database that hold the open transaction.
  if (enTransaccion(ruta)) return;
  CrearWorkSpace();
  AbrirBD(ruta);
}

void cZunoConexionDAO::IniciarTransaccion(const QString& ruta) {
  // A transaction still open is rolled back, not committed, before the new one begins.
  if (transaccion_) TerminarTransaccion(false);
  InicializaBD(ruta);
  actual().beginTrans();
  transaccion_ = true;
}

void cZunoConexionDAO::TerminarTransaccion(bool confirmar) {
  if (!transaccion_) return;
  // Cleared first, so that a commit or rollback that throws does not leave the connection marked
  // as in a transaction.
  transaccion_ = false;
  auto db = modificacion_;
  if (!db || !db->abierta()) return;
  try {
    confirmar ? db->commitTrans() : db->rollback();
  } catch (...) {
    // The database is closed on failure too, and the error still reaches the caller.
    db->close();
    throw;
  }
  db->close();
}

void cZunoConexionDAO::AbrirBD(const QString& ruta) {
  if (!workspace_) CrearWorkSpace();
  // The read database ships with the program and is never written.
  referenciaActual() = workspace_->openDatabase(ruta, false, !esBaseModificacion(ruta));
}

void cZunoConexionDAO::Cerrar() {
  auto& db = referenciaActual();
  if (!db) return;
  if (enTransaccion(dbname_)) {
    // Closing the database here would end the transaction, so only its recordsets are closed.
    for (const auto& recordset : db->recordsets()) recordset->close();
    return;
  }
  db->close();
}

int cZunoConexionDAO::ejecutarPreparada(const QString& sql, const dao::Parametros& parametros) {
  return actual().ejecutarPreparada(sql, parametros);
}

std::shared_ptr<dao::Recordset> cZunoConexionDAO::consultarPreparada(const QString& sql, const dao::Parametros& parametros) {
  return actual().consultarPreparada(sql, parametros);
}
