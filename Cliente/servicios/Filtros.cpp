/*
 * Puts typed characters through one of two rules on character codes and reads digits out of key
 * events. FiltrarTeclas hangs a filter object on a control; at each key press it works out the
 * character's code, lets the chosen rule keep, change or clear it, and then passes the key on,
 * types the changed character itself or swallows the key. DigitoDeTecla works apart from the
 * filters, on the event alone, and takes the kind of key codes from the context unless told.
 * SeleccionarTexto prepares a box when it is entered.
 */
#include "servicios/Filtros.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "cajanum/CajaNum.h"
#include "servicios/Contexto.h"

using plataforma::Integer;

namespace {

const QString& aceptados() {
  static const QString texto = QStringLiteral("0123456789") + QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ") +
                               QStringLiteral(" !$%&()*+,-./:;<=>?\\_ºª¿¡çÇ");
  return texto;
}

// Passes each typed character through the filter; a changed code is typed
// instead. A key with Alt, Ctrl or Meta types nothing.
class FiltroTeclas : public QObject {
 public:
  // The control is the parent, so the filter is destroyed with it and nobody else has to keep it.
  FiltroTeclas(QWidget* control, Filtro filtro) : QObject(control), filtro_(filtro) {}

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* pulsada = static_cast<QKeyEvent*>(evento);
    if (!cajanum::Tecleada(*pulsada)) return cajanum::TecleoIndebido(*pulsada);
    const QString texto = pulsada->text();
    // Backspace and other control characters are not printable, so they go on to the control here
    // without reaching the rules.
    if (texto.size() != 1 || !texto[0].isPrint()) return false;
    const char16_t original = texto[0].unicode();
    // A character above 255, such as the euro sign (U+20AC), starts as 0; both rules leave 0 as it
    // is, so the key is dropped below.
    Integer codigo = original <= 255 ? static_cast<Integer>(original) : Integer{0};
    if (filtro_ == Filtro::Aceptable) codigo = CaracterAceptable(codigo);
    else Keypress_Naturales(codigo);
    if (codigo == original) return false;
    if (codigo == 0) return true;
    const QString tecla(QChar(static_cast<char16_t>(codigo)));
    // insert replaces the selected text, as typing would; "a" in a box with the Aceptable rule
    // arrives here as "A".
    if (auto* caja = qobject_cast<QLineEdit*>(objeto)) caja->insert(tecla);
    else if (auto* lista = qobject_cast<QAbstractItemView*>(objeto)) lista->keyboardSearch(tecla);
    return true;
  }

 private:
  Filtro filtro_;
};

}  // namespace

Integer CaracterAceptable(Integer codigo) {
  if (codigo > 0 && codigo <= 255) {
    const QString c = QString(QChar(codigo)).toUpper();
    // Upper-casing can leave the range: "ß" becomes the two letters "SS" and "ÿ" a character above
    // 255, and both are refused.
    if (c.size() == 1 && c[0].unicode() <= 255 && aceptados().contains(c[0])) return static_cast<Integer>(c[0].unicode());
  }
  return codigo == 8 ? Integer{8} : Integer{0};
}

void Keypress_Naturales(Integer& codigo) {
  if ((codigo < '0' || codigo > '9') && codigo != 8) codigo = 0;
}

TecladoXkb::TecladoXkb() {
  const QString plataforma = QGuiApplication::platformName();
  codigos = plataforma == u"xcb" || plataforma.startsWith(u"wayland");
}

bool CodigosXkb() { return contexto().global<TecladoXkb>().codigos; }

std::optional<int> DigitoDeTecla(const QKeyEvent& tecla, bool codigosXkb) {
  // xkb's keysyms of the keypad digits, and its keycodes of the main row's 1 to 9 and 0.
  constexpr quint32 KeysymKP0 = 0xffb0, KeysymKP9 = 0xffb9, Keycode1 = 10, Keycode0 = 19;
  const Qt::KeyboardModifiers modificadores = tecla.modifiers();
  if (modificadores & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  if (tecla.key() >= Qt::Key_0 && tecla.key() <= Qt::Key_9) return tecla.key() - Qt::Key_0;
  if (!codigosXkb) return std::nullopt;
  // This comes before the test for other modifiers because keypad keys carry Qt's keypad modifier,
  // which that test would turn away. Keysym 0xffb7 gives 7.
  if (const quint32 keysym = tecla.nativeVirtualKey(); keysym >= KeysymKP0 && keysym <= KeysymKP9)
    return int(keysym - KeysymKP0);
  // AltGr with a key of the main row types another character.
  if ((modificadores & ~Qt::ShiftModifier) != Qt::NoModifier) return std::nullopt;
  // Keycodes count key positions from 10: 10 gives 1, 18 gives 9, and 19 gives 10, which the
  // remainder turns into 0.
  if (const quint32 keycode = tecla.nativeScanCode(); keycode >= Keycode1 && keycode <= Keycode0)
    return int(keycode - Keycode1 + 1) % 10;
  return std::nullopt;
}

void FiltrarTeclas(QWidget* control, Filtro filtro) { control->installEventFilter(new FiltroTeclas(control, filtro)); }

void SeleccionarTexto(QWidget* control) {
  auto* caja = qobject_cast<QLineEdit*>(control);
  if (!caja) throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, QStringLiteral("SelStart"));
  caja->setSelection(0, static_cast<int>(caja->text().size()));
  if (!caja->objectName().startsWith(QLatin1String("cnu"), Qt::CaseInsensitive)) return;
  auto* numerica = qobject_cast<cajanum::CajaNum*>(caja);
  // A box named "cnu..." must really be a CajaNum; otherwise the error comes when its text is
  // already selected.
  if (!numerica) throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, QStringLiteral("OldValue"));
  numerica->setOldValue(caja->text());
}
