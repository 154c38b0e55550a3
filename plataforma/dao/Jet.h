#pragma once

#include <QString>

namespace dao::jet {

// Translates a statement of the Jet dialect into SQLite's:
//  - `a & b` concatenates as Jet does (Null as empty text, whole numbers without
//    decimals); a concatenation compared with a number, or with a `?` mark,
//    compares as a number (a text bound there that holds none compares as text);
//  - `SELECT [DISTINCT] TOP n ...` keeps the first n rows;
//  - `Format(x, '00')` and the Jet type names of CREATE TABLE and ALTER TABLE;
//  - texts in double quotes are text literals.
// A statement followed by another is refused (error 3142).
QString traducir(const QString& sql);

// The declared SQLite type that stands for a Jet type name (with its size, if any).
QString tipoSqlite(const QString& tipoJet, int tamano = 0);

}  // namespace dao::jet
