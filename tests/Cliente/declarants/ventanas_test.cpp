#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QTest>
#include <functional>

#include "AbrirDesdeLista.h"
#include "BasesDeclarantes.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/frmZunoExportar.h"
#include "declarants/frmZunoDeclarante.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "declarants/frmZunoListaDeclarantes.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "servicios/Periodos.h"
#include "declarants/Comandos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "ventanas/Errores.h"
#include "ventanas/Imagenes.h"
#include "ventanas/Listas.h"
#include "ventanas/Puntero.h"
#include "ventanas/VentanaZuno.h"
#include "ventanas/frmZunoListaErrores.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

QLineEdit* caja(const Formulario& f, const char* nombre) { return f.control<QLineEdit>(QString::fromLatin1(nombre)); }
QTreeWidget* lista(const Formulario& f, const char* nombre) {
  return f.control<QTreeWidget>(QString::fromLatin1(nombre));
}

// The text of the next message box, answered with Aceptar or Cancelar.
QString mensajeMostrado(const std::function<void()>& accion, bool aceptar = true) {
  QString texto;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* w) {
    texto = TextoDelMensaje(w);
    pulsar(w->formulario().control(aceptar ? u"picAceptar" : u"picCancelar"));
  });
  accion();
  return texto;
}

struct VentanasDePrueba : ::testing::Test {
  BasesDeclarantes bases;
  MDIZuno principal;

  VentanasDePrueba() {
    ConectarDeclarantes(principal);
    principal.show();
    Habilitar();
  }
  void Habilitar() { principal.PonerMenus(); }
  void orden(const char* nombre) { principal.accion(QString::fromLatin1(nombre))->trigger(); }
  QString campo(const char* columna, const QString& nif) {
    const Variant v = bases.valor(QStringLiteral("select %1 from T01_DECLARANTES where T01_NIF = '%2'")
                                      .arg(QLatin1String(columna), nif));
    return v.isNull() ? QString() : v.toString();
  }
  long declarantes() { return bases.valor("select count(*) from T01_DECLARANTES").toLong(); }
  bool menusHabilitados() { return principal.menu("mnuDeclarante")->menuAction()->isEnabled(); }
  // The declarant window of a new declarant, in the active main window; nullptr when it did not open.
  frmZunoDeclarante* nuevoDeclarante() {
    orden("mnuNuedec");
    QApplication::setActiveWindow(&principal);
    return QTest::qWaitForWindowActive(&principal) ? frmZunoDeclarante::abierta() : nullptr;
  }
};

// A province code typed that no entry has, left with Tab: its list opens and no name shows.
void provinciaDesconocida(const Formulario& f) {
  QLineEdit* provincia = caja(f, "txtProvin");
  provincia->setFocus();
  escribir(provincia, "99");
  QTest::keyClick(provincia, Qt::Key_Tab);
  EXPECT_TRUE(lista(f, "lsvProvin")->isVisible());
  EXPECT_EQ(caja(f, "txtNombreProv")->text(), "");
  EXPECT_EQ(provincia->text(), "99");
}

// What the main window's menus and toolbar show: each item's state and text.
QStringList estadoMenus(const MDIZuno& p) {
  QStringList estado;
  for (const QAction* a : p.findChildren<QAction*>())
    if (!a->objectName().isEmpty())
      estado << QStringLiteral("%1 %2 %3 %4").arg(a->objectName()).arg(a->isEnabled()).arg(a->isVisible()).arg(a->text());
  return estado;
}

// Each declarant window, opened by its command and closed by each of its ways
// (its buttons, the close box, the window it hands over to), leaves the
// menus as they were; while it is open they are shut.
TEST_F(VentanasDePrueba, EveryWindowClosedAnyWayLeavesTheMenusAsTheyWere) {
  bases.declarante("12345678Z", "ANE");
  Habilitar();
  const auto cerrarCon = [](const char16_t* boton) {
    return [boton](VentanaZuno* w) { pulsar(w->formulario().control(QStringView(boton))); };
  };
  const auto cajaDeCierre = [](VentanaZuno* w) { w->marco()->close(); };
  // The export's file window, after the selection of every declarant hands over to it.
  const auto alFichero = [](VentanaZuno* w) {
    pulsar(w->formulario().control(u"picTodosF"));
    pulsar(w->formulario().control(u"picAceptar"));
    QApplication::processEvents();
  };
  // The declarant's window from the list of returns, which comes back when it closes.
  const auto alDeclarante = [](VentanaZuno* w) {
    pulsar(w->formulario().control(u"picDeclarante"));
    QApplication::processEvents();
  };
  struct Caso {
    const char* orden;
    std::function<void(VentanaZuno*)> antes;  // a window it hands over to, or nothing
    std::function<void(VentanaZuno*)> cerrar;
  } casos[] = {
      {"mnuNuedec", {}, cerrarCon(u"picCancelar")},
      {"mnuNuedec", {}, cajaDeCierre},
      {"mnuAbrDec", {}, cerrarCon(u"picCancelar")},
      {"mnuAbrDec", {}, cajaDeCierre},
      {"mnuEliDec", {}, cerrarCon(u"picCancelar")},
      {"mnuEliDec", {}, cajaDeCierre},
      {"d1", {}, cerrarCon(u"picAtras")},
      {"d1", {}, cajaDeCierre},
      {"d1", alDeclarante, cerrarCon(u"picCancelar")},
      {"d1", alDeclarante, cajaDeCierre},
      {"mnuExport", {}, cerrarCon(u"picCancelar")},
      {"mnuExport", {}, cajaDeCierre},
      {"mnuExport", alFichero, cerrarCon(u"picCancelar")},
      {"mnuExport", alFichero, cajaDeCierre},
      {"mnuImportDec", {}, cerrarCon(u"picCancelar")},
      {"mnuImportDec", {}, cajaDeCierre},
  };
  const QStringList antes = estadoMenus(principal);
  ASSERT_TRUE(menusHabilitados());
  int caso = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(caso++);
    const auto abierta = [] { return VentanaZuno::existentes().empty() ? nullptr : VentanaZuno::existentes().back(); };
    orden(c.orden);
    QApplication::processEvents();
    ASSERT_TRUE(abierta());
    if (c.antes) {
      c.antes(abierta());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_TRUE(abierta());
      EXPECT_FALSE(menusHabilitados());
    }
    EXPECT_FALSE(menusHabilitados());
    c.cerrar(abierta());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The list of returns that a declarant's window goes back to closes by its button.
    if (frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta()) {
      EXPECT_FALSE(menusHabilitados());
      pulsar(l->formulario().control(u"picAtras"));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(VentanaZuno::existentes().empty());
    EXPECT_EQ(estadoMenus(principal), antes);
  }
}

TEST_F(VentanasDePrueba, CreateSeeEditRefuseADuplicateNifAndDeleteADeclarantAsAUser) {
  // A new declarant typed into the window.
  orden("mnuNuedec");
  frmZunoDeclarante* w = frmZunoDeclarante::abierta();
  ASSERT_TRUE(w);
  EXPECT_FALSE(menusHabilitados());
  const Formulario& f = w->formulario();
  EXPECT_EQ(caja(f, "txtSiglas")->text(), "CL");
  EXPECT_EQ(caja(f, "txtNomVia")->text(), "CALLE");
  EXPECT_EQ(caja(f, "txtProvin")->text(), "20");
  EXPECT_EQ(caja(f, "txtNombreProv")->text(), "LORVENA");
  EXPECT_EQ(caja(f, "txtCPost")->text(), "");
  escribir(caja(f, "txtNIF"), "12345678z");
  escribir(caja(f, "txtNombre"), "Garcia s.l.");
  escribir(caja(f, "txtViaPub"), "Mayor");
  escribir(caja(f, "txtNumero"), "3a");
  escribir(caja(f, "txtCPost"), "20001");
  pulsar(f.control(u"picMuni"));
  ASSERT_TRUE(lista(f, "lsvMunicipios")->isVisible());
  ASSERT_TRUE(elegir(lista(f, "lsvMunicipios"), "Zunbabal"));
  EXPECT_FALSE(lista(f, "lsvMunicipios")->isVisible());
  EXPECT_EQ(caja(f, "txtMuni")->text(), "07");
  EXPECT_EQ(caja(f, "txtNombreMunicipio")->text(), "ZUNBABAL");
  escribir(caja(f, "txtTelPre"), "943");
  escribir(caja(f, "txtTelNum"), "123456");
  EXPECT_EQ(caja(f, "txtNIF")->text(), "12345678Z");
  EXPECT_EQ(caja(f, "txtNumero")->text(), "3");
  pulsar(f.control(u"picAceptar"));
  QApplication::processEvents();
  EXPECT_FALSE(frmZunoDeclarante::abierta());
  EXPECT_EQ(campo("T01_NOMB", "12345678Z"), "GARCIA S.L.");
  EXPECT_EQ(campo("T01_NOMDOM", "12345678Z"), "MAYOR");
  EXPECT_EQ(campo("T01_NMUDOM", "12345678Z"), "ZUNBABAL");
  EXPECT_EQ(campo("T01_MUNDOM", "12345678Z"), "7");
  EXPECT_EQ(campo("T01_CPODOM", "12345678Z"), "20001");
  EXPECT_EQ(campo("T01_PRETEL", "12345678Z"), "943");

  // It shows in the recent entries and in the declarant list.
  EXPECT_TRUE(menusHabilitados());
  QAction* d1 = principal.accion("d1");
  EXPECT_TRUE(d1->isVisible());
  EXPECT_EQ(d1->text(), "12345678Z - GARCIA S.L.");
  orden("mnuAbrDec");
  frmZunoListaDeclarantes* l = frmZunoListaDeclarantes::abierta();
  ASSERT_TRUE(l);
  EXPECT_EQ(l->windowTitle(), "Abrir declarante");
  EXPECT_EQ(textos(lista(l->formulario(), "lsvDeclarantes"), 1), QStringList{"12345678Z"});
  EXPECT_EQ(textos(lista(l->formulario(), "lsvDeclarantes"), 3), QStringList{"ZUNBABAL"});
  EXPECT_EQ(textos(lista(l->formulario(), "lsvDeclarantes"), 4), QStringList{"LORVENA"});
  ASSERT_TRUE(elegir(lista(l->formulario(), "lsvDeclarantes"), "12345678Z", 1, true));
  QApplication::processEvents();
  EXPECT_FALSE(frmZunoListaDeclarantes::abierta());
  frmZunoListaDeclaraciones* r = frmZunoListaDeclaraciones::abierta();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->formulario().control<QLabel>(u"lblDec")->text(), "GARCIA S.L.");
  EXPECT_EQ(r->formulario().control<QLabel>(u"lblDNI")->text(), "12345678Z");

  // Edited from its list of returns.
  pulsar(r->formulario().control(u"picDeclarante"));
  QApplication::processEvents();
  w = frmZunoDeclarante::abierta();
  ASSERT_TRUE(w);
  EXPECT_EQ(caja(w->formulario(), "txtNombre")->text(), "GARCIA S.L.");
  escribir(caja(w->formulario(), "txtNombre"), "Garcia hermanos");
  pulsar(w->formulario().control(u"picAceptar"));
  QApplication::processEvents();
  EXPECT_EQ(campo("T01_NOMB", "12345678Z"), "GARCIA HERMANOS");
  r = frmZunoListaDeclaraciones::abierta();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->formulario().control<QLabel>(u"lblDec")->text(), "GARCIA HERMANOS");

  // Another declarant's NIF is refused, for an edit as for a new declarant.
  bases.declarante("11111111H", "OTRO");
  pulsar(r->formulario().control(u"picDeclarante"));
  QApplication::processEvents();
  w = frmZunoDeclarante::abierta();
  escribir(caja(w->formulario(), "txtNIF"), "11111111H");
  EXPECT_EQ(erroresMostrados([&] { pulsar(w->formulario().control(u"picAceptar")); }),
            QStringList{"1- ya existe un declarante con este mismo NIF"});
  EXPECT_EQ(frmZunoDeclarante::abierta(), w);
  EXPECT_EQ(campo("T01_NOMB", "12345678Z"), "GARCIA HERMANOS");
  EXPECT_EQ(mensajeMostrado([&] { pulsar(w->formulario().control(u"picCancelar")); }),
            "Si cierra el formulario perderá los cambios realizados. ¿Desea continuar?");
  QApplication::processEvents();
  r = frmZunoListaDeclaraciones::abierta();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->formulario().control<QLabel>(u"lblDNI")->text(), "12345678Z");
  pulsar(r->formulario().control(u"picAtras"));
  QApplication::processEvents();
  EXPECT_TRUE(menusHabilitados());

  orden("mnuNuedec");
  w = frmZunoDeclarante::abierta();
  escribir(caja(w->formulario(), "txtNIF"), "12345678Z");
  escribir(caja(w->formulario(), "txtNombre"), "Copia");
  EXPECT_EQ(erroresMostrados([&] { pulsar(w->formulario().control(u"picAceptar")); }).first(),
            "1- ya existe un declarante con este mismo NIF");
  EXPECT_EQ(declarantes(), 2);
  mensajeMostrado([&] { w->close(); });
  QApplication::processEvents();
  EXPECT_FALSE(frmZunoDeclarante::abierta());

  // Deleted from the declarant list, after the question.
  orden("mnuEliDec");
  l = frmZunoListaDeclarantes::abierta();
  ASSERT_TRUE(l);
  EXPECT_EQ(l->windowTitle(), "Borrar declarante");
  ASSERT_TRUE(elegir(lista(l->formulario(), "lsvDeclarantes"), "12345678Z", 1));
  EXPECT_EQ(mensajeMostrado([&] { pulsar(l->formulario().control(u"picGuardar")); }),
            "¿Está seguro de querer borrar el declarante 12345678Z");
  EXPECT_EQ(declarantes(), 1);
  EXPECT_TRUE(campo("T01_NOMB", "12345678Z").isEmpty());
  EXPECT_EQ(textos(lista(l->formulario(), "lsvDeclarantes"), 1), QStringList{"11111111H"});
  pulsar(l->formulario().control(u"picCancelar"));
  QApplication::processEvents();
  EXPECT_EQ(principal.accion("d1")->text(), "11111111H - OTRO");
}

// A name holding "&" shows it in the recent entries, with no access letter.
// The export selection, opened by its command inside the main window, has
// its first declarant selected, and ">" moves it; coming back to the window
// from another selects the first declarant again.
TEST_F(VentanasDePrueba, TheExportSelectionOpensAndComesBackWithItsFirstDeclarantSelected) {
  for (const char* nif : {"33333333P", "11111111H", "22222222J"}) bases.declarante(nif, "Declarante");
  Habilitar();
  principal.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
  orden("mnuExport");
  QApplication::processEvents();
  auto* w = VentanaZuno::abierta<frmZunoExpDeclarantes>();
  ASSERT_TRUE(w);
  const Formulario& f = w->formulario();
  QTreeWidget* todos = lista(f, "lsvDeclarantes");
  EXPECT_EQ(todos->selectedItems(), QList<QTreeWidgetItem*>{todos->topLevelItem(0)});
  EXPECT_TRUE(f.control(u"picUnoF")->isEnabled());
  pulsar(f.control(u"picUnoF"));
  EXPECT_EQ(textos(lista(f, "lsvDeclarantesExp"), 1), QStringList{"11111111H"});
  EXPECT_EQ(textos(todos, 1), (QStringList{"22222222J", "33333333P"}));

  // Another window of the area, then back to the selection.
  elegir(todos, "33333333P", 1);
  ASSERT_EQ(todos->selectedItems(), QList<QTreeWidgetItem*>{todos->topLevelItem(1)});
  QMdiArea* area = principal.area();
  QMdiSubWindow* otra = area->addSubWindow(new QWidget);
  otra->show();
  area->setActiveSubWindow(otra);
  QApplication::processEvents();
  area->setActiveSubWindow(w->marco());
  QApplication::processEvents();
  EXPECT_EQ(todos->selectedItems(), QList<QTreeWidgetItem*>{todos->topLevelItem(0)});
  pulsar(f.control(u"picUnoF"));
  EXPECT_EQ(textos(lista(f, "lsvDeclarantesExp"), 1), (QStringList{"11111111H", "22222222J"}));
  delete otra;
  pulsar(f.control(u"picCancelar"));
}

TEST_F(VentanasDePrueba, ARecentEntryShowsTheNameAsItIs) {
  bases.declarante("11111111H", "PEÑA & HIJOS <B>");
  Habilitar();
  EXPECT_EQ(principal.accion("d1")->iconText(), "11111111H - PEÑA & HIJOS <B>");
}

TEST_F(VentanasDePrueba, SeveralFaultsAreListedNumberedInTheOrderOfTheirKeys) {
  orden("mnuNuedec");
  frmZunoDeclarante* w = frmZunoDeclarante::abierta();
  const Formulario& f = w->formulario();
  escribir(caja(f, "txtNIF"), "12345678Z");
  escribir(caja(f, "txtSiglas"), "");
  escribir(caja(f, "txtViaPub"), "Mayor");
  escribir(caja(f, "txtCPost"), "20001");
  pulsar(f.control(u"picMuni"));
  elegir(lista(f, "lsvMunicipios"), "Zunbabal");
  escribir(caja(f, "txtTelPre"), "943");
  escribir(caja(f, "txtTelNum"), "1234567");
  EXPECT_EQ(erroresMostrados([&] { pulsar(f.control(u"picAceptar")); }),
            (QStringList{"1- Falta el nombre del declarante", "2- Debe seleccionarse el tipo de vía pública",
                         "3- El número de teléfono no puede exceder de 6 dígitos", "para el prefijo especificado"}));
  EXPECT_EQ(frmZunoDeclarante::abierta(), w);
  EXPECT_EQ(declarantes(), 0);
}

TEST_F(VentanasDePrueba, ADeclarantWithReturnsIsNotDeleted) {
  const Long codigo = bases.declarante("11111111H", "OTRO");
  bases.ejecutar({QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, "
                                 "T02_MODELO, T02_TIPOL, T02_IMPFIN) values (%1, 2010, '2', '03', '561', 2, 0)")
                      .arg(codigo)});
  Habilitar();
  orden("mnuEliDec");
  frmZunoListaDeclarantes* l = frmZunoListaDeclarantes::abierta();
  ASSERT_TRUE(l);
  elegir(lista(l->formulario(), "lsvDeclarantes"), "11111111H", 1);
  EXPECT_EQ(mensajeMostrado([&] { pulsar(l->formulario().control(u"picGuardar")); }),
            "El declarante no puede eliminarse si tiene declaraciones asociadas");
  EXPECT_EQ(declarantes(), 1);
  EXPECT_EQ(frmZunoListaDeclarantes::abierta(), l);
}

// A declarant whose stored province code is damaged lists beside the others,
// with no province name, and opening it names the column.
TEST_F(VentanasDePrueba, ADamagedProvinceCodeNeitherHidesTheListNorOpensAsAnotherProvince) {
  bases.declarante("11111111H", "BUENO");
  const Long danado = bases.declarante("22222222J", "DANADO");
  Habilitar();
  for (const char* codigo : {"65584", "-40000", "'XX'"}) {
    SCOPED_TRACE(codigo);
    bases.ejecutar({QStringLiteral("update T01_DECLARANTES set T01_PRODOM = %1 where T01_CSDE = %2")
                        .arg(QLatin1String(codigo))
                        .arg(danado)});
    orden("mnuAbrDec");
    frmZunoListaDeclarantes* l = frmZunoListaDeclarantes::abierta();
    ASSERT_TRUE(l);
    QTreeWidget* declarantes = lista(l->formulario(), "lsvDeclarantes");
    EXPECT_EQ(textos(declarantes, 1), (QStringList{"11111111H", "22222222J"}));
    EXPECT_EQ(textos(declarantes, 4)[1], "");
    l->close();
    QApplication::processEvents();
  }
}

// A declarant whose code is past 32 bits lists beside the others with no
// code and "DAÑADO" for its province; it neither opens nor is deleted as
// another declarant, and the others still open.
TEST_F(VentanasDePrueba, ADeclarantCodePast32BitsIsMarkedAndNeverTakenForAnother) {
  const Long bueno = bases.declarante("11111111H", "BUENO");
  const Long danado = bases.declarante("22222222J", "DANADO");
  bases.ejecutar({QStringLiteral("update T01_DECLARANTES set T01_CSDE = 4294967303 where T01_CSDE = %1").arg(danado)});
  Habilitar();
  for (const char* orden_ : {"mnuAbrDec", "mnuEliDec"}) {
    SCOPED_TRACE(orden_);
    orden(orden_);
    frmZunoListaDeclarantes* l = frmZunoListaDeclarantes::abierta();
    ASSERT_TRUE(l);
    QTreeWidget* filas = lista(l->formulario(), "lsvDeclarantes");
    EXPECT_EQ(textos(filas, 1), (QStringList{"11111111H", "22222222J"}));
    EXPECT_EQ(textos(filas, 0)[1], "");
    EXPECT_EQ(textos(filas, 4)[1], "DAÑADO");
    EXPECT_EQ(mensajeMostrado([&] { ASSERT_TRUE(elegir(filas, "22222222J", 1, true)); }),
              "El declarante seleccionado está dañado: no se puede leer su código. No se puede abrir ni eliminar.");
    EXPECT_EQ(frmZunoListaDeclarantes::abierta(), l);
    EXPECT_EQ(declarantes(), 2);
    l->close();
    QApplication::processEvents();
  }
  orden("mnuAbrDec");
  ASSERT_TRUE(elegir(lista(frmZunoListaDeclarantes::abierta()->formulario(), "lsvDeclarantes"), "11111111H", 1, true));
  QApplication::processEvents();
  ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
  EXPECT_EQ(gDeclarante().leer("CSDE").toLong(), bueno);
}

// A declarant code past 32 bits, in a row or left in the table's counter by a
// deleted row: the next code cannot be held, so a new declarant typed and
// accepted, then edited and accepted again, is refused each time and told in
// the user's language, naming the damaged declarant. No other declarant is
// written in its place (OTRA S.A. holds the code that 32 bits would cut the
// new one to), and the window keeps what was typed.
TEST_F(VentanasDePrueba, ANewDeclarantAfterACodePast32BitsIsRefusedAndEditsNoOther) {
  struct Caso {
    const char* que;
    bool borrada;
    int idioma;
    const char* dicho;
  } casos[] = {
      {"a declarant stored past 32 bits", false, 0,
       "No se ha guardado el nuevo declarante: recibiría el código 4294967302, que el programa no puede manejar, "
       "porque el declarante 33333333P GRANDE tiene un código de más de 32 bits. No se ha cambiado nada."},
      {"the counter past 32 bits, its row deleted", true, 0,
       "No se ha guardado el nuevo declarante: recibiría el código 4294967302, que el programa no puede manejar, "
       "porque los códigos de los declarantes ya han pasado de 32 bits. No se ha cambiado nada."},
      {"in Basque, a declarant stored past 32 bits", false, 1000,
       "Aitortzaile berria ez da gorde: 4294967302 kodea jasoko luke, programak erabili ezin duena, 33333333P "
       "GRANDE aitortzaileak 32 bit baino gehiagoko kodea duelako. Ez da ezer aldatu."},
      {"in Basque, the counter past 32 bits, its row deleted", true, 1000,
       "Aitortzaile berria ez da gorde: 4294967302 kodea jasoko luke, programak erabili ezin duena, aitortzaileen "
       "kodeek 32 bit gainditu dituztelako jada. Ez da ezer aldatu."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    contexto().BaseIdioma = c.idioma;
    bases.ejecutar({"delete from T01_DECLARANTES", "delete from sqlite_sequence where name = 'T01_DECLARANTES'"});
    const Long otra = bases.declarante("22222222J", "OTRA S.A.");
    const Long grande = bases.declarante("33333333P", "GRANDE");
    bases.ejecutar({QStringLiteral("update T01_DECLARANTES set T01_CSDE = 6 where T01_CSDE = %1").arg(otra),
                    QStringLiteral("update T01_DECLARANTES set T01_CSDE = 4294967301 where T01_CSDE = %1").arg(grande)});
    if (c.borrada)
      bases.ejecutar({"delete from T01_DECLARANTES where T01_CSDE = 4294967301",
                      "update sqlite_sequence set seq = 4294967301 where name = 'T01_DECLARANTES'"});
    const long antes = declarantes();
    Habilitar();
    orden("mnuNuedec");
    frmZunoDeclarante* w = frmZunoDeclarante::abierta();
    ASSERT_TRUE(w);
    const Formulario& f = w->formulario();
    escribir(caja(f, "txtNIF"), "12345678Z");
    escribir(caja(f, "txtViaPub"), "Mayor");
    escribir(caja(f, "txtNumero"), "3");
    escribir(caja(f, "txtCPost"), "20001");
    pulsar(f.control(u"picMuni"));
    ASSERT_TRUE(elegir(lista(f, "lsvMunicipios"), "Zunbabal"));
    for (const char* nombre : {"Nueva", "Nueva cambiada"}) {
      escribir(caja(f, "txtNombre"), nombre);
      QString causa;
      AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
        causa = e->formulario().control<QPlainTextEdit>(u"txtCausa")->toPlainText();
        pulsar(e->formulario().control(u"cmdAceptar"));
      });
      pulsar(f.control(u"picAceptar"));
      QApplication::processEvents();
      EXPECT_EQ(causa, QString::fromUtf8(c.dicho));
      EXPECT_EQ(frmZunoDeclarante::abierta(), w);
      EXPECT_EQ(caja(f, "txtNombre")->text(), QString::fromLatin1(nombre).toUpper());
      EXPECT_EQ(declarantes(), antes);
      EXPECT_EQ(campo("T01_NOMB", "22222222J"), "OTRA S.A.");
      EXPECT_EQ(campo("T01_CSDE", "22222222J"), "6");
      EXPECT_NE(gDeclarante().leer("CSDE").toLong(), 6);
    }
    mensajeMostrado([&] { pulsar(f.control(u"picCancelar")); });
    QApplication::processEvents();
    EXPECT_FALSE(frmZunoDeclarante::abierta());
  }
}

// One damaged declarant among good ones (a Null NIF, name, municipality,
// street type or province, a blob for a telephone prefix): the list shows
// every declarant, the damaged one with what can be read; opening it says
// what cannot be read, and its returns are listed and open.
TEST_F(VentanasDePrueba, ADamagedDeclarantIsListedAndOpensSayingWhatIsDamagedWithItsReturns) {
  LimitesNuevasDeclaraciones() = {2003, 2018, 12};
  bases.ejecutar(bases.lec, {"CREATE TABLE T04_TIPOS1 (T04_EJER INTEGER, T04_PER INTEGER, T04_TIPO DOUBLE, "
                             "T04_TIPO1 DOUBLE, T04_TIPO2 DOUBLE)",
                             "insert into T04_TIPOS1 values (2003, 1, 511270, 0, 0)"});
  bases.declarante("11111111H", "BUENO");
  bases.declarante("33333333P", "OTRO");
  struct Dano {
    const char* columna;
    const char* valor;
    const char* dicho;
  } danos[] = {{"T01_NIF", "NULL", "NIF"},       {"T01_NOMB", "NULL", "Nombre"},
               {"T01_NMUDOM", "NULL", "Nombre del municipio"}, {"T01_SIGLDOM", "NULL", "Vía"},
               {"T01_PRODOM", "NULL", "Provincia"}, {"T01_PRETEL", "x'0102'", "Teléfono"},
               {"T01_NOMB", "'DAN' || char(0) || 'ADO'", "Nombre"},
               {"T01_NOMB", "replace(hex(zeroblob(21)), '0', 'D')", "Nombre"}};
  for (const Dano& d : danos) {
    SCOPED_TRACE(d.columna);
    const Long danado = bases.declarante("22222222J", "DANADO");
    bases.ejecutar({QStringLiteral("update T01_DECLARANTES set %1 = %2 where T01_CSDE = %3")
                        .arg(QLatin1String(d.columna), QLatin1String(d.valor))
                        .arg(danado),
                    QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, "
                                   "T02_MODELO, T02_TIPOL, T02_IMPFIN) values (%1, 2010, '2', '03', '560', 1, 0)")
                        .arg(danado)});
    const Long secdec = bases.valor("select max(T02_SECDEC) from T02_DECLARACIONES").toLong();
    Habilitar();
    orden("mnuAbrDec");
    frmZunoListaDeclarantes* l = frmZunoListaDeclarantes::abierta();
    ASSERT_TRUE(l);
    QTreeWidget* declarantes = lista(l->formulario(), "lsvDeclarantes");
    const QString clave = QStringLiteral("%1").arg(danado, 4, 10, QLatin1Char('0'));
    ASSERT_EQ(declarantes->topLevelItemCount(), 3);
    QTreeWidgetItem* fila = elemento(declarantes, clave);
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->text(2), QLatin1String(d.columna) == QLatin1String("T01_NOMB") ? "" : "DANADO");
    EXPECT_EQ(mensajeMostrado([&] { ASSERT_TRUE(elegir(declarantes, clave, 0, true)); }),
              QStringLiteral("El declarante está dañado: no se pueden leer estos datos suyos: %1. Se muestran vacíos y "
                             "pueden corregirse en la ventana del declarante.")
                  .arg(QString::fromUtf8(d.dicho)));
    QApplication::processEvents();
    ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
    EXPECT_EQ(gDeclarante().leer("CSDE").toLong(), danado);
    VentanaAutoliquidacion* w = AbrirDesdeLista<VentanaAutoliquidacion>(secdec);
    ASSERT_TRUE(w);
    pulsar(w->formulario().control(u"picCancelar"));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmZunoListaDeclaraciones* r = frmZunoListaDeclaraciones::abierta();
    ASSERT_TRUE(r);
    pulsar(r->formulario().control(u"picAtras"));
    QApplication::processEvents();
    bases.ejecutar({QStringLiteral("delete from T02_DECLARACIONES where T02_CSDE = %1").arg(danado),
                    QStringLiteral("delete from T01_DECLARANTES where T01_CSDE = %1").arg(danado)});
  }
}

// A return whose declarant cannot be read is in no declarant's list: the
// list of declarants says so as it opens, in either mode, naming each such
// return as the list of returns names it; with none it says nothing.
TEST_F(VentanasDePrueba, TheListOfDeclarantsNamesTheReturnsWhoseDeclarantCannotBeRead) {
  const Long declarante = bases.declarante("11111111H", "BUENO");
  const auto cabecera = [&](const char* csde, const char* modelo, int tipologia, const char* pernum) {
    bases.ejecutar({QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, "
                                   "T02_MODELO, T02_TIPOL, T02_IMPFIN) values (%1, 2010, '2', '%2', '%3', %4, 0)")
                       .arg(QLatin1String(csde), QLatin1String(pernum), QLatin1String(modelo))
                       .arg(tipologia)});
  };
  cabecera(QByteArray::number(declarante).constData(), "553", 8, "03");
  const auto abrir = [&](const char* orden_) {
    QString aviso;
    SiSeAbre<frmZunoMsgBox> mensaje([&](frmZunoMsgBox* w) {
      aviso = TextoDelMensaje(w);
      pulsar(w->formulario().control(u"picAceptar"));
    });
    Habilitar();
    orden(orden_);
    QApplication::processEvents();
    frmZunoListaDeclarantes* l = frmZunoListaDeclarantes::abierta();
    EXPECT_TRUE(l);
    if (l) pulsar(l->formulario().control(u"picCancelar"));
    QApplication::processEvents();
    return aviso;
  };
  EXPECT_EQ(abrir("mnuAbrDec"), "");
  cabecera("5.5", "553", 8, "06");
  cabecera("NULL", "562", 3, "09");
  cabecera("'cinco'", "553", 8, "03");
  const QString esperado = QStringLiteral(
      "No se puede leer el declarante de estas declaraciones, que por eso no están en la lista de ningún declarante:\n"
      "553, 2010, 1º Trimestre\n553, 2010, 2º Trimestre\n562, 2010, 3º Trimestre");
  EXPECT_EQ(abrir("mnuAbrDec"), esperado);
  EXPECT_EQ(abrir("mnuEliDec"), esperado);
}

TEST_F(VentanasDePrueba, ClosingTheDeclarantWindowWithChangesAsksFirst) {
  orden("mnuNuedec");
  frmZunoDeclarante* w = frmZunoDeclarante::abierta();
  w->close();  // nothing typed: no question
  QApplication::processEvents();
  EXPECT_FALSE(frmZunoDeclarante::abierta());

  orden("mnuNuedec");
  w = frmZunoDeclarante::abierta();
  escribir(caja(w->formulario(), "txtNombre"), "Nadie");
  mensajeMostrado([&] { w->close(); }, false);
  QApplication::processEvents();
  EXPECT_EQ(frmZunoDeclarante::abierta(), w);
  EXPECT_EQ(caja(w->formulario(), "txtNombre")->text(), "NADIE");
  mensajeMostrado([&] { pulsar(w->formulario().control(u"picCancelar")); }, true);
  QApplication::processEvents();
  EXPECT_FALSE(frmZunoDeclarante::abierta());
  EXPECT_EQ(gDeclarante().leer("Nombre").toString(), "");
  EXPECT_EQ(declarantes(), 0);
  EXPECT_TRUE(menusHabilitados());
}

TEST_F(VentanasDePrueba, ARecentEntryNeverOpensADeclarantThatNoLongerExists) {
  const Long codigo = bases.declarante("11111111H", "OTRO");
  Habilitar();
  QAction* d1 = principal.accion("d1");
  ASSERT_TRUE(d1->isVisible());
  bases.ejecutar({QStringLiteral("delete from T01_DECLARANTES where T01_CSDE = %1").arg(codigo)});
  d1->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(frmZunoListaDeclaraciones::abierta());
  EXPECT_TRUE(menusHabilitados());
}

TEST_F(VentanasDePrueba, PickingAnotherProvinceSwitchesTheMunicipalityToATypedName) {
  orden("mnuNuedec");
  const Formulario& f = frmZunoDeclarante::abierta()->formulario();
  EXPECT_TRUE(caja(f, "txtMuni")->isEnabled());
  EXPECT_FALSE(caja(f, "txtNombreMunicipio")->isEnabled());
  pulsar(f.control(u"picProvin"));
  ASSERT_TRUE(elegir(lista(f, "lsvProvin"), "Bizkaia"));
  EXPECT_EQ(caja(f, "txtProvin")->text(), "48");
  EXPECT_EQ(caja(f, "txtNombreProv")->text(), "BIZKAIA");
  EXPECT_FALSE(caja(f, "txtMuni")->isEnabled());
  EXPECT_TRUE(caja(f, "txtNombreMunicipio")->isEnabled());
  EXPECT_EQ(gDeclarante().leer("Provin").toInteger(), 48);
  EXPECT_EQ(gDeclarante().leer("CMuni").toInteger(), 0);
  EXPECT_TRUE(gDeclarante().Modificado());
}

// A pick list opens on the entry of its code box; a typed name finds its
// entry, Enter or a click takes it and the focus goes on (after a street
// type, to the street on Enter and to the number on a click); Escape gives
// the focus back to the code box.
TEST_F(VentanasDePrueba, APickListOpensOnItsCodeAndEnterAClickOrEscapeSendTheFocusOn) {
  orden("mnuNuedec");
  frmZunoDeclarante* w = frmZunoDeclarante::abierta();
  ASSERT_TRUE(w);
  const Formulario& f = w->formulario();
  auto* calles = lista(f, "lsvSiglas");
  pulsar(f.control(u"picSiglas"));
  ASSERT_TRUE(calles->isVisible());
  ASSERT_TRUE(calles->currentItem());
  EXPECT_EQ(Clave(calles->currentItem()), "CL");
  EXPECT_EQ(QApplication::focusWidget(), calles);
  QTest::keyClicks(calles, "a");
  QTest::keyClick(calles, Qt::Key_Return);
  EXPECT_FALSE(calles->isVisible());
  EXPECT_EQ(caja(f, "txtSiglas")->text(), "AV");
  EXPECT_EQ(caja(f, "txtNomVia")->text(), "AVENIDA");
  EXPECT_EQ(QApplication::focusWidget(), caja(f, "txtViaPub"));
  EXPECT_EQ(gDeclarante().leer("Siglas").toString(), "AV");
  pulsar(f.control(u"picSiglas"));
  EXPECT_EQ(Clave(calles->currentItem()), "AV");
  ASSERT_TRUE(elegir(calles, calles->topLevelItem(1)->text(0)));
  EXPECT_EQ(caja(f, "txtSiglas")->text(), "CL");
  EXPECT_EQ(QApplication::focusWidget(), caja(f, "txtNumero"));
  auto* provincias = lista(f, "lsvProvin");
  pulsar(f.control(u"picProvin"));
  ASSERT_TRUE(provincias->isVisible());
  EXPECT_EQ(Clave(provincias->currentItem()), "c20");
  QTest::keyClick(provincias, Qt::Key_Escape);
  EXPECT_FALSE(provincias->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), caja(f, "txtProvin"));
  EXPECT_EQ(caja(f, "txtProvin")->text(), "20");
}

// Each pick list opens with its top-left corner on its button's.
TEST_F(VentanasDePrueba, EachPickListOpensWithItsCornerOnItsButtons) {
  orden("mnuNuedec");
  frmZunoDeclarante* w = frmZunoDeclarante::abierta();
  ASSERT_TRUE(w);
  const Formulario& f = w->formulario();
  Teclear(caja(f, "txtProvin"), "20");
  for (const auto& [boton, nombre] : {std::pair{u"picSiglas", "lsvSiglas"}, std::pair{u"picProvin", "lsvProvin"},
                                      std::pair{u"picMuni", "lsvMunicipios"}}) {
    SCOPED_TRACE(nombre);
    QTreeWidget* l = lista(f, nombre);
    QWidget* b = f.control(QStringView(boton));
    pulsar(b);
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(l->pos(), b->mapTo(l->parentWidget(), QPoint(0, 0)));
    QTest::keyClick(l, Qt::Key_Escape);
  }
}

// A picker button reached by Tab shows the focused picture of a pick button,
// and no focus frame; when the focus leaves it, image 4 again.
TEST_F(VentanasDePrueba, APickerButtonShowsItsFocusedPictureWhileItHasTheFocus) {
  orden("mnuNuedec");
  frmZunoDeclarante* w = frmZunoDeclarante::abierta();
  ASSERT_TRUE(w);
  const Formulario& f = w->formulario();
  const auto muestra = [&f] { return f.control<QLabel>(u"imgProvin")->pixmap().toImage(); };
  EXPECT_EQ(muestra(), ImagenMDI32(4).toImage());
  QTest::mouseClick(caja(f, "txtCPost"), Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), f.control(u"picProvin"));
  EXPECT_EQ(muestra(), ImagenMDI16(ImagenConFocoMDI16).toImage());
  EXPECT_FALSE(f.control(u"shpProvin")->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), caja(f, "txtProvin"));
  EXPECT_EQ(muestra(), ImagenMDI32(4).toImage());
}

TEST_F(VentanasDePrueba, ATypedCodeShowsItsNameOrOpensItsList) {
  frmZunoDeclarante* w = nuevoDeclarante();
  ASSERT_TRUE(w);
  const Formulario& f = w->formulario();
  struct Caso {
    const char* codigo;
    const char* nombre;
    bool lista;
    const char* queda;
  } casos[] = {{"48", "BIZKAIA", false, "48"}, {"33", "", true, "33"}, {"00", "", true, ""}};
  // The typed code reaches the record as each key is released, found in the list or not.
  for (const Caso& c : casos) {
    QLineEdit* provincia = caja(f, "txtProvin");
    provincia->setFocus();
    escribir(provincia, c.codigo);
    caja(f, "txtCPost")->setFocus();
    EXPECT_EQ(caja(f, "txtNombreProv")->text(), c.nombre) << c.codigo;
    EXPECT_EQ(lista(f, "lsvProvin")->isVisible(), c.lista) << c.codigo;
    EXPECT_EQ(provincia->text(), c.queda) << c.codigo;
    EXPECT_EQ(gDeclarante().leer("Provin").toInteger(), QString::fromLatin1(c.codigo).toInt()) << c.codigo;
    lista(f, "lsvProvin")->hide();
  }
}

// A Cancel declined leaves the window as it was: the code box left for it
// looks its code up once the question is answered, and every code box
// typed and left afterwards does too.
TEST_F(VentanasDePrueba, AfterADeclinedCancelATypedCodeShowsItsNameOrOpensItsList) {
  frmZunoDeclarante* w = nuevoDeclarante();
  ASSERT_TRUE(w);
  const Formulario& f = w->formulario();
  QLineEdit* provincia = caja(f, "txtProvin");
  provincia->setFocus();
  escribir(provincia, "48");
  mensajeMostrado([&] { pulsar(f.control(u"picCancelar")); }, false);
  ASSERT_EQ(frmZunoDeclarante::abierta(), w);
  EXPECT_EQ(caja(f, "txtNombreProv")->text(), "BIZKAIA");
  EXPECT_FALSE(lista(f, "lsvProvin")->isVisible());
  QApplication::setActiveWindow(&principal);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
  provinciaDesconocida(f);
}

// A press on Cancelar released outside it cancels nothing and stops no
// look-up: the code box left for it looks its code up on the release, and a
// code typed and left afterwards opens its list.
TEST_F(VentanasDePrueba, APressOnCancelarReleasedOutsideItLeavesTheCodeLookUpsOn) {
  frmZunoDeclarante* w = nuevoDeclarante();
  ASSERT_TRUE(w);
  const Formulario& f = w->formulario();
  const SinModales sinPreguntas;
  QLineEdit* provincia = caja(f, "txtProvin");
  // Pressed on the button, its picture or its caption.
  for (const char16_t* parte : {u"picCancelar", u"imgCancelar", u"lblCancelar"}) {
    SCOPED_TRACE(QString::fromUtf16(parte).toStdString());
    provincia->setFocus();
    escribir(provincia, "48");
    QWidget* pulsada = f.control(parte);
    QTest::mousePress(pulsada, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), f.control(u"picCancelar"));
    QTest::mouseRelease(pulsada, Qt::LeftButton, {}, pulsada->mapFrom(w, QPoint(w->width() / 2, 10)));
    ASSERT_EQ(frmZunoDeclarante::abierta(), w);
    EXPECT_EQ(caja(f, "txtNombreProv")->text(), "BIZKAIA");
    provinciaDesconocida(f);
    QTest::keyClick(lista(f, "lsvProvin"), Qt::Key_Escape);
  }
}

TEST_F(VentanasDePrueba, AFailingDatabaseLeavesTheFlagAndThePointerAsTheyWereAndTheWindowAsTyped) {
  orden("mnuNuedec");
  frmZunoDeclarante* w = frmZunoDeclarante::abierta();
  const Formulario& f = w->formulario();
  escribir(caja(f, "txtNIF"), "12345678Z");
  escribir(caja(f, "txtNombre"), "Garcia");
  const QString mod = contexto().RutaMdbMod;
  contexto().RutaMdbMod = bases.carpeta.path() + QStringLiteral("/falta/ZunoMOD.mdb");
  // The error reports, closed as they come.
  QStringList eventos;
  const Vigia<frmZunoGestErrores> informes([&](frmZunoGestErrores* e) {
    eventos << e->formulario().control<QLineEdit>(u"txtError(1)")->text();
    EXPECT_FALSE(EnBaseDatos::activo());
    e->accept();
    return false;
  });
  for (int intento = 1; intento <= 2; ++intento) {
    pulsar(f.control(u"picAceptar"));
    EXPECT_EQ(eventos.count("frmZunoDeclarante.Aceptar"), intento);  // the second press is not refused
    EXPECT_FALSE(EnBaseDatos::activo());
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_EQ(frmZunoDeclarante::abierta(), w);
    EXPECT_EQ(caja(f, "txtNombre")->text(), "GARCIA");
  }
  contexto().RutaMdbMod = mod;
}

}  // namespace
