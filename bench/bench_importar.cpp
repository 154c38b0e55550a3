// Importing a 10,000-line declarant file through the import window's
// routine, beside a raw SQLite insert of the same rows in one transaction.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "Cociente.h"
#include "Crudo.h"
#include "com/Biblioteca.h"
#include "declarants/Importar.h"
#include "declarants/frmZunoImportar.h"
#include "ortulib/Ortulib.h"

namespace {

// Makes a fixed-width text file of invented declarants and an empty database, then times loading
// those rows by the import routine and by plain inserts. Both sides draw their values from fila(),
// so they store the same people. Before each pass the clock is paused while copia() puts a new
// copy of the empty database in that benchmark's own folder. main loads the library before the
// first datos(), whose constructor creates an object from it, and makes the two folders before the
// benchmarks run.
constexpr int Lineas = 10000;
// Indexed by the number modulo 23, the check letter of a Spanish NIF: 10000000 % 23 is 14, so row
// 0 is 10000000Z.
constexpr char LetrasNif[] = "TRWAGMYFPDXBNJZSQVHLCKE";

struct Fila {
  std::string nif, nombre, via, municipio;
  int numero, telefono;
};

Fila fila(int i) {
  const int dni = 10000000 + i;
  return {std::to_string(dni) + LetrasNif[dni % 23], "Declarante " + std::to_string(i),
          "Calle " + std::to_string(i % 500), "Zunbabal", i % 99999, 600000 + i};
}

// The final true cuts a longer text, so the field keeps its width whatever the input. cifras()
// does not cut: a number with too many digits would push the later fields along.
QString campo(const std::string& texto, int ancho) { return QString::fromStdString(texto).leftJustified(ancho, u' ', true); }
QString cifras(int n, int ancho) { return QString::number(n).rightJustified(ancho, u'0'); }

struct Datos {
  QTemporaryDir carpeta;
  QString vacia = carpeta.filePath("vacia/ZunoMOD.mdb");
  QString fichero = carpeta.filePath("Declaran.txt");
  Datos() {
    QDir(carpeta.path()).mkdir("vacia");
    com::Referencia traspaso = com::Biblioteca::crearObjeto("svrZuno.cZunoTraspaso");
    traspaso.asignar("mdbmod", vacia);
    traspaso.asignar("mdbPath", carpeta.filePath("vacia/"));
    traspaso.llamar("Traspaso");
    QByteArray texto;
    for (int i = 0; i < Lineas; ++i) {
      const Fila f = fila(i);
      // The widths add up to 140 characters. The nine blanks after the house number stand where
      // the raw insert binds four empty texts.
      const QString linea = campo(f.nif, 9) + campo(f.nombre, 40) + "CL" + campo(f.via, 30) + cifras(f.numero, 5) +
                            QString(9, u' ') + "20" + "20001" + "069" + campo(f.municipio, 25) + "943" +
                            cifras(f.telefono, 7);
      // Latin-1 writes one byte per character, so the column positions are byte positions too.
      texto += linea.toLatin1() + "\r\n";
    }
    QFile salida(fichero);
    salida.open(QIODevice::WriteOnly);
    salida.write(texto);
  }
  // A fresh copy of the empty modify database.
  QString copia(const char* nombre) {
    const QString ruta = carpeta.filePath(QString::fromLatin1(nombre));
    // QFile::copy does not overwrite, so the last pass's file has to go first or its rows would
    // remain.
    QFile::remove(ruta);
    QFile::copy(vacia, ruta);
    return ruta;
  }
};

Datos& datos() {
  static Datos d;
  return d;
}

void RawSqlite(benchmark::State& state) {
  const std::string sql =
      "INSERT INTO T01_DECLARANTES (T01_NIF, T01_NOMB, T01_SIGLDOM, T01_NOMDOM, T01_NUMDOM, T01_LETDOM, T01_ESCDOM, "
      "T01_PISDOM, T01_MANDOM, T01_PRODOM, T01_CPODOM, T01_MUNDOM, T01_NMUDOM, T01_PRETEL, T01_NUMTEL) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  for (auto _ : state) {
    state.PauseTiming();
    const QString ruta = datos().copia("crudo/ZunoMOD.mdb");
    state.ResumeTiming();
    // Every column of the line bound, as the import stores them all.
    Medido([&] { InsertarCrudo(state, ruta, sql, Lineas, [](sqlite3_stmt* st, int i) {
      const Fila f = fila(i);
      int k = 0;
      // These strings are gone before InsertarCrudo runs the statement, so SQLITE_TRANSIENT makes
      // SQLite copy them. The empty literals below outlive it and can be bound as static.
      for (const std::string& texto : {f.nif, f.nombre, std::string("CL"), f.via})
        sqlite3_bind_text(st, ++k, texto.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(st, ++k, f.numero);
      for (int vacio = 0; vacio < 4; ++vacio) sqlite3_bind_text(st, ++k, "", -1, SQLITE_STATIC);
      for (int numero : {20, 20001, 69}) sqlite3_bind_int(st, ++k, numero);
      sqlite3_bind_text(st, ++k, f.municipio.c_str(), -1, SQLITE_TRANSIENT);
      for (int numero : {943, f.telefono}) sqlite3_bind_int(st, ++k, numero);
    }); });
  }
}

void Importacion(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    contexto().RutaMdbMod = datos().copia("importado/ZunoMOD.mdb");
    contexto().CarpetaPrograma = datos().carpeta.path();
    frmZunoImpDeclarantes ventana;
    state.ResumeTiming();
    Medido([&] { Import(datos().fichero, ventana.formulario()); });
  }
}

BENCHMARK(RawSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Importacion)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform when the application is constructed, so this must come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  com::Biblioteca::cargar(RUTA_SVRZUNO);
  ortulib::registrar();
  benchmark::Initialize(&argc, argv);
  Cociente informe({{"import", "Importacion", "RawSqlite", 3}});
  if (informe.informarInstrucciones()) return 0;
  QDir(datos().carpeta.path()).mkdir("crudo");
  QDir(datos().carpeta.path()).mkdir("importado");
  benchmark::RunSpecifiedBenchmarks(&informe);
  return 0;
}
