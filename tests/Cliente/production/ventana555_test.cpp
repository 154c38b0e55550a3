#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

#include "VentanasModales.h"
#include "VentanaProduccion.h"
#include "production/555/cZuno555.h"
#include "servicios/Cadenas.h"
#include "ventanas/Listas.h"
#include "ventanas/Selector.h"

namespace {

using plataforma::Variant;

const QString Tabla = QStringLiteral("T12_TIPOLOGIA10");

// A model-555 return opened from the list of returns as a user opens it,
// with the code lists of 555 in the read database: raw materials 10 and 11,
// finished products 20 and 21 (offered among the raw materials too) and the
// grades A and B, whose descriptions go on over a continuation row.
struct Ventana555 : VentanaProduccion {
  Ventana555() {
    bases.ejecutar(bases.lec, {
        "CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), T06_NOMC TEXT(255), "
        "T06_NOME TEXT(255), T06_GRADO TEXT(1))",
        "insert into T06_TIPOS3 values ('555', 'PM', '10', 'Vino', 'Ardoa', 'N')",
        "insert into T06_TIPOS3 values ('555', 'PM', '11', 'Mosto de uva', 'Mahats-muztioa', 'N')",
        "insert into T06_TIPOS3 values ('555', 'PE', '20', 'Vinos generosos', 'Ardo bizkorgarriak', 'N')",
        "insert into T06_TIPOS3 values ('555', 'PE', '21', 'Vermuts', 'Bermutak', 'N')",
        "insert into T06_TIPOS3 values ('555', 'GP', 'A', 'Grado alcohólico volumétrico adquirido no superior a "
        "15 % vol.', '15 % vol.-ko edo gutxiagoko alkohol-gradu bolumetrikoa', 'N')",
        "insert into T06_TIPOS3 values ('555', 'GP', 'B', 'Grado alcohólico volumétrico adquirido superior a "
        "15 % vol.', '15 % vol.-tik gorako alkohol-gradu bolumetrikoa', 'N')",
        "insert into T06_TIPOS3 values ('554', 'PM', '1', 'De otro modelo', 'Beste eredu batena', 'N')",
    });
  }
  ~Ventana555() override { contexto().BaseIdioma = 0; }

  static QString pagina(frmZunoProduccion* w) { return QLatin1String(w->pagina()->diseno().nombre); }
  Variant guardado(Long secdec, const char* columna) const {
    return bases.columna(Tabla, secdec, QLatin1String(columna));
  }
  // The boxes of a column that take input.
  static bool abierta(frmZunoProduccion* w, const QString& caja) { return control(w, caja)->isEnabled(); }
};

// What each fiscal year shows on the products-in-process page and the produced row.
struct Ejercicio {
  int ejercicio;
  const char* enProceso;
  const char* elaborado;
};
// The later year first: its return carries nothing into the earlier one.
const Ejercicio ejercicios[] = {{2010, "ctrZuno555_PPE_New2009", "FABRICADO"}, {2008, "ctrZuno555_PPE", "ELABORADO"}};

TEST_F(Ventana555, TheThreePagesArePickedTypedSavedAndOpenedAgain) {
  for (const Ejercicio& e : ejercicios) {
    SCOPED_TRACE(e.ejercicio);
    const Long secdec = bases.cabecera("555", e.ejercicio, "2", "03");
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->pagina());
    EXPECT_EQ(pagina(w), "ctrZuno555_PM");
    EXPECT_EQ(w->windowTitle(), "Modelo 555");
    EXPECT_EQ(texto(w, "lblPRODUCTOS"),
              "PRIMERAS MATERIAS (Litros si contienen alcohol / Kilos si no contienen alcohol)");
    EXPECT_EQ(texto(w, "lblEXINIV"), "EXISTENCIA INICIAL. Volumen real");
    EXPECT_EQ(texto(w, "lblEIMPORL"), "ENTRADAS-IMPORTACION  Litros Absol.");
    EXPECT_EQ(texto(w, "lblPro5"), "5º Producto");
    pulsar(control(w, "picPM"));  // this page's own tab does nothing
    QApplication::processEvents();
    EXPECT_EQ(pagina(w), "ctrZuno555_PM");
    EXPECT_FALSE(abierta(w, "cnuPM_EXINIV1"));

    // The raw materials offer the kinds PM and PE of 555 alone.
    Selector* lista = elegirFila(w, "PM_MATERIA1", 1);
    EXPECT_EQ(textos(lista, 0), QStringList({"10", "11", "20", "21"}));
    EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "11");
    EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuPM_EXINIV1"));
    EXPECT_TRUE(abierta(w, "cnuPM_RECEPL1"));
    teclear(w, "cnuPM_EXINIV1", "100");
    teclear(w, "cnuPM_EXINIL1", "40");
    teclear(w, "cnuPM_EINTERV1", "10");
    teclear(w, "cnuPM_EMPLV1", "30");
    teclear(w, "cnuPM_EXFINL1", "15");
    teclear(w, "cnuPM_RECEPV1", "7");
    EXPECT_EQ(texto(w, "lblPM_DIFERV1"), "80,00");
    EXPECT_EQ(texto(w, "lblPM_DIFERL1"), "25,00");

    boton(w, "picPPE");
    ASSERT_EQ(pagina(w), e.enProceso);
    EXPECT_FALSE(control(w, "picPPE")->isEnabled());
    EXPECT_EQ(texto(w, "lblPRODUCTOS"), "PRODUCTOS EN PROCESO DE ELABORACIÓN");
    EXPECT_EQ(texto(w, "lblFormula"), "A + B - C - D");
    const bool dos = e.ejercicio >= 2009;
    const QString primera = dos ? "1" : "";
    if (dos) {
      EXPECT_EQ(texto(w, "lblSALPP"), "SALIDA A PROCESO PRODUCTIVO");
      EXPECT_FALSE(abierta(w, "cnuPPE_EXINI1"));
      lista = elegirFila(w, "PPE_CLAVE2", 1);
      EXPECT_EQ(textos(lista, 1), QStringList({"Otras crianzas", "Crianzas bajo velo"}));
      EXPECT_EQ(texto(w, "txtPPE_CLAVE2"), "CV");
      EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuPPE_EXINI2"));
      EXPECT_FALSE(abierta(w, "cnuPPE_EXINI1"));
      teclear(w, "cnuPPE_EXINI2", "60");
      teclear(w, "cnuPPE_SALMAC2", "20");
      EXPECT_EQ(texto(w, "lblPPE_DIFER2"), "40,00");
      elegirFila(w, "PPE_CLAVE1", 0);
      EXPECT_EQ(texto(w, "txtPPE_CLAVE1"), "OC");
    } else {
      EXPECT_EQ(texto(w, "lblSALMAC"), "SALIDA ALMACÉN");
      EXPECT_TRUE(abierta(w, "cnuPPE_EXINI"));
    }
    teclear(w, "cnuPPE_EXINI" + primera, "50");
    teclear(w, "cnuPPE_ENTR" + primera, "5");
    teclear(w, "cnuPPE_SBODEG" + primera, "10");
    teclear(w, "cnuPPE_EXFIN" + primera, "60");
    EXPECT_EQ(texto(w, "lblPPE_DIFER" + primera), "-15,00");

    boton(w, "picPE");
    ASSERT_EQ(pagina(w), "ctrZuno555_PE");
    EXPECT_EQ(texto(w, "lblELAB"), e.elaborado);
    EXPECT_EQ(texto(w, "lblFormula"), "A + B + C - D - E - F");
    EXPECT_FALSE(control(w, "picPE")->isEnabled());
    EXPECT_FALSE(control(w, "picPE_GRADO1")->isEnabled());
    // A code opens the grade and the amounts; the grade is chosen next.
    lista = elegirFila(w, "PE_CLAVE1", 0);
    EXPECT_EQ(textos(lista, 1), QStringList({"Vinos generosos", "Vermuts"}));
    EXPECT_EQ(texto(w, "txtPE_CLAVE1"), "20");
    EXPECT_TRUE(control(w, "picPE_GRADO1")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), control(w, "picPE_GRADO1"));
    EXPECT_TRUE(abierta(w, "cnuPE_EXINI1"));
    // The continuation row of grade B picks B.
    lista = elegirFila(w, "PE_GRADO1", 3);
    EXPECT_EQ(textos(lista, 0), QStringList({"A", "", "B", ""}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Clave(lista->topLevelItem(i)), i < 2 ? "A" : "B") << i;
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(texto(w, "txtPE_GRADO1"), "B");
    EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuPE_EXINI1"));
    EXPECT_TRUE(abierta(w, "cnuPE_RECEP1"));
    EXPECT_FALSE(abierta(w, "cnuPE_EXINI2"));
    teclear(w, "cnuPE_EXINI1", "200");
    teclear(w, "cnuPE_ELAB1", "50");
    teclear(w, "cnuPE_SCONIMPPB1", "70");
    teclear(w, "cnuPE_PROPIO1", "5");
    teclear(w, "cnuPE_EXFIN1", "100");
    teclear(w, "cnuPE_RECEP1", "9");
    EXPECT_EQ(texto(w, "lblPE_DIFER1"), "75,00");

    boton(w, "picPM");
    EXPECT_EQ(pagina(w), "ctrZuno555_PM");
    EXPECT_EQ(texto(w, "cnuPM_EXINIL1"), "40,00");
    boton(w, "picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());

    const std::pair<const char*, Variant> guardados[] = {
        {"PM_MATERIA1", 11.0}, {"PM_EXINIV1", 10000.0}, {"PM_EXINIL1", 4000.0}, {"PM_DIFERV1", 8000.0},
        {"PM_DIFERL1", 2500.0}, {"PM_RECEPV1", 700.0},  {"PE_CLAVE1", 20.0},    {"PE_GRADO1", "B"},
        {"PE_EXINI1", 20000.0}, {"PE_DIFER1", 7500.0},  {"PE_RECEP1", 900.0},   {"PE_GRADO2", " "},
        {"PPE_CLAVE", dos ? "OC" : "00"}, {"PPE_EXINI", 5000.0}, {"PPE_DIFER", -1500.0},
        {"PPE_CLAVE1", dos ? "CV" : "00"}, {"PPE_EXINI1", dos ? 6000.0 : 0.0}, {"PPE_DIFER1", dos ? 4000.0 : 0.0}};
    for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardado(secdec, columna), valor) << columna;

    w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "11");
    EXPECT_EQ(texto(w, "lblPM_DIFERL1"), "25,00");
    boton(w, "picPPE");
    EXPECT_EQ(texto(w, "lblPPE_DIFER" + primera), "-15,00");
    if (dos) {
      EXPECT_EQ(texto(w, "txtPPE_CLAVE2"), "CV");
      EXPECT_EQ(texto(w, "cnuPPE_EXINI2"), "60,00");
    }
    boton(w, "picPE");
    EXPECT_EQ(texto(w, "txtPE_GRADO1"), "B");
    EXPECT_EQ(texto(w, "cnuPE_EXINI1"), "200,00");
    EXPECT_TRUE(abierta(w, "cnuPE_EXINI1"));
    EXPECT_FALSE(abierta(w, "cnuPE_EXINI2"));
    boton(w, "picCancelar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  }
}

TEST_F(Ventana555, ACodeAndGradePairAnotherColumnHoldsIsRefusedInBothLanguages) {
  struct Caso {
    int idioma;
    const char* mensaje;
  };
  const Caso casos[] = {{0, "Esta clave ya está siendo usada en la declaración"},
                        {1000, "Dagoeneko gako hau aitorpenean erabiltzen ari da"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    contexto().BaseIdioma = c.idioma;
    const Long secdec = bases.cabecera("555", 2010, "2", "03");
    // Column 1: product 20 of grade A; column 3: product 21 stored with one blank as its grade.
    bases.fila(Tabla, secdec,
               {"PE_CLAVE1=20", "PE_GRADO1='A'", "PE_EXINI1=100", "PE_CLAVE3=21", "PE_GRADO3=' '", "PE_GRADO2=''",
                "PE_GRADO4=' '", "PE_GRADO5=' '"});
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    boton(w, "picPE");
    EXPECT_TRUE(abierta(w, "cnuPE_EXINI1"));
    EXPECT_TRUE(control(w, "picPE_GRADO3")->isEnabled());
    EXPECT_TRUE(abierta(w, "cnuPE_EXINI3"));  // a code opens its amounts, grade or not
    // Two refusals, then the question on cancelling the changes.
    Respuestas respuestas({1, 1, 1});
    // The same product in column 2 passes while its grade differs.
    elegirFila(w, "PE_CLAVE2", 0);
    EXPECT_EQ(texto(w, "txtPE_CLAVE2"), "20");
    EXPECT_TRUE(respuestas.textos.isEmpty());
    // Grade A makes the pair of column 1.
    Selector* lista = elegirFila(w, "PE_GRADO2", 0);
    EXPECT_EQ(respuestas.textos, QStringList({c.mensaje}));
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(texto(w, "txtPE_GRADO2"), "");
    EXPECT_EQ(Leer(g555(), "PE_GRADO2").toString().trimmed(), "");
    lista->cerrar();
    // Product 21 with no grade is column 3's pair, its one blank and an empty grade alike.
    lista = elegirFila(w, "PE_CLAVE2", 1);
    EXPECT_EQ(respuestas.textos.size(), 2);
    EXPECT_EQ(texto(w, "txtPE_CLAVE2"), "20");
    lista->cerrar();
    // Another grade passes.
    elegirFila(w, "PE_GRADO2", 2);
    EXPECT_EQ(texto(w, "txtPE_GRADO2"), "B");
    EXPECT_TRUE(abierta(w, "cnuPE_EXINI2"));
    EXPECT_EQ(respuestas.textos.size(), 2);
    // A code cleared closes its column, grade included.
    control(w, "picPE_CLAVE2")->setFocus();
    QTest::keyClick(control(w, "picPE_CLAVE2"), Qt::Key_Delete);
    EXPECT_EQ(texto(w, "txtPE_GRADO2"), "");
    EXPECT_FALSE(control(w, "picPE_GRADO2")->isEnabled());
    EXPECT_FALSE(abierta(w, "cnuPE_EXINI2"));
    EXPECT_EQ(Leer(g555(), "PE_CLAVE2").toLong(), 0);
    EXPECT_EQ(Leer(g555(), "PE_GRADO2").toString().trimmed(), "");
    boton(w, "picCancelar");
  }
}

TEST_F(Ventana555, AProductInProcessKeyIsRefusedWhenTheOtherHoldsItAndClearedWithDelete) {
  const Long secdec = bases.cabecera("555", 2010, "2", "03");
  bases.fila(Tabla, secdec,
             {"PPE_CLAVE='OC'", "PPE_EXINI=1000", "PPE_DIFER=1000", "PE_GRADO1=' '", "PE_GRADO2=' '", "PE_GRADO3=' '",
              "PE_GRADO4=' '", "PE_GRADO5=' '"});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  boton(w, "picPPE");
  EXPECT_EQ(texto(w, "txtPPE_CLAVE1"), "OC");
  EXPECT_EQ(texto(w, "txtPPE_CLAVE2"), "");
  EXPECT_TRUE(abierta(w, "cnuPPE_EXINI1"));
  EXPECT_FALSE(abierta(w, "cnuPPE_EXINI2"));
  {
    Respuestas respuestas({1, 1});
    Selector* lista = elegirFila(w, "PPE_CLAVE2", 0);
    EXPECT_EQ(respuestas.textos, QStringList({"Esta clave ya está siendo usada en la declaración"}));
    EXPECT_EQ(texto(w, "txtPPE_CLAVE2"), "");
    lista->cerrar();
    // Its own key again is refused too.
    elegirFila(w, "PPE_CLAVE1", 0);
    EXPECT_EQ(respuestas.textos.size(), 2);
    EXPECT_TRUE(lista->isVisible());
    lista->cerrar();
  }
  control(w, "picPPE_CLAVE1")->setFocus();
  QTest::keyClick(control(w, "picPPE_CLAVE1"), Qt::Key_Delete);
  EXPECT_EQ(texto(w, "txtPPE_CLAVE1"), "");
  EXPECT_EQ(texto(w, "cnuPPE_EXINI1"), "");
  EXPECT_EQ(texto(w, "lblPPE_DIFER1"), "");
  EXPECT_FALSE(abierta(w, "cnuPPE_EXINI1"));
  EXPECT_EQ(Leer(g555(), "PPE_CLAVE"), Variant(QString()));
  boton(w, "picGuardar");
  EXPECT_EQ(guardado(secdec, "PPE_CLAVE"), Variant("00"));
  EXPECT_EQ(guardado(secdec, "PPE_CLAVE1"), Variant(QString()));
  EXPECT_EQ(guardado(secdec, "PPE_EXINI").toDouble(), 0);
}

// A finished product stored with its code and no grade shows its amounts in
// a column open for the grade, and keeps them through an edit of another
// column, the save and the next opening.
TEST_F(Ventana555, AProductWithoutAGradeKeepsItsAmountsThroughAnEditAndASave) {
  const Long secdec = bases.cabecera("555", 2010, "2", "03");
  bases.fila(Tabla, secdec,
             {"PE_CLAVE1=20", "PE_GRADO1=' '", "PE_EXINI1=50000", "PE_DIFER1=50000", "PE_CLAVE2=21", "PE_GRADO2='A'",
              "PE_GRADO3=' '", "PE_GRADO4=' '", "PE_GRADO5=' '"});
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    boton(w, "picPE");
    EXPECT_FALSE(g555().Modificado());
    EXPECT_EQ(texto(w, "txtPE_GRADO1"), "");
    EXPECT_EQ(texto(w, "cnuPE_EXINI1"), "500,00");
    EXPECT_EQ(texto(w, "lblPE_DIFER1"), "500,00");
    EXPECT_TRUE(abierta(w, "cnuPE_EXINI1"));
    EXPECT_TRUE(control(w, "picPE_GRADO1")->isEnabled());
    teclear(w, "cnuPE_EXINI2", QStringLiteral("%1").arg(5 + vez));
    EXPECT_EQ(texto(w, "cnuPE_EXINI1"), "500,00");
    boton(w, "picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    const std::pair<const char*, Variant> guardados[] = {
        {"PE_CLAVE1", 20.0}, {"PE_GRADO1", " "},   {"PE_EXINI1", 50000.0},           {"PE_DIFER1", 50000.0},
        {"PE_CLAVE2", 21.0}, {"PE_GRADO2", "A"}, {"PE_EXINI2", 500.0 + 100 * vez}};
    for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardado(secdec, columna), valor) << columna;
  }
}

// Before 2009 the one product in process has no key: its final stock opens
// the next quarter's return.
TEST_F(Ventana555, BeforeTwoThousandNineTheProductInProcessStockIsCarriedToTheNextQuarter) {
  const Long anterior = bases.cabecera("555", 2008, "2", "03");
  bases.fila(Tabla, anterior,
             {"PPE_CLAVE='00'", "PPE_EXFIN=18000", "PE_GRADO1=' '", "PE_GRADO2=' '", "PE_GRADO3=' '", "PE_GRADO4=' '",
              "PE_GRADO5=' '"});
  const Long secdec = bases.cabecera("555", 2008, "2", "06");
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  boton(w, "picPPE");
  ASSERT_EQ(pagina(w), "ctrZuno555_PPE");
  EXPECT_EQ(texto(w, "cnuPPE_EXINI"), "180,00");
  EXPECT_EQ(texto(w, "lblPPE_DIFER"), "180,00");
  teclear(w, "cnuPPE_EXFIN", "30");
  EXPECT_EQ(texto(w, "lblPPE_DIFER"), "150,00");
  boton(w, "picGuardar");
  const std::pair<const char*, Variant> guardados[] = {
      {"PPE_CLAVE", "00"}, {"PPE_EXINI", 18000.0}, {"PPE_EXFIN", 3000.0}, {"PPE_DIFER", 15000.0}, {"PPE_CLAVE1", "00"}};
  for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardado(secdec, columna), valor) << columna;
}

// The Tab key goes over each raw material in turn, its list button and its
// boxes down to the receptions (a column without a code: its button alone),
// then the tabs of the three pages (this page's own doing nothing), save and
// cancel, the key boxes last.
TEST_F(Ventana555, TheRawMaterialsTabOrderGoesColumnByColumnThenTheButtonsThenTheKeys) {
  const Long secdec = bases.cabecera("555", 2010, "2", "03");
  bases.fila(Tabla, secdec,
             {"PM_MATERIA1=10", "PM_MATERIA2=11", "PM_MATERIA3=20", "PM_MATERIA4=21", "PE_GRADO1=' '",
              "PE_GRADO2=' '", "PE_GRADO3=' '", "PE_GRADO4=' '", "PE_GRADO5=' '"});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  ASSERT_EQ(pagina(w), "ctrZuno555_PM");
  const char* filas[] = {"EXINIV", "EXINIL", "EINTERV", "EINTERL", "ERESTOV", "ERESTOL", "EIMPORV",
                         "EIMPORL", "EMPLV",  "EMPLL",  "EXFINV",  "EXFINL",  "RECEPV",  "RECEPL"};
  QStringList esperado;
  for (int n = 1; n <= 5; ++n) {
    esperado << QStringLiteral("picPM_MATERIA%1").arg(n);
    if (n < 5)
      for (const char* f : filas) esperado << QStringLiteral("cnuPM_%1%2").arg(QLatin1String(f)).arg(n);
  }
  esperado << "picPM" << "picPPE" << "picPE" << "picGuardar" << "picCancelar";
  for (int n = 5; n >= 1; --n) esperado << QStringLiteral("txtPM_MATERIA%1").arg(n);
  EXPECT_EQ(recorrerTab(control(w, "picPM_MATERIA1"), esperado.size()), esperado);
  EXPECT_FALSE(g555().Modificado());
  boton(w, "picCancelar");
}

// Column 3's list closed without a pick keeps the focus in column 3: the
// amount typed next goes there, never into column 1.
TEST_F(Ventana555, AListClosedWithoutAPickKeepsItsColumn) {
  const Long secdec = bases.cabecera("555", 2010, "2", "03");
  bases.fila(Tabla, secdec,
             {"PM_MATERIA1=10", "PM_MATERIA3=11", "PM_EXINIV1=50000", "PE_GRADO1=' '", "PE_GRADO2=' '",
              "PE_GRADO3=' '", "PE_GRADO4=' '", "PE_GRADO5=' '"});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  auto* lista = control<Selector>(w, "lsvPM_MATERIA");
  for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape}) {
    SCOPED_TRACE(tecla);
    pulsar(control(w, "picPM_MATERIA3"));
    ASSERT_TRUE(lista->isVisible());
    QTest::keyClicks(lista, "E");
    QTest::keyClick(lista, tecla);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), control(w, "picPM_MATERIA3"));
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), control(w, "cnuPM_EXINIV3"));
  QTest::keyClicks(QApplication::focusWidget(), "240");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(texto(w, "cnuPM_EXINIV3"), "240,00");
  EXPECT_EQ(texto(w, "cnuPM_EXINIV1"), "500,00");
  EXPECT_EQ(texto(w, "txtPM_MATERIA3"), "11");
  boton(w, "picGuardar");
}

// From 2009, the products-in-process key list has no headings and, closed by
// Escape or by leaving it, gives the focus to the product's first amount box
// while that box takes input.
TEST_F(Ventana555, TheProductsInProcessKeyListClosesOnTheProductsFirstAmount) {
  const Long secdec = bases.cabecera("555", 2010, "2", "03");
  bases.fila(Tabla, secdec,
             {"PPE_CLAVE1='CV'", "PPE_EXINI1=1000", "PE_GRADO1=' '", "PE_GRADO2=' '", "PE_GRADO3=' '",
              "PE_GRADO4=' '", "PE_GRADO5=' '"});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  boton(w, "picPPE");
  ASSERT_EQ(pagina(w), "ctrZuno555_PPE_New2009");
  auto* lista = control<Selector>(w, "lsvPPE_CLAVE");
  EXPECT_TRUE(lista->isHeaderHidden());
  for (int c = 0; c < lista->columnCount(); ++c) EXPECT_TRUE(lista->headerItem()->text(c).isEmpty()) << c;
  pulsar(control(w, "txtPPE_CLAVE2"));
  ASSERT_TRUE(lista->isVisible());
  QTest::keyClick(lista, Qt::Key_Escape);
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuPPE_EXINI2"));
  pulsar(control(w, "picPPE_CLAVE2"));
  ASSERT_TRUE(lista->isVisible());
  pulsar(control(w, "cnuPPE_EXFIN2"));  // the user leaves the list for another box
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), control(w, "cnuPPE_EXINI2"));
  // A product without a key: its boxes take no input, Escape goes back to its button.
  pulsar(control(w, "txtPPE_CLAVE1"));
  ASSERT_TRUE(lista->isVisible());
  QTest::keyClick(lista, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), control(w, "picPPE_CLAVE1"));
  EXPECT_FALSE(abierta(w, "cnuPPE_EXINI1"));
  EXPECT_EQ(texto(w, "txtPPE_CLAVE1"), "");
  EXPECT_EQ(texto(w, "cnuPPE_EXINI2"), "10,00");
  EXPECT_FALSE(g555().Modificado());
  boton(w, "picCancelar");
}

TEST_F(Ventana555, ANewReturnShowsEachBlockCarriedFromThePreviousOne) {
  const Long anterior = bases.cabecera("555", 2010, "2", "03");
  bases.fila(Tabla, anterior,
             {"PM_MATERIA1=10", "PM_EXFINV1=0", "PM_EXFINL1=1250", "PPE_CLAVE='CV'", "PPE_EXFIN=450",
              "PPE_CLAVE1='OC'", "PPE_EXFIN1=0", "PE_CLAVE1=20", "PE_GRADO1='A'", "PE_EXFIN1=1000", "PE_CLAVE2=21",
              "PE_GRADO2='B'", "PE_EXFIN2=700", "PE_CLAVE3=21", "PE_GRADO3=' '", "PE_EXFIN3=600", "PE_GRADO4=' '",
              "PE_GRADO5=' '"});
  frmZunoProduccion* w = abrir(bases.cabecera("555", 2010, "2", "06"));
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "10");
  EXPECT_EQ(texto(w, "cnuPM_EXINIV1"), "");
  EXPECT_EQ(texto(w, "cnuPM_EXINIL1"), "12,50");
  EXPECT_EQ(texto(w, "lblPM_DIFERL1"), "12,50");
  EXPECT_TRUE(abierta(w, "cnuPM_EXINIV1"));
  boton(w, "picPPE");
  EXPECT_EQ(texto(w, "txtPPE_CLAVE1"), "CV");
  EXPECT_EQ(texto(w, "cnuPPE_EXINI1"), "4,50");
  EXPECT_EQ(texto(w, "txtPPE_CLAVE2"), "");
  EXPECT_FALSE(abierta(w, "cnuPPE_EXINI2"));
  boton(w, "picPE");
  // A product carried without a grade keeps its stock, its column open for the grade.
  const std::tuple<const char*, const char*, const char*, bool> columnas[] = {
      {"1", "A", "10,00", true}, {"2", "B", "7,00", true}, {"3", "", "6,00", true}, {"4", "", "", false}};
  for (const auto& [n, grado, existencia, abiertaColumna] : columnas) {
    const QString c = QLatin1String(n);
    EXPECT_EQ(texto(w, "txtPE_GRADO" + c), grado) << n;
    EXPECT_EQ(texto(w, "cnuPE_EXINI" + c), existencia) << n;
    EXPECT_EQ(texto(w, "lblPE_DIFER" + c), existencia) << n;
    EXPECT_EQ(abierta(w, "cnuPE_EXINI" + c), abiertaColumna) << n;
  }
  EXPECT_EQ(texto(w, "txtPE_CLAVE3"), "21");
  EXPECT_TRUE(control(w, "picPE_GRADO3")->isEnabled());
  boton(w, "picCancelar");
}

// A return created and cancelled at once keeps its header without stocks:
// the next return opens empty and names it, never with the stocks of the
// return before it.
TEST_F(Ventana555, ANewReturnAfterOneCreatedAndCancelledOpensEmptyAndNamesIt) {
  const Long primero = bases.cabecera("555", 2008, "2", "03");
  bases.fila(Tabla, primero,
             {"PM_MATERIA1=10", "PM_EXFINL1=1250", "PE_GRADO1=' '", "PE_GRADO2=' '", "PE_GRADO3=' '", "PE_GRADO4=' '",
              "PE_GRADO5=' '"});
  frmZunoProduccion* w = abrir(bases.cabecera("555", 2008, "2", "06"));
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "cnuPM_EXINIL1"), "12,50");
  boton(w, "picCancelar");
  ASSERT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());

  Respuestas respuestas({1});
  w = abrir(bases.cabecera("555", 2009, "2", "03"));
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtPM_MATERIA1"), "");
  EXPECT_EQ(texto(w, "cnuPM_EXINIL1"), "");
  ASSERT_EQ(respuestas.textos.size(), 1);
  EXPECT_EQ(respuestas.textos[0],
            "La declaración se abre sin las existencias finales de la anterior, porque la anterior no se ha guardado "
            "nunca:\n"
            "La declaración 555, 2008, 2º Trimestre no tiene existencias guardadas: guárdela o bórrela antes de abrir "
            "la siguiente.");
  boton(w, "picCancelar");
}

TEST_F(Ventana555, InBasqueEveryPageShowsTheBasqueCaptionsAndDescriptions) {
  contexto().BaseIdioma = 1000;
  frmZunoProduccion* w = abrir(bases.cabecera("555", 2010, "2", "03"));
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "lblEXINIV"), "HASIERAKO IZAKINA Bol. Erreal.");
  EXPECT_EQ(texto(w, "lblRECEPL"), "JASOTAKO PRODUKTUAK Litro Absol.");
  EXPECT_EQ(texto(w, "lblPro1"), "1. produktua");
  pulsar(control(w, "txtPM_MATERIA1"));
  EXPECT_EQ(textos(static_cast<Selector*>(control(w, "lsvPM_MATERIA")), 1),
            QStringList({"Ardoa", "Mahats-muztioa", "Ardo bizkorgarriak", "Bermutak"}));
  static_cast<Selector*>(control(w, "lsvPM_MATERIA"))->cerrar();
  boton(w, "picPPE");
  EXPECT_EQ(texto(w, "lblPRODUCTOS"), CadenaIdioma(312).toUpper());
  EXPECT_EQ(texto(w, "lblSALPP"), CadenaIdioma(360).toUpper());
  pulsar(control(w, "txtPPE_CLAVE1"));
  EXPECT_EQ(textos(static_cast<Selector*>(control(w, "lsvPPE_CLAVE")), 1),
            QStringList({CadenaIdioma(361), CadenaIdioma(362)}));
  static_cast<Selector*>(control(w, "lsvPPE_CLAVE"))->cerrar();
  boton(w, "picPE");
  EXPECT_EQ(texto(w, "lblGRADO"), CadenaIdioma(292).toUpper());
  EXPECT_EQ(texto(w, "lblELAB"), CadenaIdioma(299).toUpper());
  EXPECT_EQ(texto(w, "lblFormula"), "A + B + C - D - E - F");
  // Every row caption in one letter, smaller than the window's, so that the
  // long exit captions fit two lines in their rows.
  const auto tamano = [&](const char* etiqueta) {
    return QFontInfo(static_cast<QLabel*>(control(w, etiqueta))->font()).pixelSize();
  };
  for (const char* rotulo : {"lblEXINI", "lblSCONIMPPB", "lblSCONIMPC", "lblSINTER", "lblSRESTO", "lblSEXPOR",
                             "lblSEXENT", "lblRECEP"}) {
    EXPECT_LT(tamano(rotulo), tamano("lblDeclarante")) << rotulo;
    EXPECT_EQ(tamano(rotulo), tamano("lblEXINI")) << rotulo;
  }
  boton(w, "picCancelar");
}

}  // namespace

// Choosing again the product a column already holds, in any column, writes
// nothing and takes the focus to the column's grade button.
TEST_F(Ventana555, AProductChosenAgainForItsOwnColumnGoesOnToItsGrade) {
  const Long secdec = bases.cabecera("555", 2010, "2", "03");
  bases.fila(Tabla, secdec,
             {"PE_CLAVE1=20", "PE_GRADO1='A'", "PE_CLAVE2=21", "PE_GRADO2='B'", "PE_CLAVE5=20", "PE_GRADO5='B'",
              "PE_GRADO3=' '", "PE_GRADO4=' '"});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  boton(w, "picPE");
  struct Caso {
    int columna;
    int fila;  // the row of the column's own product: 20, then 21
    const char* codigo;
  };
  const Caso casos[] = {{1, 0, "20"}, {2, 1, "21"}, {5, 0, "20"}};
  Respuestas respuestas({});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columna);
    const QString n = QString::number(c.columna);
    Selector* lista = elegirFila(w, "PE_CLAVE" + n, c.fila);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(texto(w, "txtPE_CLAVE" + n), QLatin1String(c.codigo));
    EXPECT_EQ(QApplication::focusWidget(), control(w, "picPE_GRADO" + n));
  }
  EXPECT_TRUE(respuestas.textos.isEmpty());
  EXPECT_FALSE(g555().Modificado());
  boton(w, "picCancelar");
}
