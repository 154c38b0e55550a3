/*
 * Exercises the model 554 record through a test database: what a save writes to T11_TIPOLOGIA9,
 * what a load reads back, and what a new return takes over from the one before. Each test first
 * adds a header with bases.cabecera, whose SECDEC ties header, stored row and record together,
 * then opens the record with abrir. Amounts are assigned and stored in hundredths and read back in
 * units, so 500 in the table is 5 in the record.
 */
#include <gtest/gtest.h>

#include "BasesProduccion.h"
#include "declarants/AperturaDeclaraciones.h"
#include "production/554/cZuno554.h"
#include "servicios/Periodos.h"

namespace {

struct Registro554 : ::testing::Test {
  BasesProduccion bases;

  // The record opened on a return as the list of returns opens it.
  cZuno554& abrir(Long secdec, Long ejercicio, int periodo) {
    CabeceraDeclaracion c;
    c.Modelo = QStringLiteral("554");
    c.Ejercicio = ejercicio;
    c.Periodo = DameStringPeriodo(Integer(periodo), 2);
    c.SECDEC = secdec;
    c.CAE = QStringLiteral("ES00020AC001M");
    c.DIRESTAB = QStringLiteral("CL MAYOR 3 LORBONDO");
    // 9 is the number in the table's name, T11_TIPOLOGIA9, and has to agree with the Modelo set
    // above.
    PrepararRegistro(*VentanaRegistrada(QStringLiteral("frmZunoProduccion"), 9), c);
    return g554();
  }
  static double get(cZuno554& r, const char* campo) { return Leer(r, QLatin1String(campo)).toDouble(); }
};

// The written columns of each block go to its first positions; every slot of
// the table follows the record's layout (code n at n, row f at n + 6f).
TEST_F(Registro554, ASaveStoresEachBlocksWrittenColumnsToTheLeftAndALoadReadsThemBack) {
  const Long secdec = bases.cabecera("554", 2010, "2", "03");
  cZuno554& r = abrir(secdec, 2010, 3);
  EXPECT_EQ(r.Modo(), 2);
  Asignar(r, "PM_MATERIA2", 7);
  Asignar(r, "PM_EINTERPA2", 500.0);
  Asignar(r, "PM_MATERIA5", 3);
  Asignar(r, "PM_RECEP5", 125.0);
  Asignar(r, "MA_CLAVE3", 6);
  Asignar(r, "MA_SEXENT3", 4000.0);
  Asignar(r, "MA_DIFER3", -4000.0);
  r.GuardarDeclaracion();
  // Values as they lie in the table, in hundredths. The zeros matter as much as the rest: PM
  // column 5 moved to 2, so a leftover 125 in PM_RECEP5 would count the same amount twice.
  const std::pair<const char*, double> guardados[] = {
      {"PM_MATERIA1", 7},   {"PM_EINTERPA1", 500}, {"PM_MATERIA2", 3},   {"PM_RECEP2", 125},  {"PM_MATERIA3", 0},
      {"PM_MATERIA5", 0},   {"PM_RECEP5", 0},      {"MA_CLAVE1", 6},     {"MA_SEXENT1", 4000}, {"MA_DIFER1", -4000},
      {"MA_CLAVE3", 0},     {"MA_SEXENT3", 0}};
  for (const auto& [columna, valor] : guardados)
    EXPECT_EQ(bases.valor(QStringLiteral("select T11_%1 from T11_TIPOLOGIA9 where T11_SECDEC = %2")
                              .arg(QLatin1String(columna))
                              .arg(secdec))
                  .toDouble(),
              valor)
        << columna;
  cZuno554& otra = abrir(secdec, 2010, 3);
  EXPECT_EQ(otra.Modo(), 0);
  EXPECT_EQ(get(otra, "PM_MATERIA1"), 7);
  EXPECT_EQ(get(otra, "PM_EINTERPA1"), 5);
  EXPECT_EQ(get(otra, "PM_RECEP2"), 1.25);
  EXPECT_EQ(get(otra, "MA_CLAVE1"), 6);
  EXPECT_EQ(get(otra, "MA_DIFER1"), -40);
  EXPECT_EQ(get(otra, "PM_MATERIA5"), 0);
}

TEST_F(Registro554, ANewReturnCarriesTheColumnsWhosePreviousFinalStockIsAboveZero) {
  const Long anterior = bases.cabecera("554", 2010, "2", "03");
  bases.ejecutar({QStringLiteral("insert into T11_TIPOLOGIA9 (T11_SECDEC, T11_PM_MATERIA1, T11_PM_EXFIN1, "
                                 "T11_PM_MATERIA2, T11_PM_EXFIN2, T11_PM_MATERIA3, T11_PM_EXFIN3, T11_PM_EMPL1, "
                                 "T11_MA_CLAVE1, T11_MA_EXFIN1, T11_MA_CLAVE2, T11_MA_EXFIN2) "
                                 "values (%1, 2, 500, 3, 0, 5, 300, 70, 1, -100, 6, 250)")
                      .arg(anterior)});
  cZuno554& r = abrir(bases.cabecera("554", 2010, "2", "06"), 2010, 6);
  EXPECT_EQ(r.Modo(), 2);
  // Carried columns keep their position, unlike in a save: PM column 3 stays at 3 with 2 empty.
  // EXFIN1=500 opens as EXINI1 5 and, with no other amounts, a difference of 5; EMPL1=70 stays
  // behind, and MA column 1 is dropped because -100 is not above 0.
  const std::pair<const char*, double> esperados[] = {
      {"PM_MATERIA1", 2}, {"PM_EXINI1", 5}, {"PM_DIFER1", 5}, {"PM_EMPL1", 0},  {"PM_EXFIN1", 0},
      {"PM_MATERIA2", 0}, {"PM_EXINI2", 0}, {"PM_MATERIA3", 5}, {"PM_EXINI3", 3}, {"PM_DIFER3", 3},
      {"MA_CLAVE1", 0},   {"MA_EXINI1", 0}, {"MA_CLAVE2", 6}, {"MA_EXINI2", 2.5}, {"MA_DIFER2", 2.5}};
  for (const auto& [campo, valor] : esperados) EXPECT_EQ(get(r, campo), valor) << campo;
}

}  // namespace
