#pragma once

#include <QLineEdit>
#include <QString>

class QKeyEvent;

namespace cajanum {

// Whether a key types its text: not with Alt, Ctrl or Meta held, whose keys
// reach only access keys and shortcuts (AltGr's characters come without them).
bool Tecleada(const QKeyEvent& tecla);
// A character that a line edit would type for a key that types nothing, Alt or
// Meta being held (with Ctrl alone it types nothing and runs its shortcuts):
// such a key is dropped.
bool TecleoIndebido(const QKeyEvent& tecla);

// The amount box. While the user types it takes digits, one decimal comma
// (at most `decimales` digits after it, at most `enteros` before it) and, when
// `signo` is "-", a leading minus; pasted text goes through the same check and
// is taken whole or not at all: an amount too long for the box is refused with
// a tip under it, `AvisoMaximo` followed by the largest amount it takes.
// On leaving, a box that holds a value shows it with exactly `decimales`
// decimals, grouped in thousands when `Formato` groups ("1.234,50"); an empty
// box stays empty. Changing the text from code raises none of its signals.
class CajaNum : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString Text READ text WRITE setText)
  Q_PROPERTY(QString Formato READ formato WRITE setFormato)
  Q_PROPERTY(QString signo READ signo WRITE setSigno)
  Q_PROPERTY(int enteros READ enteros WRITE setEnteros)
  Q_PROPERTY(int decimales READ decimales WRITE setDecimales)
  Q_PROPERTY(QString OldValue READ oldValue WRITE setOldValue)
  Q_PROPERTY(int SelStart READ selStart WRITE setSelStart)
  Q_PROPERTY(int SelLength READ selLength WRITE setSelLength)
  Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)
  Q_PROPERTY(bool FontBold READ fontBold WRITE setFontBold)
  Q_PROPERTY(bool locked READ isReadOnly WRITE setReadOnly)
  Q_PROPERTY(QString AvisoMaximo READ avisoMaximo WRITE setAvisoMaximo)

 public:
  explicit CajaNum(QWidget* parent = nullptr);

  const QString& formato() const { return formato_; }
  void setFormato(const QString& formato) { formato_ = formato; }
  const QString& signo() const { return signo_; }
  void setSigno(const QString& signo) { signo_ = signo; }
  int enteros() const { return enteros_; }
  void setEnteros(int enteros) { enteros_ = enteros; }
  int decimales() const { return decimales_; }
  void setDecimales(int decimales) { decimales_ = decimales; }
  const QString& oldValue() const { return oldValue_; }
  void setOldValue(const QString& valor) { oldValue_ = valor; }
  const QString& avisoMaximo() const { return avisoMaximo_; }
  void setAvisoMaximo(const QString& aviso) { avisoMaximo_ = aviso; }

  int selStart() const;
  void setSelStart(int inicio);  // moves the cursor and clears the selection
  int selLength() const;
  void setSelLength(int longitud);  // selects from SelStart on

  int appearance() const { return hasFrame() ? 1 : 0; }  // 0 flat, 1 sunken
  void setAppearance(int valor) { setFrame(valor != 0); }
  bool fontBold() const { return font().bold(); }
  void setFontBold(bool negrita);

  // The text in the box's display form; `texto` unchanged when it is no amount.
  QString formatear(const QString& texto) const;
  // True when `texto` may stand in the box while the user edits it.
  bool admite(const QString& texto) const;
  // The largest amount the box takes, in its display form ("999.999.999,99").
  QString maximo() const;

 signals:
  void entrada();  // the box gained the focus
  // The box lost the focus, for that reason; its text is already in display form.
  void salida(Qt::FocusReason razon);
  void clic();     // a click inside the box (also the one that gave it the focus)

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  // Puts the clipboard's text in place of the selection, or refuses it whole.
  void pegar();

  QString formato_ = QStringLiteral("###,###,##0.00");
  QString signo_;
  int enteros_ = 13;
  int decimales_ = 2;
  QString oldValue_;
  QString avisoMaximo_;
  bool entradaPendiente_ = false;  // focus came by a mouse press; signalled after the press
};

}  // namespace cajanum
