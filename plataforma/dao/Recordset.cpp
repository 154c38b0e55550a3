/*
 * Runs a SQLite statement to its end, keeps the rows in memory and lets a current row move over
 * them. The constructor describes the columns, or reuses the description the caller holds, and
 * converts each cell according to its column's declared type. Cells lie row after row in one flat
 * vector, with a parallel one marking blobs. Readers of cells go through celda, which checks that
 * the set is open, the column exists and there is a current row.
 */
#include "dao/Recordset.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QRegularExpression>
#include <cmath>

#include "dao/ErrorDao.h"

namespace dao {

namespace {

QString tipoEscrito(SQLite::Statement& consulta, int columna) {
  try {
    // SQLiteCpp throws when a result column has no declared type. Upper case lets the tests in
    // tipoDeclarado match however the type was written.
    return QString::fromLatin1(consulta.getColumnDeclaredType(columna)).toUpper();
  } catch (const SQLite::Exception&) {
    return {};  // an expression
  }
}

TipoDeclarado tipoDeclarado(const QString& tipo) {
  if (tipo.contains(QLatin1String("CHAR")) || tipo.contains(QLatin1String("TEXT"))) return TipoDeclarado::Texto;
  // SMALLINT and TINYINT also contain INT, so they are tested before the general case, which would
  // make them Long. A type that matches nothing gives Ninguno, and each cell then follows its
  // storage class.
  if (tipo.startsWith(QLatin1String("SMALLINT")) || tipo.startsWith(QLatin1String("TINYINT"))) return TipoDeclarado::Integer;
  if (tipo.contains(QLatin1String("INT"))) return TipoDeclarado::Long;
  if (tipo.startsWith(QLatin1String("FLOAT"))) return TipoDeclarado::Single;
  if (tipo.contains(QLatin1String("DOUB")) || tipo.contains(QLatin1String("REAL")) ||
      tipo.contains(QLatin1String("DECIMAL")))
    return TipoDeclarado::Double;
  if (tipo.startsWith(QLatin1String("BOOL"))) return TipoDeclarado::Boolean;
  if (tipo.startsWith(QLatin1String("DATE"))) return TipoDeclarado::Fecha;
  return TipoDeclarado::Ninguno;
}

// The width in a text's declared type (VARCHAR(13), CHAR(2)); 0 when it gives none.
int anchuraDeclarada(const QString& tipo) {
  static const QRegularExpression anchura(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
  const QRegularExpressionMatch m = anchura.match(tipo);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A text or blob cell whole: its bytes up to the last, NULs included.
QString textoEntero(const SQLite::Column& c) {
  // The text is asked for before the byte count, because getText may convert the cell and the
  // count must be that of the converted form.
  const char* texto = c.getText();
  return QString::fromUtf8(texto, c.getBytes());
}

Variant valorPorAlmacenamiento(const SQLite::Column& c) {
  switch (c.getType()) {
    case SQLITE_INTEGER: {
      const long long v = c.getInt64();
      // A whole number beyond 32 bits becomes a double instead of being cut: 3000000000 stays
      // 3000000000.
      if (v >= INT32_MIN && v <= INT32_MAX) return Variant(static_cast<plataforma::Long>(v));
      return Variant(static_cast<double>(v));
    }
    case SQLITE_FLOAT: return Variant(c.getDouble());
    default: return Variant(textoEntero(c));
  }
}

// A cell of a number column that holds no number of its kind (a text, a
// blob, a fraction in a whole-number column, a whole number out of its
// column's range) keeps what it holds, never read as another number.
Variant valor(const SQLite::Column& c, TipoDeclarado declarado) {
  // Null comes first, whatever the declared type, as the conversions below expect a cell with
  // content.
  if (c.isNull()) return Variant::null();
  const bool entero = c.getType() == SQLITE_INTEGER, numero = entero || c.getType() == SQLITE_FLOAT;
  switch (declarado) {
    case TipoDeclarado::Texto: return Variant(textoEntero(c));
    case TipoDeclarado::Integer:
      // The range is checked on 64 bits before narrowing: 40000 in a SMALLINT column does not fit
      // 16 bits and comes out as a Long of 40000.
      return entero && c.getInt64() >= INT16_MIN && c.getInt64() <= INT16_MAX
                 ? Variant(static_cast<plataforma::Integer>(c.getInt()))
                 : valorPorAlmacenamiento(c);
    case TipoDeclarado::Long: return valorPorAlmacenamiento(c);
    case TipoDeclarado::Single: return numero ? Variant(static_cast<float>(c.getDouble())) : valorPorAlmacenamiento(c);
    case TipoDeclarado::Double: return numero ? Variant(c.getDouble()) : valorPorAlmacenamiento(c);
    // Any nonzero whole number counts as true, so both 1 and -1 do.
    case TipoDeclarado::Boolean: return Variant(c.getInt64() != 0);
    case TipoDeclarado::Fecha: {
      // A date may be stored as ISO text or as a number; a text that does not parse gives an
      // invalid QDateTime.
      const Variant v = valorPorAlmacenamiento(c);
      return v.isString() ? Variant(QDateTime::fromString(v.toString(), Qt::ISODate)) : Variant(v.toDate());
    }
    case TipoDeclarado::Ninguno: break;
  }
  return valorPorAlmacenamiento(c);
}

}  // namespace

ColumnasConsulta::ColumnasConsulta(SQLite::Statement& consulta) {
  // The three lists grow together, one entry per column, so one index serves them all.
  for (int k = 0; k < consulta.getColumnCount(); ++k) {
    nombres << QString::fromUtf8(consulta.getColumnName(k));
    const QString tipo = tipoEscrito(consulta, k);
    tipos.push_back(tipoDeclarado(tipo));
    anchuras.push_back(tipos.back() == TipoDeclarado::Texto ? anchuraDeclarada(tipo) : 0);
  }
}

// The first step prepares the statement again when another connection changed
// the schema: the columns are read after it.
Recordset::Recordset(SQLite::Statement& consulta, std::optional<ColumnasConsulta>& columnas) {
  bool fila = consulta.executeStep();
  // The description held by the caller is reused while its column count equals the statement's;
  // otherwise it is read again.
  if (!columnas || static_cast<int>(columnas->tipos.size()) != consulta.getColumnCount()) columnas.emplace(consulta);
  nombres_ = columnas->nombres;
  const std::vector<TipoDeclarado>& tipos = columnas->tipos;
  const auto n = static_cast<int>(tipos.size());
  anchuras_ = columnas->anchuras;
  for (const TipoDeclarado t : tipos) {
    textos_.push_back(t == TipoDeclarado::Texto);
    // Boolean, date and undeclared columns are not number columns here, even when their cells hold
    // numbers.
    numeros_.push_back(t == TipoDeclarado::Integer                                  ? Numero::Integer
                       : t == TipoDeclarado::Long                                 ? Numero::Long
                       : t == TipoDeclarado::Single || t == TipoDeclarado::Double ? Numero::Decimal
                                                                                  : Numero::No);
  }
  // The first step was taken above, so the loop stores that row before it steps again; a query
  // without rows stores nothing.
  for (; fila; fila = consulta.executeStep())
    for (int k = 0; k < n; ++k) {
      const SQLite::Column c = consulta.getColumn(k);
      binarias_.push_back(c.getType() == SQLITE_BLOB);  // asked before any conversion
      valores_.push_back(valor(c, tipos[static_cast<std::size_t>(k)]));
    }
}

void Recordset::comprobarIndice(int indice) const {
  if (indice < 0 || indice >= fieldCount())
    throw errorDao(errores::ElementoNoEncontrado, QStringLiteral("Elemento no encontrado en esta colección."));
}

Recordset::Numero Recordset::numero(int indice) const {
  comprobarIndice(indice);
  return numeros_[static_cast<std::size_t>(indice)];
}

bool Recordset::esTexto(int indice) const {
  comprobarIndice(indice);
  return textos_[static_cast<std::size_t>(indice)];
}

int Recordset::anchura(int indice) const {
  comprobarIndice(indice);
  return anchuras_[static_cast<std::size_t>(indice)];
}

// Told cell by cell, so unlike esTexto and anchura it needs an open set and a current row.
bool Recordset::binaria(int indice) const { return binarias_[celda(indice)]; }

bool EsDeSuClase(const Variant& valor, Recordset::Numero clase) {
  // Whatever is not a number fails for each kind, and with No any number passes. 2.5 fails for
  // Integer and Long, 40000 passes only for Long and Decimal, and NaN fails the whole-number test
  // because it never equals itself.
  if (!valor.isNumber()) return false;
  const double v = valor.toDouble();
  switch (clase) {
    case Recordset::Numero::Integer: return v == std::floor(v) && v >= INT16_MIN && v <= INT16_MAX;
    case Recordset::Numero::Long: return v == std::floor(v) && v >= INT32_MIN && v <= INT32_MAX;
    case Recordset::Numero::Decimal: return std::isfinite(v) && std::abs(v) <= MayorDecimal;
    case Recordset::Numero::No: break;
  }
  return true;
}

long long Recordset::filas() const {
  // Rows are derived from the cell count: 6 cells in 3 columns are 2 rows. A statement without
  // result columns gives 0 instead of dividing by zero.
  return nombres_.isEmpty() ? 0 : static_cast<long long>(valores_.size()) / nombres_.size();
}

void Recordset::comprobarAbierto() const {
  if (!abierto_) throw errorDao(errores::ObjetoCerrado, QStringLiteral("El conjunto de registros está cerrado."));
}

void Recordset::moveFirst() {
  comprobarAbierto();
  actual_ = 0;
}

void Recordset::moveLast() {
  comprobarAbierto();
  // With no rows the position stays 0, where eof is already true.
  actual_ = filas() > 0 ? filas() - 1 : 0;
}

void Recordset::moveNext() {
  comprobarAbierto();
  // From the last row one more step is allowed and leaves the position at filas(), where eof is
  // true; the next call is error 3021.
  if (eof()) throw errorDao(errores::NoHayRegistroActivo, QStringLiteral("No hay registro activo."));
  ++actual_;
}

void Recordset::movePrevious() {
  comprobarAbierto();
  // Mirrors moveNext: from row 0 it goes to -1, where bof is true, and only a further call fails.
  // From past the end it returns to the last row.
  if (actual_ < 0) throw errorDao(errores::NoHayRegistroActivo, QStringLiteral("No hay registro activo."));
  --actual_;
}

QString Recordset::fieldName(int indice) const {
  comprobarIndice(indice);
  return nombres_[indice];
}

std::size_t Recordset::celda(int indice) const {
  comprobarAbierto();
  comprobarIndice(indice);
  if (eof() || actual_ < 0) throw errorDao(errores::NoHayRegistroActivo, QStringLiteral("No hay registro activo."));
  // Row by row layout: with 3 columns, column 1 of row 2 is cell 2 * 3 + 1 = 7.
  return static_cast<std::size_t>(actual_ * fieldCount() + indice);
}

// The reference points into valores_, which does not change after construction, so it must not
// outlive this Recordset.
const Variant& Recordset::field(int indice) const { return valores_[celda(indice)]; }

const Variant& Recordset::field(const QString& nombre) const {
  // Names match without regard to case, and when two columns share a name the first one is given.
  for (int k = 0; k < fieldCount(); ++k)
    if (nombres_[k].compare(nombre, Qt::CaseInsensitive) == 0) return field(k);
  throw errorDao(errores::ElementoNoEncontrado,
                 QStringLiteral("Elemento no encontrado en esta colección: %1").arg(nombre));
}

}  // namespace dao
