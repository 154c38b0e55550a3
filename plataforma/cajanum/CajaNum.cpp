#include "cajanum/CajaNum.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QValidator>
#include <memory>
#include <algorithm>

namespace cajanum {

namespace {

// The parts of an amount as the user writes it: sign, digits before and after the comma.
struct Partes {
  bool valido = false;
  bool negativo = false;
  QString enteros;
  QString decimales;
  bool coma = false;
};

// Points between the whole digits are thousands marks and are skipped.
Partes descomponer(const QString& texto) {
  Partes p;
  qsizetype i = 0;
  if (texto.startsWith(u'-')) {
    p.negativo = true;
    i = 1;
  }
  for (; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c.isDigit() && c.unicode() < 128) (p.coma ? p.decimales : p.enteros) += c;
    else if (c == u'.' && !p.coma) continue;
    else if (c == u',' && !p.coma) p.coma = true;
    else return p;
  }
  p.valido = true;
  return p;
}

// Accepts what the box admits; a text already longer than the digit limits
// may still be shortened.
class Validador : public QValidator {
 public:
  explicit Validador(CajaNum* caja) : QValidator(caja), caja_(caja) {
    connect(caja, &QLineEdit::textChanged, this, [this](const QString& t) { anterior_ = t; });
  }

  State validate(QString& entrada, int&) const override {
    if (caja_->admite(entrada)) return Acceptable;
    const Partes nueva = descomponer(entrada);
    if (!nueva.valido || (nueva.negativo && caja_->signo() != QLatin1String("-"))) return Invalid;
    if (nueva.coma && caja_->decimales() == 0) return Invalid;
    const Partes antes = descomponer(anterior_);
    const bool crece = nueva.enteros.size() > std::max<qsizetype>(caja_->enteros(), antes.enteros.size()) ||
                       nueva.decimales.size() > std::max<qsizetype>(caja_->decimales(), antes.decimales.size());
    return crece ? Invalid : Acceptable;
  }

 private:
  CajaNum* caja_;
  QString anterior_;
};

}  // namespace

CajaNum::CajaNum(QWidget* parent) : QLineEdit(parent) {
  setValidator(new Validador(this));
}

bool CajaNum::admite(const QString& texto) const {
  const Partes p = descomponer(texto);
  if (!p.valido) return false;
  if (p.negativo && signo_ != QLatin1String("-")) return false;
  if (p.coma && decimales_ == 0) return false;
  return p.enteros.size() <= enteros_ && p.decimales.size() <= decimales_;
}

QString CajaNum::formatear(const QString& texto) const {
  const Partes p = descomponer(texto.trimmed());
  if (!p.valido || p.decimales.size() > decimales_) return texto;
  if (p.enteros.isEmpty() && p.decimales.isEmpty()) return QString();
  QString enteros = p.enteros;
  while (enteros.size() > 1 && enteros.front() == u'0') enteros.remove(0, 1);
  if (enteros.isEmpty()) enteros = QStringLiteral("0");
  const QString decimales = p.decimales.leftJustified(decimales_, u'0');
  const qsizetype punto = formato_.indexOf(u'.');
  if (formato_.left(punto < 0 ? formato_.size() : punto).contains(u','))
    for (qsizetype k = enteros.size() - 3; k > 0; k -= 3) enteros.insert(k, u'.');
  const QString digitos = p.enteros + p.decimales;
  const bool cero = std::all_of(digitos.begin(), digitos.end(), [](QChar c) { return c == u'0'; });
  QString resultado = (p.negativo && !cero ? QStringLiteral("-") : QString()) + enteros;
  if (decimales_ > 0) resultado += u',' + decimales;
  return resultado;
}

int CajaNum::selStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void CajaNum::setSelStart(int inicio) {
  deselect();
  setCursorPosition(inicio);
}

int CajaNum::selLength() const { return static_cast<int>(selectedText().size()); }

void CajaNum::setSelLength(int longitud) { setSelection(selStart(), longitud); }

void CajaNum::setFontBold(bool negrita) {
  QFont f = font();
  f.setBold(negrita);
  setFont(f);
}

QString CajaNum::maximo() const {
  return formatear(QString(enteros_, u'9') + u',' + QString(decimales_, u'9'));
}

void CajaNum::pegar() {
  const QString pegado = QGuiApplication::clipboard()->text();
  QString resultado = text();
  resultado.replace(selStart(), selLength(), pegado);
  int cursor = 0;
  if (validator()->validate(resultado, cursor) != QValidator::Invalid) {
    insert(pegado);
    return;
  }
  // Digits beyond the box's: the amount it would have made does not fit.
  const Partes p = descomponer(resultado);
  if (p.valido && (!p.negativo || signo_ == QLatin1String("-")))
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), avisoMaximo_ + maximo(), this);
}

bool Tecleada(const QKeyEvent& tecla) {
  return !(tecla.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

bool TecleoIndebido(const QKeyEvent& tecla) {
  const QString texto = tecla.text();
  return (tecla.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !texto.isEmpty() && texto[0].isPrint();
}

void CajaNum::keyPressEvent(QKeyEvent* evento) {
  if (TecleoIndebido(*evento)) {
    evento->accept();
    return;
  }
  if (evento->matches(QKeySequence::Paste)) {
    if (!isReadOnly()) pegar();
    evento->accept();
    return;
  }
  if (evento->text() == QLatin1String(".")) {
    // The point of the numeric keypad types the decimal comma; any other point is refused.
    if (evento->modifiers() & Qt::KeypadModifier) insert(QStringLiteral(","));
    evento->accept();
    return;
  }
  QLineEdit::keyPressEvent(evento);
}

void CajaNum::contextMenuEvent(QContextMenuEvent* evento) {
  // The paste runs once the menu has gone, so that its tip stays.
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  QAction* pegado = nullptr;
  for (QAction* accion : menu->actions())
    if (accion->text().startsWith(QLineEdit::tr("&Paste"))) {
      disconnect(accion, &QAction::triggered, this, &QLineEdit::paste);
      pegado = accion;
    }
  if (QAction* elegida = menu->exec(evento->globalPos()); elegida && elegida == pegado) pegar();
}

namespace {
// Focus that moves with another window or a popup menu is no entering or leaving of the box.
bool cambiaDeCaja(const QFocusEvent* evento) {
  return evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason;
}
}  // namespace

void CajaNum::focusInEvent(QFocusEvent* evento) {
  QLineEdit::focusInEvent(evento);
  if (!cambiaDeCaja(evento)) return;
  // A mouse press places the cursor after this event: signal once it has,
  // so that a handler selecting the text is not undone by the press.
  if (evento->reason() == Qt::MouseFocusReason) entradaPendiente_ = true;
  else emit entrada();
}

void CajaNum::focusOutEvent(QFocusEvent* evento) {
  entradaPendiente_ = false;
  if (evento->reason() != Qt::PopupFocusReason) {
    const QString forma = formatear(text());
    if (forma != text()) setText(forma);
  }
  QLineEdit::focusOutEvent(evento);
  if (cambiaDeCaja(evento)) emit salida(evento->reason());
}

void CajaNum::mousePressEvent(QMouseEvent* evento) {
  QLineEdit::mousePressEvent(evento);
  if (entradaPendiente_) {
    entradaPendiente_ = false;
    emit entrada();
  }
}

void CajaNum::mouseReleaseEvent(QMouseEvent* evento) {
  QLineEdit::mouseReleaseEvent(evento);
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit clic();
}

}  // namespace cajanum
