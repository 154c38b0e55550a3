#pragma once

#include <QStringList>
#include <vector>

#include "dao/Database.h"

namespace dao {

enum class TipoCampo { Contador, Long, Integer, Double, Texto };

// A column's definition: engine type, size of a text, default value,
// Required (refuses Null) and whether a text accepts the empty string.
struct DefCampo {
  QString nombre;
  TipoCampo tipo = TipoCampo::Double;
  int tamano = 0;
  QString porDefecto;
  bool requerido = false;
  bool longitudCero = true;
  bool indexado = false;  // looked up often: the table keeps an index on it
  bool unico = false;     // that index refuses a value that another row holds
  bool operator==(const DefCampo&) const = default;
};

// A text for a column of this definition: longer than the column's size it
// is error 3163, holding a NUL character error 3421, both naming the column.
// Values of other columns pass.
void comprobarTexto(const DefCampo& columna, const QString& texto);

// A column of a type written as COUNTER, LONG, INTEGER (16 bits), DOUBLE or TEXT(n).
DefCampo campoDeTipo(const QString& nombre, const QString& tipo);

// The names of the tables of a database, as stored.
QStringList tablas(Database& db);
// The columns of a table in their order (empty when there is no such table).
std::vector<DefCampo> campos(Database& db, const QString& tabla);
// Creates a table with these columns in this order.
void crearTabla(Database& db, const QString& tabla, const std::vector<DefCampo>& columnas);
// Creates the indexes of the indexed columns that the table lacks; an index
// that should refuse repeated values and does not is made anew.
void asegurarIndices(Database& db, const QString& tabla, const std::vector<DefCampo>& columnas);
// The values of a column that more than one row holds, in order.
QStringList repetidos(Database& db, const QString& tabla, const QString& columna);
// Gives an existing table exactly these columns in this order, keeping its
// rows: a column that exists keeps its values, a new one takes its default.
// The caller runs it inside a transaction.
void reconstruirTabla(Database& db, const QString& tabla, const std::vector<DefCampo>& columnas);

}  // namespace dao
