#include <gtest/gtest.h>

#include "BasesProduccion.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "declarants/AperturaDeclaraciones.h"
#include "production/558/cZuno558.h"
#include "servicios/Periodos.h"

namespace {

struct Registro558 : ::testing::Test {
  BasesProduccion bases;
  Registro558() { bases.epigrafesCerveza(); }

  // The record opened on a return as the list of returns opens it.
  cZuno558& abrir(Long secdec, Long ejercicio, int periodo) {
    CabeceraDeclaracion c;
    c.Modelo = QStringLiteral("558");
    c.Ejercicio = ejercicio;
    c.Periodo = DameStringPeriodo(Integer(periodo), 2);
    c.SECDEC = secdec;
    c.CAE = QStringLiteral("ES00020AC001M");
    c.DIRESTAB = QStringLiteral("CL MAYOR 3 LORBONDO");
    PrepararRegistro(*VentanaRegistrada(QStringLiteral("frmZunoProduccion"), 12), c);
    return g558();
  }
  static plataforma::Variant get(cZuno558& r, const char* campo) { return Leer(r, QLatin1String(campo)); }
  plataforma::Variant guardada(Long secdec, const char* columna) const {
    return bases.columna(QStringLiteral("T14_TIPOLOGIA12"), secdec, QLatin1String(columna));
  }
};

// Each raw-material line goes with its number whatever code it held; the
// written beer columns go to the first positions, a column with a code and
// no amount, or with only negative amounts, included.
TEST_F(Registro558, ASaveStoresTheLinesByNumberAndTheWrittenColumnsToTheLeft) {
  const Long secdec = bases.cabecera("558", 2010, "2", "03");
  cZuno558& r = abrir(secdec, 2010, 3);
  EXPECT_EQ(r.Modo(), 2);
  Asignar(r, "PM_MATERIA3", 77.0);
  Asignar(r, "PM_KILO3", 123456.0);
  Asignar(r, "PM_EXTR10", 1250.0);
  Asignar(r, "CE_EPIG2", "1a");
  Asignar(r, "CE_ELAB2", 5000.0);
  Asignar(r, "CE_DIFER2", 5000.0);
  Asignar(r, "CE_EPIG4", "3");
  Asignar(r, "CE_EXINI6", -250.0);
  Asignar(r, "CE_DIFER6", -250.0);
  r.GuardarDeclaracion();
  const std::pair<const char*, plataforma::Variant> guardados[] = {
      {"PM_MATERIA1", 1.0}, {"PM_MATERIA3", 3.0},  {"PM_MATERIA10", 10.0}, {"PM_KILO3", 123456.0},
      {"PM_EXTR10", 1250.0}, {"CE_EPIG1", "1a"},   {"CE_ELAB1", 5000.0},   {"CE_DIFER1", 5000.0},
      {"CE_EPIG2", "3"},    {"CE_ELAB2", 0.0},     {"CE_EXINI3", -250.0},  {"CE_DIFER3", -250.0},
      {"CE_ELAB4", 0.0},    {"CE_EXINI6", 0.0}};
  for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardada(secdec, columna), valor) << columna;

  cZuno558& otra = abrir(secdec, 2010, 3);
  EXPECT_EQ(otra.Modo(), 0);
  EXPECT_EQ(get(otra, "PM_MATERIA3"), 3.0);
  EXPECT_EQ(get(otra, "PM_KILO3"), 1234.56);
  EXPECT_EQ(get(otra, "CE_EPIG1"), "1a");
  EXPECT_EQ(get(otra, "CE_ELAB1"), 50.0);
  EXPECT_EQ(get(otra, "CE_EXINI3"), -2.5);
  EXPECT_EQ(get(otra, "CE_EPIG4").toString().trimmed(), "");
}

// The flags come from the list at every load, the code compared without
// regard to case; only an exact "S" marks. A code the list does not hold,
// and a cleared record, leave no flag of the previous return.
TEST_F(Registro558, EveryLoadDerivesTheDegreePlatoFlagsFromTheEpigraphList) {
  const Long primera = bases.cabecera("558", 2010, "2", "03");
  bases.fila("T14_TIPOLOGIA12", primera,
             {"CE_EPIG1='1A'", "CE_EPIG2='1b'", "CE_EPIG3='2'", "CE_EPIG4='3'", "CE_EPIG5=' 1a '"});
  cZuno558& r = abrir(primera, 2010, 3);
  const bool marcas[] = {true, false, false, false, true, false};
  for (int c = 1; c <= 6; ++c)
    EXPECT_EQ(Leer(r, QStringLiteral("CE_GRADO%1").arg(c)).toBool(), marcas[c - 1]) << c;

  r.InicializarDatos();
  EXPECT_FALSE(get(r, "CE_GRADO1").toBool());

  const Long segunda = bases.cabecera("558", 2010, "2", "06");
  bases.fila("T14_TIPOLOGIA12", segunda, {"CE_EPIG1='9z'", "CE_EPIG5='1b'"});
  abrir(primera, 2010, 3);
  cZuno558& otra = abrir(segunda, 2010, 6);
  EXPECT_FALSE(get(otra, "CE_GRADO1").toBool());
  EXPECT_FALSE(get(otra, "CE_GRADO5").toBool());
}

// The binder's differences: receptions and the mean degree Plato take no
// part, own operations count in every year; every column is recomputed on any call.
TEST_F(Registro558, TheBinderRecomputesEveryColumnsDifference) {
  cZuno558& r = abrir(bases.cabecera("558", 2008, "2", "03"), 2008, 3);
  for (const auto& [tag, valor] : {std::pair{"CE_EXINI1", "10000"}, {"CE_ELAB1", "5000"}, {"CE_SINTER1", "3000"},
                                   {"CE_EXFIN1", "12000"}, {"CE_RECEP1", "8000"}, {"CE_SCONIMPGP2", "150"},
                                   {"CE_EXINI2", "1000"}})
    Enlazar(12, QLatin1String(tag), QLatin1String(valor));
  EXPECT_EQ(get(r, "CE_DIFER1"), 0.0);
  EXPECT_EQ(get(r, "CE_DIFER2"), 10.0);
  Enlazar(12, QStringLiteral("CE_OPEPRO1"), QStringLiteral("500"));
  EXPECT_EQ(get(r, "CE_DIFER1"), -5.0);
  Asignar(r, "CE_EXFIN3", 700.0);
  Enlazar(12, QStringLiteral("PM_KILO1"), QStringLiteral("100"));
  EXPECT_EQ(get(r, "CE_DIFER3"), -7.0);
  EXPECT_EQ(get(r, "PM_KILO1"), 1.0);
  // The line codes, the flags and the differences are no tags.
  for (const char* tag : {"PM_MATERIA1", "CE_GRADO1", "CE_DIFER3"})
    EXPECT_FALSE(Enlazar(12, QLatin1String(tag), QStringLiteral("1")).conAnterior) << tag;
  EXPECT_EQ(get(r, "PM_MATERIA1"), 0.0);
  EXPECT_FALSE(get(r, "CE_GRADO1").toBool());
  EXPECT_EQ(get(r, "CE_DIFER3"), -7.0);
  // An epigraph keeps its spelling and answers the one it replaces.
  EXPECT_EQ(Enlazar(12, QStringLiteral("CE_EPIG1"), QStringLiteral("1a")).anterior, "");
  EXPECT_EQ(Enlazar(12, QStringLiteral("CE_EPIG1"), QStringLiteral("1b")).anterior, "1a");
  EXPECT_EQ(get(r, "CE_EPIG1"), "1b");
}

// A new return opens each column whose previous final stock was above 0
// with its epigraph, and derives the flags of the epigraphs carried.
TEST_F(Registro558, ANewReturnCarriesThePositiveFinalStocksWithTheirEpigraphs) {
  const Long anterior = bases.cabecera("558", 2010, "2", "03");
  bases.fila("T14_TIPOLOGIA12", anterior,
             {"CE_EPIG1='1a'", "CE_EXFIN1=50000", "CE_EPIG2='1b'", "CE_EXFIN2=0", "CE_EPIG3='2'", "CE_EXFIN3=1234",
              "CE_EPIG4='3'", "CE_EXFIN4=-100", "PM_KILO1=999"});
  cZuno558& r = abrir(bases.cabecera("558", 2010, "2", "06"), 2010, 6);
  EXPECT_EQ(r.Modo(), 2);
  const std::pair<const char*, plataforma::Variant> esperados[] = {
      {"CE_EPIG1", "1a"}, {"CE_EXINI1", 500.0}, {"CE_DIFER1", 500.0}, {"CE_GRADO1", true},
      {"CE_EPIG2", ""},   {"CE_EXINI2", 0.0},   {"CE_EPIG3", "2"},    {"CE_EXINI3", 12.34},
      {"CE_DIFER3", 12.34}, {"CE_EPIG4", ""},   {"CE_EXINI4", 0.0},   {"PM_KILO1", 0.0}};
  for (const auto& [campo, valor] : esperados) EXPECT_EQ(get(r, campo), valor) << campo;
}

}  // namespace
