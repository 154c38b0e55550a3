/*
 * Drives the returns class through calls by method name: headers are saved, read back, listed,
 * counted, matched for duplicates and deleted. The buffers built by cabecera go in through
 * guardar, and the code it returns leads columna to the stored cells by plain SQL, so a write is
 * checked without relying on the class's own reading. Every test works on databases of its
 * fixture, and some damage rows or add a trigger directly in SQL to reach states that a save would
 * not produce.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "BasesServidor.h"
#include "variant/VariantArray.h"

using plataforma::Long;
using plataforma::UBound;
using plataforma::Variant;
using plataforma::VariantArray;

namespace {

// Builds the save buffer of a header, slots 0 to 12. Code 0 asks for a new header; the code of a
// stored one rewrites that header.
Variant cabecera(Long codigo, Long declarante, Long ejercicio, int periodicidad, int periodo, const char* modelo,
                 int tipologia, const char* cae = "") {
  VariantArray a(0, 12);
  const Variant valores[] = {Variant(codigo), Variant(declarante), Variant(ejercicio), Variant(periodicidad),
                             Variant(periodo), modelo, Variant(tipologia), Variant(0), cae, "", "", "", ""};
  for (int k = 0; k <= 12; ++k) a(k) = valores[k];
  return a;
}

class Declaraciones : public ::testing::Test {
 protected:
  Long guardar(const Variant& c) { return decs.llamar("GuardarDeclaracion", {c}).toLong(); }
  // The column text goes into the statement as it is, so an expression joining several columns
  // works too. A code with no row gives Null, which the delete test relies on.
  Variant columna(const QString& col, Long codigo) {
    return b.valor(b.mod, QStringLiteral("select %1 from T02_DECLARACIONES where T02_SECDEC = %2").arg(col).arg(codigo));
  }
  BasesServidor b;
  // Must stay declared after b: members are initialized in declaration order, and this initializer
  // uses b.
  com::Referencia decs = b.crear("svrZuno.cZunoDeclaraciones");
};

}  // namespace

TEST_F(Declaraciones, ANewHeaderStoresItsTextsAsTheStatementsWriteThem) {
  const Long anterior = guardar(cabecera(0, 1, 2015, 1, 1, "560", 1));
  const Long codigo = guardar(cabecera(0, 1, 2016, 2, 3, "561", 2));
  EXPECT_GT(codigo, anterior);
  EXPECT_EQ(columna("T02_PERDAD", codigo).toString(), "2");
  EXPECT_EQ(columna("T02_PERNUM", codigo).toString(), "03");
  // The five texts were given empty and each is stored as one blank, so joined they make five
  // blanks; a column left empty or Null would shorten the result.
  EXPECT_EQ(columna("T02_CAE & T02_TTA & T02_NESTAB & T02_DIRESTAB & T02_ADMCOM", codigo).toString(), "     ");

  guardar(cabecera(codigo, 1, 2020, 2, 3, "562", 3, "ES00020AC001M"));
  EXPECT_EQ(columna("T02_CAE", codigo).toString(), "ES00020AC001M");
  // A rewrite changes the CAE but not the model: 562 was given and 561 stays.
  EXPECT_EQ(columna("T02_MODELO", codigo).toString(), "561");

  const Variant una = decs.llamar("ObtenerDeclaracion", {Variant(codigo)});
  EXPECT_EQ(UBound(una), 9);
  // The loaded array has no slot for every saved one: the period goes in at slot 4 and comes back
  // at slot 3.
  EXPECT_EQ(una.array()(3).toString(), "03");
  EXPECT_TRUE(decs.llamar("ObtenerDeclaracion", {Variant(999)}).isNull());
}

TEST_F(Declaraciones, ListsCountsAndDuplicates) {
  // With no returns the list is Null, not an array without rows, so a caller has to test for Null
  // before taking its bounds.
  EXPECT_TRUE(decs.llamar("ObtenerDeclaraciones", {Variant(1)}).isNull());
  EXPECT_EQ(decs.llamar("NumeroDeclaraciones", {Variant(1)}).toLong(), 0);
  EXPECT_FALSE(decs.llamar("TieneDeclaraciones", {Variant(1)}).toBool());
  // The saving order differs on purpose from the listed one: month 12 is saved before month 2, yet
  // the list gives 553 in row 1, then months 02 and 12 in rows 2 and 3.
  guardar(cabecera(0, 1, 2016, 1, 12, "561", 2));
  guardar(cabecera(0, 1, 2016, 1, 2, "561", 2));
  guardar(cabecera(0, 1, 2020, 4, 0, "553", 8));
  const Variant lista = decs.llamar("ObtenerDeclaraciones", {Variant(1)});
  ASSERT_EQ(UBound(lista, 2), 3);
  EXPECT_EQ(UBound(lista, 1), 13);
  EXPECT_EQ(lista.array()(5, 1).toString(), "553");
  EXPECT_EQ(lista.array()(4, 2).toString(), "02");
  EXPECT_EQ(lista.array()(4, 3).toString(), "12");
  EXPECT_EQ(decs.llamar("NumeroDeclaraciones", {Variant(1)}).toLong(), 3);
  EXPECT_TRUE(decs.llamar("TieneDeclaraciones", {Variant(1)}).toBool());
  const auto duplicada = [&](Long declarante, int periodo) {
    return decs.llamar("DecDuplicadas", {Variant(declarante), Variant(2016), Variant(periodo), Variant(1), "561"}).toBool();
  };
  EXPECT_TRUE(duplicada(1, 2));
  EXPECT_FALSE(duplicada(2, 2));
  EXPECT_FALSE(duplicada(1, 3));
}

// The model row goes whichever table holds it, also when the header's
// typology is damaged (-1: Null) or the one given is wrong; another
// return's row stays.
TEST_F(Declaraciones, DeletingAReturnRemovesItsModelRowsAndItsHeader) {
  struct Caso {
    int tipologiaGuardada;
    int tipologiaDada;
    std::vector<const char*> tablas;
  };
  // In the case 17 and 1 the stored typology is wrong, and in 99 and 3 neither number is that of
  // the table holding the row. With 0 and 0 there is no model row, and the header must still go.
  const Caso casos[] = {
      {5, 5, {"T07_TIPOLOGIA5", "T09_TIPOLOGIA5_NUEVA"}},
      {12, 12, {"T14_TIPOLOGIA12"}},
      {17, 1, {"T19_TIPOLOGIA1"}},
      {0, 0, {}},
      {99, 3, {"T04_TIPOLOGIA2"}},
      {-1, 0, {"T05_TIPOLOGIA3"}},
  };
  b.ejecutar(b.mod, {"insert into T04_TIPOLOGIA2 (T04_SECDEC) values (900)"});
  for (const Caso& c : casos) {
    // The save is given 0 in place of -1; the update that follows then writes the Null straight
    // into the header.
    const Long codigo = guardar(cabecera(0, 1, 2016, 1, 1, "564", std::max(c.tipologiaGuardada, 0)));
    if (c.tipologiaGuardada < 0)
      b.ejecutar(b.mod, {QStringLiteral("update T02_DECLARACIONES set T02_TIPOL = NULL where T02_SECDEC = %1").arg(codigo)});
    for (const char* tabla : c.tablas) {
      // A table's columns carry its first three characters: T07_TIPOLOGIA5 has T07_SECDEC.
      const QString prefijo = QString::fromLatin1(tabla).left(3);
      auto db = dao::Database::abrir(b.mod);
      db->execute(QStringLiteral("insert into %1 (%2_SECDEC) values (%3)").arg(tabla, prefijo).arg(codigo));
    }
    EXPECT_TRUE(decs.llamar("EliminarDeclaraciones", {Variant(codigo), Variant(c.tipologiaDada)}).toBool());
    EXPECT_TRUE(columna("T02_SECDEC", codigo).isNull());
    for (const char* tabla : c.tablas) {
      const QString prefijo = QString::fromLatin1(tabla).left(3);
      EXPECT_EQ(b.valor(b.mod, QStringLiteral("select count(*) from %1 where %2_SECDEC = %3").arg(tabla, prefijo).arg(codigo)).toLong(), 0)
          << tabla;
    }
  }
  EXPECT_EQ(b.valor(b.mod, "select count(*) from T04_TIPOLOGIA2 where T04_SECDEC = 900").toLong(), 1);
}

TEST_F(Declaraciones, AFailedDeleteLeavesTheModelRowInPlace) {
  const Long codigo = guardar(cabecera(0, 1, 2016, 1, 1, "561", 2));
  b.ejecutar(b.mod, {"insert into T04_TIPOLOGIA2 (T04_SECDEC) values (1)"});
  // RAISE(ABORT) undoes just the statement that fired the trigger and leaves an open transaction
  // open, so undoing earlier statements of the same delete is up to the class.
  dao::Database::abrir(b.mod)->sqlite().exec(
      "CREATE TRIGGER protegida BEFORE DELETE ON T02_DECLARACIONES BEGIN SELECT RAISE(ABORT, 'no'); END");
  try {
    decs.llamar("EliminarDeclaraciones", {Variant(codigo), Variant(2)});
    FAIL();
  } catch (const plataforma::Error& e) {
    EXPECT_TRUE(e.description().startsWith("cZunoDeclaraciones.EliminarDeclaraciones"));
  }
  EXPECT_EQ(b.valor(b.mod, "select count(*) from T04_TIPOLOGIA2").toLong(), 1);
}
