/*
 * Stores one record in a table of the declared schema. TablaDeclarada pairs each declared field
 * with its schema column, takes the counter column as the key and builds the SQL texts once;
 * RegistroTabla holds the values by field position and binds them to those texts. Fields, columns
 * and values share one index, and the key is bound last wherever a statement looks for its row.
 * Updates and Borrar have their count of affected rows checked, while BorrarSiHay does not.
 */
#include "core/RegistroTabla.h"

#include <QStringList>
#include <map>

#include "core/Conexion.h"
#include "dao/Database.h"
#include "dao/Esquema.h"

namespace {

com::Tipo tipoDeColumna(dao::TipoCampo tipo) {
  switch (tipo) {
    case dao::TipoCampo::Texto: return com::Tipo::Texto;
    case dao::TipoCampo::Integer: return com::Tipo::Integer;
    case dao::TipoCampo::Contador:
    case dao::TipoCampo::Long: return com::Tipo::Long;
    case dao::TipoCampo::Double: break;
  }
  return com::Tipo::Double;
}

// The answer refers into the table's own list of columns, so that list must stay in place while
// the reference is used.
const esquema::Columna& columnaDe(const esquema::Tabla& tabla, const char* nombre) {
  for (const esquema::Columna& c : tabla.columnas)
    if (c.nombre.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) return c;
  throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo,
                                   tabla.nombre + u'.' + QLatin1String(nombre));
}

}  // namespace

TablaDeclarada::TablaDeclarada(const char* tabla, std::span<const com::Campo> declaracion)
    : esquema_(esquema::tabla(QLatin1String(tabla))), campos_(declaracion.begin(), declaracion.end()) {
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    const esquema::Columna& c = columnaDe(esquema_, campos_[i].nombre);
    columnas_.push_back(&c);
    // A field declared as Columna takes its type from the schema; any other keeps the type it was
    // declared with.
    if (campos_[i].tipo == com::Tipo::Columna) campos_[i].tipo = tipoDeColumna(c.tipo);
    // The counter column becomes the key. The insert leaves it out, and insertarFila asks the
    // database for the number it was given.
    if (c.tipo == dao::TipoCampo::Contador) clave_ = i;
  }
  // The empty values are made only now because they need the field types settled in the loop
  // above.
  vacios_.emplace(campos_);
  QStringList columnas;
  for (std::size_t i = 0; i < campos_.size(); ++i)
    if (i != clave_) columnas << columnas_[i]->nombre;
  const QString& clave = columnas_[clave_]->nombre;
  insertarSql_ = QStringLiteral("insert into %1 (%2) values (%3)")
                     .arg(nombre(), columnas.join(QStringLiteral(", ")),
                          QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
  actualizarSql_ = actualizarSql(columnas);
  seleccionarSql_ = QStringLiteral("Select * from %1 where %2 = ?").arg(nombre(), clave);
  borrarSql_ = QStringLiteral("DELETE FROM %1 where %2 = ?").arg(nombre(), clave);
}

QString TablaDeclarada::actualizarSql(const QStringList& columnas) const {
  // The join puts " = ?" after each name but the last, which gets its own: A and B give "A = ?, B
  // = ?". The list must hold at least one column.
  return QStringLiteral("update %1 set %2 where %3 = ?")
      .arg(nombre(), columnas.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?"), columnas_[clave_]->nombre);
}

std::size_t TablaDeclarada::posicion(const char* columna) const {
  if (const auto i = com::buscarNombre(campos_, QLatin1String(columna))) return *i;
  throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo,
                                   nombre() + u'.' + QLatin1String(columna));
}

QString TablaDeclarada::lista(com::Ranura ranura) const {
  // The map puts the columns in the order of their slot numbers, whatever their order in the
  // declaration. Of two fields with the same slot, the later one stays.
  std::map<int, QString> porRanura;
  for (std::size_t i = 0; i < campos_.size(); ++i)
    if (campos_[i].*ranura != com::SinRanura) porRanura[campos_[i].*ranura] = columnas_[i]->nombre;
  QStringList columnas;
  for (const auto& [ranura, columna] : porRanura) columnas << columna;
  return columnas.join(QStringLiteral(", "));
}

RegistroTabla::RegistroTabla(const TablaDeclarada& tabla) : tabla_(tabla), valores_(tabla.vacios()) {}

void RegistroTabla::asignar(const char* columna, const Variant& valor) { valores_.asignar(tabla_.posicion(columna), valor); }

const Variant& RegistroTabla::valor(const char* columna) const { return valores_.valor(tabla_.posicion(columna)); }

Long RegistroTabla::codigo() const { return valores_.valor(tabla_.clave()).toLong(); }

Variant RegistroTabla::guardado(const char* columna) const { return guardado(tabla_.posicion(columna)); }

Variant RegistroTabla::guardado(std::size_t i) const {
  const Variant& v = valores_.valor(i);
  // Every column that is not a text is bound as a Double, whole numbers and counters too.
  if (tabla_.columna(i).tipo != dao::TipoCampo::Texto) return v.toDouble();
  const char* patron = tabla_.campos()[i].formato;
  // The pattern applies only to a value that is not a string already; a string is stored as it was
  // assigned.
  const QString texto = v.isString() || !patron ? v.toString() : plataforma::numeros::formato(v.toDouble(), QLatin1String(patron));
  dao::comprobarTexto(tabla_.columna(i), texto);
  return texto;
}

dao::Parametros RegistroTabla::guardados() const {
  dao::Parametros valores;
  valores.reserve(tabla_.campos().size());
  // Skips the key just as the constructor does for the column list, which keeps each value on its
  // own placeholder.
  for (std::size_t i = 0; i < tabla_.campos().size(); ++i)
    if (i != tabla_.clave()) valores.push_back(guardado(i));
  return valores;
}

// A code that a Long cannot hold takes the insert back: the row is never handed on under another code.
// Inside a transaction the caller's rollback takes it back; outside one, the insert's own transaction.
Long RegistroTabla::insertar() {
  dao::Database& db = gConexion().actual();
  // A transaction that is already open belongs to the caller, so it is neither committed nor
  // nested here.
  if (db.enTransaccion()) return insertarFila(db);
  dao::Transaccion transaccion(db);
  const Long codigo = insertarFila(db);
  transaccion.commit();
  return codigo;
}

Long RegistroTabla::insertarFila(dao::Database& db) {
  gConexion().ejecutarPreparada(tabla_.insertarSql(), guardados());
  // The new code is returned but not put into valores_, so codigo() does not change until the
  // caller assigns it.
  return db.codigoInsertado(tabla_.nombre(), tabla_.columna(tabla_.clave()).nombre);
}

void RegistroTabla::Actualizar(std::initializer_list<const char*> columnas) {
  QStringList nombres;
  dao::Parametros valores;
  for (const char* columna : columnas) {
    const std::size_t i = tabla_.posicion(columna);
    // Takes the schema's spelling of the name, not the caller's.
    nombres << tabla_.columna(i).nombre;
    valores.push_back(guardado(i));
  }
  // Runs once all the values have been converted and checked, so a value that fails leaves the row
  // untouched.
  escribirPorClave(tabla_.actualizarSql(nombres), std::move(valores));
}

void RegistroTabla::Actualizar() { escribirPorClave(tabla_.actualizarSql(), guardados()); }

// No parameters are given because escribirPorClave adds the key, the only one the delete takes.
void RegistroTabla::Borrar() { escribirPorClave(tabla_.borrarSql(), {}); }

// Goes past escribirPorClave and its check, so deleting a code that has no row is no error.
void RegistroTabla::BorrarSiHay() { gConexion().ejecutarPreparada(tabla_.borrarSql(), {codigo()}); }

void RegistroTabla::escribirPorClave(const QString& sql, dao::Parametros parametros) {
  parametros.push_back(valores_.valor(tabla_.clave()));
  gConexion().ejecutarPreparada(sql, parametros);
  // The count is read straight after the statement, before another one on the connection can
  // replace it.
  dao::comprobarFilaAfectada(gConexion().actual().recordsAffected(), tabla_.nombre(),
                             tabla_.columna(tabla_.clave()).nombre, codigo());
}
