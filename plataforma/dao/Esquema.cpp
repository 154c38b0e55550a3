/*
 * Converts table layouts in both directions: lists of DefCampo become CREATE TABLE and index
 * statements, and campos rebuilds such a list from SQLite's catalogue. Both directions rely on the
 * same conventions, the wording of the empty-text CHECK and the index names, so changing either
 * affects how tables already stored are read. reconstruirTabla joins the two to give an existing
 * table a new layout. Nothing here opens a transaction, so a caller who wants all of the steps or
 * none must hold one.
 */
#include "dao/Esquema.h"

#include <QRegularExpression>
#include <optional>

#include "dao/ErrorDao.h"
#include "dao/Recordset.h"

namespace dao {

namespace {

// campos searches the stored CREATE statement for this exact text; other spacing would make it
// report existing columns as accepting empty text. NULL passes the CHECK, which fails only on a
// false result.
QString sinLongitudCero(const QString& nombre) { return QStringLiteral("CHECK (%1 <> '')").arg(nombre); }

QString definicion(const DefCampo& c) {
  QString tipo;
  switch (c.tipo) {
    case TipoCampo::Contador: tipo = QStringLiteral("COUNTER"); break;
    case TipoCampo::Long: tipo = QStringLiteral("LONG"); break;
    case TipoCampo::Integer: tipo = QStringLiteral("SHORT"); break;
    case TipoCampo::Double: tipo = QStringLiteral("DOUBLE"); break;
    case TipoCampo::Texto: tipo = QStringLiteral("TEXT(%1)").arg(c.tamano); break;
  }
  // A required Texto of 20 called Nombre that refuses empty text gives: Nombre TEXT(20) NOT NULL
  // CHECK (Nombre <> '').
  QString d = c.nombre + u' ' + tipo;
  if (c.requerido && c.tipo != TipoCampo::Contador) d += QStringLiteral(" NOT NULL");
  // Inserted as SQL, so a text default must bring its own quotes.
  if (!c.porDefecto.isEmpty()) d += QStringLiteral(" DEFAULT ") + c.porDefecto;
  if (c.tipo == TipoCampo::Texto && !c.longitudCero) d += u' ' + sinLongitudCero(c.nombre);
  return d;
}

QString crearSql(const QString& tabla, const std::vector<DefCampo>& columnas) {
  QStringList definiciones;
  for (const DefCampo& c : columnas) definiciones << definicion(c);
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(tabla, definiciones.join(QStringLiteral(", ")));
}

// Reads the type as SQLite stores it. VARCHAR(50) gives Texto and sets tamano to 50; the other
// types leave tamano alone. INTEGER is a Contador only when the column is the key, and a type not
// listed counts as Double.
TipoCampo tipoDeDeclarado(const QString& declarado, bool clave, int& tamano) {
  const QString t = declarado.toUpper();
  static const QRegularExpression conTamano(QStringLiteral("^VARCHAR\\((\\d+)\\)"));
  if (const auto m = conTamano.match(t); m.hasMatch()) {
    tamano = m.captured(1).toInt();
    return TipoCampo::Texto;
  }
  if (t == QLatin1String("INTEGER")) return clave ? TipoCampo::Contador : TipoCampo::Long;
  if (t == QLatin1String("SMALLINT")) return TipoCampo::Integer;
  return TipoCampo::Double;
}

QString nombreDeIndice(const QString& tabla, const QString& columna) { return tabla + u'_' + columna; }

// Whether the index of the column refuses repeated values; nullopt when the column has no index.
std::optional<bool> indiceUnico(Database& db, const QString& tabla, const QString& columna) {
  // unique is an SQL keyword and needs the brackets to be read as a column name.
  auto indices = db.consultarPreparada(QStringLiteral("SELECT [unique] FROM pragma_index_list(?) WHERE name = ?"),
                                       {tabla, nombreDeIndice(tabla, columna)});
  std::optional<bool> unico;
  if (!indices->eof()) unico = indices->field(0).toLong() != 0;
  indices->close();
  return unico;
}

void crearIndices(Database& db, const QString& tabla, const std::vector<DefCampo>& columnas) {
  for (const DefCampo& c : columnas) {
    // An existing index on a column not marked indexado is left in place.
    if (!c.indexado) continue;
    const QString nombre = nombreDeIndice(tabla, c.nombre);
    const std::optional<bool> unico = indiceUnico(db, tabla, c.nombre);
    // An optional equals a bool only when it holds that value. No index against c.unico false is
    // therefore unequal, and the index gets created.
    if (unico == c.unico) continue;
    // Tests that an index exists, not that it is unique: one of the wrong kind is dropped before
    // its replacement takes the name.
    if (unico) db.execute(QStringLiteral("DROP INDEX %1").arg(nombre));
    db.execute(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                   .arg(c.unico ? QStringLiteral("UNIQUE ") : QString(), nombre, tabla, c.nombre));
  }
}

// An empty answer means there is no such table; campos and reconstruirTabla use it as that test.
QString sqlDeTabla(Database& db, const QString& tabla) {
  auto rs = db.consultarPreparada(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {tabla});
  const QString sql = rs->eof() ? QString() : rs->field(0).toString();
  rs->close();
  return sql;
}

}  // namespace

void comprobarTexto(const DefCampo& columna, const QString& texto) {
  if (columna.tipo != TipoCampo::Texto) return;
  // size() counts UTF-16 units, so three letters and an emoji make 5 and are refused by a field of
  // 4.
  if (texto.size() > columna.tamano)
    throw errorDao(errores::CampoDemasiadoPequeno,
                   QStringLiteral("El campo es demasiado pequeño para aceptar la cantidad de datos que intentó "
                                  "agregar (%1: %2 caracteres, caben %3).")
                       .arg(columna.nombre)
                       .arg(texto.size())
                       .arg(columna.tamano));
  if (texto.contains(QChar(u'\0')))
    throw errorDao(errores::ErrorDeConversion,
                   QStringLiteral("El campo %1 contiene un carácter nulo, que no se puede guardar.").arg(columna.nombre));
}

DefCampo campoDeTipo(const QString& nombre, const QString& tipo) {
  DefCampo c;
  c.nombre = nombre;
  const QString t = tipo.trimmed().toUpper();
  static const QRegularExpression texto(QStringLiteral("^TEXT\\((\\d+)\\)$"));
  if (const auto m = texto.match(t); m.hasMatch()) {
    c.tipo = TipoCampo::Texto;
    c.tamano = m.captured(1).toInt();
  } else if (t == QLatin1String("COUNTER")) {
    c.tipo = TipoCampo::Contador;
    c.requerido = true;
  } else if (t == QLatin1String("LONG")) {
    c.tipo = TipoCampo::Long;
  } else if (t == QLatin1String("INTEGER")) {
    // INTEGER here is the type that definicion writes as SHORT, while in tipoDeDeclarado the same
    // word means Long or Contador.
    c.tipo = TipoCampo::Integer;
  } else if (t == QLatin1String("DOUBLE")) {
    c.tipo = TipoCampo::Double;
  } else {
    throw errorDao(3290, QStringLiteral("Tipo de datos no válido: %1 (%2)").arg(tipo, nombre));
  }
  return c;
}

QStringList tablas(Database& db) {
  QStringList nombres;
  auto rs = db.openRecordset(
      QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY rowid"));
  for (; !rs->eof(); rs->moveNext()) nombres << rs->field(0).toString();
  rs->close();
  return nombres;
}

std::vector<DefCampo> campos(Database& db, const QString& tabla) {
  std::vector<DefCampo> columnas;
  const QString sql = sqlDeTabla(db, tabla);
  if (sql.isEmpty()) return columnas;
  auto info = db.consultarPreparada(
      QStringLiteral("SELECT name, type, [notnull], dflt_value, pk FROM pragma_table_info(?) ORDER BY cid"), {tabla});
  for (; !info->eof(); info->moveNext()) {
    DefCampo c;
    c.nombre = info->field(0).toString();
    const bool clave = info->field(4).toLong() != 0;
    c.tipo = tipoDeDeclarado(info->field(1).toString(), clave, c.tamano);
    c.requerido = info->field(2).toLong() != 0 || c.tipo == TipoCampo::Contador;
    if (!info->field(3).isNull()) c.porDefecto = info->field(3).toString();
    // Columns that aren't text carry no such CHECK and so come out as true.
    c.longitudCero = !sql.contains(sinLongitudCero(c.nombre));
    const std::optional<bool> unico = indiceUnico(db, tabla, c.nombre);
    c.indexado = unico.has_value();
    c.unico = unico.value_or(false);
    columnas.push_back(c);
  }
  info->close();
  return columnas;
}

void crearTabla(Database& db, const QString& tabla, const std::vector<DefCampo>& columnas) {
  db.execute(crearSql(tabla, columnas));
  crearIndices(db, tabla, columnas);
}

void asegurarIndices(Database& db, const QString& tabla, const std::vector<DefCampo>& columnas) {
  crearIndices(db, tabla, columnas);
}

QStringList repetidos(Database& db, const QString& tabla, const QString& columna) {
  QStringList valores;
  // NULLs are left out because a UNIQUE index in SQLite accepts any number of them.
  auto rs = db.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL GROUP BY %1 HAVING count(*) > 1 "
                                            "ORDER BY %1")
                                 .arg(columna, tabla));
  for (; !rs->eof(); rs->moveNext()) valores << rs->field(0).toString();
  rs->close();
  return valores;
}

void reconstruirTabla(Database& db, const QString& tabla, const std::vector<DefCampo>& columnas) {
  // Only columns in both layouts are copied: from Codigo, Nombre, Fax to Codigo, Nombre, Correo,
  // the first two are. Fax is lost with the old table and Correo takes its default; if it is
  // required and has none, the copy fails when there are rows.
  QStringList comunes;
  for (const DefCampo& existente : campos(db, tabla))
    for (const DefCampo& c : columnas)
      if (c.nombre.compare(existente.nombre, Qt::CaseInsensitive) == 0) comunes << c.nombre;

  // The counter of a table keeps its last value, so no code is given twice.
  Variant ultimo;
  // SQLite creates sqlite_sequence with the first AUTOINCREMENT table, and querying it before that
  // is an error. The value is read now because DROP TABLE deletes the table's entry.
  if (!sqlDeTabla(db, QStringLiteral("sqlite_sequence")).isEmpty()) {
    auto secuencia = db.consultarPreparada(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {tabla});
    if (!secuencia->eof()) ultimo = secuencia->field(0);
    secuencia->close();
  }

  const QString temporal = tabla + QStringLiteral("_nueva");
  db.execute(crearSql(temporal, columnas));
  if (!comunes.isEmpty()) {
    const QString lista = comunes.join(QStringLiteral(", "));
    db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(temporal, lista, tabla));
  }
  // Takes the old indexes along, which frees their names for crearIndices after the rename.
  db.execute(QStringLiteral("DROP TABLE %1").arg(tabla));
  db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(temporal, tabla));
  crearIndices(db, tabla, columnas);
  if (!ultimo.isEmpty()) {
    // If 9 was the last code given but only rows up to 7 remain, the copy leaves the counter at 7
    // and 8 would be given again; restoring 9 makes the next one 10. Deleting first avoids a
    // second entry for the table.
    db.ejecutarPreparada(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"), {tabla});
    db.ejecutarPreparada(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"), {tabla, ultimo});
  }
}

}  // namespace dao
