#pragma once

#include <QString>

struct sqlite3;

namespace dao {

// Registers on a connection what the translated statements call:
// the collation JET (text without regard to case), jet_concat and jet_format.
void registrarFunciones(sqlite3* conexion);

// The collation key order of JET: negative, zero or positive like strcmp.
int compararJet(const QString& a, const QString& b);

}  // namespace dao
