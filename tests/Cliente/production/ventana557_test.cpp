/*
 * GoogleTest cases that drive the production window of a model-557 return through its controls and
 * check the captions, the computed differences and what reaches the database. A test stores a
 * header with bases.cabecera, adds columns with bases.fila where it needs them, opens the window
 * with abrir, and then works on controls by name. Choices and edits land in the shared g557()
 * return, and picGuardar writes that to the table while picCancelar leaves without saving. The
 * window shows amounts with two decimals and a comma, but the table holds them in hundredths, so
 * 100,00 on screen is 10000 in a column. The interface language is shared state in contexto(), set
 * before a window opens and reset by the fixture.
 */
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "VentanasModales.h"
#include "VentanaProduccion.h"
#include "production/557/cZuno557.h"
#include "servicios/Cadenas.h"
#include "ventanas/Errores.h"
#include "ventanas/Selector.h"

using namespace Qt::StringLiterals;

namespace {

// The table that bases.fila fills and guardado reads. The tests name its columns without the T13_
// prefix, which shows up in the error text for a damaged field.
const QString Tabla = QStringLiteral("T13_TIPOLOGIA11");

// A model-557 return opened from the list of returns as a user opens it,
// with the code lists of 557 in the read database: raw materials 1 to 3,
// spirits 1, 4 and 8 (a description of more than 50 characters).
struct Ventana557 : VentanaProduccion {
  Ventana557() {
    // The last row belongs to model 554. It is there so that the check for exactly three raw
    // materials fails if the list stops filtering by model.
    bases.ejecutar(bases.lec, {
        "CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), T06_NOMC TEXT(255), "
        "T06_NOME TEXT(255), T06_GRADO TEXT(1))",
        "insert into T06_TIPOS3 values ('557', 'PM', '1', 'Alcohol etílico rectificado', 'Alkohol etiliko zuzendua', "
        "'N')",
        "insert into T06_TIPOS3 values ('557', 'PM', '2', 'Destilados y aguardientes', 'Destilatuak eta pattarrak', "
        "'N')",
        "insert into T06_TIPOS3 values ('557', 'PM', '3', 'Extractos y aromas', 'Estraktuak eta aromak', 'N')",
        "insert into T06_TIPOS3 values ('557', 'BD', '1', 'Whisky', 'Whiskya', 'N')",
        "insert into T06_TIPOS3 values ('557', 'BD', '4', 'Ginebra', 'Ginebra', 'N')",
        "insert into T06_TIPOS3 values ('557', 'BD', '8', 'Aguardientes de orujo, de fruta y de otras materias', "
        "'Mahats-orujo, fruta eta beste gai batzuetako pattarrak', 'N')",
        "insert into T06_TIPOS3 values ('554', 'PM', '9', 'Melazas', 'Melazak', 'N')",
    });
  }
  // The language outlives a single test. Resetting it here also covers a test that leaves early
  // through an ASSERT while the language is 1000, which would otherwise make the next test compare
  // Spanish captions against Basque ones.
  ~Ventana557() override { contexto().BaseIdioma = 0; }

  // Gives the stored figure as it is, with no scaling: an amount typed as 7 reads back as 700,
  // while a code such as 8 reads back as 8.
  double guardado(Long secdec, const char* columna) const {
    return bases.columna(Tabla, secdec, QLatin1String(columna)).toDouble();
  }
  // Identifies the page in view by the name of its design, which is how the tests tell the two
  // spirits pages apart.
  static QString pagina(frmZunoProduccion* w) { return QLatin1String(w->pagina()->diseno().nombre); }
  static Selector* lista(frmZunoProduccion* w, const char* nombre) {
    return control<Selector>(w, QLatin1String(nombre));
  }
};

// What the spirits page shows and computes in each era.
struct Era {
  // The year put in the header. It alone decides here which spirits page opens, since both eras
  // use the same model and period.
  int ejercicio;
  const char* pagina;
  const char* elaborado;  // the production row's caption
};
// The later year first: its return carries nothing into the earlier one.
const Era eras[] = {{2010, "ctrZuno557_MB_New2009", "FABRICADO"}, {2008, "ctrZuno557_MB", "ELABORADO"}};

TEST_F(Ventana557, CodesArePickedAmountsTypedOnBothPagesSavedAndOpenedAgain) {
  for (const Era& e : eras) {
    SCOPED_TRACE(e.ejercicio);
    // The period "03" is the one the window's messages call "1º Trimestre".
    const Long secdec = bases.cabecera("557", e.ejercicio, "2", "03");
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(pagina(w), "ctrZuno557_PM");
    EXPECT_EQ(w->windowTitle(), "Modelo 557");
    EXPECT_EQ(texto(w, "lblPRODUCTOS"), "PRIMERAS MATERIAS EMPLEADAS EN HECTOLITROS DE ALCOHOL PURO");
    EXPECT_EQ(texto(w, "lblEIMPOR"), "IMPORTACIÓN");
    EXPECT_EQ(texto(w, "lblEMPL"), "EMPLEADO");
    EXPECT_EQ(texto(w, "lblPro6"), "6ª Mat. Prima");
    EXPECT_FALSE(control(w, "picAtras")->isEnabled());
    // A column with neither code nor amounts is closed, so nothing can be typed in it until a code
    // is picked.
    for (const char* cerrada : {"cnuPM_EXINI1", "cnuPM_RECEP1", "cnuPM_EXINI6"})
      EXPECT_FALSE(control(w, QLatin1String(cerrada))->isEnabled()) << cerrada;

    // Picks code 2 through the list button of column 1. The lines after it check what a choice
    // sets off: the code appears in its box, the column's boxes open and the focus moves to the
    // first of them.
    ASSERT_TRUE(codigo(w, "picPM_MATERIA1", "2", "lsvPM_MATERIA"));
    EXPECT_EQ(textos(lista(w, "lsvPM_MATERIA"), 1),
              QStringList({"Alcohol etílico rectificado", "Destilados y aguardientes", "Extractos y aromas"}));
    EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "2");
    EXPECT_TRUE(control(w, "cnuPM_RECEP1")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuPM_EXINI1"));
    // The choice is already in the shared return at this point, well before anything is saved.
    EXPECT_EQ(Leer(g557(), "PM_MATERIA1").toLong(), 2);
    EXPECT_TRUE(g557().Modificado());
    for (const auto& [caja, importe] : {std::pair{"cnuPM_EXINI1", "100"}, {"cnuPM_EINTER1", "10"},
                                        {"cnuPM_ERESTO1", "5"}, {"cnuPM_EIMPOR1", "5"}, {"cnuPM_EMPL1", "80"},
                                        {"cnuPM_EXFIN1", "30"}, {"cnuPM_RECEP1", "7"}})
      teclear(w, QLatin1String(caja), QLatin1String(importe));
    // 100 + (10 + 5 + 5) - 80 - 30 = 10. The 7 typed in cnuPM_RECEP1 is left out, although it is
    // saved like the others.
    EXPECT_EQ(texto(w, "lblPM_DIFER1"), "10,00");

    boton(w, "picAdelante");
    ASSERT_EQ(pagina(w), QLatin1String(e.pagina));
    EXPECT_EQ(texto(w, "lblPRODUCTOS"), "MOVIMIENTO DE BEBIDAS DERIVADAS EN HECTOLITROS DE ALCOHOL PURO");
    EXPECT_EQ(texto(w, "lblELAB"), QLatin1String(e.elaborado));
    EXPECT_EQ(texto(w, "lblSCONIMPPBV"), "SAL. CON IMP. PENIN.-ILLES BALEARS  Volumen real");
    EXPECT_EQ(texto(w, "lblSCONIMPCA"), "SALIDAS CON IMPUESTOS CANARIAS Alcohol puro");
    EXPECT_EQ(texto(w, "lblPro5"), "5º Producto");
    EXPECT_TRUE(control(w, "picAtras")->isEnabled());
    EXPECT_FALSE(control(w, "picAdelante")->isEnabled());
    // Column 2 is used and column 1 left empty on purpose, so that the save has a gap to close.
    ASSERT_TRUE(codigo(w, "picMB_CLAVE2", "8", "lsvMB_CLAVE"));
    EXPECT_EQ(textos(lista(w, "lsvMB_CLAVE"), 0), QStringList({"1", "4", "8"}));
    EXPECT_EQ(texto(w, "txtMB_CLAVE2"), "8");
    EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuMB_EXINI2"));
    // The real-volume exits and the receptions take no part in the difference.
    for (const auto& [caja, importe] :
         {std::pair{"cnuMB_EXINI2", "50"}, {"cnuMB_ELAB2", "20"}, {"cnuMB_SCONIMPPBV2", "40"},
          {"cnuMB_SCONIMPPBA2", "30"}, {"cnuMB_SCONIMPCV2", "3"}, {"cnuMB_SCONIMPCA2", "2"}, {"cnuMB_SEXENT2", "1"},
          {"cnuMB_EXFIN2", "30"}, {"cnuMB_RECEP2", "9"}})
      teclear(w, QLatin1String(caja), QLatin1String(importe));
    // 50 + 20 - 30 - 2 - 1 - 30 = 7. Counting the 40, the 3 or the 9 as well would give another
    // figure.
    EXPECT_EQ(texto(w, "lblMB_DIFER2"), "7,00");
    // A negative amount is accepted here and is subtracted like the other exits, so -1,5 raises
    // the difference from 7,00 to 8,50. The box also pads the text to two decimals.
    teclear(w, "cnuMB_PROPIO2", "-1,5");
    EXPECT_EQ(texto(w, "cnuMB_PROPIO2"), "-1,50");
    EXPECT_EQ(texto(w, "lblMB_DIFER2"), "8,50");
    // Turning the page back must bring up the amounts typed earlier, not an empty page.
    boton(w, "picAtras");
    EXPECT_EQ(pagina(w), "ctrZuno557_PM");
    EXPECT_EQ(texto(w, "cnuPM_EXINI1"), "100,00");

    boton(w, "picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    // Spirits column 2 is stored packed into position 1.
    const std::pair<const char*, double> guardados[] = {
        {"PM_MATERIA1", 2},      {"PM_EXINI1", 10000},     {"PM_EINTER1", 1000},    {"PM_ERESTO1", 500},
        {"PM_EIMPOR1", 500},     {"PM_EMPL1", 8000},       {"PM_EXFIN1", 3000},     {"PM_DIFER1", 1000},
        {"PM_RECEP1", 700},      {"MB_CLAVE1", 8},         {"MB_EXINI1", 5000},     {"MB_ELAB1", 2000},
        {"MB_SCONIMPPBV1", 4000}, {"MB_SCONIMPPBA1", 3000}, {"MB_SCONIMPCV1", 300},  {"MB_SCONIMPCA1", 200},
        {"MB_SEXENT1", 100},     {"MB_PROPIO1", -150},     {"MB_EXFIN1", 3000},     {"MB_DIFER1", 850},
        {"MB_RECEP1", 900},      {"MB_CLAVE2", 0},         {"MB_EXINI2", 0}};
    // The figures are whole hundredths, so comparing doubles for equality is exact: -1,50 is -150
    // and 8,50 is 850. The zeros for position 2 show that the spirits column was moved and not
    // copied.
    for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardado(secdec, columna), valor) << columna;

    // The save closed the first window, so w has to be taken again. From here on the spirits typed
    // in column 2 are looked for in column 1, and column 2 is closed.
    w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "2");
    EXPECT_EQ(texto(w, "cnuPM_RECEP1"), "7,00");
    EXPECT_EQ(texto(w, "lblPM_DIFER1"), "10,00");
    EXPECT_FALSE(control(w, "cnuPM_EXINI2")->isEnabled());
    boton(w, "picAdelante");
    EXPECT_EQ(texto(w, "txtMB_CLAVE1"), "8");
    EXPECT_EQ(texto(w, "cnuMB_SCONIMPPBV1"), "40,00");
    EXPECT_EQ(texto(w, "lblMB_DIFER1"), "8,50");
    EXPECT_EQ(texto(w, "txtMB_CLAVE2"), "");
    EXPECT_FALSE(control(w, "cnuMB_EXINI2")->isEnabled());
    // Leaves no window open before the next era starts.
    boton(w, "picCancelar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  }
}

// A new return opens each column whose previous final stock is above 0, in
// its own position, and is stored as it opened when saved untouched.
TEST_F(Ventana557, ANewReturnStartsFromThePreviousReturnsFinalStocks) {
  // The earlier return has period "03" and the new one "06" of the same year, which makes it the
  // source of the opening stocks.
  const Long anterior = bases.cabecera("557", 2010, "2", "03");
  // Each column tries one case: a final stock of 0 and one of -100 must not carry over, while
  // 12345 and 250 must. MB_ELAB3 is filled to show that only the code and the final stock pass on,
  // not the other movements.
  bases.fila(Tabla, anterior,
             {"PM_MATERIA1=1", "PM_EXFIN1=0", "PM_MATERIA2=3", "PM_EXFIN2=12345", "MB_CLAVE1=4", "MB_EXFIN1=-100",
              "MB_CLAVE3=8", "MB_EXFIN3=250", "MB_ELAB3=999"});
  const Long nueva = bases.cabecera("557", 2010, "2", "06");
  frmZunoProduccion* w = abrir(nueva);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "");
  EXPECT_FALSE(control(w, "cnuPM_EXINI1")->isEnabled());
  EXPECT_EQ(texto(w, "txtPM_MATERIA2"), "3");
  // The previous final stock of 12345 hundredths becomes the opening stock of 123,45. With no
  // other movement it is also the whole difference.
  EXPECT_EQ(texto(w, "cnuPM_EXINI2"), "123,45");
  EXPECT_EQ(texto(w, "lblPM_DIFER2"), "123,45");
  EXPECT_TRUE(control(w, "cnuPM_EXINI2")->isEnabled());
  boton(w, "picAdelante");
  EXPECT_EQ(texto(w, "txtMB_CLAVE1"), "");
  EXPECT_EQ(texto(w, "cnuMB_EXINI1"), "");
  EXPECT_EQ(texto(w, "txtMB_CLAVE3"), "8");
  EXPECT_EQ(texto(w, "cnuMB_EXINI3"), "2,50");
  EXPECT_EQ(texto(w, "cnuMB_ELAB3"), "");
  EXPECT_TRUE(control(w, "cnuMB_EXINI3")->isEnabled());
  // Carrying stocks over does not count as an edit by the user, yet the save below must still
  // store them.
  EXPECT_FALSE(g557().Modificado());
  boton(w, "picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  // In the window the columns kept positions 2 and 3. The save packs them, so both are read from
  // position 1 here.
  EXPECT_EQ(guardado(nueva, "PM_MATERIA1"), 3);
  EXPECT_EQ(guardado(nueva, "PM_EXINI1"), 12345);
  EXPECT_EQ(guardado(nueva, "MB_CLAVE1"), 8);
  EXPECT_EQ(guardado(nueva, "MB_DIFER1"), 250);
}

// A stored code that is no number: the report names the return and the
// field as the user knows them, the column and where it happened behind
// "Mas", and the return does not open.
TEST_F(Ventana557, AStoredCodeThatIsNoNumberIsReportedByItsSentence) {
  const Long secdec = bases.cabecera("557", 2010, "2", "03");
  // Null is the damaged value here; a stored 0 is valid and just means that the column has no
  // code.
  bases.fila(Tabla, secdec, {"PM_MATERIA1=NULL"});
  QString causa, detalle;
  // The handler must be registered before abrir, because the report appears while the return is
  // being opened. It reads the cause, presses cmdMas to get at the detail, and closes the report
  // with cmdAceptar. The texts are copied into outer variables since they are checked after the
  // report has gone.
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
    const Formulario& f = e->formulario();
    causa = f.control<QPlainTextEdit>(u"txtCausa")->toPlainText();
    pulsar(f.control(u"cmdMas"));
    detalle = f.control<QPlainTextEdit>(u"txtError(3)")->toPlainText();
    pulsar(f.control(u"cmdAceptar"));
  });
  EXPECT_FALSE(abrir(secdec));
  EXPECT_EQ(causa, "La declaración 557, 2010, 1º Trimestre está dañada: no se puede leer su campo Primeras "
                   "Materias: Clave, 1ª columna (Null).");
  EXPECT_TRUE(detalle.startsWith("cZunoTipologia11.CargarDeclaracion")) << detalle.toStdString();
  EXPECT_TRUE(detalle.contains("El campo T13_PM_MATERIA1 no contiene un número: Null")) << detalle.toStdString();
}

// In either language: the captions of that language, the list's
// descriptions, and a code another column shows refused with its message.
TEST_F(Ventana557, ACodeAnotherColumnHoldsIsRefusedInBothLanguages) {
  struct Caso {
    // 0 selects the Spanish texts and 1000 the Basque ones.
    int idioma;
    const char* mensaje;
    const char* materia;  // the description of raw material 1
  };
  const Caso casos[] = {{0, "Esta clave ya está siendo usada en la declaración", "Alcohol etílico rectificado"},
                        {1000, "Dagoeneko gako hau aitorpenean erabiltzen ari da", "Alkohol etiliko zuzendua"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    // Set before abrir, so that the window is built with the captions of this language.
    contexto().BaseIdioma = c.idioma;
    const Long secdec = bases.cabecera("557", 2010, "2", "03");
    bases.fila(Tabla, secdec, {"PM_MATERIA1=3", "PM_EXINI1=100", "MB_CLAVE1=4", "MB_EXINI1=100"});
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    // The expected captions are looked up in the current language, so the same lines serve both
    // passes.
    EXPECT_EQ(texto(w, "lblPRODUCTOS"), CadenaIdioma(317).toUpper());
    EXPECT_EQ(texto(w, "lblEINTER"), CadenaIdioma(248).toUpper());
    EXPECT_EQ(texto(w, "lblPro1"), CadenaIdioma(301));
    EXPECT_EQ(texto(w, "lblFormula"), "A + B - C - D");
    {
      // One answer for each message expected inside this block, whose texts gather in
      // respuestas.textos. The block ends this object before another one is created for the
      // spirits page.
      Respuestas respuestas({1, 1});
      ASSERT_TRUE(codigo(w, "picPM_MATERIA2", "3", "lsvPM_MATERIA"));
      EXPECT_EQ(respuestas.textos, QStringList({c.mensaje}));
      EXPECT_EQ(elemento(lista(w, "lsvPM_MATERIA"), "1")->text(1), QString::fromUtf8(c.materia));
      EXPECT_TRUE(lista(w, "lsvPM_MATERIA")->isVisible());  // open again for another choice
      EXPECT_EQ(texto(w, "txtPM_MATERIA2"), "");
      EXPECT_FALSE(control(w, "cnuPM_EXINI2")->isEnabled());
      // A refused choice leaves the list open, so the test has to close it before trying the next
      // button.
      lista(w, "lsvPM_MATERIA")->cerrar();
      // The column's own code again is refused too.
      ASSERT_TRUE(codigo(w, "picPM_MATERIA1", "3", "lsvPM_MATERIA"));
      EXPECT_EQ(respuestas.textos, QStringList({c.mensaje, c.mensaje}));
      EXPECT_TRUE(lista(w, "lsvPM_MATERIA")->isVisible());
      // The refusal leaves the column as it was, still with its own code 3.
      EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "3");
      lista(w, "lsvPM_MATERIA")->cerrar();
    }
    boton(w, "picAdelante");
    EXPECT_EQ(texto(w, "lblSCONIMPPBA"), CadenaIdioma(283).toUpper() + u' ' + CadenaIdioma(316));
    EXPECT_EQ(texto(w, "Label18"), "A + B + C - D - E - F");
    EXPECT_EQ(texto(w, "Label15"), "(G)");
    Respuestas respuestas({1});
    ASSERT_TRUE(codigo(w, "picMB_CLAVE3", "4", "lsvMB_CLAVE"));
    EXPECT_EQ(respuestas.textos, QStringList({c.mensaje}));
    EXPECT_EQ(texto(w, "txtMB_CLAVE3"), "");
    // The refused code must not reach the shared return either, not only stay out of the box.
    EXPECT_EQ(Leer(g557(), "MB_CLAVE3").toLong(), 0);
    lista(w, "lsvMB_CLAVE")->cerrar();
    // Three refused choices in this pass have changed nothing, so the return still counts as
    // untouched.
    EXPECT_FALSE(g557().Modificado());
    boton(w, "picCancelar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  }
}

// Delete on a key empties its column, which the save then drops.
TEST_F(Ventana557, AClearedKeyEmptiesAndClosesItsColumn) {
  const Long secdec = bases.cabecera("557", 2010, "2", "03");
  // Two coded columns, so that clearing the first leaves one behind it for the save to move up.
  // MB_SCONIMPPBV1 is filled because it takes no part in the difference and must be emptied all
  // the same.
  bases.fila(Tabla, secdec,
             {"MB_CLAVE1=1", "MB_EXINI1=1000", "MB_SCONIMPPBV1=400", "MB_DIFER1=1000", "MB_CLAVE2=4",
              "MB_EXINI2=200", "MB_DIFER2=200"});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  boton(w, "picAdelante");
  control(w, "picMB_CLAVE1")->setFocus();
  // The key goes to the column's list button, not to the box that shows the code.
  QTest::keyClick(control(w, "picMB_CLAVE1"), Qt::Key_Delete);
  EXPECT_EQ(texto(w, "txtMB_CLAVE1"), "");
  EXPECT_EQ(texto(w, "cnuMB_SCONIMPPBV1"), "");
  EXPECT_EQ(texto(w, "lblMB_DIFER1"), "");
  EXPECT_FALSE(control(w, "cnuMB_EXINI1")->isEnabled());
  EXPECT_TRUE(g557().Modificado());
  boton(w, "picGuardar");
  // Column 2, with code 4 and stock 200, now occupies position 1 and replaces the cleared code 1
  // and its 1000. Position 2 is left at 0.
  EXPECT_EQ(guardado(secdec, "MB_CLAVE1"), 4);
  EXPECT_EQ(guardado(secdec, "MB_EXINI1"), 200);
  EXPECT_EQ(guardado(secdec, "MB_CLAVE2"), 0);
  EXPECT_EQ(guardado(secdec, "MB_SCONIMPPBV2"), 0);
}

// A raw material stored with no code beside a coded one shows its amounts in
// an open column and keeps them through an edit of the other column, the
// save and the next opening.
TEST_F(Ventana557, AColumnWithoutACodeKeepsItsAmountsThroughAnEditAndASave) {
  const Long secdec = bases.cabecera("557", 2010, "2", "03");
  bases.fila(Tabla, secdec,
             {"PM_MATERIA1=0", "PM_EXINI1=50000", "PM_DIFER1=50000", "PM_MATERIA2=2", "PM_EXINI2=100", "PM_DIFER2=100"});
  // The second pass opens what the first one saved, which proves that the column without a code
  // survives a whole round and not just one opening.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_FALSE(g557().Modificado());
    EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "");
    EXPECT_EQ(texto(w, "cnuPM_EXINI1"), "500,00");
    EXPECT_EQ(texto(w, "lblPM_DIFER1"), "500,00");
    // Its amounts keep column 1 open even without a code. Column 3 has neither and stays closed.
    EXPECT_TRUE(control(w, "cnuPM_EXINI1")->isEnabled());
    EXPECT_FALSE(control(w, "cnuPM_EXINI3")->isEnabled());
    // Types 5 in the first pass and 6 in the second, so each pass makes a real change. They are
    // stored as 500 and 600.
    teclear(w, "cnuPM_EINTER2", QString::number(5 + vez));
    EXPECT_EQ(texto(w, "cnuPM_EXINI1"), "500,00");
    EXPECT_EQ(texto(w, "lblPM_DIFER1"), "500,00");
    boton(w, "picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    // Column 1 counts as used because it holds amounts, so the packing must neither drop it nor
    // move column 2 into its place.
    const std::pair<const char*, double> guardados[] = {{"PM_MATERIA1", 0},     {"PM_EXINI1", 50000},
                                                        {"PM_DIFER1", 50000},   {"PM_MATERIA2", 2},
                                                        {"PM_EXINI2", 100},     {"PM_EINTER2", 500.0 + 100 * vez}};
    for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardado(secdec, columna), valor) << columna;
  }
}

// The host asks the main window for no more room than its controls take, so
// that where they fit it needs no scroll bar.
TEST_F(Ventana557, TheHostTakesTheRoomOfItsControlsAndFitsTheMainWindow) {
  for (const Era& e : eras) {
    SCOPED_TRACE(e.ejercicio);
    frmZunoProduccion* w = abrir(bases.cabecera("557", e.ejercicio, "2", "03"));
    ASSERT_TRUE(w);
    // Lets pending layout and show events run, since the positions read below depend on them.
    QApplication::processEvents();
    // Right edge of the rightmost visible control. Hidden children are skipped because they need
    // no room.
    int derecha = 0;
    for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c->isVisible()) derecha = std::max(derecha, c->geometry().right());
    // Allows a margin of 20 pixels beyond the last control.
    EXPECT_LE(w->minimumWidth(), derecha + 20);
    QMdiArea* area = principal.area();
    // The next check only means something when the main window is wider than the controls. On a
    // narrower one a scroll bar would be legitimate, so the test stops here.
    ASSERT_GT(area->viewport()->width(), derecha);
    // A scroll bar with a maximum of 0 has nowhere to scroll.
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    boton(w, "picCancelar");
  }
}

// The rows of `imagen` inside `zona` that hold the dark blue of a column heading.
QList<int> filasAzules(const QImage& imagen, const QRect& zona) {
  QList<int> filas;
  // The edges of a QRect are inclusive, hence the <=. Blue must be high while red and green are
  // low, so a white or grey background does not match even though its blue may be high too.
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x)
      if (const QColor c = imagen.pixelColor(x, y); c.blue() > 150 && c.red() < 100 && c.green() < 100) {
        filas << y;
        // One matching pixel is enough. Stopping here lists each row once, so the result runs from
        // top to bottom without repeats and two results can be compared directly.
        break;
      }
  return filas;
}

// Each column heading of the spirits page shows whole in both languages and
// eras: every row of its text as the label draws it shows on the page, and
// a clear row keeps it off its column's key box ("1. produktua" has descenders).
TEST_F(Ventana557, TheColumnHeadingsShowWholeAboveTheirKeyBoxes) {
  for (const Era& e : eras)
    for (const int idioma : {0, 1000}) {
      SCOPED_TRACE(std::to_string(e.ejercicio) + " " + std::to_string(idioma));
      contexto().BaseIdioma = idioma;
      frmZunoProduccion* w = abrir(bases.cabecera("557", e.ejercicio, "2", "03"));
      ASSERT_TRUE(w);
      boton(w, "picAdelante");
      ASSERT_EQ(pagina(w), QLatin1String(e.pagina));
      QApplication::processEvents();
      // The whole page as drawn, including whatever overlaps a heading. From here on this local
      // name hides the fixture's pagina().
      const QImage pagina = w->pagina()->grab().toImage();
      for (int n = 1; n <= 6; ++n) {
        QWidget* encabezado = control(w, u"lblPro"_s + QString::number(n));
        const QWidget* clave = control(w, u"txtMB_CLAVE"_s + QString::number(n));
        // The label drawn on its own is the reference, as no other control can cover it there.
        const QList<int> propias = filasAzules(encabezado->grab().toImage(), encabezado->rect());
        // Without this a heading that draws no text would pass, because two empty lists are equal.
        ASSERT_FALSE(propias.isEmpty()) << n;
        const QRect sitio = encabezado->geometry();
        QList<int> vistas = filasAzules(pagina, sitio);
        // Turns page rows into rows of the label. With the label at 40, page row 52 becomes 12,
        // which can be matched with the label's own drawing.
        for (int& y : vistas) y -= sitio.top();
        EXPECT_EQ(vistas, propias) << n;
        // The row just under the text must lie above the key box. With the label at 40 and its
        // last text row at 12, row 53 stays clear and the box may start at 54 at the earliest.
        EXPECT_LT(sitio.top() + propias.last() + 1, clave->y()) << n;
      }
      boton(w, "picCancelar");
    }
}

}  // namespace

// The tab order of a page: Tab goes down each column, its list button and
// its open boxes (a column without a code: its button alone), then the
// buttons, the key boxes last, column 6 first.
struct OrdenTab557 {
  // Position of the page in the window: 0 is the one it opens on, 1 the one reached with
  // picAdelante.
  int pagina;
  // Name stems of the amount boxes from top to bottom. Adding "cnu" in front and the column number
  // behind gives the control, as in cnuPM_EXINI1.
  std::vector<const char*> filas;
  // Name stem shared by the list button ("pic") and the key box ("txt") of a column.
  const char* clave;
  // Only the buttons enabled on that page. The first page has no way back and the second no way
  // forward, and a disabled button is no Tab stop.
  std::vector<const char*> botones;
};

TEST_F(Ventana557, TabGoesDownEachColumnThenTheButtonsAndTheKeyBoxesLast) {
  const OrdenTab557 paginas[] = {
      {0, {"PM_EXINI", "PM_EINTER", "PM_ERESTO", "PM_EIMPOR", "PM_EMPL", "PM_EXFIN", "PM_RECEP"}, "PM_MATERIA",
       {"picAdelante", "picCancelar", "picGuardar"}},
      {1, {"MB_EXINI", "MB_ELAB", "MB_EINTER", "MB_ERESTO", "MB_EIMPOR", "MB_SCONIMPPBV", "MB_SCONIMPPBA",
           "MB_SCONIMPCV", "MB_SCONIMPCA", "MB_SINTER", "MB_SRESTO", "MB_SEXPOR", "MB_SEXENT", "MB_PROPIO", "MB_EXFIN",
           "MB_RECEP"},
       "MB_CLAVE", {"picAtras", "picCancelar", "picGuardar"}}};
  const Long secdec = bases.cabecera("557", 2010, "2", "03");
  // Two columns with a code on each page, so the walk passes through open columns as well as
  // closed ones.
  bases.fila(Tabla, secdec, {"PM_MATERIA1=1", "PM_MATERIA2=2", "MB_CLAVE1=1", "MB_CLAVE2=4"});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  for (const OrdenTab557& p : paginas) {
    SCOPED_TRACE(p.clave);
    // The second page can only be reached from the first, so the order of the entries in paginas
    // matters.
    if (p.pagina == 1) boton(w, "picAdelante");
    QStringList esperado;
    for (int n = 1; n <= 6; ++n) {
      esperado << QStringLiteral("pic%1%2").arg(QLatin1String(p.clave)).arg(n);
      // Only columns 1 and 2 are open. Columns 3 to 6 add just their list button.
      if (n <= 2)
        for (const char* f : p.filas) esperado << QStringLiteral("cnu%1%2").arg(QLatin1String(f)).arg(n);
    }
    for (const char* b : p.botones) esperado << QLatin1String(b);
    for (int n = 6; n >= 1; --n) esperado << QStringLiteral("txt%1%2").arg(QLatin1String(p.clave)).arg(n);
    // The walk starts at the list button of column 1 and lasts as many stops as are expected: 6 +
    // 2 x 7 + 3 + 6 = 29 on the first page and 6 + 2 x 16 + 3 + 6 = 47 on the second.
    EXPECT_EQ(recorrerTab(control(w, QStringLiteral("pic%1%2").arg(QLatin1String(p.clave)).arg(1)), esperado.size()),
              esperado);
  }
  // Passing through the boxes without typing must not mark the return as changed.
  EXPECT_FALSE(g557().Modificado());
  boton(w, "picCancelar");
}
