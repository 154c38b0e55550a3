#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dao/Recordset.h"
#include "variant/Variant.h"

namespace SQLite {
class Database;
class Statement;
}

namespace dao {

class Recordset;

// The values of a statement's `?` marks, in order.
using Parametros = std::vector<plataforma::Variant>;

// An open database file. Statements are written in the Jet dialect and
// translated here, once per distinct text in the process; each connection
// prepares a distinct text once and keeps it ready while the file is open.
// Values reach a statement only as values bound to its `?` marks.
class Database : public std::enable_shared_from_this<Database> {
 public:
  // Opens an existing file; a missing file, a file that is no database or
  // one locked by another program is an error that names the file.
  static std::shared_ptr<Database> abrir(const QString& ruta, bool soloLectura = false);
  // Creates a new, empty database file (the file must not exist).
  static std::shared_ptr<Database> crear(const QString& ruta);
  ~Database();

  const QString& nombre() const { return ruta_; }
  bool abierta() const { return static_cast<bool>(sqlite_); }

  // Runs a statement whose `?` marks take `parametros`; answers the rows it
  // inserted, changed or deleted (0 for a statement of another kind), as
  // recordsAffected does.
  int ejecutarPreparada(const QString& sql, const Parametros& parametros);
  // The rows of a query whose `?` marks take `parametros`.
  std::shared_ptr<Recordset> consultarPreparada(const QString& sql, const Parametros& parametros);
  // The same for a statement without marks, as DAO names them.
  int execute(const QString& sql, int opciones = 0);
  std::shared_ptr<Recordset> openRecordset(const QString& sql, int tipo = 0);
  int recordsAffected() const { return filasAfectadas_; }
  // The key the engine gave to the row of the last insert, as stored.
  std::int64_t ultimoCodigo() const;
  // The code of the row just inserted into `tabla`, keyed by `columnaClave`.
  // One that a Long cannot hold is error 6 telling it (CodigoDesbordado);
  // the caller's transaction takes the insert back.
  plataforma::Long codigoInsertado(const QString& tabla, const QString& columnaClave);

  // The recordsets of this database that are still open.
  std::vector<std::shared_ptr<Recordset>> recordsets() const;

  void beginTrans();
  void commitTrans();
  // Nothing to do when no transaction is open (the engine may have rolled
  // it back itself, after a full disk).
  void rollback();
  bool enTransaccion() const;

  // Closes every open recordset, then the file.
  void close();

  SQLite::Database& sqlite();

 private:
  explicit Database(QString ruta);
  void comprobarAbierta() const;
  void ordenDeTransaccion(const char* orden);
  struct Preparada {
    std::unique_ptr<SQLite::Statement> sentencia;
    std::optional<ColumnasConsulta> columnas;  // a query's, once it has run
    qsizetype longitud;                        // the length of its text
    bool cambiaEsquema;                        // CREATE, ALTER or DROP: the queries read their columns again
  };
  // The prepared statement of `sql` with `parametros` bound; the caller resets it after its use.
  Preparada& preparada(const QString& sql, const Parametros& parametros);

  QString ruta_;
  std::unique_ptr<SQLite::Database> sqlite_;
  // Declared after the connection, so that they are finalized before it closes.
  std::unordered_map<QString, Preparada> preparadas_;
  // The same by where the characters of their texts are: a text that starts
  // there with that length shares the key's characters, so it is the key's
  // text, found without reading it.
  std::unordered_map<const QChar*, Preparada*> porDireccion_;
  // The texts bound to the statement that runs now, in UTF-8: the engine
  // reads them where they are, without a copy of its own.
  std::vector<std::string> textosEnlazados_;
  std::vector<std::weak_ptr<Recordset>> recordsets_;
  int filasAfectadas_ = 0;
};

// What error 6 of codigoInsertado tells, for the caller to word: the code
// the engine gave the new row and the key of the stored row whose code is
// past 32 bits; none when only the table's counter is.
struct CodigoDesbordado {
  std::int64_t codigo;
  std::optional<std::int64_t> fila;

  plataforma::Error en(const plataforma::Error& e) const;
  // What an error tells; none when it is not this refusal.
  static std::optional<CodigoDesbordado> de(const plataforma::Error& e);
};

// Runs a group of statements as one: rolled back unless committed. Inside a
// transaction already open it is a savepoint of that transaction.
class Transaccion {
 public:
  explicit Transaccion(Database& db);
  ~Transaccion();
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;
  void commit();

 private:
  Database& db_;
  bool anidada_;
  bool terminada_ = false;
};

// Puts every page of `origen` into `destino` in one write transaction of
// `destino`: until it commits, `destino` keeps what it held, and the other
// connections to it stay valid. A lock held too long is error 3045.
void copiarContenido(Database& origen, Database& destino);

// A keyed UPDATE or DELETE that touched no row (`filas` 0: another copy of the
// program deleted the row, or the key is wrong) is error 3021 naming the
// table, the key column and the key.
void comprobarFilaAfectada(int filas, const QString& tabla, const QString& columnaClave, plataforma::Long clave);
// The same for a table of one row, with no key.
void comprobarFilaAfectada(int filas, const QString& tabla);

// The distinct statement texts translated and prepared in this process so
// far: it grows with the statements a program has, never with its values.
std::size_t textosPreparados();

}  // namespace dao
