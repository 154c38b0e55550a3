#include <gtest/gtest.h>

#include <array>
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include "AbrirDesdeLista.h"
#include "BasesAutoliquidacion.h"
#include "VentanasModales.h"
#include "declarants/frmZunoDeclarante.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "declarants/frmZunoListaDeclarantes.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "declarants/Comandos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"

namespace {

// The keyboard as the user has it: every key goes to the main window, which
// hands it to the control holding the focus (or to the menu open), never to a
// control chosen by the test.
struct Teclado : ::testing::Test {
  BasesAutoliquidacion bases;
  MDIZuno principal;
  SinModales sinModales;

  Teclado() {
    principal.show();
    principal.activateWindow();  // a desktop without a window manager activates no window by itself
    EXPECT_TRUE(QTest::qWaitForWindowActive(&principal));
    ConectarDeclarantes(principal);
    principal.PonerMenus();
  }

  void tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(principal.windowHandle(), k, m);
    QApplication::processEvents();
  }
  void teclear(const char* texto) {
    for (const char* c = texto; *c; ++c) QTest::keyClick(principal.windowHandle(), *c);
  }
  // The entry of the Declarante menu that many rows below its first, chosen with the keys.
  void menuDeclarante(int filas) {
    tecla(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QApplication::activePopupWidget());
    for (int i = 0; i < filas; ++i) tecla(Qt::Key_Down);
    tecla(Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The open return window, once a window closed is gone; nullptr when none.
  VentanaAutoliquidacion* abierta() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return VentanaZuno::abierta<VentanaAutoliquidacion>();
  }
  // The list of the open list of returns, and the code of the return selected there.
  static QTreeWidget* declaraciones() {
    frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta();
    return l ? l->formulario().control<QTreeWidget>(u"lsvDeclaraciones") : nullptr;
  }
  static QString seleccionada() {
    QTreeWidget* l = declaraciones();
    return l && l->currentItem() ? l->currentItem()->text(0) : QString();
  }
  // Down, or Up, then Alt+D and Enter on the Datos button it reaches: the code of the return that opens.
  Long abrirVecina(Qt::Key flecha) {
    tecla(flecha);
    tecla(Qt::Key_D, Qt::AltModifier);
    tecla(Qt::Key_Return);
    VentanaAutoliquidacion* w = abierta();
    return w ? w->registro().SECDEC() : 0;
  }
  // Three quarterly returns of model 562, listed in this order.
  std::array<Long, 3> tresDeclaraciones() {
    return {bases.cabecera("562", 2010, "2", "03"), bases.cabecera("562", 2010, "2", "06"),
            bases.cabecera("562", 2010, "2", "09")};
  }
};

TEST_F(Teclado, TheNewDeclarantWindowTakesANifTypedAtOnce) {
  menuDeclarante(0);  // Nuevo declarante
  frmZunoDeclarante* w = frmZunoDeclarante::abierta();
  ASSERT_TRUE(w);
  teclear("22222222j");
  EXPECT_EQ(w->formulario().control<QLineEdit>(u"txtNIF")->text(), "22222222J");
}

TEST_F(Teclado, TheListOfDeclarantsTakesTheArrowKeysAtOnce) {
  bases.declarante("22222222J", "OTRO S.A.");
  menuDeclarante(1);  // Abrir declarante
  frmZunoListaDeclarantes* w = frmZunoListaDeclarantes::abierta();
  ASSERT_TRUE(w);
  tecla(Qt::Key_Down);
  tecla(Qt::Key_Return);
  frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta();
  ASSERT_TRUE(l);
  EXPECT_EQ(l->formulario().control<QLabel>(u"lblDNI")->text(), "22222222J");
}

// Aceptar, Cancelar or the close box: the list comes back on the return just
// closed, and its keys act on it at once.
TEST_F(Teclado, AfterAReturnWindowClosesTheListOfReturnsTakesItsKeysAtOnce) {
  const std::array<Long, 3> d = tresDeclaraciones();
  const std::function<void(VentanaAutoliquidacion*)> cierres[] = {
      [](VentanaAutoliquidacion* w) { PulsarYEsperar(w->formulario().control(u"picGuardar")); },
      [](VentanaAutoliquidacion* w) { PulsarYEsperar(w->formulario().control(u"picCancelar")); },
      [](VentanaAutoliquidacion* w) { w->marco()->close(); },
  };
  for (std::size_t i = 0; i < std::size(cierres); ++i) {
    SCOPED_TRACE(i);
    VentanaAutoliquidacion* w = AbrirDesdeLista<VentanaAutoliquidacion>(d[0]);
    ASSERT_TRUE(w);
    cierres[i](w);
    ASSERT_FALSE(abierta());
    EXPECT_EQ(seleccionada(), QString::number(d[0]));
    EXPECT_EQ(QApplication::focusWidget(), declaraciones());
    EXPECT_EQ(abrirVecina(Qt::Key_Down), d[1]);
    ASSERT_TRUE(abierta());
    abierta()->Descargar();
  }
}

TEST_F(Teclado, TheListOfReturnsOfARecentDeclarantTakesItsKeysAtOnce) {
  const std::array<Long, 3> d = tresDeclaraciones();
  menuDeclarante(3);  // the newest declarant, below Borrar declarante
  ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
  EXPECT_EQ(seleccionada(), QString::number(d[2]));
  EXPECT_EQ(abrirVecina(Qt::Key_Up), d[1]);
}

// Where the keys leave a list: the rows highlighted and the current row, as "1 / 1".
QString marcadas(QTreeWidget* l) {
  QStringList filas;
  for (QTreeWidgetItem* e : l->selectedItems()) filas << QString::number(l->indexOfTopLevelItem(e));
  return filas.join(u',') + QStringLiteral(" / ") + QString::number(l->indexOfTopLevelItem(l->currentItem()));
}

// The arrows move the selection and the current row together, Enter opens the
// selected return, and the list comes back on it: Down then goes to the next.
TEST_F(Teclado, TheArrowsAndEnterActOnTheSelectedReturn) {
  const std::array<Long, 3> tres = tresDeclaraciones();
  const std::array<Long, 4> d = {tres[0], tres[1], tres[2], bases.cabecera("562", 2010, "2", "12")};
  menuDeclarante(3);
  QTreeWidget* l = declaraciones();
  ASSERT_TRUE(l);
  for (int i = 0; i < 4; ++i) tecla(Qt::Key_Up);
  EXPECT_EQ(marcadas(l), "0 / 0");
  tecla(Qt::Key_Down);
  EXPECT_EQ(marcadas(l), "1 / 1");
  tecla(Qt::Key_Down);
  EXPECT_EQ(marcadas(l), "2 / 2");
  tecla(Qt::Key_Return);
  VentanaAutoliquidacion* w = abierta();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->registro().SECDEC(), d[2]);
  PulsarYEsperar(w->formulario().control(u"picCancelar"));
  ASSERT_FALSE(abierta());
  l = declaraciones();
  ASSERT_TRUE(l);
  EXPECT_EQ(marcadas(l), "2 / 2");
  tecla(Qt::Key_Down);
  EXPECT_EQ(marcadas(l), "3 / 3");
  tecla(Qt::Key_Return);
  w = abierta();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->registro().SECDEC(), d[3]);
  PulsarYEsperar(w->formulario().control(u"picCancelar"));
  // Home, End, Page Up and Page Down move both too, and the panel leaves them so.
  l = declaraciones();
  ASSERT_TRUE(l);
  EXPECT_EQ(marcadas(l), "3 / 3");
  const std::pair<Qt::Key, const char*> saltos[] = {
      {Qt::Key_Home, "0 / 0"}, {Qt::Key_End, "3 / 3"}, {Qt::Key_PageUp, "0 / 0"}, {Qt::Key_PageDown, "3 / 3"}};
  for (auto [salto, esperado] : saltos) {
    tecla(salto);
    EXPECT_EQ(marcadas(l), esperado) << salto;
  }
  tecla(Qt::Key_Up);
  tecla(Qt::Key_N, Qt::AltModifier);
  tecla(Qt::Key_Return);
  EXPECT_EQ(marcadas(l), "2 / 2");
  pulsar(frmZunoListaDeclaraciones::abierta()->findChild<QWidget*>(QStringLiteral("picCerrar")));
  EXPECT_EQ(marcadas(l), "2 / 2");
}

// Down in the list of declarants highlights the next row alone, which Enter opens.
TEST_F(Teclado, DownInTheListOfDeclarantsHighlightsOneRow) {
  bases.declarante("22222222J", "OTRO S.A.");
  bases.declarante("33333333P", "TERCERO S.A.");
  menuDeclarante(1);
  frmZunoListaDeclarantes* w = frmZunoListaDeclarantes::abierta();
  ASSERT_TRUE(w);
  QTreeWidget* l = w->formulario().control<QTreeWidget>(u"lsvDeclarantes");
  EXPECT_EQ(marcadas(l), "0 / 0");
  tecla(Qt::Key_Down);
  EXPECT_EQ(marcadas(l), "1 / 1");
  tecla(Qt::Key_Down);
  EXPECT_EQ(marcadas(l), "2 / 2");
  const QString nif = l->currentItem()->text(1);
  tecla(Qt::Key_Return);
  ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
  EXPECT_EQ(frmZunoListaDeclaraciones::abierta()->formulario().control<QLabel>(u"lblDNI")->text(), nif);
}

// The colours the list's picture buttons show inside their edges, in order, as names.
QStringList fondos(const Formulario& f) {
  QStringList colores;
  for (const char* boton :
       {"picDeclarante", "picDatos", "picEdCAE", "picEliminar", "picImprimir", "picNueva", "picAtras"})
    colores << f.control(QString::fromLatin1(boton))->grab().toImage().pixelColor(1, 1).name();
  return colores;
}
const QStringList blancos(7, QStringLiteral("#ffffff")), grises(7, QStringLiteral("#c0c0c0"));

// The panel opens by the keys with the focus in its exercise box; the list's
// buttons, which do nothing meanwhile, look disabled until it closes.
TEST_F(Teclado, WhileTheNewReturnPanelIsOpenTheListsButtonsLookAsDisabledAsTheyAre) {
  tresDeclaraciones();
  menuDeclarante(3);
  frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta();
  ASSERT_TRUE(l);
  const Formulario& f = l->formulario();
  EXPECT_EQ(fondos(f), blancos);
  tecla(Qt::Key_N, Qt::AltModifier);
  tecla(Qt::Key_Return);
  QWidget* ejercicio = l->findChild<QWidget*>(QStringLiteral("txtEjercicio"));
  ASSERT_TRUE(ejercicio && ejercicio->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), ejercicio);
  EXPECT_EQ(fondos(f), grises);
  pulsar(l->findChild<QWidget*>(QStringLiteral("picCerrar")));
  EXPECT_EQ(fondos(f), blancos);
  EXPECT_EQ(QApplication::focusWidget(), declaraciones());
}

}  // namespace
