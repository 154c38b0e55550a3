#pragma once

#include <memory>

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dao/Workspace.h"

// The library's one connection: a workspace, the last modify database and
// the last read database opened. `Dbname` chooses between them.
class cZunoConexionDAO {
 public:
  ~cZunoConexionDAO();

  const QString& Dbname() const { return dbname_; }
  void setDbname(const QString& ruta);

  void CrearWorkSpace();
  void InicializaBD(const QString& ruta);
  void AbrirBD(const QString& ruta);
  void Cerrar();
  // A statement on the database `Dbname` names, its `?` marks bound to
  // `parametros`, prepared once per open database: the rows it inserted,
  // changed or deleted, or the rows of a query.
  int ejecutarPreparada(const QString& sql, const dao::Parametros& parametros = {});
  std::shared_ptr<dao::Recordset> consultarPreparada(const QString& sql, const dao::Parametros& parametros = {});

  // Opens the modify database at `ruta` and begins a transaction that holds
  // it open: until TerminarTransaccion, opening it again keeps it, closing it
  // closes only its recordsets, and every statement on it runs inside.
  void IniciarTransaccion(const QString& ruta);
  // Commits (or rolls back) that transaction and closes the database.
  void TerminarTransaccion(bool confirmar);

  // The database that `Dbname` names now (error when it is not open).
  dao::Database& actual();

  // The file-name test: the path names the modify database.
  static bool esBaseModificacion(const QString& ruta);

 private:
  std::shared_ptr<dao::Database>& referenciaActual();
  bool enTransaccion(const QString& ruta) const;

  QString dbname_;
  bool dbnameEsModificacion_ = false;  // the file-name test on `dbname_`
  std::unique_ptr<dao::Workspace> workspace_;
  std::shared_ptr<dao::Database> modificacion_;
  std::shared_ptr<dao::Database> lectura_;
  bool transaccion_ = false;
};
