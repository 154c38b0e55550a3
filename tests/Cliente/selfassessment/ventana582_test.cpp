#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "MarcoPunteado.h"
#include "VentanasModales.h"
#include "VentanaDePrueba.h"
#include "selfassessment/582/CZuno582.h"
#include "servicios/Cadenas.h"
#include "ventanas/frmZunoListaErrores.h"

namespace {

struct Ventana582 : VentanaDePrueba {
  Ventana582() { Datos582(bases); }
  Long cabecera582() const { return bases.cabecera("582", 2013, "2", "03"); }

  // Opens a picker by its button and picks the row showing `texto` with a click;
  // false when the list did not open or holds no such row.
  static bool elegirEn(VentanaAutoliquidacion* w, const QString& boton, const char* lista, const QString& texto) {
    pulsar(control(w, boton));
    auto* l = control<QTreeWidget>(w, QLatin1String(lista));
    if (!l->isVisible() || !elegir(l, texto)) return false;
    QApplication::processEvents();
    return true;
  }
  static bool epigrafe(VentanaAutoliquidacion* w, int n, const char* codigo) {
    return elegirEn(w, QStringLiteral("picEpi%1").arg(n), "lsvEpigrafes", QLatin1String(codigo));
  }
  static bool administracion(VentanaAutoliquidacion* w, int n, const QString& texto) {
    return elegirEn(w, QStringLiteral("picAdmCom582_%1").arg(n), "lsvAdmCom", texto);
  }
  // Line `n` with its epigraph, administration and base; false when a pick failed.
  static bool llenarLinea(VentanaAutoliquidacion* w, int n, const char* codigo, const QString& adm, const char* base) {
    if (!epigrafe(w, n, codigo) || !administracion(w, n, adm)) return false;
    teclear(w, QStringLiteral("cnuBL582_%1").arg(n), QLatin1String(base));
    return true;
  }
  static QString linea(VentanaAutoliquidacion* w, const char* prefijo, int n) {
    return texto(w, QLatin1String(prefijo) + QString::number(n));
  }
  // Types the account's four parts, leaving each.
  static void cuenta(VentanaAutoliquidacion* w, const QString& c) {
    teclear(w, "txtEntidad", c.mid(0, 4));
    teclear(w, "txtOficina", c.mid(4, 4));
    teclear(w, "txtDC", c.mid(8, 2));
    teclear(w, "txtCuenta", c.mid(10));
  }
  // The main window active again once a modal window is gone, as the desktop makes it.
  static bool activa(VentanaAutoliquidacion* w) {
    w->window()->activateWindow();
    return QTest::qWaitForWindowActive(w->window());
  }
  Variant columna(const QString& nombre, Long secdec) {
    return bases.valor(QStringLiteral("select %1 from T18_TIPOLOGIA16 where T18_SECDEC = %2").arg(nombre).arg(secdec));
  }
};

// Two lines picked and typed, a refund whose account is refused and then
// taken, the stored row, and the return opened again.
TEST_F(Ventana582, APickedAndTypedRefundSavesWithAGoodAccountOnlyAndOpensAgainAsTyped) {
  const Long secdec = cabecera582();
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Modelo: 582");
  EXPECT_EQ(texto(w, "lblPer"), "1º Trimestre");
  // A new return: nothing reachable on a line but its epigraph picker, no account.
  EXPECT_FALSE(control(w, "picAdmCom582_1")->isEnabled());
  EXPECT_FALSE(control(w, "cnuBL582_1")->isEnabled());
  EXPECT_FALSE(control(w, "txtEntidad")->isVisible());

  ASSERT_TRUE(epigrafe(w, 1, "1.1"));
  EXPECT_EQ(linea(w, "txtEpigrafe582_", 1), "1.1");
  EXPECT_EQ(linea(w, "txtTipoDe582_", 1), "0,010000");
  EXPECT_TRUE(control(w, "picAdmCom582_1")->isEnabled());
  EXPECT_FALSE(control(w, "cnuBL582_1")->isEnabled());
  EXPECT_EQ(w->focusWidget(), control(w, "picEpi1"));

  ASSERT_TRUE(administracion(w, 1, "20 - Diputación Foral de Lorvena"));
  EXPECT_EQ(linea(w, "txtAdmCom582_", 1), "Diputación Foral de Lorvena");
  EXPECT_EQ(linea(w, "txtTipoRe582_", 1), "0,030000");
  EXPECT_EQ(linea(w, "txtTipoDi582_", 1), "0,020000");
  EXPECT_EQ(w->focusWidget(), control(w, "cnuBL582_1"));
  teclear(w, "cnuBL582_1", "1000");
  EXPECT_EQ(linea(w, "cnuCuota582_", 1), "20,00");
  EXPECT_EQ(texto(w, "lblImpIng582"), "20,00");
  EXPECT_EQ(texto(w, "lblImpDev582"), "");
  EXPECT_FALSE(control(w, "txtEntidad")->isVisible());

  // Line 2 with the same epigraph: line 1's administration is taken, another is not.
  ASSERT_TRUE(epigrafe(w, 2, "1.1"));
  EXPECT_FALSE(administracion(w, 2, "20 - Diputación Foral de Lorvena") &&
               linea(w, "txtAdmCom582_", 2) == u"Diputación Foral de Lorvena");
  EXPECT_EQ(linea(w, "txtAdmCom582_", 2), "");
  ASSERT_TRUE(administracion(w, 2, "01 - Andalucía"));
  EXPECT_EQ(linea(w, "txtTipoDi582_", 2), "-0,005000");
  teclear(w, "cnuBL582_2", "10000");
  EXPECT_EQ(linea(w, "cnuCuota582_", 2), "-50,00");
  EXPECT_EQ(texto(w, "lblImpIng582"), "");
  EXPECT_EQ(texto(w, "lblImpDev582"), "30,00");
  EXPECT_EQ(texto(w, "lblCuotaInt582"), "-30,00");
  EXPECT_TRUE(control(w, "txtEntidad")->isVisible());

  // A typed quota near the computed one stands; one too far is refused.
  teclear(w, "cnuCuota582_1", "25");
  EXPECT_EQ(linea(w, "cnuCuota582_", 1), "25,00");
  EXPECT_EQ(texto(w, "lblImpDev582"), "25,00");
  QString aviso;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    aviso = TextoDelMensaje(m);
    m->Aceptar();
  });
  teclear(w, "cnuCuota582_1", "40");
  EXPECT_EQ(aviso, "La cuota no puede ser mayor-menor a 15 euros del valor calculado o el 0,05% del valor absoluto "
                   "de la cuota calculada");
  EXPECT_EQ(linea(w, "cnuCuota582_", 1), "25,00");
  EXPECT_DOUBLE_EQ(g582().leer("Cuota1").toDouble(), 25);
  EXPECT_EQ(w->focusWidget(), control(w, "cnuCuota582_1"));
  ASSERT_TRUE(activa(w));

  // A wrong account: the validation-error list, nothing stored, the window open.
  cuenta(w, QLatin1String(CuentaMala));
  EXPECT_EQ(g582().leer("cuenta").toString(), CuentaMala);
  QStringList errores;
  AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* l) {
    errores = textos(l->formulario().control<QTreeWidget>(u"lstListaErrores"));
    l->accept();
  });
  boton(w, u"picGuardar");
  EXPECT_EQ(errores.join(u' ').contains(u"Número de cuenta corriente erróneo."), true) << errores.join(u'|').toStdString();
  ASSERT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
  EXPECT_TRUE(columna("T18_SECDEC", secdec).isNull());

  ASSERT_TRUE(activa(w));
  teclear(w, "txtDC", "45");
  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
  const std::pair<const char*, Variant> guardadas[] = {
      {"T18_CUENTA", CuentaBuena}, {"T18_CODEPI1", "1.1"},     {"T18_BASIMP1", 100000.0},   {"T18_TIPODEV1", 10000.0},
      {"T18_REX_AC1", "20"},       {"T18_REX_TIPO1", 30000.0}, {"T18_DIF_TIPO1", 20000.0}, {"T18_CUOTA1", 2500.0},
      {"T18_CODEPI2", "1.1"},      {"T18_BASIMP2", 1000000.0}, {"T18_REX_AC2", "01"},      {"T18_DIF_TIPO2", -5000.0},
      {"T18_CUOTA2", -5000.0},     {"T18_CODEPI3", " "},       {"T18_IMPING", 0.0},        {"T18_IMPDEV", -2500.0},
      {"T18_CUOINT", -2500.0},
  };
  for (const auto& [nombre, esperado] : guardadas)
    EXPECT_EQ(columna(QLatin1String(nombre), secdec).toString(), esperado.toString()) << nombre;
  EXPECT_EQ(bases.valor(QStringLiteral("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1").arg(secdec))
                .toDouble(),
            -2500);

  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(linea(w, "txtEpigrafe582_", 2), "1.1");
  EXPECT_EQ(linea(w, "txtAdmCom582_", 2), "Andalucía");
  EXPECT_EQ(linea(w, "cnuBL582_", 1), "1.000,00");
  EXPECT_EQ(linea(w, "cnuCuota582_", 1), "25,00");
  EXPECT_EQ(linea(w, "txtTipoDi582_", 1), "0,020000");
  EXPECT_EQ(linea(w, "txtEpigrafe582_", 3), "");
  EXPECT_EQ(texto(w, "txtDC"), "45");
  EXPECT_EQ(texto(w, "txtCuenta"), "0200051332");
  EXPECT_EQ(texto(w, "lblImpDev582"), "25,00");
}

// A quota typed near the computed one on a return opened unchanged makes it
// modified: saved, it is stored and opens again as typed.
TEST_F(Ventana582, AQuotaTypedNearTheComputedOneOnAnUnchangedReturnIsSaved) {
  const Long secdec = cabecera582();
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  ASSERT_TRUE(llenarLinea(w, 1, "1.1", "20 - Diputación Foral de Lorvena", "1000"));
  boton(w, u"picGuardar");
  ASSERT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());

  w = abrir(secdec);
  ASSERT_TRUE(w);
  ASSERT_FALSE(g582().Modificado());
  teclear(w, "cnuCuota582_1", "25");
  EXPECT_TRUE(g582().Modificado());
  boton(w, u"picGuardar");
  ASSERT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  EXPECT_EQ(columna(QStringLiteral("T18_CUOTA1"), secdec).toString(), "2500");
  EXPECT_EQ(columna(QStringLiteral("T18_CUOINT"), secdec).toString(), "2500");
  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(linea(w, "cnuCuota582_", 1), "25,00");
  boton(w, u"picCancelar");
}

// A base takes no minus sign; a quota does.
TEST_F(Ventana582, AMinusIsRefusedInABaseAndKeptInAQuota) {
  VentanaAutoliquidacion* w = abrir(cabecera582());
  ASSERT_TRUE(w);
  ASSERT_TRUE(epigrafe(w, 1, "1.1"));
  ASSERT_TRUE(administracion(w, 1, "01 - Andalucía"));
  teclear(w, "cnuBL582_1", "-1000");
  EXPECT_EQ(linea(w, "cnuBL582_", 1), "1.000,00");
  EXPECT_EQ(g582().leer("BasImp1").toDouble(), 1000);
  EXPECT_EQ(linea(w, "cnuCuota582_", 1), "-5,00");
  teclear(w, "cnuCuota582_1", "-6");
  EXPECT_EQ(linea(w, "cnuCuota582_", 1), "-6,00");
  EXPECT_EQ(g582().leer("Cuota1").toDouble(), -6);
  Respuestas respuestas({1});
  boton(w, u"picCancelar");
}

// A line stored at an accrued rate no longer in force opens with its rate
// difference and quota from the rates it shows, and counts as modified.
TEST_F(Ventana582, ALineStoredAtAnOldAccruedRateOpensRecomputed) {
  const Long secdec = cabecera582();
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  ASSERT_TRUE(llenarLinea(w, 1, "1.1", "20 - Diputación Foral de Lorvena", "1000"));
  ASSERT_EQ(linea(w, "cnuCuota582_", 1), "20,00");
  boton(w, u"picGuardar");
  ASSERT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  bases.ejecutar({QStringLiteral("update T18_TIPOLOGIA16 set T18_TIPODEV1 = 21000, T18_DIF_TIPO1 = 9000, "
                                 "T18_CUOTA1 = 900, T18_CUOINT = 900, T18_IMPING = 900 where T18_SECDEC = %1")
                      .arg(secdec)});

  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(linea(w, "txtTipoDe582_", 1), "0,010000");
  EXPECT_EQ(linea(w, "txtTipoRe582_", 1), "0,030000");
  EXPECT_EQ(linea(w, "txtTipoDi582_", 1), "0,020000");
  EXPECT_EQ(linea(w, "cnuCuota582_", 1), "20,00");
  EXPECT_EQ(texto(w, "lblImpIng582"), "20,00");
  EXPECT_TRUE(g582().Modificado());
  boton(w, u"picGuardar");
  ASSERT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  EXPECT_EQ(columna(QStringLiteral("T18_DIF_TIPO1"), secdec).toString(), "20000");
  EXPECT_EQ(columna(QStringLiteral("T18_CUOTA1"), secdec).toString(), "2000");
}

// The epigraph list opens on the line's own code; on an empty line, on its first row.
TEST_F(Ventana582, TheEpigraphListOpensOnTheLinesOwnCode) {
  VentanaAutoliquidacion* w = abrir(cabecera582());
  ASSERT_TRUE(w);
  ASSERT_TRUE(epigrafe(w, 1, "1.3"));
  auto* lista = control<QTreeWidget>(w, QStringLiteral("lsvEpigrafes"));
  const auto abierta = [&](int n) {
    pulsar(control(w, QStringLiteral("picEpi%1").arg(n)));
    EXPECT_TRUE(lista->isVisible());
    const QString actual = lista->currentItem() ? lista->currentItem()->text(0) : QString();
    QTest::keyClick(lista, Qt::Key_Escape);
    return actual;
  };
  EXPECT_EQ(abierta(1), "1.3");
  EXPECT_EQ(abierta(2), lista->topLevelItem(0)->text(0));
  EXPECT_NE(lista->topLevelItem(0)->text(0), "1.3");
  EXPECT_EQ(linea(w, "txtEpigrafe582_", 1), "1.3");
}

// To pay, the account is not checked; Delete in an epigraph box empties its line.
TEST_F(Ventana582, AReturnToPaySavesWithoutAnAccountCheckAndDeleteEmptiesALine) {
  const Long secdec = cabecera582();
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  for (int n : {1, 2}) {
    ASSERT_TRUE(epigrafe(w, n, n == 1 ? "1.3" : "1.1"));
    ASSERT_TRUE(administracion(w, n, n == 1 ? "09 - Cataluña" : "20 - Diputación Foral de Lorvena"));
    teclear(w, QStringLiteral("cnuBL582_%1").arg(n), "100");
  }
  EXPECT_EQ(linea(w, "cnuCuota582_", 1), "4,80");
  EXPECT_EQ(texto(w, "lblImpIng582"), "6,80");
  auto* epi2 = control<QLineEdit>(w, "txtEpigrafe582_2");
  pulsar(epi2);
  QTest::keyClick(epi2, Qt::Key_Delete);
  for (const char* prefijo : {"txtEpigrafe582_", "txtAdmCom582_", "cnuBL582_", "cnuCuota582_", "txtTipoDi582_"})
    EXPECT_EQ(linea(w, prefijo, 2), "") << prefijo;
  EXPECT_FALSE(control(w, "cnuBL582_2")->isEnabled());
  EXPECT_EQ(texto(w, "lblImpIng582"), "4,80");
  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  EXPECT_EQ(columna("T18_CUOINT", secdec).toDouble(), 480);
  EXPECT_EQ(columna("T18_CODEPI2", secdec).toString(), " ");
  EXPECT_EQ(columna("T18_CUENTA", secdec).toString(), "");
}

// Each part of the account keeps its place, filled with blanks; the boxes
// take capitals and the accepted signs only, no more than their part.
TEST_F(Ventana582, TheRefundAccountIsBuiltFromItsFourPartsEachInItsPlace) {
  VentanaAutoliquidacion* w = abrir(cabecera582());
  ASSERT_TRUE(w);
  ASSERT_TRUE(epigrafe(w, 1, "1.1"));
  ASSERT_TRUE(administracion(w, 1, "01 - Andalucía"));
  teclear(w, "cnuBL582_1", "100");
  ASSERT_TRUE(control(w, "txtEntidad")->isVisible());
  EXPECT_EQ(g582().leer("cuenta").toString(), "");
  teclear(w, "txtEntidad", "2100");
  teclear(w, "txtOficina", "38");
  EXPECT_EQ(g582().leer("cuenta").toString(), QStringLiteral("210038") + QString(14, u' '));
  teclear(w, "txtCuenta", "a#b123456789");
  EXPECT_EQ(texto(w, "txtCuenta"), "AB12345678");
  EXPECT_EQ(g582().leer("cuenta").toString(), QStringLiteral("210038    AB12345678"));
  teclear(w, "txtEntidad", "21000");
  EXPECT_EQ(texto(w, "txtEntidad"), "2100");
  EXPECT_EQ(g582().leer("cuenta").toString().size(), 20);
}

TEST_F(Ventana582, InBasqueCaptionsAndNamesAreTheBasqueOnes) {
  contexto().BaseIdioma = 1000;
  VentanaAutoliquidacion* w = abrir(cabecera582());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Eredua: 582");
  const std::pair<const char*, const char*> captions[] = {
      {"lblDevengado", "Sortua"},        {"lblReexpedido", "Berriro igorria"}, {"lblAdmCom", "Adm. Eskuduna"},
      {"lblTipoDife1", "arteko diferen."}, {"lblEntidad", "B. gakoa"},        {"lblOficina", "S. gakoa"},
      {"lblImpADev", "Itzultzeko zenbatekoa"}, {"lblCuotaInt", "Kuota osoa, guztira"},
  };
  for (const auto& [etiqueta, caption] : captions) EXPECT_EQ(texto(w, etiqueta), caption) << etiqueta;
  ASSERT_TRUE(epigrafe(w, 1, "1.1"));
  auto* lista = control<QTreeWidget>(w, "lsvEpigrafes");
  EXPECT_EQ(lista->headerItem()->text(1), "Descripción");  // the same in both languages
  EXPECT_EQ(elemento(lista, "1.1")->text(1), "1.1 epigrafea");
  ASSERT_TRUE(administracion(w, 1, "20 - Diputación Foral de Lorvena (eu)"));
  EXPECT_EQ(linea(w, "txtAdmCom582_", 1), "Diputación Foral de Lorvena (eu)");
  teclear(w, "cnuBL582_1", "1000");
  QString aviso;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    aviso = TextoDelMensaje(m);
    m->Aceptar();
  });
  teclear(w, "cnuCuota582_1", "100");
  // The quota message is Spanish whatever the language.
  EXPECT_TRUE(aviso.startsWith("La cuota no puede ser mayor-menor a 15 euros")) << aviso.toStdString();
}

// Tab goes from a base to its quota the first time as every time after:
// the line picked and its base typed, each key lands on the next of the
// line's order.
TEST_F(Ventana582, TabGoesFromABaseToItsQuotaTheFirstTimeAsEveryTimeAfter) {
  VentanaAutoliquidacion* w = abrir(cabecera582());
  ASSERT_TRUE(w);
  ASSERT_TRUE(epigrafe(w, 1, "1.1"));
  ASSERT_TRUE(administracion(w, 1, "20 - Diputación Foral de Lorvena"));
  auto* base = control<QLineEdit>(w, "cnuBL582_1");
  ASSERT_EQ(w->focusWidget(), base);
  QTest::keyClicks(base, "1000");
  for (int vez = 1; vez <= 2; ++vez) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cnuCuota582_1") << vez;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "picEpi2") << vez;
    base->setFocus(Qt::BacktabFocusReason);
  }
  g582().setModificado(false);
  boton(w, u"picCancelar");
}

// Aceptar and Cancelar, focused by Tab, show the dotted focus frame; left, they do not.
TEST_F(Ventana582, AceptarAndCancelarShowTheDottedFocusFrameWhileFocused) {
  VentanaAutoliquidacion* w = abrir(cabecera582());
  ASSERT_TRUE(w);
  for (const char* nombre : {"picGuardar", "picCancelar"}) {
    QWidget* b = control(w, QLatin1String(nombre));
    b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(b->hasFocus()) << nombre;
    EXPECT_TRUE(MarcoPunteado(b->grab().toImage())) << nombre;
    control(w, "picEpi1")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(MarcoPunteado(b->grab().toImage())) << nombre;
  }
}

}  // namespace

// The administration list shows each rate as the rate boxes show it.
// A line without an epigraph greys its administration picker as its boxes,
// E0E0E0, and takes it out of the tab order; an epigraph makes it white.
TEST_F(Ventana582, TheAdministrationPickerOfALineWithoutAnEpigraphIsGreyE0E0E0) {
  VentanaAutoliquidacion* w = abrir(cabecera582());
  ASSERT_TRUE(w);
  auto* boton = control(w, "picAdmCom582_1");
  const auto fondo = [&] { return boton->grab().toImage().pixelColor(1, 1); };
  EXPECT_FALSE(boton->isEnabled());
  EXPECT_EQ(boton->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(fondo(), QColor(0xE0, 0xE0, 0xE0));
  ASSERT_TRUE(epigrafe(w, 1, "1.3"));
  EXPECT_TRUE(boton->isEnabled());
  EXPECT_EQ(fondo(), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(control(w, "picAdmCom582_2")->grab().toImage().pixelColor(1, 1), QColor(0xE0, 0xE0, 0xE0));
}

TEST_F(Ventana582, TheAdministrationListShowsItsRatesFormatted) {
  VentanaAutoliquidacion* w = abrir(cabecera582());
  ASSERT_TRUE(w);
  ASSERT_TRUE(epigrafe(w, 1, "1.3"));
  pulsar(control(w, "picAdmCom582_1"));
  auto* l = control<QTreeWidget>(w, "lsvAdmCom");
  ASSERT_TRUE(l->isVisible());
  QStringList tipos;
  for (int i = 0; i < l->topLevelItemCount(); ++i)
    if (l->topLevelItem(i)->text(0).startsWith(u"09") || l->topLevelItem(i)->text(0).startsWith(u"20"))
      tipos << l->topLevelItem(i)->text(1);
  EXPECT_EQ(tipos, QStringList({"0,448000", "0,400000"}));
  for (int c = 2; c < l->columnCount(); ++c) EXPECT_TRUE(l->isColumnHidden(c));
  QTest::keyClick(l, Qt::Key_Escape);
}

// Leaving boxes that were not changed marks nothing: Cancelar closes without
// a question; a base typed over or another administration picked still asks.
TEST_F(Ventana582, LeavingUnchangedBoxesMarksNothingAndAChangeStillAsks) {
  const Long secdec = cabecera582();
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  ASSERT_TRUE(llenarLinea(w, 1, "1.1", "20 - Diputación Foral de Lorvena", "1000"));
  ASSERT_TRUE(llenarLinea(w, 2, "1.3", "09 - Cataluña", "100"));
  boton(w, u"picGuardar");
  ASSERT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());

  w = abrir(secdec);
  ASSERT_TRUE(w);
  {
    SinModales sinPreguntas;
    for (const char* caja : {"cnuBL582_1", "cnuCuota582_1", "cnuBL582_1"}) {
      pulsar(control(w, QLatin1String(caja)));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_FALSE(g582().Modificado());
    boton(w, u"picCancelar");
    EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  }

  const std::function<void(VentanaAutoliquidacion*)> cambios[] = {
      [](VentanaAutoliquidacion* v) { teclear(v, "cnuBL582_1", "2000"); },
      [](VentanaAutoliquidacion* v) { EXPECT_TRUE(administracion(v, 2, "01 - Andalucía")); },
  };
  for (const auto& cambiar : cambios) {
    w = abrir(secdec);
    ASSERT_TRUE(w);
    cambiar(w);
    Respuestas respuestas({2, 1});
    boton(w, u"picCancelar");
    EXPECT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
    boton(w, u"picCancelar");
    EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
    EXPECT_EQ(respuestas.textos, QStringList(2, CadenaIdioma(88)));
  }
}
