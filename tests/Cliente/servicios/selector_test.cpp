#include <gtest/gtest.h>

#include <algorithm>

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "AplicacionQt.h"
#include "AyudaMostrada.h"
#include "ventanas/Formulario.h"
#include "ventanas/Listas.h"
#include "ventanas/Selector.h"

namespace {

const Selector::Columna columnas[] = {{{}, 500}, {"Descripción", 5000}, {{}, 0}};

// A window with two boxes and a pick list of three rows at the first box;
// the list hands the focus back to the first box when the user closes it.
class SelectorAbierto : public ::testing::Test {
 protected:
  void SetUp() override {
    ventana.resize(700, 400);
    caja = new QLineEdit(&ventana);
    caja->setObjectName("txtEpigrafe_1");
    caja->setGeometry(20, 20, 80, 20);
    otra = new QLineEdit(&ventana);
    otra->setGeometry(20, 300, 80, 20);
    selector = static_cast<Selector*>(tipo::Selector(&ventana));
    selector->resize(10, 120);
    selector->ponerColumnas(columnas);
    selector->anadirFila("_A1", {"A1", "Cerveza A", "0.12"});
    selector->anadirFila("_B2", {"B2", "Bebida B", "0.34"});
    selector->anadirFila("_C3", {"C3", "Cerveza C", "0.56"});
    QObject::connect(selector, &Selector::cerrada, caja, [this] { caja->setFocus(); });
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    caja->setFocus();
  }

  void abrir(const QString& actual = {}) { selector->abrirEn(caja->pos(), caja, caja->objectName(), actual); }
  QPoint centroDe(int fila) const {
    return selector->visualItemRect(selector->topLevelItem(fila)).center();
  }
  void clic(int fila) { QTest::mouseClick(selector->viewport(), Qt::LeftButton, {}, centroDe(fila)); }
  void dobleClic(int fila) { QTest::mouseDClick(selector->viewport(), Qt::LeftButton, {}, centroDe(fila)); }

  QWidget ventana;
  QLineEdit* caja = nullptr;
  QLineEdit* otra = nullptr;
  Selector* selector = nullptr;
};

TEST_F(SelectorAbierto, ColumnsHaveTheirCaptionsAndWidthsAndHiddenData) {
  EXPECT_EQ(selector->columnCount(), 3);
  EXPECT_FALSE(selector->isHeaderHidden());
  EXPECT_EQ(selector->headerItem()->text(1), "Descripción");
  EXPECT_EQ(selector->headerItem()->text(0), "");
  EXPECT_EQ(selector->columnWidth(0), Pixeles(500));
  EXPECT_EQ(selector->columnWidth(1), Pixeles(5000));
  EXPECT_TRUE(selector->isColumnHidden(2));
  EXPECT_GE(selector->width(), Pixeles(5500));
  EXPECT_EQ(selector->height(), 120);  // the design's height stays
  EXPECT_EQ(selector->celda("_B2", 2), "0.34");
  EXPECT_EQ(selector->celda("_Z9", 0), "");
  EXPECT_FALSE(selector->contiene("_Z9"));
  const Selector::Columna sinTitulos[] = {{{}, 3000}};
  selector->ponerColumnas(sinTitulos);
  EXPECT_TRUE(selector->isHeaderHidden());
  EXPECT_EQ(selector->filas(), 0);
}

// Columns wider together than the list may be: the list keeps to its widest
// and its last column narrows, also when a row widens another column.
TEST_F(SelectorAbierto, AListNoWiderThanItsWidestNarrowsItsLastColumn) {
  const Selector::Columna anchas[] = {{{}, 500}, {"Descripción", 8000}};
  selector->ponerColumnas(anchas, 6000);
  EXPECT_EQ(selector->width(), Pixeles(6000));
  const int descripcion = selector->columnWidth(1);
  EXPECT_LT(descripcion, Pixeles(6000 - 500));
  selector->anadirFila("_L", {"UN CÓDIGO MUY LARGO", "Descripción"});
  EXPECT_GT(selector->columnWidth(0), Pixeles(500));
  EXPECT_EQ(selector->width(), Pixeles(6000));
  EXPECT_EQ(selector->columnWidth(0) + selector->columnWidth(1), Pixeles(500) + descripcion);
  // Columns that fit keep their widths.
  selector->ponerColumnas(columnas, 6000);
  EXPECT_EQ(selector->columnWidth(1), Pixeles(5000));
  EXPECT_LT(selector->width(), Pixeles(6000));
}

TEST_F(SelectorAbierto, OpensUnderItsAnchorWithTheCurrentRowElseTheFirst) {
  EXPECT_FALSE(selector->isVisible());
  abrir();
  EXPECT_TRUE(selector->isVisible());
  EXPECT_EQ(selector->pos(), QPoint(20, 20));
  EXPECT_EQ(selector->servido(), "txtEpigrafe_1");
  EXPECT_EQ(selector->seleccionada(), "_A1");
  EXPECT_EQ(QApplication::focusWidget(), selector);
  selector->cerrar();
  abrir("_C3");
  EXPECT_EQ(selector->seleccionada(), "_C3");
  selector->cerrar();
  abrir("_Z9");  // a key the list does not hold
  EXPECT_EQ(selector->seleccionada(), "_A1");
  selector->cerrar();
  EXPECT_EQ(selector->servido(), "txtEpigrafe_1");  // kept after it closes
}

// The list opens with its corner at its anchor, or as far to the left of
// it as it is wide where it would reach the right limit; where that place
// would leave part of it out of the window, it moves in just enough.
TEST_F(SelectorAbierto, OpensAtItsAnchorOrToItsLeftAtTheLimitAndStaysInItsWindow) {
  const int ancho = selector->width(), alto = selector->height();
  ASSERT_GT(ancho, 200);
  ASSERT_LT(ancho, 450);
  const struct {
    QPoint ancla;
    int limite;
    QPoint sitio;
  } casos[] = {
      {{100, 50}, 0, {100, 50}},
      {{100, 50}, 650, {100, 50}},
      {{450, 50}, 650, {450 - ancho, 50}},
      {{450, 50}, 0, {700 - ancho, 50}},           // past the window's right edge: moved in
      {{650, 390}, 0, {700 - ancho, 400 - alto}},  // and past its bottom: up just enough
      {{20, 300}, 0, {20, 400 - alto}},
  };
  for (const auto& c : casos) {
    selector->abrirEn(c.ancla, caja, "x", {}, c.limite);
    EXPECT_EQ(selector->pos(), c.sitio) << c.ancla.x() << "," << c.ancla.y() << " " << c.limite;
    selector->cerrar();
  }
}

TEST_F(SelectorAbierto, AClickEnterAndADoubleClickPickTheRowsKey) {
  QSignalSpy elegidas(selector, &Selector::elegida);
  QSignalSpy cerradas(selector, &Selector::cerrada);
  abrir();
  clic(1);
  ASSERT_EQ(elegidas.size(), 1);
  EXPECT_EQ(elegidas[0][0].toString(), "_B2");
  EXPECT_EQ(elegidas[0][1].value<Selector::Gesto>(), Selector::Gesto::Clic);
  EXPECT_FALSE(selector->isVisible());
  abrir();
  QTest::keyClick(selector, Qt::Key_Down);
  QTest::keyClick(selector, Qt::Key_Down);
  QTest::keyClick(selector, Qt::Key_Return);
  ASSERT_EQ(elegidas.size(), 2);
  EXPECT_EQ(elegidas[1][0].toString(), "_C3");
  EXPECT_EQ(elegidas[1][1].value<Selector::Gesto>(), Selector::Gesto::Intro);
  EXPECT_FALSE(selector->isVisible());
  abrir();
  dobleClic(0);
  ASSERT_EQ(elegidas.size(), 3);
  EXPECT_EQ(elegidas[2][0].toString(), "_A1");
  EXPECT_EQ(elegidas[2][1].value<Selector::Gesto>(), Selector::Gesto::Clic);
  EXPECT_FALSE(selector->isVisible());
  // The right button picks nothing.
  abrir();
  QTest::mouseClick(selector->viewport(), Qt::RightButton, {}, centroDe(2));
  EXPECT_TRUE(selector->isVisible());
  EXPECT_EQ(elegidas.size(), 3);
  EXPECT_EQ(cerradas.size(), 0);  // a pick is no close
}

TEST_F(SelectorAbierto, EscapeAndLeavingCloseWithoutAPick) {
  QSignalSpy elegidas(selector, &Selector::elegida);
  QSignalSpy cerradas(selector, &Selector::cerrada);
  abrir();
  QTest::keyClick(selector, Qt::Key_Escape);
  EXPECT_FALSE(selector->isVisible());
  ASSERT_EQ(cerradas.size(), 1);
  EXPECT_EQ(cerradas[0][0].value<Selector::Cierre>(), Selector::Cierre::Escape);
  EXPECT_EQ(QApplication::focusWidget(), caja);
  abrir();
  QTest::mouseClick(otra, Qt::LeftButton);  // the user clicks another box
  EXPECT_FALSE(selector->isVisible());
  ASSERT_EQ(cerradas.size(), 2);
  EXPECT_EQ(cerradas[1][0].value<Selector::Cierre>(), Selector::Cierre::Foco);
  EXPECT_EQ(QApplication::focusWidget(), caja);  // where the window sent it
  abrir();
  QTest::keyClick(selector, Qt::Key_Tab);  // Tab closes it where it does not pick
  EXPECT_FALSE(selector->isVisible());
  ASSERT_EQ(cerradas.size(), 3);
  EXPECT_EQ(cerradas[2][0].value<Selector::Cierre>(), Selector::Cierre::Tab);
  // Enter after a search that found nothing closes it without a pick.
  abrir();
  QTest::keyClicks(selector, "Z");
  EXPECT_EQ(selector->seleccionada(), "");
  QTest::keyClick(selector, Qt::Key_Return);
  EXPECT_FALSE(selector->isVisible());
  ASSERT_EQ(cerradas.size(), 4);
  EXPECT_EQ(cerradas[3][0].value<Selector::Cierre>(), Selector::Cierre::SinFila);
  EXPECT_EQ(elegidas.size(), 0);
}

// What differs between the lists are its settings: the row selected on
// opening without a key (or with one it lacks), and Tab picking.
TEST_F(SelectorAbierto, ItsSettingsChooseTheRowOnOpeningAndLetTabPick) {
  selector->ponerAjustes({3, false});
  abrir();
  EXPECT_EQ(selector->seleccionada(), "_C3");
  selector->cerrar();
  abrir("_B2");
  EXPECT_EQ(selector->seleccionada(), "_B2");
  selector->cerrar();
  abrir("_Z9");
  EXPECT_EQ(selector->seleccionada(), "_C3");
  selector->cerrar();
  selector->ponerAjustes({17, true});
  abrir();  // a list shorter than the row asked opens on its first
  EXPECT_EQ(selector->seleccionada(), "_A1");
  QSignalSpy elegidas(selector, &Selector::elegida);
  QSignalSpy cerradas(selector, &Selector::cerrada);
  QTest::keyClick(selector, Qt::Key_Down);
  QTest::keyClick(selector, Qt::Key_Tab);
  ASSERT_EQ(elegidas.size(), 1);
  EXPECT_EQ(elegidas[0][0].toString(), "_B2");
  EXPECT_EQ(elegidas[0][1].value<Selector::Gesto>(), Selector::Gesto::Tab);
  EXPECT_FALSE(selector->isVisible());
  abrir("_C3");
  QTest::keyClick(selector, Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(elegidas.size(), 2);
  EXPECT_EQ(elegidas[1][0].toString(), "_C3");
  EXPECT_EQ(elegidas[1][1].value<Selector::Gesto>(), Selector::Gesto::TabAtras);
  EXPECT_EQ(cerradas.size(), 0);
}

// A list of one column without heading keeps the width its design gave it;
// an entry over several rows is one key.
TEST_F(SelectorAbierto, OneColumnKeepsTheDesignsWidthAndKeysListEachEntryOnce) {
  selector->resize(200, 120);
  selector->ponerColumnaUnica();
  EXPECT_EQ(selector->width(), 200);
  EXPECT_EQ(selector->columnCount(), 1);
  EXPECT_TRUE(selector->isHeaderHidden());
  selector->ponerColumnaUnica();
  EXPECT_EQ(selector->width(), 200);
  selector->anadirFila("1", {"Uno"});
  selector->anadirFila("1", {"sigue"});
  selector->anadirFila("2", {"Dos"});
  EXPECT_EQ(selector->claves(), (QStringList{"1", "2"}));
}

TEST_F(SelectorAbierto, AnUnavailableRowIsGreyAndRefused) {
  QSignalSpy elegidas(selector, &Selector::elegida);
  QSignalSpy rechazadas(selector, &Selector::rechazada);
  selector->marcarDisponible("_B2", false);
  EXPECT_FALSE(selector->disponible("_B2"));
  EXPECT_TRUE(selector->disponible("_A1"));
  EXPECT_FALSE(selector->disponible("_Z9"));
  const QTreeWidgetItem* gris = selector->topLevelItem(1);
  EXPECT_EQ(gris->foreground(1).color(), selector->palette().color(QPalette::Disabled, QPalette::Text));
  abrir("_B2");
  QTest::keyClick(selector, Qt::Key_Return);
  ASSERT_EQ(rechazadas.size(), 1);
  EXPECT_EQ(rechazadas[0][0].toString(), "_B2");
  EXPECT_TRUE(selector->isVisible());
  EXPECT_EQ(selector->seleccionada(), "");
  clic(1);
  EXPECT_EQ(rechazadas.size(), 2);
  EXPECT_TRUE(selector->isVisible());
  clic(0);
  ASSERT_EQ(elegidas.size(), 1);
  EXPECT_EQ(elegidas[0][0].toString(), "_A1");
  selector->marcarDisponible("_B2", true);
  EXPECT_TRUE(selector->disponible("_B2"));
  EXPECT_EQ(selector->topLevelItem(1)->foreground(1).color(), selector->palette().color(QPalette::Text));
}

TEST_F(SelectorAbierto, TypedCharactersSearchThroughTheTextFilter) {
  abrir();
  QTest::keyClicks(selector, "c");  // lower case is searched as upper case
  EXPECT_EQ(selector->seleccionada(), "_C3");
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  QTest::keyClicks(selector, "@");  // a character the filter drops
  EXPECT_EQ(selector->seleccionada(), "_C3");
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  QTest::keyClicks(selector, "b");
  EXPECT_EQ(selector->seleccionada(), "_B2");
  EXPECT_TRUE(selector->isVisible());
}

// The code lists of three pickers as they fill the one pick list, codes in
// the read database's order: 555's products (keyed by code, each followed by
// a continuation row without code), 570's epigraphs (the same) and 564's
// (code and name, keyed by row).
struct ListaDeCodigos {
  const char* nombre;
  bool continuacion;
  QStringList codigos;
};
const ListaDeCodigos listasDeCodigos[] = {
    {"555", true, {"10", "11", "12", "13", "14", "15", "20", "21", "22", "23", "24"}},
    {"570", true, {"1.1", "1.10", "1.11", "1.12", "1.13", "1.14", "1.15", "1.2.1", "1.2.2", "1.3", "1.4", "2"}},
    {"564", false, {"1.1", "1.2.1", "1.2.2", "1.3", "1.4", "1.5", "1.6", "1.8", "1.9", "1.10", "1.11", "1.12"}},
};

void rellenar(Selector* s, const ListaDeCodigos& l) {
  const Selector::Columna dos[] = {{{}, 500}, {"Descripción", 5000}};
  s->ponerColumnas(dos);
  for (int i = 0; i < l.codigos.size(); ++i) {
    const QString& codigo = l.codigos[i];
    if (l.continuacion) {
      s->anadirFila(codigo, {codigo, "Producto " + codigo});
      s->anadirFila(codigo, {QString(), "sigue " + codigo});
    } else {
      s->anadirFila(QString::number(i + 1), {codigo, "Epígrafe " + codigo});
    }
  }
}

// Types each burst at once, after a pause but the first, then Enter: the code
// of the row the list hands over; "" when none. A pause of 0 makes a burst's
// first character start anew; one of an hour holds the rest of it together
// however slow the machine.
QString teclearYElegir(Selector* s, const QStringList& rafagas) {
  const int pausa = QApplication::keyboardInputInterval();
  QSignalSpy elegidas(s, &Selector::elegida);
  for (const QString& r : rafagas) {
    QApplication::setKeyboardInputInterval(&r == &rafagas.front() ? 3600000 : 0);
    QTest::keyClick(QApplication::focusWidget(), r[0].toLatin1());
    QApplication::setKeyboardInputInterval(3600000);
    QTest::keyClicks(QApplication::focusWidget(), r.mid(1));
  }
  QApplication::setKeyboardInputInterval(pausa);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  return elegidas.isEmpty() ? QString() : s->celda(elegidas[0][0].toString(), 0);
}

// A code typed within the pause picks that code, a repeated character and a
// code that begins another alike; after a pause a character starts anew;
// a code not in the list picks none.
TEST_F(SelectorAbierto, ATypedCodePicksThatCode) {
  struct Caso {
    const char* lista;
    QStringList rafagas;
    const char* elegido;
  } casos[] = {
      {"555", {"11"}, "11"},      {"555", {"22"}, "22"},    {"555", {"1"}, "10"},      {"555", {"1", "2"}, "20"},
      {"570", {"1.1"}, "1.1"},    {"570", {"1.10"}, "1.10"}, {"570", {"1.2.2"}, "1.2.2"}, {"570", {"2"}, "2"},
      {"564", {"1.1"}, "1.1"},    {"564", {"1.10"}, "1.10"}, {"570", {"1.1", "2"}, "2"},
      // A code the list does not hold picks none, not one that begins with its last character.
      {"555", {"16"}, ""},        {"570", {"12"}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.lista) + " " + c.rafagas.join(u'|').toStdString());
    const auto l = std::find_if(std::begin(listasDeCodigos), std::end(listasDeCodigos),
                                [&](const ListaDeCodigos& d) { return QLatin1String(d.nombre) == QLatin1String(c.lista); });
    ASSERT_NE(l, std::end(listasDeCodigos));
    rellenar(selector, *l);
    abrir();
    EXPECT_EQ(teclearYElegir(selector, c.rafagas).toStdString(), c.elegido);
  }
}

// A description longer than the last column is shown whole over lines of
// its row, each within the column; the row picks and reads as one text.
TEST_F(SelectorAbierto, ALongLastTextIsShownWholeOverLinesOfItsRow) {
  const QString larga = QStringLiteral("Gases licuados del petróleo para vehículos de servicio público "
                                       "de transporte de viajeros y para usos distintos de carburante");
  selector->anadirFila("_D4", {"D4", larga, "0.78"});
  abrir();
  QTreeWidgetItem* fila = selector->topLevelItem(3);
  const QStringList lineas = fila->text(1).split(u'\n');
  EXPECT_GE(lineas.size(), 2);
  EXPECT_EQ(lineas.join(u' '), larga);
  for (const QString& l : lineas) EXPECT_LT(selector->fontMetrics().horizontalAdvance(l), selector->columnWidth(1)) << l.toStdString();
  EXPECT_GE(selector->visualItemRect(fila).height(), lineas.size() * selector->fontMetrics().height());
  EXPECT_EQ(selector->visualItemRect(selector->topLevelItem(0)).height() < selector->visualItemRect(fila).height(), true);
  EXPECT_EQ(selector->celda("_D4", 1), larga);
  EXPECT_EQ(ayudaMostrada(selector->viewport(), selector->visualItemRect(fila).center()), "");
  QSignalSpy elegida(selector, &Selector::elegida);
  clic(3);
  ASSERT_EQ(elegida.size(), 1);
  EXPECT_EQ(elegida[0][0].toString(), "_D4");
}

// Resting on a cell shows its text whole only where its column cuts it: a
// word wider than the last column, or a row broken over lines before that
// column narrowed for a longer code.
TEST_F(SelectorAbierto, OnlyACellItsColumnCutsShowsItsTextAsATooltip) {
  const Selector::Columna estrechas[] = {{{}, 500}, {"Descripción", 2500}};
  selector->ponerColumnas(estrechas, 3500);
  const QString palabra = QStringLiteral("Hidrocarburos-para-usos-distintos-de-carburante");
  const QString partida = QStringLiteral("Gasóleo para usos distintos de los de carburante en la agricultura");
  selector->anadirFila("_P", {"P", palabra});
  selector->anadirFila("_G", {"G", partida});
  abrir();
  const auto ayuda = [&](int fila, int columna) {
    const QRect r = selector->visualItemRect(selector->topLevelItem(fila));
    return ayudaMostrada(selector->viewport(), {selector->columnViewportPosition(columna) + 4, r.center().y()});
  };
  EXPECT_EQ(ayuda(0, 0), "");
  EXPECT_EQ(ayuda(0, 1), palabra);
  EXPECT_EQ(ayuda(1, 1), "");  // broken over lines, whole
  selector->anadirFila("_L", {"UN CÓDIGO MUY LARGO", "Otro"});
  EXPECT_EQ(ayuda(1, 1), partida);
  EXPECT_EQ(ayuda(2, 0), "");
  EXPECT_EQ(ayuda(2, 1), "");
}

TEST_F(SelectorAbierto, AnEmptyListOpensWithoutFocusAndPicksNothing) {
  QSignalSpy elegidas(selector, &Selector::elegida);
  selector->vaciar();
  abrir();
  EXPECT_TRUE(selector->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), caja);
  QSignalSpy cerradas(selector, &Selector::cerrada);
  selector->elegir();
  EXPECT_FALSE(selector->isVisible());
  ASSERT_EQ(cerradas.size(), 1);
  EXPECT_EQ(cerradas[0][0].value<Selector::Cierre>(), Selector::Cierre::SinFila);
  abrir();
  QTest::mouseClick(selector->viewport(), Qt::LeftButton);  // a click on it closes it
  EXPECT_FALSE(selector->isVisible());
  EXPECT_EQ(elegidas.size(), 0);
}

TEST(Selector, ADesignsListIsHiddenAndOutOfTheTabOrder) {
  QWidget ventana;
  const Control diseno[] = {
      {tipo::CajaTexto, "txtUno", "", 100, 100, 1000, 285},
      {tipo::Selector, "lsvLista", "", 100, 400, 5500, 2000},
      {tipo::CajaTexto, "txtDos", "", 100, 3000, 1000, 285},
  };
  Formulario f(&ventana, diseno);
  ventana.show();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  EXPECT_FALSE(f.control<Selector>(u"lsvLista")->isVisible());
  f.control(u"txtUno")->setFocus();
  QTest::keyClick(f.control(u"txtUno"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), f.control(u"txtDos"));
}

}  // namespace
