#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <span>
#include <tuple>

#include "BasesAutoliquidacion.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "VentanaDePrueba.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "declarants/NuevaDeclaracion.h"
#include "selfassessment/564/cZuno564.h"
#include "selfassessment/564/cZuno564Nuevo.h"
#include "servicios/Contexto.h"
#include "servicios/Periodos.h"
#include "ventanas/frmZunoListaErrores.h"

namespace {

// The windows of model 564, driven as a user drives them.
struct Ventana564 : VentanaDePrueba {
  // Clicks the picture button and picks the row showing `texto` with a click.
  static void elegirEn(VentanaAutoliquidacion* w, const QString& boton, const char* lista, const QString& texto) {
    pulsar(control(w, boton));
    auto* l = control<QTreeWidget>(w, QString::fromLatin1(lista));
    ASSERT_TRUE(l->isVisible()) << boton.toStdString();
    ASSERT_TRUE(elegir(l, texto)) << texto.toStdString();
    EXPECT_FALSE(l->isVisible());
  }
  static void epigrafe(VentanaAutoliquidacion* w, int linea, const char* codigo) {
    elegirEn(w, QStringLiteral("picEpi%1").arg(linea), "lsvEpigrafes", QString::fromLatin1(codigo));
  }
  static QString tabla(const char* t, const char* columnas, Long secdec) {
    return QStringLiteral("select %1 from %2 where %3_SECDEC = %4")
        .arg(QLatin1String(columnas), QLatin1String(t), QLatin1String(t).left(3))
        .arg(secdec);
  }
  QString valor(const char* t, const char* columna, Long secdec) {
    return bases.valor(tabla(t, columna, secdec)).toString();
  }
  QString importe(Long secdec) {
    return columna("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1", secdec).toString();
  }
  // Stores a return through its record as the library keeps it: line n
  // holding codigo[n], base[n] (hundredths) and tipo[n] (millionths), its
  // quota at that rate.
  static void guardar(cZunoAutoliquidacion& r, com::Objeto& o, Long secdec, int ejercicio, int periodo,
                      std::vector<std::tuple<const char*, double, double>> lineas) {
    AbrirRegistro(o, secdec, ejercicio, DameStringPeriodo(Integer(periodo), 1));
    for (std::size_t n = 0; n < lineas.size(); ++n) {
      const auto [codigo, base, tipo] = lineas[n];
      const QByteArray linea = QByteArray::number(qsizetype(n) + 1);
      r.asignarCampo(("Epigrafe" + linea).constData(), codigo);
      r.asignarCampo(("Tipo" + linea).constData(), tipo);
      Enlazar(r.tipologia(), QString::fromLatin1("BASEIMP" + linea), QString::number(base));
    }
    r.GuardarDeclaracion();
  }
};

TEST_F(Ventana564, TheLayoutFrom102005IsPickedTypedSavedAndOpenedAgainAsTyped) {
  const Long secdec = bases.cabecera("564", 2010, "1", "01");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->objectName(), "frmZuno564Nuevo");
  EXPECT_EQ(w->windowTitle(), "Modelo: 564");
  EXPECT_EQ(texto(w, "lblTitDeducciones"), "DEDUCCIONES DE LA CUOTA");
  // An empty line: no rate, its base out of use; its quota in use.
  EXPECT_FALSE(control(w, "cnuBL564_1")->isEnabled());
  EXPECT_TRUE(control(w, "cnuCuota564_1")->isEnabled());
  EXPECT_EQ(texto(w, "lblTipo564_1"), "");
  EXPECT_EQ(texto(w, "lblCuota564_119"), "0,00");

  pulsar(control(w, "picEpi1"));
  auto* lista = control<QTreeWidget>(w, "lsvEpigrafes");
  ASSERT_TRUE(lista->isVisible());
  EXPECT_EQ(textos(lista), QStringList({"1A", "2B", "3C"}));
  EXPECT_EQ(textos(lista, 1), QStringList({"Producto 564 1A", "Producto 564 2B", "Producto 564 3C"}));
  EXPECT_EQ(lista->currentItem()->text(0), "1A");
  QTest::keyClick(lista, Qt::Key_Return);
  EXPECT_EQ(texto(w, "txtEpigrafe564_1"), "1A");
  EXPECT_EQ(texto(w, "lblTipo564_1"), "0,400000");
  EXPECT_TRUE(control(w, "cnuBL564_1")->isEnabled());
  EXPECT_EQ(w->focusWidget(), control(w, "cnuBL564_1"));
  teclear(w, "cnuBL564_1", "1234,56");
  EXPECT_EQ(texto(w, "cnuCuota564_1"), "493,82");

  epigrafe(w, 2, "2B");
  teclear(w, "cnuBL564_2", "1000");
  EXPECT_EQ(texto(w, "lblTipo564_2"), "0,371700");
  EXPECT_EQ(texto(w, "cnuCuota564_2"), "371,70");
  EXPECT_EQ(texto(w, "lblCuota564_17"), "865,52");

  // A deduction line: its amount is in use once it has an epigraph and a concept.
  elegirEn(w, "picDedEpi1", "lsvEpigrafes", "3C");
  EXPECT_EQ(texto(w, "txtDedEpi564_1"), "3C");
  EXPECT_FALSE(control(w, "cnuDC564_1")->isEnabled());
  EXPECT_EQ(w->focusWidget(), control(w, "picDedCon1"));
  elegirEn(w, "picDedCon1", "lsvConcepto", "2 - Productos contaminados");
  EXPECT_EQ(texto(w, "txtDedCon564_1"), "2 - PRODUCTOS CONTAMINADOS");
  EXPECT_TRUE(control(w, "cnuDC564_1")->isEnabled());
  EXPECT_EQ(w->focusWidget(), control(w, "cnuDC564_1"));
  teclear(w, "cnuDC564_1", "50");
  EXPECT_EQ(texto(w, "lblCuotaDed564_17"), "50,00");
  EXPECT_EQ(texto(w, "lblCuota564_119"), "815,52");

  // A quota cleared exempts its line.
  teclear(w, "cnuCuota564_2", "0");
  EXPECT_EQ(texto(w, "cnuCuota564_2"), "");
  EXPECT_EQ(texto(w, "lblCuota564_17"), "493,82");
  EXPECT_EQ(texto(w, "lblCuota564_119"), "443,82");

  // Delete in an epigraph box clears its line.
  epigrafe(w, 3, "3C");
  teclear(w, "cnuBL564_3", "100");
  EXPECT_EQ(texto(w, "cnuCuota564_3"), "10,00");
  QTest::keyClick(control(w, "txtEpigrafe564_3"), Qt::Key_Delete);
  EXPECT_EQ(texto(w, "txtEpigrafe564_3"), "");
  EXPECT_EQ(texto(w, "cnuBL564_3"), "");
  EXPECT_EQ(texto(w, "cnuCuota564_3"), "");
  EXPECT_EQ(texto(w, "lblTipo564_3"), "");
  EXPECT_FALSE(control(w, "cnuBL564_3")->isEnabled());
  EXPECT_EQ(texto(w, "lblCuota564_119"), "443,82");

  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
  const char* t = "T09_TIPOLOGIA5_NUEVA";
  EXPECT_EQ(valor(t, "T09_CODEPI1", secdec), "1A");
  EXPECT_EQ(valor(t, "T09_BASIMP1", secdec), "123456");
  EXPECT_EQ(valor(t, "T09_TIPO1", secdec), "400000");
  EXPECT_EQ(valor(t, "T09_CUOTA1", secdec), "49382");
  EXPECT_EQ(valor(t, "T09_CODEPI2", secdec), "2B");
  EXPECT_EQ(valor(t, "T09_CUOTA2", secdec), "0");
  EXPECT_EQ(valor(t, "T09_CODEPI3", secdec), " ");
  EXPECT_EQ(valor(t, "T09_DEDEPI1", secdec), "3C");
  EXPECT_EQ(valor(t, "T09_DEDCON1", secdec), "2");
  EXPECT_EQ(valor(t, "T09_DEDCUO1", secdec), "5000");
  EXPECT_EQ(valor(t, "T09_CUOTAINTEGRA", secdec), "49382");
  EXPECT_EQ(valor(t, "T09_DEDUCCUOTA", secdec), "5000");
  EXPECT_EQ(valor(t, "T09_CUOTA", secdec), "44382");
  EXPECT_EQ(importe(secdec), "44382");

  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtEpigrafe564_1"), "1A");
  EXPECT_EQ(texto(w, "cnuBL564_1"), "1.234,56");
  EXPECT_EQ(texto(w, "cnuCuota564_2"), "");
  EXPECT_EQ(texto(w, "txtDedCon564_1"), "2 - PRODUCTOS CONTAMINADOS");
  EXPECT_EQ(texto(w, "cnuDC564_1"), "50,00");
  EXPECT_EQ(texto(w, "lblCuota564_119"), "443,82");
  boton(w, u"picCancelar");  // nothing changed: no question
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
}

TEST_F(Ventana564, TheFirstLayoutIsPickedTypedSavedAndOpenedAgainAsTyped) {
  const Long secdec = bases.cabecera("564", 2005, "1", "09");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->objectName(), "frmZuno564");
  EXPECT_TRUE(control(w, "picGuardar")->isEnabled());
  epigrafe(w, 16, "2B");
  EXPECT_EQ(texto(w, "lblTipo564_16"), "0,371700");
  teclear(w, "cnuBL564_16", "1234,56");
  EXPECT_EQ(texto(w, "cnuCuota564_16"), "458,89");
  epigrafe(w, 1, "1A");
  teclear(w, "cnuBL564_1", "1234,56");
  EXPECT_EQ(texto(w, "cnuCuota564_1"), "372,84");
  teclear(w, "cnuCuota564_17", "50");
  EXPECT_EQ(texto(w, "lblCuota564_17"), "831,73");
  EXPECT_EQ(texto(w, "cnuCuota564_17"), "50,00");
  EXPECT_EQ(texto(w, "lblCuota564_119"), "781,73");
  // Another code for a line with a base recomputes it at the new rate.
  epigrafe(w, 1, "3C");
  EXPECT_EQ(texto(w, "cnuCuota564_1"), "123,46");
  EXPECT_EQ(texto(w, "lblCuota564_119"), "532,35");

  boton(w, u"picGuardar");
  ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
  const char* t = "T07_TIPOLOGIA5";
  EXPECT_EQ(valor(t, "T07_CODEPI1", secdec), "3C");
  EXPECT_EQ(valor(t, "T07_CUOTA1", secdec), "12346");
  EXPECT_EQ(valor(t, "T07_CODEPI2", secdec), "2B");  // line 16 packed up
  EXPECT_EQ(valor(t, "T07_DEDUCCUOTA", secdec), "5000");
  EXPECT_EQ(valor(t, "T07_CUOTA", secdec), "53235");
  EXPECT_EQ(importe(secdec), "53235");
  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "txtEpigrafe564_2"), "2B");
  EXPECT_EQ(texto(w, "cnuCuota564_2"), "458,89");
  EXPECT_EQ(texto(w, "cnuCuota564_17"), "50,00");
  EXPECT_EQ(texto(w, "txtEpigrafe564_3"), "");
  EXPECT_FALSE(control(w, "cnuBL564_3")->isEnabled());
}

// The return's period chooses the layout; a return from 10/2005 stored in
// the first layout opens in it, to be seen and not saved.
// The first layout's deductions box stands out from the window as a box,
// focused with an amount being typed and once left.
TEST_F(Ventana564, TheFirstLayoutsDeductionsBoxShowsItsEdgeOnTheWindow) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("564", 2005, "1", "09"));
  ASSERT_TRUE(w);
  epigrafe(w, 1, "1A");
  teclear(w, "cnuBL564_1", "1234,56");
  auto* caja = control<QLineEdit>(w, "cnuCuota564_17");
  const auto bordes = [&](const char* cuando) {
    const QImage imagen = caja->parentWidget()->grab(caja->geometry().adjusted(-2, -2, 2, 2)).toImage();
    const int x = imagen.width() / 2, y = imagen.height() / 2;
    const auto distintos = [&](QPoint fuera, QPoint borde) {
      return std::abs(qGray(imagen.pixel(fuera)) - qGray(imagen.pixel(borde))) > 80;
    };
    EXPECT_TRUE(distintos({0, y}, {2, y})) << cuando << ": left";
    EXPECT_TRUE(distintos({x, 0}, {x, 2})) << cuando << ": top";
  };
  caja->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(caja, "50");
  bordes("focused");
  QTest::keyClick(caja, Qt::Key_Tab);
  ASSERT_EQ(caja->text(), "50,00");
  bordes("left");
  g564().setModificado(false);
  boton(w, u"picCancelar");
}

TEST_F(Ventana564, ThePeriodChoosesTheLayoutAndAReturnStoredInTheFirstOneOpensInIt) {
  struct Caso {
    int ejercicio;
    const char* periodo;
    bool guardadaAntes;
    const char* ventana;
    bool aceptar;
  } casos[] = {
      {2005, "09", false, "frmZuno564", true},
      {2005, "10", false, "frmZuno564Nuevo", true},
      {2012, "12", false, "frmZuno564Nuevo", true},
      {2006, "03", true, "frmZuno564", false},
  };
  for (const Caso& c : casos) {
    const Long secdec = bases.cabecera("564", c.ejercicio, "1", c.periodo);
    if (c.guardadaAntes) guardar(g564(), g564(), secdec, c.ejercicio, 3, {{"1A", 10000, 302000}});
    VentanaAutoliquidacion* w = abrir(secdec);
    ASSERT_TRUE(w) << c.ejercicio << c.periodo;
    EXPECT_EQ(w->objectName(), c.ventana) << c.ejercicio << c.periodo;
    EXPECT_EQ(control(w, "picGuardar")->isEnabled(), c.aceptar) << c.ejercicio << c.periodo;
    if (c.guardadaAntes) {
      EXPECT_EQ(texto(w, "txtEpigrafe564_1"), "1A");
      EXPECT_EQ(texto(w, "lblCuota564_119"), "30,20");
    }
    w->Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The concepts follow the return's own fiscal year, whatever return the
// new-return panel made last.
TEST_F(Ventana564, TheConceptsOfferedAreThoseOfTheReturnsFiscalYear) {
  struct Caso {
    int ejercicio;
    Long panel;
    QStringList conceptos;
  } casos[] = {
      {2008, 2010, {"Artículo 51.3, según redacción vigente a 31-12-2002", "Artículo 52.d"}},
      {2010, 2008,
       {"1 - proyectos pilotos (biocarburantes)", "2 - Productos contaminados", "3 - recuperación vapores",
        "4 - otras deducciones "}},
  };
  for (const Caso& c : casos) {
    gNuevaDec().setEjercicio(c.panel);
    VentanaAutoliquidacion* w = abrir(bases.cabecera("564", c.ejercicio, "1", "01"));
    ASSERT_TRUE(w);
    pulsar(control(w, "txtDedCon564_1"));  // a click on the concept's cell opens the list as its button does
    auto* lista = control<QTreeWidget>(w, "lsvConcepto");
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(textos(lista), c.conceptos) << c.ejercicio;
    // Escape closes it and changes nothing.
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(texto(w, "txtDedCon564_1"), "");
    EXPECT_FALSE(g564Nuevo().Modificado());
    // The first concept before 2009 is stored as "A" and shown as its short caption.
    if (c.ejercicio == 2008) {
      elegirEn(w, "picDedCon1", "lsvConcepto", c.conceptos[0]);
      EXPECT_EQ(texto(w, "txtDedCon564_1"), "Artículo 51.3");
      EXPECT_EQ(g564Nuevo().leer("DedConcep1").toString(), "A");
    }
    w->Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A concept's cell keeps its text clear of the button over its right end:
// a concept that does not fit before the button shows whole as its tooltip,
// in either language.
TEST_F(Ventana564, AConceptLongerThanItsCellBeforeTheButtonShowsWholeAsItsTooltip) {
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  for (const Integer idioma : {Integer(0), Integer(1000)}) {
    contexto().BaseIdioma = idioma;
    VentanaAutoliquidacion* w = abrir(bases.cabecera("564", 2010, "1", "01"));
    ASSERT_TRUE(w);
    auto* caja = control<QLineEdit>(w, "txtDedCon564_1");
    const QWidget* boton = control(w, "picDedCon1");
    ASSERT_GT(boton->x(), caja->x());
    ASSERT_LT(boton->x(), caja->geometry().right());
    constexpr int MarcoYMargen = 1 + 2;
    const int visible = boton->x() - caja->x() - MarcoYMargen;
    for (int concepto = 1; concepto <= 4; ++concepto) {
      pulsar(control(w, "picDedCon1"));
      auto* lista = control<QTreeWidget>(w, "lsvConcepto");
      ASSERT_TRUE(lista->isVisible());
      lista->setCurrentItem(lista->topLevelItem(concepto - 1));
      QTest::keyClick(lista, Qt::Key_Return);
      SCOPED_TRACE(caja->text().toStdString());
      ASSERT_FALSE(caja->text().isEmpty());
      if (caja->fontMetrics().horizontalAdvance(caja->text()) > visible) { EXPECT_EQ(caja->toolTip(), caja->text()); }
    }
    w->Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Repeated epigraphs and deductions: the validation-error list shows both,
// nothing is written and the window stays with every value; once mended the
// return saves.
TEST_F(Ventana564, RepeatedEpigraphsAndDeductionsShowTheValidationListAndWriteNothing) {
  const Long secdec = bases.cabecera("564", 2010, "1", "02");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  for (int linea : {1, 2}) {
    epigrafe(w, linea, "1A");
    teclear(w, QStringLiteral("cnuBL564_%1").arg(linea), "100");
    elegirEn(w, QStringLiteral("picDedEpi%1").arg(linea), "lsvEpigrafes", "2B");
  }
  QString mostrado;
  AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* l) {
    mostrado = textos(l->formulario().control<QTreeWidget>(u"lstListaErrores")).join(u' ');
    l->accept();
  });
  boton(w, u"picGuardar");
  EXPECT_TRUE(mostrado.startsWith(u"1- Solamente se admiten líneas duplicadas")) << mostrado.toStdString();
  EXPECT_TRUE(mostrado.contains(u"2- No puede repetirse")) << mostrado.toStdString();
  ASSERT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
  EXPECT_EQ(texto(w, "cnuBL564_2"), "100,00");
  EXPECT_TRUE(bases.valor(tabla("T09_TIPOLOGIA5_NUEVA", "T09_SECDEC", secdec)).isNull());
  EXPECT_EQ(importe(secdec), "0");

  // One line exempt and the second deduction gone: valid. (The user clicks
  // back into the window the list left.)
  principal.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  teclear(w, "cnuCuota564_2", "");
  QTest::keyClick(control(w, "txtDedEpi564_2"), Qt::Key_Delete);
  EXPECT_EQ(texto(w, "txtDedEpi564_2"), "");
  EXPECT_EQ(texto(w, "cnuCuota564_2"), "");
  mostrado.clear();
  const SiSeAbre<frmZunoListaErrores> lista([&](frmZunoListaErrores* l) {
    mostrado = textos(l->formulario().control<QTreeWidget>(u"lstListaErrores")).join(u' ');
    l->accept();
  });
  boton(w, u"picGuardar");
  EXPECT_EQ(mostrado, "");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  EXPECT_EQ(valor("T09_TIPOLOGIA5_NUEVA", "T09_CUOTA", secdec), "4000");
}

// A stored line whose rate is no longer the one in force shows the rate in
// force and its quota recomputed, and the return counts as modified.
TEST_F(Ventana564, AStoredLineAtAnOldRateIsRecomputedOnOpening) {
  const Long secdec = bases.cabecera("564", 2010, "1", "03");
  guardar(g564Nuevo(), g564Nuevo(), secdec, 2010, 3, {{"1A", 123456, 302000}, {"2B", 100000, 371700}});
  EXPECT_EQ(valor("T09_TIPOLOGIA5_NUEVA", "T09_CUOTA1", secdec), "37284");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "lblTipo564_1"), "0,400000");
  EXPECT_EQ(texto(w, "cnuCuota564_1"), "493,82");
  EXPECT_EQ(texto(w, "cnuCuota564_2"), "371,70");
  EXPECT_EQ(texto(w, "lblCuota564_119"), "865,52");
  EXPECT_TRUE(g564Nuevo().Modificado());
  boton(w, u"picGuardar");
  EXPECT_EQ(importe(secdec), "86552");
}

// Rates in force mended on opening: a return whose figures they change
// counts as modified and Cancelar asks; one whose figures stay as stored
// (no rate changed, or a base too small for the change to reach its quota)
// closes without a question.
TEST_F(Ventana564, TheRatesInForceMarkTheReturnModifiedOnlyWhenTheyChangeAFigure) {
  struct Caso {
    double base, tipo;
    const char* tipoMostrado;
    const char* cuota;
    bool pregunta;
  };
  const Caso casos[] = {
      {123456, 302000, "0,400000", "493,82", true},
      {100, 401000, "0,400000", "0,40", false},
      {123456, 400000, "0,400000", "493,82", false},
  };
  int periodo = 5;
  for (const Caso& c : casos) {
    const std::string donde = "rate " + std::to_string(c.tipo) + " base " + std::to_string(c.base);
    const QByteArray mes = QByteArray::number(periodo).rightJustified(2, '0');
    const Long secdec = bases.cabecera("564", 2010, "1", mes.constData());
    guardar(g564Nuevo(), g564Nuevo(), secdec, 2010, periodo++, {{"1A", c.base, c.tipo}});
    VentanaAutoliquidacion* w = abrir(secdec);
    ASSERT_TRUE(w) << donde;
    EXPECT_EQ(texto(w, "lblTipo564_1"), c.tipoMostrado) << donde;
    EXPECT_EQ(texto(w, "cnuCuota564_1"), c.cuota) << donde;
    Respuestas avisos({2});
    boton(w, u"picCancelar");
    EXPECT_EQ(avisos.textos.size(), c.pregunta ? 1 : 0) << donde;
    EXPECT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>() != nullptr, c.pregunta) << donde;
    if (c.pregunta) {
      Respuestas si({1});
      boton(w, u"picCancelar");
    }
    EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>()) << donde;
  }
}

// A line the user exempted keeps its quota at 0 when its stale rate is
// mended on opening; the other lines are recomputed, and a digit typed in
// its base brings back base times rate.
TEST_F(Ventana564, AnExemptLineStaysExemptWhenItsRateIsMendedOnOpening) {
  struct Caso {
    int ejercicio;
    const char* periodo;
    const char* tabla;
    double tipoViejo;
    const char *tipo, *cuotaOtra, *cuotaVuelta;
  };
  const Caso casos[] = {
      {2005, "09", "T07_TIPOLOGIA5", 400000, "0,302000", "371,70", "372,84"},
      {2010, "03", "T09_TIPOLOGIA5_NUEVA", 302000, "0,400000", "371,70", "493,82"},
  };
  for (const Caso& c : casos) {
    const Long secdec = bases.cabecera("564", c.ejercicio, "1", c.periodo);
    VentanaAutoliquidacion* w = abrir(secdec);
    ASSERT_TRUE(w) << c.tabla;
    epigrafe(w, 1, "1A");
    teclear(w, "cnuBL564_1", "1234,56");
    teclear(w, "cnuCuota564_1", "0");
    epigrafe(w, 2, "2B");
    teclear(w, "cnuBL564_2", "1000");
    boton(w, u"picGuardar");
    ASSERT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>()) << c.tabla;
    // Line 1 and line 2 stored at a rate no longer in force.
    const QString tabla = QLatin1String(c.tabla), t = tabla.left(3);
    bases.ejecutar(bases.mod, {QStringLiteral("update %1 set %2_TIPO1 = %3, %2_TIPO2 = 300000 where %2_SECDEC = %4")
                                   .arg(tabla, t)
                                   .arg(c.tipoViejo)
                                   .arg(secdec)});
    w = abrir(secdec);
    ASSERT_TRUE(w) << c.tabla;
    EXPECT_EQ(texto(w, "lblTipo564_1"), c.tipo) << c.tabla;
    EXPECT_EQ(texto(w, "cnuCuota564_1"), "") << c.tabla;
    EXPECT_EQ(texto(w, "cnuCuota564_2"), c.cuotaOtra) << c.tabla;
    EXPECT_EQ(texto(w, "lblCuota564_17"), c.cuotaOtra) << c.tabla;
    teclear(w, "cnuBL564_1", "1234,56");
    EXPECT_EQ(texto(w, "cnuCuota564_1"), c.cuotaVuelta) << c.tabla;
    Respuestas si({1});
    boton(w, u"picCancelar");
    EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>()) << c.tabla;
  }
}

// A tax line shows, from left to right, its epigraph, base, rate and quota,
// each under its heading, in both layouts.
TEST_F(Ventana564, ATaxLineShowsItsEpigraphBaseRateAndQuotaInThisOrder) {
  struct Caso {
    const char* periodo;
    int lineas;
  };
  for (const Caso& c : {Caso{"09", 16}, Caso{"01", 12}}) {
    const int ejercicio = QLatin1String(c.periodo) == u"09" ? 2005 : 2010;
    VentanaAutoliquidacion* w = abrir(bases.cabecera("564", ejercicio, "1", c.periodo));
    ASSERT_TRUE(w) << ejercicio;
    const auto sitio = [w](const QString& nombre) {
      QWidget* c = control(w, nombre);
      return QRect(c->mapTo(w, QPoint(0, 0)), c->size());
    };
    const QString titulos[] = {"lblEpigrafe", "lblBaseLiq", "lblTipo", "lblCuota"};
    for (const int n : {1, c.lineas}) {
      const QString columnas[] = {QStringLiteral("txtEpigrafe564_%1").arg(n), QStringLiteral("cnuBL564_%1").arg(n),
                                  QStringLiteral("lblTipo564_%1").arg(n), QStringLiteral("cnuCuota564_%1").arg(n)};
      for (int i = 0; i < 4; ++i) {
        const QRect columna = sitio(columnas[i]), titulo = sitio(titulos[i]);
        EXPECT_GE(titulo.left(), columna.left()) << ejercicio << " " << columnas[i].toStdString();
        EXPECT_LE(titulo.left(), columna.right()) << ejercicio << " " << columnas[i].toStdString();
        if (i < 3) {
          EXPECT_LT(columna.left(), sitio(columnas[i + 1]).left()) << ejercicio << " " << columnas[i].toStdString();
        }
      }
    }
    boton(w, u"picCancelar");
  }
}

// The epigraph list opens with its top-left corner at the line's button; a
// line below the seventh opens it at the height of line 7, its left edge at
// its own button, in both layouts.
TEST_F(Ventana564, TheEpigraphListOfALineBelowTheSeventhOpensAtTheHeightOfLine7) {
  struct Caso {
    int ejercicio;
    const char* periodo;
    int linea, alturaDe;
  };
  const Caso casos[] = {{2005, "09", 3, 3}, {2005, "09", 7, 7}, {2005, "09", 8, 7}, {2005, "09", 16, 7},
                        {2010, "01", 3, 3}, {2010, "01", 10, 7}, {2010, "01", 12, 7}};
  for (const Caso& c : casos) {
    const std::string donde = std::to_string(c.ejercicio) + " line " + std::to_string(c.linea);
    VentanaAutoliquidacion* w = abrir(bases.cabecera("564", c.ejercicio, "1", c.periodo));
    ASSERT_TRUE(w) << donde;
    auto* lista = control<QTreeWidget>(w, "lsvEpigrafes");
    const auto esquina = [&](int linea) {
      return control(w, QStringLiteral("picEpi%1").arg(linea))->mapTo(lista->parentWidget(), QPoint(0, 0));
    };
    pulsar(control(w, QStringLiteral("picEpi%1").arg(c.linea)));
    ASSERT_TRUE(lista->isVisible()) << donde;
    EXPECT_EQ(lista->pos(), QPoint(esquina(c.linea).x(), esquina(c.alturaDe).y())) << donde;
    QTest::keyClick(lista, Qt::Key_Escape);
    w->Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The picker's keys: Escape gives the focus back to the button; a code the
// line holds already changes nothing.
TEST_F(Ventana564, EscapeInTheEpigraphListGoesBackToItsButtonAndTheSameCodeChangesNothing) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("564", 2010, "1", "04"));
  ASSERT_TRUE(w);
  pulsar(control(w, "picEpi9"));
  auto* lista = control<QTreeWidget>(w, "lsvEpigrafes");
  QTest::keyClick(lista, Qt::Key_Escape);
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(w->focusWidget(), control(w, "picEpi9"));
  epigrafe(w, 9, "1A");
  teclear(w, "cnuBL564_9", "10");
  g564Nuevo().setModificado(false);
  epigrafe(w, 9, "1A");
  EXPECT_FALSE(g564Nuevo().Modificado());
  EXPECT_EQ(texto(w, "cnuCuota564_9"), "4,00");
}

// A control's place and size in twips on the window; -1 where the design gives none.
struct Sitio {
  QString nombre;
  int left, top, width = -1, height = -1;
};

// The tops of the lines in their frame: the tax lines of the window from
// 10/2005, its deduction lines, and the tax lines of the first layout.
constexpr int LineasDesde2005[] = {285, 525, 765, 1005, 1245, 1485, 1725, 1965, 2205, 2445, 2685, 2925};
constexpr int DeduccionesDesde2005[] = {3750, 3990, 4230, 4470, 4710, 4950, 5190, 5430};
constexpr int LineasPrimerDiseno[] = {525,  765,  1005, 1245, 1485, 1725, 1965, 2205,
                                      2445, 2685, 2925, 3165, 3405, 3645, 3885, 4125};

// The tax lines of a 564 window, their headings at `arriba` and the lines at
// `tops` in the frame at (x, y).
std::vector<Sitio> SitiosLineas(int x, int y, int arriba, std::span<const int> tops) {
  std::vector<Sitio> filas = {{"lblEpigrafe", x + 1605, y + arriba},
                              {"lblBaseLiq", x + 2850, y + arriba},
                              {"lblTipo", x + 4995, y + arriba},
                              {"lblCuota", x + 7470, y + arriba}};
  for (std::size_t i = 0; i < tops.size(); ++i) {
    const int n = static_cast<int>(i) + 1, top = y + tops[i];
    filas.push_back({QStringLiteral("lblLinea%1").arg(n), x + 1185, -1});
    filas.push_back({QStringLiteral("txtEpigrafe564_%1").arg(n), x + 1470, top, 1365});
    filas.push_back({QStringLiteral("picEpi%1").arg(n), x + 2565, -1, 255, 210});
    filas.push_back({QStringLiteral("cnuBL564_%1").arg(n), x + 2820, top, 2190});
    filas.push_back({QStringLiteral("lblTipo564_%1").arg(n), x + 4965, -1, 1725});
    filas.push_back({QStringLiteral("cnuCuota564_%1").arg(n), x + 6705, top, 2055});
  }
  return filas;
}

void ComprobarSitios(VentanaAutoliquidacion* w, const std::vector<Sitio>& filas) {
  for (const Sitio& f : filas) {
    SCOPED_TRACE(f.nombre.toStdString());
    const QRect g = VentanaDePrueba::control(w, f.nombre)->geometry();
    EXPECT_EQ(g.left(), Pixeles(f.left));
    if (f.top >= 0) { EXPECT_EQ(g.top(), Pixeles(f.top)); }
    if (f.width >= 0) { EXPECT_EQ(g.width(), Pixeles(f.width)); }
    if (f.height >= 0) { EXPECT_EQ(g.height(), Pixeles(f.height)); }
  }
}

}  // namespace

// The window from 10/2005 as its design places it, read from the built
// window (twips on the window; the frame's
// controls at the frame's place, 45 and 675, plus theirs).
TEST_F(Ventana564, TheWindowFrom102005StandsAsItsDesignPlacesIt) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("564", 2010, "1", "01"));
  ASSERT_TRUE(w);
  constexpr int X = 45, Y = 675;
  std::vector<Sitio> filas = {
      {"lblNIF", 690, 120},          {"lblDNI", 2055, 120, 3255},   {"lblTitCAE", 5475, 120},
      {"lblCAE", 6045, 120, 1860},   {"lblDeclarante", 690, 420},   {"lblDec", 2055, 420, 3255},
      {"lblEjercicio", 5475, 420},   {"lblEjer", 6420, 420, 555},   {"lblPeriodo", 6975, 420},
      {"lblPer", 7995, 420, 1425},   {"fra564", X, Y, 9570, 6885},
      {"lblTitDeducciones", X + 2565, Y + 3270, 6090}, {"lblDedEpi", X + 1605, Y + 3510},
      {"lblDedCon", X + 3405, Y + 3510}, {"lblDedCuo", X + 7395, Y + 3510},
      {"picGuardar", X + 2685, Y + 6570, 1575, 285}, {"picCancelar", X + 4425, Y + 6570, 1575, 285},
  };
  std::ranges::copy(SitiosLineas(X, Y, 30, LineasDesde2005), std::back_inserter(filas));
  for (int m = 1; m <= 8; ++m) {
    const int y = Y + DeduccionesDesde2005[m - 1];
    filas.push_back({QStringLiteral("txtDedEpi564_%1").arg(m), X + 1440, y, 1365});
    filas.push_back({QStringLiteral("picDedEpi%1").arg(m), X + 2505, -1});
    filas.push_back({QStringLiteral("txtDedCon564_%1").arg(m), X + 2790, y, 3990});
    filas.push_back({QStringLiteral("picDedCon%1").arg(m), X + 6450, -1});
    filas.push_back({QStringLiteral("cnuDC564_%1").arg(m), X + 6765, y, 1995});
  }
  const int totales[] = {5775, 6015, 6270};
  const char* titulos[] = {"lblCuotaInt", "lblDeducciones", "lblCuotaIng"};
  const char* numeros[] = {"lblLinea17", "lblLinea18", "lblLinea19"};
  for (int i = 0; i < 3; ++i) {
    filas.push_back({QLatin1String(titulos[i]), X + 3735, Y + totales[i], 2625});
    filas.push_back({QLatin1String(numeros[i]), X + 6390, Y + totales[i]});
  }
  for (const char* valor : {"lblCuota564_17", "lblCuotaDed564_17", "lblCuota564_119"})
    filas.push_back({QLatin1String(valor), X + 6675, -1, 2055});
  ComprobarSitios(w, filas);
  // The head of the other return windows is not this window's.
  for (const char* ajeno : {"lblDatosDte", "lblDatosDeclaracion", "shpDeclarante", "shpDeclaracion"})
    EXPECT_FALSE(w->findChild<QWidget*>(QLatin1String(ajeno))) << ajeno;
  for (const char* imagen : {"ImgCabecera", "Image1"})
    EXPECT_FALSE(control<QLabel>(w, QLatin1String(imagen))->pixmap().isNull()) << imagen;
  boton(w, u"picCancelar");
}

// The window of the first layout as its design places it: the two blocks of
// the header, then the frame at 345 and 1500 with sixteen lines 240 apart,
// the totals and the buttons.
TEST_F(Ventana564, TheWindowOfTheFirstLayoutStandsAsItsDesignPlacesIt) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("564", 2005, "1", "01"));
  ASSERT_TRUE(w);
  ASSERT_EQ(w->objectName(), "frmZuno564");
  constexpr int X = 345, Y = 1500;
  std::vector<Sitio> filas = {
      {"lblDatosDte", 7545, 90},       {"lblNIF", 1005, 345},          {"lblDNI", 2370, 345, 5220},
      {"lblDeclarante", 1005, 630},    {"lblDec", 2370, 630, 5220},    {"lblDatosDeclaracion", 7515, 1110},
      {"lblEjercicio", 960, 1215},     {"lblEjer", 1875, 1215},        {"lblPeriodo", 2385, 1215},
      {"lblPer", 3435, 1215},          {"lblTitCAE", 4905, 1215},      {"lblCAE", 5475, 1215},
      {"fra564", X, Y, 9585, 5880},
      {"lblCuotaInt", X + 3735, Y + 4395, 2625},   {"lblLinea17", X + 6390, Y + 4395},
      {"lblCuota564_17", X + 6675, -1, 2055},      {"lblDeducciones", X + 3735, Y + 4605, 2625},
      {"lblLinea18", X + 6390, Y + 4605},          {"cnuCuota564_17", X + 6705, Y + 4605, 2055},
      {"lblCuotaIng", X + 3735, Y + 4875, 2625},   {"lblLinea19", X + 6390, Y + 4875},
      {"lblCuota564_119", X + 6675, -1, 2055},
      {"picGuardar", X + 3150, Y + 5460, 1575, 285}, {"picCancelar", X + 4890, Y + 5460, 1575, 285},
  };
  std::ranges::copy(SitiosLineas(X, Y, 225, LineasPrimerDiseno), std::back_inserter(filas));
  ComprobarSitios(w, filas);
  for (const char* ajeno : {"shpDeclarante", "shpDeclaracion"})
    EXPECT_FALSE(w->findChild<QWidget*>(QLatin1String(ajeno))) << ajeno;
  for (const char* imagen : {"ImgCabecera", "Image1"})
    EXPECT_FALSE(control<QLabel>(w, QLatin1String(imagen))->pixmap().isNull()) << imagen;
  boton(w, u"picCancelar");
}

// Each layout's look: the captions of the frame grey and bold, the header
// as the window's text; in the layout from 10/2005 only the bases and the
// deductions bold, in the first one every amount box.
TEST_F(Ventana564, EachLayoutShowsItsFramesCaptionsGreyAndBoldAndItsAmountsInTheirWeight) {
  struct Letra {
    const char* nombre;
    bool gris, negrita;
  };
  const std::vector<Letra> nuevo = {
      {"lblNIF", false, false},        {"lblDec", false, false},          {"lblEpigrafe", true, true},
      {"lblCuota", true, true},        {"lblTitDeducciones", true, true}, {"lblDedCon", true, true},
      {"lblCuotaInt", true, true},     {"lblCuotaIng", true, true},       {"lblLinea1", true, true},
      {"lblLinea12", true, true},      {"lblDeduccion8", true, true},     {"lblLinea19", true, true},
      {"lblTipo564_1", false, false},  {"lblCuota564_17", false, false},  {"cnuBL564_1", false, true},
      {"cnuCuota564_1", false, false}, {"cnuCuota564_12", false, false},  {"cnuDC564_8", false, true},
  };
  const std::vector<Letra> primero = {
      {"lblDatosDte", false, false},   {"lblNIF", false, false},          {"lblEpigrafe", true, true},
      {"lblBaseLiq", true, true},      {"lblDeducciones", true, true},    {"lblLinea16", true, true},
      {"lblLinea18", true, true},      {"lblCuota564_119", false, false}, {"cnuBL564_16", false, true},
      {"cnuCuota564_1", false, true},  {"cnuCuota564_17", false, true},
  };
  const QColor gris(0x80, 0x80, 0x80);
  for (const auto& [ejercicio, filas] : {std::pair{2010, nuevo}, std::pair{2005, primero}}) {
    VentanaAutoliquidacion* w = abrir(bases.cabecera("564", ejercicio, "1", "01"));
    ASSERT_TRUE(w) << ejercicio;
    const QColor texto = w->palette().color(QPalette::WindowText);
    for (const Letra& f : filas) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(ejercicio).arg(QLatin1String(f.nombre)).toStdString());
      QWidget* c = control(w, QLatin1String(f.nombre));
      if (qobject_cast<QLabel*>(c)) { EXPECT_EQ(c->palette().color(QPalette::WindowText), f.gris ? gris : texto); }
      EXPECT_EQ(c->font().bold(), f.negrita);
    }
    // The epigraph boxes, the lines' and the deductions', centre their codes.
    for (const char* epigrafe : {"txtEpigrafe564_1", "txtEpigrafe564_12", "txtDedEpi564_1", "txtDedEpi564_8"})
      if (auto* c = w->findChild<QLineEdit*>(QLatin1String(epigrafe))) {
        EXPECT_EQ(c->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << ejercicio << " " << epigrafe;
      }
    boton(w, u"picCancelar");
  }
}

namespace {

// The concept list is its column and a margin wide, for two rows as
// designed and twice as high for four.
TEST_F(Ventana564, TheConceptListIsAsWideForTwoRowsAsForFourAndTwiceAsHighForFour) {
  for (const auto& [ejercicio, alto] : {std::pair{2008, 645}, std::pair{2010, 1290}}) {
    VentanaAutoliquidacion* w = abrir(bases.cabecera("564", ejercicio, "1", "01"));
    ASSERT_TRUE(w) << ejercicio;
    pulsar(control(w, "picDedCon1"));
    auto* lista = control<QTreeWidget>(w, "lsvConcepto");
    ASSERT_TRUE(lista->isVisible()) << ejercicio;
    EXPECT_EQ(lista->size(), QSize(Pixeles(5080), Pixeles(alto))) << ejercicio;
    QTest::keyClick(lista, Qt::Key_Escape);
    w->Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Tab goes from a deduction's epigraph button to its concept's button; the
// concepts' boxes come after the buttons.
TEST_F(Ventana564, TabGoesFromTheEpigraphButtonToTheConceptButtonAndTheConceptBoxesAfterTheButtons) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("564", 2010, "1", "01"));
  ASSERT_TRUE(w);
  cadenaTab(w, "picDedEpi1", {"picDedCon1", "picDedEpi2", "picDedCon2", "picDedEpi3"});
  cadenaTab(w, "picGuardar", {"picCancelar", "txtDedCon564_1", "txtDedCon564_2"});
  boton(w, u"picCancelar");
}

}  // namespace

// The largest return window at the main window's first size: scrolled to its
// end, its last boxes and its buttons are in sight; opening its concept
// list again and again leaves its size as it was.
TEST_F(Ventana564, TheWindowFrom102005FitsTheMainWindowAndKeepsItsSizeAsItsListsOpen) {
  VentanaAutoliquidacion* w = abrir(bases.cabecera("564", 2010, "1", "01"));
  ASSERT_TRUE(w);
  QMdiArea* area = principal.area();
  for (QScrollBar* barra : {area->horizontalScrollBar(), area->verticalScrollBar()}) barra->setValue(barra->maximum());
  QApplication::processEvents();
  const QRect vista = area->viewport()->rect();
  for (const char* nombre : {"picGuardar", "picCancelar", "cnuDC564_8", "lblCuota564_119"}) {
    QWidget* c = control(w, nombre);
    const QRect enVista(c->mapTo(area->viewport(), QPoint(0, 0)), c->size());
    EXPECT_TRUE(vista.contains(enVista)) << nombre << " at " << enVista.x() << "," << enVista.y() << " in "
                                         << vista.width() << "x" << vista.height();
  }
  elegirEn(w, "picDedEpi1", "lsvEpigrafes", "3C");
  const QSize tamano = w->window()->size(), marco = w->marco()->size();
  auto* lista = control<QTreeWidget>(w, "lsvConcepto");
  for (int vez = 0; vez < 3; ++vez) {
    pulsar(control(w, "picDedCon1"));
    ASSERT_TRUE(lista->isVisible());
    QApplication::processEvents();
    QTest::keyClick(lista, Qt::Key_Escape);
    QApplication::processEvents();
  }
  EXPECT_EQ(w->marco()->size(), marco);
  EXPECT_EQ(w->window()->size(), tamano);
}
