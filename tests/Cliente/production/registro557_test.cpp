/*
 * Tests the model 557 record along the paths that change it: assignment and save, load, carry-over
 * from the previous return, and the binder that turns typed text into field values. Enlazar is
 * given 11 and a tag but no record, and its effects are read through the reference abrir returned,
 * so both work on one shared record. The binder test therefore calls abrir first, to start from a
 * new return. A load is all or nothing, and after a failed one a save is refused.
 */
#include <gtest/gtest.h>

#include "BasesProduccion.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "declarants/AperturaDeclaraciones.h"
#include "production/557/cZuno557.h"
#include "servicios/Periodos.h"

namespace {

const QString Tabla = QStringLiteral("T13_TIPOLOGIA11");

struct Registro557 : ::testing::Test {
  BasesProduccion bases;

  // The record opened on a return as the list of returns opens it.
  cZuno557& abrir(Long secdec, Long ejercicio, int periodo) {
    CabeceraDeclaracion c;
    c.Modelo = QStringLiteral("557");
    c.Ejercicio = ejercicio;
    c.Periodo = DameStringPeriodo(Integer(periodo), 2);
    c.SECDEC = secdec;
    c.CAE = QStringLiteral("ES00020AC001M");
    c.DIRESTAB = QStringLiteral("CL MAYOR 3 LORBONDO");
    PrepararRegistro(*VentanaRegistrada(QStringLiteral("frmZunoProduccion"), 11), c);
    return g557();
  }
  static double get(cZuno557& r, const char* campo) { return Leer(r, QLatin1String(campo)).toDouble(); }
  double guardado(Long secdec, const char* columna) const {
    return bases.columna(Tabla, secdec, QLatin1String(columna)).toDouble();
  }
};

// Each block's written columns go to its first positions, the spirits from
// their own first column whatever the raw materials wrote; a column whose
// only amount is below 0 is written too (a column goes only when it has no
// code and every amount is 0); a load reads the stored columns back.
TEST_F(Registro557, ASaveStoresEachBlocksWrittenColumnsToTheLeftAndALoadReadsThemBack) {
  const Long secdec = bases.cabecera("557", 2010, "2", "03");
  cZuno557& r = abrir(secdec, 2010, 3);
  EXPECT_EQ(r.Modo(), 2);
  EXPECT_FALSE(r.Modificado());
  Asignar(r, "PM_MATERIA2", 4);
  // The third decimal is lost: the table holds 12345.68 and the load gives 123.4568.
  Asignar(r, "PM_EIMPOR2", 12345.678);
  Asignar(r, "PM_MATERIA5", 3);
  Asignar(r, "PM_RECEP5", 125.0);
  Asignar(r, "PM_EMPL6", -250.0);
  Asignar(r, "MB_CLAVE4", 7);
  Asignar(r, "MB_SEXENT4", 4000.0);
  Asignar(r, "MB_SCONIMPCV4", 900.0);
  Asignar(r, "MB_DIFER4", -4000.0);
  r.GuardarDeclaracion();
  const std::pair<const char*, double> guardados[] = {
      {"PM_MATERIA1", 4},   {"PM_EIMPOR1", 12345.68}, {"PM_MATERIA2", 3},     {"PM_RECEP2", 125},
      {"PM_MATERIA3", 0},   {"PM_EMPL3", -250},       {"PM_MATERIA5", 0},     {"PM_RECEP5", 0},
      {"PM_EMPL6", 0},      {"MB_CLAVE1", 7},         {"MB_SEXENT1", 4000},   {"MB_SCONIMPCV1", 900},
      {"MB_DIFER1", -4000}, {"MB_CLAVE4", 0},         {"MB_SEXENT4", 0},      {"MB_SCONIMPCV4", 0}};
  for (const auto& [columna, valor] : guardados) EXPECT_DOUBLE_EQ(guardado(secdec, columna), valor) << columna;

  cZuno557& otra = abrir(secdec, 2010, 3);
  EXPECT_EQ(otra.Modo(), 0);
  const std::pair<const char*, double> cargados[] = {
      {"PM_MATERIA1", 4}, {"PM_EIMPOR1", 123.4568}, {"PM_RECEP2", 1.25},   {"PM_EMPL3", -2.5},
      {"MB_CLAVE1", 7},   {"MB_SEXENT1", 40},       {"MB_DIFER1", -40},    {"PM_MATERIA5", 0}};
  for (const auto& [campo, valor] : cargados) EXPECT_DOUBLE_EQ(get(otra, campo), valor) << campo;
  EXPECT_EQ(Leer(otra, "MB_CLAVE1").tipo(), plataforma::TipoVariant::Integer);
}

TEST_F(Registro557, ANewReturnCarriesEachColumnWhosePreviousFinalStockIsAboveZero) {
  const Long anterior = bases.cabecera("557", 2010, "2", "03");
  bases.fila(Tabla, anterior,
             {"PM_MATERIA1=1", "PM_EXFIN1=500", "PM_EMPL1=70", "PM_MATERIA2=2", "PM_EXFIN2=0", "PM_MATERIA3=3",
              "PM_EXFIN3=-100", "PM_MATERIA4=6", "PM_EXFIN4=1", "MB_CLAVE1=2", "MB_EXFIN1=0", "MB_CLAVE4=9",
              "MB_EXFIN4=1250", "MB_ELAB4=99"});
  cZuno557& r = abrir(bases.cabecera("557", 2010, "2", "06"), 2010, 6);
  EXPECT_EQ(r.Modo(), 2);
  // The carried stocks are part of the opening and do not mark the return as modified.
  EXPECT_FALSE(r.Modificado());
  // A stock of one hundredth is enough to carry PM column 4, which opens as 0.01. MB_ELAB4=99 is
  // left behind, so the difference of MB column 4 is its opening stock alone, 12.5.
  const std::pair<const char*, double> esperados[] = {
      {"PM_MATERIA1", 1}, {"PM_EXINI1", 5},    {"PM_DIFER1", 5},     {"PM_EMPL1", 0},  {"PM_EXFIN1", 0},
      {"PM_MATERIA2", 0}, {"PM_MATERIA3", 0},  {"PM_EXINI3", 0},     {"PM_MATERIA4", 6}, {"PM_EXINI4", 0.01},
      {"MB_CLAVE1", 0},   {"MB_EXINI1", 0},    {"MB_CLAVE4", 9},     {"MB_EXINI4", 12.5}, {"MB_DIFER4", 12.5},
      {"MB_ELAB4", 0},    {"MB_CLAVE3", 0}};
  for (const auto& [campo, valor] : esperados) EXPECT_EQ(get(r, campo), valor) << campo;
}

// Only the pure-alcohol exits with duty count in the spirits difference;
// every call recomputes both blocks' differences.
TEST_F(Registro557, TheBinderCountsThePureAlcoholExitsAndNeitherTheRealVolumeNorTheReceptions) {
  cZuno557& r = abrir(bases.cabecera("557", 2010, "2", "03"), 2010, 3);
  // In hundredths, MB column 2 gives 10000 + 5000 - 3000 - 100 = 11900, read as 119; the 7500 and
  // 400 of the V rows and the 999 received are left out. MB column 1 gives 0 - (-500) = 500, or 5,
  // and PM column 1 gives 1000 + 500 - 1250 = 250, or 2.5. The first std::pair is spelled out
  // because the braced entries after it take their type from it.
  for (const auto& [tag, valor] :
       {std::pair{"MB_EXINI2", "10000"}, {"MB_ELAB2", "5000"}, {"MB_SCONIMPPBV2", "7500"}, {"MB_SCONIMPPBA2", "3000"},
        {"MB_SCONIMPCV2", "400"}, {"MB_SCONIMPCA2", "100"}, {"MB_RECEP2", "999"}, {"MB_EXFIN1", "-500"},
        {"PM_EXINI1", "1000"}, {"PM_EINTER1", "500"}, {"PM_EMPL1", "1250"}, {"PM_RECEP1", "9900"},
        {"MB_CLAVE3", "8"}})
    Enlazar(11, QLatin1String(tag), QLatin1String(valor));
  EXPECT_EQ(get(r, "MB_DIFER2"), 119);
  EXPECT_EQ(get(r, "MB_DIFER1"), 5);
  EXPECT_EQ(get(r, "PM_DIFER1"), 2.5);
  EXPECT_EQ(get(r, "MB_CLAVE3"), 8);
  EXPECT_EQ(Enlazar(11, "MB_CLAVE3", "").anterior.toString(), "8");
  EXPECT_EQ(get(r, "MB_CLAVE3"), 0);
  EXPECT_THROW(Enlazar(11, "MB_CLAVE1", "40000"), plataforma::Error);
  // Tags match by exact spelling, case included. An unmatched tag answers without a previous value
  // and stores nothing: PM_EXINI1 is still 10 below, not 1.23.
  for (const char* ninguno : {"MB_DIFER3", "PM_EXINI7", "MB_CLAVE0", "pm_exini1", "CAE"})
    EXPECT_FALSE(Enlazar(11, QLatin1String(ninguno), "123").conAnterior) << ninguno;
  EXPECT_EQ(get(r, "MB_DIFER3"), 0);
  EXPECT_EQ(get(r, "PM_EXINI1"), 10);
}

// A load that fails keeps the return opened before, Modo included, and nothing is saved until a load succeeds.
TEST_F(Registro557, ALoadThatFailsKeepsTheEarlierReturnAndItsModo) {
  const Long guardada = bases.cabecera("557", 2010, "2", "03");
  bases.fila(Tabla, guardada, {"PM_MATERIA1=2", "PM_EXINI1=250", "MB_CLAVE2=5", "MB_ELAB2=300"});
  cZuno557& r = abrir(guardada, 2010, 3);
  // An ASSERT, because without this first load the checks on what was kept would mean nothing.
  ASSERT_EQ(get(r, "PM_EXINI1"), 2.5);
  const Long otra = bases.cabecera("557", 2010, "2", "06");
  // The PM values are good and the bad text sits in the MB block, so a load that filled fields as
  // it read would show 4 and 1 in place of 2 and 2.5.
  bases.fila(Tabla, otra, {"PM_MATERIA1=4", "PM_EXINI1=100", "MB_ELAB2='mucho'"});
  r.setSECDEC(otra);
  EXPECT_THROW(r.CargarDeclaracion(), plataforma::Error);
  EXPECT_EQ(get(r, "PM_MATERIA1"), 2);
  EXPECT_EQ(get(r, "PM_EXINI1"), 2.5);
  EXPECT_EQ(get(r, "MB_ELAB2"), 3);
  EXPECT_EQ(r.Modo(), 0);
  // The record now points at otra but still holds the values of guardada; a save would put 250
  // over the other return's opening stock, so it throws and the row keeps its 100.
  EXPECT_THROW(r.GuardarDeclaracion(), plataforma::Error);
  EXPECT_EQ(guardado(otra, "PM_EXINI1"), 100);
}

}  // namespace
