#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QTest>

#include "VentanasModales.h"
#include "Usuario.h"
#include "VentanaDePrueba.h"
#include "servicios/Filtros.h"
#include "ventanas/Errores.h"
#include "selfassessment/560/cZuno560.h"
#include "selfassessment/560/cZuno560_2015.h"

namespace {

// The windows of model 560, opened from the list of returns on a return of
// the fiscal year of each layout.
struct Ventana560 : VentanaDePrueba {
  // A stored column of the return.
  QString guardado(const char* tabla, const char* columna, Long secdec) {
    return bases
        .valor(QStringLiteral("select %1_%2 from %1_TIPOLOGIA1 where %1_SECDEC = %3")
                   .arg(QLatin1String(tabla), QLatin1String(columna))
                   .arg(secdec))
        .toString();
  }
  QString importe(Long secdec) {
    return bases.valor(QStringLiteral("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1").arg(secdec))
        .toString();
  }
  static bool abierta(VentanaAutoliquidacion* w, const char* caja) {
    return control(w, QString::fromLatin1(caja))->isEnabled();
  }
  // The back colour a line shows: white open, light grey closed.
  static QColor fondo(VentanaAutoliquidacion* w, const char* nombre) {
    QWidget* c = control(w, QString::fromLatin1(nombre));
    return c->palette().color(qobject_cast<QLabel*>(c) ? QPalette::Window : QPalette::Base);
  }
};

const QColor Blanco(0xFF, 0xFF, 0xFF), Gris(0xE0, 0xE0, 0xE0);

// A layout before 2015: the fiscal year and quarter of a return, the window
// it opens, whether it has the exempt base and line 3.
struct Diseno {
  int ejercicio;
  const char* trimestre;
  const char* ventana;
  bool exenta;
  bool linea3;
};
const Diseno disenos[] = {
    {2008, "12", "frmZuno560", false, false},
    {2009, "03", "frmZuno560_New2009", true, false},
    {2013, "12", "frmZuno560_New2009", true, false},
    {2014, "03", "frmZuno560_New2014", false, true},
};

// Line 0 and line 3 of 1.000,00 at 5,11270 % give 51,13 each; 100 MWh at
// 0,50 and 10 MWh at 1,00 give 50,00 and 10,00.
TEST_F(Ventana560, EachLayoutBefore2015IsTypedSavedAndOpenedAgainAsTyped) {
  for (const Diseno& d : disenos) {
    const std::string donde = d.ventana + std::string(" ") + std::to_string(d.ejercicio);
    const Long secdec = bases.cabecera("560", d.ejercicio, "2", d.trimestre);
    VentanaAutoliquidacion* w = abrir(secdec);
    ASSERT_TRUE(w) << donde;
    EXPECT_EQ(w->objectName(), d.ventana) << donde;
    EXPECT_EQ(w->windowTitle(), "Modelo: 560") << donde;
    EXPECT_EQ(texto(w, "lblEjer"), QString::number(d.ejercicio)) << donde;
    // A new return: every amount blank, the amount to pay too; the rates of the year.
    EXPECT_EQ(texto(w, "lblTipo560_1"), "5,11270") << donde;
    EXPECT_EQ(texto(w, "lblTipo560_2"), "0,50") << donde;
    EXPECT_EQ(texto(w, "lblTipo560_3"), "1,00") << donde;
    EXPECT_EQ(texto(w, "cnuCuota560_1"), "") << donde;
    EXPECT_EQ(texto(w, "lblCuota560_5"), "") << donde;
    // Lines B open with the window of 2014, closed before.
    EXPECT_EQ(abierta(w, "cnuBL560_2"), d.linea3) << donde;

    if (d.exenta) teclear(w, "cnuBE560_1", "500");
    teclear(w, "cnuBL560_1", "1000");
    EXPECT_EQ(texto(w, "cnuBL560_1"), "1.000,00") << donde;
    EXPECT_EQ(texto(w, "cnuCuota560_1"), "51,13") << donde;
    if (d.linea3) {
      EXPECT_EQ(texto(w, "lblTipo560_1_3"), "5,11270") << donde;
      teclear(w, "cnuBL560_1_3", "1000");
      EXPECT_EQ(texto(w, "cnuCuota560_1_3"), "51,13") << donde;
      EXPECT_EQ(texto(w, "lblCuota560_1"), "102,26") << donde;
    }
    ASSERT_TRUE(abierta(w, "cnuBL560_2")) << donde;
    teclear(w, "cnuBL560_2", "100");
    teclear(w, "cnuBL560_3", "10");
    EXPECT_EQ(texto(w, "lblCuota560_2"), "50,00") << donde;
    EXPECT_EQ(texto(w, "lblCuota560_3"), "10,00") << donde;
    EXPECT_EQ(texto(w, "lblCuota560_4"), "60,00") << donde;
    const QString aIngresar = d.linea3 ? "162,26" : "111,13";
    EXPECT_EQ(texto(w, "lblCuota560_5"), aIngresar) << donde;

    boton(w, u"picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>()) << donde;
    EXPECT_TRUE(frmZunoListaDeclaraciones::abierta()) << donde;
    const std::pair<const char*, QString> columnas[] = {
        {"BASEIMP", "100000"},     {"TIPO", "511270"},    {"CUOTA", "5113"},
        {"BASEIMP1", "10000"},     {"TIPO1", "50"},       {"CUOTA1", "5000"},
        {"BASEIMP2", "1000"},      {"TIPO2", "100"},      {"CUOTA2", "1000"},
        {"TOTALCUOTA_B", "6000"},  {"TOTALCUOTA_A", d.linea3 ? "16226" : "11113"},
        {"BASEEXENTA", d.exenta ? "50000" : "0"},
        {"BASEIMP3", d.linea3 ? "100000" : "0"},  {"TIPO3", "511270"},  {"CUOTA3", d.linea3 ? "5113" : "0"},
        {"TOTALCUOTA_N", d.linea3 ? "10226" : "5113"},
    };
    for (const auto& [c, valor] : columnas) EXPECT_EQ(guardado("T03", c, secdec), valor) << donde << " " << c;
    EXPECT_EQ(importe(secdec), d.linea3 ? "16226" : "11113") << donde;

    w = abrir(secdec);
    ASSERT_TRUE(w) << donde;
    EXPECT_EQ(w->objectName(), d.ventana) << donde;
    if (d.exenta) {
      EXPECT_EQ(texto(w, "cnuBE560_1"), "500,00") << donde;
    }
    EXPECT_EQ(texto(w, "cnuBL560_2"), "100,00") << donde;
    EXPECT_EQ(texto(w, "lblCuota560_4"), "60,00") << donde;
    EXPECT_EQ(texto(w, "lblCuota560_5"), aIngresar) << donde;
    EXPECT_TRUE(abierta(w, "cnuBL560_3")) << donde;
    boton(w, u"picCancelar");
    EXPECT_TRUE(frmZunoListaDeclaraciones::abierta()) << donde;
  }
}

// Lines B.1 and B.2 open while line 0 has a positive quota; a line 0 cleared,
// by its base or its quota, empties and closes them.
TEST_F(Ventana560, LinesBOpenOnlyWhileLineZeroHasAPositiveQuota) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("560", 2010, "2", "03"));
  ASSERT_TRUE(w);
  for (const char* c : {"cnuBL560_2", "cnuBL560_3", "lblTipo560_2", "lblCuota560_2", "lblTipo560_3", "lblCuota560_3"})
    EXPECT_EQ(fondo(w, c), Gris) << c;
  EXPECT_EQ(fondo(w, "cnuBL560_1"), Blanco);
  EXPECT_FALSE(abierta(w, "cnuBL560_2"));

  // A negative base gives a negative quota: still closed.
  teclear(w, "cnuBL560_1", "-10");
  EXPECT_EQ(texto(w, "cnuCuota560_1"), "-0,51");
  EXPECT_FALSE(abierta(w, "cnuBL560_2"));

  const auto llenar = [&] {
    teclear(w, "cnuBL560_1", "1000");
    ASSERT_TRUE(abierta(w, "cnuBL560_2"));
    EXPECT_EQ(fondo(w, "lblCuota560_3"), Blanco);
    teclear(w, "cnuBL560_2", "100");
    teclear(w, "cnuBL560_3", "10");
    EXPECT_EQ(texto(w, "lblCuota560_5"), "111,13");
  };
  const auto vacias = [&](const char* como) {
    EXPECT_FALSE(abierta(w, "cnuBL560_2")) << como;
    EXPECT_FALSE(abierta(w, "cnuBL560_3")) << como;
    EXPECT_EQ(fondo(w, "lblCuota560_2"), Gris) << como;
    for (const char* c : {"cnuBL560_2", "cnuBL560_3", "lblCuota560_2", "lblCuota560_3", "lblCuota560_4"})
      EXPECT_EQ(texto(w, c), "") << como << " " << c;
    EXPECT_EQ(g560().leer("BasImp1").toDouble(), 0) << como;
    EXPECT_EQ(g560().leer("CuoIng2").toDouble(), 0) << como;
  };

  llenar();
  teclear(w, "cnuBL560_1", "");
  vacias("base 0");
  EXPECT_EQ(texto(w, "lblCuota560_5"), "");

  llenar();
  g560().setModificado(false);
  teclear(w, "cnuCuota560_1", "0");
  vacias("quota 0");
  EXPECT_EQ(texto(w, "cnuBL560_1"), "1.000,00");
  EXPECT_EQ(texto(w, "cnuCuota560_1"), "");
  EXPECT_TRUE(g560().Modificado());
  // A positive quota typed gives way to the computed one, and the lines open again, empty.
  teclear(w, "cnuCuota560_1", "7");
  EXPECT_EQ(texto(w, "cnuCuota560_1"), "51,13");
  EXPECT_TRUE(abierta(w, "cnuBL560_2"));
  EXPECT_EQ(texto(w, "cnuBL560_2"), "");
  EXPECT_EQ(texto(w, "lblCuota560_5"), "51,13");
}

// In 2014 lines B.1 and B.2 open with the window and follow the bases of
// lines 0 and 3 when one of them is left; the computed quota of line 3
// takes no typing.
TEST_F(Ventana560, In2014LinesBOpenWithTheWindowAndFollowTheBasesOfLinesZeroAndThree) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("560", 2014, "2", "03"));
  ASSERT_TRUE(w);
  for (const char* c : {"cnuBL560_2", "cnuBL560_3", "lblTipo560_2", "lblCuota560_2", "lblTipo560_3", "lblCuota560_3"})
    EXPECT_EQ(fondo(w, c), Blanco) << c;
  EXPECT_TRUE(abierta(w, "cnuBL560_3"));
  // Leaving the line-0 base empty closes them.
  teclear(w, "cnuBL560_1", "");
  EXPECT_FALSE(abierta(w, "cnuBL560_2"));
  EXPECT_EQ(fondo(w, "lblCuota560_2"), Gris);
  teclear(w, "cnuBL560_1_3", "1000");
  EXPECT_EQ(texto(w, "cnuCuota560_1"), "");
  EXPECT_EQ(texto(w, "lblCuota560_1"), "51,13");
  ASSERT_TRUE(abierta(w, "cnuBL560_2"));
  EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuBL560_2"));
  teclear(w, "cnuBL560_2", "100");
  teclear(w, "cnuBL560_3", "10");
  EXPECT_EQ(texto(w, "lblCuota560_5"), "111,13");

  auto* cuota3 = control<QLineEdit>(w, "cnuCuota560_1_3");
  EXPECT_TRUE(cuota3->isReadOnly());
  EXPECT_EQ(cuota3->focusPolicy(), Qt::NoFocus);
  QTest::keyClicks(cuota3, "999");
  EXPECT_EQ(cuota3->text(), "51,13");

  teclear(w, "cnuBL560_1", "");
  teclear(w, "cnuBL560_1_3", "");
  // Neither euro base left: the focus goes on to Cancelar.
  EXPECT_EQ(QApplication::focusWidget(), control(w, "picCancelar"));
  EXPECT_FALSE(abierta(w, "cnuBL560_2"));
  EXPECT_EQ(texto(w, "cnuBL560_2"), "");
  EXPECT_EQ(g560().leer("CuoIng1").toDouble(), 0);
  EXPECT_EQ(texto(w, "lblCuota560_5"), "");
}

// In 2014 a 0 typed in the line-0 quota makes it 0 and sets both B
// quantities to 0, so that neither they nor their quotas stay in the amount
// to pay; the lines stay open. A positive one gives the computed quota back.
TEST_F(Ventana560, In2014AZeroLineZeroQuotaTakesLinesBOutOfTheAmountToPay) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("560", 2014, "2", "03"));
  ASSERT_TRUE(w);
  teclear(w, "cnuBL560_1", "1000");
  teclear(w, "cnuBL560_1_3", "1000");
  teclear(w, "cnuBL560_2", "100");
  teclear(w, "cnuBL560_3", "10");
  EXPECT_EQ(texto(w, "lblCuota560_5"), "162,26");
  teclear(w, "cnuCuota560_1", "0");
  EXPECT_EQ(texto(w, "cnuCuota560_1"), "");
  for (const char* c : {"cnuBL560_2", "cnuBL560_3", "lblCuota560_2", "lblCuota560_3", "lblCuota560_4"})
    EXPECT_EQ(texto(w, c), "") << c;
  EXPECT_EQ(texto(w, "lblCuota560_1"), "51,13");
  EXPECT_EQ(texto(w, "lblCuota560_5"), "51,13");
  EXPECT_EQ(g560().leer("BasImp2").toDouble(), 0);
  EXPECT_EQ(g560().leer("TotalCuotaA").toDouble(), 51.13);
  EXPECT_TRUE(abierta(w, "cnuBL560_2"));
  // Tab went on to the line-3 base, and leaving it moves the focus on.
  EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuBL560_1_3"));
  pulsar(control(w, "cnuBL560_1"));
  EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuBL560_2"));
  teclear(w, "cnuCuota560_1", "7");
  EXPECT_EQ(texto(w, "cnuCuota560_1"), "51,13");
  EXPECT_EQ(texto(w, "lblCuota560_5"), "102,26");
}

// In 2014 leaving the line-3 base moves the focus on whichever way it is
// left: to the line-1 quantity while a euro base is above 0, else to Cancelar.
TEST_F(Ventana560, In2014LeavingTheLineThreeBaseAnyWayMovesTheFocusOn) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("560", 2014, "2", "03"));
  ASSERT_TRUE(w);
  auto* base3 = control<QLineEdit>(w, "cnuBL560_1_3");
  const auto salir = [&](const char* como, const char* tecleado, const char* foco) {
    pulsar(base3);
    escribir(base3, QString::fromLatin1(tecleado));
    if (como == std::string_view("clic")) pulsar(control(w, "cnuBL560_1"));
    else QTest::keyClick(base3, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), control(w, QString::fromLatin1(foco))) << como << " " << tecleado;
  };
  salir("clic", "1000", "cnuBL560_2");
  salir("Shift+Tab", "1000", "cnuBL560_2");
  salir("clic", "", "picCancelar");
  salir("Shift+Tab", "", "picCancelar");
}

// In 2014 a digit typed in the line-3 base does not force its recomputation:
// the same base typed again after a change of rates keeps its quota.
TEST_F(Ventana560, In2014DigitsTypedInTheLineThreeBaseForceNoRecomputation) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("560", 2014, "2", "03"));
  ASSERT_TRUE(w);
  teclear(w, "cnuBL560_1", "1000");
  teclear(w, "cnuBL560_1_3", "1000");
  g560().asignarCampo("Tipo", 600000.0);
  g560().asignarCampo("Tipo3", 600000.0);
  teclear(w, "cnuBL560_1_3", "1000");
  EXPECT_EQ(texto(w, "cnuCuota560_1_3"), "51,13");
  teclear(w, "cnuBL560_1", "1000");
  EXPECT_EQ(texto(w, "cnuCuota560_1"), "60,00");
}

// Before 2015 a zero typed in a base marks its line too: a base whose last
// zero is typed again, the amount unchanged, is recomputed at the rate the
// record holds now (6 % on line 0, 1,00 per MWh on line 1).
TEST_F(Ventana560, EachLayoutBefore2015RecomputesABaseInWhichOnlyAZeroWasTyped) {
  const auto reteclearCero = [](VentanaAutoliquidacion* w, const char* caja) {
    auto* c = control<QLineEdit>(w, QString::fromLatin1(caja));
    pulsar(c);
    QTest::keyClick(c, Qt::Key_End);
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClick(c, '0');
    QTest::keyClick(c, Qt::Key_Tab);
  };
  for (const Diseno& d : disenos) {
    SCOPED_TRACE(d.ejercicio);
    VentanaAutoliquidacion* w = abrir(bases.cabecera("560", d.ejercicio, "2", d.trimestre));
    ASSERT_TRUE(w);
    teclear(w, "cnuBL560_1", "1000");
    teclear(w, "cnuBL560_2", "100");
    g560().asignarCampo("Tipo", 600000.0);
    g560().asignarCampo("Tipo1", 100.0);
    reteclearCero(w, "cnuBL560_1");
    EXPECT_EQ(texto(w, "cnuBL560_1"), "1.000,00");
    EXPECT_EQ(texto(w, "cnuCuota560_1"), "60,00");
    reteclearCero(w, "cnuBL560_2");
    EXPECT_EQ(texto(w, "lblCuota560_2"), "100,00");
    if (d.linea3) {  // the line-3 base is marked by no digit
      teclear(w, "cnuBL560_1_3", "1000");
      g560().asignarCampo("Tipo3", 700000.0);
      reteclearCero(w, "cnuBL560_1_3");
      EXPECT_EQ(texto(w, "cnuCuota560_1_3"), "51,13");
    }
    g560().setModificado(false);
    boton(w, u"picCancelar");
    ASSERT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  }
}

// Closed by a negative line-0 base, lines B keep what was typed in them out
// of the totals and of what is saved, and show it again when they reopen.
TEST_F(Ventana560, LinesBClosedKeepWhatWasTypedOutOfTheTotalsAndShowItAgainWhenTheyReopen) {
  const Long secdec = bases.cabecera("560", 2010, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuBL560_1", "1000");
  teclear(w, "cnuBL560_2", "100");
  teclear(w, "cnuBL560_3", "10");
  ASSERT_EQ(texto(w, "lblCuota560_5"), "111,13");
  const auto cerradas = [&](const char* como) {
    EXPECT_FALSE(abierta(w, "cnuBL560_2")) << como;
    for (const char* c : {"cnuBL560_2", "cnuBL560_3", "lblCuota560_2", "lblCuota560_3", "lblCuota560_4"})
      EXPECT_EQ(texto(w, c), "") << como << " " << c;
    EXPECT_EQ(texto(w, "lblCuota560_5"), "-0,51") << como;
    EXPECT_EQ(g560().leer("BasImp1").toDouble(), 0) << como;
    EXPECT_EQ(g560().leer("TotalCuotaB").toDouble(), 0) << como;
  };
  teclear(w, "cnuBL560_1", "-10");
  cerradas("closed");
  teclear(w, "cnuBL560_1", "1000");
  ASSERT_TRUE(abierta(w, "cnuBL560_2"));
  EXPECT_EQ(texto(w, "cnuBL560_2"), "100,00");
  EXPECT_EQ(texto(w, "cnuBL560_3"), "10,00");
  EXPECT_EQ(texto(w, "lblCuota560_2"), "50,00");
  EXPECT_EQ(texto(w, "lblCuota560_5"), "111,13");
  EXPECT_EQ(g560().leer("BasImp1").toDouble(), 100);

  teclear(w, "cnuBL560_1", "-10");
  cerradas("closed again");
  boton(w, u"picGuardar");
  ASSERT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  const std::pair<const char*, const char*> guardados[] = {
      {"BASEIMP1", "0"}, {"BASEIMP2", "0"}, {"CUOTA1", "0"}, {"TOTALCUOTA_B", "0"}, {"TOTALCUOTA_A", "-51"}};
  for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardado("T03", columna, secdec), valor) << columna;
}

// A digit typed with Shift (the symbol's key, as X11 reports it, with the
// digit's keycode) marks the base as the digit alone does.
TEST_F(Ventana560, ADigitTypedWithShiftMarksItsBase) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("560", 2010, "2", "03"));
  ASSERT_TRUE(w);
  teclear(w, "cnuBL560_1", "1000");
  ASSERT_EQ(texto(w, "cnuCuota560_1"), "51,13");
  g560().asignarCampo("Tipo", 600000.0);
  auto* base = control<QLineEdit>(w, "cnuBL560_1");
  pulsar(base);
  // The key as X11 sends it, with xkb's codes.
  contexto().global<TecladoXkb>().codigos = true;
  const auto comoAntes = qScopeGuard([] { contexto().global<TecladoXkb>().codigos = false; });
  QKeyEvent shift1(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x21, 0x1, QStringLiteral("!"));
  QApplication::sendEvent(base, &shift1);
  QTest::keyClick(base, Qt::Key_Tab);
  EXPECT_EQ(texto(w, "cnuBL560_1"), "1.000,00");
  EXPECT_EQ(texto(w, "cnuCuota560_1"), "60,00");
}

// A stored return whose rates are no longer those in force shows its quotas
// recomputed with the rates in force, and counts as modified.
TEST_F(Ventana560, AStoredReturnOpensWithItsQuotasAtTheRatesInForce) {
  const Long secdec = bases.cabecera("560", 2014, "2", "06");
  bases.ejecutar({QStringLiteral("insert into T03_TIPOLOGIA1 (T03_SECDEC, T03_BASEIMP, T03_TIPO, T03_CUOTA, "
                                 "T03_BASEIMP1, T03_TIPO1, T03_CUOTA1, T03_BASEIMP2, T03_TIPO2, T03_CUOTA2, "
                                 "T03_TOTALCUOTA_B, T03_TOTALCUOTA_A, T03_BASEEXENTA, T03_BASEIMP3, T03_TIPO3, "
                                 "T03_CUOTA3, T03_TOTALCUOTA_N) values (%1, 100000, 511270, 5113, 10000, 50, 5000, "
                                 "0, 100, 0, 5000, 10113, 0, 0, 511270, 0, 5113)")
                      .arg(secdec)});
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "lblTipo560_1"), "6,00000");
  EXPECT_EQ(texto(w, "cnuCuota560_1"), "60,00");
  EXPECT_EQ(texto(w, "lblCuota560_2"), "60,00");
  EXPECT_EQ(texto(w, "lblCuota560_5"), "120,00");
  EXPECT_TRUE(g560().Modificado());
  boton(w, u"picGuardar");
  EXPECT_EQ(guardado("T03", "TIPO", secdec), "600000");
  EXPECT_EQ(guardado("T03", "CUOTA1", secdec), "6000");
  EXPECT_EQ(importe(secdec), "12000");
}

// From 2015: the net base, its quota at 5,11269632 %, the MWh quotas at 0,5
// and 1 euro, all in whole hundredths, and the total.
TEST_F(Ventana560, From2015TheNetBaseQuotasAndTotalAreComputedAndStored) {
  const Long secdec = bases.cabecera("560", 2015, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->objectName(), "frmZuno560_2015");
  EXPECT_EQ(w->windowTitle(), "Modelo: 560");
  EXPECT_EQ(texto(w, "lblTitCAE"), "CAE");
  EXPECT_EQ(texto(w, "lblTipo"), "5,11269632");
  EXPECT_EQ(texto(w, "lblTipoInd"), "0,5");
  EXPECT_EQ(texto(w, "lblTipoOtr"), "1");
  teclear(w, "cnuBasImp", "1000");
  teclear(w, "cnuReducc", "0");
  teclear(w, "cnuBaseLiqInd", "10");
  teclear(w, "cnuBaseLiqOtr", "3,33");
  const std::pair<const char*, const char*> vistos[] = {
      {"cnuBaseLiq", "1.000,00"}, {"cnuCuota", "51,13"}, {"cnuCuoInd", "5,00"},
      {"cnuCuoOtr", "3,33"},      {"cnuCuoIntTot", "59,46"},
  };
  for (const auto& [caja, visto] : vistos) {
    EXPECT_EQ(texto(w, caja), visto) << caja;
    EXPECT_TRUE(control<QLineEdit>(w, caja)->isReadOnly()) << caja;
  }
  // A computed box takes no typing and no focus.
  auto* cuota = control<QLineEdit>(w, "cnuCuota");
  pulsar(cuota);
  QTest::keyClicks(cuota, "0");
  EXPECT_EQ(cuota->text(), "51,13");
  EXPECT_NE(QApplication::focusWidget(), cuota);

  boton(w, u"picGuardar");
  const std::pair<const char*, const char*> columnas[] = {
      {"BASEIMP", "100000"},    {"REDUCC", "0"},       {"BASELIQ", "100000"},     {"TIPO", "511269632"},
      {"CUOINT", "5113"},       {"BASEIMPIND", "1000"}, {"BASEIMPOTR", "333"},    {"TIPOIND", "50000"},
      {"TIPOOTR", "100000"},    {"CUOINTIND", "500"},  {"CUOINTOTR", "333"},      {"CUOINTTOT", "5946"},
  };
  for (const auto& [c, valor] : columnas) EXPECT_EQ(guardado("T19", c, secdec), valor) << c;
  EXPECT_EQ(importe(secdec), "5946");

  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "cnuBaseLiqOtr"), "3,33");
  EXPECT_EQ(texto(w, "cnuCuoIntTot"), "59,46");
  // Leaving a box unchanged marks nothing, though the computed boxes show amounts.
  pulsar(control(w, "cnuBasImp"));
  QTest::keyClick(control(w, "cnuBasImp"), Qt::Key_Tab);
  EXPECT_FALSE(g560_2015().Modificado());
  boton(w, u"picCancelar");
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
}

// From 2015 a tax base whose quota has more than 13 digits says so on
// leaving it, and the focus goes back to it; the amounts stay.
TEST_F(Ventana560, From2015ABaseWhoseQuotaPassesThirteenDigitsSaysSo) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("560", 2016, "2", "03"));
  ASSERT_TRUE(w);
  QString aviso;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    aviso = TextoDelMensaje(m);
    m->Aceptar();
  });
  teclear(w, "cnuBasImp", "9999999999999");
  EXPECT_EQ(aviso, "La cuota no puede tener más de 13 dígitos");
  EXPECT_EQ(texto(w, "cnuCuota"), "511.269.631.999,95");
  EXPECT_EQ(w->focusWidget(), control(w, "cnuBasImp"));
}

// Every quota is whole hundredths, rounded half away from zero: 0,05 MWh at
// 0,5 is 0,03; a reduction above the base gives a negative quota.
TEST_F(Ventana560, From2015EveryQuotaIsWholeHundredthsAndTheTotalTheirSum) {
  const Long secdec = bases.cabecera("560", 2016, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuBaseLiqInd", "0,05");
  teclear(w, "cnuBaseLiqOtr", "0,05");
  teclear(w, "cnuReducc", "1");
  EXPECT_EQ(texto(w, "cnuCuoInd"), "0,03");
  EXPECT_EQ(texto(w, "cnuCuoOtr"), "0,05");
  EXPECT_EQ(texto(w, "cnuBaseLiq"), "-1,00");
  EXPECT_EQ(texto(w, "cnuCuota"), "-0,05");
  EXPECT_EQ(texto(w, "cnuCuoIntTot"), "0,03");
  boton(w, u"picGuardar");
  EXPECT_EQ(guardado("T19", "CUOINTIND", secdec), "3");
  EXPECT_EQ(guardado("T19", "CUOINT", secdec), "-5");
  EXPECT_EQ(guardado("T19", "CUOINTTOT", secdec), "3");
}

// A text the binder cannot read is reported; the window keeps it, and what
// was bound before it.
TEST_F(Ventana560, ATextTheBinderCannotReadIsReportedAndTheWindowKeepsWhatWasTyped) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("560", 2016, "2", "03"));
  ASSERT_TRUE(w);
  teclear(w, "cnuBasImp", "1000");
  auto* reduccion = control<QLineEdit>(w, "cnuReducc");
  pulsar(reduccion);
  reduccion->setText(QStringLiteral("1X"));
  QString informe;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
    informe = e->formulario().control<QLineEdit>(u"txtError(1)")->text();
    pulsar(e->formulario().control(u"cmdAceptar"));
  });
  QTest::keyClick(reduccion, Qt::Key_Tab);
  EXPECT_EQ(informe, "frmZuno560_2015.cnuReducc_LostFocus");
  EXPECT_EQ(reduccion->text(), "1X");
  EXPECT_EQ(texto(w, "cnuCuota"), "51,13");
  EXPECT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
}

// An establishment code with "LE" from its 6th character is captioned "CIE" in either language.
TEST_F(Ventana560, From2015AnElectricityEstablishmentCodeIsCaptionedCIE) {
  const Long secdec = bases.cabecera("560", 2015, "2", "03");
  bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set T02_CAE = 'ES001LE001X' where T02_SECDEC = %1").arg(secdec)});
  for (const Integer idioma : {0, 1000}) {
    contexto().BaseIdioma = idioma;
    VentanaAutoliquidacion* w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, "lblTitCAE"), "CIE") << idioma;
    EXPECT_EQ(texto(w, "lblCAE"), "ES001LE001X") << idioma;
    boton(w, u"picCancelar");
  }
  contexto().BaseIdioma = 0;
}

// The caption labels of the liquidation frame are grey (&H808080) and bold,
// in their places (twips in the frame); the value labels and the header's
// captions are not.
TEST_F(Ventana560, TheFramesCaptionLabelsAreGreyAndBoldAndTheValueLabelsNot) {
  struct Rotulo {
    int ejercicio;
    const char* control;
    bool gris;
    int left = -1, top = -1;  // -1: not checked here
  };
  const Rotulo rotulos[] = {
      {2010, "lblBaseExe", true},          {2010, "Label4", true, 2265, 225},
      {2010, "lblBaseLiq", true, 2580, 285}, {2010, "lblTipo", true, 5370, 285},
      {2010, "Label16", true, 6720, 300},  {2010, "lblCuota", true, 7920, 300},
      {2010, "Label17", true, 8670, 270},  {2010, "lblTotalCuotaB", true},
      {2010, "lblTipo560_1", false, 5610, 525}, {2010, "lblCuota560_2", false},
      {2010, "lblDatosDte", false},        {2016, "Label1", true, 120, 200},
      {2016, "Label5", true, 7240, 200},   {2016, "Label14", true, 120, 1680},
      {2016, "Label16", true, 3680, 2580}, {2016, "lblTipo", false, 5460, 680},
      {2016, "lblTipoInd", false},
  };
  const QColor gris(0x80, 0x80, 0x80);
  for (const int ejercicio : {2010, 2016}) {
    VentanaAutoliquidacion* w = abrir(bases.cabecera("560", ejercicio, "2", "03"));
    ASSERT_TRUE(w);
    QWidget* marco = control(w, "frm560");
    for (const Rotulo& r : rotulos) {
      if (r.ejercicio != ejercicio) continue;
      SCOPED_TRACE(std::string(r.control) + " " + std::to_string(ejercicio));
      auto* l = control<QLabel>(w, QString::fromLatin1(r.control));
      EXPECT_EQ(l->palette().color(QPalette::WindowText) == gris, r.gris);
      EXPECT_EQ(l->font().bold(), r.gris);
      if (r.left >= 0) {
        EXPECT_EQ(l->mapTo(marco, QPoint(0, 0)), QPoint(Pixeles(r.left), Pixeles(r.top)));
      }
    }
    boton(w, u"picCancelar");
  }
}

// No caption of the liquidation frame lies, in either language, under one of
// its values or boxes: the rates of lines B fill their boxes white and hide
// what a caption wrapped beneath them shows.
TEST_F(Ventana560, NoCaptionOfTheFrameLiesUnderItsValuesOrBoxes) {
  const auto restaurar = qScopeGuard([] { contexto().BaseIdioma = 0; });
  for (const Integer idioma : {0, 1000}) {
    contexto().BaseIdioma = idioma;
    for (const Diseno& d : disenos) {
      VentanaAutoliquidacion* w = abrir(bases.cabecera("560", d.ejercicio, "2", d.trimestre));
      ASSERT_TRUE(w);
      QWidget* marco = control(w, "frm560");
      for (const QLabel* rotulo : marco->findChildren<QLabel*>()) {
        if (!rotulo->font().bold() || rotulo->text().isEmpty()) continue;
        // The caption's ink: what it draws on a transparent picture.
        QImage imagen(rotulo->size(), QImage::Format_ARGB32_Premultiplied);
        imagen.fill(Qt::transparent);
        const_cast<QLabel*>(rotulo)->render(&imagen, QPoint(), QRegion(), QWidget::RenderFlags());
        QRect texto;
        for (int y = 0; y < imagen.height(); ++y)
          for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(imagen.pixel(x, y))) texto |= QRect(x, y, 1, 1);
        texto.translate(rotulo->mapTo(marco, QPoint(0, 0)));
        for (const QWidget* otro : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          const auto* valor = qobject_cast<const QLabel*>(otro);
          if (!otro->isVisible() || (valor && valor->font().bold()) || (!valor && !qobject_cast<const QLineEdit*>(otro)))
            continue;
          EXPECT_FALSE(texto.intersects(otro->geometry()))
              << d.ejercicio << " " << idioma << ": " << rotulo->objectName().toStdString() << " \""
              << rotulo->text().toStdString() << "\" under " << otro->objectName().toStdString();
        }
      }
      boton(w, u"picCancelar");
    }
  }
}

// From 2009 to 2013 each rate shows in a box, drawn along the label's edge,
// at the box's right end.
TEST_F(Ventana560, From2009EachRateShowsFramedAtItsBoxsRightEnd) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("560", 2010, "2", "03"));
  ASSERT_TRUE(w);
  for (const char* nombre : {"lblTipo560_1", "lblTipo560_2", "lblTipo560_3"}) {
    SCOPED_TRACE(nombre);
    auto* l = control<QLabel>(w, QString::fromLatin1(nombre));
    ASSERT_FALSE(l->text().isEmpty());
    const QImage imagen = l->grab().toImage();
    const int medio = imagen.height() / 2;
    EXPECT_LT(qGray(imagen.pixel(0, medio)), 0x80);
    EXPECT_LT(qGray(imagen.pixel(imagen.width() - 1, medio)), 0x80);
    EXPECT_LT(qGray(imagen.pixel(imagen.width() / 2, 0)), 0x80);
    // The text's ink: its last column near the right edge, its first well past the middle.
    int primera = imagen.width(), ultima = -1;
    for (int x = 2; x < imagen.width() - 2; ++x)
      for (int y = 2; y < imagen.height() - 2; ++y)
        if (qGray(imagen.pixel(x, y)) < 0x80) {
          primera = std::min(primera, x);
          ultima = std::max(ultima, x);
        }
    EXPECT_GT(ultima, imagen.width() - 8);
    EXPECT_GT(primera, imagen.width() / 2);
  }
  boton(w, u"picCancelar");
}

// From 2009 to 2013 the header shows the declarant's picture in the
// declarant's block and the return's in the return's, each wholly inside.
TEST_F(Ventana560, From2009TheHeaderShowsItsPicturesInsideTheirBlocks) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("560", 2010, "2", "03"));
  ASSERT_TRUE(w);
  for (const auto& [imagen, bloque] : {std::pair{"ImgCabecera", "shpDeclarante"}, {"Image1", "shpDeclaracion"}}) {
    SCOPED_TRACE(imagen);
    auto* l = control<QLabel>(w, QLatin1String(imagen));
    EXPECT_TRUE(l->isVisible());
    EXPECT_FALSE(l->pixmap().isNull());
    EXPECT_TRUE(control(w, QLatin1String(bloque))->geometry().adjusted(1, 1, -1, -1).contains(l->geometry()));
  }
  boton(w, u"picCancelar");
}

// The windows of 2014 and from 2015 caption in the window's language what
// the string table holds in both; the captions the design gives, those of
// the 2015 frame's first row among them, stay as designed in both languages.
TEST_F(Ventana560, From2014EachCaptionTheStringTableHoldsShowsInTheWindowsLanguage) {
  struct Rotulo {
    int ejercicio;
    const char* control;
    const char* castellano;
    const char* euskera;
  };
  const Rotulo rotulos[] = {
      {2014, "lblBaseLiq", "Base liquidable", "Oinarri likidagarria"},
      {2014, "lblTipo_Bis", "Tipo impositivo", "Zerga tasa"},
      {2014, "lblCuota2", "Cuota", "Kuota"},
      {2014, "lblBaseLiq_Bis", "Base imponible con exención parcial", "Partzialki salbuetsitako zerga oinarria"},
      {2014, "lblTotalCuotaA1A2", "TOTAL CUOTA A (A.1 + A.2)", "A KUOTA, GUZTIRA (A.1 + A.2)"},
      {2014, "lblTotalCuotaB1B2", "TOTAL CUOTA B (B.1 + B.2)", "TOTAL CUOTA B (B.1 + B.2)"},
      {2014, "lblTotalCuotaA", "CUOTA líquida a ingresar", "Ordaintzeko KUOTA likidoa"},
      {2016, "Label1", "Base imponible", "Base imponible"},
      {2016, "Label2", "Reducciones", "Reducciones"},
      {2016, "Label3", "Base liquidable", "Base liquidable"},
      {2016, "Label4", "Tipo Imp", "Tipo Imp"},
      {2016, "Label5", "Cuota", "Cuota"},
      {2016, "Label11", "BASE IMPONIBLE MWh (3.6)", "BASE IMPONIBLE MWh (3.6)"},
      {2016, "Label14", "INDUSTRIAL", "INDUSTRIAL"},
      {2016, "Label15", "OTROS USOS", "OTROS USOS"},
      {2016, "Label16", "CUOTA INTEGRA TOTAL  MWh (3.9)", "CUOTA INTEGRA TOTAL  MWh (3.9)"},
  };
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  for (const int ejercicio : {2014, 2016}) {
    const Long secdec = bases.cabecera("560", ejercicio, "2", "03");
    for (const Integer idioma : {0, 1000}) {
      contexto().BaseIdioma = idioma;
      VentanaAutoliquidacion* w = abrir(secdec);
      ASSERT_TRUE(w);
      for (const Rotulo& r : rotulos) {
        if (r.ejercicio != ejercicio) continue;
        EXPECT_EQ(texto(w, QString::fromLatin1(r.control)), QString::fromUtf8(idioma ? r.euskera : r.castellano))
            << r.control << " " << idioma;
      }
      boton(w, u"picCancelar");
    }
  }
}

}  // namespace

// Every 560 window shows its record afresh each time it is activated again:
// what changed the record while another window was active shows.
TEST_F(Ventana560, EachLayoutShowsItsRecordAgainWhenActivatedAgain) {
  struct Caso {
    int ejercicio;
    const char* base;
    const char* campo;
  };
  QMdiArea* area = principal.findChild<QMdiArea*>();
  ASSERT_TRUE(area);
  for (const Caso c : {Caso{2008, "cnuBL560_1", "BasImp"},
                       {2010, "cnuBL560_1", "BasImp"},
                       {2014, "cnuBL560_1", "BasImp"},
                       {2015, "cnuBasImp", "BaseImp"}}) {
    VentanaAutoliquidacion* w = abrir(bases.cabecera("560", c.ejercicio, "2", "03"));
    ASSERT_TRUE(w) << c.ejercicio;
    QMdiSubWindow* otra = area->addSubWindow(new QWidget);
    otra->show();
    area->setActiveSubWindow(otra);
    w->registro().asignarCampo(c.campo, 123400);
    EXPECT_EQ(texto(w, c.base), "") << c.ejercicio;
    area->setActiveSubWindow(w->marco());
    EXPECT_EQ(texto(w, c.base), "1.234,00") << c.ejercicio;
    delete otra;
    w->registro().setModificado(false);
    boton(w, u"picCancelar");
    EXPECT_TRUE(frmZunoListaDeclaraciones::abierta()) << c.ejercicio;
  }
}
