/*
 * Drives the return windows of models 562 and 563 as a user would and compares what they show with
 * what the database holds. The usual path puts a header, and sometimes a model row, straight into
 * the database, opens it with abrir, types with teclear and leaves by picGuardar or picCancelar,
 * back to the list of returns. Edits live in the shared records g562() and g563(), whose
 * Modificado flag decides whether saving writes and cancelling asks. The answer to a modal window
 * must be registered with AlAbrirse before the action that raises it. Amounts are stored in
 * hundredths, rates in millionths: 1234 is 12,34 and 61710000 is 61,710000.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "BasesAutoliquidacion.h"
#include "DiscoLleno.h"
#include "VentanaDePrueba.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "binding/ComprobarCambios.h"
#include "cajanum/CajaNum.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "selfassessment/562/cZuno562.h"
#include "selfassessment/563/cZuno563.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "servicios/Filtros.h"
#include "servicios/Periodos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "ventanas/Errores.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

// A return window of model 562 or 563 driven as a user.
struct VentanaDePrueba562 : VentanaDePrueba {
  // A return of model 562 stored outside the program, line 1 holding `codigo`,
  // `base`, `tipo` and `cuota` as stored, and no other amount.
  Long guardada562(const char* codigo, double base, double tipo, double cuota) {
    // The header comes first because its T02_SECDEC is the key that ties the model row to it.
    const Long secdec = bases.cabecera("562", 2010, "2", "03");
    bases.ejecutar({QStringLiteral("insert into T05_TIPOLOGIA3 (T05_SECDEC, T05_CODEPI1, T05_BASIMP1, T05_TIPO1, "
                                   "T05_CUOTA1, T05_CODEPI2, T05_TIPO2, T05_CODEPI3, T05_TIPO3, T05_CODEPI4, T05_TIPO4, "
                                   "T05_CUOTAINTEGRA, T05_CUOTA) values (%1, '%2', %3, %4, %5, '2', 6250000, '3', "
                                   "28700000, '4', 47820000, %5, %5)")
                        .arg(secdec)
                        .arg(QLatin1String(codigo))
                        .arg(base)
                        .arg(tipo)
                        .arg(cuota)});
    return secdec;
  }
};

// What the round trip of a model types and reads.
struct Modelo {
  const char* modelo;
  const char* tabla;  // its prefix
  const char* sufijo;  // of its controls' names: "562_"
  const char* deducciones;  // the deductions box
  const char* bruta;        // the gross quota's label
  const char* liquida;      // the amount to pay's label
  const char* titulo;
  // Line 1: base 12,34; line 2: base 1.000,00; deductions 100,00.
  const char* cuota1;
  const char* cuota2;
  const char* cuotaBruta;
  // The gross quota less the 100,00 of deductions.
  const char* aIngresar;
};
// Worked for 562: 12,34 at 61,71 gives 761,5014, shown as 761,50; 1.000,00 at 6,25 gives 6.250,00;
// together 7.011,50, and 6.911,50 once the deductions are taken off. A change in the rates of the
// test database changes these texts too.
const Modelo modelos[] = {
    {"562", "T05", "562_", "cnuCuota562_6", "lblCuota562_5", "lblCuota562_7", "Modelo: 562", "761,50", "6.250,00",
     "7.011,50", "6.911,50"},
    {"563", "T06", "563_", "cnuCuota563_3", "lblCuota563_3", "lblCuota563_4", "Modelo: 563", "11.269,88", "714.630,00",
     "725.899,88", "725.799,88"},
};

// Joins prefix, model suffix and line number: "cnuBL", "562_" and 1 give "cnuBL562_1".
QString nombre(const Modelo& m, const char* prefijo, int linea) {
  return QLatin1String(prefijo) + QLatin1String(m.sufijo) + QString::number(linea);
}

// Runs the same round trip for both models, with the control names and expected amounts taken from
// the table above. Each amount is checked three times: in the window after typing, in the row
// after saving, and in the window opened again from that row.
TEST_F(VentanaDePrueba562, AReturnTypedSavedAndOpenedAgainShowsWhatWasTypedAndIsStored) {
  for (const Modelo& m : modelos) {
    const Long secdec = bases.cabecera(m.modelo, 2010, "2", "03");
    VentanaAutoliquidacion* w = abrir(secdec);
    ASSERT_TRUE(w) << m.modelo;
    EXPECT_FALSE(frmZunoListaDeclaraciones::abierta());
    EXPECT_EQ(w->windowTitle(), m.titulo);
    EXPECT_EQ(texto(w, "lblDNI"), "11111111H");
    EXPECT_EQ(texto(w, "lblDec"), "GARCÍA S.L.");
    EXPECT_EQ(texto(w, "lblEjer"), "2010");
    EXPECT_EQ(texto(w, "lblPer"), "1º Trimestre");
    EXPECT_EQ(texto(w, "lblCAE"), "ES00020AB001X");
    EXPECT_EQ(texto(w, nombre(m, "lblEpigrafe", 1)), "1");
    EXPECT_EQ(control(w, nombre(m, "lblEpigrafe", 1))->toolTip(), QStringLiteral("Producto %1 1").arg(m.modelo));
    // Nothing typed yet: blank boxes, the amount to pay as zero, rates with six decimals.
    EXPECT_EQ(texto(w, nombre(m, "cnuBL", 1)), "");
    EXPECT_EQ(texto(w, m.bruta), "");
    EXPECT_EQ(texto(w, m.liquida), "0,00");
    EXPECT_EQ(texto(w, nombre(m, "lblTipo", 2)), m.modelo == QLatin1String("562") ? "6,250000" : "714,630000");

    teclear(w, nombre(m, "cnuBL", 1), "12,34");
    EXPECT_EQ(texto(w, nombre(m, "cnuBL", 1)), "12,34");
    EXPECT_EQ(texto(w, nombre(m, "cnuCuota", 1)), m.cuota1);
    teclear(w, nombre(m, "cnuBL", 2), "1000");
    teclear(w, m.deducciones, "100");
    EXPECT_EQ(texto(w, nombre(m, "cnuBL", 2)), "1.000,00");
    EXPECT_EQ(texto(w, nombre(m, "cnuCuota", 2)), m.cuota2);
    EXPECT_EQ(texto(w, m.bruta), m.cuotaBruta);
    EXPECT_EQ(texto(w, m.deducciones), "100,00");
    EXPECT_EQ(texto(w, m.liquida), m.aIngresar);

    boton(w, u"picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
    ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
    const QString t = QLatin1String(m.tabla);
    // The two arg() calls fill only %1 and %2, which gives T05_TIPOLOGIA3 for 562 and
    // T06_TIPOLOGIA4 for 563. %3 stays open until the lambda below supplies the return's key.
    const QString fila = QStringLiteral("from %1_TIPOLOGIA%2 where %1_SECDEC = %3").arg(t).arg(m.modelo[2] == '2' ? 3 : 4);
    const auto valor = [&](const char* columna) {
      return bases.valor(QStringLiteral("select %1_%2 ").arg(t, QLatin1String(columna)) + fila.arg(secdec)).toString();
    };
    EXPECT_EQ(valor("CODEPI1"), "1");
    EXPECT_EQ(valor("BASIMP1"), "1234");
    EXPECT_EQ(valor("BASIMP2"), "100000");
    EXPECT_EQ(valor("DEDUCCUOTA"), "10000");
    // Dropping the separators turns the text shown into the stored hundredths: 6.911,50 becomes
    // 691150. This holds only because the text has exactly two decimals.
    EXPECT_EQ(valor("CUOTA"), QString(m.aIngresar).remove(u'.').remove(u','));
    // Saving also copies the amount to pay into the header, so both tables must agree.
    EXPECT_EQ(columna("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1", secdec).toString(),
              QString(m.aIngresar).remove(u'.').remove(u','));

    w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, nombre(m, "cnuBL", 1)), "12,34");
    EXPECT_EQ(texto(w, nombre(m, "cnuCuota", 2)), m.cuota2);
    EXPECT_EQ(texto(w, m.liquida), m.aIngresar);
    boton(w, u"picCancelar");  // nothing changed: no question
    EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
    EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
  }
}

// A save on a full disk (the database file or its journal) keeps the version
// saved last, says the disk is full naming the return, and the window stays
// with what was typed; once there is room, the same window saves it.
TEST_F(VentanaDePrueba562, ASaveOnAFullDiskKeepsTheLastSavedVersionAndTheWindowWhatWasTyped) {
  const Long secdec = bases.cabecera("562", 2010, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuBL562_1", "12,34");
  boton(w, u"picGuardar");
  // Reads straight from the table, past the window and its record, so it tells what was really
  // saved.
  const auto base = [&](int linea) {
    return bases.valor(QStringLiteral("select T05_BASIMP%1 from T05_TIPOLOGIA3 where T05_SECDEC = %2")
                           .arg(linea)
                           .arg(secdec))
        .toString();
  };
  ASSERT_EQ(base(1), "1234");
  w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuBL562_2", "1000");
  // The second turn starts from the window the first one left, so it also shows that a failed save
  // can be tried again without typing anything.
  for (const DiscoLleno::Archivo archivo : {DiscoLleno::Base, DiscoLleno::Diario}) {
    SCOPED_TRACE(archivo);
    QString causa;
    AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
      causa = e->formulario().control<QPlainTextEdit>(u"txtCausa")->toPlainText();
      pulsar(e->formulario().control(u"cmdAceptar"));
    });
    {
      // The disk is full only while this object lives. The block ends it before the checks, which
      // read the database again.
      const DiscoLleno lleno(archivo);
      boton(w, u"picGuardar");
    }
    EXPECT_EQ(causa, "La declaración 562, 2010, 1º Trimestre no se ha guardado: el disco está lleno. Queda como se "
                     "guardó la última vez, y lo tecleado sigue en la ventana. Libere espacio en el disco y vuelva a "
                     "guardarla.");
    EXPECT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
    EXPECT_EQ(texto(w, "cnuBL562_2"), "1.000,00");
    EXPECT_EQ(base(1), "1234");
    EXPECT_EQ(base(2), "0");
  }
  // Nothing is typed again here: the amount stored comes from what the window kept through both
  // failures.
  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  EXPECT_EQ(base(2), "100000");
}

// The base of 12,34 stays put while different quotas are typed over the computed 761,50. A
// positive amount, near or far, ends as 761,50, while zero, blank or negative leaves the quota
// empty and the amount to pay at 0,00.
TEST_F(VentanaDePrueba562, APositiveQuotaTypedGivesWayToTheComputedOneAndAnyOtherClearsIt) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("562", 2010, "2", "03"));
  ASSERT_TRUE(w);
  teclear(w, "cnuBL562_1", "12,34");
  // Entered and left unchanged: shown again, nothing marked.
  g562().setModificado(false);
  pulsar(control(w, "cnuCuota562_1"));
  QTest::keyClick(control(w, "cnuCuota562_1"), Qt::Key_Tab);
  EXPECT_FALSE(g562().Modificado());
  // The order matters, since each case starts from the quota the one before it left. "761,5"
  // follows a cleared quota, so it brings the computed amount back, and "5" and "900" are typed
  // over 761,50 and give way to it.
  struct Caso {
    const char* tecleado;
    const char* cuota;
    const char* bruta;
    const char* aIngresar;
  } casos[] = {
      {"5", "761,50", "761,50", "761,50"}, {"0", "", "", "0,00"},       {"761,5", "761,50", "761,50", "761,50"},
      {"", "", "", "0,00"},                {"900", "761,50", "761,50", "761,50"}, {"-5", "", "", "0,00"},
  };
  for (const Caso& c : casos) {
    // The flag is lowered before each case, so that the check at the end speaks of this quota and
    // not of an earlier one. It must rise even when the quota shown ends up the same, as with "5".
    g562().setModificado(false);
    teclear(w, "cnuCuota562_1", QString::fromLatin1(c.tecleado));
    EXPECT_EQ(texto(w, "cnuCuota562_1"), c.cuota) << c.tecleado;
    EXPECT_EQ(texto(w, "lblCuota562_5"), c.bruta) << c.tecleado;
    EXPECT_EQ(texto(w, "lblCuota562_7"), c.aIngresar) << c.tecleado;
    EXPECT_TRUE(g562().Modificado()) << c.tecleado;
  }
  // A cleared quota comes back when its base changes.
  teclear(w, "cnuBL562_1", "20");
  EXPECT_EQ(texto(w, "cnuCuota562_1"), "1.234,20");
  EXPECT_EQ(texto(w, "lblCuota562_7"), "1.234,20");
}

// A stored quota that disagrees with its base: retyping the base with a
// digit recomputes the line; editing without a digit 1 to 9 does not.
TEST_F(VentanaDePrueba562, ABaseRetypedWithADigitRecomputesItsLineEvenAtTheSameAmount) {
  // The code and rate are those in force, so opening keeps the stored 9,99 although 10,00 at 61,71
  // gives 617,10. The mismatch makes a recomputation visible.
  const Long secdec = guardada562("1", 1000, 61710000, 999);
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "cnuCuota562_1"), "9,99");
  auto* base = control<QLineEdit>(w, "cnuBL562_1");
  pulsar(base);
  QTest::keyClick(base, Qt::Key_End);
  // Takes the ",00" off 10,00 and types it again, so the only digits pressed are zeros and the
  // amount stays the same.
  for (int i = 0; i < 3; ++i) QTest::keyClick(base, Qt::Key_Backspace);
  QTest::keyClicks(base, ",00");
  QTest::keyClick(base, Qt::Key_Tab);
  EXPECT_EQ(texto(w, "cnuBL562_1"), "10,00");
  EXPECT_EQ(texto(w, "cnuCuota562_1"), "9,99");
  EXPECT_FALSE(g562().Modificado());

  // The amount is still 10,00, but this time a 1 has been typed, and that alone makes the line
  // recompute.
  teclear(w, "cnuBL562_1", "10");
  EXPECT_EQ(texto(w, "cnuBL562_1"), "10,00");
  EXPECT_EQ(texto(w, "cnuCuota562_1"), "617,10");
  EXPECT_TRUE(g562().Modificado());
}

// A digit pressed with Ctrl or Alt types nothing and marks no base: the line
// keeps its stored quota; with Shift the digit still marks it.
TEST_F(VentanaDePrueba562, ADigitWithCtrlOrAltMarksNoBaseAndWithShiftItDoes) {
  // The main row's 1 as X11 sends it, with xkb's codes: keycode 10 and the keysym of what it types.
  const struct {
    const char* tecla;
    int key;
    Qt::KeyboardModifiers modificadores;
    // The native values that go with each key: 0x31 is the keysym of "1" and 0x21 that of "!", and
    // the state holds the X11 bit of the modifier, 0x1 for Shift, 0x4 for Control and 0x8 for Alt.
    quint32 keysym, estado;
    const char* texto;
    const char* cuota;
  } casos[] = {
      {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, 0x31, 0x4, "1", "9,99"},
      {"Alt+1", Qt::Key_1, Qt::AltModifier, 0x31, 0x8, "1", "9,99"},
      {"Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, 0x21, 0x1, "!", "617,10"},
  };
  contexto().global<TecladoXkb>().codigos = true;
  // An ASSERT that fails returns from the test at once. The guard puts the setting back on that
  // path as well, so later tests do not inherit it.
  const auto comoAntes = qScopeGuard([] { contexto().global<TecladoXkb>().codigos = false; });
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecla);
    VentanaAutoliquidacion* w = abrir(guardada562("1", 1000, 61710000, 999));
    ASSERT_TRUE(w);
    auto* base = control<QLineEdit>(w, "cnuBL562_1");
    pulsar(base);
    QTest::keyClick(base, Qt::Key_End);
    // The events are built by hand because QTest::keyClick has no way to pass the native key code,
    // keysym and state.
    for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent tecla(tipo, c.key, c.modificadores, 10, c.keysym, c.estado, QString::fromLatin1(c.texto));
      QApplication::sendEvent(base, &tecla);
    }
    QTest::keyClick(base, Qt::Key_Tab);
    // The base reads 10,00 in all three cases, as "!" is not kept either. Only the quota tells
    // whether the key marked the base: 9,99 as stored, or 617,10 recomputed.
    EXPECT_EQ(texto(w, "cnuBL562_1"), "10,00");
    EXPECT_EQ(texto(w, "cnuCuota562_1"), c.cuota);
    w->Descargar();
  }
}

// 99999999999 at 61,71 gives 6.170.999.999.938,29, which has 13 digits before the comma and 15
// with its decimals. The message only warns: the quota stays on show and the focus returns to the
// base, where it can be corrected.
TEST_F(VentanaDePrueba562, AQuotaOfMoreThanThirteenDigitsSaysSoAndTheFocusGoesBackToItsBase) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("562", 2010, "2", "03"));
  ASSERT_TRUE(w);
  QString aviso;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    aviso = TextoDelMensaje(m);
    m->Aceptar();
  });
  teclear(w, "cnuBL562_1", "99999999999");
  EXPECT_EQ(aviso, "La cuota no puede tener más de 13 dígitos");
  EXPECT_EQ(texto(w, "cnuCuota562_1"), "6.170.999.999.938,29");
  // The box the window gives the focus to as it is active again.
  EXPECT_EQ(w->focusWidget(), control(w, "cnuBL562_1"));
}

TEST_F(VentanaDePrueba562, APasteTooLongForABaseIsRefusedWholeWithATipInTheUsersLanguageAndOneThatFitsIsTaken) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("562", 2010, "2", "03"));
  ASSERT_TRUE(w);
  auto* base = control<cajanum::CajaNum>(w, "cnuBL562_1");
  // Pastes as a user does, over a selection of the whole box, so what is pasted replaces the
  // content and is not added to it.
  const auto pegar = [&](const char* pegado) {
    QTest::mouseClick(base, Qt::LeftButton);
    base->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(pegado));
    QTest::keyClick(base, Qt::Key_V, Qt::ControlModifier);
  };
  pegar("1234567890123456789");
  EXPECT_TRUE(QToolTip::isVisible());
  // The limit is asked of the box itself, so the test holds if the maximum changes.
  EXPECT_EQ(QToolTip::text(), "El importe más alto que admite esta casilla es " + base->maximo());
  EXPECT_EQ(base->text(), "");
  pegar("1234,5");
  QTest::keyClick(base, Qt::Key_Tab);
  EXPECT_EQ(texto(w, "cnuBL562_1"), "1.234,50");
}

TEST_F(VentanaDePrueba562, SavingAReturnNotChangedWritesNothing) {
  // The stored quota matches its base, 12,34 at 61,71, and the rate is in force. Otherwise opening
  // would recompute the line, mark the return as modified and make the save write.
  const Long guardada = guardada562("1", 1234, 61710000, 76150);
  const Long nueva = bases.cabecera("562", 2010, "2", "03");
  for (const Long secdec : {guardada, nueva}) {
    VentanaAutoliquidacion* w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_FALSE(g562().Modificado());
    boton(w, u"picGuardar");
    EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
  }
  // The header's amount was never written: it is still 0.
  EXPECT_EQ(columna("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1", guardada).toDouble(), 0);
  // The new return had a header only, and opening and accepting it must not create its model row.
  EXPECT_TRUE(columna("select T05_SECDEC from T05_TIPOLOGIA3 where T05_SECDEC = %1", nueva).isNull());
}

TEST_F(VentanaDePrueba562, CancelOrCloseAfterAChangeAsksAndKeepsTheEditsOrDropsThem) {
  const Long secdec = bases.cabecera("562", 2010, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuBL562_1", "12,34");
  QStringList preguntas;
  // Registers one answer for the next message, so it is called again before each attempt to close.
  // The handler runs after this lambda has returned, so it takes aceptar by value; preguntas
  // belongs to the test and can go by reference.
  const auto responder = [&](bool aceptar) {
    AlAbrirse<frmZunoMsgBox>([&preguntas, aceptar](frmZunoMsgBox* m) {
      preguntas << m->formulario().control<QLabel>(u"lblTitulo")->text() + u'|' +
                       TextoDelMensaje(m);
      aceptar ? m->Aceptar() : m->Cancelar();
    });
  };
  responder(false);
  boton(w, u"picCancelar");
  responder(false);
  // The frame's own close box must ask the same question as Cancelar, and a refusal must leave the
  // window open with its edits.
  w->marco()->close();
  QApplication::processEvents();
  ASSERT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
  EXPECT_EQ(texto(w, "cnuBL562_1"), "12,34");
  EXPECT_EQ(preguntas, QStringList(2, QStringLiteral("Cambios pendientes de guardar|Si cierra el formulario perderá "
                                                     "los cambios realizados. ¿Desea continuar?")));
  responder(true);
  boton(w, u"picCancelar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
  EXPECT_TRUE(columna("select T05_SECDEC from T05_TIPOLOGIA3 where T05_SECDEC = %1", secdec).isNull());
  // The record outlives the window, so dropping the edits must also lower its flag.
  EXPECT_FALSE(g562().Modificado());
}

// The close box of a return window goes back to the list of returns, as Cancel does.
TEST_F(VentanaDePrueba562, TheCloseBoxGoesBackToTheListOfReturns) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("562", 2010, "2", "03"));
  ASSERT_TRUE(w);
  EXPECT_FALSE(frmZunoListaDeclaraciones::abierta());
  w->marco()->close();
  QApplication::processEvents();
  // processEvents does not delete objects that wait on deleteLater here, as no event loop is
  // running. Delivering those deletions by hand lets the checks below see what is really left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::abierta();
  ASSERT_TRUE(lista);
  EXPECT_TRUE(lista->isVisible());
}

// A stored return whose codes or rates are no longer the ones in force shows
// the lines in force with their quotas recomputed, and counts as modified.
TEST_F(VentanaDePrueba562, AStoredLineWhoseRateIsNoLongerInForceIsRecomputedOnOpening) {
  const Long secdec = guardada562("9", 1234, 1000000, 1234);
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "lblEpigrafe562_1"), "1");
  EXPECT_EQ(texto(w, "lblTipo562_1"), "61,710000");
  EXPECT_EQ(texto(w, "cnuCuota562_1"), "761,50");
  EXPECT_EQ(texto(w, "lblCuota562_7"), "761,50");
  EXPECT_TRUE(g562().Modificado());
  // Nothing was typed, yet the row is rewritten, because the recomputation on opening already
  // counts as a change.
  boton(w, u"picGuardar");
  EXPECT_EQ(columna("select T05_CODEPI1 from T05_TIPOLOGIA3 where T05_SECDEC = %1", secdec).toString(), "1");
  EXPECT_EQ(columna("select T05_CUOTA1 from T05_TIPOLOGIA3 where T05_SECDEC = %1", secdec).toDouble(), 76150);
}

TEST_F(VentanaDePrueba562, ATextTheBinderCannotReadIsReportedAndTheWindowKeepsIt) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("562", 2010, "2", "03"));
  ASSERT_TRUE(w);
  auto* base = control<QLineEdit>(w, "cnuBL562_1");
  pulsar(base);
  // setText puts the letter in without any key event, past whatever the box does with typed keys,
  // so the failure comes when the box is left and its text is read.
  base->setText(QStringLiteral("12A"));
  QString informe;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
    informe = e->formulario().control<QLineEdit>(u"txtError(1)")->text();
    pulsar(e->formulario().control(u"cmdAceptar"));
  });
  QTest::keyClick(base, Qt::Key_Tab);
  EXPECT_EQ(informe, "frmZuno562.cnuBL562_1_LostFocus");
  EXPECT_EQ(base->text(), "12A");
  EXPECT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
}

TEST_F(VentanaDePrueba562, InBasqueEveryCaptionAndDescriptionIsTheBasqueOne) {
  // Set before the window opens, since captions, title and descriptions are checked as they stand
  // right after opening.
  contexto().BaseIdioma = 1000;
  VentanaAutoliquidacion* w = abrir(bases.cabecera("563", 2010, "2", "03"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Eredua: 563");
  const std::pair<const char*, const char*> captions[] = {
      {"lblDatosDte", "Aitortzailearen datuak"}, {"lblBaseLiq", "Oinarri likidagarria"}, {"lblTipo", "Zerga tasa"},
      {"lblCuotaIng", "Ordaintzeko kuota likidoa"}, {"lblTitCAE", "JEK"}, {"lblGuardar", "&Ados"},
  };
  for (const auto& [etiqueta, caption] : captions) EXPECT_EQ(texto(w, etiqueta), caption) << etiqueta;
  // The numbers go in the opposite order to the header's: "2", "03" there, 3, 2 here.
  EXPECT_EQ(texto(w, "lblPer"), DameStringPeriodo(3, 2));
  EXPECT_EQ(control(w, "lblEpigrafe563_2")->toolTip(), "563 2 produktua");
}

}  // namespace

// The walk's last step shows each modified record again in its window when
// that window is open, and opens no window for the others.
TEST_F(VentanaDePrueba562, TheLastStepOfTheWalkShowsOnlyOpenWindowsAgain) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("562", 2010, "2", "03"));
  ASSERT_TRUE(w);
  // Writes to the record behind the window's back. The boxes are expected to show these amounts
  // only after the last step of the walk.
  Asignar(g562(), "BasImp1", 1234.0);  // hundredths
  Asignar(g562(), "Cuota1", 76150.0);
  Asignar(g562(), "Modificado", true);
  // This record is modified but has no window, so the step must pass over it without opening one.
  Asignar(g563(), "Modificado", true);
  ComprobarCambios(4, nullptr, {});
  EXPECT_EQ(texto(w, "cnuBL562_1"), "12,34");
  EXPECT_EQ(texto(w, "cnuCuota562_1"), "761,50");
  int abiertas = 0;
  // allWidgets also returns hidden widgets, so a second window would be counted even if it had
  // been created and never shown.
  for (QWidget* v : QApplication::allWidgets()) abiertas += qobject_cast<VentanaAutoliquidacion*>(v) != nullptr;
  EXPECT_EQ(abiertas, 1);
  Asignar(g563(), "Modificado", false);
}

// One damaged header among good returns (a Null model, a Null fiscal year, a
// period its periodicity does not have, a typology out of its column's range
// or Null): the list shows all of them, the
// damaged one as damaged; the good ones open; the damaged one is said when
// it is opened or printed, and deleting it asks naming what is damaged and
// takes its model row with it.
// A stored return whose row cannot be read opens not, and the report says
// why in the user's words: the return as the list names it, the field by
// the caption the window shows; the column stays behind "Mas".
TEST_F(VentanaDePrueba562, ADamagedStoredReturnIsToldInTheUsersWords) {
  struct Caso {
    const char* danada;  // on the return's row
    int idioma;
    const char* causa;
    const char* columna;  // named behind "Mas"
  };
  const Caso casos[] = {
      {"update T05_TIPOLOGIA3 set T05_BASIMP1 = 'abc'", 0,
       "La declaración 562, 2010, 1º Trimestre está dañada: no se puede leer su campo Base liquidable de la línea 1 (abc).",
       "T05_BASIMP1"},
      {"update T05_TIPOLOGIA3 set T05_BASIMP1 = 'abc'", 1000,
       "562, 2010, 1. hiruhilekoa aitorpena hondatuta dago: ezin da irakurri bere 1. lerroko Oinarri likidagarria "
       "eremua (abc).",
       "T05_BASIMP1"},
      {"update T05_TIPOLOGIA3 set T05_CUOTA3 = X'00'", 0,
       "La declaración 562, 2010, 1º Trimestre está dañada: no se puede leer su campo Cuota de la línea 3 (\\0).",
       "T05_CUOTA3"},
      {"update T05_TIPOLOGIA3 set T05_DEDUCCUOTA = 'x'", 0,
       "La declaración 562, 2010, 1º Trimestre está dañada: no se puede leer su campo Deducciones de la cuota (x).",
       "T05_DEDUCCUOTA"},
      {"update T05_TIPOLOGIA3 set T05_CUOTA = NULL", 0,
       "La declaración 562, 2010, 1º Trimestre está dañada: no se puede leer su campo Cuota líquida a ingresar (Null).",
       "T05_CUOTA"},
      {"insert into T05_TIPOLOGIA3 select * from T05_TIPOLOGIA3", 0,
       "La declaración 562, 2010, 1º Trimestre está dañada: está guardada más de una vez.", "T05_TIPOLOGIA3"},
      {"insert into T05_TIPOLOGIA3 select * from T05_TIPOLOGIA3", 1000,
       "562, 2010, 1. hiruhilekoa aitorpena hondatuta dago: behin baino gehiagotan gordeta dago.", "T05_TIPOLOGIA3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.danada) + " / " + std::to_string(c.idioma));
    // The damaging statements have no where clause and touch the whole table. Emptying it first
    // leaves one row to damage, and lets the insert that copies the table onto itself produce
    // exactly one duplicate.
    bases.ejecutar({"delete from T05_TIPOLOGIA3"});
    const Long secdec = guardada562("1", 1234, 61710000, 76150);
    bases.ejecutar({QLatin1String(c.danada)});
    // Set after the row is stored and before it is opened, as the message is built in the language
    // of the moment.
    contexto().BaseIdioma = c.idioma;
    QString causa, detalles;
    AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
      causa = e->formulario().control<QPlainTextEdit>(u"txtCausa")->toPlainText();
      detalles = e->formulario().control<QPlainTextEdit>(u"txtError(3)")->toPlainText();
      pulsar(e->formulario().control(u"cmdAceptar"));
    });
    EXPECT_EQ(abrir(secdec), nullptr);
    EXPECT_EQ(causa, QString::fromUtf8(c.causa));
    // The user's message gives the caption of the field, and the column or table name appears only
    // in the details, together with the routine that failed.
    EXPECT_TRUE(detalles.contains(QLatin1String(c.columna), Qt::CaseInsensitive)) << detalles.toStdString();
    EXPECT_TRUE(detalles.contains("cZunoTipologia3.CargarDeclaracion")) << detalles.toStdString();
    bases.ejecutar({QStringLiteral("delete from T02_DECLARACIONES where T02_SECDEC = %1").arg(secdec)});
  }
}

// Two good returns stay for the whole test, while each turn adds a damaged one, tries everything
// on it and deletes it. 65544 and -40000 both lie outside a 16-bit integer; cut to that size,
// 65544 would pass for an ordinary 8.
TEST_F(VentanaDePrueba562, ADamagedHeaderIsListedAsDamagedAndTheGoodReturnsStillListAndOpen) {
  struct Dano {
    const char* columna;
    const char* valor;
    const char* danado;
  } danos[] = {{"T02_MODELO", "NULL", "modelo"},     {"T02_EJER", "NULL", "ejercicio"},
               {"T02_PERNUM", "'13'", "periodo"},     {"T02_TIPOL", "65544", "tipología"},
               {"T02_TIPOL", "-40000", "tipología"}, {"T02_TIPOL", "NULL", "tipología"}};
  const Long buena = guardada562("1", 1234, 61710000, 76150);
  const Long otra = bases.cabecera("563", 2010, "2", "03");
  for (const Dano& d : danos) {
    const Long danada = guardada562("2", 100, 6250000, 625);
    bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set %1 = %2 where T02_SECDEC = %3")
                        .arg(QLatin1String(d.columna), QLatin1String(d.valor))
                        .arg(danada)});
    // The good returns are opened while the damaged header is already in the table, to show that
    // it does not get in their way. Nothing is changed, so Cancelar closes without asking.
    for (Long codigo : {buena, otra}) {
      VentanaAutoliquidacion* w = abrir(codigo);
      ASSERT_TRUE(w) << d.columna << " " << codigo;
      boton(w, u"picCancelar");
    }
    frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::Abrir();
    auto* l = lista->formulario().control<QTreeWidget>(u"lsvDeclaraciones");
    // The two good returns and the damaged one. The count also fails if an earlier turn left its
    // damaged return behind.
    ASSERT_EQ(l->topLevelItemCount(), 3) << d.columna;
    ASSERT_TRUE(elegir(l, QString::number(danada)));
    EXPECT_EQ(l->currentItem()->text(5), "DAÑADA") << d.columna;
    // Opening and printing must both stop at the same message, with no return window opened and
    // the very same list still there.
    for (const char16_t* accion : {u"picDatos", u"picImprimir"}) {
      QString aviso;
      AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
        aviso = TextoDelMensaje(m);
        pulsar(m->formulario().control(u"picAceptar"));
      });
      pulsar(lista->formulario().control(QString::fromUtf16(accion)));
      QApplication::processEvents();
      EXPECT_EQ(aviso, QStringLiteral("La declaración seleccionada está dañada: no se puede leer su %1. No se puede "
                                      "abrir ni imprimir; puede eliminarla.")
                           .arg(QString::fromUtf8(d.danado)))
          << d.columna;
      EXPECT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), nullptr);
      EXPECT_EQ(frmZunoListaDeclaraciones::abierta(), lista);
    }
    QString pregunta;
    AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
      pregunta = TextoDelMensaje(m);
      pulsar(m->formulario().control(u"picAceptar"));
    });
    pulsar(lista->formulario().control(u"picEliminar"));
    EXPECT_EQ(pregunta, QStringLiteral("La declaración seleccionada está dañada: no se puede leer su %1. ¿Desea "
                                       "eliminarla?")
                            .arg(QString::fromUtf8(d.danado)));
    EXPECT_EQ(columna("select count(*) from T02_DECLARACIONES where T02_SECDEC = %1", danada).toLong(), 0);
    // The model row must go with its header, even in the turns where the header has lost its model
    // or its typology.
    EXPECT_EQ(columna("select count(*) from T05_TIPOLOGIA3 where T05_SECDEC = %1", danada).toLong(), 0);
    EXPECT_EQ(l->topLevelItemCount(), 2);
  }
}
