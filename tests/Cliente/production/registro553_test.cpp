#include <gtest/gtest.h>

#include <QScopeGuard>

#include "BasesProduccion.h"
#include "VentanasModales.h"
#include "declarants/AperturaDeclaraciones.h"
#include "production/553/cZuno553.h"
#include "servicios/Periodos.h"

namespace {

using plataforma::Variant;

struct Registro553 : ::testing::Test {
  BasesProduccion bases;

  // The record opened on a return as the list of returns opens it.
  cZuno553& abrir(Long secdec, Long ejercicio, const char* periodicidad, int periodo) {
    CabeceraDeclaracion c;
    c.Modelo = QStringLiteral("553");
    c.Ejercicio = ejercicio;
    c.Periodo = DameStringPeriodo(Integer(periodo), Integer(QString::fromLatin1(periodicidad).toInt()));
    c.SECDEC = secdec;
    c.CAE = QStringLiteral("ES00020AC001M");
    c.NESTAB = QStringLiteral("BODEGAS ARANA");
    c.DIRESTAB = QStringLiteral("CL MAYOR 3 LORBONDO");
    PrepararRegistro(*VentanaRegistrada(QStringLiteral("frmZunoProduccion"), 8), c);
    return g553();
  }
  static double get(cZuno553& r, const char* campo) { return Leer(r, QLatin1String(campo)).toDouble(); }
};

TEST_F(Registro553, ANewReturnIsSavedWholeAndOpensAgainAsStoredAndKnowsItsRowAfterASave) {
  const Long secdec = bases.cabecera("553", 2010, "2", "03");
  cZuno553& r = abrir(secdec, 2010, "2", 3);
  EXPECT_EQ(r.Modo(), 2);
  EXPECT_EQ(r.NESTAB(), "BODEGAS ARANA");
  EXPECT_EQ(get(r, "EXINI1"), 0);
  Asignar(r, "EXINI1", 123456.0);
  EXPECT_EQ(get(r, "EXINI1"), 1234.56);
  Asignar(r, "RECEP8", 1234.567);
  EXPECT_DOUBLE_EQ(get(r, "RECEP8"), 12.3457);
  Asignar(r, "OPEPRO3", -75.0);
  r.GuardarDeclaracion();
  EXPECT_EQ(r.Modo(), 0);
  EXPECT_EQ(bases.columna553(secdec, "EXINI1").toDouble(), 123456);
  EXPECT_EQ(bases.columna553(secdec, "RECEP8").toDouble(), 1234.57);
  EXPECT_EQ(bases.columna553(secdec, "OPEPRO3").toDouble(), -75);
  // A second save updates the row: still one row.
  Asignar(r, "EXINI1", 100.0);
  r.GuardarDeclaracion();
  EXPECT_EQ(bases.valor(QStringLiteral("select count(*) from T10_TIPOLOGIA8 where T10_SECDEC = %1").arg(secdec)).toLong(), 1);
  EXPECT_EQ(bases.columna553(secdec, "EXINI1").toDouble(), 100);

  cZuno553& otra = abrir(secdec, 2010, "2", 3);
  EXPECT_EQ(otra.Modo(), 0);
  EXPECT_FALSE(otra.Modificado());
  EXPECT_EQ(get(otra, "EXINI1"), 1);
  EXPECT_DOUBLE_EQ(get(otra, "RECEP8"), 12.3457);
  EXPECT_EQ(get(otra, "OPEPRO3"), -0.75);
}

TEST_F(Registro553, ANewReturnStartsFromThePreviousFinalStocksWhateverTheirSign) {
  const Long anterior = bases.cabecera("553", 2010, "2", "03");
  bases.fila553(anterior, {"EXFIN1=123456", "EXFIN2=-500", "EXFIN8=1", "ELAB1=999"});
  // Neither a later return nor one of another periodicity is the previous one.
  bases.fila553(bases.cabecera("553", 2010, "1", "03"), {"EXFIN1=7"});
  const Long nueva = bases.cabecera("553", 2010, "2", "06");
  bases.fila553(bases.cabecera("553", 2010, "2", "09"), {"EXFIN1=8"});
  cZuno553& r = abrir(nueva, 2010, "2", 6);
  EXPECT_EQ(r.Modo(), 2);
  const std::pair<const char*, double> esperados[] = {
      {"EXINI1", 1234.56}, {"DIFER1", 1234.56}, {"EXINI2", -5}, {"DIFER2", -5},
      {"EXINI8", 0.01},    {"DIFER8", 0.01},    {"ELAB1", 0},   {"EXFIN1", 0}, {"EXINI3", 0}};
  for (const auto& [campo, valor] : esperados) EXPECT_EQ(get(r, campo), valor) << campo;
  // The first return of the declarant starts empty.
  cZuno553& primera = abrir(bases.cabecera("553", 2009, "2", "12"), 2009, "2", 12);
  EXPECT_EQ(primera.Modo(), 2);
  EXPECT_EQ(get(primera, "EXINI1"), 0);
}

// When an earlier return of the declarant cannot be read, the new return
// starts empty and the user is told why, naming it: never from the stocks
// of the return before it.
TEST_F(Registro553, ADamagedEarlierReturnIsToldAndTheNewReturnStartsEmpty) {
  bases.fila553(bases.cabecera("553", 2010, "2", "03"), {"EXFIN1=123456"});
  const Long danada = bases.cabecera("553", 2010, "2", "06");
  bases.fila553(danada, {"EXFIN1=700"});
  bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set T02_TIPOL = 65544 where T02_SECDEC = %1").arg(danada)});
  const Long nueva = bases.cabecera("553", 2010, "2", "09");
  Respuestas respuestas({1});
  cZuno553& r = abrir(nueva, 2010, "2", 9);
  EXPECT_EQ(r.Modo(), 2);
  EXPECT_EQ(get(r, "EXINI1"), 0);
  EXPECT_EQ(get(r, "DIFER1"), 0);
  ASSERT_EQ(respuestas.textos.size(), 1);
  // The return and its damaged field as the list names them, and the cell; where it happened, in the log only.
  EXPECT_EQ(respuestas.textos[0],
            "La declaración se abre sin las existencias finales de la anterior, porque no se pueden leer:\n"
            "La declaración 553, 2010, 2º Trimestre está dañada: no se puede leer su campo tipología (65544).");
}

// A header whose declarant cannot be read may be the declarant's: standing
// between the return the carry-over would take and the new one, it is told
// and the new return starts empty; standing before that return, it stops nothing.
TEST_F(Registro553, AHeaderWhoseDeclarantCannotBeReadIsToldWhenItStandsBeforeTheNewReturn) {
  bases.fila553(bases.cabecera("553", 2010, "2", "03"), {"EXFIN1=300"});
  const Long ilegible = bases.cabecera("553", 2010, "2", "06");
  bases.fila553(ilegible, {"EXFIN1=500"});
  const Long nueva = bases.cabecera("553", 2010, "2", "09");
  const std::pair<const char*, const char*> declarantes[] = {{"5.5", "5,5"}, {"NULL", "Null"}, {"'cinco'", "cinco"}};
  for (const auto& [declarante, celda] : declarantes) {
    bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set T02_CSDE = %1 where T02_SECDEC = %2")
                        .arg(QLatin1String(declarante))
                        .arg(ilegible)});
    Respuestas respuestas({1});
    cZuno553& r = abrir(nueva, 2010, "2", 9);
    EXPECT_EQ(get(r, "EXINI1"), 0) << declarante;
    ASSERT_EQ(respuestas.textos.size(), 1) << declarante;
    EXPECT_EQ(respuestas.textos[0].toStdString(),
              QStringLiteral("La declaración se abre sin las existencias finales de la anterior, porque no se pueden "
                             "leer:\nLa declaración 553, 2010, 2º Trimestre está dañada: no se puede leer su campo "
                             "declarante (%1).")
                  .arg(QLatin1String(celda))
                  .toStdString());
  }
  bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set T02_EJER = 2009, T02_PERNUM = '12' where T02_SECDEC = %1")
                      .arg(ilegible)});
  Respuestas respuestas({1});
  cZuno553& r = abrir(nueva, 2010, "2", 9);
  EXPECT_EQ(get(r, "EXINI1"), 3);
  EXPECT_TRUE(respuestas.textos.isEmpty()) << respuestas.textos.join(u'\n').toStdString();
}

// A header field that cannot be read is left out of the return's name and
// named as the list names it; in Basque the sentence and the caption are Basque.
TEST_F(Registro553, ADamagedEarlierReturnIsNamedByWhatOfItCanBeRead) {
  const Long danada = bases.cabecera("553", 2010, "2", "06");
  bases.fila553(danada, {"EXFIN1=700"});
  struct Caso {
    const char* asignacion;
    int idioma;
    const char* frase;
  };
  const Caso casos[] = {
      {"T02_EJER = NULL", 0, "La declaración 553, 2º Trimestre está dañada: no se puede leer su campo ejercicio (Null)."},
      {"T02_EJER = 2010, T02_PERNUM = 'x6'", 0,
       "La declaración 553, 2010 está dañada: no se puede leer su campo periodo (x6)."},
      {"T02_PERNUM = '06', T02_PERDAD = NULL", 0,
       "La declaración 553, 2010 está dañada: no se puede leer su campo periodicidad (Null)."},
      {"T02_PERDAD = '2', T02_TIPOL = 65544", 1000,
       "553, 2010, 2. hiruhilekoa aitorpena hondatuta dago: ezin da irakurri bere tipologia eremua (65544)."},
      // Numbers no return holds, never read as another period or year.
      {"T02_TIPOL = 8, T02_PERNUM = '13'", 0,
       "La declaración 553, 2010 está dañada: no se puede leer su campo periodo (13)."},
      {"T02_PERNUM = '06', T02_PERDAD = '3'", 0,
       "La declaración 553, 2010 está dañada: no se puede leer su campo periodicidad (3)."},
      {"T02_PERDAD = '2', T02_EJER = 2147483647", 0,
       "La declaración 553, 2º Trimestre está dañada: no se puede leer su campo ejercicio (2147483647)."},
  };
  const Long nueva = bases.cabecera("553", 2010, "2", "09");
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  for (const Caso& c : casos) {
    bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set %1 where T02_SECDEC = %2")
                        .arg(QLatin1String(c.asignacion))
                        .arg(danada)});
    contexto().BaseIdioma = c.idioma;
    Respuestas respuestas({1});
    cZuno553& r = abrir(nueva, 2010, "2", 9);
    EXPECT_EQ(get(r, "EXINI1"), 0) << c.asignacion;
    ASSERT_EQ(respuestas.textos.size(), 1) << c.asignacion;
    const QStringList lineas = respuestas.textos[0].split(u'\n');
    EXPECT_EQ(lineas.value(1), QString::fromUtf8(c.frase)) << c.asignacion;
  }
}

TEST_F(Registro553, ALoadThatFailsChangesNothingAndNoSaveWritesUntilALoadSucceeds) {
  const Long guardada = bases.cabecera("553", 2010, "2", "03");
  bases.fila553(guardada, {"EXINI4=250"});
  cZuno553& r = abrir(guardada, 2010, "2", 3);
  ASSERT_EQ(get(r, "EXINI4"), 2.5);
  bases.ejecutar({"alter table T10_TIPOLOGIA8 rename to T10_APARTE"});
  const Long otra = bases.cabecera("553", 2010, "2", "06");
  r.setSECDEC(otra);
  EXPECT_THROW(r.CargarDeclaracion(), plataforma::Error);
  EXPECT_EQ(get(r, "EXINI4"), 2.5);
  EXPECT_EQ(r.Modo(), 0);
  bases.ejecutar({"alter table T10_APARTE rename to T10_TIPOLOGIA8"});
  EXPECT_THROW(r.GuardarDeclaracion(), plataforma::Error);
  EXPECT_TRUE(bases.columna553(otra, "EXINI4").isNull());
}

}  // namespace
