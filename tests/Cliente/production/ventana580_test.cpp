#include <gtest/gtest.h>

#include <QFileInfo>
#include <QScopeGuard>

#include "ImpresionDesdeLista.h"
#include "Revision.h"
#include "VentanasModales.h"
#include "VentanaProduccion.h"
#include "production/580/cZuno580.h"

namespace {

struct Ventana580 : VentanaProduccion {
  Ventana580() { bases.epigrafes(); }
  plataforma::Variant guardada(Long secdec, const char* columna) const {
    return bases.columna("T16_TIPOLOGIA14", secdec, QLatin1String(columna));
  }
};

// What each layout shows and types.
struct Diseno {
  int ejercicio;
  const char* pagina;
  const char* elaborado;   // the caption of the row of what was produced
  bool operaciones;        // the row of own operations
  const char* diferencia;  // column 1's difference once typed
  const char* arrastrada;  // column 1's stock carried from the return before; none for the first
};
const Diseno disenos[] = {
    {2008, "ctrZuno580", "ELABORADO", false, "", nullptr},
    {2010, "ctrZuno580_New2009", "FABRICADO", true, "-1,50", "5,00"},
};

TEST_F(Ventana580, EachLayoutTakesValuesAndQuantitiesAndOnlyTheQuantitiesMoveTheDifference) {
  for (const Diseno& d : disenos) {
    SCOPED_TRACE(d.ejercicio);
    const Long secdec = bases.cabecera("580", d.ejercicio, "1", "05");
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String(d.pagina));
    EXPECT_EQ(texto(w, "lblELAB"), d.elaborado);
    EXPECT_EQ(texto(w, "lblSCONIMPV"), "SALIDA CON IMPUESTO   VALOR");
    EXPECT_EQ(texto(w, "lblSCONIMPC"), "SALIDA CON IMPUESTO CANTIDAD");
    EXPECT_EQ(texto(w, "lblSINTERC"), "SAL. SINIMP SUSP OPER. INTERIORES Cantidad");
    EXPECT_EQ(texto(w, "lblSEXPORV"), "SALIDAS SINIMP SUSP EXPORTACION Valor");
    EXPECT_EQ(w->findChild<QWidget*>("cnuOPEPRO1") != nullptr, d.operaciones);
    if (d.operaciones) {
      EXPECT_EQ(texto(w, "lblOPEPRO"), "EMPLEADO EN OPERACIONES PROPIAS");
    }

    // The first return picks code 2; the later layout's return has code 2
    // and its final stock carried from the one before, and choosing code 2
    // again, for another column, is refused.
    if (!d.arrastrada) {
      ASSERT_TRUE(codigo(w, "picEPIG1", "2"));
    } else {
      EXPECT_EQ(texto(w, "cnuEXINI1"), d.arrastrada);
      Respuestas avisos({1});
      codigo(w, "picEPIG2", "2");
      EXPECT_EQ(avisos.textos, QStringList{"Este epígrafe ya está siendo usado en la declaración"});
      QTest::keyClick(control<QTreeWidget>(w, "lsvEPIG"), Qt::Key_Escape);
      EXPECT_EQ(texto(w, "txtEPIG2"), "");
      w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    EXPECT_EQ(texto(w, "txtEPIG1"), "2");
    teclear(w, "cnuEXINI1", "9");
    teclear(w, "cnuSCONIMPV1", "8,5");
    EXPECT_EQ(texto(w, "lblDIFER1"), "9,00");
    teclear(w, "cnuSCONIMPC1", "4");
    teclear(w, "cnuSINTERV1", "100");
    teclear(w, "cnuEXFIN1", "5");
    teclear(w, "cnuRECEP1", "3");
    if (d.operaciones) teclear(w, "cnuOPEPRO1", "1,5");
    EXPECT_EQ(texto(w, "lblDIFER1"), d.diferencia);
    EXPECT_EQ(texto(w, "cnuSCONIMPV1"), "8,50");

    boton(w, "picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    const std::pair<const char*, plataforma::Variant> guardados[] = {
        {"EPIG1", "2"},          {"EXINI1", 900.0},  {"SCONIMPV1", 850.0}, {"SCONIMPC1", 400.0},
        {"SINTERV1", 10000.0},   {"EXFIN1", 500.0},  {"RECEP1", 300.0},    {"OPEPRO1", d.operaciones ? 150.0 : 0.0},
        {"DIFER1", d.operaciones ? -150.0 : 0.0},    {"EPIG2", " "}};
    for (const auto& [columna, valor] : guardados) EXPECT_EQ(guardada(secdec, columna), valor) << columna;

    w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, "txtEPIG1"), "2");
    EXPECT_EQ(texto(w, "cnuSINTERV1"), "100,00");
    EXPECT_EQ(texto(w, "lblDIFER1"), d.diferencia);
    boton(w, "picCancelar");
  }
}

TEST_F(Ventana580, AReturnWhoseEpigraphsFailTheCheckIsNotSavedAndItsErrorIsListed) {
  const Long secdec = bases.cabecera("580", 2010, "1", "05");
  bases.fila("T16_TIPOLOGIA14", secdec, {"EPIG1='9'", "EXINI1=100"});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuELAB1", "2");
  EXPECT_EQ(erroresMostrados([&] { boton(w, "picGuardar"); }),
            QStringList{"1- Alguno o algunos de los epígrafes no es/son correctos"});
  ASSERT_EQ(VentanaZuno::abierta<frmZunoProduccion>(), w);
  EXPECT_EQ(texto(w, "cnuELAB1"), "2,00");
  EXPECT_EQ(guardada(secdec, "ELAB1"), 0.0);
}

// A column whose stored epigraph is "0" (written for a blank one) opens
// unchanged: Cancel asks nothing; a typed amount still counts as a change.
TEST_F(Ventana580, AnEpigraphStoredAsZeroIsNoChangeAndATypedAmountIs) {
  const Long secdec = bases.cabecera("580", 2008, "1", "05");
  bases.fila("T16_TIPOLOGIA14", secdec, {"EPIG1='0'", "EPIG2='2'", "EXINI2=100"});
  {
    Respuestas preguntas({2});
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_EQ(texto(w, "txtEPIG2"), "2");
    boton(w, "picCancelar");
    EXPECT_EQ(preguntas.textos, QStringList{});
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  }
  Respuestas preguntas({2, 1});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuELAB2", "3");
  boton(w, "picCancelar");
  EXPECT_EQ(VentanaZuno::abierta<frmZunoProduccion>(), w);
  boton(w, "picCancelar");
  EXPECT_EQ(preguntas.textos, QStringList(2, "Si cierra el formulario perderá los cambios realizados. ¿Desea continuar?"));
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  EXPECT_EQ(guardada(secdec, "ELAB2"), 0.0);
}

TEST_F(Ventana580, ANewReturnOpensTheColumnsOfThePreviousPositiveFinalStocks) {
  const Long anterior = bases.cabecera("580", 2008, "1", "12");
  bases.fila("T16_TIPOLOGIA14", anterior, {"EPIG1='1'", "EXFIN1=-100", "EPIG2='3'", "EXFIN2=2550"});
  const Long nueva = bases.cabecera("580", 2009, "1", "01");
  frmZunoProduccion* w = abrir(nueva);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtEPIG1"), "");
  EXPECT_EQ(texto(w, "cnuEXINI1"), "");
  EXPECT_EQ(texto(w, "txtEPIG2"), "3");
  EXPECT_EQ(texto(w, "cnuEXINI2"), "25,50");
  EXPECT_EQ(texto(w, "lblDIFER2"), "25,50");
  boton(w, "picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  EXPECT_EQ(guardada(nueva, "EPIG1"), "3");
  EXPECT_EQ(guardada(nueva, "EXINI1"), 2550.0);
  EXPECT_EQ(guardada(nueva, "DIFER1"), 2550.0);
}

// A return without epigraphs: every amount box is closed, and Tab goes from
// each column's button to the next, then to Save and Cancel, and last to
// the epigraph boxes from the last column back.
TEST_F(Ventana580, WithoutEpigraphsTabGoesFromButtonToButtonAndTheEpigraphBoxesComeLast) {
  // The 2010 return says that the 2008 one, cancelled, has no stocks stored.
  Respuestas avisos({1});
  for (const Diseno& d : disenos) {
    SCOPED_TRACE(d.ejercicio);
    frmZunoProduccion* w = abrir(bases.cabecera("580", d.ejercicio, "1", "05"));
    ASSERT_TRUE(w);
    for (QWidget* c : w->pagina()->findChildren<QLineEdit*>()) {
      if (c->objectName().startsWith(u"cnu")) {
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
      }
    }
    for (int c = 1; c <= 4; ++c) {
      // Each button shows over its epigraph box.
      QWidget* b = control(w, QStringLiteral("picEPIG%1").arg(c));
      QWidget* encima = w->pagina()->childAt(b->geometry().center());
      EXPECT_TRUE(encima == b || b->isAncestorOf(encima)) << c;
    }
    control(w, "picEPIG1")->setFocus();
    QStringList recorrido;
    for (int i = 0; i < 9; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      recorrido << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(recorrido, (QStringList{"picEPIG2", "picEPIG3", "picEPIG4", "picGuardar", "picCancelar", "txtEPIG4",
                                      "txtEPIG3", "txtEPIG2", "txtEPIG1"}));
    boton(w, "picCancelar");
  }
  EXPECT_EQ(avisos.textos.size(), 1);
}

// With no epigraph of model 580 in the read database the page still opens,
// its list empty: no column can be opened.
TEST_F(Ventana580, WithoutTheEpigraphListThePageOpensWithAnEmptyList) {
  bases.ejecutar(bases.lec, {"delete from T06_TIPOS3 where T06_MOD = '580'"});
  frmZunoProduccion* w = abrir(bases.cabecera("580", 2010, "1", "05"));
  ASSERT_TRUE(w);
  EXPECT_FALSE(codigo(w, "picEPIG1", "2"));
  EXPECT_EQ(control<QTreeWidget>(w, "lsvEPIG")->topLevelItemCount(), 0);
  EXPECT_FALSE(control(w, "cnuEXINI1")->isEnabled());
  boton(w, "picCancelar");
}

// On the three stock-account pages, in both languages, every caption, letter
// and title shows whole, its ink clear of the others, of the rules and of the boxes.
TEST_F(Ventana580, NoCaptionOfTheStockAccountPagesRunsIntoAnotherInEitherLanguage) {
  const std::pair<const char*, int> paginas[] = {{"570", 2010}, {"580", 2008}, {"580", 2010}};
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  // Each 2010 return of 580 says that the 2008 one, cancelled, has no stocks stored.
  Respuestas avisos({1, 1});
  for (const int idioma : {0, 1000}) {
    contexto().BaseIdioma = idioma;
    for (const auto& [modelo, ejercicio] : paginas) {
      SCOPED_TRACE(std::string(modelo) + " " + std::to_string(ejercicio) + " " + std::to_string(idioma));
      frmZunoProduccion* w = abrir(bases.cabecera(modelo, ejercicio, "1", "05"));
      ASSERT_TRUE(w);
      const QStringList solapes = Solapes(w->pagina());
      EXPECT_TRUE(solapes.isEmpty()) << solapes.join(u'\n').toStdString();
      boton(w, "picCancelar");
    }
  }
  EXPECT_EQ(avisos.textos.size(), 2);
}

using Impresion580 = ImpresionDesdeLista<Ventana580>;

// A return whose check fails shows its error list once the print dialog is
// accepted and prints nothing; once its epigraph is mended the same return
// passes the check and goes to the printer.
TEST_F(Impresion580, AReturnWhoseCheckFailsIsNotPrintedAndShowsItsErrorListAndOnceMendedItIs) {
  const Long secdec = bases.cabecera("580", 2010, "1", "05");
  bases.fila("T16_TIPOLOGIA14", secdec, {"EPIG1='9'", "EXINI1=100"});
  imprimir(secdec);
  EXPECT_TRUE(dialogo);
  EXPECT_EQ(errores, QStringList{"1- Alguno o algunos de los epígrafes no es/son correctos"});
  EXPECT_FALSE(QFileInfo::exists(salida.pdf));
  EXPECT_EQ(informe, "");

  bases.ejecutar({QStringLiteral("update T16_TIPOLOGIA14 set T16_EPIG1 = '2' where T16_SECDEC = %1").arg(secdec)});
  errores.clear();
  dialogo = false;
  imprimir(secdec);
  EXPECT_TRUE(dialogo);
  EXPECT_EQ(errores, QStringList{});
  EXPECT_TRUE(QFileInfo::exists(salida.pdf));
  EXPECT_EQ(informe, "");
}

}  // namespace
