/*
 * Checks the key filters at three levels: the functions that map a character code to the code a
 * box accepts, the same rules at work on line edits that receive synthetic key events, and the
 * reading of a digit from a key event. In the first two a result of 0 means the key is refused.
 * The remaining case covers selecting a box's whole text, where the widget's class and object name
 * together decide what else happens.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "AplicacionQt.h"
#include "cajanum/CajaNum.h"
#include "servicios/Filtros.h"

using plataforma::Error;
using plataforma::Integer;

namespace {

// Types each character as a key whose text it is (also letters no key code names).
void teclear(QWidget* w, const QString& texto) {
  // sendEvent delivers at once, so the box's text can be compared as soon as this returns and the
  // events can live on the stack.
  for (QChar c : texto) {
    QKeyEvent pulsar(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsar);
    QKeyEvent soltar(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &soltar);
  }
}

TEST(Filtros, CaracterAceptable) {
  // Pairs of code and expected result, in Latin-1 codes: ñ is 241 and comes back as Ñ, 209. A
  // letter is raised to upper case, an accented vowel gives 0, and codes outside a byte, such as
  // 300 and -1, give 0 too.
  const std::pair<int, int> casos[] = {
      {'a', 'A'}, {'Z', 'Z'}, {'5', '5'}, {241, 209} /* ñ */, {209, 209}, {231, 199} /* ç */,
      {225, 0} /* á */, {252, 0} /* ü */, {13, 0}, {8, 8}, {9, 0}, {27, 0}, {'@', 0}, {'"', 0},
      {'\'', 0}, {'#', 0}, {'[', 0}, {'{', 0}, {'|', 0}, {'~', 0}, {'^', 0}, {'`', 0},
      {186, 186} /* º */, {170, 170} /* ª */, {191, 191} /* ¿ */, {161, 161} /* ¡ */,
      {' ', ' '}, {'\\', '\\'}, {'_', '_'}, {'?', '?'}, {'/', '/'}, {255, 0}, {0, 0}, {300, 0}, {-1, 0},
  };
  for (auto [codigo, resultado] : casos)
    EXPECT_EQ(CaracterAceptable(static_cast<Integer>(codigo)), resultado) << codigo;
}

TEST(Filtros, KeypressNaturalesKeepsDigitsAndBackspace) {
  // The range runs past both ends of a byte, so refusal of odd codes is covered as well. The
  // function changes its argument in place: 53 ('5') stays 53, while 97 ('a') becomes 0.
  for (int codigo = -1; codigo <= 300; ++codigo) {
    Integer c = static_cast<Integer>(codigo);
    Keypress_Naturales(c);
    const bool pasa = (codigo >= '0' && codigo <= '9') || codigo == 8;
    EXPECT_EQ(c, pasa ? codigo : 0) << codigo;
  }
}

TEST(Filtros, TypedCharactersPassThroughTheFilter) {
  QLineEdit texto;
  QLineEdit digitos;
  FiltrarTeclas(&texto, Filtro::Aceptable);
  FiltrarTeclas(&digitos, Filtro::Naturales);
  // The ú, the @ and the # are dropped, the ñ turns into Ñ, and the comma, the º and the blanks
  // stay, so the expected text ends in a blank.
  teclear(&texto, QString::fromUtf8("calle ñandú, 3º @#"));
  EXPECT_EQ(texto.text(), QString::fromUtf8("CALLE ÑAND, 3º "));
  // Backspace has to pass the filter as an editing key; here it removes that final blank.
  QTest::keyClick(&texto, Qt::Key_Backspace);
  EXPECT_EQ(texto.text(), QString::fromUtf8("CALLE ÑAND, 3º"));
  // The minus sign, the letter, the blank and the comma all go, which leaves the four digits
  // joined.
  teclear(&digitos, "12-a 3,4");
  EXPECT_EQ(digitos.text(), "1234");
}

TEST(Filtros, SeleccionarTextoSelectsAllAndKeepsANumericBoxsValue) {
  QLineEdit texto("ABC");
  texto.setObjectName("txtNombre");
  texto.setCursorPosition(1);
  SeleccionarTexto(&texto);
  EXPECT_EQ(texto.selectedText(), "ABC");

  // With a name that begins with Cnu the box also keeps its text as the old value. The selection
  // covers 8 characters, separators included.
  cajanum::CajaNum caja;
  caja.setObjectName("CnuBase");
  caja.setText("1.234,50");
  SeleccionarTexto(&caja);
  EXPECT_EQ(caja.selStart(), 0);
  EXPECT_EQ(caja.selLength(), 8);
  EXPECT_EQ(caja.oldValue(), "1.234,50");

  // The same class under a txt name is left with an empty old value, so the class alone does not
  // decide.
  cajanum::CajaNum otra;
  otra.setObjectName("txtImporte");
  otra.setText("5");
  SeleccionarTexto(&otra);
  EXPECT_EQ(otra.oldValue(), "");

  QLabel etiqueta("x");
  // A plain line edit whose name claims to be a numeric box raises the same error 438 as a label,
  // which has no text to select this way.
  QLineEdit falsa("1");
  falsa.setObjectName("cnuFalsa");
  for (QWidget* w : {static_cast<QWidget*>(&etiqueta), static_cast<QWidget*>(&falsa)}) {
    try {
      SeleccionarTexto(w);
      FAIL();
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), 438);
    }
  }
}

// A digit key is its digit whatever the shift state: Qt's key, or the native
// codes as xkb reports them (Shift with a digit of the main row gives its
// symbol's keysym; the keycodes of that row are 10 to 19 for 1 to 0), read
// only where the platform gives xkb's codes. With Ctrl, Alt or Meta, or with
// AltGr on the main row, no key is a digit.
TEST(Filtros, DigitoDeTeclaReadsTheDigitWhateverTheShiftState) {
  struct Caso {
    const char* tecla;
    int key;
    Qt::KeyboardModifiers modificadores;
    quint32 keycode, keysym;
    std::optional<int> digito;
    // Defaults to true so that just the last three rows, which repeat earlier keys without xkb's
    // codes, need to give it.
    bool xkb = true;
  };
  const Caso casos[] = {
      {"1", Qt::Key_1, Qt::NoModifier, 10, 0x31, 1},
      {"Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x21, 1},
      {"Shift+5", Qt::Key_Percent, Qt::ShiftModifier, 14, 0x25, 5},
      {"Shift+9", Qt::Key_ParenLeft, Qt::ShiftModifier, 18, 0x28, 9},
      {"Shift+0", Qt::Key_ParenRight, Qt::ShiftModifier, 19, 0x29, 0},
      {"keypad 7", Qt::Key_7, Qt::KeypadModifier, 79, 0xffb7, 7},
      {"keypad 0, Qt's key unknown", Qt::Key_unknown, Qt::KeypadModifier, 90, 0xffb0, 0},
      {"keypad 5 without NumLock", Qt::Key_Clear, Qt::KeypadModifier, 84, 0xff9d, std::nullopt},
      {"8 without native codes", Qt::Key_8, Qt::NoModifier, 0, 0, 8},
      {"Shift+A", Qt::Key_A, Qt::ShiftModifier, 38, 0x41, std::nullopt},
      {"minus", Qt::Key_Minus, Qt::NoModifier, 20, 0x2d, std::nullopt},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 22, 0xff08, std::nullopt},
      {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, 10, 0x31, std::nullopt},
      {"Alt+1", Qt::Key_1, Qt::AltModifier, 10, 0x31, std::nullopt},
      {"Meta+1", Qt::Key_1, Qt::MetaModifier, 10, 0x31, std::nullopt},
      {"Ctrl+Shift+1", Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, 10, 0x21, std::nullopt},
      {"Alt+keypad 7", Qt::Key_7, Qt::AltModifier | Qt::KeypadModifier, 79, 0xffb7, std::nullopt},
      {"AltGr+1 (a bar)", Qt::Key_Bar, Qt::GroupSwitchModifier, 10, 0x7c, std::nullopt},
      {"1 without xkb's codes", Qt::Key_1, Qt::NoModifier, 10, 0x31, 1, false},
      {"Shift+1 without xkb's codes", Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x21, std::nullopt, false},
      {"keypad 0 without xkb's codes", Qt::Key_unknown, Qt::KeypadModifier, 90, 0xffb0, std::nullopt, false},
  };
  for (const Caso& c : casos) {
    // Qt takes the native scan code and then the native virtual key, which here are xkb's keycode
    // and keysym. For Shift+5 Qt's key is the percent sign, so the 5 has to come from keycode 14,
    // the fifth of the row; with xkb false the like case of Shift+1 yields no digit.
    const QKeyEvent e(QEvent::KeyPress, c.key, c.modificadores, c.keycode, c.keysym, 0);
    EXPECT_EQ(DigitoDeTecla(e, c.xkb), c.digito) << c.tecla;
  }
  EXPECT_FALSE(CodigosXkb());  // the tests' offscreen platform
}

}  // namespace
