#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <functional>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "Entorno.h"
#include "declarants/NuevaDeclaracion.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/cZunoListaDeclaraciones.h"
#include "declarants/ctrNuevaDeclaracion.h"
#include "ventanas/Imagenes.h"
#include "ventanas/Selector.h"
#include "ventanas/frmZunoListaErrores.h"

namespace {

struct Panel : Entorno {
  Panel() {
    gDeclarante().escribir("CSDE", declarante({"12345678Z", "Ana", "CL", "Mayor", Long(7), "", "", "", "",
                                                std::uint8_t(20), Long(20001), Integer(69), "Zunbabal", Integer(943),
                                                Long(1)}));
    gListaDeclaraciones().BufferDeclaraciones = Variant::null();
    anfitrion.resize(400, 400);
    anfitrion.show();
    anfitrion.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&anfitrion));
    panel->NuevaDeclaracion();
  }
  template <class W = QWidget>
  W* control(const char* nombre) const {
    return panel->formulario().control<W>(QString::fromLatin1(nombre));
  }
  void pulsar(const char* nombre) const { QTest::mouseClick(control(nombre), Qt::LeftButton); }
  // Opens a picker with its button and clicks the item of that text.
  void elegir(const char* boton, const char* lista, const QString& texto) const {
    pulsar(boton);
    auto* l = control<QTreeWidget>(lista);
    ASSERT_TRUE(l->isVisible()) << lista;
    const auto elementos = l->findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(elementos.size(), 1) << texto.toStdString();
    l->scrollToItem(elementos[0]);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(elementos[0]).center());
    EXPECT_FALSE(l->isVisible());
  }
  QStringList textos(const char* lista) const {
    QStringList t;
    auto* l = control<QTreeWidget>(lista);
    for (int i = 0; i < l->topLevelItemCount(); ++i) t << l->topLevelItem(i)->text(0);
    return t;
  }
  QWidget anfitrion;
  ctrNuevaDeclaracion* panel = new ctrNuevaDeclaracion(&anfitrion);
};

// The administration picker of 581 opens on its 17th entry while none is
// chosen, then on the one chosen, whose code the header takes.
TEST(Panel, TheAdministrationPickerOpensOnItsSeventeenthEntryThenOnTheOneChosen) {
  Panel p;
  for (int codigo = 2; codigo <= 19; ++codigo)
    p.ejecutar(p.lec, {QStringLiteral("insert into TAUX_ADMCOM values ('%1', '%1 - Comunidad', '%1 - Erkidegoa')")
                           .arg(codigo, 2, 10, QChar(u'0'))});
  gNuevaDec().CargaAdmCom(p.panel);
  QTest::keyClicks(p.control("txtEjercicio"), "2013");
  p.elegir("picModelo", "lsvModelo", "581");
  ASSERT_TRUE(p.control("txtAdmCom")->isVisible());
  auto* l = p.control<Selector>("lsvAdmCom");
  p.pulsar("picAdmCom");
  ASSERT_TRUE(l->isVisible());
  ASSERT_GE(l->filas(), 17);
  EXPECT_EQ(l->seleccionada(), l->claves()[16]);
  EXPECT_EQ(QApplication::focusWidget(), l);
  QTest::keyClick(l, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), p.control("picAdmCom"));
  p.elegir("picAdmCom", "lsvAdmCom", "09 - Comunidad");
  EXPECT_EQ(p.control<QLineEdit>("txtAdmCom")->text(), "09 - Comunidad");
  EXPECT_EQ(gNuevaDec().ADMCOM(), "09");
  EXPECT_EQ(QApplication::focusWidget(), p.control("picAdmCom"));
  p.pulsar("picAdmCom");
  EXPECT_EQ(l->seleccionada(), "_09");
}

// A 581 header of March 2013 with its administration and excise code kind, picked by the user.
void elegir581(Panel& p) {
  QTest::keyClicks(p.control("txtEjercicio"), "2013");
  p.elegir("picModelo", "lsvModelo", "581");
  p.elegir("picPeriodo", "lsvPeriodos", "Marzo");
  p.elegir("picAdmCom", "lsvAdmCom", "01 - Andalucía");
  p.elegir("picCAE", "lsvCAE", "CENTRALIZADA");
}

// What the panel's header holds.
QStringList cabecera() {
  const cZunoNuevaDec& d = gNuevaDec();
  return {d.Modelo(), QString::number(d.Periodo()), QString::number(d.Periodicidad()), d.ADMCOM(), d.TipoCAE()};
}

// Space, and Alt with a letter (the Spanish Aceptar has no access letter), on
// each picker's button open no list and change no pick; a typed letter still
// opens the list and searches it.
TEST(Panel, SpaceAndAltWithALetterOnAPickersButtonOpenNothingAndChangeNoPick) {
  Panel p;
  elegir581(p);
  const QStringList elegida = cabecera();
  ASSERT_EQ(elegida, (QStringList{"581", "3", "1", "01", "CENTRALIZADA"}));
  struct Tecla {
    Qt::Key tecla;
    const char* texto;
    Qt::KeyboardModifiers modificadores;
  };
  const Tecla teclas[] = {{Qt::Key_Space, " ", {}},
                          {Qt::Key_A, "a", Qt::AltModifier},
                          {Qt::Key_A, "A", Qt::AltModifier | Qt::ShiftModifier},
                          {Qt::Key_A, "a", Qt::ControlModifier},
                          {Qt::Key_A, "a", Qt::MetaModifier}};
  for (const char* boton : {"picModelo", "picPeriodo", "picAdmCom", "picCAE"})
    for (const Tecla& t : teclas) {
      SCOPED_TRACE(testing::Message() << boton << " " << t.texto << " " << t.modificadores.toInt());
      QWidget* b = p.control(boton);
      b->setFocus(Qt::TabFocusReason);
      QTest::sendKeyEvent(QTest::Click, b, t.tecla, QString::fromLatin1(t.texto), t.modificadores);
      for (const char* lista : {"lsvModelo", "lsvPeriodos", "lsvAdmCom", "lsvCAE"})
        EXPECT_FALSE(p.control(lista)->isVisible()) << lista;
      EXPECT_EQ(QApplication::focusWidget(), b);
      QTest::keyClick(b, Qt::Key_Return);  // whatever is open takes Enter
      EXPECT_EQ(cabecera(), elegida);
      if (QWidget* abierta = QApplication::focusWidget(); abierta != b) QTest::keyClick(abierta, Qt::Key_Escape);
    }
  // A letter typed on the period's button opens its list on the first entry it begins.
  p.control("picPeriodo")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(p.control("picPeriodo"), 'a');
  auto* periodos = p.control<Selector>("lsvPeriodos");
  ASSERT_TRUE(periodos->isVisible());
  EXPECT_EQ(periodos->celda(periodos->seleccionada(), 0), "Abril");
}

// The model's, period's and CAE type's buttons show the focused picture of a
// pick button while they have the focus, and no focus frame; the
// administration's shows it with its dotted frame.
TEST(Panel, ThePickersButtonsShowTheirFocusedPictureOrTheAdministrationsItsFrame) {
  Panel p;
  elegir581(p);
  for (const char* boton : {"picModelo", "picPeriodo", "picCAE"}) {
    SCOPED_TRACE(boton);
    const QString parte = QString::fromLatin1(boton).mid(3);
    auto* imagen = p.panel->formulario().control<QLabel>(QStringLiteral("img") + parte);
    const QImage propia = imagen->pixmap().toImage();
    p.control(boton)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(imagen->pixmap().toImage(), ImagenMDI16(ImagenConFocoMDI16).toImage());
    EXPECT_FALSE(p.panel->formulario().control(QStringLiteral("shp") + parte)->isVisible());
    p.control("picAdmCom")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(imagen->pixmap().toImage(), propia);
    EXPECT_TRUE(p.control("shpAdmCom")->isVisible());
    EXPECT_EQ(p.panel->formulario().control<QLabel>(u"imgAdmCom")->pixmap().toImage(),
              ImagenMDI16(ImagenConFocoMDI16).toImage());
  }
}

// Cerrar and Aceptar are white; the pick buttons keep the grey of the
// list side's buttons while the panel is open, enabled or not.
TEST(Panel, ItsPickButtonsStayGreyBesideItsTwoWhiteButtons) {
  Panel p;
  elegir581(p);
  const QColor blanco(0xFF, 0xFF, 0xFF), gris(0xC0, 0xC0, 0xC0);
  const struct {
    const char* boton;
    QColor fondo;
  } botones[] = {{"picCerrar", blanco}, {"picAceptar", blanco}, {"picModelo", gris},
                 {"picPeriodo", gris},  {"picAdmCom", gris},    {"picCAE", gris}};
  for (const auto& b : botones) {
    SCOPED_TRACE(b.boton);
    QWidget* boton = p.control(b.boton);
    ASSERT_TRUE(boton->isVisible());
    ASSERT_TRUE(boton->isEnabled());
    EXPECT_EQ(boton->grab().toImage().pixelColor(boton->width() - 2, boton->height() - 2).name(), b.fondo.name());
  }
}

// Another year typed clears the model alone: the period, periodicity and
// administration stay in the header until a model is chosen.
TEST(Panel, AnotherYearClearsOnlyTheModel) {
  Panel p;
  elegir581(p);
  EXPECT_EQ(p.control<QLineEdit>("txtTipoCAE")->cursorPosition(), 0);
  auto* ejercicio = p.control<QLineEdit>("txtEjercicio");
  ejercicio->setFocus(Qt::TabFocusReason);
  ejercicio->selectAll();
  QTest::keyClicks(ejercicio, "2014");
  EXPECT_EQ(ejercicio->text(), "2014");
  EXPECT_EQ(gNuevaDec().Ejercicio(), 2014);
  EXPECT_EQ(cabecera(), (QStringList{"", "3", "1", "01", "CENTRALIZADA"}));
  EXPECT_EQ(p.control<QLineEdit>("txtModelo")->text(), "");
  EXPECT_EQ(p.control<QLineEdit>("txtPeriodo")->text(), "Marzo");
  // A model chosen starts its own period.
  p.elegir("picModelo", "lsvModelo", "566");
  EXPECT_EQ(gNuevaDec().Periodo(), 0);
  EXPECT_EQ(p.control<QLineEdit>("txtPeriodo")->text(), "");
}

TEST(Panel, ANew561HeaderTypedAsAUserWouldIsStored) {
  Panel p;
  EXPECT_TRUE(p.control("txtEjercicio")->hasFocus());
  EXPECT_FALSE(p.control("txtPeriodo")->isVisible());
  QTest::keyClicks(p.control("txtEjercicio"), "2013");
  p.elegir("picModelo", "lsvModelo", "561");
  EXPECT_FALSE(p.textos("lsvModelo").contains("564"));
  EXPECT_TRUE(p.textos("lsvModelo").contains("582"));
  EXPECT_TRUE(p.control("txtPeriodo")->isVisible());
  EXPECT_FALSE(p.control("txtAdmCom")->isVisible());
  p.elegir("picPeriodo", "lsvPeriodos", "2º Trimestre");
  EXPECT_EQ(p.textos("lsvPeriodos").size(), 16);
  EXPECT_FALSE(p.control("chkTarifa")->isVisible());
  p.elegir("picCAE", "lsvCAE", "CODIGO CAE - CIE");
  EXPECT_EQ(p.textos("lsvCAE"), (QStringList{"C.A.R.", "CENTRALIZADA", "CODIGO CAE - CIE"}));
  ASSERT_TRUE(p.control("txtCAE")->isVisible());
  QTest::keyClicks(p.control("txtCAE"), "ES00020AC001M");

  QSignalSpy creada(p.panel, &ctrNuevaDeclaracion::declaracionCreada);
  Long estadoAlAbrir = -1;
  QObject::connect(p.panel, &ctrNuevaDeclaracion::declaracionCreada, [&] { estadoAlAbrir = gNuevaDec().Estado(); });
  p.pulsar("picAceptar");
  ASSERT_EQ(creada.size(), 1);
  const Long secdec = creada[0][0].value<Long>();
  EXPECT_EQ(estadoAlAbrir, 0);
  EXPECT_EQ(gNuevaDec().Estado(), 2);
  EXPECT_EQ(gListaDeclaraciones().SelCSDC, secdec);
  const char* columnas[] = {"T02_CSDE", "T02_EJER", "T02_PERDAD", "T02_PERNUM", "T02_MODELO", "T02_TIPOL",
                            "T02_IMPFIN", "T02_CAE", "T02_TTA", "T02_ADMCOM"};
  const Variant esperados[] = {gDeclarante().leer("CSDE").toLong(), Long(2013), "2", "06", "561", Long(2), 0.0,
                               "ES00020AC001M", " ", " "};
  for (int k = 0; k < 10; ++k)
    EXPECT_TRUE(p.valor(p.mod, QStringLiteral("select %1 from T02_DECLARACIONES where T02_SECDEC = %2")
                                   .arg(QLatin1String(columnas[k]))
                                   .arg(secdec)) == esperados[k])
        << columnas[k];
}

// The excise code, establishment and address boxes take what the key filter
// accepts, letters in capitals, and the record holds what they show.
TEST(Panel, TheCodeAndEstablishmentBoxesTakeAcceptedCharactersInCapitals) {
  Panel p;
  QTest::keyClicks(p.control("txtEjercicio"), "2013");
  p.elegir("picModelo", "lsvModelo", "553");
  struct Caso {
    const char* caja;
    const char* tecleado;
    const char* mostrado;
    std::function<QString()> guardado;
  };
  const Caso casos[] = {
      {"txtCAE", "es00020ac001m", "ES00020AC001M", [] { return gNuevaDec().NoCAE(); }},
      {"txtEstablecimiento", "nº 3 @b#", "Nº 3 B", [] { return gNuevaDec().NESTAB(); }},
      {"txtDomicilio", "peña {7}, ávila", "PEÑA 7, VILA", [] { return gNuevaDec().DIRESTAB(); }},
  };
  for (const Caso& c : casos) {
    auto* caja = p.control<QLineEdit>(c.caja);
    ASSERT_TRUE(caja->isVisible()) << c.caja;
    for (const QChar tecla : QString::fromUtf8(c.tecleado))  // keyClicks knows no key beyond ASCII
      QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString(tecla), Qt::NoModifier);
    EXPECT_EQ(caja->text(), QString::fromUtf8(c.mostrado)) << c.caja;
    EXPECT_EQ(c.guardado().trimmed(), QString::fromUtf8(c.mostrado).trimmed()) << c.caja;
  }
}

TEST(Panel, AcceptingWithErrorsListsThemAllAndSavesNothing) {
  Panel p;
  QStringList mensajes;
  AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* w) {
    auto* lista = w->formulario().control<QTreeWidget>(u"lstListaErrores");
    for (int i = 0; i < lista->topLevelItemCount(); ++i) mensajes << lista->topLevelItem(i)->text(0);
    w->accept();
  });
  QSignalSpy creada(p.panel, &ctrNuevaDeclaracion::declaracionCreada);
  p.pulsar("picAceptar");
  EXPECT_EQ(mensajes, (QStringList{"1- Debe seleccionar el ejercicio de la declaración", "2- Debe seleccionar un Modelo",
                                   "3- Debe seleccionar el periodo de la declaración"}));
  EXPECT_EQ(creada.size(), 0);
  EXPECT_TRUE(p.valor(p.mod, "select count(*) from T02_DECLARACIONES") == Long(0));
  EXPECT_TRUE(p.control("picAceptar")->isVisible());
}

TEST(Panel, TheTariffBoxFollowsItsTableAndItsValueIsSaved) {
  Panel p;
  QTest::keyClicks(p.control("txtEjercicio"), "2012");
  p.elegir("picModelo", "lsvModelo", "566");
  p.elegir("picPeriodo", "lsvPeriodos", "Marzo");
  auto* tarifa = p.control<QCheckBox>("chkTarifa");
  ASSERT_TRUE(tarifa->isVisible());
  EXPECT_EQ(tarifa->text(), "Tarifa posterior al 30-03");
  QTest::mouseClick(tarifa, Qt::LeftButton, {}, QPoint(8, tarifa->height() / 2));
  EXPECT_EQ(gNuevaDec().TipoTarifa(), "N");
  p.elegir("picPeriodo", "lsvPeriodos", "Abril");
  EXPECT_FALSE(tarifa->isVisible());
  EXPECT_EQ(gNuevaDec().TipoTarifa(), "");
}

TEST(Panel, TheExerciseBoxRefusesYearsOutsideTheBounds) {
  Panel p;
  struct Caso {
    const char* tecleado;
    bool conFoco;  // leaving the box with fewer than four digits
    QString mensaje;
  } casos[] = {
      {"2017", false, "El ejercicio debe ser igual o anterior al año 2016"},
      {"1999", false, "El ejercicio debe ser igual o superior al año 2000"},
      {"20", true, "El ejercicio debe ser igual o superior al año 2000"},
  };
  for (const Caso& c : casos) {
    p.anfitrion.activateWindow();  // the window comes back to the front once a message closes
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.anfitrion));
    QTRY_VERIFY(p.control("txtEjercicio")->hasFocus());
    Respuestas r({1});
    QTest::keyClicks(p.control("txtEjercicio"), c.tecleado);
    if (c.conFoco) QTest::keyClick(p.control("txtEjercicio"), Qt::Key_Tab);
    EXPECT_EQ(r.textos, QStringList{c.mensaje});
    EXPECT_EQ(p.control<QLineEdit>("txtEjercicio")->text(), "");
    EXPECT_EQ(gNuevaDec().Ejercicio(), 0);
  }
}

// The list's last return gives the proposal: its model, the quarter or
// month after its own, the fourth quarter and December going on to the next
// fiscal year; a proposal after the program's last year, or after the last
// period of that year, proposes nothing.
TEST(Panel, ProposesThePeriodAfterTheLastReturn) {
  Panel p;
  struct Caso {
    Integer ultimoPeriodo;
    const char *ejercicio, *periodicidad, *periodo, *modelo;
    Long ejercicioPropuesto;
    Integer periodoPropuesto;
    const char* modeloPropuesto;
  } casos[] = {
      {12, "2015", "2", "12", "561", 2016, 3, "561"}, {12, "2012", "1", "12", "561", 2013, 1, "561"},
      {12, "2012", "2", "06", "553", 2012, 9, "553"}, {12, "2016", "2", "12", "561", 0, 0, ""},
      {6, "2016", "2", "03", "561", 2016, 6, "561"},  {6, "2016", "2", "06", "561", 0, 0, ""},
      {6, "2016", "1", "06", "553", 0, 0, ""},        {6, "2015", "2", "12", "561", 2016, 3, "561"},
  };
  for (const Caso& c : casos) {
    LimitesNuevasDeclaraciones().ultimoPeriodo = c.ultimoPeriodo;
    plataforma::VariantArray lista(0, 12, 0, 1);
    lista(2, 1) = c.ejercicio;
    lista(3, 1) = c.periodicidad;
    lista(4, 1) = c.periodo;
    lista(5, 1) = c.modelo;
    gListaDeclaraciones().BufferDeclaraciones = lista;
    p.panel->NuevaDeclaracion();
    EXPECT_EQ(gNuevaDec().Ejercicio(), c.ejercicioPropuesto) << c.ejercicio << "/" << c.periodo;
    EXPECT_EQ(gNuevaDec().Periodo(), c.periodoPropuesto);
    EXPECT_EQ(gNuevaDec().Modelo(), c.modeloPropuesto);
  }
}

// The proposed fiscal year is selected as the panel opens: a year typed replaces it.
TEST(Panel, AYearTypedReplacesTheOneProposed) {
  Panel p;
  plataforma::VariantArray lista(0, 12, 0, 1);
  lista(2, 1) = "2015";
  lista(3, 1) = "2";
  lista(4, 1) = "12";
  lista(5, 1) = "561";
  gListaDeclaraciones().BufferDeclaraciones = lista;
  p.panel->NuevaDeclaracion();
  auto* ejercicio = p.control<QLineEdit>("txtEjercicio");
  ASSERT_EQ(ejercicio->text(), "2016");
  ASSERT_EQ(QApplication::focusWidget(), ejercicio);
  QTest::keyClicks(QApplication::focusWidget(), "2015");
  EXPECT_EQ(ejercicio->text(), "2015");
  EXPECT_EQ(gNuevaDec().Ejercicio(), 2015);
}

// The panel tells its host when it opens and when it ends, its controls
// hidden by then.
TEST(Panel, TellsItsHostWhenItOpensAndWhenItEnds) {
  Panel p;
  QStringList avisos;
  QObject::connect(p.panel, &ctrNuevaDeclaracion::abierto, [&] { avisos << "abierto"; });
  QObject::connect(p.panel, &ctrNuevaDeclaracion::cerrado,
                   [&] { avisos << (p.control("txtEjercicio")->isVisible() ? "cerrado, visible" : "cerrado"); });
  p.pulsar("picCerrar");
  EXPECT_EQ(avisos, QStringList({"cerrado"}));
  p.panel->NuevaDeclaracion();
  EXPECT_EQ(avisos, QStringList({"cerrado", "abierto"}));
  EXPECT_TRUE(p.control("txtEjercicio")->isVisible());
}

}  // namespace

// Tab takes Aceptar before Cerrar, whatever their order on the panel.
TEST(Panel, TabTakesAceptarBeforeCerrar) {
  Panel p;
  p.control("picAceptar")->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), p.control("picAceptar"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.control("picCerrar"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), p.control("picAceptar"));
}
