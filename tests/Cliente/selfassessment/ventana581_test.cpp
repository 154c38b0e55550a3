/*
 * Drives the window of a 581 return as a user would, with clicks, keys and list picks, and checks
 * what it shows against what it stores. A test makes a return with nueva() (header only) or
 * guardada() (header plus saved lines), opens it with abrir(), works its cells and then reads the
 * labels, the focus or the table columns. The window and the helpers share the one return object
 * that g581() gives, so its modified flag and fields can be checked directly. Screen amounts read
 * like 1.000,00, while stored amounts are whole cents and stored rates carry six decimals.
 */
#include <gtest/gtest.h>
#include <optional>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include "BasesAutoliquidacion.h"
#include "VentanaDePrueba.h"
#include "servicios/Cadenas.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "declarants/NuevaDeclaracion.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "selfassessment/581/cZuno581.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "servicios/Periodos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Errores.h"
#include "ventanas/Selector.h"
#include "ventanas/frmZunoListaErrores.h"
#include "ventanas/frmZunoMsgBox.h"

using plataforma::Variant;

namespace {

// A 581 return of the declarant's driven as a user.
struct Ventana581 : VentanaDePrueba {
  // Creates only the header of a return for the first period of 2013 and gives back its key. The
  // administration decides the rates: epigraph 1.1 costs 431,92 under "20" and 455,92 under "01".
  Long nueva(const char* admcom = "20") { return bases.cabecera("581", 2013, "1", "01", "S", admcom); }

  // A return stored by the program: line 1 "1.1" base 1.000,00, line 2 "2.1"
  // base 10,00, deduction 1 under "1.1" with heading 1 and 50,00.
  Long guardada() {
    // The header has to exist first, because the key it returns is what the record, the later
    // queries and abrir() all use. AbrirRegistro is given the same year, period and administration
    // as that header.
    const Long secdec = nueva();
    AbrirRegistro(g581(), secdec, 2013, DameStringPeriodo(1, 1), "S", "20");
    // Amounts are given in cents, so "100000" is 1.000,00 and "5000" is 50,00. The heading is
    // given as its whole list text, though the window later shows it in capitals or in Basque.
    const std::pair<const char*, const char*> campos[] = {
        {"EPI1", "1.1"}, {"BASEIMP1", "100000"}, {"EPI2", "2.1"}, {"BASEIMP2", "1000"},
        {"DEDEPI1", "1.1"}, {"DEDCON1", "1 - proyectos pilotos (biocarburantes)"}, {"DEDCUO1", "5000"},
    };
    Asignar(g581(), "Tipo1", 431920000.0);
    Asignar(g581(), "Tipo2", 330000000.0);
    for (const auto& [tag, valor] : campos) Enlazar(15, QString::fromLatin1(tag), QString::fromUtf8(valor));
    // Reading this member by name is what saves the return; its result is not used here. It must
    // come after the fields are set, since the tests reopen the return from the database.
    Leer(g581(), "GuardarDeclaracion");
    return secdec;
  }

  // Builds a control's name from its prefix and line number: n("cnuBL581_", 3) gives "cnuBL581_3".
  static QString n(const char* prefijo, int linea) { return QLatin1String(prefijo) + QString::number(linea); }
  // Clicks into a code cell and presses Delete.
  static void suprimir(VentanaAutoliquidacion* w, const QString& celda) {
    // The click comes first to put the focus in the cell, as a user would, before the key is sent.
    pulsar(control(w, celda));
    QTest::keyClick(control(w, celda), Qt::Key_Delete);
  }
  // Opens a cell's list with its button and clicks the row that shows `texto`.
  static bool escoger(VentanaAutoliquidacion* w, const QString& boton, const char* lista, const QString& texto) {
    // False means that the button opened no list. True only tells that the row was clicked, not
    // that the window accepted it: a pick refused with a message still returns true, so callers
    // check the cell afterwards.
    pulsar(control(w, boton));
    auto* l = control<Selector>(w, QString::fromLatin1(lista));
    if (!l->isVisible()) return false;
    return elegir(l, texto);
  }
  // Takes the column name without its T17_ prefix. The result is null when the return has no row
  // in the table, which is how a test can tell that nothing was written.
  Variant columna(const char* nombre, Long secdec) {
    return bases.valor(QStringLiteral("select T17_%1 from T17_TIPOLOGIA15 where T17_SECDEC = %2")
                           .arg(QLatin1String(nombre))
                           .arg(secdec));
  }
};

// With no epigraph picked there is no quota, so the seven bases and all the parts of the 21
// deductions must be closed. The epigraph boxes are read-only instead, as their codes come from a
// list.
TEST_F(Ventana581, ANewReturnShowsItsHeaderAndKeepsItsBasesAndDeductionsClosed) {
  VentanaAutoliquidacion* w = abrir(nueva());
  ASSERT_TRUE(w);
  EXPECT_FALSE(frmZunoListaDeclaraciones::abierta());
  EXPECT_EQ(w->windowTitle(), "Modelo: 581");
  // On an empty return the amount to pay already reads "0,00", while the total quota and the rates
  // stay blank.
  const std::pair<const char*, const char*> cabecera[] = {
      {"lblDNI", "11111111H"},
      {"lblDec", "GARCÍA S.L."},
      {"lblEjer", "2013"},
      {"lblPer", "Enero"},
      {"lblCAE", "ES00020AB001X"},
      {"lblAdmComValue", "20 - Diputación Foral de Lorvena"},
      {"lblTitDeducciones", "DEDUCCIONES DE LA CUOTA"},
      {"lblCuota581Ing", "0,00"},
      {"lblCuota581", ""},
      {"lblTipo581_1", ""},
  };
  for (const auto& [etiqueta, caption] : cabecera)
    EXPECT_EQ(texto(w, etiqueta), QString::fromUtf8(caption)) << etiqueta;
  for (int k = 1; k <= 7; ++k) {
    EXPECT_FALSE(control(w, n("cnuBL581_", k))->isEnabled()) << k;
    EXPECT_TRUE(control<QLineEdit>(w, n("txtEpigrafe581_", k))->isReadOnly());
  }
  for (int j = 1; j <= 21; ++j) {
    for (const char* c : {"txtDedEpi581_", "picDedEpi", "txtDedCon581_", "picDedCon", "cnuDC581_"})
      EXPECT_FALSE(control(w, n(c, j))->isEnabled()) << c << j;
  }
  // Cancelling has to bring back the list of returns, which was found closed while the window was
  // open.
  boton(w, u"picCancelar");
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
}

// Follows one stored return through loading, editing, emptying a line, saving and reopening. Each
// stage starts from the amounts the one before it left, so the order of the steps matters.
TEST_F(Ventana581, AStoredReturnShowsItsLinesTakesBasesAndDeductionsAndDeleteEmptiesALine) {
  const Long secdec = guardada();
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  const std::pair<const char*, const char*> mostrado[] = {
      {"txtEpigrafe581_1", "1.1"}, {"txtCon581_1", "Epígrafe 1.1"}, {"lblTipo581_1", "431,920000"},
      {"cnuBL581_1", "1.000,00"}, {"cnuCuota581_1", "431.920,00"}, {"txtEpigrafe581_2", "2.1"},
      {"cnuCuota581_2", "3.300,00"}, {"lblTipo581_3", ""}, {"txtDedEpi581_1", "1.1"},
      {"txtDedCon581_1", "1 - PROYECTOS PILOTOS (BIOCARBURANTES)"}, {"cnuDC581_1", "50,00"},
      {"lblCuota581", "435.220,00"}, {"lblCuotaDed581", "50,00"}, {"lblCuota581Ing", "435.170,00"},
  };
  for (const auto& [caja, valor] : mostrado) EXPECT_EQ(texto(w, caja), QString::fromUtf8(valor)) << caja;
  EXPECT_TRUE(control(w, "cnuBL581_2")->isEnabled());
  EXPECT_FALSE(control(w, "cnuBL581_3")->isEnabled());
  EXPECT_TRUE(control(w, "cnuDC581_1")->isEnabled());
  EXPECT_FALSE(control(w, "cnuDC581_2")->isEnabled()) << "no epigraph, no heading";
  EXPECT_TRUE(control(w, "txtDedEpi581_2")->isEnabled()) << "a tax line has a quota";
  // Filling the controls while loading must not count as an edit, or a return that was merely
  // opened would look changed.
  EXPECT_FALSE(g581().Modificado());

  // The new base gives 20,00 x 330 = 6.600,00, so the total becomes 431.920,00 + 6.600,00 =
  // 438.520,00. With the deduction raised to 100,00, there remains 438.420,00 to pay.
  teclear(w, "cnuBL581_2", "20");
  EXPECT_EQ(texto(w, "cnuCuota581_2"), "6.600,00");
  teclear(w, "cnuDC581_1", "100");
  EXPECT_EQ(texto(w, "lblCuota581"), "438.520,00");
  EXPECT_EQ(texto(w, "lblCuotaDed581"), "100,00");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "438.420,00");
  EXPECT_TRUE(g581().Modificado());

  // Delete in a deduction's epigraph empties the deduction; in a tax line's, the line.
  suprimir(w, "txtDedEpi581_1");
  EXPECT_EQ(texto(w, "txtDedEpi581_1"), "");
  EXPECT_EQ(texto(w, "txtDedCon581_1"), "");
  EXPECT_EQ(texto(w, "cnuDC581_1"), "");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "438.520,00");
  suprimir(w, "txtEpigrafe581_2");
  for (const char* caja : {"txtEpigrafe581_2", "txtCon581_2", "cnuBL581_2", "cnuCuota581_2", "lblTipo581_2"})
    EXPECT_EQ(texto(w, caja), "") << caja;
  EXPECT_FALSE(control(w, "cnuBL581_2")->isEnabled());
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "431.920,00");
  QTest::keyClick(control(w, "txtEpigrafe581_1"), Qt::Key_Backspace);
  EXPECT_EQ(texto(w, "txtEpigrafe581_1"), "1.1") << "a cell takes no typing";

  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
  // An emptied code is stored as a single space and an emptied amount as 0. The final amount,
  // 43192000 cents, is written both in the return's own row and in its header, and the two must
  // agree.
  EXPECT_EQ(columna("CODEPI1", secdec).toString(), "1.1");
  EXPECT_EQ(columna("CODEPI2", secdec).toString(), " ");
  EXPECT_EQ(columna("DEDCUO1", secdec).toDouble(), 0);
  EXPECT_EQ(columna("CUOTA", secdec).toDouble(), 43192000);
  EXPECT_EQ(bases.valor(QStringLiteral("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1").arg(secdec))
                .toDouble(),
            43192000);
  // Opening the return again shows that the emptied line comes back blank from its stored space.
  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "cnuBL581_1"), "1.000,00");
  EXPECT_EQ(texto(w, "txtEpigrafe581_2"), "");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "431.920,00");
}

// A deduction of 500.000,00 against a quota of 435.220,00 leaves -64.780,00. The window shows the
// negative amount while typing and refuses it only on saving.
TEST_F(Ventana581, AReturnWithErrorsIsNotSavedAndStaysOpenAsTyped) {
  const Long secdec = guardada();
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuDC581_1", "500000");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "-64.780,00");
  // The button is pressed inside the lambda, so that the errors gathered are those this save
  // raises.
  const QStringList errores = erroresMostrados([&] { boton(w, u"picGuardar"); });
  EXPECT_EQ(errores.join(u' '), "1- La cuota líquida a ingresar no puede ser negativa");
  // After the refusal the same window must still be there with the typed amount and the modified
  // flag, while the table keeps the old 5000 cents. The user can then correct the return without
  // typing it again.
  ASSERT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
  EXPECT_EQ(texto(w, "cnuDC581_1"), "500.000,00");
  EXPECT_TRUE(g581().Modificado());
  EXPECT_EQ(columna("DEDCUO1", secdec).toDouble(), 5000);
}

// A stored row with a Null column: the error is reported and no window opens.
TEST_F(Ventana581, AReturnThatCannotBeLoadedIsReportedAndNothingOpens) {
  const Long secdec = nueva();
  // Only the key and the first code are given, which leaves the row's other columns without a
  // value from this insert.
  bases.ejecutar(
      {QStringLiteral("insert into T17_TIPOLOGIA15 (T17_SECDEC, T17_CODEPI1) values (%1, '1.1')").arg(secdec)});
  QString informe;
  // The handler is set before abrir() because the error window appears during that call. It copies
  // the text of the error before accepting the window, which lets abrir() return without a return
  // window.
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
    informe = e->formulario().control<QLineEdit>(u"txtError(1)")->text();
    pulsar(e->formulario().control(u"cmdAceptar"));
  });
  EXPECT_FALSE(abrir(secdec));
  EXPECT_FALSE(informe.isEmpty());
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
}

TEST_F(Ventana581, InBasqueTheCaptionsHeadingsAndDescriptionsAreTheBasqueOnes) {
  const Long secdec = guardada();
  // The language is changed after the return was saved in Spanish and before the window is built.
  // The heading given in Spanish then appears in Basque, so what is shown does not depend on the
  // language the return was stored in.
  contexto().BaseIdioma = 1000;
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Eredua: 581");
  EXPECT_EQ(texto(w, "lblAdmComValue"), "20 - Lorvenako Foru Aldundia");
  EXPECT_EQ(texto(w, "lblAdmCom"), "Adm. Eskuduna");
  EXPECT_EQ(texto(w, "lblDedCon"), "Kontzeptua");
  EXPECT_EQ(texto(w, "txtCon581_1"), "1.1 epigrafea");
  EXPECT_EQ(texto(w, "lblTitDeducciones"), "KUOTAKO KENKARIAK");
  EXPECT_EQ(texto(w, "txtDedCon581_1"), "1 - PROIEKTU AITZINDARIAK (BIOKARBURANTEAK)");
}


// Starts from a bare header and fills the return through the lists alone. Each pick must open the
// next control and move the focus to it: epigraph to base, then the deduction's epigraph to its
// heading's button, then to its amount.
TEST_F(Ventana581, AUserPicksEpigraphsTypesBasesAddsDeductionsUnderThemAndSaves) {
  const Long secdec = nueva("01");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "lblAdmComValue"), "01 - Andalucía");
  ASSERT_TRUE(escoger(w, "picEpi1", "lsvEpigrafes", "1.1"));
  EXPECT_FALSE(control(w, "lsvEpigrafes")->isVisible());
  EXPECT_EQ(texto(w, "txtEpigrafe581_1"), "1.1");
  EXPECT_EQ(texto(w, "txtCon581_1"), "Epígrafe 1.1");
  EXPECT_EQ(texto(w, "lblTipo581_1"), "455,920000") << "the rate of administration 01";
  EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuBL581_1"));
  // The epigraph alone gives a rate but no quota; deductions open once a base has been typed.
  EXPECT_FALSE(control(w, "txtDedEpi581_1")->isEnabled()) << "no quota yet";
  teclear(w, "cnuBL581_1", "1000");
  EXPECT_EQ(texto(w, "cnuCuota581_1"), "455.920,00");
  ASSERT_TRUE(escoger(w, "picEpi2", "lsvEpigrafes", "9.9"));
  EXPECT_EQ(texto(w, "lblTipo581_2"), "1,000000");
  teclear(w, "cnuBL581_2", "100");
  EXPECT_EQ(texto(w, "cnuCuota581_2"), "100,00");
  EXPECT_EQ(texto(w, "lblCuota581"), "456.020,00");

  ASSERT_TRUE(escoger(w, "picDedEpi1", "lsvDedEpi", "1.1 - Epígrafe 1.1"));
  EXPECT_EQ(texto(w, "txtDedEpi581_1"), "1.1");
  EXPECT_EQ(QApplication::focusWidget(), control(w, "picDedCon1"));
  EXPECT_FALSE(control(w, "cnuDC581_1")->isEnabled()) << "no heading yet";
  ASSERT_TRUE(escoger(w, "picDedCon1", "lsvConcepto", "2 - Productos contaminados"));
  EXPECT_EQ(texto(w, "txtDedCon581_1"), "2 - PRODUCTOS CONTAMINADOS");
  EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuDC581_1"));
  escribir(control<QLineEdit>(w, "cnuDC581_1"), "100");
  QTest::keyClick(control(w, "cnuDC581_1"), Qt::Key_Tab);
  ASSERT_TRUE(escoger(w, "picDedEpi2", "lsvDedEpi", "9.9 - Epígrafe 9.9"));
  ASSERT_TRUE(escoger(w, "picDedCon2", "lsvConcepto", "4 - otras deducciones "));
  teclear(w, "cnuDC581_2", "30");
  // The deductions of 100,00 and 30,00 add up to 130,00, and 456.020,00 - 130,00 = 455.890,00.
  EXPECT_EQ(texto(w, "lblCuotaDed581"), "130,00");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "455.890,00");

  // Delete empties line 2 and the deduction under its epigraph.
  pulsar(control(w, "txtEpigrafe581_2"));
  QTest::keyClick(control(w, "txtEpigrafe581_2"), Qt::Key_Delete);
  for (const char* caja : {"txtEpigrafe581_2", "txtCon581_2", "cnuBL581_2", "cnuCuota581_2", "txtDedEpi581_2",
                           "txtDedCon581_2", "cnuDC581_2"})
    EXPECT_EQ(texto(w, caja), "") << caja;
  EXPECT_EQ(texto(w, "txtDedEpi581_1"), "1.1");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "455.820,00");

  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  // The row holds cents: CUOTAINTEGRA 45592000 less DEDUCCUOTA 10000 gives CUOTA 45582000. A
  // heading is stored as its code, "2", not as its caption. The column is BASIMP1, although the
  // tag guardada() uses for the same base is BASEIMP1.
  const std::pair<const char*, const char*> guardado[] = {
      {"CODEPI1", "1.1"}, {"BASIMP1", "100000"}, {"TIPO1", "455920000"}, {"CUOTA1", "45592000"},
      {"CODEPI2", " "},   {"DEDEPI1", "1.1"},    {"DEDCON1", "2"},       {"DEDCUO1", "10000"},
      {"DEDEPI2", " "},   {"CUOTAINTEGRA", "45592000"}, {"DEDUCCUOTA", "10000"}, {"CUOTA", "45582000"},
  };
  for (const auto& [c, valor] : guardado) EXPECT_EQ(columna(c, secdec).toString(), valor) << c;
  EXPECT_EQ(bases.valor(QStringLiteral("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1").arg(secdec))
                .toString(),
            "45582000");
  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtDedCon581_1"), "2 - PRODUCTOS CONTAMINADOS");
  EXPECT_EQ(texto(w, "lblTipo581_1"), "455,920000");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "455.820,00");
}

// Covers two limits that behave differently. An epigraph already held by three deductions is
// refused and its list closes; a heading already used under the same epigraph is refused but its
// list stays open for another choice.
TEST_F(Ventana581, AnEpigraphThreeDeductionsHoldIsNoLongerOfferedAndAHeadingIsTakenOnceAnEpigraph) {
  VentanaAutoliquidacion* w = abrir(guardada());
  ASSERT_TRUE(w);
  // The stored deduction 1 is already under 1.1, so these two bring it to three, the point where
  // the fourth must be refused.
  for (int j = 2; j <= 3; ++j) ASSERT_TRUE(escoger(w, n("picDedEpi", j), "lsvDedEpi", "1.1 - Epígrafe 1.1"));
  pulsar(control(w, "picDedEpi4"));
  auto* l = control<Selector>(w, "lsvDedEpi");
  ASSERT_TRUE(l->isVisible());
  // This list keys its rows by the code with an underscore in front, unlike the epigraph list,
  // where a row's key is the bare code.
  EXPECT_FALSE(l->disponible("_1.1"));
  EXPECT_TRUE(l->disponible("_2.1"));
  // The picks above have marked the return as modified. The flag is cleared so that the check
  // below can show that a refused pick changes nothing.
  g581().setModificado(false);
  elegir(l, "1.1 - Epígrafe 1.1");
  EXPECT_FALSE(l->isVisible());
  EXPECT_EQ(texto(w, "txtDedEpi581_4"), "");
  EXPECT_EQ(QApplication::focusWidget(), control(w, "picDedEpi4"));
  EXPECT_FALSE(g581().Modificado());
  // With two deductions only it is offered again.
  pulsar(control(w, "txtDedEpi581_3"));
  QTest::keyClick(control(w, "txtDedEpi581_3"), Qt::Key_Delete);
  ASSERT_TRUE(escoger(w, "picDedEpi4", "lsvDedEpi", "1.1 - Epígrafe 1.1"));
  EXPECT_EQ(texto(w, "txtDedEpi581_4"), "1.1");

  // Heading 1 is held under "1.1" by deduction 1: refused for deduction 2, which keeps its list open.
  pulsar(control(w, "picDedCon2"));
  auto* conceptos = control<Selector>(w, "lsvConcepto");
  ASSERT_TRUE(conceptos->isVisible());
  // The headings' rows are keyed by letter: "A" is heading 1, which deduction 1 already uses under
  // 1.1.
  EXPECT_FALSE(conceptos->disponible("A"));
  EXPECT_TRUE(conceptos->disponible("B"));
  elegir(conceptos, QStringLiteral("1 - proyectos pilotos (biocarburantes)"));
  EXPECT_TRUE(conceptos->isVisible());
  EXPECT_EQ(texto(w, "txtDedCon581_2"), "");
  elegir(conceptos, QStringLiteral("3 - recuperación vapores"));
  EXPECT_EQ(texto(w, "txtDedCon581_2"), "3 - RECUPERACIÓN VAPORES");
  // The return keeps the bare code of the heading, while the box shows its caption in capitals.
  EXPECT_EQ(g581().leer("DedConcep2").toString(), "3");
  // A deduction without an epigraph opens no heading list.
  pulsar(control(w, "picDedCon3"));
  // The same list control serves each deduction, so the pointer taken earlier is still the one to
  // check. Deduction 3 lost its epigraph above, which is why its button opens nothing.
  EXPECT_FALSE(conceptos->isVisible());
}

// Each list of the form, closed without a pick after a letter no entry
// begins with, gives the focus back to the button of its line.
TEST_F(Ventana581, AListClosedWithoutAPickGivesItsLinesButtonTheFocus) {
  VentanaAutoliquidacion* w = abrir(guardada());
  ASSERT_TRUE(w);
  const std::pair<const char*, const char*> listas[] = {
      {"picEpi2", "lsvEpigrafes"}, {"picDedEpi2", "lsvDedEpi"}, {"picDedCon1", "lsvConcepto"}};
  for (const auto& [boton, lista] : listas)
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape}) {
      // Names the list and the key in a failure, as the same checks run for nine combinations.
      SCOPED_TRACE(std::string(lista) + " " + std::to_string(tecla));
      pulsar(control(w, boton));
      auto* l = control<Selector>(w, QString::fromLatin1(lista));
      ASSERT_TRUE(l->isVisible());
      QTest::keyClicks(l, "9");
      QTest::keyClick(l, tecla);
      EXPECT_FALSE(l->isVisible());
      EXPECT_EQ(QApplication::focusWidget(), control(w, boton));
    }
  // Return and Tab can pick a row in a list, so the values these lines already had must also be
  // seen to have survived.
  EXPECT_EQ(texto(w, "txtEpigrafe581_2"), "2.1");
  EXPECT_EQ(texto(w, "txtDedCon581_1"), "1 - PROYECTOS PILOTOS (BIOCARBURANTES)");
}

// A pick button reached by Tab shows the focused picture (image 32 of the
// main window's 16-pixel list), and no focus frame; when the focus leaves it,
// by Tab or into its list, it shows its own picture again, and back from the
// list the focused one.
TEST_F(Ventana581, APickButtonShowsTheFocusedPictureWhileItHasTheFocus) {
  VentanaAutoliquidacion* w = abrir(guardada());
  ASSERT_TRUE(w);
  auto* boton = control<CajaImagen>(w, "picEpi2");
  // Reads the picture anew at each call, since the button swaps it as the focus comes and goes.
  const auto muestra = [boton] { return boton->imagen()->pixmap().toImage(); };
  const QImage propia = muestra(), conFoco = ImagenMDI16(32).toImage();
  // If both pictures were equal, the comparisons below could not tell one state from the other.
  ASSERT_NE(propia, conFoco);
  // Sends the key to whatever has the focus at that moment, so each step depends on where the
  // previous one really left it.
  const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); };
  QTest::mouseClick(control(w, "txtEpigrafe581_2"), Qt::LeftButton);
  tecla(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), boton);
  EXPECT_EQ(muestra(), conFoco);
  EXPECT_FALSE(control(w, "shpEpi2")->isVisible());
  tecla(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), boton);
  EXPECT_EQ(muestra(), propia);
  tecla(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), boton);
  EXPECT_EQ(muestra(), conFoco);
  tecla(Qt::Key_Return);
  ASSERT_TRUE(control(w, "lsvEpigrafes")->hasFocus());
  EXPECT_EQ(muestra(), propia);
  tecla(Qt::Key_Escape);
  ASSERT_EQ(QApplication::focusWidget(), boton);
  EXPECT_EQ(muestra(), conFoco);
  // A neighbouring button without the focus shows the same plain picture, so the change belongs to
  // the focused button alone.
  EXPECT_EQ(control<CajaImagen>(w, "picEpi3")->imagen()->pixmap().toImage(), propia);
}

TEST_F(Ventana581, ANewEpigraphEmptiesTheDeductionsUnderTheOldOneAndLineOneRefusesOneInUse) {
  VentanaAutoliquidacion* w = abrir(guardada());
  ASSERT_TRUE(w);
  QString aviso;
  // Set before the pick because the message appears while the row is being clicked. Accepting it
  // lets escoger() go on and return.
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    aviso = TextoDelMensaje(m);
    m->Aceptar();
  });
  ASSERT_TRUE(escoger(w, "picEpi1", "lsvEpigrafes", "2.1"));
  EXPECT_EQ(aviso, "El epígrafe seleccionado ya existe");
  EXPECT_EQ(texto(w, "txtEpigrafe581_1"), "1.1");
  // Line 2 takes the code of line 1; line 1 then another: the deduction under "1.1" goes.
  ASSERT_TRUE(escoger(w, "picEpi2", "lsvEpigrafes", "1.1"));
  EXPECT_EQ(texto(w, "txtEpigrafe581_2"), "1.1");
  EXPECT_EQ(texto(w, "cnuCuota581_2"), "4.319,20");
  EXPECT_EQ(texto(w, "txtDedEpi581_1"), "1.1") << "no deduction was under 2.1";
  ASSERT_TRUE(escoger(w, "picEpi1", "lsvEpigrafes", "1.2"));
  EXPECT_EQ(texto(w, "lblTipo581_1"), "379,000000");
  EXPECT_EQ(texto(w, "cnuCuota581_1"), "379.000,00");
  for (const char* caja : {"txtDedEpi581_1", "txtDedCon581_1", "cnuDC581_1"}) EXPECT_EQ(texto(w, caja), "") << caja;
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "383.319,20");
}

// A return that fails the validation shows every error and writes nothing.
TEST_F(Ventana581, TheValidationErrorsOfAReturnPickedByTheUserAreListedAndNothingIsWritten) {
  const Long secdec = nueva();
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  ASSERT_TRUE(escoger(w, "picEpi1", "lsvEpigrafes", "1.1"));
  teclear(w, "cnuBL581_1", "10");
  ASSERT_TRUE(escoger(w, "picEpi2", "lsvEpigrafes", "1.1"));
  teclear(w, "cnuBL581_2", "20");
  const char* epigrafes[] = {"1.2", "1.3", "1.4", "2.1", "2.2"};
  for (int k = 3; k <= 7; ++k) ASSERT_TRUE(escoger(w, n("picEpi", k), "lsvEpigrafes", epigrafes[k - 3]));
  ASSERT_TRUE(escoger(w, "picDedEpi1", "lsvDedEpi", QStringLiteral("3.1 - Epígrafe 3.1")));
  ASSERT_TRUE(escoger(w, "picDedEpi2", "lsvDedEpi", QStringLiteral("3.2 - Epígrafe 3.2")));
  const QStringList errores = erroresMostrados([&] { boton(w, u"picGuardar"); });
  const QString lista = errores.join(u' ');
  const qsizetype repetido = lista.indexOf(QStringLiteral("1- Solamente se admiten líneas duplicadas"));
  const qsizetype siete = lista.indexOf(QStringLiteral("2- El impreso de este modelo solamente permite"));
  // The duplicate line must be the first error and the limit on epigraphs a later one. The
  // deductions have no heading or amount, yet no third error is expected for them.
  EXPECT_TRUE(repetido == 0 && siete > repetido) << lista.toStdString();
  EXPECT_FALSE(lista.contains(QStringLiteral("3-"))) << lista.toStdString();
  EXPECT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
  // The query filters on this same column, so a null can only mean that there is no row for the
  // return.
  EXPECT_TRUE(columna("SECDEC", secdec).isNull());
  // One line exempt: the same epigraph twice is accepted; six epigraphs: saved.
  w->activateWindow();
  // The error list took its place in front; the window must be active again before keys can reach
  // its cells.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // A zero quota is shown as an empty box. Removing the two deductions then brings the eight
  // different epigraphs down to six.
  teclear(w, "cnuCuota581_2", "0");
  EXPECT_EQ(texto(w, "cnuCuota581_2"), "");
  pulsar(control(w, "txtDedEpi581_2"));
  QTest::keyClick(control(w, "txtDedEpi581_2"), Qt::Key_Delete);
  pulsar(control(w, "txtDedEpi581_1"));
  QTest::keyClick(control(w, "txtDedEpi581_1"), Qt::Key_Delete);
  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  EXPECT_EQ(columna("CODEPI2", secdec).toString(), "1.1");
}

// The headings follow the return's own fiscal year (none before 2009), not
// the last one typed in the new-return panel.
TEST_F(Ventana581, TheHeadingsAreThoseOfTheReturnsOwnFiscalYear) {
  QString tipos;
  // Each rate ends with a comma, so the 18 of them fit straight into the insert, before the first
  // description.
  for (int k = 1; k <= 18; ++k) tipos += QStringLiteral("100000000, ");
  // The rates are written to bases.lec, not to the database the other inserts and updates here go
  // to. Without this row the 2008 return would have no 1.1 to pick.
  bases.ejecutar(bases.lec, {QStringLiteral("insert into T07_TIPOS4 values ('581', 2008, 1, '1.1', %1'Epígrafe 1.1', "
                                            "'1.1 epigrafea')")
                                 .arg(tipos)});
  // The panel is left on a year that does have headings. If the window took the year from there,
  // the list would not be empty.
  gNuevaDec().setEjercicio(2013);
  VentanaAutoliquidacion* w = abrir(bases.cabecera("581", 2008, "1", "01", "S", "20"));
  ASSERT_TRUE(w);
  ASSERT_TRUE(escoger(w, "picEpi1", "lsvEpigrafes", "1.1"));
  teclear(w, "cnuBL581_1", "10");
  ASSERT_TRUE(escoger(w, "picDedEpi1", "lsvDedEpi", QStringLiteral("1.1 - Epígrafe 1.1")));
  pulsar(control(w, "picDedCon1"));
  // The list still opens for a year without headings; it simply has no rows.
  EXPECT_TRUE(control(w, "lsvConcepto")->isVisible());
  EXPECT_EQ(control<Selector>(w, "lsvConcepto")->filas(), 0);
}

TEST_F(Ventana581, InBasqueTheListsAndTheMessageAreBasque) {
  contexto().BaseIdioma = 1000;
  // The reverse of the case above: the panel holds a year without headings while the return is of
  // 2013, so the four headings must still be offered.
  gNuevaDec().setEjercicio(2005);
  VentanaAutoliquidacion* w = abrir(guardada());
  ASSERT_TRUE(w);
  pulsar(control(w, "picEpi3"));
  auto* l = control<Selector>(w, "lsvEpigrafes");
  EXPECT_EQ(l->headerItem()->text(1), "Descripción");  // the same in both languages
  EXPECT_EQ(l->celda("1.1", 1), "1.1 epigrafea");
  QTest::keyClick(l, Qt::Key_Escape);
  pulsar(control(w, "picDedCon1"));
  EXPECT_EQ(textos(control<Selector>(w, "lsvConcepto")),
            QStringList({"1 - Proiektu aitzindariak (biokarburanteak)", "2 - Produktu kutsatuak",
                         "3 - Lurrunen berreskurapena", "4 - Bestelako kenkariak"}));
  QTest::keyClick(control(w, "lsvConcepto"), Qt::Key_Escape);
  QString aviso;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    aviso = TextoDelMensaje(m);
    m->Aceptar();
  });
  ASSERT_TRUE(escoger(w, "picEpi1", "lsvEpigrafes", "2.1"));
  EXPECT_EQ(aviso, "Hautatutako epigrafea badago lehendik");
}

}  // namespace

// A deduction stored without its heading keeps its amount in a closed box,
// grey, out of the tab order, its amount dark enough to read.
TEST_F(Ventana581, AClosedDeductionShowsItsAmountReadableOnGrey) {
  const Long secdec = guardada();
  bases.ejecutar({QStringLiteral("update T17_TIPOLOGIA15 set T17_DEDCON1 = '' where T17_SECDEC = %1").arg(secdec)});
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  auto* caja = control<QLineEdit>(w, "cnuDC581_1");
  ASSERT_EQ(caja->text(), "50,00");
  EXPECT_FALSE(caja->isEnabled());
  EXPECT_EQ(caja->focusPolicy(), Qt::NoFocus);
  // The left edge, halfway down, is sampled as background. The darkest inner pixel then stands for
  // the text, leaving out two pixels on each side for the border. Grey runs from 0 to 255, so text
  // drawn in 0x40 passes the 0x60 limit and a pale 0x80 would not.
  const QImage imagen = caja->grab().toImage();
  EXPECT_EQ(imagen.pixelColor(3, imagen.height() / 2), QColor(0xE0, 0xE0, 0xE0));
  int masOscuro = 255;
  for (int y = 2; y < imagen.height() - 2; ++y)
    for (int x = 2; x < imagen.width() - 2; ++x) masOscuro = std::min(masOscuro, qGray(imagen.pixel(x, y)));
  EXPECT_LT(masOscuro, 0x60);
}

// Headings stored as "A" and "B" show their captions, as "1" to "4" do.
TEST_F(Ventana581, HeadingsStoredAsAOrBShowTheirCaptions) {
  const Long secdec = guardada();
  // Written directly to the table, because the window itself stores the numeric codes. Deduction 2
  // is given an epigraph and an amount as well, so that it is a whole deduction.
  bases.ejecutar({QStringLiteral("update T17_TIPOLOGIA15 set T17_DEDEPI2 = '2.1', T17_DEDCON1 = 'A', "
                                 "T17_DEDCON2 = 'B', T17_DEDCUO2 = 100 where T17_SECDEC = %1")
                      .arg(secdec)});
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtDedCon581_1"), CadenaIdioma(216));
  EXPECT_EQ(texto(w, "txtDedCon581_2"), CadenaIdioma(217));
}

// A heading wider than its box shows whole as the box's tooltip, picked or
// shown again on reopening; an epigraph box keeps no such tooltip.
TEST_F(Ventana581, AHeadingWiderThanItsBoxShowsWholeAsItsTooltip) {
  const Long secdec = nueva("01");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  ASSERT_TRUE(escoger(w, "picEpi1", "lsvEpigrafes", "1.1"));
  teclear(w, "cnuBL581_1", "1000");
  ASSERT_TRUE(escoger(w, "picDedEpi1", "lsvDedEpi", "1.1 - Epígrafe 1.1"));
  ASSERT_TRUE(escoger(w, "picDedCon1", "lsvConcepto", "1 - proyectos pilotos (biocarburantes)"));
  auto* caja = control<QLineEdit>(w, "txtDedCon581_1");
  const QString entero = "1 - PROYECTOS PILOTOS (BIOCARBURANTES)";
  ASSERT_EQ(caja->text(), entero);
  // The tooltip matters only if the text does not fit, so the test first makes sure that it is
  // really wider than the box.
  ASSERT_GT(caja->fontMetrics().horizontalAdvance(entero), caja->width());
  EXPECT_EQ(caja->toolTip(), entero);
  EXPECT_EQ(control(w, "txtDedEpi581_1")->toolTip(), "");
  teclear(w, "cnuDC581_1", "10");
  boton(w, u"picGuardar");
  w = abrir(secdec);
  ASSERT_TRUE(w);
  // The box is looked up again because caja belongs to the window that the save closed.
  EXPECT_EQ(control(w, "txtDedCon581_1")->toolTip(), entero);
  boton(w, u"picCancelar");
}

// The window as its design draws it, read from the built window on a screen
// that holds it whole: each row a control with its colour, weight and
// place. Places are twips on the window (the frame's controls at the
// frame's place, 30 and 675, plus theirs); -1 where the design gives none.
TEST_F(Ventana581, EachControlHasTheColourWeightAndPlaceOfItsDesign) {
  VentanaAutoliquidacion* w = abrir(guardada());
  ASSERT_TRUE(w);
  const QColor azul(0x00, 0x00, 0xC0), gris(0x80, 0x80, 0x80), negro = w->palette().color(QPalette::WindowText);
  const QColor inactivo(0x40, 0x40, 0x40);  // a disabled value's text
  // One expected control. An invalid colour, an empty negrita or a -1 leaves that property
  // unchecked, but the font size is checked in each row: pixeles if given, otherwise the window's
  // own.
  struct Fila {
    QString nombre;
    QColor color;
    std::optional<bool> negrita;
    int left, top, width = -1, height = -1;
    int pixeles = 0;  // the font's size; 0: the window's
  };
  constexpr int X = 30, Y = 675;
  std::vector<Fila> filas = {
      {"lblNIF", azul, {}, 660, 120},         {"lblDeclarante", azul, {}, 660, 435},
      {"lblTitCAE", azul, {}, 5445, 150},     {"lblEjercicio", azul, {}, 5445, 420},
      {"lblAdmCom", azul, {}, 7590, 150},     {"lblPeriodo", azul, {}, 7590, 420},
      {"lblDNI", negro, {}, 1695, 120, 3585}, {"lblDec", negro, {}, 1695, 435, 3585},
      {"lblCAE", negro, {}, 5850, 150, 1575}, {"lblEjer", negro, {}, 6390, 420, 555},
      {"lblAdmComValue", negro, {}, 8970, 180, 3075},
      {"lblPer", negro, {}, 8610, 405, 1425},
      {"lblEpigrafe", gris, true, X + 210, -1},
      {"lblBaseLiq", gris, true, X + 6825, -1},  // apart from the rate's title in Basque
      {"lblTipo", gris, true, X + 8535, -1},
      {"lblCuota", gris, true, X + 10680, -1},
      {"lblTitDeducciones", gris, true, X + 2865, Y + 2220},
      {"lblDedEpi", gris, true, X + 135, -1},  {"lblDedCon", gris, true, X + 1935, -1},
      {"lblDedCuo", gris, true, X + 4905, -1}, {"lblDedEpi1", gris, true, X + 6060, -1},
      {"lblDedCon1", gris, true, X + 7860, -1}, {"lblDedCuo1", gris, true, X + 10830, -1},
      {"lblCuotaInt", gris, true, -1, Y + 4995}, {"lblDeducciones", gris, true, -1, Y + 5235},
      {"lblCuotaIng", gris, true, -1, Y + 5490},
      {"lblCuota581", inactivo, true, -1, -1},     {"lblCuotaDed581", inactivo, true, -1, -1},
      {"lblCuota581Ing", inactivo, true, -1, -1},
      {"picGuardar", {}, {}, X + 4590, Y + 6570, 1575, 285},
      {"picCancelar", {}, {}, X + 6195, Y + 6570, 1575, 285},
  };
  for (int k = 1; k <= cZuno581::Lineas; ++k) {
    filas.push_back({n("lblLinea", k), azul, true, X + 195, -1, 285});
    filas.push_back({n("lblTipo581_", k), inactivo, true, X + 8910, -1, 1110});
    filas.push_back({n("txtEpigrafe581_", k), {}, true, X + 480, -1, 990});
    filas.push_back({n("picEpi", k), {}, {}, X + 1155, -1, 255, 210});
    filas.push_back({n("txtCon581_", k), negro, true, X + 1455, -1, 5655, -1, 9});
  }
  // The deductions' epigraphs bold; their headings bold at 6.75 pt.
  for (int j = 1; j <= cZuno581::Deducciones; ++j) {
    // The first 12 deductions are in the left block and the rest 5940 twips to the right. The
    // buttons of the right block sit 30 twips further still: picDedEpi1 is at 30 + 810 = 840 and
    // picDedEpi13 at 30 + 810 + 5940 + 30 = 6810.
    const int bloque = j <= 12 ? 0 : 5940;  // the right block's offset
    filas.push_back({n("txtDedEpi581_", j), {}, true, X + 165 + bloque, -1, 960});
    filas.push_back({n("picDedEpi", j), {}, {}, X + 810 + bloque + (j > 12 ? 30 : 0), -1, 255, 210});
    filas.push_back({n("picDedCon", j), {}, {}, X + 3975 + bloque + (j > 12 ? 30 : 0), -1, 255, 210});
    // At 96 dots per inch, 6.75 points are 6.75 x 96 / 72 = 9 pixels.
    filas.push_back({n("txtDedCon581_", j), {}, true, -1, -1, -1, -1, 9});
  }
  // A screen narrower than the window closes it up sideways: places and widths scale alike.
  const double escala = double(control(w, "fra581")->width()) / Pixeles(12045);
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre.toStdString());
    QWidget* c = control(w, f.nombre);
    if (f.color.isValid()) { EXPECT_EQ(c->palette().color(QPalette::WindowText), f.color); }
    if (f.negrita) { EXPECT_EQ(c->font().bold(), *f.negrita); }
    EXPECT_EQ(c->font().pixelSize(), f.pixeles ? f.pixeles : w->font().pixelSize());
    // A geometry is relative to the widget's parent. The places in the table include the frame's
    // offset, so they hold only while the parent of these controls shares the window's origin and
    // not the frame's.
    const QRect g = c->geometry();
    // One pixel of tolerance absorbs the rounding of the scaled places and widths.
    if (f.left >= 0) { EXPECT_NEAR(g.left(), Pixeles(f.left) * escala, 1); }
    if (f.top >= 0) { EXPECT_EQ(g.top(), Pixeles(f.top)); }
    if (f.width >= 0) { EXPECT_NEAR(g.width(), Pixeles(f.width) * escala, 1); }
    if (f.height >= 0) { EXPECT_EQ(g.height(), Pixeles(f.height)); }
  }
  // The rates and totals disabled, as shown values.
  for (int k = 1; k <= cZuno581::Lineas; ++k) EXPECT_FALSE(control(w, n("lblTipo581_", k))->isEnabled()) << k;
  for (const char* total : {"lblCuota581", "lblCuotaDed581", "lblCuota581Ing"})
    EXPECT_FALSE(control(w, total)->isEnabled()) << total;
  // The descriptions locked.
  EXPECT_TRUE(control<QLineEdit>(w, "txtCon581_1")->isReadOnly());
  // The header's grey band over the window's top, and its two pictures.
  QWidget* banda = control(w, "Shape3");
  EXPECT_EQ(banda->geometry().topLeft(), QPoint(0, 0));
  EXPECT_NEAR(banda->width(), Pixeles(12105) * escala, 1);
  EXPECT_EQ(banda->height(), Pixeles(675));
  EXPECT_TRUE(banda->autoFillBackground());
  EXPECT_EQ(banda->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
  const std::pair<const char*, QPoint> imagenes[] = {{"ImgCabecera", {180, 60}}, {"Image1", {4935, 135}}};
  for (const auto& [nombre, sitio] : imagenes) {
    auto* imagen = control<QLabel>(w, nombre);
    EXPECT_TRUE(imagen->isVisible()) << nombre;
    EXPECT_FALSE(imagen->pixmap().isNull()) << nombre;
    EXPECT_NEAR(imagen->x(), Pixeles(sitio.x()) * escala, 1) << nombre;
    EXPECT_EQ(imagen->y(), Pixeles(sitio.y())) << nombre;
  }
  boton(w, u"picCancelar");
}

// Tab goes through a deduction's epigraph, its button, its heading's button
// and its amount; the headings' boxes, then the descriptions, come after the buttons.
TEST_F(Ventana581, TabTakesEachDeductionsButtonsInTurnAndTheHeadingsAfterTheButtons) {
  VentanaAutoliquidacion* w = abrir(guardada());
  ASSERT_TRUE(w);
  // Deduction 2 has no heading, so its amount is disabled and Tab goes from picDedCon2 straight to
  // picDedEpi3.
  cadenaTab(w, "txtDedEpi581_1", {"picDedEpi1", "picDedCon1", "cnuDC581_1", "picDedEpi2", "picDedCon2", "picDedEpi3"});
  cadenaTab(w, "picGuardar", {"picCancelar", "txtDedCon581_1", "txtDedCon581_2", "txtDedCon581_3"});
  cadenaTab(w, "txtDedCon581_20", {"txtDedCon581_21", "txtCon581_1", "txtCon581_2", "txtCon581_3", "txtCon581_4",
                                   "txtCon581_5", "txtCon581_6", "txtCon581_7"});
  boton(w, u"picCancelar");
}

// A heading's box left shows its text from the start, its code in sight.
TEST_F(Ventana581, AHeadingsBoxLeftShowsItsTextFromTheStart) {
  VentanaAutoliquidacion* w = abrir(guardada());
  ASSERT_TRUE(w);
  auto* caja = control<QLineEdit>(w, "txtDedCon581_1");
  // With a text that fitted, the box would not scroll and the test would prove nothing.
  ASSERT_GT(caja->fontMetrics().horizontalAdvance(caja->text()), caja->width());
  caja->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), caja);
  // End moves the cursor to the last character and so scrolls the code at the start out of sight.
  // Leaving the box must then put the cursor back at 0.
  QTest::keyClick(caja, Qt::Key_End);
  ASSERT_EQ(caja->cursorPosition(), caja->text().size());
  QTest::keyClick(caja, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), caja);
  EXPECT_EQ(caja->cursorPosition(), 0);
  boton(w, u"picCancelar");
}
