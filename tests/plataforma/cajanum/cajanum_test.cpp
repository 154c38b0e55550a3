/*
 * Drives the amount box with simulated clicks, keys and clipboard pastes, and compares its text
 * once the focus has left, which is when the display form is made. The fixture builds a new window
 * for each test, so limits, sign and format set in one test do not reach the next. Within a test
 * the cases share one box, and each loop sets again what the case before may have changed. Most
 * checks follow the same path: set a text from code, enter with a click, type or paste, leave with
 * Tab, read the text.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "AplicacionQt.h"
#include "cajanum/CajaNum.h"

using cajanum::CajaNum;

namespace {

// A window with the amount box and a second box to move the focus to.
class Ventana : public ::testing::Test {
 protected:
  // The layout makes both boxes children of `ventana`, which deletes them. The window must be
  // active before the focus is set, or no focus events would arrive; the focus starts on `otra` so
  // that the first click on `caja` is a real entry.
  void SetUp() override {
    auto* capa = new QVBoxLayout(&ventana);
    caja = new CajaNum;
    caja->setObjectName("cnuImporte");
    otra = new QLineEdit;
    capa->addWidget(caja);
    capa->addWidget(otra);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    otra->setFocus();
  }

  void entrar() { QTest::mouseClick(caja, Qt::LeftButton); }
  // Tab goes to the focused widget's neighbour, `otra`, so the box must have been entered before.
  void salir() { QTest::keyClick(caja, Qt::Key_Tab); }

  // Types into an empty box as a user would and leaves it.
  QString teclear(const QString& teclas) {
    caja->setText({});
    entrar();
    QTest::keyClicks(caja, teclas);
    salir();
    return caja->text();
  }

  QWidget ventana;
  CajaNum* caja = nullptr;
  QLineEdit* otra = nullptr;
};

TEST_F(Ventana, TypedKeysAreFilteredAndTheValueGetsTwoDecimalsOnLeaving) {
  struct Caso {
    const char* signo;
    int enteros;
    const char* teclas;
    const char* resultado;
  };
  // Refused keys are dropped one by one and the rest go on: "12,3,4" loses its second comma and
  // reads 12,34. On leaving, leading zeros go (007 is 7,00), a missing whole part becomes 0 (",5"
  // is 0,50) and a zero loses its minus. A lone comma holds no digit, so the box ends empty and
  // not at 0,00.
  const Caso casos[] = {
      {"", 13, "12", "12,00"},
      {"", 13, "1234,5", "1.234,50"},
      {"", 13, "1234567890123,45", "1.234.567.890.123,45"},
      {"", 13, "12,3,4", "12,34"},        // a second comma is refused
      {"", 13, "1,234", "1,23"},          // so is a third decimal
      {"", 13, "12a3b", "123,00"},        // and letters
      {"", 13, "1.5", "15,00"},           // and the point of the main keyboard
      {"", 13, "-12", "12,00"},           // a minus where none is allowed
      {"-", 13, "-12,5", "-12,50"},
      {"-", 13, "1-2", "12,00"},          // the minus only leads
      {"-", 13, "--3", "-3,00"},
      {"-", 13, "-0", "0,00"},
      {"", 13, "007", "7,00"},
      {"", 13, ",5", "0,50"},
      {"", 13, "0", "0,00"},
      {"", 13, ",", ""},
      {"", 13, "abc", ""},
      {"", 3, "12345", "123,00"},         // at most `enteros` whole digits
  };
  for (const Caso& c : casos) {
    caja->setSigno(c.signo);
    caja->setEnteros(c.enteros);
    EXPECT_EQ(teclear(c.teclas), c.resultado) << c.teclas << " signo " << c.signo;
  }
}

TEST_F(Ventana, GroupingFollowsTheFormatAndAnEmptyBoxStaysEmpty) {
  // A format without commas turns grouping off. Its comma and point are only pattern marks: the
  // text shown groups with points and has a decimal comma.
  caja->setFormato("#0.00");
  EXPECT_EQ(teclear("1234,5"), "1234,50");
  caja->setFormato("##,###,###,##0.00");
  EXPECT_EQ(teclear("1234,5"), "1.234,50");
  EXPECT_EQ(teclear(""), "");
}

TEST_F(Ventana, TheKeypadPointTypesTheComma) {
  caja->setText({});
  entrar();
  QTest::keyClicks(caja, "12");
  // The keypad modifier is what tells this point from the one of the main keyboard, which the box
  // refuses.
  QTest::keyClick(caja, Qt::Key_Period, Qt::KeypadModifier);
  QTest::keyClicks(caja, "5");
  salir();
  EXPECT_EQ(caja->text(), "12,50");
}

TEST_F(Ventana, PastedTextPassesTheSameCheck) {
  struct Caso {
    const char* signo;
    const char* pegado;
    const char* resultado;
  };
  // Each case starts from "7" with all of it selected. A refused paste leaves that 7, which
  // becomes 7,00 on leaving; an accepted one replaces it. Grouping points are accepted here
  // although a typed point is not.
  const Caso casos[] = {
      {"", "1.234,5", "1.234,50"},
      {"", "12abc", "7,00"},     // refused whole: the box keeps what it had
      {"", "-5", "7,00"},
      {"-", "-5", "-5,00"},
      {"", "1,2,3", "7,00"},
      {"", "3,456", "7,00"},
  };
  for (const Caso& c : casos) {
    caja->setSigno(c.signo);
    caja->setText("7");
    entrar();
    caja->selectAll();
    QGuiApplication::clipboard()->setText(c.pegado);
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    salir();
    EXPECT_EQ(caja->text(), c.resultado) << c.pegado;
  }
}

TEST_F(Ventana, APastedAmountThatDoesNotFitIsRefusedWholeAndTheTipSaysTheLargestAmountTheBoxTakes) {
  caja->setEnteros(9);
  caja->setAvisoMaximo("Hasta ");
  struct Caso {
    const char* tenia;
    bool todo;  // the whole text selected, else the cursor at its end
    const char* pegado;
    const char* resultado;
    bool aviso;
  };
  // The limit of nine applies to the text as it would be after the paste: 12345678 plus "90" makes
  // ten whole digits and is refused, plus "9" makes nine and enters. With everything selected, the
  // old digits do not count.
  const Caso casos[] = {
      {"7", true, "1234567890", "7,00", true},
      {"", false, "1234567890", "", true},
      {"7", true, "1.234.567.890,50", "7,00", true},
      {"12345678", false, "90", "12.345.678,00", true},  // the digits the box holds count too
      {"7", true, "123456789", "123.456.789,00", false},
      {"12345678", false, "9", "123.456.789,00", false},
      {"7", true, "12abc", "7,00", false},  // no amount: refused with no word
  };
  for (const Caso& c : casos) {
    QToolTip::hideText();
    caja->setText(c.tenia);
    entrar();
    if (c.todo) caja->selectAll();
    else caja->end(false);
    QGuiApplication::clipboard()->setText(c.pegado);
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    // Looked at before `salir`, because Qt hides a tool tip when the focus changes.
    EXPECT_EQ(QToolTip::isVisible(), c.aviso) << c.pegado;
    if (c.aviso) {
      // Nine whole digits and two decimals give 999.999.999,99, set after the text of
      // `setAvisoMaximo`.
      EXPECT_EQ(QToolTip::text(), "Hasta 999.999.999,99") << c.pegado;
    }
    salir();
    EXPECT_EQ(caja->text(), c.resultado) << c.pegado;
  }
  // Typed keys are still filtered one by one: the tenth whole digit is refused alone, with no tip.
  QToolTip::hideText();
  EXPECT_EQ(teclear("1234567890"), "123.456.789,00");
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(Ventana, ThePasteOfTheContextMenuPassesTheSameCheckAndSaysTheLargestAmount) {
  caja->setEnteros(3);
  for (const auto& [pegado, resultado] : {std::pair{"123", "123,00"}, {"1234", "7,00"}}) {
    caja->setText("7");
    entrar();
    caja->selectAll();
    QGuiApplication::clipboard()->setText(pegado);
    // Armed before the event is sent: the checks right after `sendEvent` need the paste to be done
    // already, so the menu entry has to be picked while that event is still being handled.
    QTimer::singleShot(50, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      // Compared by its start, since the entry's text may go on with the shortcut, and through
      // `tr` so that it also matches under a translation.
      for (QAction* accion : menu->actions())
        if (accion->text().startsWith(QLineEdit::tr("&Paste")))
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(accion).center());
      menu->close();
    });
    QContextMenuEvent menu(QContextMenuEvent::Mouse, caja->rect().center(), caja->mapToGlobal(caja->rect().center()));
    QApplication::sendEvent(caja, &menu);
    const bool cabe = std::string(pegado) == "123";
    // The tip is only required for the paste that does not fit. With no `setAvisoMaximo` it is the
    // bare amount, 999,99 for three whole digits.
    EXPECT_TRUE(cabe || (QToolTip::isVisible() && QToolTip::text() == "999,99")) << pegado;
    salir();
    EXPECT_EQ(caja->text(), resultado) << pegado;
  }
}

TEST_F(Ventana, EnterLeaveAndClickAreSignalledTextFromCodeIsNot) {
  QSignalSpy entradas(caja, &CajaNum::entrada);
  QSignalSpy salidas(caja, &CajaNum::salida);
  QSignalSpy clics(caja, &CajaNum::clic);
  caja->setText("5");
  caja->setProperty("Text", "6,00");
  EXPECT_EQ(entradas.count() + salidas.count() + clics.count(), 0);
  EXPECT_EQ(caja->text(), "6,00");

  // Reads the text inside the signal itself, to fix the order: first the display form, then
  // `salida`.
  QString alSalir;
  QObject::connect(caja, &CajaNum::salida, [&] { alSalir = caja->text(); });
  entrar();
  EXPECT_EQ(entradas.count(), 1);
  EXPECT_EQ(clics.count(), 1);
  // A click on a box that already has the focus counts as a click and not as another entry.
  QTest::mouseClick(caja, Qt::LeftButton);
  EXPECT_EQ(entradas.count(), 1);
  EXPECT_EQ(clics.count(), 2);
  caja->selectAll();
  QTest::keyClicks(caja, "42");
  salir();
  EXPECT_EQ(salidas.count(), 1);
  EXPECT_EQ(alSalir, "42,00");  // already in display form when the leave is signalled
  caja->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(entradas.count(), 2);
}

TEST_F(Ventana, SelectionOnEnterSurvivesTheMousePress) {
  // The entry comes with a mouse press, which by itself would place the cursor and drop the
  // selection made here; the selection has to outlast it.
  QObject::connect(caja, &CajaNum::entrada, [&] {
    caja->setProperty("SelStart", 0);
    caja->setProperty("SelLength", caja->text().size());
    caja->setProperty("OldValue", caja->text());
  });
  caja->setText("1.234,50");
  entrar();
  EXPECT_EQ(caja->selectedText(), "1.234,50");
  EXPECT_EQ(caja->property("SelStart").toInt(), 0);
  EXPECT_EQ(caja->property("SelLength").toInt(), 8);
  EXPECT_EQ(caja->oldValue(), "1.234,50");
}

TEST_F(Ventana, ATextLongerThanTheLimitsCanStillBeShortened) {
  caja->setEnteros(3);
  // Text set from code may exceed the limit: six whole digits where three are allowed. Keys that
  // add no whole digit still work, so a Backspace and a new decimal turn ,00 into ,0 and then ,09,
  // while a 1 typed in front is refused.
  caja->setText("123.456,00");
  entrar();
  caja->setCursorPosition(caja->text().size());
  QTest::keyClick(caja, Qt::Key_Backspace);
  EXPECT_EQ(caja->text(), "123.456,0");
  QTest::keyClicks(caja, "9");
  EXPECT_EQ(caja->text(), "123.456,09");
  caja->setCursorPosition(0);
  QTest::keyClicks(caja, "1");
  EXPECT_EQ(caja->text(), "123.456,09");  // no further whole digit
}

TEST_F(Ventana, PropertiesByName) {
  caja->setProperty("Formato", "#,###,###,###,##0.00");
  caja->setProperty("signo", "-");
  caja->setProperty("enteros", 9);
  caja->setProperty("decimales", 2);
  // An appearance of 0 means no frame, as `hasFrame` shows below.
  caja->setProperty("Appearance", 0);
  caja->setProperty("FontBold", true);
  caja->setProperty("locked", false);
  EXPECT_EQ(caja->formato(), "#,###,###,###,##0.00");
  EXPECT_EQ(caja->signo(), "-");
  EXPECT_EQ(caja->enteros(), 9);
  EXPECT_FALSE(caja->hasFrame());
  EXPECT_TRUE(caja->font().bold());
  EXPECT_FALSE(caja->isReadOnly());
}

}  // namespace
