#include <gtest/gtest.h>

#include "BasesProduccion.h"
#include "Enlazar.h"
#include "VentanasModales.h"
#include "binding/AsignarCampo.h"
#include "declarants/AperturaDeclaraciones.h"
#include "production/570/cZuno570.h"
#include "production/580/cZuno580.h"
#include "servicios/Periodos.h"

namespace {

// Opens a monthly stock-account return of 2010 as the list of returns opens it.
void abrir(const char* modelo, Long tipologia, Long secdec, Integer mes) {
  CabeceraDeclaracion c;
  c.Modelo = QLatin1String(modelo);
  c.Ejercicio = 2010;
  c.Periodo = DameStringPeriodo(mes, 1);
  c.SECDEC = secdec;
  c.CAE = QStringLiteral("ES00020AC001M");
  PrepararRegistro(*VentanaRegistrada(QStringLiteral("frmZunoProduccion"), tipologia), c);
}

// A NUL typed in an epigraph is refused naming the column it was typed in,
// not the one the packing would save it in; nothing is written.
TEST(Registro570, ANulInAnEpigraphIsRefusedNamingTheColumnItWasTypedIn) {
  BasesProduccion bases;
  const Long secdec = bases.cabecera("570", 2010, "1", "03");
  abrir("570", 13, secdec, 3);
  cZuno570& r = g570();
  Asignar(r, "EPIG6", QStringLiteral("1") + QChar(u'\0') + QStringLiteral("3"));
  Asignar(r, "EXINI6", 100.0);
  try {
    r.GuardarDeclaracion();
    ADD_FAILURE() << "saved";
  } catch (const plataforma::Error& e) {
    EXPECT_EQ(e.number(), 3421);
    EXPECT_EQ(e.description(), "El campo T15_EPIG6 contiene un carácter nulo, que no se puede guardar.");
  }
  EXPECT_EQ(bases.valor(QStringLiteral("select count(*) from T15_TIPOLOGIA13 where T15_SECDEC = %1").arg(secdec)).toLong(), 0);
}

// The first return a run opens, before any other library object was made,
// carries the previous return's stocks: the production object is given the
// read database too, where the carry-over finds the program's fiscal years.
TEST(Registro580, TheFirstReturnOpenedInARunCarriesThePreviousStocks) {
  BasesProduccion bases(false);
  const Long anterior = bases.cabecera("580", 2009, "1", "12");
  bases.fila("T16_TIPOLOGIA14", anterior, {"EPIG1='3'", "EXFIN1=2550", "EPIG2='1'", "EXFIN2=100"});
  const Long nueva = bases.cabecera("580", 2010, "1", "01");
  Respuestas avisos({1});
  abrir("580", 14, nueva, 1);
  cZuno580& r = g580();
  EXPECT_EQ(avisos.textos, QStringList{});
  EXPECT_EQ(Leer(r, "EPIG1").toString(), "3");
  EXPECT_EQ(Leer(r, "EXINI1").toDouble(), 25.5);
  EXPECT_EQ(Leer(r, "EPIG2").toString(), "1");
  EXPECT_EQ(Leer(r, "EXINI2").toDouble(), 1);
}

// The epigraph check of model 580 on a cleared record: each case sets
// fields and expects the error of the epigraphs or none.
struct Caso {
  std::vector<std::pair<const char*, plataforma::Variant>> campos;
  bool error;
};

TEST(Registro580, TheCheckRefusesAnEpigraphNotInTheListAndAmountsUnderNoEpigraph) {
  BasesProduccion bases;
  bases.epigrafes();
  const Caso casos[] = {
      {{}, false},
      {{{"EPIG1", "1"}, {"EPIG2", "2"}, {"EPIG3", "3"}, {"EPIG4", "4"}}, false},
      {{{"EPIG3", " 4 "}, {"EXINI3", 500.0}}, false},
      {{{"EPIG4", "5"}}, true},
      {{{"EPIG2", "0"}}, false},
      {{{"EPIG2", "0"}, {"ELAB2", 100.0}}, true},
      {{{"EPIG1", "1"}, {"EPIG2", " "}, {"SEXPORV2", 100.0}}, true},
      {{{"RECEP4", -100.0}}, true},
      {{{"EPIG1", "1"}, {"EXINI1", 100.0}, {"OPEPRO3", 1.0}}, true},
  };
  cZuno580& r = g580();
  for (const Caso& c : casos) {
    r.InicializarDatos();
    for (const auto& [campo, valor] : c.campos) Asignar(r, QLatin1String(campo), valor);
    const std::vector<Integer> errores = cZuno580::Errores(r);
    EXPECT_EQ(errores, c.error ? std::vector<Integer>{35} : std::vector<Integer>{}) << c.campos.size();
  }
  // Without the list in the read database no epigraph passes.
  bases.ejecutar(bases.lec, {"delete from T06_TIPOS3 where T06_MOD = '580'"});
  r.InicializarDatos();
  Asignar(r, "EPIG1", "1");
  EXPECT_EQ(cZuno580::Errores(r), std::vector<Integer>{35});
}

// The binder's tags of the two stock accounts: each epigraph and every
// amount row of each column, never the difference; the differences of the
// model are recomputed on every call, matched or not.
TEST(Enlace570580, EachModelBindsItsEpigraphsAndAmountsAndRecomputesItsDifferences) {
  BasesProduccion bases;
  const auto tags = [](Long tipologia) {
    QStringList t;
    for (const Enlace& e : TipologiaRegistrada(tipologia)->enlaces) t << e.tag;
    return t;
  };
  EXPECT_EQ(tags(13).size(), 6 + 14 * 6);
  EXPECT_EQ(tags(14).size(), 4 + 17 * 4);
  for (const char* tag : {"EPIG6", "AUTCIMP6", "RECEP6"}) EXPECT_TRUE(tags(13).contains(tag)) << tag;
  for (const char* tag : {"EPIG4", "SCONIMPV4", "OPEPRO4", "RECEP4"}) EXPECT_TRUE(tags(14).contains(tag)) << tag;

  cZuno570& a = g570();
  a.InicializarDatos();
  for (const auto& [tag, valor] : {std::pair{"EXINI2", "750"}, {"ELAB2", "225"}, {"SCONIMP2", "300"}, {"EXFIN2", "600"}})
    Enlazar(13, QLatin1String(tag), QLatin1String(valor));
  EXPECT_EQ(Leer(a, "DIFER2").toDouble(), 0.75);
  EXPECT_EQ(Enlazar(13, "RECEP2", "999").anterior.toDouble(), 0);
  EXPECT_EQ(Leer(a, "DIFER2").toDouble(), 0.75);

  cZuno580& b = g580();
  b.InicializarDatos();
  b.setEjercicio(2008);
  Asignar(b, "OPEPRO1", 500.0);
  // Tags of no column of the model, of the other model, or a difference: nothing stored, all recomputed.
  for (const char* tag : {"EPIG5", "EXINI5", "AUTCIMP1", "DIFER1", ""})
    EXPECT_FALSE(Enlazar(14, QLatin1String(tag), "100").conAnterior) << tag;
  EXPECT_EQ(Leer(b, "DIFER1").toDouble(), -5);
  EXPECT_FALSE(Enlazar(13, "SCONIMPC1", "100").conAnterior);
  for (const auto& [tag, valor] : {std::pair{"EXINI1", "900"}, {"SCONIMPC1", "400"}, {"SCONIMPV1", "850"}, {"EXFIN1", "500"}})
    Enlazar(14, QLatin1String(tag), QLatin1String(valor));
  EXPECT_EQ(Leer(b, "SCONIMPV1").toDouble(), 8.5);
  EXPECT_EQ(Leer(b, "DIFER1").toDouble(), -5);  // the value row takes no part; own operations count before 2009
  EXPECT_EQ(Enlazar(14, "EPIG3", "3").anterior.toString(), "");
  EXPECT_EQ(Enlazar(14, "EPIG3", "").anterior.toString(), "3");
  EXPECT_EQ(Leer(b, "EPIG3").toString(), "");  // a blank epigraph stays blank
  EXPECT_THROW(Enlazar(14, "EXINI1", "9A"), plataforma::Error);
  EXPECT_EQ(Leer(b, "EXINI1").toDouble(), 9);
}

}  // namespace
