// The 555 return (185 columns) through the library, called by name, beside raw
// SQLite on the same file: loading one return, and saving 1,000 returns in
// one transaction (the library's, as the import holds it), each beside the
// raw statement doing the same work. One save on its own is measured too: it
// opens the file, commits and closes it, as every save of the program does.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <variant>
#include <vector>

#include "Cociente.h"
#include "Crudo.h"
#include "com/Biblioteca.h"
#include "variant/VariantArray.h"

namespace {

using plataforma::Long;
using plataforma::Variant;
using plataforma::VariantArray;

// Prepares an empty database, a second one holding a single return, and 1,000 ready-made save
// buffers, then times the library against plain SQLite in three pairs: loading, saving many and
// saving one. The raw side takes its column list from the table itself, so its statements follow
// the schema of the file the library created. Saves run on a new copy of the empty database, made
// while the clock is paused, so the same keys can be inserted again. The library must be loaded
// before the first datos(), whose constructor already creates objects and saves a return.
constexpr int Ranuras = 185;
constexpr int Declaraciones = 1000;
constexpr Long DeclaracionCargada = 1;

// The text slots of the save buffer: the grades, one character, and the two keys of the products in process.
bool esTexto(int ranura) { return (ranura >= 91 && ranura <= 95) || ranura == 171 || ranura == 172; }

// Slot 0 is the key and the other slots follow from it, so a return can be rebuilt from its
// number. Return 1 has 1 * 7 + 1 * 13 = 20 in slot 1, and return 1000 has 9392 in slot 184; the
// modulus changes nothing for keys up to 1000.
Variant buffer(Long codigo) {
  VariantArray a(0, Ranuras - 1);
  a(0) = codigo;
  for (int s = 1; s < Ranuras; ++s)
    a(s) = esTexto(s) ? Variant(s >= 171 ? "01" : "A") : Variant(static_cast<double>((codigo * 7 + s * 13) % 100000));
  return a;
}

using Valor = std::variant<std::nullptr_t, double, std::string>;

// A column's name and whether it is bound as text or as a number; the order in the vector is the
// order of the table.
struct Columna {
  std::string nombre;
  bool texto;
};

struct Datos {
  QTemporaryDir carpeta;
  QString vacia = carpeta.filePath("vacia/ZunoMOD.mdb");
  QString conUna = carpeta.filePath("una/ZunoMOD.mdb");
  std::vector<Variant> buffers;
  std::vector<Columna> columnas;  // T12_TIPOLOGIA10 as the file has it

  Datos() {
    // QFile::copy makes no folders, so all five must exist before the copies below and in copia().
    for (const char* d : {"vacia", "una", "crudo", "libreria", "sola"}) QDir(carpeta.path()).mkdir(QString::fromLatin1(d));
    com::Referencia traspaso = com::Biblioteca::crearObjeto("svrZuno.cZunoTraspaso");
    traspaso.asignar("mdbmod", vacia);
    traspaso.asignar("mdbPath", carpeta.filePath("vacia/"));
    traspaso.llamar("Traspaso");
    // Copied before anything is saved, so vacia stays empty for copia() while conUna receives the
    // one return that the load benchmarks read.
    QFile::copy(vacia, conUna);
    com::Referencia f = fachada(conUna);
    f.llamar("GuardarDeclaracion", {buffer(DeclaracionCargada), true});
    // buffers[k - 1] holds return k. Filling them here keeps that work out of the library's save
    // timings.
    for (Long k = 1; k <= Declaraciones; ++k) buffers.push_back(buffer(k));
    sqlite3* db = nullptr;
    sqlite3_open_v2(vacia.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info('T12_TIPOLOGIA10')", -1, &st, nullptr);
    // A declared type containing CHAR marks a text column; any other is treated as a number.
    while (sqlite3_step(st) == SQLITE_ROW)
      columnas.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                          std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).find("CHAR") != std::string::npos});
    sqlite3_finalize(st);
    sqlite3_close(db);
  }

  // Returns a new object on each call, so the timed loads and saves include creating it and
  // setting its path.
  com::Referencia fachada(const QString& ruta) const {
    com::Referencia f = com::Biblioteca::crearObjeto("svrZuno.cZunoTipologia10");
    f.asignar("mdbmod", ruta);
    return f;
  }
  // A fresh copy of the empty modify database.
  QString copia(const char* carpetaCopia) {
    const QString ruta = carpeta.filePath(QString::fromLatin1(carpetaCopia) + "/ZunoMOD.mdb");
    // QFile::copy refuses an existing target, so without this the rows of the previous pass would
    // stay and their keys would come round again.
    QFile::remove(ruta);
    QFile::copy(vacia, ruta);
    return ruta;
  }
  // The column names joined by commas.
  std::string lista() const {
    std::string s;
    // The comma goes before every name but the first, so an empty list gives an empty string.
    for (const Columna& c : columnas) s += (s.empty() ? "" : ",") + c.nombre;
    return s;
  }
};

Datos& datos() {
  static Datos d;
  return d;
}

void CargarSqlite(benchmark::State& state) {
  // Built outside the loop; this is also where datos() would be constructed if it were not yet.
  const std::string sql = "SELECT " + datos().lista() + " FROM T12_TIPOLOGIA10 WHERE T12_SECDEC = ?";
  for (auto _ : state) Medido([&] {
    sqlite3* db = AbrirCrudo(datos().conUna, SQLITE_OPEN_READONLY);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    sqlite3_bind_int(st, 1, DeclaracionCargada);
    std::vector<Valor> fila;
    if (sqlite3_step(st) != SQLITE_ROW) state.SkipWithError("no row");
    for (int k = 0; k < sqlite3_column_count(st); ++k) {
      // The type is read before the value, because SQLite leaves it undefined after a conversion.
      // Integers take the default branch and become doubles, the key among them.
      switch (sqlite3_column_type(st, k)) {
        case SQLITE_NULL: fila.emplace_back(nullptr); break;
        case SQLITE_TEXT: fila.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, k)))); break;
        default: fila.emplace_back(sqlite3_column_double(st, k));
      }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    benchmark::DoNotOptimize(fila);
  });
}

void CargarLibreria(benchmark::State& state) {
  for (auto _ : state) Medido([&] {
    Variant fila = datos().fachada(datos().conUna).llamar("CargarDeclaracion", {DeclaracionCargada});
    if (!fila.isArray()) state.SkipWithError("no row");
    benchmark::DoNotOptimize(fila);
  });
}

// Inserts `cuantas` rows of the same kinds of value the library's buffers hold, in one transaction.
void insertarCrudo(benchmark::State& state, const QString& ruta, int cuantas) {
  std::string marcas;
  // One mark per column: three columns would give ?,?,?.
  for (std::size_t k = 0; k < datos().columnas.size(); ++k) marcas += k ? ",?" : "?";
  const std::string sql = "INSERT INTO T12_TIPOLOGIA10 (" + datos().lista() + ") VALUES (" + marcas + ")";
  InsertarCrudo(state, ruta, sql, cuantas, [](sqlite3_stmt* st, int fila) {
    // Rows count from 0 but keys from 1. With r as the key, the number columns get the same
    // formula as buffer(): row 0, column 1 gives 20.
    const int r = fila + 1;
    for (int k = 0; k < static_cast<int>(datos().columnas.size()); ++k) {
      // SQLite numbers parameters from 1, so column k binds to k + 1. The first column is the key
      // and is bound as an integer.
      if (k == 0) sqlite3_bind_int(st, 1, r);
      else if (datos().columnas[static_cast<std::size_t>(k)].texto) sqlite3_bind_text(st, k + 1, "01", -1, SQLITE_STATIC);
      else sqlite3_bind_double(st, k + 1, static_cast<double>((r * 7 + k * 13) % 100000));
    }
  });
}

void GuardarSqlite(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const QString ruta = datos().copia("crudo");
    state.ResumeTiming();
    // Opening the file, preparing, committing and closing all happen inside InsertarCrudo, so they
    // are part of the time.
    Medido([&] { insertarCrudo(state, ruta, Declaraciones); });
  }
}

void GuardarLibreria(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const QString ruta = datos().copia("libreria");
    state.ResumeTiming();
    Medido([&] {
      com::Referencia transaccion = com::Biblioteca::crearObjeto("svrZuno.cZunoDeclarante");
      transaccion.asignar("mdbmod", ruta);
      // This call and TerminarImportacion bracket the saves, so the order of the three steps
      // matters.
      transaccion.llamar("IniciarImportacion");
      // A new object for each return, so 1,000 creations are timed along with the 1,000 saves.
      for (const Variant& b : datos().buffers) datos().fachada(ruta).llamar("GuardarDeclaracion", {b, true});
      transaccion.llamar("TerminarImportacion", {true});
    });
  }
}

void GuardarUnaSqlite(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const QString ruta = datos().copia("sola");
    state.ResumeTiming();
    Medido([&] { insertarCrudo(state, ruta, 1); });
  }
}

void GuardarUnaLibreria(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const QString ruta = datos().copia("sola");
    state.ResumeTiming();
    // The front buffer is return 1, the same key that GuardarUnaSqlite inserts. Both use the
    // folder sola, each pass on its own new copy.
    Medido([&] { datos().fachada(ruta).llamar("GuardarDeclaracion", {datos().buffers.front(), true}); });
  }
}

BENCHMARK(CargarSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(CargarLibreria)->Unit(benchmark::kMicrosecond);
// The save benchmarks fix their number of passes, since each one also needs an untimed file copy;
// the loads leave the count to the benchmark library.
BENCHMARK(GuardarSqlite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GuardarLibreria)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GuardarUnaSqlite)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(GuardarUnaLibreria)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  com::Biblioteca::cargar(RUTA_SVRZUNO);
  benchmark::Initialize(&argc, argv);
  Cociente informe({{"load one 555 return, library", "CargarLibreria", "CargarSqlite", 2},
                    {"save 1,000 555 returns in one transaction, library", "GuardarLibreria", "GuardarSqlite", 3},
                    {"save one 555 return on its own, library", "GuardarUnaLibreria", "GuardarUnaSqlite"}});
  if (informe.informarInstrucciones()) return 0;
  // Builds the files and buffers before any benchmark starts, after the early return that has no
  // use for them.
  datos();
  benchmark::RunSpecifiedBenchmarks(&informe);
  return 0;
}
