// Models 561 and 566, whose user picks each line's epigraph: the binder's
// arithmetic, the records and their check of repeated lines, and the windows
// driven as a user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "AyudaMostrada.h"
#include "BasesAutoliquidacion.h"
#include "VentanaDePrueba.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "selfassessment/561/cZuno561.h"
#include "selfassessment/566/cZuno566.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "servicios/Periodos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "variant/VariantArray.h"
#include "ventanas/Selector.h"
#include "ventanas/frmZunoListaErrores.h"

using plataforma::Variant;

namespace {

// The binder of a typology, called as the change detection calls it.
CampoEnlazado asignar(Long tipologia, const char* tag, const char* valor) {
  return Enlazar(tipologia, QString::fromLatin1(tag), QString::fromLatin1(valor));
}

double leer(com::Objeto& registro, const char* propiedad) { return Leer(registro, propiedad).toDouble(); }

struct Binder561 : ::testing::Test {
  Binder561() { g561().InicializarDatos(); }
  cZuno561& r = g561();
};

TEST_F(Binder561, TheQuotaIsBaseTimesRateTimesTheDegreeWhicheverChangedLast) {
  Asignar(r, "Tipo1", 500000.0);  // 0,5 a unit of base and degree, as the picker sets it
  asignar(2, "EPI1", "A1");
  asignar(2, "BASEIMP1", "10000");
  EXPECT_DOUBLE_EQ(leer(r, "Cuota1"), 50.00);  // degree 0 counts as 1
  asignar(2, "GRADO1", "1200");
  EXPECT_DOUBLE_EQ(leer(r, "Grado1"), 12);
  EXPECT_DOUBLE_EQ(leer(r, "Cuota1"), 600.00);
  asignar(2, "BASEIMP1", "20000");
  EXPECT_DOUBLE_EQ(leer(r, "Cuota1"), 1200.00);
  asignar(2, "CUOTADED", "1000");
  EXPECT_DOUBLE_EQ(leer(r, "CuoInt"), 1200.00);
  EXPECT_DOUBLE_EQ(leer(r, "CuoIng"), 1190.00);
  // Passed again unchanged, nothing is recomputed, even with another rate.
  Asignar(r, "Tipo1", 1000000.0);
  for (const char* tag : {"BASEIMP1", "GRADO1", "EPI1"})
    asignar(2, tag, tag == std::string_view("EPI1") ? "A1" : tag == std::string_view("GRADO1") ? "1200" : "20000");
  EXPECT_DOUBLE_EQ(leer(r, "Cuota1"), 1200.00);
  // A quota box is never stored, and still refreshes the totals.
  EXPECT_FALSE(asignar(2, "CUOTA1", "99").conAnterior);
  EXPECT_DOUBLE_EQ(leer(r, "Cuota1"), 1200.00);
  asignar(2, "CUOTADED", "200000");
  EXPECT_DOUBLE_EQ(leer(r, "CuoIng"), -800.00);
}

// Base 1,00 at 0,1246 and degree 0 is 12,46 hundredths: 0,12 whichever of
// the base, the code or the degree recomputes it, on any line.
TEST_F(Binder561, EveryFieldOfALineRoundsItsQuotaTheSameWay) {
  for (const char* linea : {"1", "2", "3", "4", "5", "6"}) {
    const auto nombre = [&](const char* campo) { return (QLatin1String(campo) + QLatin1String(linea)).toLatin1(); };
    r.InicializarDatos();
    Asignar(r, nombre("Tipo").constData(), 124600.0);
    asignar(2, nombre("BASEIMP"), "100");
    EXPECT_DOUBLE_EQ(leer(r, nombre("Cuota")), 0.12) << "base, line " << linea;
    asignar(2, nombre("EPI"), "B2");
    EXPECT_DOUBLE_EQ(leer(r, nombre("Cuota")), 0.12) << "code, line " << linea;
    asignar(2, nombre("GRADO"), "500");
    EXPECT_DOUBLE_EQ(leer(r, nombre("Cuota")), 0.62) << "degree 5, line " << linea;
    asignar(2, nombre("GRADO"), "0");
    EXPECT_DOUBLE_EQ(leer(r, nombre("Cuota")), 0.12) << "degree 0, line " << linea;
  }
}

TEST(Binder566, PerUnitCodesTakeTheRateAsItIsAndTheOthersAsAPercentage) {
  cZuno566& r = g566();
  r.InicializarDatos();
  Asignar(r, "Tipo2", 500000.0);
  asignar(6, "EPI2", "2B");
  asignar(6, "BASEIMP2", "1000");
  EXPECT_DOUBLE_EQ(leer(r, "Cuota2"), 5.00);
  Asignar(r, "Tipo2", 20000000.0);  // the picker's rate of a percentage code, then the code
  asignar(6, "EPI2", "P1");
  EXPECT_DOUBLE_EQ(leer(r, "Cuota2"), 2.00);
  asignar(6, "EPI2", "2B ");  // not a per-unit code
  EXPECT_DOUBLE_EQ(leer(r, "Cuota2"), 2.00);
  asignar(6, "EPI2", "2B");
  EXPECT_DOUBLE_EQ(leer(r, "Cuota2"), 200.00);
  asignar(6, "BASEIMP2", "");
  EXPECT_DOUBLE_EQ(leer(r, "Cuota2"), 0);
  // The sixth line counts in the gross quota.
  Asignar(r, "Cuota6", 12345.0);
  asignar(6, "CUOTADED", "");
  EXPECT_DOUBLE_EQ(leer(r, "CuoInt"), 123.45);
}

struct Registros : ::testing::Test {
  BasesAutoliquidacion bases;
};

TEST_F(Registros, PickedLinesTakeTheRateAndDegreeFlagOfTheirCodeAndANewReturnStartsClean) {
  cZuno561& r = g561();
  const Long secdec = bases.cabecera("561", 2010, "2", "03");
  AbrirRegistro(r, secdec, 2010, DameStringPeriodo(3, 2));
  EXPECT_EQ(r.Modo(), 2);
  EXPECT_DOUBLE_EQ(leer(r, "Tipo1"), 0);  // a new return fetches no rate
  for (const auto& [campo, codigo] : {std::pair{"Epigrafe2", "A1"}, {"Epigrafe5", "A1"}, {"Epigrafe3", "X9"}})
    Asignar(r, campo, codigo);
  Asignar(r, "Tipo3", 7000000.0);
  r.ObtenerTipo();
  EXPECT_DOUBLE_EQ(leer(r, "Tipo2"), 0.5);
  EXPECT_DOUBLE_EQ(leer(r, "Tipo5"), 0.5);
  EXPECT_EQ(Leer(r, "Grado2BD").toString(), "S");
  EXPECT_DOUBLE_EQ(leer(r, "Tipo3"), 7);  // a code out of the list keeps its rate
  EXPECT_EQ(r.BufferEpi().array().ubound(2), 3);

  // The rates of a tobacco return do not pass on to the next one.
  cZuno566& t = g566();
  AbrirRegistro(t, bases.cabecera("566", 2010, "2", "03"), 2010, DameStringPeriodo(3, 2));
  Asignar(t, "Epigrafe1", "P1");
  t.ObtenerTipo();
  EXPECT_DOUBLE_EQ(leer(t, "Tipo1"), 20);
  AbrirRegistro(t, bases.cabecera("566", 2010, "2", "12"), 2010, DameStringPeriodo(12, 2));
  EXPECT_DOUBLE_EQ(leer(t, "Tipo1"), 0);
  EXPECT_EQ(Leer(t, "Epigrafe1").toString(), "");
  Asignar(t, "Epigrafe1", "P1");
  t.ObtenerTipo();
  EXPECT_DOUBLE_EQ(leer(t, "Tipo1"), 25);
}

// Lines 1 and 3 of a return as the check reads them (line 2 holds "Z"):
// code, degree and quota in hundredths (0: exempt).
TEST(LineasRepetidas, OneCodeOnTwoLinesIsAcceptedOnlyWhenExactlyOneIsExempt) {
  struct Caso {
    const char* modelo;
    const char* epigrafe1;
    double grado1, cuota1;
    const char* epigrafe3;
    double grado3, cuota3;
    bool valida;
  };
  const Caso casos[] = {
      {"561", "X", 1250, 100, "X", 1250, 200, false},
      {"561", "X", 1250, 100, "X", 1250, 0, true},
      {"561", "X", 1250, 0, "X", 1250, 0, false},
      {"561", "X", 0, 100, "X", 0, 200, false},  // two lines not taxed by degree
      {"561", "X", 1250, 100, "X", 500, 200, true},
      {"561", "x", 0, 100, "X", 0, 200, true},
      {"561", " X", 0, 100, "X", 0, 200, false},  // trimmed
      {"561", "", 0, 100, "", 0, 200, true},
      {"566", "B", 0, 100, "B", 0, 200, false},
      {"566", "B", 0, 100, "B", 0, 0, true},
      {"566", "B", 0, 0, "B", 0, 0, false},
      {"566", "B", 0, 100, "B ", 0, 200, true},  // as typed
      {"566", "  ", 0, 100, "  ", 0, 200, true},
  };
  for (const Caso& c : casos) {
    const bool cerveza = QLatin1String(c.modelo) == u"561";
    cZunoAutoliquidacion& r = cerveza ? static_cast<cZunoAutoliquidacion&>(g561())
                                      : static_cast<cZunoAutoliquidacion&>(g566());
    com::Objeto& o = cerveza ? static_cast<com::Objeto&>(g561()) : static_cast<com::Objeto&>(g566());
    r.InicializarDatos();
    const std::tuple<int, const char*, double, double> lineas[] = {
        {1, c.epigrafe1, c.grado1, c.cuota1}, {2, "Z", 0, 300}, {3, c.epigrafe3, c.grado3, c.cuota3}};
    for (const auto& [n, epigrafe, grado, cuota] : lineas) {
      Asignar(o, QStringLiteral("Epigrafe%1").arg(n), QString::fromLatin1(epigrafe));
      Asignar(o, QStringLiteral("Cuota%1").arg(n), cuota);
      if (cerveza) Asignar(o, QStringLiteral("Grado%1").arg(n), grado);
    }
    QStringList mostrado;
    if (!c.valida)
      AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* e) {
        auto* lista = e->formulario().control<QTreeWidget>(u"lstListaErrores");
        for (int i = 0; i < lista->topLevelItemCount(); ++i) mostrado << lista->topLevelItem(i)->text(0);
        e->close();
      });
    EXPECT_EQ(r.ValidarDatos(), c.valida) << c.modelo << " '" << c.epigrafe1 << "' '" << c.epigrafe3 << "'";
    if (!c.valida) {
      EXPECT_EQ(mostrado,
                frmZunoListaErrores::LineasDeError(1, frmZunoListaErrores::ObtenerMensajeError(cerveza ? 25 : 26)));
    }
  }
}

// The library stores the lines with a base first, in their order.
TEST_F(Registros, AReturnIsSavedAndLoadedInItsTablesLayout) {
  cZuno561& r = g561();
  const Long secdec = bases.cabecera("561", 2010, "2", "03");
  AbrirRegistro(r, secdec, 2010, DameStringPeriodo(3, 2));
  Asignar(r, "Epigrafe1", "C3");
  Asignar(r, "Epigrafe5", "B2");
  Asignar(r, "BasImp5", 100.0);
  Asignar(r, "Tipo5", 124600.0);
  Asignar(r, "Cuota5", 12.0);
  Asignar(r, "Epigrafe6", "A1");
  Asignar(r, "BasImp6", 10000.0);
  Asignar(r, "Grado6", 1250.0);
  Asignar(r, "Tipo6", 500000.0);
  Asignar(r, "Cuota6", 62500.0);
  Asignar(r, "CuoInt", 62500.0);
  Asignar(r, "CuoDed", 500.0);
  Asignar(r, "CuoIng", 62000.0);
  r.GuardarDeclaracion();
  const auto columna = [&](const char* c) {
    return bases.valor(QStringLiteral("select T04_%1 from T04_TIPOLOGIA2 where T04_SECDEC = %2").arg(QLatin1String(c)).arg(secdec));
  };
  EXPECT_EQ(columna("CODEPI1").toString(), "B2");
  EXPECT_DOUBLE_EQ(columna("TIPO1").toDouble(), 124600);
  EXPECT_EQ(columna("CODEPI2").toString(), "A1");
  EXPECT_DOUBLE_EQ(columna("BASIMP2").toDouble(), 10000);
  EXPECT_DOUBLE_EQ(columna("GRAPLA2").toDouble(), 1250);
  EXPECT_DOUBLE_EQ(columna("TIPO2").toDouble(), 500000);
  EXPECT_DOUBLE_EQ(columna("CUOTA2").toDouble(), 62500);
  EXPECT_DOUBLE_EQ(columna("DEDUCCUOTA").toDouble(), 500);
  EXPECT_DOUBLE_EQ(columna("CUOTA").toDouble(), 62000);
  EXPECT_EQ(columna("CODEPI3").toString().trimmed(), "");
  AbrirRegistro(r, secdec, 2010, DameStringPeriodo(3, 2));
  EXPECT_EQ(r.Modo(), 0);
  EXPECT_EQ(Leer(r, "Epigrafe2").toString(), "A1");
  EXPECT_DOUBLE_EQ(leer(r, "Grado2"), 12.5);
  EXPECT_DOUBLE_EQ(leer(r, "Cuota2"), 625);
  EXPECT_DOUBLE_EQ(leer(r, "CuoDed"), 5);
  EXPECT_EQ(Leer(r, "Grado2BD").toString(), "");  // flags come from the rate list only
}

// The windows of models 561 and 566.
struct VentanaElegidos : VentanaDePrueba {
  ~VentanaElegidos() override { contexto().BaseIdioma = 0; }

  // Opens line n's pick list with its button, goes down to the row of that
  // code with the arrow keys and picks it with Enter.
  static void elegirEpigrafe(VentanaAutoliquidacion* w, int n, const QString& codigo) {
    pulsar(control(w, QStringLiteral("picEpi%1").arg(n)));
    auto* lista = control<Selector>(w, "lsvEpigrafes");
    ASSERT_TRUE(lista->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), lista);
    for (int i = 0; i < lista->topLevelItemCount() && lista->currentItem()->text(0) != codigo; ++i)
      QTest::keyClick(lista, Qt::Key_Down);
    ASSERT_EQ(lista->currentItem()->text(0), codigo);
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
  }
  // Aceptar on a return the record finds invalid: the lines of the
  // validation-error list, closed with its Aceptar; the window is active again.
  QStringList guardarConErrores(VentanaAutoliquidacion* w) {
    QStringList mostrado;
    AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* e) {
      auto* l = e->formulario().control<QTreeWidget>(u"lstListaErrores");
      for (int i = 0; i < l->topLevelItemCount(); ++i) mostrado << l->topLevelItem(i)->text(0);
      pulsar(e->formulario().control(u"picAceptar"));
    });
    boton(w, u"picGuardar");
    principal.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&principal));
    return mostrado;
  }
};

TEST_F(VentanaElegidos, ABeerReturnPickedTypedSavedAndOpenedAgain) {
  const Long secdec = bases.cabecera("561", 2010, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Modelo: 561");
  EXPECT_EQ(texto(w, "lblGRADO"), "Grado Plato");
  // An empty line: no rate, no base, no degree; its epigraph box is no tab stop, its button is.
  EXPECT_FALSE(control(w, "cnuBL561_1")->isEnabled());
  EXPECT_FALSE(control(w, "cnuGrado1")->isEnabled());
  EXPECT_EQ(texto(w, "lblTipo561_1"), "");
  EXPECT_EQ(texto(w, "lblCuota561_9"), "0,00");
  auto* lista = control<Selector>(w, "lsvEpigrafes");
  EXPECT_FALSE(lista->isVisible());
  ASSERT_EQ(lista->topLevelItemCount(), 3);
  EXPECT_EQ(lista->topLevelItem(1)->text(1), "Producto 561 B2");

  elegirEpigrafe(w, 1, "A1");  // taxed by degree
  EXPECT_EQ(texto(w, "txtEpigrafe561_1"), "A1");
  EXPECT_EQ(texto(w, "lblTipo561_1"), "0,500000");
  EXPECT_TRUE(control(w, "cnuGrado1")->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuBL561_1"));
  teclear(w, "cnuBL561_1", "100");
  EXPECT_EQ(texto(w, "cnuCuota561_1"), "50,00");
  teclear(w, "cnuGrado1", "12");
  EXPECT_EQ(texto(w, "cnuGrado1"), "12,00");
  EXPECT_EQ(texto(w, "cnuCuota561_1"), "600,00");

  elegirEpigrafe(w, 2, "B2");  // not taxed by degree
  EXPECT_FALSE(control(w, "cnuGrado2")->isEnabled());
  teclear(w, "cnuBL561_2", "1");
  EXPECT_EQ(texto(w, "cnuCuota561_2"), "0,12");
  elegirEpigrafe(w, 3, "C3");
  teclear(w, "cnuBL561_3", "10");
  EXPECT_EQ(texto(w, "cnuCuota561_3"), "27,50");
  teclear(w, "cnuCuota561_8", "10");
  EXPECT_EQ(texto(w, "lblCuota561_7"), "627,62");
  EXPECT_EQ(texto(w, "lblCuota561_9"), "617,62");

  // Picking the line's own epigraph changes nothing; another resets the degree.
  elegirEpigrafe(w, 1, "A1");
  EXPECT_EQ(texto(w, "cnuGrado1"), "12,00");
  EXPECT_EQ(QApplication::focusWidget(), control(w, "picEpi1"));
  // Delete clears line 3, whose base box is then closed.
  pulsar(control(w, "txtEpigrafe561_3"));
  QTest::keyClick(control(w, "txtEpigrafe561_3"), Qt::Key_Delete);
  EXPECT_EQ(texto(w, "txtEpigrafe561_3"), "");
  EXPECT_EQ(texto(w, "cnuBL561_3"), "");
  EXPECT_EQ(texto(w, "cnuCuota561_3"), "");
  EXPECT_EQ(texto(w, "lblTipo561_3"), "");
  EXPECT_FALSE(control(w, "cnuBL561_3")->isEnabled());
  EXPECT_EQ(texto(w, "lblCuota561_7"), "600,12");
  EXPECT_EQ(texto(w, "lblCuota561_9"), "590,12");

  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
  const auto valor = [&](const char* c) {
    return columna(qPrintable(QStringLiteral("select T04_%1 from T04_TIPOLOGIA2 where T04_SECDEC = %2").arg(QLatin1String(c))), secdec)
        .toString();
  };
  const std::pair<const char*, const char*> guardado[] = {
      {"CODEPI1", "A1"},   {"BASIMP1", "10000"}, {"GRAPLA1", "1200"},        {"TIPO1", "500000"},
      {"CUOTA1", "60000"}, {"CODEPI2", "B2"},    {"TIPO2", "124600"},        {"CUOTA2", "12"},
      {"BASIMP3", "0"},    {"CUOTAINTEGRA", "60012"}, {"DEDUCCUOTA", "1000"},
      {"CUOTA", "59012"},
  };
  for (const auto& [c, v] : guardado) EXPECT_EQ(valor(c), v) << c;
  EXPECT_EQ(columna("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1", secdec).toString(), "59012");

  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtEpigrafe561_1"), "A1");
  EXPECT_EQ(texto(w, "cnuGrado1"), "12,00");
  EXPECT_TRUE(control(w, "cnuGrado1")->isEnabled());
  EXPECT_EQ(texto(w, "cnuCuota561_2"), "0,12");
  EXPECT_EQ(texto(w, "lblCuota561_9"), "590,12");
  EXPECT_FALSE(g561().Modificado());
  boton(w, u"picCancelar");
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
}

// A code listed with a small letter ("1b") is stored and shown in capitals;
// the return opened again finds its row: the description and the rate as
// listed, nothing changed; picking the code again changes nothing. A stale
// rate stored with it gives way to the listed one.
TEST_F(VentanaElegidos, ACodeListedWithASmallLetterFindsItsRowOnceStoredInCapitals) {
  bases.ejecutar(bases.lec, {"insert into T05_TIPOS2 values ('561', 2010, 1, '1b', 2450000, 'N', 'Cerveza 1b', "
                             "'1b garagardoa')"});
  const Long secdec = bases.cabecera("561", 2010, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  elegirEpigrafe(w, 1, "1b");
  teclear(w, "cnuBL561_1", "10");
  boton(w, u"picGuardar");
  const char* codigo = "select T04_CODEPI1 from T04_TIPOLOGIA2 where T04_SECDEC = %1";
  ASSERT_EQ(columna(codigo, secdec).toString(), "1B");

  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtEpigrafe561_1"), "1B");
  EXPECT_EQ(g561().leer("Epigrafe1Des").toString(), "Cerveza 1b");
  EXPECT_EQ(texto(w, "lblTipo561_1"), "2,450000");
  EXPECT_FALSE(g561().Modificado());
  elegirEpigrafe(w, 1, "1b");
  EXPECT_EQ(texto(w, "cnuBL561_1"), "10,00");
  EXPECT_EQ(QApplication::focusWidget(), control(w, "picEpi1"));
  EXPECT_FALSE(g561().Modificado());
  boton(w, u"picCancelar");
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());

  bases.ejecutar({QStringLiteral("update T04_TIPOLOGIA2 set T04_TIPO1 = 100 where T04_SECDEC = %1").arg(secdec)});
  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "lblTipo561_1"), "2,450000");
  EXPECT_EQ(texto(w, "cnuCuota561_1"), "24,50");
  w->Descargar();
}

TEST_F(VentanaElegidos, EscapeOrLeavingClosesTheListAndTheFocusGoesBackToTheButtonAClickPicks) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("561", 2010, "2", "03"));
  ASSERT_TRUE(w);
  auto* lista = control<Selector>(w, "lsvEpigrafes");
  pulsar(control(w, "picEpi4"));
  ASSERT_TRUE(lista->isVisible());
  EXPECT_EQ(lista->pos(), control(w, "picEpi4")->pos());
  QTest::keyClick(lista, Qt::Key_Escape);
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), control(w, "picEpi4"));
  pulsar(control(w, "picEpi2"));
  ASSERT_TRUE(lista->isVisible());
  pulsar(control(w, "cnuCuota561_8"));
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), control(w, "picEpi2"));
  EXPECT_EQ(texto(w, "txtEpigrafe561_2"), "");
  EXPECT_FALSE(g561().Modificado());
  // One click on a row picks it, as Enter does; a double click picks too.
  pulsar(control(w, "picEpi2"));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->topLevelItem(2)).center());
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(texto(w, "txtEpigrafe561_2"), "C3");
  EXPECT_EQ(g561().leerCampo("Epigrafe2").toString(), "C3");
  EXPECT_TRUE(g561().Modificado());
  EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuBL561_2"));
  pulsar(control(w, "picEpi3"));
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                     lista->visualItemRect(lista->topLevelItem(1)).center());
  EXPECT_EQ(texto(w, "txtEpigrafe561_3"), "B2");
}

// A beer quota typed over: a negative or a positive amount gives way to the
// quota computed from the line's base and rate (50,00 at 0,3717 is 18,59); a
// zero or a blank makes it 0. The totals follow what the quota shows.
TEST_F(VentanaElegidos, ABeerQuotaTypedNegativeGivesWayToTheComputedOneAndOnlyAZeroClearsIt) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("561", 2011, "2", "03"));
  ASSERT_TRUE(w);
  elegirEpigrafe(w, 1, "D4");
  teclear(w, "cnuBL561_1", "50");
  ASSERT_EQ(texto(w, "cnuCuota561_1"), "18,59");
  struct Caso {
    const char* tecleado;
    const char* cuota;
    const char* bruta;
    const char* aIngresar;
  };
  const Caso casos[] = {
      {"-5", "18,59", "18,59", "18,59"},  {"-18,59", "18,59", "18,59", "18,59"},
      {"7", "18,59", "18,59", "18,59"},   {"0", "", "", "0,00"},
      {"-1", "18,59", "18,59", "18,59"},  {"", "", "", "0,00"},
  };
  for (const Caso& c : casos) {
    g561().setModificado(false);
    teclear(w, "cnuCuota561_1", QString::fromLatin1(c.tecleado));
    EXPECT_EQ(texto(w, "cnuCuota561_1"), c.cuota) << c.tecleado;
    EXPECT_EQ(texto(w, "lblCuota561_7"), c.bruta) << c.tecleado;
    EXPECT_EQ(texto(w, "lblCuota561_9"), c.aIngresar) << c.tecleado;
    EXPECT_TRUE(g561().Modificado()) << c.tecleado;
  }
}

TEST_F(VentanaElegidos, ABeerReturnWithRepeatedLinesShowsTheErrorListAndStaysOpen) {
  const Long secdec = bases.cabecera("561", 2010, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  for (int n : {1, 2}) {
    elegirEpigrafe(w, n, "B2");
    teclear(w, QStringLiteral("cnuBL561_%1").arg(n), "10");
  }
  const QStringList mostrado = guardarConErrores(w);
  EXPECT_EQ(mostrado, frmZunoListaErrores::LineasDeError(1, frmZunoListaErrores::ObtenerMensajeError(25)));
  ASSERT_GE(mostrado.size(), 2);
  EXPECT_TRUE(mostrado.join(u' ').startsWith("1- Solamente se admiten líneas duplicadas de epígrafe y grado plato"));
  ASSERT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
  EXPECT_EQ(texto(w, "cnuBL561_2"), "10,00");
  EXPECT_TRUE(g561().Modificado());
  EXPECT_TRUE(columna("select T04_SECDEC from T04_TIPOLOGIA2 where T04_SECDEC = %1", secdec).isNull());
  // A degree on one of them makes them two lines.
  teclear(w, "cnuBL561_2", "");
  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
}

TEST_F(VentanaElegidos, ATobaccoReturnRefusesOneEpigraphOnTwoLinesUnlessExactlyOneIsExempt) {
  const Long secdec = bases.cabecera("566", 2010, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Modelo: 566");
  elegirEpigrafe(w, 1, "2B");  // per unit
  EXPECT_EQ(texto(w, "lblTipo566_1"), "0,500000");
  teclear(w, "cnuBL566_1", "10");
  EXPECT_EQ(texto(w, "cnuCuota566_1"), "5,00");
  elegirEpigrafe(w, 2, "P1");  // a percentage
  teclear(w, "cnuBL566_2", "10");
  EXPECT_EQ(texto(w, "cnuCuota566_2"), "2,00");
  elegirEpigrafe(w, 6, "P1");  // the sixth line shows and counts
  teclear(w, "cnuBL566_6", "100");
  EXPECT_EQ(texto(w, "cnuCuota566_6"), "20,00");
  EXPECT_EQ(texto(w, "lblCuota566_7"), "27,00");

  QStringList mostrado = guardarConErrores(w);  // lines 2 and 6: one code, both quotas filled
  EXPECT_EQ(mostrado, frmZunoListaErrores::LineasDeError(1, frmZunoListaErrores::ObtenerMensajeError(26)));
  ASSERT_FALSE(mostrado.isEmpty());
  EXPECT_TRUE(mostrado.join(u' ').startsWith("1- Solamente se admiten líneas duplicadas de epígrafe cuando"));
  ASSERT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
  EXPECT_EQ(texto(w, "cnuBL566_6"), "100,00");
  EXPECT_TRUE(columna("select T08_SECDEC from T08_TIPOLOGIA6 where T08_SECDEC = %1", secdec).isNull());

  teclear(w, "cnuBL566_6", "");  // both empty: refused too
  teclear(w, "cnuBL566_2", "");
  EXPECT_FALSE(guardarConErrores(w).isEmpty());
  ASSERT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);

  teclear(w, "cnuBL566_2", "10");  // exactly one exempt: accepted
  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  const auto valor = [&](const char* c) {
    return columna(qPrintable(QStringLiteral("select T08_%1 from T08_TIPOLOGIA6 where T08_SECDEC = %2").arg(QLatin1String(c))), secdec)
        .toString();
  };
  EXPECT_EQ(valor("CODEPI1"), "2B");
  EXPECT_EQ(valor("CODEPI2"), "P1");
  EXPECT_EQ(valor("TIPO2"), "20000000");
  EXPECT_EQ(valor("CUOTA1"), "500");
  EXPECT_EQ(valor("CUOTA"), "700");
}

// The tobacco epigraph boxes show their code alone and no tooltip, neither
// as a code is picked nor once the return opens again with its lines'
// descriptions: no box carries a description, shown or kept for later.
TEST_F(VentanaElegidos, TheTobaccoEpigraphBoxesShowNoTooltip) {
  const Long secdec = bases.cabecera("566", 2010, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  elegirEpigrafe(w, 1, "2B");
  teclear(w, "cnuBL566_1", "10");
  elegirEpigrafe(w, 2, "P1");
  teclear(w, "cnuBL566_2", "10");
  const auto sinAyuda = [&](const QString& caja, const QString& codigo) {
    QWidget* c = control(w, caja);
    EXPECT_EQ(texto(w, caja), codigo) << caja.toStdString();
    EXPECT_EQ(c->toolTip(), "") << caja.toStdString();
    EXPECT_EQ(ayudaMostrada(c), "") << caja.toStdString();
  };
  sinAyuda("txtAEpigrafe566_1", "2B");
  sinAyuda("txtAEpigrafe566_2", "P1");
  boton(w, u"picGuardar");
  w = abrir(secdec);
  ASSERT_TRUE(w);
  ASSERT_EQ(texto(w, "txtAEpigrafe566_1"), "2B");
  ASSERT_EQ(g566().leer("Epigrafe1Des").toString(), "Producto 566 2B");
  const char* const codigos[] = {"2B", "P1", "", "", ""};
  for (int n = 1; n <= 5; ++n) sinAyuda(QStringLiteral("txtAEpigrafe566_%1").arg(n), QString::fromLatin1(codigos[n - 1]));
  boton(w, u"picCancelar");
}

TEST_F(VentanaElegidos, InBasqueTheCaptionsDescriptionsAndMessagesAreTheBasqueOnes) {
  contexto().BaseIdioma = 1000;
  VentanaAutoliquidacion* w = abrir(bases.cabecera("561", 2010, "2", "03"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Eredua: 561");
  EXPECT_EQ(texto(w, "lblGRADO"), "Plato gradua");
  EXPECT_EQ(texto(w, "lblCuotaInt"), "Kuota osoa");
  auto* lista = control<Selector>(w, "lsvEpigrafes");
  EXPECT_EQ(lista->headerItem()->text(1), "Descripción");  // the same in both languages
  EXPECT_EQ(lista->topLevelItem(0)->text(1), "561 A1 produktua");
  EXPECT_EQ(frmZunoListaErrores::ObtenerMensajeError(25),
            "Epigrafeko eta plato graduko lerro bikoiztuak onartzekotan, lerro horietako bat bakarrik salbuetsita "
            "egon behar da");
  EXPECT_EQ(frmZunoListaErrores::ObtenerMensajeError(26),
            "Epigrafeko lerro bikoiztuak onartzekotan, lerro horietako bat bakarrik salbuetsita egon behar da");
}

}  // namespace
