/*
 * Checks the built read database directly, through SQL run by dao::Database and through the
 * program's own connection. The lookups go through valor(), which reduces a query to the first
 * cell of its first row, while the checks of several fields or rows walk a recordset themselves.
 * The last two tests use the connection classes instead, one to try a write and one to visit the
 * cells table by table.
 */
#include <gtest/gtest.h>

#include "core/Celdas.h"
#include "core/Conexion.h"
#include "core/cZunoConexionDAO.h"
#include "dao/Esquema.h"
#include "dao/Recordset.h"

using plataforma::Variant;

namespace {

// Calls abrir on each use, and the callers keep only the recordset: the database handle is a
// temporary that goes at the end of their statement.
std::shared_ptr<dao::Database> lectura() { return dao::Database::abrir(RUTA_BASE_LECTURA, true); }

// An empty result records a failure with the SQL and answers -1, so that field(0) is not read past
// the end and the remaining checks still run.
double valor(const QString& sql) {
  auto rs = lectura()->openRecordset(sql);
  EXPECT_FALSE(rs->eof()) << sql.toStdString();
  return rs->eof() ? -1 : rs->field(0).toDouble();
}

}  // namespace

TEST(BaseLectura, KnownFiguresOfTheLaw) {
  struct Caso {
    const char* sql;
    double esperado;
  };
  // Apart from the electricity figures, the rates are stored in millionths of a euro: 2.75 becomes
  // 2750000 and 0.91 becomes 910000.
  const Caso casos[] = {
      // Electricity tax: 5.11269632 % (scaled by 100000), minimum 0.5 and 1 euro per MWh (in hundredths)
      // from the Act in force on 20-11-2005.
      {"Select T04_TIPO from T04_TIPOS1 where T04_EJER = 2005 and T04_PER = 12", 511269.632},
      {"Select T04_TIPO1 from T04_TIPOS1 where T04_EJER = 2005 and T04_PER = 12", 50},
      {"Select T04_TIPO2 from T04_TIPOS1 where T04_EJER = 2005 and T04_PER = 12", 100},
      // Beer from 2005: 2.75, 7.48, 9.96 and 13.56 euros per hectolitre, 0.91 per hectolitre and degree Plato.
      {"Select T05_TIPO from T05_TIPOS2 where T05_MOD = '561' and T05_EJER = 2005 and T05_PER = 10 and T05_EPIEXT = '1b'", 2750000},
      {"Select T05_TIPO from T05_TIPOS2 where T05_MOD = '561' and T05_EJER = 2005 and T05_PER = 10 and T05_EPIEXT = '2'", 7480000},
      {"Select T05_TIPO from T05_TIPOS2 where T05_MOD = '561' and T05_EJER = 2005 and T05_PER = 10 and T05_EPIEXT = '3'", 9960000},
      {"Select T05_TIPO from T05_TIPOS2 where T05_MOD = '561' and T05_EJER = 2005 and T05_PER = 10 and T05_EPIEXT = '4'", 13560000},
      {"Select T05_TIPO from T05_TIPOS2 where T05_MOD = '561' and T05_EJER = 2005 and T05_PER = 10 and T05_EPIEXT = '5'", 910000},
      // Intermediate products from December 2016: 38.48 and 64.13 euros per hectolitre.
      {"Select T05_TIPO from T05_TIPOS2 where T05_MOD = '562' and T05_EJER = 2016 and T05_EPIEXT = '1'", 38480000},
      {"Select T05_TIPO from T05_TIPOS2 where T05_MOD = '562' and T05_EJER = 2016 and T05_EPIEXT = '2'", 64130000},
  };
  // Compares within a few units in the last place, because a figure such as 511269.632 has no
  // exact binary form.
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(valor(c.sql), c.esperado) << c.sql;
}

TEST(BaseLectura, ReferenceTablesTheProgramReadsByPositionOrOrder) {
  EXPECT_EQ(valor("Select count(*) from T01_PROVINCIAS"), 52);
  auto lorvena = lectura()->openRecordset("Select TPRO_NCAS, TPRO_NEUS from T01_PROVINCIAS where TPRO_CODI = 20");
  EXPECT_EQ(lorvena->field(0).toString(), "Lorvena");
  EXPECT_EQ(lorvena->field(1).toString(), "Lorvena");
  EXPECT_EQ(valor("Select max(TMUN_CODI) from T02_MUNICIPIOS"), 99);
  // With "Select *" the index 5 below means the sixth column of the table, so a column inserted
  // before it breaks this check.
  auto productos = lectura()->openRecordset("Select * from T06_TIPOS3 where T06_MOD = '558' and T06_GRADO = 'S'");
  ASSERT_FALSE(productos->eof());
  EXPECT_EQ(productos->field(5).toString(), "S");
  auto administraciones = lectura()->openRecordset("Select TADM_COD, TADM_DESC from TAUX_ADMCOM");
  QStringList codigos;
  for (; !administraciones->eof(); administraciones->moveNext()) codigos << administraciones->field(0).toString();
  EXPECT_TRUE(codigos.contains("20"));
  EXPECT_TRUE(valor("Select count(*) from TAUX_ADMCOM where TADM_DESC like '20 - %'") == 1);
}

TEST(BaseLectura, TheProgramNeverWritesIt) {
  cZunoConexionDAO conexion;
  conexion.InicializaBD(RUTA_BASE_LECTURA);
  EXPECT_THROW(conexion.ejecutarPreparada("Delete from TBANCOS"), plataforma::Error);
  EXPECT_GT(valor("Select count(*) from TBANCOS"), 0);
}

// The checks that refuse a damaged cell on reading pass every cell shipped:
// texts within their declared widths, numbers of their columns' kinds.
TEST(BaseLectura, EveryCellHoldsAValueOfItsColumnsDeclaredKind) {
  EnBase(RUTA_BASE_LECTURA, [] {
    const QStringList tablas = dao::tablas(gConexion().actual());
    // Without a lower bound an empty list of tables would pass, as the loop would check nothing.
    EXPECT_GE(tablas.size(), 10);
    for (const QString& tabla : tablas) {
      const auto filas = gConexion().consultarPreparada(QStringLiteral("Select * from %1").arg(tabla));
      for (; !filas->eof(); filas->moveNext())
        for (int k = 0; k < filas->fieldCount(); ++k) try {
            // The try encloses one cell, so a bad cell is reported with its table and the loop
            // goes on to the next; null cells are skipped.
            if (!filas->field(k).isNull()) ComprobarCelda(*filas, k, filas->numero(k));
          } catch (const plataforma::Error& e) {
            ADD_FAILURE() << tabla.toStdString() << ": " << e.description().toStdString();
          }
      filas->close();
    }
  });
}
