/*
 * Drives the production window of model 570 through its own controls and compares what it shows
 * with what it stores. A test adds a return header with bases.cabecera, which yields the secdec
 * that abrir, bases.fila and guardada share, then opens the window, works on its boxes and reads
 * the row back from T15_TIPOLOGIA13. Amounts are typed and shown in units but stored in
 * hundredths, so 250,5 is saved as 25050. The previous period's row has to be stored before the
 * new return is opened, because opening is what carries its stocks over.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include "VentanaProduccion.h"
#include "production/570/cZuno570.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

// The epigraphs are loaded before a test body runs, so codes such as "1.3" and "2" can be picked
// in lsvEPIG.
struct Ventana570 : VentanaProduccion {
  Ventana570() { bases.epigrafes(); }
  // The stored column of the return's row of model 570.
  plataforma::Variant guardada(Long secdec, const char* columna) const {
    return bases.columna("T15_TIPOLOGIA13", secdec, QLatin1String(columna));
  }
};

// Columns 2 and 5 are filled on purpose, with gaps around them, so that the save has something to
// pack: they must come back as columns 1 and 2.
TEST_F(Ventana570, EpigraphsArePickedAmountsTypedAndTheColumnsSavedPackedToTheLeft) {
  const Long secdec = bases.cabecera("570", 2010, "1", "03");
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String("ctrZuno570"));
  const std::pair<const char*, const char*> captions[] = {
      {"lblPRODUCTOS", "DETALLE DE OPERACIONES"}, {"lblEPIG", "EPÍGRAFE"},     {"lblEXINI", "EXISTENCIA INICIAL."},
      {"lblELAB", "FABRICADO"},                   {"lblEIMPOR", "IMPORTACIÓN"}, {"lblAUTCIMP", "AUTOCONSUMO CON IMPUESTO"},
      {"lblPro5", "5º Producto"},                 {"lblPro6", "6º Producto"},   {"Label18", "A + B + C - D - E - F - G"}};
  for (const auto& [etiqueta, caption] : captions) EXPECT_EQ(texto(w, etiqueta), caption) << etiqueta;
  // Without an epigraph a column takes no amounts, so its boxes start disabled.
  for (int c = 1; c <= 6; ++c) EXPECT_FALSE(control(w, QStringLiteral("cnuEXINI%1").arg(c))->isEnabled()) << c;

  // Picking a code enables that column alone and moves the focus to its opening stock.
  ASSERT_TRUE(codigo(w, "picEPIG2", "1.3"));
  EXPECT_EQ(texto(w, "txtEPIG2"), "1.3");
  EXPECT_TRUE(control(w, "cnuRECEP2")->isEnabled());
  EXPECT_TRUE(control(w, "cnuEXINI2")->hasFocus());
  EXPECT_FALSE(control(w, "cnuEXINI1")->isEnabled());
  ASSERT_TRUE(codigo(w, "picEPIG5", "2"));

  teclear(w, "cnuEXINI2", "1000");
  teclear(w, "cnuELAB2", "250,5");
  teclear(w, "cnuSCONIMP2", "300,25");
  teclear(w, "cnuEXFIN2", "900");
  // RECEP is no term of the difference. Column 2 gives 1000 + 250,50 - 300,25 - 900 = 50,25, and
  // the 7 typed here leaves it unmoved.
  teclear(w, "cnuRECEP2", "7");
  EXPECT_EQ(texto(w, "lblDIFER2"), "50,25");
  teclear(w, "cnuSEXPOR5", "-3");
  teclear(w, "cnuAUTSIMP5", "1");
  EXPECT_EQ(texto(w, "cnuSEXPOR5"), "-3,00");
  // Both exits are subtracted, so the negative one adds: 0 - (-3) - 1 = 2.
  EXPECT_EQ(texto(w, "lblDIFER5"), "2,00");
  EXPECT_TRUE(g570().Modificado());
  // A code another column shows is refused with its message.
  QString mensaje;
  // The handler is set before the pick because the message appears during it; accepting from here
  // lets codigo return.
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    mensaje = m->formulario().control<QLabel>(u"lblTitulo")->text() + u'|' +
              TextoDelMensaje(m);
    m->Aceptar();
  });
  codigo(w, "picEPIG6", "1.3");
  EXPECT_EQ(mensaje, "Epígrafe duplicado|Este epígrafe ya está siendo usado en la declaración");
  // The refused pick leaves column 6 blank and closed; Escape dismisses the list.
  QTest::keyClick(control<QTreeWidget>(w, "lsvEPIG"), Qt::Key_Escape);
  EXPECT_EQ(texto(w, "txtEPIG6"), "");
  EXPECT_FALSE(control(w, "cnuEXINI6")->isEnabled());
  // The window must be active again after the message box before the test goes on.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));

  boton(w, "picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  // Old column 2 is now 1 and old column 5 is now 2, each with all its amounts. The places left
  // free, 3 and 5, hold a blank epigraph and zeros, so nothing is stored twice.
  const std::pair<const char*, plataforma::Variant> guardados[] = {
      {"EPIG1", "1.3"},   {"EXINI1", 100000.0}, {"ELAB1", 25050.0},  {"SCONIMP1", 30025.0}, {"EXFIN1", 90000.0},
      {"DIFER1", 5025.0}, {"RECEP1", 700.0},    {"EPIG2", "2"},      {"SEXPOR2", -300.0},   {"AUTSIMP2", 100.0},
      {"DIFER2", 200.0},  {"EPIG3", " "},       {"EXINI3", 0.0},     {"EPIG5", " "},        {"SEXPOR5", 0.0}};
  for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardada(secdec, columna), valor) << columna;

  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(g570().Modo(), 0);
  EXPECT_EQ(texto(w, "txtEPIG1"), "1.3");
  EXPECT_EQ(texto(w, "cnuEXINI1"), "1.000,00");
  EXPECT_EQ(texto(w, "lblDIFER1"), "50,25");
  EXPECT_EQ(texto(w, "txtEPIG2"), "2");
  EXPECT_EQ(texto(w, "cnuSEXPOR2"), "-3,00");
  EXPECT_TRUE(control(w, "cnuSEXPOR2")->isEnabled());
  EXPECT_FALSE(control(w, "cnuEXINI3")->isEnabled());
  boton(w, "picCancelar");
}

TEST_F(Ventana570, ANewReturnOpensTheColumnsOfThePreviousPositiveFinalStocks) {
  const Long anterior = bases.cabecera("570", 2010, "1", "02");
  // Only columns 1 and 4 have a final stock above zero. Column 2 is negative and column 3 has
  // none, so neither their codes nor their stocks are carried.
  bases.fila("T15_TIPOLOGIA13", anterior,
             {"EPIG1='1.3'", "EXFIN1=150000", "EPIG2='1.5'", "EXFIN2=-500", "EPIG3='2'", "EPIG4='1.9'", "EXFIN4=800"});
  const Long nueva = bases.cabecera("570", 2010, "1", "03");
  frmZunoProduccion* w = abrir(nueva);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtEPIG1"), "1.3");
  EXPECT_EQ(texto(w, "cnuEXINI1"), "1.500,00");
  EXPECT_EQ(texto(w, "lblDIFER1"), "1.500,00");
  for (const char* vacia : {"txtEPIG2", "cnuEXINI2", "lblDIFER2", "txtEPIG3"}) EXPECT_EQ(texto(w, vacia), "") << vacia;
  EXPECT_FALSE(control(w, "cnuEXINI2")->isEnabled());
  // On screen a carried column keeps its place, here the fourth; packing waits for the save.
  EXPECT_EQ(texto(w, "txtEPIG4"), "1.9");
  EXPECT_EQ(texto(w, "cnuEXINI4"), "8,00");
  // The carry-over does not count as an edit, yet saving still writes the row.
  EXPECT_FALSE(g570().Modificado());
  boton(w, "picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  // 1.9 moves from column 4 to column 2, the first free place, and column 4 is blanked.
  const std::pair<const char*, plataforma::Variant> guardados[] = {
      {"EPIG1", "1.3"}, {"EXINI1", 150000.0}, {"DIFER1", 150000.0}, {"EPIG2", "1.9"}, {"EXINI2", 800.0},
      {"EPIG4", " "},   {"EXINI4", 0.0}};
  for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardada(nueva, columna), valor) << columna;
}

// A stock carried from a column with a blank epigraph opens its column on
// the stock, blank epigraph and all, and keeps it through an edit of another
// column, the save and the next opening.
TEST_F(Ventana570, AStockCarriedUnderABlankEpigraphIsShownKeptAndSaved) {
  const Long anterior = bases.cabecera("570", 2010, "1", "02");
  bases.fila("T15_TIPOLOGIA13", anterior, {"EPIG1=' '", "EXFIN1=150000", "EPIG2='1.3'", "EXFIN2=800"});
  const Long nueva = bases.cabecera("570", 2010, "1", "03");
  frmZunoProduccion* w = abrir(nueva);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtEPIG1").trimmed(), "");
  EXPECT_EQ(texto(w, "cnuEXINI1"), "1.500,00");
  EXPECT_EQ(texto(w, "lblDIFER1"), "1.500,00");
  EXPECT_TRUE(control(w, "cnuEXINI1")->isEnabled());
  EXPECT_FALSE(g570().Modificado());
  teclear(w, "cnuELAB2", "2");
  EXPECT_EQ(texto(w, "cnuEXINI1"), "1.500,00");
  EXPECT_EQ(texto(w, "lblDIFER1"), "1.500,00");
  boton(w, "picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  // A stock is enough to hold a place when packing: column 1 stays despite its blank epigraph, and
  // 1.3 remains in column 2. Its difference is 8 + 2 = 10,00, stored as 1000.
  const std::pair<const char*, plataforma::Variant> guardados[] = {
      {"EPIG1", " "},    {"EXINI1", 150000.0}, {"DIFER1", 150000.0}, {"EPIG2", "1.3"},
      {"EXINI2", 800.0}, {"ELAB2", 200.0},     {"DIFER2", 1000.0}};
  for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardada(nueva, columna), valor) << columna;

  w = abrir(nueva);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "cnuEXINI1"), "1.500,00");
  EXPECT_TRUE(control(w, "cnuEXINI1")->isEnabled());
  EXPECT_FALSE(g570().Modificado());
  boton(w, "picCancelar");
}

// The list, 6000 twips wide, opens to the right of the buttons of columns 1
// and 2 and to the left of those of columns 3 to 6, where it would pass the
// page's edge.
TEST_F(Ventana570, TheListOpensRightOfTheFirstTwoColumnsAndLeftOfTheOthers) {
  frmZunoProduccion* w = abrir(bases.cabecera("570", 2010, "1", "03"));
  ASSERT_TRUE(w);
  auto* lista = control<QTreeWidget>(w, "lsvEPIG");
  for (int c = 1; c <= 6; ++c) {
    // Within the loop this name hides the boton helper, which is used again after it.
    QWidget* boton = control(w, QStringLiteral("picEPIG%1").arg(c));
    pulsar(boton);
    ASSERT_TRUE(lista->isVisible()) << c;
    // The position is taken in the coordinates of the list's parent, the ones lista->x() uses.
    const int x = boton->mapTo(lista->parentWidget(), QPoint(0, 0)).x();
    EXPECT_EQ(lista->x(), c <= 2 ? x : x - lista->width()) << c;
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_FALSE(lista->isVisible()) << c;
    // Closing the list with Escape returns the focus to the button that opened it.
    EXPECT_TRUE(boton->hasFocus()) << c;
  }
  boton(w, "picCancelar");
}

TEST_F(Ventana570, InBasqueTheCaptionsAndTheListComeFromTheBasqueStrings) {
  const Long secdec = bases.cabecera("570", 2010, "1", "03");
  contexto().BaseIdioma = 1000;
  // The language is shared state, so the guard restores 0 even when an ASSERT leaves the test
  // early. It must be set before abrir for the captions to come out in Basque.
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "lblPRODUCTOS"), "ERAGIKETEN XEHETASUNAK");
  EXPECT_EQ(texto(w, "lblAUTSIMP"), "AUTOKONTSUMOA - ZERGAPETU GABEA");
  EXPECT_EQ(texto(w, "lblPro6"), "6. produktua");
  pulsar(control(w, "picEPIG1"));
  auto* lista = control<QTreeWidget>(w, "lsvEPIG");
  ASSERT_TRUE(lista->isVisible());
  EXPECT_EQ(elemento(lista, "1.5")->text(1), "Fuelolioak");
  // Its columns take more than the page gives the list: it keeps to its widest.
  EXPECT_EQ(lista->width(), Pixeles(6000));
}

}  // namespace
