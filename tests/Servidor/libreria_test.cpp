/*
 * Checks how query results become arrays, how the database path is shared between objects, and how
 * the connection class keeps its two databases apart. The Libreria tests load the library and a
 * test module into one process and reach the library's array functions through an object of that
 * module, over a small database made anew for each test. The Conexion tests need no module and use
 * the connection class directly.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "com/Biblioteca.h"
#include "core/ArraysRecordset.h"
#include "core/cZunoConexionDAO.h"
#include "dao/Database.h"

using plataforma::Error;
using plataforma::LBound;
using plataforma::UBound;

namespace {

class Libreria : public ::testing::Test {
 protected:
  // Runs once, before the first fixture is constructed; the member consulta is created by class
  // name and needs both modules loaded by then.
  static void SetUpTestSuite() {
    com::Biblioteca::cargar(RUTA_SVRZUNO);
    com::Biblioteca::cargar(RUTA_MODULO_PRUEBA);
  }

  void SetUp() override {
    auto db = dao::Database::crear(ruta);
    db->execute("CREATE TABLE T01_DECLARANTES (T01_CSDE COUNTER, T01_NIF TEXT(9), T01_NOMB TEXT(50), T01_VIAPUB TEXT(50), T01_PROV LONG)");
    db->execute("CREATE TABLE T05_TIPOS2 (T05_MOD TEXT(3), T05_EJER DOUBLE, T05_PER DOUBLE, T05_EPIEXT TEXT(10), T05_TIPO DOUBLE, T05_NOMC TEXT(50), T05_NOME TEXT(50))");
    // The counter column is left out, so the rows get codes 1 to 4. T01_VIAPUB is left out too and
    // stays Null.
    for (int i = 1; i <= 4; ++i)
      db->execute(QStringLiteral("insert into T01_DECLARANTES (T01_NIF, T01_NOMB, T01_PROV) values ('%1X', 'N%1', 20)").arg(i));
    for (const char* epigrafe : {"B1", "B2", "B1"})
      db->execute(QStringLiteral("insert into T05_TIPOS2 values ('561', 2013, 7, '%1', 1, 'c', 'e')").arg(epigrafe));
    db->close();
    // The path outlives the object it is set through, so each test sets its own again; otherwise
    // it would keep the one from the test before.
    consulta.asignar("mdbmod", ruta);
  }

  Variant consultar(const char* sql, Long modo) { return consulta.llamar("Consultar", {sql, modo}); }

  QTemporaryDir carpeta;
  // Declared between carpeta, which it needs, and SetUp's uses of it; the order of these members
  // matters.
  QString ruta = carpeta.filePath("ZunoMOD.mdb");
  com::Referencia consulta = com::Biblioteca::crearObjeto("SVRZUNO.cZunoConsultaPrueba");
};

}  // namespace

TEST_F(Libreria, TableArrayHasRowZeroAndTheLastColumnEmpty) {
  const Variant a = consultar("Select T01_CSDE, T01_NIF, T01_NOMB from T01_DECLARANTES order by T01_CSDE", Tabla);
  EXPECT_EQ(LBound(a, 1), 0);
  // The first index is the column and the second the row. Three columns give 0 to 3, the last one
  // Empty, and four rows give 0 to 4, with row 0 Empty.
  EXPECT_EQ(UBound(a, 1), 3);
  EXPECT_EQ(LBound(a, 2), 0);
  EXPECT_EQ(UBound(a, 2), 4);
  for (int k = 0; k <= 3; ++k) EXPECT_TRUE(a.array()(k, 0).isEmpty());
  for (int r = 1; r <= 4; ++r) {
    EXPECT_TRUE(a.array()(3, r).isEmpty());
    EXPECT_EQ(a.array()(0, r).toLong(), r);
    EXPECT_EQ(a.array()(1, r).toString(), QStringLiteral("%1X").arg(r));
  }
  const Variant una = consultar("Select T01_NIF from T01_DECLARANTES where T01_CSDE = 2", Tabla);
  EXPECT_EQ(UBound(una, 1), 1);
  EXPECT_EQ(UBound(una, 2), 1);
}

TEST_F(Libreria, OneRowAndFirstColumnArrays) {
  const Variant fila = consultar("Select T01_CSDE, T01_NIF, T01_NOMB, T01_VIAPUB, T01_PROV from T01_DECLARANTES where T01_CSDE = 3", UnaFila);
  EXPECT_EQ(UBound(fila), 5);
  EXPECT_EQ(fila.array()(1).toString(), "3X");
  // Slot 3 is a stored Null, while slot 5 is the extra element past the five columns and is Empty;
  // callers can tell the two apart.
  EXPECT_TRUE(fila.array()(3).isNull());
  EXPECT_TRUE(fila.array()(5).isEmpty());

  const Variant columna = consultar("Select T01_NOMB from T01_DECLARANTES where T01_CSDE <= 3 order by T01_CSDE", PrimeraColumna);
  // This mode adds no extra element: three rows give bounds 0 to 2.
  EXPECT_EQ(UBound(columna), 2);
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(columna.array()(i).toString(), QStringLiteral("N%1").arg(i + 1));
}

TEST_F(Libreria, NoRowIsNullInEveryModeAndASecondRowInModeZeroFails) {
  // Mode 7 is in the list to show that a query without rows gives Null whatever the mode.
  for (Long modo : {0, 1, 2, 7})
    EXPECT_TRUE(consultar("Select T01_NIF from T01_DECLARANTES where T01_CSDE = 99", modo).isNull()) << modo;
  try {
    // Four rows come back where the array has room for one, so the second raises the subscript
    // error, number 9.
    consultar("Select T01_NIF from T01_DECLARANTES", UnaFila);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 9);
  }
}

TEST_F(Libreria, RepeatedRateCodesKeepTheirFirstRow) {
  const Variant t = consulta.llamar("QuitarRepetidos", {"Select * from T05_TIPOS2 order by T05_TIPO"});
  // The seven columns come as 0 to 7 from the table array and leave as 0 to 6, without the Empty
  // one. Of the rows B1, B2 and B1, two remain.
  EXPECT_EQ(UBound(t, 1), 6);
  EXPECT_EQ(UBound(t, 2), 2);
  EXPECT_EQ(t.array()(3, 1).toString(), "B1");
  EXPECT_EQ(t.array()(3, 2).toString(), "B2");
  try {
    // No row matches, so the query gives Null instead of an array, and removing repeats from it is
    // a type mismatch, number 13.
    consulta.llamar("QuitarRepetidos", {"Select * from T05_TIPOS2 where T05_MOD = '999'"});
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 13);
  }
}

TEST_F(Libreria, AStreetNameWithAnApostropheComesBackUnchanged) {
  const QString calle = "Camí de l'Horta 'Vella'";
  consulta.llamar("GuardarCalle", {calle});
  // The fixture used codes 1 to 4, so the counter gives this row 5.
  const Variant a = consultar("Select T01_VIAPUB from T01_DECLARANTES where T01_CSDE = 5", UnaFila);
  EXPECT_EQ(a.array()(0).toString(), calle);
}

TEST_F(Libreria, APathSetThroughOneObjectHoldsForEveryObject) {
  com::Referencia otra = com::Biblioteca::crearObjeto("svrZuno.cZunoConsultaPrueba");
  EXPECT_FALSE(otra.llamar("Consultar", {"Select T01_NIF from T01_DECLARANTES", Long(1)}).isNull());
  // The folder does not exist, so the failure with 3024 when consulta is used next shows that it
  // took the path set through otra.
  otra.asignar("mdbmod", carpeta.filePath("otra/ZunoMOD.mdb"));
  try {
    consultar("Select T01_NIF from T01_DECLARANTES", PrimeraColumna);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 3024);
  }
}

TEST(Conexion, TheFileNameChoosesTheDatabase) {
  struct Caso {
    const char* ruta;
    bool modificacion;
  };
  // Upper and lower case are equal and the folder does not count, but the whole file name must
  // match: ZunoMod_bak.mdb is not the modify database.
  for (const Caso& c : {Caso{"/x/Tablas/ZunoMOD.mdb", true}, Caso{"/x/zunomod.MDB", true}, Caso{"/x/ZunoLEC.mdb", false},
                        Caso{"/x/backups/ZunoMod_bak.mdb", false}, Caso{"", false}})
    EXPECT_EQ(cZunoConexionDAO::esBaseModificacion(c.ruta), c.modificacion) << c.ruta;
}

TEST(Conexion, ClosingTheReadDatabaseLeavesTheModifyDatabaseOpen) {
  QTemporaryDir carpeta;
  const QString mod = carpeta.filePath("ZunoMOD.mdb");
  const QString lec = carpeta.filePath("ZunoLEC.mdb");
  for (const QString& r : {mod, lec}) dao::Database::crear(r)->execute("CREATE TABLE T (A LONG)");
  cZunoConexionDAO conexion;
  conexion.InicializaBD(mod);
  conexion.InicializaBD(lec);
  conexion.Cerrar();
  // The last database initialized is the current one, so Cerrar closed the read database and a
  // statement fails until another is chosen. Choosing mod by setDbname is then enough, with no new
  // InicializaBD, because it stayed open.
  EXPECT_THROW(conexion.ejecutarPreparada("insert into T values (1)"), Error);
  conexion.setDbname(mod);
  conexion.ejecutarPreparada("insert into T values (1)");
  EXPECT_EQ(conexion.consultarPreparada("Select count(*) from T")->field(0).toLong(), 1);
}
