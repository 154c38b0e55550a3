/*
 * Saves, loads and looks up rates through ten tax-return facades, called by class name and member
 * name as a client would. Before each test the fixture fills the database at `lec` with small rate
 * tables; the returns and their headers go to the one at `mod`, which some tests also alter
 * directly to damage a row or remove a table. Tests build a sparse map of slots, turn it into a
 * save array, save it under a return code, and compare the loaded array, the stored row and the
 * header amount. Failures are checked by error number and by the locations that begin the
 * description. Each test counts its return codes itself, so cases within it do not share rows.
 */
#include <map>
#include <set>

#include "BaseModelos.h"
#include "DeclaracionNombrada.h"
#include "core/EsquemaModificacion.h"

using plataforma::Error;
using plataforma::Integer;
using plataforma::Long;
using plataforma::UBound;
using plataforma::Variant;
using plataforma::VariantArray;

namespace {

// Slots first, first + 1 ... holding the values given, in order.
Valores desde(int primera, std::initializer_list<Variant> valores, Valores v = {}) {
  // Assigning through the index replaces a slot already in `v`, and since `v` is a copy, calls can
  // be chained by passing the last result back in. For example, desde(5, {"B2", 0, 6, 0}) fills
  // slots 5 to 8.
  for (const Variant& x : valores) v[primera++] = x;
  return v;
}

// Merges slot maps. Insert keeps the value already present, so when two parts name the same slot
// the earlier part wins, unlike `desde`, where the new value replaces the old.
Valores unir(std::initializer_list<Valores> partes) {
  Valores v;
  for (const Valores& p : partes) v.insert(p.begin(), p.end());
  return v;
}

class Autoliquidacion : public BaseModelos {
 protected:
  void SetUp() override {
    // The base set-up must come first; the rate tables are then added to the database at `lec`.
    BaseModelos::SetUp();
    crearBaseLectura();
  }

  // Creates the rate tables with plain CREATE TABLE, so the database at `lec` must not hold them
  // yet. Everything goes in one transaction, committed before the connection closes. Many expected
  // results in the tests below are derived from these rows, so changing a rate or a date here
  // means recalculating them.
  void crearBaseLectura() {
    auto db = dao::Database::abrir(lec);
    dao::Transaccion transaccion(*db);
    db->execute("CREATE TABLE T04_TIPOS1 (T04_EJER LONG, T04_PER LONG, T04_TIPO DOUBLE, T04_TIPO1 DOUBLE, T04_TIPO2 DOUBLE)");
    db->execute("insert into T04_TIPOS1 values (2003, 1, 511269.632, 0, 0)");
    // The row of 2006/7 is stored before that of 2006/1, so a lookup that relied on insertion
    // order instead of comparing year and period would give the wrong rates.
    db->execute("insert into T04_TIPOS1 values (2006, 7, 700000, 60, 110)");
    db->execute("insert into T04_TIPOS1 values (2006, 1, 600000, 50, 100)");
    db->execute("CREATE TABLE T05_TIPOS2 (T05_MOD TEXT(3), T05_EJER LONG, T05_PER LONG, T05_EPIEXT TEXT(6), "
                "T05_TIPO DOUBLE, T05_GRADO TEXT(1), T05_NOMC TEXT(150), T05_NOME TEXT(150))");
    for (const char* m : {"561", "562", "563", "564", "566"}) {
      struct Fila {
        int ejercicio, periodo;
        const char* epigrafe;
        double tipo;
        const char* grado;
      };
      // Within 2004/12 the epigraphs are stored as Z9, B2, B2, A1, which is not ascending, so the
      // order checked for 562 and 563 cannot come from the storage order. The two B2 rows differ
      // in rate and degree band, which shows which of them a lookup kept.
      for (const Fila& f : {Fila{2004, 12, "Z9", 1, "N"}, Fila{2004, 12, "B2", 2, "N"}, Fila{2004, 12, "B2", 3, "S"},
                            Fila{2004, 12, "A1", 4, "N"}, Fila{2005, 7, "A1", 5, "N"}, Fila{2010, 3, "C3", 6, "N"}})
        db->execute(QStringLiteral("insert into T05_TIPOS2 values ('%1', %2, %3, '%4', %5, '%6', 'c%4', 'e%4')")
                        .arg(m).arg(f.ejercicio).arg(f.periodo).arg(f.epigrafe).arg(f.tipo).arg(f.grado));
    }
    QString columnas;
    // Pads the number to two digits with zeros, giving T07_TIPO01 to T07_TIPO18. Each piece ends
    // in a comma because the name columns follow.
    for (int k = 1; k <= 18; ++k) columnas += QStringLiteral("T07_TIPO%1 DOUBLE, ").arg(k, 2, 10, QChar(u'0'));
    db->execute("CREATE TABLE T07_TIPOS4 (T07_MOD TEXT(3), T07_EJER LONG, T07_PER LONG, T07_EPIEXT TEXT(6), " + columnas +
                "T07_NOMC TEXT(150), T07_NOME TEXT(150))");
    // Rate of column k: base + k; epigraph 1.2 has no rate for administration 01 (column 02).
    for (const char* m : {"581", "582"}) {
      struct Fila {
        int ejercicio, periodo;
        const char* epigrafe;
        int base;
      };
      for (const Fila& f : {Fila{2013, 1, "1.1", 1000}, Fila{2013, 1, "1.2", 2000}, Fila{2013, 10, "1.1", 3000}}) {
        QString tipos;
        // Builds the 18 rates as one piece of SQL that ends in a comma, which is why the insert
        // below has no comma between %5 and the name.
        for (int k = 1; k <= 18; ++k)
          tipos += QStringLiteral("%1, ").arg(qstrcmp(f.epigrafe, "1.2") == 0 && k == 2 ? 0 : f.base + k);
        // The epigraph and the rates are given to one `arg` call, which fills %4 and %5 in a
        // single pass. %4 appears three times, so the names become the epigraph with a "c" or "e"
        // in front, which the tests use to tell that a name belongs to its row.
        db->execute(QStringLiteral("insert into T07_TIPOS4 values ('%1', %2, %3, '%4', %5'c%4', 'e%4')")
                        .arg(m).arg(f.ejercicio).arg(f.periodo).arg(f.epigrafe, tipos));
      }
    }
    db->execute("CREATE TABLE TAUX_ADMCOM (TADM_COD TEXT(2), TADM_DESC TEXT(60), TADM_DESE TEXT(60))");
    // Code 21 stands last, out of sequence. Its rate is in column 01, while the other codes, in
    // the order given here, take columns 02 to 18.
    for (const char* c : {"01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "12", "13", "14", "16", "17", "20", "22", "21"})
      db->execute(QStringLiteral("insert into TAUX_ADMCOM values ('%1', '%1 - es', '%1 - eu')").arg(c));
    transaccion.commit();
    db->close();
  }

  // Reads the amount that a save leaves in the header row, which is a different table from the
  // model's own.
  double importe(Long codigo) {
    return consultar(QStringLiteral("Select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1").arg(codigo)).toDouble();
  }
};

// A save buffer and the load array that it gives: every element not named
// holds a blank line's value (" " in a text column, 0 in the others).
struct Ida {
  const char* fachada;
  const char* tabla;
  // Number of slots in the save array, counting slot 0 for the return code: 17 means slots 0 to
  // 16.
  int ranuras;
  Valores buffer;
  Valores cargado;
  // Amount expected in the header after the save. It equals one of the slots saved, for example
  // slot 11 of the first case (100 * 11 = 1100) and slot 12 of the second (10 * 12 = 120).
  double importe;
  int guardadas = 0;  // columns after these are not written: text Null, numbers 0
};

// Builds the expected load array from the table's own column list, so a column's position is also
// its index in the array. Defaults go in first, then the values the case names, then the return
// code, so a case needs to state only what differs from a blank line.
std::vector<Variant> arregloCargado(const Ida& c, Long codigo) {
  const auto& columnas = esquema::tabla(c.tabla).columnas;
  std::vector<Variant> e;
  for (std::size_t k = 0; k < columnas.size(); ++k) {
    const bool texto = columnas[k].tipo == dao::TipoCampo::Texto;
    // Zero in `guardadas` means that every column is written. With 13, columns 0 to 12 count as
    // written and a text column from 13 on is expected as Null instead of a blank.
    const bool escrita = c.guardadas == 0 || static_cast<int>(k) < c.guardadas;
    e.push_back(texto ? (escrita ? Variant(" ") : Variant::null()) : Variant(0.0));
  }
  for (const auto& [k, v] : c.cargado) e[static_cast<std::size_t>(k)] = v;
  e[0] = codigo;
  // The loaded array has one element more than the table has columns, and that last one is Empty.
  e.push_back(Variant());
  return e;
}

Variant bufferDe(const Ida& c, Long codigo) {
  Valores v = c.buffer;
  // The code is set last, so one case can be saved under several return codes.
  v[0] = codigo;
  return arreglo(c.ranuras, v);
}

std::vector<Ida> idas() {
  Valores t03;
  for (int k = 1; k <= 16; ++k) t03[k] = 100.0 * k;
  Valores t19;
  for (int k = 1; k <= 12; ++k) t19[k] = 10.0 * k;
  t19[8] = 50000.0;
  t19[9] = 100000.0;
  Valores dedFiltradas;  // 581: all 21 deduction lines filled, concepts cut to one character
  Valores dedCargadas;
  for (int j = 1; j <= 21; ++j) {
    dedFiltradas = desde(3 * j + 26, {QStringLiteral("E%1").arg(j), "12", 10.0 * j}, dedFiltradas);
    dedCargadas = desde(3 * j + 26, {QStringLiteral("E%1").arg(j), "1", 10.0 * j}, dedCargadas);
  }
  // Where lines are packed, the amount decides and not the code: a line with a code and amount 0
  // is dropped, while one with an empty code or a negative amount stays. In 564, E3 has base 0, so
  // E'4 with base -400 moves from the fourth place to the third. In the newer layout the
  // deductions D'2 and D5 move up to slots 49 and 52. Totals keep their slots. Codes with an
  // apostrophe must come back unchanged, and an empty code in a line comes back as a blank.
  return {
      {"cZunoTipologia1", "T03_TIPOLOGIA1", 17, t03, t03, 1100},
      {"cZunoTipologia1_2015", "T19_TIPOLOGIA1", 13, t19, t19, 120, 13},
      // 561: line 1 has a code and no base and is lost; lines 2 and 4 move up; degrees round half to even.
      {"cZunoTipologia2", "T04_TIPOLOGIA2", 34,
       unir({desde(1, {"1a", 0, 0, 5, 7}), desde(6, {"1'b", 1000, 1250.5, 2450000, 2450}),
             desde(16, {"", 2000, 1251.5, 6670000, 13340}), desde(31, {15790, 790, 15000})}),
       unir({desde(1, {"1'b", 1000, 1250, 2450000, 2450}), desde(6, {" ", 2000, 1252, 6670000, 13340}),
             desde(31, {15790, 790, 15000})}),
       15000},
      // 562 and 563 keep their lines as they stand; 563's slots after 11 are not read.
      {"cZunoTipologia3", "T05_TIPOLOGIA3", 20,
       unir({desde(1, {"A'1", 100, 5, 500}), desde(5, {"B2", 0, 6, 0}), desde(9, {"", 300, 7, 2100}),
             desde(17, {2600, 100, 2500})}),
       unir({desde(1, {"A'1", 100, 5, 500}), desde(5, {"B2", 0, 6, 0}), desde(9, {" ", 300, 7, 2100}),
             desde(17, {2600, 100, 2500})}),
       2500},
      {"cZunoTipologia4", "T06_TIPOLOGIA4", 21,
       unir({desde(1, {"X1", 100, 2, 200}), desde(9, {200, 0, 200}), desde(12, {"x", "y", Variant::null()})}),
       unir({desde(1, {"X1", 100, 2, 200}), desde(9, {200, 0, 200})}), 200},
      {"cZunoTipologia5", "T07_TIPOLOGIA5", 68,
       unir({desde(1, {"E1", 100, 1, 1, "E2", 200, 2, 4, "E3", 0, 3, 9, "E'4", -400, 4, -16}),
             desde(65, {1000, 10, 990})}),
       unir({desde(1, {"E1", 100, 1, 1, "E2", 200, 2, 4, "E'4", -400, 4, -16}), desde(65, {1000, 10, 990})}), 990},
      {"cZunoTipologia5_Nueva", "T09_TIPOLOGIA5_NUEVA", 76,
       unir({desde(1, {"T1", 100, 1, 1, "T2", 200, 2, 4, "T3", 0, 3, 3, "T4", 400, 4, 16}),
             desde(49, {"D1", "X", 0, "D'2", "AB", 50}), desde(61, {"D5", "", -70}), desde(73, {900, 20, 880})}),
       unir({desde(1, {"T1", 100, 1, 1, "T2", 200, 2, 4, "T4", 400, 4, 16}),
             desde(49, {"D'2", "A", 50, "D5", " ", -70}), desde(73, {900, 20, 880})}),
       880},
      {"cZunoTipologia6", "T08_TIPOLOGIA6", 28,
       unir({desde(1, {"T1", 100, 1, 1, "T2", 0, 2, 5, "T'3", 300, 3, 9}), desde(25, {400, 0, 400})}),
       unir({desde(1, {"T1", 100, 1, 1, "T'3", 300, 3, 9}), desde(25, {400, 0, 400})}), 400},
      {"cZunoTipologia6", "T08_TIPOLOGIA6", 28,
       unir({desde(1, {"T1", 0, 1, 1, "T2", 0, 2, 5}), desde(25, {1, 2, 3})}), desde(25, {1, 2, 3}), 3},
      {"cZunoTipologia15", "T17_TIPOLOGIA15", 95,
       unir({desde(1, {"1.1", 100, 1, 1, "1.2", 0, 2, 2, "1'3", 300, 3, 9}), dedFiltradas, desde(92, {400, 2310, -1910})}),
       unir({desde(1, {"1.1", 100, 1, 1, "1'3", 300, 3, 9}), dedCargadas, desde(92, {400, 2310, -1910})}), -1910},
      // 582 saves a line as code, base, accrued rate, administration's rate, difference, administration code,
      // quota, and loads the administration code fourth.
      {"cZunoTipologia16", "T18_TIPOLOGIA16", 61,
       unir({desde(1, {"20950000000000000000"}), desde(2, {"1.1", 1000, 500, 600, 100, "01", 1000}),
             desde(9, {"1.2", 0, 1, 2, 3, "02", 4}), desde(16, {"1'3", 2000, 510, 700, 190, "", 3800}),
             desde(58, {4800, 0, 4800})}),
       unir({desde(1, {"20950000000000000000"}), desde(2, {"1.1", 1000, 500, "01", 600, 100, 1000}),
             desde(9, {"1'3", 2000, 510, " ", 700, 190, 3800}), desde(58, {4800, 0, 4800})}),
       4800},
      {"cZunoTipologia16", "T18_TIPOLOGIA16", 61, desde(58, {0, 25, -25}), unir({desde(1, {""}), desde(58, {0, 25, -25})}),
       -25},
  };
}

}  // namespace

// Each buffer is saved over an existing row (asked to insert) and as a new row
// (asked to update): both give one row, the same load array and the header amount.
TEST_F(Autoliquidacion, ASavedReturnLoadsBackWithItsLinesPackedAndItsAmountInTheHeader) {
  // Every case uses two codes, the current one for the row that already exists and the next one
  // for the new row. Facades that appear twice in the list therefore never meet their earlier
  // rows.
  Long codigo = 1;
  for (const Ida& c : idas()) {
    const std::string contexto = std::string(c.fachada) + " " + std::to_string(codigo);
    // Saves a blank return first, so that the next save, flagged as an insert, finds a row to
    // replace. Values from the case can then come only from that second save.
    guardar(c.fachada, arreglo(c.ranuras, {{0, codigo}}), false);
    guardar(c.fachada, bufferDe(c, codigo), true);
    // The key column takes its prefix from the first three letters of the table, so T03_TIPOLOGIA1
    // gives T03_SECDEC.
    const QString clave = QString::fromLatin1(c.tabla).left(3) + "_SECDEC";
    for (Long k : {codigo, codigo + 1}) {
      if (k != codigo) guardar(c.fachada, bufferDe(c, k), false);
      compararArreglo(cargar(c.fachada, k), arregloCargado(c, k), contexto);
      // Comparing the loaded array alone would not show a second row by itself, so the count is
      // checked in the table.
      EXPECT_EQ(consultar(QStringLiteral("Select count(*) from %1 where %2 = %3").arg(c.tabla, clave).arg(k)).toLong(), 1)
          << contexto;
      EXPECT_EQ(importe(k), c.importe) << contexto;
    }
    codigo += 2;
  }
}

// A number cell holding a text, a blob, Null or (in a whole-number column)
// a fraction fails the load naming its column: never read as 0 or 12.
TEST_F(Autoliquidacion, ANumberCellHoldingNoNumberFailsTheLoadNamingItsColumn) {
  // One numeric column for each facade. The column is written with its table so that both can be
  // taken from one string, and the error must then name the column.
  struct Danada {
    const char* clase;
    int ranuras;
    const char* columna;  // table.column
  } danadas[] = {
      {"cZunoTipologia1", 17, "T03_TIPOLOGIA1.T03_BASEIMP"},   {"cZunoTipologia1_2015", 13, "T19_TIPOLOGIA1.T19_REDUCC"},
      {"cZunoTipologia2", 34, "T04_TIPOLOGIA2.T04_GRAPLA1"},   {"cZunoTipologia3", 20, "T05_TIPOLOGIA3.T05_BASIMP1"},
      {"cZunoTipologia4", 21, "T06_TIPOLOGIA4.T06_TIPO1"},     {"cZunoTipologia5", 68, "T07_TIPOLOGIA5.T07_BASIMP1"},
      {"cZunoTipologia5_Nueva", 76, "T09_TIPOLOGIA5_NUEVA.T09_TIPO1"},
      {"cZunoTipologia6", 28, "T08_TIPOLOGIA6.T08_BASIMP1"},  {"cZunoTipologia15", 95, "T17_TIPOLOGIA15.T17_TIPO1"},
      {"cZunoTipologia16", 61, "T18_TIPOLOGIA16.T18_TIPODEV1"},
  };
  // The cells are SQL literals, put into the statement as they stand. '12,5' is a text with a
  // decimal comma, which must not be cut at the comma and read as 12.
  const char* celdas[] = {"'abc'", "'12,5'", "X'3132'", "NULL"};
  Long codigo = 1;
  for (const Danada& d : danadas) {
    const QString clase = QString::fromLatin1(d.clase);
    const QStringList partes = QString::fromLatin1(d.columna).split(u'.');
    const bool entera = partes[1].contains("GRAPLA");  // an INTEGER column: a fraction is no number of it
    for (const char* celda : celdas) {
      // A blank row is saved through the facade, and the bad cell is then written straight into
      // the table, since a save would convert or refuse the value. Every cell gets its own return
      // code.
      guardar(clase, arreglo(d.ranuras, {{0, codigo}}), true);
      auto db = dao::Database::abrir(mod);
      // For the whole-number column the NULL cell is replaced by 12.5, so that column is tested
      // with a text, a text with a comma, a blob and a fraction, but not with Null.
      db->execute(QStringLiteral("update %1 set %2 = %3 where %4_SECDEC = %5")
                      .arg(partes[0], partes[1], QLatin1String(entera && celda[0] == 'N' ? "12.5" : celda),
                           partes[0].left(3))
                      .arg(codigo));
      db->close();
      const Error e = errorDe([&] { cargar(clase, codigo); });
      EXPECT_EQ(e.number(), 3421) << d.clase << " " << celda;
      EXPECT_TRUE(e.description().startsWith(clase + ".CargarDeclaracion")) << e.description().toStdString();
      EXPECT_TRUE(e.description().contains(partes[1])) << e.description().toStdString();
      ++codigo;
    }
  }
}

// A whole-number column holding a number out of its range fails the load
// naming it: never read wrapped to 16 bits.
TEST_F(Autoliquidacion, AStoredNumberOutOfItsColumnsRangeFailsTheLoadNamingItsColumn) {
  Long codigo = 1;
  // Cut to 16 bits these would look like ordinary values: 70000 - 65536 = 4464, -40000 + 65536 =
  // 25536, and 65544 - 65536 = 8. 4294967303 is 2^32 + 7, so it would become 7 even if it were cut
  // to 32 bits first.
  for (const char* celda : {"70000", "-40000", "4294967303", "65544"}) {
    guardar("cZunoTipologia2", arreglo(34, {{0, codigo}}), true);
    auto db = dao::Database::abrir(mod);
    db->execute(QStringLiteral("update T04_TIPOLOGIA2 set T04_GRAPLA1 = %1 where T04_SECDEC = %2")
                    .arg(QLatin1String(celda))
                    .arg(codigo));
    db->close();
    const Error e = errorDe([&] { cargar("cZunoTipologia2", codigo); });
    EXPECT_EQ(e.number(), 3421) << celda;
    EXPECT_TRUE(e.description().contains("T04_GRAPLA1")) << e.description().toStdString();
    ++codigo;
  }
}

// A return with two rows in its model table is damaged: its load says so
// naming the table and the code, and a save changes neither row.
TEST_F(Autoliquidacion, AReturnWithTwoModelRowsIsDamagedAndASaveChangesNeitherRow) {
  guardar("cZunoTipologia3", arreglo(20, {{0, Long(7)}, {1, "A1"}, {2, 100.0}}), true);
  auto db = dao::Database::abrir(mod);
  // Copies the row within its own table, which leaves two identical rows for return 7, each with
  // base 100.
  db->execute("insert into T05_TIPOLOGIA3 select * from T05_TIPOLOGIA3 where T05_SECDEC = 7");
  db->close();
  // The load, the save flagged as update and the save flagged as insert all run, in that order,
  // before the first check. Each has to fail in the same way, so the insert flag does not get
  // round the duplicate.
  for (const Error& e : {errorDe([&] { cargar("cZunoTipologia3", 7); }),
                         errorDe([&] { guardar("cZunoTipologia3", arreglo(20, {{0, Long(7)}}), false); }),
                         errorDe([&] { guardar("cZunoTipologia3", arreglo(20, {{0, Long(7)}}), true); })}) {
    EXPECT_EQ(e.number(), 3022);
    EXPECT_TRUE(e.description().contains("T05_TIPOLOGIA3", Qt::CaseInsensitive)) << e.description().toStdString();
    EXPECT_TRUE(e.description().contains("declaración 7 ")) << e.description().toStdString();
    // Named by its model and what its header holds.
    const std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->modelo, "562");
    EXPECT_TRUE(d->campo.isEmpty());
  }
  // The saves that failed carried blank lines, so a row they had changed would hold base 0. Both
  // rows must still be there and both must still hold 100.
  EXPECT_EQ(consultar("Select count(*) from T05_TIPOLOGIA3 where T05_SECDEC = 7").toLong(), 2);
  EXPECT_EQ(consultar("Select count(*) from T05_TIPOLOGIA3 where T05_SECDEC = 7 and T05_BASIMP1 = 100").toLong(), 2);
}

// Null is how a load says that there is no row, which is not an error. Other tests here depend on
// it to prove that a failed save left nothing behind.
TEST_F(Autoliquidacion, AReturnWithoutARowLoadsAsNull) {
  for (const char* clase : {"cZunoTipologia1", "cZunoTipologia1_2015", "cZunoTipologia2", "cZunoTipologia3",
                            "cZunoTipologia4", "cZunoTipologia5", "cZunoTipologia5_Nueva", "cZunoTipologia6",
                            "cZunoTipologia15", "cZunoTipologia16"})
    EXPECT_TRUE(cargar(clase, 7).isNull()) << clase;
}

// A value that does not fit its column fails with the locations of the calls
// it passed and leaves the row and the header amount as they were.
TEST_F(Autoliquidacion, AValueThatDoesNotFitFailsAndChangesNothing) {
  struct Caso {
    const char* fachada;
    int ranuras;
    // Only the slots that matter to the failure. Slot 0 is filled with the running code unless the
    // case sets it itself.
    Valores malo;
    // Whether a row is saved beforehand. Without one, the failing save goes through the insert,
    // and the member named in the second location changes accordingly.
    bool conFila;
    long numero;
    // Start of the expected description: the locations, outermost first and with no separator,
    // followed directly by the start of the message.
    const char* ubicaciones;
  };
  // The first five fail in the facade and show one location; the last three fail one class further
  // in and show two. 40000 exceeds a 16-bit degree although its line has no base, so dropping the
  // line does not hide the overflow. 3e9 is too large for the return code itself. The last three
  // set a base of 5, because a line without one would be dropped before its code reached the
  // column.
  const Caso casos[] = {
      {"cZunoTipologia2", 34, {{3, 40000}}, true, 6, "cZunoTipologia2.GuardarDeclaracionDesbordamiento"},
      {"cZunoTipologia3", 20, {{2, "abc"}}, true, 13, "cZunoTipologia3.GuardarDeclaracionNo coinciden"},
      {"cZunoTipologia6", 28, {{27, Variant::null()}}, true, 94, "cZunoTipologia6.GuardarDeclaracionUso no válido"},
      {"cZunoTipologia4", 11, {}, true, 9, "cZunoTipologia4.GuardarDeclaracionEl subíndice"},
      {"cZunoTipologia1", 17, {{0, 3e9}}, true, 6, "cZunoTipologia1.GuardarDeclaracionDesbordamiento"},
      {"cZunoTipologia16", 61, {{7, "123"}, {3, 5}}, true, 3163,
       "cZunoTipologia16.GuardarDeclaracioncZunoT18_Tipologia16.GuardarDeclaracionEl campo es demasiado pequeño para "
       "aceptar la cantidad de datos que intentó agregar (T18_REX_AC1: 3 caracteres, caben 2)"},
      {"cZunoTipologia5_Nueva", 76, {{1, "1234567"}, {2, 5}}, false, 3163,
       "cZunoTipologia5_Nueva.GuardarDeclaracioncZunoT09_Tipologia5_Nueva.InsertarDeclaracionEl campo"},
      {"cZunoTipologia6", 28, {{1, QString("A") + QChar(u'\0') + "B"}, {2, 5}}, true, 3421,
       "cZunoTipologia6.GuardarDeclaracioncZunoT08_Tipologia6.GuardarDeclaracionEl campo T08_CODEPI1 contiene un "
       "carácter nulo"},
  };
  Long codigo = 1;
  for (const Caso& c : casos) {
    // The extra slot matters for 563, whose case passes 11 slots: this save gets 12, enough to
    // hold slot 11, and succeeds, while the later one with 11 fails with a subscript error. The
    // text "1" in slot 1 suits both a text and a number column.
    if (c.conFila) guardar(c.fachada, arreglo(c.ranuras + 1, {{0, codigo}, {1, "1"}}), true);
    const Variant antes = cargar(c.fachada, codigo);
    const double importeAntes = importe(codigo);
    Valores malo = c.malo;
    // Adds the code only if the case did not set slot 0, so the 3e9 of the 560 case is kept.
    malo.try_emplace(0, codigo);
    const Error e = errorDe([&] { guardar(c.fachada, arreglo(c.ranuras, malo), true); });
    EXPECT_EQ(e.number(), c.numero) << c.fachada;
    EXPECT_TRUE(e.description().startsWith(QString::fromUtf8(c.ubicaciones))) << e.description().toStdString();
    const Variant despues = cargar(c.fachada, codigo);
    // With no row before, there must be none after. Otherwise the row is compared element by
    // element with what was loaded before the failure.
    if (antes.isNull()) EXPECT_TRUE(despues.isNull()) << c.fachada;
    else compararArreglo(despues, elementos(antes), c.fachada);
    EXPECT_EQ(importe(codigo), importeAntes) << c.fachada;
    ++codigo;
  }
}

TEST_F(Autoliquidacion, WhenTheHeaderCannotBeWrittenTheRowIsNotWrittenEither) {
  {
    auto db = dao::Database::abrir(mod);
    // Renaming the header table makes the header write fail while the model's table stays usable.
    // A model row that survived would then be found by the load at the end.
    db->execute("ALTER TABLE T02_DECLARACIONES RENAME TO T02_ANTES");
  }
  const Error e = errorDe([&] { guardar("cZunoTipologia6", arreglo(28, {{0, Long(3)}, {2, 100}}), true); });
  EXPECT_TRUE(e.description().startsWith("cZunoTipologia6.GuardarDeclaracion")) << e.description().toStdString();
  EXPECT_TRUE(cargar("cZunoTipologia6", 3).isNull());
}

// A save looks for the return's row before it writes: when that lookup fails
// the error names the save, never a member the model does not have; the
// existence test of 564 fails behind its own two locations, never answering False.
TEST_F(Autoliquidacion, AFailedLookupForTheRowIsToldAsTheMemberThatMadeIt) {
  {
    // One table is dropped for each half of the test: T04 for the save of 561 and T07 for the
    // existence test of 564.
    auto db = dao::Database::abrir(mod);
    db->execute("DROP TABLE T04_TIPOLOGIA2");
    db->execute("DROP TABLE T07_TIPOLOGIA5");
  }
  const Error guardado = errorDe([&] { guardar("cZunoTipologia2", arreglo(34, {{0, Long(3)}, {2, 100}}), true); });
  EXPECT_TRUE(guardado.description().startsWith("cZunoTipologia2.GuardarDeclaracion")) << guardado.description().toStdString();
  EXPECT_FALSE(guardado.description().contains("ExisteDeclaracion")) << guardado.description().toStdString();
  const Error existe = errorDe([&] { fachada("cZunoTipologia5").llamar("ExisteDeclaracion", {Long(3)}); });
  EXPECT_TRUE(existe.description().startsWith("cZunoTipologia5.ExisteDeclaracioncZunoT07_Tipologia5.ExisteDeclaracion"))
      << existe.description().toStdString();
}

// The two layouts of 564 keep their rows in different tables. A return saved in the newer layout
// therefore still answers False here, and only a save through the first layout turns the answer to
// True.
TEST_F(Autoliquidacion, TheFirstLayoutOf564TellsWhetherAReturnHasARow) {
  com::Referencia f = fachada("cZunoTipologia5");
  EXPECT_FALSE(f.llamar("ExisteDeclaracion", {Long(4)}).toBool());
  guardar("cZunoTipologia5_Nueva", arreglo(76, {{0, Long(4)}}), true);
  EXPECT_FALSE(f.llamar("ExisteDeclaracion", {Long(4)}).toBool());
  guardar("cZunoTipologia5", arreglo(68, {{0, Long(4)}}), true);
  EXPECT_TRUE(f.llamar("ExisteDeclaracion", {Long(4)}).toBool());
}

TEST_F(Autoliquidacion, EachFacadeOffersOnlyItsModelsMembers) {
  struct Caso {
    const char* fachada;
    const char* miembro;
  };
  // Covers members that belong to another facade, a name without its model number and an empty
  // name. Error 438 must come back for each, so names are matched whole and never by their
  // beginning.
  for (const Caso& c : {Caso{"cZunoTipologia6", "ExisteDeclaracion"}, Caso{"cZunoTipologia5_Nueva", "ExisteDeclaracion"},
                        Caso{"cZunoTipologia15", "cargarListaAdmCom"}, Caso{"cZunoTipologia6", "ObtenerTipo561"},
                        Caso{"cZunoTipologia2", "ObtenerTipo"}, Caso{"cZunoTipologia2", ""}}) {
    const Error e = errorDe([&] { fachada(c.fachada).llamar(c.miembro, {Long(1)}); });
    EXPECT_EQ(e.number(), 438) << c.fachada << "." << c.miembro;
  }
}

// Model 560: the three rates of the latest row not after the asked year and period, Null before the first.
TEST_F(Autoliquidacion, The560RatesAreTheLatestRowInForce) {
  struct Caso {
    Long ejercicio;
    Integer periodo;
    double tipo;  // 0: no row
    double tipo1, tipo2;
  };
  // The year is compared before the period: 2020/3 takes the row of 2006/7 although 3 is less than
  // 7. 2005/12 still falls to 2003/1, because the next row starts at 2006/1, and 2002/12 comes
  // before all of them.
  for (const char* clase : {"cZunoTipologia1", "cZunoTipologia1_2015"})
    for (const Caso& c : {Caso{2002, 12, 0, 0, 0}, Caso{2005, 12, 511269.632, 0, 0}, Caso{2006, 1, 600000, 50, 100},
                          Caso{2006, 6, 600000, 50, 100}, Caso{2006, 7, 700000, 60, 110}, Caso{2020, 3, 700000, 60, 110}}) {
      const Variant r = fachada(clase).llamar("ObtenerTipo560", {Long(9), c.ejercicio, c.periodo});
      const std::string contexto = std::string(clase) + " " + std::to_string(c.ejercicio) + "/" + std::to_string(c.periodo);
      if (c.tipo == 0) {
        EXPECT_TRUE(r.isNull()) << contexto;
        continue;
      }
      // The result has four elements, the three rates and a last one that is Empty.
      compararArreglo(r, {c.tipo, c.tipo1, c.tipo2, Variant()}, contexto);
    }
}

// Models 561 to 566: one row per epigraph of the latest set not after the asked
// period; 562 and 563 in ascending code. The fixture's set of 2004/12 lists
// Z9, B2 (twice, rates 2 and 3) and A1; 2005/7 lists A1; 2010/3 lists C3.
TEST_F(Autoliquidacion, TheRatesOfAModelAreItsLatestSetOneRowPerEpigraph) {
  struct Modelo {
    const char* fachada;
    const char* miembro;
    bool ordenado;
    // Index of the last column. It is 7 for 561, which carries the degree band in column 5, and 6
    // for the others; the two names take the last two columns in both layouts.
    int ultimaColumna;
  };
  struct Caso {
    Long ejercicio;
    Integer periodo;
    int ejercicioEnVigor, periodoEnVigor;
    std::vector<const char*> epigrafes;
  };
  // The latest set replaces the earlier one whole: at 2005/7 only A1 is left, and B2 and Z9 are
  // not carried over from 2004/12.
  const Caso casos[] = {{2005, 3, 2004, 12, {"A1", "B2", "Z9"}}, {2005, 7, 2005, 7, {"A1"}}, {2005, 12, 2005, 7, {"A1"}},
                        {2010, 5, 2010, 3, {"C3"}},              {2011, 1, 2010, 3, {"C3"}}};
  for (const Modelo& m : {Modelo{"cZunoTipologia2", "ObtenerTipo561", false, 7}, Modelo{"cZunoTipologia3", "ObtenerTipo562", true, 6},
                          Modelo{"cZunoTipologia4", "ObtenerTipo563", true, 6}, Modelo{"cZunoTipologia5", "ObtenerTipo564", false, 6},
                          Modelo{"cZunoTipologia5_Nueva", "ObtenerTipo564", false, 6},
                          Modelo{"cZunoTipologia6", "ObtenerTipo566", false, 6}})
    for (const Caso& c : casos) {
      const std::string contexto = std::string(m.fachada) + " " + std::to_string(c.ejercicio) + "/" + std::to_string(c.periodo);
      const Variant r = fachada(m.fachada).llamar(m.miembro, {Long(9), c.ejercicio, c.periodo});
      ASSERT_TRUE(r.isArray()) << contexto;
      ASSERT_EQ(UBound(r, 1), m.ultimaColumna) << contexto;
      // Rows count from 1, so the upper bound equals the number of epigraphs. A B2 listed twice
      // would make it 4 for the set of 2004/12.
      ASSERT_EQ(UBound(r, 2), static_cast<int>(c.epigrafes.size())) << contexto;
      // Row 0 exists but stays Empty in every column; callers must start reading at row 1.
      for (int k = 0; k <= m.ultimaColumna; ++k) EXPECT_TRUE(r.array()(k, 0).isEmpty()) << contexto;
      std::vector<QString> hallados;
      for (int fila = 1; fila <= UBound(r, 2); ++fila) {
        const VariantArray& a = r.array();
        const QString epigrafe = a(3, fila).toString();
        hallados.push_back(epigrafe);
        EXPECT_EQ(a(0, fila).toString(), QString::fromLatin1(m.miembro).right(3)) << contexto;
        EXPECT_EQ(a(1, fila).toLong(), c.ejercicioEnVigor) << contexto;
        EXPECT_EQ(a(2, fila).toLong(), c.periodoEnVigor) << contexto;
        EXPECT_EQ(a(m.ultimaColumna - 1, fila).toString(), "c" + epigrafe) << contexto;
        EXPECT_EQ(a(m.ultimaColumna, fila).toString(), "e" + epigrafe) << contexto;
        if (m.ultimaColumna == 7) {  // the degree band of the row kept
          // Either B2 row may be the one kept, but its rate and band must come from the same row:
          // rate 3 goes with "S", every other rate with "N".
          EXPECT_EQ(a(5, fila).toString(), a(4, fila).toDouble() == 3 ? "S" : "N") << contexto;
        }
      }
      // Only 562 and 563 promise an order. The others are sorted before the comparison, so it
      // checks their content and not their sequence.
      if (!m.ordenado) std::sort(hallados.begin(), hallados.end());
      std::vector<QString> esperados(c.epigrafes.begin(), c.epigrafes.end());
      EXPECT_EQ(hallados, esperados) << contexto;
    }
}

TEST_F(Autoliquidacion, ARateLookupBeforeEverySetFailsBehindBothLocations) {
  struct Caso {
    const char* fachada;
    const char* miembro;
    const char* ubicaciones;
  };
  for (const Caso& c : {Caso{"cZunoTipologia2", "ObtenerTipo561", "cZunoTipologia2.ObtenerTipocZunoT04_Tipologia2.ObtenerTipo"},
                        Caso{"cZunoTipologia3", "ObtenerTipo562", "cZunoTipologia3.ObtenerTipocZunoT05_Tipologia3.ObtenerTipo"},
                        Caso{"cZunoTipologia4", "ObtenerTipo563", "cZunoTipologia4.ObtenerTipocZunoT06_Tipologia4.ObtenerTipo"},
                        Caso{"cZunoTipologia5", "ObtenerTipo564", "cZunoTipologia5.ObtenerTipocZunoT07_Tipologia5.ObtenerTipo"},
                        Caso{"cZunoTipologia5_Nueva", "ObtenerTipo564",
                             "cZunoTipologia5_Nueva.ObtenerTipocZunoT09_Tipologia5_Nueva.ObtenerTipo"},
                        Caso{"cZunoTipologia6", "ObtenerTipo566", "cZunoTipologia6.ObtenerTipocZunoT08_Tipologia6.ObtenerTipo"}}) {
    // 2004/11 is one period before the first set, 2004/12. These lookups fail with 3021 in that
    // case, whereas the lookup of 560 answers Null.
    const Error e = errorDe([&] { fachada(c.fachada).llamar(c.miembro, {Long(1), Long(2004), Integer(11)}); });
    EXPECT_EQ(e.number(), 3021) << c.fachada;
    EXPECT_TRUE(e.description().startsWith(c.ubicaciones)) << e.description().toStdString();
  }
  for (const char* m : {"581", "582"}) {
    const QString clase = qstrcmp(m, "581") == 0 ? "cZunoTipologia15" : "cZunoTipologia16";
    // The first set of 581 and 582 starts in 2013/1, so 2012/12 is the last period without rates.
    const Error e = errorDe([&] { fachada(clase).llamar(QStringLiteral("ObtenerTipo") + m, {Long(1), Long(2012), Integer(12), "01"}); });
    EXPECT_EQ(e.number(), 3021) << m;
    EXPECT_TRUE(e.description().startsWith(clase + ".ObtenerTipo")) << e.description().toStdString();
  }
}

// Models 581 and 582: the administration's code chooses the rate column
// (column k holds 1000 + k for 1.1, 2000 + k for 1.2, whose column 02 is 0);
// 581 leaves out the epigraphs without a rate for the administration.
TEST_F(Autoliquidacion, TheHydrocarbonRatesAreThoseOfTheAdministration) {
  struct Caso {
    const char* fachada;
    const char* miembro;
    Long ejercicio;
    Integer periodo;
    const char* admcom;
    std::map<QString, double> tipos;
  };
  // Code 01 reads column 2, 02 column 3, 16 column 15, 22 column 18 and 21 column 1. In 2013/9 the
  // set of 2013/1 is still in force, so 22 gives 1000 + 18 = 1018; in 2014/1 the set of 2013/10
  // applies and 16 gives 3000 + 15 = 3015. For code 01 epigraph 1.2 has rate 0, so 581 omits it
  // and 582 returns it as 0.
  const Caso casos[] = {
      {"cZunoTipologia15", "ObtenerTipo581", 2013, 5, "01", {{"1.1", 1002}}},
      {"cZunoTipologia15", "ObtenerTipo581", 2013, 5, "02", {{"1.1", 1003}, {"1.2", 2003}}},
      {"cZunoTipologia15", "ObtenerTipo581", 2013, 5, "21", {{"1.1", 1001}, {"1.2", 2001}}},
      {"cZunoTipologia15", "ObtenerTipo581", 2013, 9, "22", {{"1.1", 1018}, {"1.2", 2018}}},
      {"cZunoTipologia15", "ObtenerTipo581", 2014, 1, "16", {{"1.1", 3015}}},
      {"cZunoTipologia16", "ObtenerTipo582", 2013, 5, "01", {{"1.1", 1002}, {"1.2", 0}}},
      {"cZunoTipologia16", "ObtenerTipo582", 2013, 10, "21", {{"1.1", 3001}}},
  };
  for (const Caso& c : casos) {
    const std::string contexto = std::string(c.miembro) + " " + c.admcom + " " + std::to_string(c.periodo);
    const Variant r = fachada(c.fachada).llamar(c.miembro, {Long(1), c.ejercicio, c.periodo, c.admcom});
    ASSERT_TRUE(r.isArray()) << contexto;
    ASSERT_EQ(UBound(r, 1), 6) << contexto;
    std::map<QString, double> tipos;
    for (int fila = 1; fila <= UBound(r, 2); ++fila) {
      tipos[r.array()(3, fila).toString()] = r.array()(4, fila).toDouble();
      EXPECT_EQ(r.array()(5, fila).toString(), "c" + r.array()(3, fila).toString()) << contexto;
    }
    EXPECT_EQ(tipos, c.tipos) << contexto;
  }
  struct Malo {
    QString admcom;
    long numero;
  };
  // Numeric codes without a rate column, such as 05 and 15, give 5, and text that is not a number
  // gives 13. The last code is joined from pieces so that the null character and the "2" after it
  // are really passed; it must be refused, not cut to a valid 01.
  for (const Malo& m : {Malo{"05", 5}, Malo{"15", 5}, Malo{"0", 5}, Malo{"abc", 13}, Malo{"", 13},
                        Malo{QStringLiteral("01") + QChar(u'\0') + "2", 3421}})
    for (const char* clase : {"cZunoTipologia15", "cZunoTipologia16"}) {
      const QString miembro = QStringLiteral("ObtenerTipo") + (qstrcmp(clase, "cZunoTipologia15") == 0 ? "581" : "582");
      const Error e = errorDe([&] { fachada(clase).llamar(miembro, {Long(1), Long(2013), Integer(5), m.admcom}); });
      EXPECT_EQ(e.number(), m.numero) << clase << " " << m.admcom.toStdString();
      EXPECT_TRUE(e.description().startsWith(QString(clase) + ".ObtenerTipo")) << e.description().toStdString();
    }
}

// The 582 list of administrations pairs the i-th name with column T07_TIPO(i + 2).
TEST_F(Autoliquidacion, TheAdministrationListPairsEachNameWithItsRate) {
  struct Caso {
    const char* idioma;
    Integer periodo;
    const char* sufijo;
    int base;
  };
  // Only a capital "C" selects the "es" names; "c" and "E" both give the "eu" ones, so the test is
  // case-sensitive. Period 12 falls in the set of 2013/10, hence the base of 3000.
  for (const Caso& c : {Caso{"C", 5, " - es", 1000}, Caso{"c", 5, " - eu", 1000}, Caso{"E", 12, " - eu", 3000}}) {
    const Variant v = fachada("cZunoTipologia16").llamar("cargarListaAdmCom", {Long(2013), c.periodo, "1.1", c.idioma});
    ASSERT_TRUE(v.isArray()) << c.idioma;
    ASSERT_EQ(UBound(v, 1), 17);
    ASSERT_EQ(UBound(v, 2), 2);
    // Code 21 is missing from the list: its rate is in column 1, and the pairing starts at column
    // 2. So 01 at index 0 gives 1002 and 22 at index 16 gives 1018.
    const char* codigos[] = {"01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "12", "13", "14", "16", "17", "20", "22"};
    for (int i = 0; i <= 16; ++i) {
      EXPECT_EQ(v.array()(i, 0).toString(), QString(codigos[i]) + c.sufijo) << i;
      EXPECT_EQ(v.array()(i, 1).toDouble(), c.base + i + 2) << i;
      EXPECT_TRUE(v.array()(i, 2).isEmpty()) << i;
    }
    // The first dimension runs to 17, one past the last administration, and that final row is
    // Empty.
    for (int k = 0; k <= 2; ++k) EXPECT_TRUE(v.array()(17, k).isEmpty()) << k;
  }
  // An epigraph with an apostrophe gives the same error as the unknown 9.9, so it is looked up as
  // plain data and does not break the statement. The third one would match 1.1 if it were cut at
  // the null character, and must fail with 3421 instead.
  for (const auto& [epi, numero] : {std::pair<QString, long>{"9.9", 13}, {"1'1", 13},
                                     {QStringLiteral("1.1") + QChar(u'\0') + "' or ''='", 3421}}) {
    const Error e = errorDe([&] { fachada("cZunoTipologia16").llamar("cargarListaAdmCom", {Long(2013), Integer(5), epi, "C"}); });
    EXPECT_EQ(e.number(), numero) << epi.toStdString();
    EXPECT_TRUE(e.description().startsWith("cZunoTipologia16.cargarListaAdmComcZunoT18_Tipologia16.cargarListaAdmCom"))
        << e.description().toStdString();
  }
}
