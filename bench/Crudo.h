#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>
#include <string>

#include "dao/Funciones.h"

// The baselines: SQLite through its C interface on a modify database.

// Opens the file with the functions and the collation its tables use (the text indexes order by JET).
inline sqlite3* AbrirCrudo(const QString& ruta, int modo) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(ruta.toUtf8().constData(), &db, modo, nullptr);
  dao::registrarFunciones(db);
  return db;
}

// Inserts rows 0 to filas - 1 in one transaction through one prepared
// statement, `enlazar(statement, row)` binding each row's values.
template <class F>
void InsertarCrudo(benchmark::State& state, const QString& ruta, const std::string& sql, int filas, F enlazar) {
  sqlite3* db = AbrirCrudo(ruta, SQLITE_OPEN_READWRITE);
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  for (int fila = 0; fila < filas; ++fila) {
    enlazar(st, fila);
    if (sqlite3_step(st) != SQLITE_DONE) {  // a baseline that stores nothing measures nothing
      state.SkipWithError(sqlite3_errmsg(db));
      break;
    }
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}
