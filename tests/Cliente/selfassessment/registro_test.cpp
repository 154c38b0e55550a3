/*
 * Runs the records of models 562 and 563 through the same life cycle against temporary databases:
 * open a return, bind typed amounts, save, read the row back and open it again. The tests loop
 * over one table of models, so a check added to a loop applies to both. Each pass creates its own
 * databases before it inserts a return's header and opens the record on it. The records come from
 * the accessors g562 and g563, which is why one test checks what clearing removes. The last test
 * covers a rate list with too few rows.
 */
#include <gtest/gtest.h>

#include "BasesAutoliquidacion.h"
#include "VentanasModales.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "selfassessment/562/cZuno562.h"
#include "selfassessment/563/cZuno563.h"
#include "servicios/Periodos.h"

using plataforma::Variant;

namespace {

// What a round trip reads of each model: its record, table and lines.
struct Modelo {
  const char* modelo;
  // Used twice: as the binder's model number in Enlazar and as the suffix of the table name, so 3
  // with T05 reads T05_TIPOLOGIA3.
  Long tipologia;
  cZunoAutoliquidacion& (*registro)();
  // The same record as registro, seen through the interface that Leer and Asignar take; registro
  // is needed to reach datos().
  com::Objeto& (*objeto)();
  const char* tabla;  // its prefix
  int lineas;
  // Needs at least lineas values, since the tests index it with n - 1 without a bounds check.
  std::vector<double> tipos;        // of rows 1 to lineas of the 2010/01 set
  std::vector<double> tiposTarifa;  // ... of the 2010/04 set
};
const Modelo modelos[] = {
    {"562", 3, []() -> cZunoAutoliquidacion& { return g562(); }, []() -> com::Objeto& { return g562(); }, "T05", 4,
     {61.71, 6.25, 28.7, 47.82}, {62, 7, 29, 48}},
    {"563", 4, []() -> cZunoAutoliquidacion& { return g563(); }, []() -> com::Objeto& { return g563(); }, "T06", 2,
     {913.28, 714.63}, {950, 750}},
};

// Builds a numbered field name: ("Epigrafe", 1, "Des") gives "Epigrafe1Des".
QString campo(const char* nombre, int linea, const char* final = "") {
  return QString::fromLatin1(nombre) + QString::number(linea) + QLatin1String(final);
}

// The caption of the first quarter in the current language.
QString primerTrimestre() { return DameStringPeriodo(3, 2); }

TEST(RegistroAutoliquidacion, ANewReturnTakesTheLinesInForceSavesAsANewRowAndLoadsBackTheSame) {
  for (const Modelo& m : modelos) {
    BasesAutoliquidacion bases;
    const Long secdec = bases.cabecera(m.modelo, 2010, "2", "03");
    com::Objeto& r = m.objeto();
    AbrirRegistro(r, secdec, 2010, primerTrimestre());
    EXPECT_EQ(Leer(r, "Modo").toLong(), 2) << m.modelo;
    for (int n = 1; n <= m.lineas; ++n) {
      EXPECT_EQ(Leer(r, campo("Epigrafe", n)).toString(), QString::number(n)) << m.modelo << n;
      EXPECT_DOUBLE_EQ(Leer(r, campo("Tipo", n)).toDouble(), m.tipos[n - 1]) << m.modelo << n;
      EXPECT_EQ(Leer(r, campo("Epigrafe", n, "Des")).toString(),
                QStringLiteral("Producto %1 %2").arg(QLatin1String(m.modelo)).arg(n));
      EXPECT_EQ(Leer(r, campo("BasImp", n)).toDouble(), 0);
    }
    // Typed amounts are in hundredths: 1234 is stored as 1234 and reads back as 12.34, and the
    // deduction of 500 takes 5 off the quota.
    Enlazar(m.tipologia, "BASEIMP1", "1234");
    Enlazar(m.tipologia, "CUOTADED", "500");
    const double cuota = Leer(r, "Cuota1").toDouble();
    EXPECT_DOUBLE_EQ(Leer(r, "CuoIng").toDouble(), cuota - 5);
    Leer(r, "GuardarDeclaracion");

    const QString t = QLatin1String(m.tabla);
    const auto columna = [&](const QString& nombre) {
      // The three-argument arg fills %1, %2 and %3 in one pass, leaving %4 for the model number
      // and %5 for the return.
      return bases.valor(QStringLiteral("select %1_%2 from %3_TIPOLOGIA%4 where %1_SECDEC = %5")
                             .arg(t, nombre, t)
                             .arg(m.tipologia)
                             .arg(secdec));
    };
    EXPECT_EQ(columna("CODEPI1").toString(), "1");
    EXPECT_DOUBLE_EQ(columna("BASIMP1").toDouble(), 1234);
    // Rates are stored in millionths: 61.71 becomes 61710000.
    EXPECT_DOUBLE_EQ(columna("TIPO1").toDouble(), m.tipos[0] * 1000000);
    EXPECT_DOUBLE_EQ(columna("CUOTA1").toDouble(), cuota * 100);
    EXPECT_DOUBLE_EQ(columna("DEDUCCUOTA").toDouble(), 500);
    EXPECT_DOUBLE_EQ(columna("CUOTA").toDouble(), cuota * 100 - 500);
    // Saving also writes the amount to pay, in hundredths, to the return's header row.
    EXPECT_DOUBLE_EQ(
        bases.valor(QStringLiteral("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1").arg(secdec)).toDouble(),
        cuota * 100 - 500);

    // The row now exists, so the same return opens with Modo 0 instead of 2.
    AbrirRegistro(r, secdec, 2010, primerTrimestre());
    EXPECT_EQ(Leer(r, "Modo").toLong(), 0);
    EXPECT_DOUBLE_EQ(Leer(r, "BasImp1").toDouble(), 12.34);
    EXPECT_DOUBLE_EQ(Leer(r, "Cuota1").toDouble(), cuota);
    EXPECT_DOUBLE_EQ(Leer(r, "CuoDed").toDouble(), 5);
    EXPECT_EQ(Leer(r, "Epigrafe1").toString(), "1");
    EXPECT_FALSE(Leer(r, "Modificado").toBool());
  }
}

TEST(RegistroAutoliquidacion, TheLaterTariffAndTheLanguageChooseTheRatesAndDescriptions) {
  for (const Modelo& m : modelos) {
    BasesAutoliquidacion bases;
    contexto().BaseIdioma = 1000;
    com::Objeto& r = m.objeto();
    // Year and period match the round trip's; the "N" given to both calls is what selects the
    // second set of rates.
    AbrirRegistro(r, bases.cabecera(m.modelo, 2010, "2", "03", "N"), 2010, primerTrimestre(), "N");
    for (int n = 1; n <= m.lineas; ++n) {
      EXPECT_DOUBLE_EQ(Leer(r, campo("Tipo", n)).toDouble(), m.tiposTarifa[n - 1]) << m.modelo << n;
      EXPECT_EQ(Leer(r, campo("Epigrafe", n, "Des")).toString(),
                QStringLiteral("%1 %2 produktua").arg(QLatin1String(m.modelo)).arg(n));
    }
  }
}

// Opening a return starts from nothing of the one opened before: lines,
// rates, descriptions, Modo and Modificado.
TEST(RegistroAutoliquidacion, ClearingLeavesNothingOfTheReturnOpenedBefore) {
  for (const Modelo& m : modelos) {
    BasesAutoliquidacion bases;
    com::Objeto& r = m.objeto();
    AbrirRegistro(r, bases.cabecera(m.modelo, 2010, "2", "03"), 2010, primerTrimestre());
    Enlazar(m.tipologia, "BASEIMP1", "1234");
    Asignar(r, "Modificado", true);
    // SECDEC is the exception: clearing must keep the 99 set here.
    Asignar(r, "SECDEC", Long(99));
    Leer(r, "InicializarDatos");
    cZunoAutoliquidacion& a = m.registro();
    // Walks the record's own field list, so a field added later is checked too.
    for (std::size_t i = 0; i < a.datos().campos().size(); ++i)
      EXPECT_TRUE(a.datos().texto(i).isEmpty() || a.datos().leer(i).toDouble() == 0)
          << m.modelo << " " << a.datos().campos()[i].nombre;
    EXPECT_EQ(Leer(r, "Epigrafe1Des").toString(), "");
    EXPECT_EQ(Leer(r, "Modo").toLong(), 0);
    EXPECT_FALSE(Leer(r, "Modificado").toBool());
    EXPECT_EQ(Leer(r, "SECDEC").toLong(), 99);
  }
}

TEST(RegistroAutoliquidacion, ARateListShorterThanTheLinesFailsTheLookup) {
  BasesAutoliquidacion bases;
  // Leaves three rates for the four lines of 562, so the lookup runs past the end of the list.
  bases.ejecutar(bases.lec, {"delete from T05_TIPOS2 where T05_MOD = '562' and T05_EPIEXT = '4'"});
  try {
    AbrirRegistro(g562(), bases.cabecera("562", 2010, "2", "03"), 2010, primerTrimestre());
    FAIL();
  } catch (const plataforma::Error& e) {
    EXPECT_EQ(e.number(), plataforma::errores::SubindiceFueraDeIntervalo);
  }
  // The lines handled before the failure keep their values; nothing is rolled back.
  EXPECT_EQ(g562().leer("Epigrafe3").toString(), "3");
}

}  // namespace
