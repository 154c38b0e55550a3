#pragma once

#include "variant/Variant.h"

class QFontMetrics;
class QLabel;
class QLineEdit;
class QString;
class QMainWindow;
class QMdiSubWindow;
class QPlainTextEdit;
class Formulario;
class QPixmap;
class QRect;
class QSize;
class QWidget;

// The relative margin of a hand-typed amount: 0,05 % of the computed one.
constexpr double MargenRelativo = 0.0005;

// Whether a typed amount may stand against the computed one. Mode 0 accepts
// typed <= computed, mode 1 typed >= computed, any mode but 0, 1 and 2 accepts
// at once; otherwise the distance must be below 15 or below MargenRelativo
// times the computed amount. The third and fourth arguments are not read.
bool ComprobarMargen(double tecleado, double calculado, plataforma::Integer, plataforma::Integer,
                     plataforma::Long modo);

// The standard message box: the text, the program's title, no icon, only
// Aceptar; returns when the user has closed it.
void Aviso(const QString& texto);

// The state of an input box or a picture box: enabled with a tab stop, or
// disabled and out of the tab order; its background white (&HFFFFFF) or grey (&HE0E0E0).
void EstadoCaja(QWidget* caja, bool habilitada, bool blanca);

// The 13-digit check of a quota: when the text of `control` (Text of a numeric
// box, else the caption) has more than 13 characters without its "." and ",",
// the message of string 224 and the focus to `foco`. Always false.
bool ValidarDigitosCuota(QWidget* control, QWidget* foco);

// Gives a window the width and height (twips) that are not 0 and centres it
// in the main window's area for child windows, below the toolbar. A child
// window is never larger than the area: a larger window scrolls in its frame.
void PosicionaFormulario(QWidget* formulario, plataforma::Long ancho, plataforma::Long alto);

// The main window, which holds the child windows; nullptr before it exists.
QMainWindow* ventanaPrincipal();

// The child window of the main window's area that shows `ventana`, directly
// or in its scrolling frame; nullptr for a window that is not in the area.
QMdiSubWindow* MarcoDe(const QWidget* ventana);
// Scrolls a window that shows in a scrolling frame back to its top left
// corner, the frame's scroll bars measured for the window's size first.
void AlPrincipio(const QWidget* ventana);
// Whether `w`, a control inside `dentro`, is one that Tab can give the focus to.
bool TomaFoco(const QWidget* w, const QWidget* dentro);
// The first control inside `dentro`, in tab order, that Tab can give the focus to; nullptr when none.
QWidget* PrimerControl(QWidget* dentro);
// The widest a window `alto` pixels high can be in its scrolling frame
// without scrolling sideways, the frame as large as the area: the area less
// the frame's borders, and less the vertical scroll bar when the window is
// taller than that; 0 for a window that shows in no such frame.
int AnchoSinDesplazar(const QWidget* ventana, int alto);
// Gives a child window of the area that size, no larger than the area.
void RedimensionarMarco(QMdiSubWindow* marco, QSize tamano);

// The state of a picture button: enabled, or disabled with its caption, the
// box taking no input; the box (CajaImagen) looks as its state is, white or
// grey (&HC0C0C0, or the grey EstadoCaja gave it), however it was disabled. The image gets the picture given
// (the caller's normal or greyed one). An absent part is skipped.
void HabilitarBoton(QWidget* caja, QLabel* imagen, const QPixmap& dibujo, QWidget* etiqueta, bool habilitar);

// Whether a text shows cut in a width: one of its lines is wider than it. A
// text a control cuts shows whole as its tooltip.
bool TextoCortado(const QFontMetrics& medida, const QString& texto, int ancho);
// Whether a one-line box cuts the text it holds: the style's contents of the
// box less its text margins and the margin the box keeps about its text.
bool TextoCortado(const QLineEdit* caja);
// Where a label draws its text: its contents less its margin and its indent.
QRect ZonaTexto(const QLabel* etiqueta);
// Whether a label cuts the text it shows: one of its lines is wider than its
// room, or its wrapped lines are taller than its contents.
bool TextoCortado(const QLabel* etiqueta);
// A multi-line box of a window of fixed size whose text does not fit grows
// to show it whole, the window with it, up to `maximo` pixels high (the
// text scrolls beyond): the window's controls below the box move down, and
// the shapes around it grow. Answers the pixels it grew.
int CrecerAlTexto(QWidget* ventana, const Formulario& f, QPlainTextEdit* caja, int maximo);
