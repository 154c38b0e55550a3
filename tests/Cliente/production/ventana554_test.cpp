/*
 * Drives the production window for model 554 through its real controls and checks the result on
 * screen, in the return held in memory and in the stored row. Each test creates a header in the
 * test databases, sometimes with a stored T11_TIPOLOGIA9 row, opens the window on it, picks codes
 * from a list or types amounts, then saves or cancels. A column takes amounts once it has a code,
 * so a test picks the code first or stores it beforehand. Amounts are typed and shown in units
 * with two decimals but stored in hundredths: 100 typed reads "100,00" and is stored as 10000.
 */
#include <gtest/gtest.h>

#include "VentanasModales.h"
#include "VentanaProduccion.h"
#include "production/554/cZuno554.h"
#include "servicios/Cadenas.h"
#include "ventanas/Selector.h"

namespace {

using plataforma::Variant;

// A model-554 return opened from the list of returns as a user opens it,
// with the code lists of 554 in the read database: raw materials 1 to 3,
// alcohol products 1 (whose description goes on over a continuation row), 3 and 6.
struct Ventana554 : VentanaProduccion {
  Ventana554() {
    // The lists come from this table filtered by model and kind. The 555 row of kind PM is here to
    // be left out: a list that ignored the model would offer "Agua" too.
    bases.ejecutar(bases.lec, {
        "CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), T06_NOMC TEXT(255), "
        "T06_NOME TEXT(255), T06_GRADO TEXT(1))",
        "insert into T06_TIPOS3 values ('554', 'PM', '1', 'Melazas', 'Melazak', 'N')",
        "insert into T06_TIPOS3 values ('554', 'PM', '2', 'Cereales', 'Zerealak', 'N')",
        "insert into T06_TIPOS3 values ('554', 'PM', '3', 'Vinos', 'Ardoak', 'N')",
        "insert into T06_TIPOS3 values ('554', 'MA', '1', 'Alcohol etílico sin desnaturalizar de grado igual o "
        "superior a 96 % vol. (alcohol rectificado)', '96 % vol.-ko edo gehiagoko gradua duen alkohol etiliko "
        "desnaturalizatu gabea (alkohol zuzendua)', 'N')",
        "insert into T06_TIPOS3 values ('554', 'MA', '3', 'Alcohol totalmente desnaturalizado', "
        "'Alkohol guztiz desnaturalizatua', 'N')",
        "insert into T06_TIPOS3 values ('554', 'MA', '6', 'Otros productos alcohólicos', "
        "'Beste produktu alkoholdun batzuk', 'N')",
        "insert into T06_TIPOS3 values ('555', 'PM', '10', 'Agua', 'Ura', 'N')",
    });
  }
  // The language is set on the shared context, not on the window, so a test that switches to
  // Basque would otherwise leave it on for the next one.
  ~Ventana554() override { contexto().BaseIdioma = 0; }

  // Reads one column of the return's stored row, adding the T11_ prefix. It gives the raw value,
  // so amounts come back in hundredths.
  Variant guardado(Long secdec, const char* columna) const {
    return bases.valor(
        QStringLiteral("select T11_%1 from T11_TIPOLOGIA9 where T11_SECDEC = %2").arg(QLatin1String(columna)).arg(secdec));
  }
};

// What each layout of the raw-materials page shows and computes.
struct Diseno {
  // The two years used stand on either side of 2009, when the layout changes.
  int ejercicio;
  const char* pagina;
  bool ajenos;              // the row of other parties' products is on the page
  // Both years type the same amounts: 100 + 10 + 5 in, 80 + 30 out, which leaves 5,00. The 2008
  // page also takes 5 in the row of other parties' products, hence 10,00.
  const char* diferencia1;  // column 1's difference once typed
};
// The later year first: its return carries nothing into the earlier one.
const Diseno disenos[] = {{2010, "ctrZuno554_PM_New2009", false, "5,00"}, {2008, "ctrZuno554_PM", true, "10,00"}};

TEST_F(Ventana554, CodesArePickedAmountsTypedOnBothPagesSavedAndOpenedAgain) {
  for (const Diseno& d : disenos) {
    SCOPED_TRACE(d.ejercicio);
    const Long secdec = bases.cabecera("554", d.ejercicio, "2", "03");
    frmZunoProduccion* w = abrir(secdec);
    // An ASSERT ends the test here, before a null window is used below.
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->pagina());
    EXPECT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String(d.pagina));
    EXPECT_EQ(w->windowTitle(), "Modelo 554");
    EXPECT_EQ(texto(w, "lblPRODUCTOS"), "PRIMERAS MATERIAS EMPLEADAS EN HECTOLITROS DE ALCOHOL PURO");
    EXPECT_EQ(texto(w, "lblPro1"), "1ª Mat. Prima");
    EXPECT_EQ(texto(w, "lblAtras"), "Primeras Materias");
    EXPECT_FALSE(control(w, "picAtras")->isEnabled());
    EXPECT_TRUE(control(w, "picAdelante")->isEnabled());
    // Looked up with findChild because the box may be absent: the null result is itself what the
    // 2010 layout must give.
    EXPECT_EQ(w->findChild<QWidget*>("cnuPM_EINTERPA1") != nullptr, d.ajenos);
    EXPECT_FALSE(control(w, "cnuPM_EXINI1")->isEnabled());  // no code yet: the column is closed

    // Rows count from 0, so row 1 is "Cereales", code 2.
    Selector* lista = elegirFila(w, "PM_MATERIA1", 1);
    EXPECT_EQ(textos(lista, 1), QStringList({"Melazas", "Cereales", "Vinos"}));
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "2");
    EXPECT_TRUE(control(w, "cnuPM_EXINI1")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuPM_EXINI1"));
    // The choice reaches the return in memory at once, before any save.
    EXPECT_EQ(Leer(g554(), "PM_MATERIA1").toLong(), 2);
    EXPECT_TRUE(g554().Modificado());
    teclear(w, "cnuPM_EXINI1", "100");
    teclear(w, "cnuPM_EINTERPP1", "10");
    if (d.ajenos) teclear(w, "cnuPM_EINTERPA1", "5");
    teclear(w, "cnuPM_ERESTO1", "5");
    teclear(w, "cnuPM_EMPL1", "80");
    teclear(w, "cnuPM_EXFIN1", "30");
    // Receptions are stored but stay out of the difference: the 7 typed here changes nothing in
    // the result below.
    teclear(w, "cnuPM_RECEP1", "7");
    EXPECT_EQ(texto(w, "lblPM_DIFER1"), d.diferencia1);

    boton(w, "picAdelante");
    ASSERT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String("ctrZuno554_MA"));
    EXPECT_EQ(texto(w, "lblPRODUCTOS"), "MOVIMIENTO DE ALCOHOL EN HECTOLITROS DE ALCOHOL PURO");
    EXPECT_TRUE(control(w, "picAtras")->isEnabled());
    EXPECT_FALSE(control(w, "picAdelante")->isEnabled());
    // The continuation row of product 1 picks product 1.
    lista = elegirFila(w, "MA_CLAVE2", 1);
    // The long description of product 1 takes two rows, the second with a blank code. Rows after
    // it shift by one: code 3 is row 2 and code 6 is row 3.
    EXPECT_EQ(textos(lista, 0), QStringList({"1", "", "3", "6"}));
    EXPECT_EQ(texto(w, "txtMA_CLAVE2"), "1");
    EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuMA_EXINI2"));
    // Column 1 is left empty on purpose, so that the save has a gap to close.
    teclear(w, "cnuMA_EXINI2", "50");
    teclear(w, "cnuMA_FABR2", "20");
    teclear(w, "cnuMA_SCONIMPPB2", "30");
    teclear(w, "cnuMA_EXFIN2", "35");
    // 50 + 20 - 30 - 35 = 5.
    EXPECT_EQ(texto(w, "lblMA_DIFER2"), "5,00");
    boton(w, "picAtras");
    EXPECT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String(d.pagina));
    // Changing pages must not lose what was typed on the first one.
    EXPECT_EQ(texto(w, "cnuPM_EXINI1"), "100,00");

    boton(w, "picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    // Column 2 of the alcohol movement is stored packed into position 1.
    const std::pair<const char*, double> guardados[] = {
        {"PM_MATERIA1", 2},  {"PM_EXINI1", 10000}, {"PM_EINTERPP1", 1000}, {"PM_EINTERPA1", d.ajenos ? 500 : 0},
        {"PM_ERESTO1", 500}, {"PM_EMPL1", 8000},   {"PM_EXFIN1", 3000},    {"PM_DIFER1", d.ajenos ? 1000 : 500},
        {"PM_RECEP1", 700},  {"MA_CLAVE1", 1},     {"MA_EXINI1", 5000},    {"MA_FABR1", 2000},
        {"MA_EXFIN1", 3500}, {"MA_DIFER1", 500},   {"MA_CLAVE2", 0}};
    // MA_CLAVE2 at 0 shows that the column was moved to position 1, not copied there.
    for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardado(secdec, columna).toDouble(), valor) << columna;

    w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "2");
    EXPECT_EQ(texto(w, "lblPM_DIFER1"), d.diferencia1);
    EXPECT_FALSE(control(w, "cnuPM_EXINI2")->isEnabled());
    boton(w, "picAdelante");
    // Typed in column 2, the product now shows in column 1, because the window reads the packed
    // row.
    EXPECT_EQ(texto(w, "txtMA_CLAVE1"), "1");
    EXPECT_EQ(texto(w, "cnuMA_EXINI1"), "50,00");
    EXPECT_EQ(texto(w, "lblMA_DIFER1"), "5,00");
    boton(w, "picCancelar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  }
}

// A stored PM_EINTERPA, which the page from 2009 does not show, still counts and is kept.
TEST_F(Ventana554, FromTwoThousandNineTheHiddenRowOfOtherPartiesProductsStillCountsAndIsKept) {
  const Long secdec = bases.cabecera("554", 2010, "2", "03");
  bases.ejecutar({QStringLiteral("insert into T11_TIPOLOGIA9 (T11_SECDEC, T11_PM_MATERIA1, T11_PM_EINTERPA1) "
                                 "values (%1, 1, 500)")
                      .arg(secdec)});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuPM_EXINI1", "100");
  teclear(w, "cnuPM_EINTERPP1", "10");
  teclear(w, "cnuPM_ERESTO1", "5");
  teclear(w, "cnuPM_EMPL1", "80");
  teclear(w, "cnuPM_EXFIN1", "30");
  // 100 + 10 + 5 + 5 - 80 - 30 = 10, where one of the fives is the stored 500. Without the hidden
  // row the difference would be 5,00.
  EXPECT_EQ(texto(w, "lblPM_DIFER1"), "10,00");
  boton(w, "picGuardar");
  EXPECT_EQ(guardado(secdec, "PM_EINTERPA1").toDouble(), 500);
}

TEST_F(Ventana554, ACodeAnotherColumnHoldsIsRefusedWithThePagesMessageInBothLanguages) {
  struct Caso {
    int idioma;
    const char* materias;  // the raw-materials page's message
    const char* alcohol;   // the alcohol-movement page's
  };
  const Caso casos[] = {
      {0, "Esta clave ya está siendo usada en la declaración", "Este epígrafe ya está siendo usado en la declaración"},
      {1000, "Dagoeneko gako hau aitorpenean erabiltzen ari da", "Dagoeneko, badago epigrafe hau, aitorpen honetan"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    contexto().BaseIdioma = c.idioma;
    const Long secdec = bases.cabecera("554", 2010, "2", "03");
    bases.ejecutar({QStringLiteral("insert into T11_TIPOLOGIA9 (T11_SECDEC, T11_PM_MATERIA1, T11_PM_EXINI1, "
                                   "T11_MA_CLAVE1, T11_MA_EXINI1) values (%1, 3, 100, 6, 100)")
                        .arg(secdec)});
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    {
      // One answer for each of the two refusals. The block ends this object's life before the
      // alcohol page sets up its own answers.
      Respuestas respuestas({1, 1});
      Selector* lista = elegirFila(w, "PM_MATERIA2", 2);  // code 3, which column 1 holds
      EXPECT_EQ(respuestas.textos, QStringList({c.materias}));
      EXPECT_TRUE(lista->isVisible());  // open again for another choice
      EXPECT_EQ(texto(w, "txtPM_MATERIA2"), "");
      // A refusal leaves the list open, so it has to be closed before the next column uses it: the
      // columns of a page share one list.
      lista->cerrar();
      // The column's own code again is refused too.
      elegirFila(w, "PM_MATERIA1", 2);
      EXPECT_EQ(respuestas.textos, QStringList({c.materias, c.materias}));
      EXPECT_TRUE(lista->isVisible());
      EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "3");
      lista->cerrar();
    }
    boton(w, "picAdelante");
    Respuestas respuestas({1});
    // Row 3 is code 6, held by column 1, since product 1 takes up two rows.
    elegirFila(w, "MA_CLAVE3", 3);
    EXPECT_EQ(respuestas.textos, QStringList({c.alcohol}));
    EXPECT_EQ(texto(w, "txtMA_CLAVE3"), "");
    // The refused code must not have reached the return either.
    EXPECT_EQ(Leer(g554(), "MA_CLAVE3").toLong(), 0);
    static_cast<Selector*>(control(w, "lsvMA_CLAVE"))->cerrar();
    boton(w, "picCancelar");
  }
}

TEST_F(Ventana554, AClearedKeyEmptiesAndClosesItsColumn) {
  const Long secdec = bases.cabecera("554", 2010, "2", "03");
  bases.ejecutar({QStringLiteral("insert into T11_TIPOLOGIA9 (T11_SECDEC, T11_PM_MATERIA1, T11_PM_EXINI1, "
                                 "T11_PM_EMPL1, T11_PM_DIFER1, T11_PM_MATERIA2, T11_PM_EXINI2, T11_PM_DIFER2) "
                                 "values (%1, 1, 1000, 400, 600, 2, 200, 200)")
                      .arg(secdec)});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  control(w, "picPM_MATERIA1")->setFocus();
  // Delete on the column's list button clears its key.
  QTest::keyClick(control(w, "picPM_MATERIA1"), Qt::Key_Delete);
  EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "");
  EXPECT_EQ(texto(w, "cnuPM_EXINI1"), "");
  EXPECT_EQ(texto(w, "cnuPM_EMPL1"), "");
  EXPECT_EQ(texto(w, "lblPM_DIFER1"), "");
  EXPECT_FALSE(control(w, "cnuPM_EXINI1")->isEnabled());
  EXPECT_EQ(Leer(g554(), "PM_MATERIA1").toLong(), 0);
  EXPECT_EQ(Leer(g554(), "PM_EXINI1").toDouble(), 0);
  EXPECT_TRUE(g554().Modificado());
  boton(w, "picGuardar");
  // Column 2 is stored alone, in position 1.
  EXPECT_EQ(guardado(secdec, "PM_MATERIA1").toLong(), 2);
  // The 200 of column 2 moves to position 1, and position 2 must end at 0 or the same stock would
  // be stored twice.
  EXPECT_EQ(guardado(secdec, "PM_EXINI1").toDouble(), 200);
  EXPECT_EQ(guardado(secdec, "PM_MATERIA2").toLong(), 0);
  EXPECT_EQ(guardado(secdec, "PM_EXINI2").toDouble(), 0);
}

TEST_F(Ventana554, ANewReturnShowsTheColumnsCarriedFromThePreviousOne) {
  const Long anterior = bases.cabecera("554", 2010, "2", "03");
  bases.ejecutar({QStringLiteral("insert into T11_TIPOLOGIA9 (T11_SECDEC, T11_PM_MATERIA1, T11_PM_EXFIN1, "
                                 "T11_PM_MATERIA2, T11_PM_EXFIN2, T11_MA_CLAVE1, T11_MA_EXFIN1, T11_MA_CLAVE2, "
                                 "T11_MA_EXFIN2) values (%1, 2, 12345, 3, -100, 1, 0, 6, 250)")
                      .arg(anterior)});
  // The second header has no stored row of its own, so its initial stocks come from the final
  // stocks of the return before it.
  frmZunoProduccion* w = abrir(bases.cabecera("554", 2010, "2", "06"));
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "2");
  EXPECT_EQ(texto(w, "cnuPM_EXINI1"), "123,45");
  // With only an initial stock, the difference equals it.
  EXPECT_EQ(texto(w, "lblPM_DIFER1"), "123,45");
  EXPECT_TRUE(control(w, "cnuPM_EXINI1")->isEnabled());
  // A final stock of -100 is not carried, and its code stays behind with it.
  EXPECT_EQ(texto(w, "txtPM_MATERIA2"), "");
  EXPECT_EQ(texto(w, "cnuPM_EXINI2"), "");
  EXPECT_FALSE(control(w, "cnuPM_EXINI2")->isEnabled());
  boton(w, "picAdelante");
  // A final stock of zero is not carried either.
  EXPECT_EQ(texto(w, "txtMA_CLAVE1"), "");
  // The carried product keeps position 2 while the window is open, with column 1 empty before it.
  EXPECT_EQ(texto(w, "txtMA_CLAVE2"), "6");
  EXPECT_EQ(texto(w, "cnuMA_EXINI2"), "2,50");
  boton(w, "picCancelar");
}

TEST_F(Ventana554, InBasqueTheCaptionsAndTheListsDescriptionsAreTheBasqueOnes) {
  contexto().BaseIdioma = 1000;
  // The year is 2008 because the caption lblEINTERPA, checked below, belongs to the row that the
  // later layout leaves out.
  frmZunoProduccion* w = abrir(bases.cabecera("554", 2008, "2", "03"));
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "lblPRODUCTOS"), CadenaIdioma(291).toUpper());
  EXPECT_EQ(texto(w, "lblEINTERPA"), CadenaIdioma(290).toUpper());
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(texto(w, QString("lblPro%1").arg(i)), QString("%1. Lehengaia").arg(i));
  EXPECT_EQ(texto(w, "lblFormula"), "A + B - C - D");
  // Clicking the key box opens the list, just as its button does.
  pulsar(control(w, "txtPM_MATERIA1"));
  EXPECT_EQ(textos(static_cast<Selector*>(control(w, "lsvPM_MATERIA")), 1),
            QStringList({"Melazak", "Zerealak", "Ardoak"}));
  static_cast<Selector*>(control(w, "lsvPM_MATERIA"))->cerrar();
  boton(w, "picAdelante");
  EXPECT_EQ(texto(w, "lblPRODUCTOS"), CadenaIdioma(286).toUpper());
  EXPECT_EQ(texto(w, "lblSCONIMPPB"), CadenaIdioma(283).toUpper());
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(texto(w, QString("lblPro%1").arg(i)), QString("%1. produktua").arg(i));
  EXPECT_EQ(texto(w, "lblFormula"), "A + B + C - D - E - F");
  pulsar(control(w, "txtMA_CLAVE1"));
  // The first description is split between words into two rows, and the first piece keeps its
  // trailing blank.
  EXPECT_EQ(textos(static_cast<Selector*>(control(w, "lsvMA_CLAVE")), 1),
            QStringList({"96 % vol.-ko edo gehiagoko gradua duen alkohol ",
                         "etiliko desnaturalizatu gabea (alkohol zuzendua)", "Alkohol guztiz desnaturalizatua",
                         "Beste produktu alkoholdun batzuk"}));
}

}  // namespace
