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
  bool operator==(const DefCampo&) const = default;
};

// A column of a type written as COUNTER, LONG, INTEGER (16 bits), DOUBLE or TEXT(n).
DefCampo campoDeTipo(const QString& nombre, const QString& tipo);

// The names of the tables of a database, as stored.
QStringList tablas(Database& db);
// The columns of a table in their order (empty when there is no such table).
std::vector<DefCampo> campos(Database& db, const QString& tabla);
// Creates a table with these columns in this order.
void crearTabla(Database& db, const QString& tabla, const std::vector<DefCampo>& columnas);
// Creates the indexes of the indexed columns that the table lacks.
void asegurarIndices(Database& db, const QString& tabla, const std::vector<DefCampo>& columnas);
// Gives an existing table exactly these columns in this order, keeping its
// rows: a column that exists keeps its values, a new one takes its default.
// The caller runs it inside a transaction.
void reconstruirTabla(Database& db, const QString& tabla, const std::vector<DefCampo>& columnas);

}  // namespace dao
