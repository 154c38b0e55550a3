#pragma once

#include <optional>

#include "variant/Variant.h"

class QKeyEvent;
class QWidget;

// Key filter of the text fields: the key code (ANSI) of the upper-cased
// character when it is a digit, a capital A to Z, Ñ or one of
// " !$%&()*+,-./:;<=>?\_ºª¿¡çÇ"; 8 for Backspace; 0 (the key is dropped) for
// any other key.
plataforma::Integer CaracterAceptable(plataforma::Integer codigo);

// Key filter of the digit fields: the code becomes 0 unless it is a digit or Backspace.
void Keypress_Naturales(plataforma::Integer& codigo);

// A text box's typed characters pass through one of the two filters above;
// those typed in a list pass through it to the list's search.
enum class Filtro { Aceptable, Naturales };
void FiltrarTeclas(QWidget* control, Filtro filtro);

// How the run's key events come: with xkb's native codes (X11, Wayland) or
// not; decided from the platform when first asked. A test that sends the
// events of X11 itself says so here.
struct TecladoXkb {
  bool codigos = false;
  TecladoXkb();
};
// Whether the run's key events carry xkb's native codes.
bool CodigosXkb();
// The digit (0 to 9) of a digit key of the main row or of the keypad,
// whatever the shift state: Qt's key, or else, where the events carry
// xkb's codes (`codigosXkb`), in which Shift with a digit of the main row
// reports its symbol, the keypad's digit keysyms and, with no modifier but
// Shift, the main row's keycodes. None for any other key, and for any key
// with Ctrl, Alt or Meta, which types nothing.
std::optional<int> DigitoDeTecla(const QKeyEvent& tecla, bool codigosXkb = CodigosXkb());

// The amount a quota box showed when it gained the focus; the model windows
// compare it with the box's amount when it loses the focus.
inline double ValorAnterior = 0;

// On entering a box: its whole text is selected; a numeric box (name
// beginning "cnu" in any case) also keeps its text as its OldValue.
// A control without a text selection is error 438.
void SeleccionarTexto(QWidget* control);
