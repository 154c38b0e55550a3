/*
 * Exercises the database layer on real files: opening, recordsets, transactions, prepared
 * statements, indexes and the reading of cells. Most tests make a `BaseTemporal`, create a small
 * table in it and compare what comes back, so no data passes from one test to another. Errors are
 * told by their numbers, and often by the table, column or path in their description. In the
 * transaction tests it is the end of a scope that undoes the work, so the braces there are part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "BaseTemporal.h"
#include "dao/Esquema.h"
#include "dao/Recordset.h"
#include "variant/VariantArray.h"

using plataforma::Error;

namespace {

// Gives back an error with number 0 when the file opens, so that the caller's comparison fails
// instead of the test passing unnoticed.
Error errorAlAbrir(const QString& ruta) {
  try {
    dao::Database::abrir(ruta);
  } catch (const Error& e) {
    return e;
  }
  return Error(0, {}, {});
}

}  // namespace

TEST(Dao, FilesThatCannotBeOpenedGiveErrorsThatNameThem) {
  QTemporaryDir carpeta;
  const QString falta = carpeta.filePath("ZunoMOD.mdb");
  const QString texto = carpeta.filePath("texto.mdb");
  QFile f(texto);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A file that exists but holds no database gives 3343, unlike a missing file or an empty path,
  // which give 3024.
  f.write(QByteArray(4096, 'x'));
  f.close();
  struct Caso {
    QString ruta;
    long numero;
  };
  for (const Caso& c : {Caso{falta, 3024}, Caso{texto, 3343}, Caso{"", 3024}}) {
    const Error e = errorAlAbrir(c.ruta);
    EXPECT_EQ(e.number(), c.numero) << c.ruta.toStdString();
    EXPECT_TRUE(e.description().contains(c.ruta)) << e.description().toStdString();
  }
}

TEST(Dao, AReadOnlyFileIsReadButNeverWritten) {
  BaseTemporal b;
  b.db->execute("CREATE TABLE T (A TEXT(5))");
  b.db->close();
  // The database is closed before its file loses write permission; the second argument of `abrir`
  // then asks for reading only. Queries must still work on it, and the insert must end in 3027.
  QFile::setPermissions(b.ruta, QFile::ReadOwner | QFile::ReadUser);
  auto lectura = dao::Database::abrir(b.ruta, true);
  EXPECT_EQ(lectura->openRecordset("Select count(*) from T")->field(0).toLong(), 0);
  try {
    lectura->execute("insert into T values ('x')");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 3027);
  }
}

TEST(Dao, RecordsetMovesOverItsRowsAndCloseEndsThem) {
  BaseTemporal b;
  b.db->execute("CREATE TABLE T (A LONG)");
  for (int i = 1; i <= 3; ++i) b.db->execute(QStringLiteral("insert into T values (%1)").arg(i));
  auto rs = b.db->openRecordset("Select A from T order by A");
  EXPECT_EQ(rs->recordCount(), 3);
  rs->moveLast();
  EXPECT_EQ(rs->field(0).toLong(), 3);
  rs->moveFirst();
  EXPECT_EQ(rs->field("A").toLong(), 1);
  // From the first of three rows, the first two moves reach rows 2 and 3 and the third goes past
  // the end, where there is no row to read a field from.
  rs->moveNext();
  rs->moveNext();
  rs->moveNext();
  EXPECT_TRUE(rs->eof());
  EXPECT_THROW(rs->field(0), Error);
  EXPECT_THROW(rs->field("B"), Error);
  EXPECT_EQ(b.db->recordsets().size(), 1u);
  b.db->close();
  // `rs` still holds the object after the close, but the database has ended it: it can be asked
  // whether it is open and answers no.
  EXPECT_FALSE(rs->abierto());
  EXPECT_THROW(b.db->execute("Delete from T"), Error);
}

TEST(Dao, ATransactionNotCommittedLeavesTheDatabaseAsItWas) {
  BaseTemporal b;
  b.db->execute("CREATE TABLE T (A LONG)");
  try {
    dao::Transaccion t(*b.db);
    b.db->execute("insert into T values (1)");
    // The table does not exist, so this throws before `commit`. `t` is then destroyed uncommitted,
    // which undoes the insert above, and the count below is 0.
    b.db->execute("insert into NoExiste values (1)");
    t.commit();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 3075);
  }
  EXPECT_EQ(b.db->openRecordset("Select count(*) from T")->field(0).toLong(), 0);
  {
    dao::Transaccion t(*b.db);
    b.db->execute("insert into T values (1)");
    t.commit();
  }
  EXPECT_EQ(b.db->openRecordset("Select count(*) from T")->field(0).toLong(), 1);
  // Still the 1 of the insert: the count query in between has not changed it.
  EXPECT_EQ(b.db->recordsAffected(), 1);
}

TEST(Dao, QuotedTextIsStoredUnchanged) {
  BaseTemporal b;
  b.db->execute("CREATE TABLE T (A TEXT(50))");
  const QString calle = "Paseo de l'Arenal '' ; DROP TABLE T; --";
  // The same text as an SQL literal, with each quote doubled: the one in l'Arenal becomes two and
  // the pair becomes four. The semicolon and the dashes stay inside the literal and run nothing.
  const QString escrita = "'Paseo de l''Arenal '''' ; DROP TABLE T; --'";
  b.db->execute("insert into T values (" + escrita + ")");
  auto rs = b.db->openRecordset("Select A from T where A = " + escrita);
  ASSERT_EQ(rs->recordCount(), 1);
  EXPECT_EQ(rs->field(0).toString(), calle);
}

TEST(Dao, AStatementTellsTheRowsItTouchedAndAKeyedOneThatTouchedNoneIsAnError) {
  BaseTemporal b;
  b.db->execute("CREATE TABLE T (K LONG, A TEXT(5))");
  EXPECT_EQ(b.db->execute("insert into T values (1, 'x')"), 1);
  EXPECT_EQ(b.db->execute("insert into T values (2, 'x')"), 1);
  EXPECT_EQ(b.db->execute("update T set A = 'y'"), 2);
  // Must be 0 and not the 2 of the update before it: SQLite's own change counter keeps its last
  // value through a statement that is no insert, update or delete.
  EXPECT_EQ(b.db->execute("CREATE TABLE U (A LONG)"), 0);
  EXPECT_EQ(b.db->execute("Delete from T WHERE K = 7"), 0);
  EXPECT_EQ(b.db->recordsAffected(), 0);
  EXPECT_NO_THROW(dao::comprobarFilaAfectada(1, "T", "K", 1));
  try {
    // The first argument is the number of rows a statement touched. With 0 the error carries
    // table, key and value, enough to tell which row was missing.
    dao::comprobarFilaAfectada(0, "T", "K", 7);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 3021);
    EXPECT_TRUE(e.description().startsWith("No existe la fila de T con K = 7")) << e.description().toStdString();
  }
}

// SQLite may end a transaction itself (a full disk); rolling back then is no error.
TEST(Dao, RollingBackWhenNoTransactionIsOpenDoesNothing) {
  BaseTemporal b;
  b.db->execute("CREATE TABLE T (A LONG)");
  EXPECT_NO_THROW(b.db->rollback());
  b.db->beginTrans();
  b.db->execute("insert into T values (1)");
  b.db->rollback();
  // Nothing is open now either, as the rollback above ended the transaction; the insert is gone
  // and the count is 0.
  EXPECT_NO_THROW(b.db->rollback());
  EXPECT_EQ(b.db->openRecordset("Select count(*) from T")->field(0).toLong(), 0);
}

TEST(Dao, ATextWiderThanItsColumnOrHoldingANulIsRefusedNamingTheColumn) {
  dao::DefCampo nombre = dao::campoDeTipo("T01_NOMB", "TEXT(5)");
  // Width counts characters, not bytes: "Peña " is five characters with its final space and fits,
  // although UTF-8 takes six bytes for it. A LONG column has no text width, so nine digits pass.
  EXPECT_NO_THROW(dao::comprobarTexto(nombre, "Peña "));
  EXPECT_NO_THROW(dao::comprobarTexto(dao::campoDeTipo("T01_NUMDOM", "LONG"), "123456789"));
  struct Caso {
    QString texto;
    long numero;
  };
  // "Peñass" has six characters for a width of five. The other text has only three, so its NUL
  // alone is the reason; it is joined from pieces because a C literal would end at the NUL.
  for (const Caso& c : {Caso{"Peñass", 3163}, Caso{QString("A") + QChar(u'\0') + "B", 3421}}) {
    try {
      dao::comprobarTexto(nombre, c.texto);
      ADD_FAILURE() << c.numero;
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), c.numero);
      EXPECT_TRUE(e.description().contains("T01_NOMB")) << e.description().toStdString();
    }
  }
}

TEST(Dao, AUniqueIndexRefusesARepeatedValueAndRepeatedValuesAreFound) {
  BaseTemporal b;
  dao::DefCampo nif = dao::campoDeTipo("NIF", "TEXT(9)");
  nif.indexado = true;
  dao::crearTabla(*b.db, "T", {nif});
  b.db->execute("insert into T values ('1A')");
  // Accepted, because the index is not unique yet. The two values differ only in case and count as
  // one repeated value, reported once as "1A".
  b.db->execute("insert into T values ('1a')");
  EXPECT_EQ(dao::repetidos(*b.db, "T", "NIF"), QStringList{"1A"});
  EXPECT_FALSE(dao::campos(*b.db, "T")[0].unico);
  // Removes the second row, '1a'. A unique index cannot be built over repeated values, so this has
  // to come before `asegurarIndices`.
  b.db->execute("Delete from T WHERE rowid = 2");
  nif.unico = true;
  dao::asegurarIndices(*b.db, "T", {nif});
  // The definition read back from the file must equal the one asked for, so the index was really
  // changed to unique and not just added to `nif`.
  EXPECT_EQ(dao::campos(*b.db, "T")[0], nif);
  try {
    b.db->execute("insert into T values ('1a')");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 3022);
  }
  EXPECT_TRUE(dao::repetidos(*b.db, "T", "NIF").isEmpty());
}

// A statement with `?` marks takes its values as they are, Null included, and
// serves again after one of its runs failed.
TEST(Dao, BoundValuesAreStoredUnchangedAndAStatementServesAgainAfterAFailure) {
  BaseTemporal b;
  b.db->execute("CREATE TABLE T (A TEXT(50) NOT NULL, B DOUBLE, C LONG)");
  const QString insertar = "insert into T (A, B, C) values (?, ?, ?)";
  const QString calle = "Paseo de l'Arenal '' ; DROP TABLE T; --";
  b.db->ejecutarPreparada(insertar, {calle, -0.5, plataforma::Long(7)});
  // Both the explicit Null and the empty `Variant` are stored as Null, as the two `isNull` checks
  // below confirm.
  b.db->ejecutarPreparada(insertar, {"Ñandú", plataforma::Variant::null(), plataforma::Variant()});
  // Null in a NOT NULL column makes the run fail; the next line uses the same statement text again
  // to show that it still works.
  EXPECT_THROW(b.db->ejecutarPreparada(insertar, {plataforma::Variant::null(), 1.0, plataforma::Long(1)}), Error);
  b.db->ejecutarPreparada(insertar, {"tercera", 3.0, plataforma::Long(3)});
  EXPECT_EQ(b.db->recordsAffected(), 1);
  const QString buscar = "Select B, C from T where A = ?";
  auto rs = b.db->consultarPreparada(buscar, {calle});
  ASSERT_EQ(rs->recordCount(), 1);
  EXPECT_EQ(rs->field(0).toDouble(), -0.5);
  EXPECT_EQ(rs->field(1).toLong(), 7);
  rs = b.db->consultarPreparada(buscar, {"ÑANDÚ"});  // texts compare as Jet compares them
  ASSERT_EQ(rs->recordCount(), 1);
  EXPECT_TRUE(rs->field(0).isNull());
  EXPECT_TRUE(rs->field(1).isNull());
  EXPECT_EQ(b.db->openRecordset("Select count(*) from T")->field(0).toLong(), 3);
  // An array is no value that a mark can take.
  EXPECT_THROW(b.db->ejecutarPreparada(insertar, {plataforma::Variant(plataforma::VariantArray(0, 1)), 1.0, plataforma::Long(1)}), Error);
  try {
    b.db->ejecutarPreparada(insertar, {"cuarta", 4.0});
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 450);  // a value for every mark, or none runs
  }
  // Only the three good rows are there: the failed runs, one with a Null, one with an array and
  // one with two values for three marks, stored nothing.
  EXPECT_EQ(b.db->openRecordset("Select count(*) from T")->field(0).toLong(), 3);
}

// Inside an open transaction a second one is a part of it: undone alone, or
// kept only as long as the outer one is.
TEST(Dao, ATransactionInsideAnotherIsUndoneAloneOrWithIt) {
  BaseTemporal b;
  b.db->execute("CREATE TABLE T (A LONG)");
  const auto filas = [&] { return b.db->openRecordset("Select count(*) from T")->field(0).toLong(); };
  {
    // The count goes 1, 1, 2, 0: the first inner transaction ends without `commit` and loses only
    // its own row, the second keeps its row within the outer one, and the outer one, never
    // committed, takes everything with it.
    dao::Transaccion exterior(*b.db);
    b.db->execute("insert into T values (1)");
    {
      dao::Transaccion interior(*b.db);
      b.db->execute("insert into T values (2)");
    }
    EXPECT_EQ(filas(), 1);
    {
      dao::Transaccion interior(*b.db);
      b.db->execute("insert into T values (3)");
      interior.commit();
    }
    EXPECT_EQ(filas(), 2);
  }
  EXPECT_EQ(filas(), 0);
  EXPECT_FALSE(b.db->enTransaccion());
}

// A whole-number cell is read as the number it holds, never wrapped to its
// column's width; a number that is none of its column's kind says so.
TEST(Dao, AWholeNumberOutOfItsColumnsRangeIsReadAsItIsAndIsNoneOfItsKind) {
  BaseTemporal b;
  b.db->execute("CREATE TABLE T02_DECLARACIONES (T02_TIPOL SHORT, T02_CSDE LONG, T02_IMPFIN DOUBLE)");
  using Numero = dao::Recordset::Numero;
  struct Caso {
    const char* valor;
    double leido;
    bool corto, largo;  // of the kind of the 16-bit column, of the 32-bit one
  };
  // Several values are chosen to show wrapping: 65544 is 65536 + 8 and would read as 8 in 16 bits,
  // and 4294967303 is 4294967296 + 7 and would read as 7 in 32. The limits of both widths are here
  // too, and 12.5 belongs to neither whole-number column.
  const Caso casos[] = {
      {"8", 8, true, true},          {"-32768", -32768, true, true},     {"32767", 32767, true, true},
      {"65544", 65544, false, true}, {"-40000", -40000, false, true},    {"70000", 70000, false, true},
      {"4294967303", 4294967303.0, false, false}, {"-2147483649", -2147483649.0, false, false},
      {"12.5", 12.5, false, false},  {"2147483647", 2147483647, false, true},
  };
  for (const Caso& c : casos) {
    b.db->execute("DELETE FROM T02_DECLARACIONES");
    // One `arg` fills all three marks, so the same value goes into the 16-bit, the 32-bit and the
    // decimal column.
    b.db->execute(QStringLiteral("insert into T02_DECLARACIONES values (%1, %1, %1)").arg(QLatin1String(c.valor)));
    auto rs = b.db->openRecordset("Select T02_TIPOL, T02_CSDE, T02_IMPFIN from T02_DECLARACIONES");
    EXPECT_EQ(rs->numero(0), Numero::Integer);
    EXPECT_EQ(rs->numero(1), Numero::Long);
    EXPECT_EQ(rs->numero(2), Numero::Decimal);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(rs->field(k).toDouble(), c.leido) << c.valor << " column " << k;
    // The type of the value follows its size and not just the column: it is `Integer` only while
    // it fits in 16 bits.
    EXPECT_EQ(rs->field(0).tipo() == plataforma::TipoVariant::Integer, c.corto) << c.valor;
    EXPECT_EQ(dao::EsDeSuClase(rs->field(0), Numero::Integer), c.corto) << c.valor;
    EXPECT_EQ(dao::EsDeSuClase(rs->field(1), Numero::Long), c.largo) << c.valor;
    EXPECT_TRUE(dao::EsDeSuClase(rs->field(2), Numero::Decimal)) << c.valor;
  }
  // Null and a text made of digits are of no number's kind, even though the text could be
  // converted.
  EXPECT_FALSE(dao::EsDeSuClase(plataforma::Variant::null(), Numero::Decimal));
  EXPECT_FALSE(dao::EsDeSuClase(plataforma::Variant("7"), Numero::Long));
}

// A text is read whole, NULs included; a blob gives its bytes and says it is
// one; a text column's width comes from its declared type. A decimal that is
// not finite or beyond fifteen digits is none of its column's kind.
TEST(Dao, CellsAreReadAsStoredWithWhatTheirColumnsDeclare) {
  BaseTemporal b;
  b.db->execute("CREATE TABLE T02_DECLARACIONES (T02_CAE TEXT(13), T02_TTA CHAR(1), T02_NOTA MEMO, T02_IMPFIN DOUBLE)");
  // `char` builds the text from its codes because a NUL in the middle is needed. X'4100' is a blob
  // of two bytes in a column declared for one character, and 9e999 is too large for a double and
  // becomes infinity.
  b.db->execute("insert into T02_DECLARACIONES values (char(69, 83, 48, 48, 0, 50, 48), X'4100', 'libre', 9e999)");
  b.db->execute("insert into T02_DECLARACIONES values ('ES', 'S', X'41', -1e308)");
  auto rs = b.db->openRecordset("Select T02_CAE, T02_TTA, T02_NOTA, T02_IMPFIN, 1 from T02_DECLARACIONES");
  // Only TEXT(13) and CHAR(1) declare a width. MEMO is text with none, so it gives 0 like the
  // number column and the constant 1, which are not text at all.
  const int anchuras[] = {13, 1, 0, 0, 0};
  const bool textos[] = {true, true, true, false, false};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(rs->anchura(k), anchuras[k]) << k;
    EXPECT_EQ(rs->esTexto(k), textos[k]) << k;
  }
  EXPECT_EQ(rs->field(0).toString(), QStringLiteral("ES00") + QChar(u'\0') + "20");
  EXPECT_EQ(rs->field(1).toString(), QStringLiteral("A") + QChar(u'\0'));
  const bool binarias[2][3] = {{false, true, false}, {false, false, true}};
  // The recordset advances with `fila`, so each row is compared with its own line of `binarias`.
  // The decimal fails in both: infinity in the first row, and in the second a finite number far
  // beyond fifteen digits.
  for (int fila = 0; fila < 2; ++fila, rs->moveNext()) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(rs->binaria(k), binarias[fila][k]) << fila << " " << k;
    EXPECT_FALSE(dao::EsDeSuClase(rs->field(3), dao::Recordset::Numero::Decimal)) << fila;
  }
  using plataforma::Variant;
  for (const double v : {999999999999999.0, -999999999999999.0, 0.375})
    EXPECT_TRUE(dao::EsDeSuClase(Variant(v), dao::Recordset::Numero::Decimal)) << v;
  // 1e15 has sixteen digits, and the second value passes the limit of fifteen nines by only a
  // half, which a double of this size still holds exactly.
  for (const double v : {1e15, -999999999999999.5, std::nan("")})
    EXPECT_FALSE(dao::EsDeSuClase(Variant(v), dao::Recordset::Numero::Decimal)) << v;
}
