/*
 * Checks how the model 555 record converts, saves, loads and carries over its values, with the
 * rows of T12_TIPOLOGIA10 as the other side. A test adds headers and, where it needs them, rows
 * through bases, opens the record with abrir, then compares what Leer gives or what the table
 * holds. Modo tells the two ways of opening apart: 2 when the return has no row yet, 0 when its
 * row was loaded. Empty keys and grades have stored forms of their own, which the tests follow in
 * both directions.
 */
#include <gtest/gtest.h>

#include "BasesProduccion.h"
#include "declarants/AperturaDeclaraciones.h"
#include "production/555/cZuno555.h"
#include "servicios/Periodos.h"

namespace {

using plataforma::Variant;

const QString Tabla = QStringLiteral("T12_TIPOLOGIA10");
// The grades a stored row holds when the program did not write them.
const QStringList SinGrados{"PE_GRADO1=' '", "PE_GRADO2=' '", "PE_GRADO3=' '", "PE_GRADO4=' '", "PE_GRADO5=' '"};

struct Registro555 : ::testing::Test {
  BasesProduccion bases;

  // The record opened on a return as the list of returns opens it.
  cZuno555& abrir(Long secdec, Long ejercicio, int periodo) {
    CabeceraDeclaracion c;
    c.Modelo = QStringLiteral("555");
    c.Ejercicio = ejercicio;
    c.Periodo = DameStringPeriodo(Integer(periodo), 2);
    c.SECDEC = secdec;
    c.CAE = QStringLiteral("ES00020AC001M");
    c.DIRESTAB = QStringLiteral("CL MAYOR 3 LORBONDO");
    PrepararRegistro(*VentanaRegistrada(QStringLiteral("frmZunoProduccion"), 10), c);
    return g555();
  }
  // Returns the Variant itself and not a double, because keys and grades are text.
  static Variant get(cZuno555& r, const char* campo) { return Leer(r, QLatin1String(campo)); }
  Variant guardado(Long secdec, const char* columna) const {
    return bases.columna(Tabla, secdec, QLatin1String(columna));
  }
};

TEST_F(Registro555, AClearedRecordHoldsTheKeysAsNoneAndItsGetsAndLetsConvertAsThePropertiesDo) {
  cZuno555& r = abrir(bases.cabecera("555", 2010, "2", "03"), 2010, 3);
  EXPECT_EQ(r.Modo(), 2);
  // datos() is read past the property, which would turn the stored "00" into the empty text of the
  // next check.
  EXPECT_EQ(r.datos().valor(*com::buscarNombre(r.datos().campos(), QStringLiteral("PPE_CLAVE"))), Variant("00"));
  EXPECT_EQ(get(r, "PPE_CLAVE"), Variant(QString()));
  EXPECT_EQ(get(r, "PE_GRADO3"), Variant(" "));
  EXPECT_EQ(get(r, "PE_CLAVE3").toDouble(), 0);
  // A key: empty stores "00", which reads as empty; any other text as it is.
  const std::pair<const char*, const char*> claves[] = {{"", ""}, {"00", ""}, {" ", " "}, {"OC", "OC"}};
  for (const auto& [dada, leida] : claves) {
    Asignar(r, "PPE_CLAVE1", QString::fromLatin1(dada));
    EXPECT_EQ(get(r, "PPE_CLAVE1"), Variant(QString::fromLatin1(leida))) << dada;
  }
  // Amounts take hundredths and give units, rounded to hundredths.
  const std::pair<double, double> importes[] = {{123456, 1234.56}, {1234.567, 12.3457}, {-1234.565, -12.3457}};
  // The rounding is of the hundredths, not of the units: 1234.567 becomes 1234.57 and is then read
  // as 12.3457. The negative case goes away from zero, from -1234.565 to -1234.57.
  for (const auto& [dado, leido] : importes) {
    Asignar(r, "PE_EXINI2", dado);
    EXPECT_DOUBLE_EQ(get(r, "PE_EXINI2").toDouble(), leido) << dado;
  }
  // A plain assignment does not recompute the difference, which stays at 0 here, so the save test
  // below sets PM_DIFERV2 itself.
  Asignar(r, "PM_EXFINL3", 500.0);
  EXPECT_EQ(get(r, "PM_DIFERL3").toDouble(), 0);
}

// The written columns of each block go to its start; the finished products
// are stored with their grades, the second product in process in the
// first's columns when the first has no amounts.
TEST_F(Registro555, ASaveStoresEachBlocksWrittenColumnsAtItsStartAndALoadReadsThemBack) {
  const Long secdec = bases.cabecera("555", 2010, "2", "03");
  cZuno555& r = abrir(secdec, 2010, 3);
  // Three blocks with gaps: PM columns 2 and 4, the second product in process, and PE columns 3
  // and 5. PM column 4 has an amount and no PM_MATERIA, and still counts as written.
  Asignar(r, "PM_MATERIA2", 11);
  Asignar(r, "PM_EXINIV2", 5000.0);
  Asignar(r, "PM_DIFERV2", 5000.0);
  Asignar(r, "PM_RECEPL4", 125.0);
  Asignar(r, "PPE_CLAVE1", "CV");
  Asignar(r, "PPE_ENTR1", 700.0);
  Asignar(r, "PE_CLAVE3", 22);
  Asignar(r, "PE_GRADO3", "B");
  Asignar(r, "PE_SEXENT3", 900.0);
  Asignar(r, "PE_CLAVE5", 20);
  Asignar(r, "PE_GRADO5", "A");
  Asignar(r, "PE_PROPIO5", 300.0);
  r.GuardarDeclaracion();
  // PM columns 2 and 4 land in 1 and 2, and PE columns 3 and 5 in 1 and 2 with their grades.
  // PM_EXINIV2 must be 0 because column 2 now holds what was column 4, which had no opening stock;
  // the vacated grades go back to a blank.
  const std::pair<const char*, Variant> guardados[] = {
      {"PM_MATERIA1", 11.0}, {"PM_EXINIV1", 5000.0}, {"PM_DIFERV1", 5000.0}, {"PM_MATERIA2", 0.0},
      {"PM_RECEPL2", 125.0}, {"PM_EXINIV2", 0.0},    {"PM_RECEPL4", 0.0},    {"PPE_CLAVE", "CV"},
      {"PPE_ENTR", 700.0},   {"PPE_CLAVE1", ""},   {"PPE_ENTR1", 0.0},     {"PE_CLAVE1", 22.0},
      {"PE_GRADO1", "B"},    {"PE_SEXENT1", 900.0},  {"PE_CLAVE2", 20.0},    {"PE_GRADO2", "A"},
      {"PE_PROPIO2", 300.0}, {"PE_CLAVE3", 0.0},     {"PE_GRADO3", " "},     {"PE_SEXENT3", 0.0},
      {"PE_GRADO5", " "}};
  for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardado(secdec, columna), valor) << columna;

  cZuno555& otra = abrir(secdec, 2010, 3);
  EXPECT_EQ(otra.Modo(), 0);
  const std::pair<const char*, Variant> leidos[] = {
      {"PM_MATERIA1", 11},   {"PM_EXINIV1", 50.0},  {"PM_RECEPL2", 1.25}, {"PPE_CLAVE", "CV"}, {"PPE_ENTR", 7.0},
      {"PPE_CLAVE1", ""},    {"PE_CLAVE1", 22},     {"PE_GRADO1", "B"},   {"PE_SEXENT1", 9.0}, {"PE_GRADO2", "A"},
      {"PE_GRADO3", " "},    {"PE_CLAVE3", 0}};
  for (const auto& [campo, valor] : leidos) EXPECT_EQ(get(otra, campo).toString(), valor.toString()) << campo;
}

// The first product in process's place holds "00" when no product fills it, the second's the empty text.
TEST_F(Registro555, AnEmptyNewReturnSavedStoresTheNoneKeysAndBlankGrades) {
  const Long secdec = bases.cabecera("555", 2009, "2", "03");
  abrir(secdec, 2009, 3).GuardarDeclaracion();
  EXPECT_EQ(guardado(secdec, "PPE_CLAVE"), Variant("00"));
  EXPECT_EQ(guardado(secdec, "PPE_CLAVE1"), Variant(QString()));
  for (const char* grado : {"PE_GRADO1", "PE_GRADO5"}) EXPECT_EQ(guardado(secdec, grado), Variant(" ")) << grado;
  EXPECT_EQ(guardado(secdec, "PE_CLAVE1").toDouble(), 0);
  EXPECT_EQ(guardado(secdec, "PM_MATERIA1").toDouble(), 0);
}

// Each column of the previous return with a final stock above 0 is carried
// with its keys as stored, none or blank: a raw material with either stock
// above 0 (both are carried).
TEST_F(Registro555, ANewReturnCarriesEachBlockFromThePreviousReturnsFinalStocks) {
  const Long anterior = bases.cabecera("555", 2010, "2", "03");
  // PM column 1 has stock in L alone, column 3 in V with L below 0, and column 2 in neither. PE
  // column 2 has a key and a grade but no stock. PE_GRADO4 is a blank and PE_GRADO5 the empty
  // text; both must come out as a blank.
  bases.fila(Tabla, anterior,
             QStringList{"PM_MATERIA1=10", "PM_EXFINV1=0",   "PM_EXFINL1=1250", "PM_MATERIA2=11",  "PM_EXFINV2=0",
                         "PM_EXFINL2=0",   "PM_MATERIA3=12", "PM_EXFINV3=800",  "PM_EXFINL3=-50",  "PM_EMPLV3=40",
                         "PPE_CLAVE='00'", "PPE_EXFIN=300",  "PPE_CLAVE1='CV'", "PPE_EXFIN1=450",  "PE_CLAVE1=20",
                         "PE_EXFIN1=1000", "PE_CLAVE2=21",   "PE_EXFIN2=0",     "PE_CLAVE3=22",    "PE_EXFIN3=700",
                         "PE_CLAVE4=23",   "PE_EXFIN4=600",  "PE_CLAVE5=24",    "PE_EXFIN5=500"} +
                 QStringList{"PE_GRADO1='A'", "PE_GRADO2='A'", "PE_GRADO3='B'", "PE_GRADO4=' '", "PE_GRADO5=''"});
  cZuno555& r = abrir(bases.cabecera("555", 2010, "2", "06"), 2010, 6);
  EXPECT_EQ(r.Modo(), 2);
  // Columns are carried in place, with no packing. 1250 gives PM_EXINIL1 12.5, and -50 gives
  // PM_EXINIL3 -0.5 because the 800 in V brings the whole column along. PM_EMPLV3 is 0, since the
  // 40 used in the previous period is not a stock.
  const std::pair<const char*, Variant> esperados[] = {
      {"PM_MATERIA1", 10},   {"PM_EXINIV1", 0.0},   {"PM_EXINIL1", 12.5}, {"PM_DIFERL1", 12.5}, {"PM_MATERIA2", 0},
      {"PM_MATERIA3", 12},   {"PM_EXINIV3", 8.0},   {"PM_DIFERV3", 8.0},  {"PM_EXINIL3", -0.5}, {"PM_DIFERL3", -0.5},
      {"PM_EMPLV3", 0.0},    {"PPE_CLAVE", ""},     {"PPE_EXINI", 3.0},   {"PPE_DIFER", 3.0},   {"PPE_CLAVE1", "CV"},
      {"PPE_EXINI1", 4.5},   {"PPE_DIFER1", 4.5},   {"PE_CLAVE1", 20},    {"PE_GRADO1", "A"},   {"PE_EXINI1", 10.0},
      {"PE_DIFER1", 10.0},   {"PE_CLAVE2", 0},      {"PE_GRADO2", " "},   {"PE_CLAVE3", 22},    {"PE_GRADO3", "B"},
      {"PE_EXINI3", 7.0},    {"PE_CLAVE4", 23},     {"PE_GRADO4", " "},   {"PE_EXINI4", 6.0},   {"PE_CLAVE5", 24},
      {"PE_GRADO5", " "},    {"PE_EXINI5", 5.0}};
  for (const auto& [campo, valor] : esperados) EXPECT_EQ(get(r, campo).toString(), valor.toString()) << campo;
  // The carried key is still "00" inside the record, although PPE_CLAVE reads as empty above.
  EXPECT_EQ(r.datos().valor(*com::buscarNombre(r.datos().campos(), QStringLiteral("PPE_CLAVE"))), Variant("00"));
}

// Before 2009 the one product in process has no key: "00" stored, or the
// empty text; either is carried with its stock, as stored.
TEST_F(Registro555, BeforeTwoThousandNineTheProductInProcessIsCarriedWithoutAKey) {
  // The keys bring their own SQL quotes because fila takes column=value text. In both years 18000
  // opens as 180.
  for (const auto& [ejercicio, clave] : {std::pair{2007, "''"}, {2008, "'00'"}}) {
    SCOPED_TRACE(ejercicio);
    const Long anterior = bases.cabecera("555", ejercicio, "2", "03");
    bases.fila(Tabla, anterior, SinGrados + QStringList{QStringLiteral("PPE_CLAVE=") + clave, "PPE_EXFIN=18000"});
    cZuno555& r = abrir(bases.cabecera("555", ejercicio, "2", "06"), ejercicio, 6);
    EXPECT_EQ(r.Modo(), 2);
    EXPECT_EQ(get(r, "PPE_EXINI").toDouble(), 180);
    EXPECT_EQ(get(r, "PPE_DIFER").toDouble(), 180);
    EXPECT_EQ(get(r, "PPE_CLAVE"), Variant(QString()));
    EXPECT_EQ(get(r, "PPE_EXINI1").toDouble(), 0);
  }
}

TEST_F(Registro555, AStoredReturnIsLoadedAsStoredAndCarriesNothing) {
  const Long anterior = bases.cabecera("555", 2010, "2", "03");
  // This stock of 1000 would open PE_EXINI1 as 10 if the return below had no row of its own; its
  // row decides, so the checks expect 0.
  bases.fila(Tabla, anterior, QStringList{"PE_CLAVE1=20", "PE_EXFIN1=1000", "PE_GRADO1='A'"});
  const Long secdec = bases.cabecera("555", 2010, "2", "06");
  bases.fila(Tabla, secdec, SinGrados + QStringList{"PPE_CLAVE='OC'", "PPE_SALMAC=250"});
  cZuno555& r = abrir(secdec, 2010, 6);
  EXPECT_EQ(r.Modo(), 0);
  EXPECT_EQ(get(r, "PPE_CLAVE"), Variant("OC"));
  EXPECT_EQ(get(r, "PPE_SALMAC").toDouble(), 2.5);
  EXPECT_EQ(get(r, "PPE_CLAVE1"), Variant(QString()));
  EXPECT_EQ(get(r, "PE_CLAVE1").toDouble(), 0);
  EXPECT_EQ(get(r, "PE_EXINI1").toDouble(), 0);
  // A load fills the fields without marking the return as modified.
  EXPECT_FALSE(r.Modificado());
}

}  // namespace
