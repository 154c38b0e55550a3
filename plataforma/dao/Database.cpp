/*
 * Runs Jet-dialect SQL on an SQLite file: a text is translated once per process, prepared once per
 * connection, then bound and run. Both ejecutarPreparada and consultarPreparada get their
 * statement from preparada and put a Reinicio on it, so it is reset when they return or throw
 * while running it. The buffers of bound text are shared by the statements of a connection, which
 * works because a recordset reads its rows while it opens. Transactions nest as savepoints, and
 * SQLite exceptions from running statements leave as DAO errors.
 */
#include "dao/Database.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QFileInfo>
#include <QStringEncoder>
#include <limits>

#include "dao/ErrorDao.h"
#include "dao/Funciones.h"
#include "dao/Jet.h"
#include "dao/Recordset.h"

namespace dao {

namespace {
// Two copies of the program may share a file: a writer waits for the other.
constexpr int EsperaPorBloqueoMs = 5000;

// Binds a text encoded into `texto`, the mark's buffer kept from its last
// use, which holds it until the statement has run.
void enlazarTexto(SQLite::Statement& sentencia, int marca, std::string& texto, QStringView valor) {
  // For example "ñ" is one unit and two bytes, "€" one unit and three, and a surrogate pair two
  // units and four bytes, under its allowance of six.
  texto.resize(static_cast<std::size_t>(valor.size()) * 3);  // the most UTF-8 that UTF-16 units take
  QStringEncoder utf8(QStringEncoder::Utf8);
  const char* fin = utf8.appendToBuffer(texto.data(), valor);
  // Cut back to the bytes written, since the string's size is the length that gets bound.
  texto.resize(static_cast<std::size_t>(fin - texto.data()));
  sentencia.bindNoCopy(marca, texto);
}

// Binds one value to a `?` mark: numbers as numbers, texts as texts, Empty and Null as NULL.
void enlazar(SQLite::Statement& sentencia, int marca, const Variant& valor, std::string& texto) {
  using plataforma::TipoVariant;
  switch (valor.tipo()) {
    case TipoVariant::Empty:
    case TipoVariant::Null: sentencia.bind(marca); return;
    case TipoVariant::Byte:
    case TipoVariant::Integer:
    case TipoVariant::Long:
    case TipoVariant::Boolean: sentencia.bind(marca, static_cast<int64_t>(valor.toLong())); return;
    case TipoVariant::Single:
    case TipoVariant::Double: sentencia.bind(marca, valor.toDouble()); return;
    case TipoVariant::String: enlazarTexto(sentencia, marca, texto, valor.toString()); return;
    // ISO text puts the year first, then month and day, so for four-digit years comparing the
    // stored texts also orders them by date.
    case TipoVariant::Date: enlazarTexto(sentencia, marca, texto, valor.toDate().toString(Qt::ISODate)); return;
    case TipoVariant::Array: break;
  }
  // An array leaves the switch and ends here: SQLite has no value type for it. The number in the
  // message counts the marks from 1.
  throw plataforma::Error::runtime(plataforma::errores::TiposNoCoinciden, QStringLiteral("parámetro %1").arg(marca));
}

// Leaves a prepared statement ready for its next use, whatever happened in
// this one, and holding no bound text, whose memory is not its own.
class Reinicio {
 public:
  explicit Reinicio(SQLite::Statement& sentencia) : sentencia_(sentencia) {}
  // tryReset returns a code where reset would throw, which matters because this may run while
  // another exception unwinds. Clearing the bindings drops the pointers into textosEnlazados_
  // before the next statement overwrites those buffers.
  ~Reinicio() {
    sentencia_.tryReset();
    sentencia_.clearBindings();
  }
  Reinicio(const Reinicio&) = delete;
  Reinicio& operator=(const Reinicio&) = delete;

 private:
  SQLite::Statement& sentencia_;
};

// The translation of each distinct statement text, made once in the process.
std::unordered_map<QString, std::string>& traducciones() {
  // Built on first use and kept until the process ends. References to its values survive later
  // insertions, so traduccion can hand one out.
  static std::unordered_map<QString, std::string> hechas;
  return hechas;
}

bool cambiaEsquema(const QString& sql) {
  // Only the first word decides: "  Alter TABLE t" is trimmed and cut to "Alter", which matches
  // whatever its case.
  const QString orden = sql.trimmed().section(u' ', 0, 0);
  for (const char* palabra : {"create", "alter", "drop"})
    if (orden.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0) return true;
  return false;
}

const std::string& traduccion(const QString& sql) {
  auto& hechas = traducciones();
  auto hecha = hechas.find(sql);
  // The translation is made before emplace runs, so one that throws leaves the map as it was.
  if (hecha == hechas.end()) hecha = hechas.emplace(sql, jet::traducir(sql).toStdString()).first;
  return hecha->second;
}

void comprobarFormato(SQLite::Database& db, const QString& ruta) {
  try {
    // SQLite doesn't read the file's header when it opens the file, only at the first statement
    // that needs it. This query forces that read, so a file in another format fails here and not
    // at the caller's first query.
    db.exec("SELECT count(*) FROM sqlite_master");
  } catch (const SQLite::Exception& e) {
    throw errorDeSqlite(e, ruta, {}, sqlite3_system_errno(db.getHandle()));
  }
}
}  // namespace

Database::Database(QString ruta) : ruta_(std::move(ruta)) {}

Database::~Database() = default;

std::shared_ptr<Database> Database::abrir(const QString& ruta, bool soloLectura) {
  if (ruta.isEmpty() || !QFileInfo(ruta).isFile())
    throw errorDao(errores::ArchivoNoEncontrado, QStringLiteral("No se encuentra el archivo '%1'.").arg(ruta));
  // The constructor is private, which puts it out of reach of make_shared.
  std::shared_ptr<Database> db(new Database(ruta));
  const int modo = soloLectura ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE;
  try {
    db->sqlite_ = std::make_unique<SQLite::Database>(ruta.toStdString(), modo, EsperaPorBloqueoMs);
  } catch (const SQLite::Exception& e) {
    // errorDeSqlite words SQLITE_CANTOPEN as a missing file. Here the file is known to exist, so a
    // failed open for writing gets error 3051 instead.
    if (e.getErrorCode() == SQLITE_CANTOPEN && !soloLectura && QFileInfo(ruta).isFile())
      throw errorDao(errores::NoSePuedeAbrir,
                     QStringLiteral("No se puede abrir '%1' para escribir: el archivo es de sólo lectura o no "
                                    "tiene permiso.")
                         .arg(ruta));
    throw errorDeSqlite(e, ruta);
  }
  comprobarFormato(*db->sqlite_, ruta);
  // SQL functions belong to one connection in SQLite, so each new handle has to be given them.
  registrarFunciones(db->sqlite_->getHandle());
  return db;
}

std::shared_ptr<Database> Database::crear(const QString& ruta) {
  if (QFileInfo::exists(ruta))
    throw errorDao(errores::NoSePuedeAbrir, QStringLiteral("El archivo '%1' ya existe.").arg(ruta));
  std::shared_ptr<Database> db(new Database(ruta));
  try {
    db->sqlite_ = std::make_unique<SQLite::Database>(ruta.toStdString(),
                                                     SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, EsperaPorBloqueoMs);
  } catch (const SQLite::Exception& e) {
    throw errorDeSqlite(e, ruta);
  }
  registrarFunciones(db->sqlite_->getHandle());
  return db;
}

void Database::comprobarAbierta() const {
  if (!sqlite_) throw errorDao(errores::ObjetoCerrado, QStringLiteral("La base de datos '%1' está cerrada.").arg(ruta_));
}

SQLite::Database& Database::sqlite() {
  comprobarAbierta();
  return *sqlite_;
}

std::int64_t Database::ultimoCodigo() const {
  comprobarAbierta();
  return sqlite_->getLastInsertRowid();
}

// Must be called straight after the insert, on the same connection: a later insert into another
// table would replace the code that ultimoCodigo reads.
plataforma::Long Database::codigoInsertado(const QString& tabla, const QString& columnaClave) {
  using Limite = std::numeric_limits<plataforma::Long>;
  const std::int64_t codigo = ultimoCodigo();
  if (codigo >= Limite::min() && codigo <= Limite::max()) return static_cast<plataforma::Long>(codigo);
  // Looks for a row, other than the new one, whose key a Long cannot hold. With a new code of
  // 3000000001 and a stored 3000000000, max gives 3000000000 and fila takes it. With no such row,
  // max gives one row holding Null, fila stays empty and the counter is blamed. The code is bound
  // as a Double, which is exact up to 2^53.
  auto mayor = consultarPreparada(
      QStringLiteral("SELECT max(%1) FROM %2 WHERE %1 <> ? AND (%1 > ? OR %1 < ?)").arg(columnaClave, tabla),
      {static_cast<double>(codigo), Limite::max(), Limite::min()});
  const plataforma::Variant danada = mayor->eof() ? plataforma::Variant() : mayor->field(0);
  mayor->close();
  CodigoDesbordado desbordado{codigo, std::nullopt};
  if (!danada.isNull() && !danada.isEmpty()) desbordado.fila = static_cast<std::int64_t>(danada.toDouble());
  const QString porque = desbordado.fila ? QStringLiteral("la fila de %1 con %2 = %3 tiene un código de más de 32 bits")
                                               .arg(tabla, columnaClave)
                                               .arg(*desbordado.fila)
                                         : QStringLiteral("su contador de códigos ha pasado de 32 bits");
  throw desbordado.en(errorDao(plataforma::errores::Desbordamiento,
                               QStringLiteral("El nuevo registro de %1 recibiría el código %2, de más de 32 bits, "
                                              "porque %3.")
                                   .arg(tabla)
                                   .arg(codigo)
                                   .arg(porque)));
}

Database::Preparada& Database::preparada(const QString& sql, const Parametros& parametros) {
  comprobarAbierta();
  Preparada* p = nullptr;
  // The stored key keeps its share of the characters, so their memory cannot pass to another text
  // while the entry lives. A repeated QStringLiteral is found here; a text built anew has another
  // address and goes to the lookup by content.
  if (const auto d = porDireccion_.find(sql.constData()); d != porDireccion_.end() && d->second->longitud == sql.size()) {
    p = d->second;
  } else {
    auto hecha = preparadas_.find(sql);
    if (hecha == preparadas_.end())
      hecha = preparadas_
                  .emplace(sql, Preparada{std::make_unique<SQLite::Statement>(*sqlite_, traduccion(sql)), {}, sql.size(),
                                          cambiaEsquema(sql)})
                  .first;
    // An unordered_map doesn't move its elements when it grows, so this pointer stays valid until
    // close() empties the map.
    p = &hecha->second;
    porDireccion_[hecha->first.constData()] = p;
  }
  SQLite::Statement& s = *p->sentencia;
  const auto marcas = static_cast<std::size_t>(s.getBindParameterCount());
  // Checked before binding, because SQLite runs a mark without a value as NULL and gives no error.
  if (parametros.size() != marcas)
    throw plataforma::Error::runtime(plataforma::errores::ArgumentosIncorrectos,
                                     QStringLiteral("%1 valores para %2 marcas: %3").arg(parametros.size()).arg(marcas).arg(sql));
  // Grown before the loop and not inside it: a resize moves the strings, and a short string keeps
  // its characters within itself, so texts already bound would be left pointing at old memory.
  if (textosEnlazados_.size() < marcas) textosEnlazados_.resize(marcas);
  for (std::size_t k = 0; k < marcas; ++k) enlazar(s, static_cast<int>(k) + 1, parametros[k], textosEnlazados_[k]);
  return *p;
}

int Database::ejecutarPreparada(const QString& sql, const Parametros& parametros) {
  // Zeroed first, so that after a statement that fails recordsAffected gives 0 and not the count
  // of an earlier one.
  filasAfectadas_ = 0;
  try {
    const Preparada& p = preparada(sql, parametros);
    Reinicio reinicio(*p.sentencia);
    // After an UPDATE of 3 rows, a CREATE TABLE would still get 3 from exec; the total of changes
    // stays equal, so 0 is reported.
    const int antes = sqlite_->getTotalChanges();
    const int filas = p.sentencia->exec();
    // The engine's count is the last data change's; a statement of another kind changed nothing.
    if (sqlite_->getTotalChanges() != antes) filasAfectadas_ = filas;
    // Every prepared query is reset, since nothing here records which tables each one reads.
    if (p.cambiaEsquema)
      for (auto& [texto, otra] : preparadas_) otra.columnas.reset();
  } catch (const SQLite::Exception& e) {
    // sqlite_ is set at this point: a closed database raises a plataforma::Error, which this
    // handler doesn't catch.
    throw errorDeSqlite(e, ruta_, sql, sqlite3_system_errno(sqlite_->getHandle()));
  }
  return filasAfectadas_;
}

std::shared_ptr<Recordset> Database::consultarPreparada(const QString& sql, const Parametros& parametros) {
  try {
    Preparada& consulta = preparada(sql, parametros);
    Reinicio reinicio(*consulta.sentencia);
    // The rows have to be read inside this constructor, because reinicio resets the statement on
    // return.
    auto recordset = std::make_shared<Recordset>(*consulta.sentencia, consulta.columnas);
    // Forgets the recordsets that are destroyed or closed, so the list doesn't grow with every
    // query made.
    std::erase_if(recordsets_, [](const std::weak_ptr<Recordset>& r) {
      auto abierto = r.lock();
      return !abierto || !abierto->abierto();
    });
    recordsets_.push_back(recordset);
    return recordset;
  } catch (const SQLite::Exception& e) {
    throw errorDeSqlite(e, ruta_, sql, sqlite3_system_errno(sqlite_->getHandle()));
  }
}

int Database::execute(const QString& sql, int opciones) {
  Q_UNUSED(opciones);
  return ejecutarPreparada(sql, {});
}

std::shared_ptr<Recordset> Database::openRecordset(const QString& sql, int tipo) {
  Q_UNUSED(tipo);  // every recordset reads its rows when it opens
  return consultarPreparada(sql, {});
}

std::vector<std::shared_ptr<Recordset>> Database::recordsets() const {
  std::vector<std::shared_ptr<Recordset>> abiertos;
  for (const auto& r : recordsets_)
    if (auto recordset = r.lock(); recordset && recordset->abierto()) abiertos.push_back(recordset);
  return abiertos;
}

// As with DAO's transaction calls, recordsAffected keeps the last statement's count.
void Database::ordenDeTransaccion(const char* orden) {
  comprobarAbierta();
  try {
    sqlite_->exec(orden);
  } catch (const SQLite::Exception& e) {
    throw errorDeSqlite(e, ruta_, QLatin1String(orden), sqlite3_system_errno(sqlite_->getHandle()));
  }
}

// IMMEDIATE takes the write lock at once. The wait for another writer, up to EsperaPorBloqueoMs,
// therefore happens here and not at the first change in the middle of the group.
void Database::beginTrans() { ordenDeTransaccion("BEGIN IMMEDIATE"); }
void Database::commitTrans() { ordenDeTransaccion("COMMIT"); }
void Database::rollback() {
  comprobarAbierta();
  // Autocommit is 0 exactly while a transaction is open; a ROLLBACK outside one would be an error.
  if (sqlite3_get_autocommit(sqlite_->getHandle()) == 0) ordenDeTransaccion("ROLLBACK");
}

bool Database::enTransaccion() const { return sqlite_ && sqlite3_get_autocommit(sqlite_->getHandle()) == 0; }

void Database::close() {
  // recordsets() returns strong references, so each recordset stays alive through its own close.
  for (const auto& recordset : recordsets()) recordset->close();
  recordsets_.clear();
  // The order counts: porDireccion_ points into preparadas_, and the statements must be finalized
  // before their connection goes.
  porDireccion_.clear();
  preparadas_.clear();
  sqlite_.reset();
}

namespace {
const QString PuntoDeGuardado = QStringLiteral("zuno");
}

// The nesting is decided once, on entry. Savepoints can share one name because SQLite applies
// ROLLBACK TO and RELEASE to the most recent one, so nested objects must end in reverse order, as
// scopes do.
Transaccion::Transaccion(Database& db) : db_(db), anidada_(db.enTransaccion()) {
  if (anidada_) db_.ejecutarPreparada(QStringLiteral("SAVEPOINT ") + PuntoDeGuardado, {});
  else db_.beginTrans();
}

Transaccion::~Transaccion() {
  if (terminada_) return;
  try {
    if (anidada_) {
      // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE after it removes
      // it.
      db_.execute(QStringLiteral("ROLLBACK TO ") + PuntoDeGuardado);
      db_.execute(QStringLiteral("RELEASE ") + PuntoDeGuardado);
    } else {
      db_.rollback();
    }
  } catch (...) {
    // The connection is gone: SQLite has rolled back already.
  }
}

void Transaccion::commit() {
  if (anidada_) db_.ejecutarPreparada(QStringLiteral("RELEASE ") + PuntoDeGuardado, {});
  else db_.commitTrans();
  // Reached only when the commit worked, so one that throws still leaves the destructor to roll
  // back.
  terminada_ = true;
}

namespace {
// The marker that opens the data of a code past 32 bits.
const QString MarcaDesbordado = QStringLiteral("CodigoDesbordado");
}  // namespace

// The numbers travel as text: code 3000000001 with no damaged row becomes the marker, "3000000001"
// and an empty string, which de() reads back as no fila.
plataforma::Error CodigoDesbordado::en(const plataforma::Error& e) const {
  return e.conDatos({MarcaDesbordado, QString::number(codigo), fila ? QString::number(*fila) : QString()});
}

std::optional<CodigoDesbordado> CodigoDesbordado::de(const plataforma::Error& e) {
  const QStringList& d = e.datos();
  // The size is tested first, so an error with other data, or none, is never indexed out of range.
  if (d.size() != 3 || d[0] != MarcaDesbordado) return std::nullopt;
  CodigoDesbordado desbordado{d[1].toLongLong(), std::nullopt};
  if (!d[2].isEmpty()) desbordado.fila = d[2].toLongLong();
  return desbordado;
}

void copiarContenido(Database& origen, Database& destino) {
  try {
    SQLite::Backup copia(destino.sqlite(), origen.sqlite());
    // -1 copies all the pages in a single step. A lock comes back as a result and not as an
    // exception, hence the test that follows.
    const int resultado = copia.executeStep(-1);
    if (resultado == SQLITE_BUSY || resultado == SQLITE_LOCKED)
      throw errorDao(errores::ArchivoEnUso,
                     QStringLiteral("No se pudo usar '%1'; el archivo ya está en uso.").arg(destino.nombre()));
  } catch (const SQLite::Exception& e) {
    throw errorDeSqlite(e, destino.nombre(), {}, sqlite3_system_errno(destino.sqlite().getHandle()));
  }
}

void comprobarFilaAfectada(int filas, const QString& tabla, const QString& columnaClave, plataforma::Long clave) {
  if (filas > 0) return;
  throw errorDao(errores::NoHayRegistroActivo,
                 QStringLiteral("No existe la fila de %1 con %2 = %3 (puede que otra copia del programa la haya "
                                "borrado); no se ha cambiado nada.")
                     .arg(tabla, columnaClave)
                     .arg(clave));
}

void comprobarFilaAfectada(int filas, const QString& tabla) {
  if (filas > 0) return;
  throw errorDao(errores::NoHayRegistroActivo,
                 QStringLiteral("No existe la fila de %1; no se ha cambiado nada.").arg(tabla));
}

std::size_t textosPreparados() { return traducciones().size(); }

}  // namespace dao
