// A 10,000-row list read through the library, called by name, into a table
// array, beside a raw SQLite read of the same rows into a plain vector.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Cociente.h"
#include "com/Biblioteca.h"
#include "dao/Database.h"

namespace {

// Builds a database of declarants in a temporary folder on the first call of datos(), then times
// two ways of reading it back in NIF order. Both benchmarks take the path from that shared object
// before their timed loops, so filling the table is not measured. main loads the libraries first,
// because Libreria creates its object by name.
constexpr int Filas = 10000;
const char* const Consulta = "Select T01_CSDE, T01_NIF, T01_NOMB, T01_NMUDOM, T01_PRODOM From T01_DECLARANTES order by T01_NIF asc";

struct Datos {
  QTemporaryDir carpeta;
  // Initialized from carpeta, which must therefore stay declared above it.
  QString ruta = carpeta.filePath("ZunoMOD.mdb");
  Datos() {
    auto db = dao::Database::crear(ruta);
    db->execute("CREATE TABLE T01_DECLARANTES (T01_CSDE COUNTER, T01_NIF TEXT(9), T01_NOMB TEXT(50), T01_NMUDOM DOUBLE, T01_PRODOM DOUBLE)");
    dao::Transaccion t(*db);
    // The first argument fills both %1 marks and the second fills %2: row 100 gets NIF 00000100A,
    // name Declarante 00000100 and municipality 1. Eight padded digits and the letter exactly fill
    // TEXT(9).
    for (int i = 0; i < Filas; ++i)
      db->execute(QStringLiteral("insert into T01_DECLARANTES (T01_NIF, T01_NOMB, T01_NMUDOM, T01_PRODOM) values ('%1A', 'Declarante %1', %2, 20)")
                      .arg(i, 8, 10, QChar('0'))
                      .arg(i % 99));
    t.commit();
  }
};

Datos& datos() {
  static Datos d;
  return d;
}

struct Fila {
  long long codigo;
  std::string nif, nombre;
  double municipio, provincia;
};

void RawSqlite(benchmark::State& state) {
  const QByteArray ruta = datos().ruta.toUtf8();
  for (auto _ : state) Medido([&] {
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // This connection registers no collation, so the order names BINARY, which SQLite has built
    // in. For NIFs of equal length it gives number order.
    sqlite3_prepare_v2(db, "SELECT T01_CSDE, T01_NIF, T01_NOMB, T01_NMUDOM, T01_PRODOM FROM T01_DECLARANTES ORDER BY T01_NIF COLLATE BINARY", -1, &st, nullptr);
    std::vector<Fila> filas;
    // SQLite's text pointers last only until the next step, so the strings copy them.
    while (sqlite3_step(st) == SQLITE_ROW)
      filas.push_back({sqlite3_column_int64(st, 0), reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                       reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), sqlite3_column_double(st, 3),
                       sqlite3_column_double(st, 4)});
    sqlite3_finalize(st);
    sqlite3_close(db);
    benchmark::DoNotOptimize(filas);
  });
}

void Libreria(benchmark::State& state) {
  com::Referencia consulta = com::Biblioteca::crearObjeto("svrZuno.cZunoConsultaPrueba");
  consulta.asignar("mdbmod", datos().ruta);
  for (auto _ : state) Medido([&] {
    plataforma::Variant a = consulta.llamar("Consultar", {Consulta, plataforma::Long(2)});
    benchmark::DoNotOptimize(a);
  });
}

BENCHMARK(RawSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(Libreria)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  com::Biblioteca::cargar(RUTA_SVRZUNO);
  com::Biblioteca::cargar(RUTA_MODULO_PRUEBA);
  benchmark::Initialize(&argc, argv);
  // The last two names must match the functions registered above.
  Cociente informe({{"library", "Libreria", "RawSqlite"}});
  if (informe.informarInstrucciones()) return 0;
  benchmark::RunSpecifiedBenchmarks(&informe);
  return 0;
}
