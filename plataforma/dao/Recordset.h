#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "variant/Variant.h"

namespace SQLite {
class Statement;
}

namespace dao {

using plataforma::Variant;

enum class TipoDeclarado { Ninguno, Texto, Integer, Long, Single, Double, Boolean, Fecha };

// The names of a query's columns and the kinds their declared types give:
// the same on every run of a prepared statement while the schema stays.
struct ColumnasConsulta {
  explicit ColumnasConsulta(SQLite::Statement& consulta);
  QStringList nombres;
  std::vector<TipoDeclarado> tipos;
  std::vector<int> anchuras;  // a text's declared width (VARCHAR(13)); 0: none
};

// The largest magnitude of a number of a column declared with decimals
// (DOUBLE, REAL, DECIMAL): the 15 digits a double holds exactly.
constexpr double MayorDecimal = 999999999999999.0;

// The rows of a query, read in full when it opens; a current row moves over them.
class Recordset {
 public:
  // `columnas` keeps what was read of the statement's columns for its next runs.
  Recordset(SQLite::Statement& consulta, std::optional<ColumnasConsulta>& columnas);

  int recordCount() const { return static_cast<int>(filas()); }
  bool eof() const { return actual_ >= filas(); }
  bool bof() const { return actual_ < 0 || filas() == 0; }
  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrevious();

  int fieldCount() const { return static_cast<int>(nombres_.size()); }
  QString fieldName(int indice) const;
  // The value of a column of the current row (error 3021 without one).
  const Variant& field(int indice) const;
  const Variant& field(const QString& nombre) const;
  // The kind of number a column is declared to hold: none, whole numbers of
  // 16 or 32 bits, or any. A cell of such a column that holds a text or a
  // blob gives its text; a whole number out of its column's range gives
  // itself, never wrapped.
  enum class Numero { No, Integer, Long, Decimal };
  Numero numero(int indice) const;
  // Whether a column is declared to hold texts, and the width it declares
  // (0: none). A text cell is read whole, NULs included; a blob gives its
  // bytes as a text and `binaria` says so for the current row.
  bool esTexto(int indice) const;
  int anchura(int indice) const;
  bool binaria(int indice) const;

  void close() { abierto_ = false; }
  bool abierto() const { return abierto_; }

 private:
  long long filas() const;
  void comprobarAbierto() const;
  void comprobarIndice(int indice) const;  // error 3265 for a column the query lacks
  // Where the current row's cell of the column is kept (error 3021 without a row).
  std::size_t celda(int indice) const;

  QStringList nombres_;
  std::vector<Numero> numeros_;
  std::vector<bool> textos_;
  std::vector<int> anchuras_;
  std::vector<Variant> valores_;
  std::vector<bool> binarias_;
  long long actual_ = 0;
  bool abierto_ = true;
};

// Whether the value is a number of that kind: whole and in range for Integer
// and Long, finite and within MayorDecimal for Decimal.
bool EsDeSuClase(const Variant& valor, Recordset::Numero clase);

}  // namespace dao
