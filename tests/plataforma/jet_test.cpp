/*
 * Runs Jet SQL through the database layer and checks the rows, value kinds and errors that come
 * back. The fixture fills one table with five rows before each test, and its helper turns a query
 * into rows of variants that the tests index by row and column. Some tests add tables or rows of
 * their own. Together they pin down joining with &, TOP, format(), text comparison, joins and DDL
 * type names.
 */
#include <gtest/gtest.h>

#include "BaseTemporal.h"
#include "dao/Recordset.h"

using plataforma::TipoVariant;
using plataforma::Variant;

namespace {

class Jet : public ::testing::Test {
 protected:
  void SetUp() override {
    b.db->execute(
        "CREATE TABLE T05_TIPOS2 (T05_MOD TEXT(3), T05_EJER DOUBLE, T05_PER DOUBLE, T05_EPIEXT TEXT(10), "
        "T05_TIPO DOUBLE, T05_GRADO DOUBLE, T05_NOMC TEXT(50), T05_NOME TEXT(50))");
    // The first two rows are identical so that DISTINCT has something to merge. The '562' row has
    // the latest year, 2014, and would win a search for the latest period that forgot to filter on
    // T05_MOD.
    const char* filas[] = {
        "'561', 2005, 1, 'B1', 100, 1, 'Cerveza', 'Garagardoa'",
        "'561', 2005, 1, 'B1', 100, 1, 'Cerveza', 'Garagardoa'",
        "'561', 2013, 7, 'B1', 200, 1, 'Cerveza', 'Garagardoa'",
        "'561', 2013, 7, 'B2', 300, 2, 'Cerveza fuerte', 'Garagardo gogorra'",
        "'562', 2014, 1, 'P1', 400, 0, 'Intermedio', 'Tartekoa'",
    };
    for (const char* fila : filas) b.db->execute(QStringLiteral("insert into T05_TIPOS2 values (%1)").arg(fila));
  }

  // Reads forward to eof, copying the fields in SELECT order. A query without matches gives an
  // empty vector, so check the size before indexing unless a row is certain.
  std::vector<std::vector<Variant>> filas(const QString& sql, const dao::Parametros& valores = {}) {
    auto rs = b.db->consultarPreparada(sql, valores);
    std::vector<std::vector<Variant>> resultado;
    for (; !rs->eof(); rs->moveNext()) {
      std::vector<Variant> fila;
      for (int k = 0; k < rs->fieldCount(); ++k) fila.push_back(rs->field(k));
      resultado.push_back(fila);
    }
    return resultado;
  }

  BaseTemporal b;
};

}  // namespace

// Year and padded period are joined, so 2013 and 7 become 201307, and descending order with TOP 1
// picks the latest one not above the limit. Without the padding they would give 20137, which is
// below any six-digit limit.
TEST_F(Jet, ConcatenationComparedWithANumberFindsTheLatestPeriodInForce) {
  const QString paso1 =
      "Select distinct top 1  T05_EJER, T05_PER  from T05_TIPOS2 where T05_MOD = '561' and T05_EJER  &  "
      "format(T05_PER,'00')  <= %1 ORDER BY  T05_EJER desc, T05_PER desc";
  struct Caso {
    const char* periodo;
    int ejercicio;
    int per;
  };
  // 201306 falls just short of 201307, so the answer drops back to 2005 and 1 (200501). 209912
  // lies beyond every row, yet 2013 is expected because the 2014 row belongs to '562'.
  for (const Caso& c : {Caso{"201310", 2013, 7}, Caso{"200510", 2005, 1}, Caso{"201306", 2005, 1},
                        Caso{"209912", 2013, 7}}) {
    // Written in the statement, or bound to a mark as a number or as its digits.
    for (const auto& r : {filas(paso1.arg(c.periodo)), filas(paso1.arg("?"), {Variant(QString(c.periodo).toInt())}),
                          filas(paso1.arg("?"), {QString(c.periodo)})}) {
      ASSERT_EQ(r.size(), 1u) << c.periodo;
      EXPECT_EQ(r[0][0].toLong(), c.ejercicio) << c.periodo;
      EXPECT_EQ(r[0][1].toLong(), c.per) << c.periodo;
    }
  }
  EXPECT_TRUE(filas(paso1.arg("200412")).empty());
  EXPECT_TRUE(filas(paso1.arg("?"), {Variant(200412)}).empty());
}

TEST_F(Jet, ConcatenationEqualToANumberAndDistinct) {
  const auto r = filas(
      "Select distinct T05_MOD,T05_EJER, T05_PER,T05_EPIEXT, T05_TIPO, T05_GRADO,T05_NOMC,T05_NOME from T05_TIPOS2 "
      "where T05_MOD = '561' and T05_EJER  &  T05_PER  = 20137 ORDER BY T05_MOD, T05_EJER desc, T05_PER desc");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0][0].toString(), "561");
  // Both 2005 rows match as 20051 and share 'B1', so DISTINCT leaves one.
  const auto antiguas = filas("Select distinct T05_EPIEXT from T05_TIPOS2 where T05_EJER & T05_PER = 20051");
  EXPECT_EQ(antiguas.size(), 1u);
}

TEST_F(Jet, ConcatenationAsTextTreatsNullAsEmptyAndWholeNumbersWithoutDecimals) {
  // T05_EPIEXT is left out and so is null; it must add nothing to the text instead of making the
  // whole result null. T05_EJER is a DOUBLE and must still read 2020.
  b.db->execute("insert into T05_TIPOS2 (T05_MOD, T05_EJER) values ('570', 2020)");
  const auto r = filas("Select T05_MOD & '-' & T05_EJER & T05_EPIEXT from T05_TIPOS2 where T05_MOD = '570'");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0][0].toString(), "570-2020");
  EXPECT_EQ(filas("Select 'c' & (1 + 2)")[0][0].toString(), "c3");
}

// TOP must cut after sorting: the first two rows inserted both hold 100, while the sorted column
// starts 400, 300.
TEST_F(Jet, TopKeepsTheFirstRowsOfTheOrder) {
  const auto r = filas("Select top 2 T05_TIPO from T05_TIPOS2 ORDER BY T05_TIPO desc");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0][0].toDouble(), 400);
  EXPECT_EQ(r[1][0].toDouble(), 300);
}

TEST_F(Jet, FormatPadsNumbers) {
  struct Caso {
    const char* expresion;
    const char* esperado;
  };
  // 3.456 is rounded, not cut, to 3,46. The expected texts use a comma for decimals and a point
  // for thousands.
  for (const Caso& c : {Caso{"format(7,'00')", "07"}, Caso{"format(12,'00')", "12"}, Caso{"format(2013,'####')", "2013"},
                        Caso{"format(3.456,'0.00')", "3,46"}, Caso{"format(1234567.5,'#,##0.00')", "1.234.567,50"}})
    EXPECT_EQ(filas(QStringLiteral("Select %1").arg(c.expresion))[0][0].toString(), c.esperado) << c.expresion;
}

// Case is ignored but accents count for equality, so 'ÁVILA' finds ávila and 'avila' does not. In
// the order, however, á sorts among the a's, and Ñ falls between N and O.
TEST_F(Jet, TextComparesWithoutRegardToCaseAccentedLettersToo) {
  b.db->execute("CREATE TABLE T01_PROVINCIAS (TPRO_CODI LONG, TPRO_NCAS TEXT(50))");
  const char* nombres[] = {"Barcelona", "ávila", "Almería", "Ourense", "Ñuble", "Navarra"};
  int codigo = 0;
  for (const char* n : nombres)
    b.db->ejecutarPreparada("insert into T01_PROVINCIAS values (?, ?)", {++codigo, QString(n)});
  EXPECT_EQ(filas("Select TPRO_CODI from T01_PROVINCIAS where TPRO_NCAS = 'BARCELONA'").size(), 1u);
  EXPECT_EQ(filas("Select TPRO_CODI from T01_PROVINCIAS where TPRO_NCAS = 'ÁVILA'").size(), 1u);
  EXPECT_EQ(filas("Select TPRO_CODI from T01_PROVINCIAS where TPRO_NCAS = 'avila'").size(), 0u);
  QStringList orden;
  for (const auto& f : filas("Select TPRO_CODI, TPRO_NCAS From T01_Provincias Order By TPRO_NCAS"))
    orden << f[1].toString();
  EXPECT_EQ(orden.join(','), "Almería,ávila,Barcelona,Navarra,Ñuble,Ourense");
}

// The counter numbers the headers 1 and 2, and the only detail row points to 2. Header 1 (2010)
// sorts first and has no detail, hence the null; an inner join would return 500.
TEST_F(Jet, RightJoinGivesEveryHeaderARow) {
  b.db->execute("CREATE TABLE T02_Declaraciones (T02_SECDEC COUNTER, T02_CSDE LONG, T02_EJER DOUBLE)");
  b.db->execute("CREATE TABLE T10_Tipologia8 (T10_SECDEC LONG, T10_EXFIN1 DOUBLE)");
  b.db->execute("insert into T02_Declaraciones (T02_CSDE, T02_EJER) values (1, 2010)");
  b.db->execute("insert into T02_Declaraciones (T02_CSDE, T02_EJER) values (1, 2011)");
  b.db->execute("insert into T10_Tipologia8 values (2, 500)");
  const auto r = filas(
      "Select top 1 T10_EXFIN1 from T10_Tipologia8 RIGHT JOIN T02_Declaraciones on T02_Declaraciones.T02_Secdec = "
      "T10_Tipologia8.T10_Secdec  WHERE T02_Declaraciones.T02_CSDE = 1 ORDER BY T02_EJER asc");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(r[0][0].isNull());
}

TEST_F(Jet, DdlTypeNamesGiveTheirKindsAndSelectStarKeepsTheColumnOrder) {
  b.db->execute(
      "CREATE TABLE T01_DECLARANTES (T01_CSDE COUNTER, T01_NIF TEXT(9), T01_NOMB TEXT(50), T01_NUMDOM DOUBLE, "
      "T01_TELPRE INTEGER, T01_PISO SHORT, T01_ACT YESNO, T01_NOTA MEMO)");
  b.db->execute("insert into T01_DECLARANTES (T01_NIF, T01_NOMB, T01_NUMDOM, T01_TELPRE, T01_PISO, T01_ACT, T01_NOTA) "
                "values ('1X', \"Ana\", 3, 943, 2, -1, 'n')");
  auto rs = b.db->openRecordset("Select * from T01_DECLARANTES");
  const char* nombres[] = {"T01_CSDE", "T01_NIF", "T01_NOMB", "T01_NUMDOM", "T01_TELPRE", "T01_PISO", "T01_ACT", "T01_NOTA"};
  // INTEGER columns come back as Long and SHORT ones as Integer, so the kind does not follow the
  // DDL word.
  const TipoVariant tipos[] = {TipoVariant::Long,    TipoVariant::String,  TipoVariant::String,  TipoVariant::Double,
                               TipoVariant::Long,    TipoVariant::Integer, TipoVariant::Boolean, TipoVariant::String};
  ASSERT_EQ(rs->fieldCount(), 8);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(rs->fieldName(k), nombres[k]);
    EXPECT_EQ(rs->field(k).tipo(), tipos[k]) << nombres[k];
  }
  EXPECT_EQ(rs->field("t01_nomb").toString(), "Ana");
  b.db->execute("insert into T01_DECLARANTES (T01_NIF) values ('2Y')");
  EXPECT_EQ(b.db->ultimoCodigo(), 2);
}

TEST_F(Jet, OneStatementAtATime) {
  try {
    // The whole text must be refused before its first DELETE runs: the count below still finds
    // five rows. A single trailing semicolon, as in that count, is accepted.
    b.db->execute("Delete from T05_TIPOS2; Delete from T05_TIPOS2");
    FAIL();
  } catch (const plataforma::Error& e) {
    EXPECT_EQ(e.number(), 3142);
  }
  EXPECT_EQ(filas("Select count(*) from T05_TIPOS2;")[0][0].toLong(), 5);
}
