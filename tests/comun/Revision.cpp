/*
 * Judges a window by what it shows, in two ways. Faltas walks the visible widgets and measures
 * each by its kind: its place against window and container, its caption against the room for it.
 * Solapes renders widgets one by one into pixel masks, their ink, gathers these in drawing order,
 * takes away what is covered, and compares each label's text with the rest. Both use Corte, which
 * confirms a text that measures too large by looking for ink at the label's ends. Findings come
 * back as strings, and an empty list means there are none.
 */
#include "Revision.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <span>
#include <vector>

#include "ventanas/CajaImagen.h"
#include "ventanas/Formulario.h"
#include "ventanas/Ventanas.h"

namespace {

// The text a control shows: a label shows "&" unless it has a buddy.
QString mostrado(const QLabel* l) { return l->buddy() ? SinMnemonico(l->text()) : l->text(); }

// The room a button's style leaves for its caption.
int anchoTexto(const QAbstractButton* b) {
  // The style is asked with the button's own state, caption and icon, since the contents area
  // depends on the kind of button. An icon takes its width and a gap of 4: contents of 80 with an
  // icon of 16 leave 60 for the text.
  QStyleOptionButton opcion;
  opcion.initFrom(b);
  opcion.text = b->text();
  opcion.icon = b->icon();
  opcion.iconSize = b->iconSize();
  QStyle::SubElement zona = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(b)) zona = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<const QRadioButton*>(b)) zona = QStyle::SE_RadioButtonContents;
  int ancho = b->style()->subElementRect(zona, &opcion, b).width();
  if (!b->icon().isNull()) ancho -= b->iconSize().width() + 4;
  return ancho;
}

// What a widget draws, alone: its pixels that are not transparent. A label
// with a text draws only the pixels its text changes; a background (a filled
// panel) is seen only where it covers what was drawn before it.
class Tinta {
 public:
  enum Clase { Texto, Linea, Control, Fondo };

  // The widget is rendered and compared pixel by pixel with an empty picture, or, for a label's
  // text, with the same label without its text. What differs is ink.
  Tinta(QWidget* w, const QWidget* zona, Clase clase, int orden)
      : w_(w),
        origen_(w->mapTo(zona, QPoint(0, 0))),
        clase_(clase),
        orden_(orden),
        ancho_(w->width()),
        alto_(w->height()) {
    // A control is drawn with its children, which are parts of it. A CajaImagen is drawn alone,
    // because recogerTintas records its children as inks of their own.
    const bool hijos = clase == Control && !qobject_cast<CajaImagen*>(w);
    const QImage pintado = pintar(w, hijos);
    QImage fondo(w->size(), QImage::Format_ARGB32_Premultiplied);
    fondo.fill(Qt::transparent);
    // The label is blanked for a moment and then restored. Its background and frame appear in both
    // pictures and so cancel out.
    if (auto* l = qobject_cast<QLabel*>(w); l && clase == Texto) {
      const QString texto = l->text();
      l->setText(QString());
      fondo = pintar(w, false);
      l->setText(texto);
    }
    puntos_.assign(size_t(ancho_) * size_t(alto_), false);
    opacos_.assign(size_t(ancho_) * size_t(alto_), false);
    for (int y = 0; y < alto_; ++y) {
      const auto* con = reinterpret_cast<const QRgb*>(pintado.constScanLine(y));
      const auto* sin = reinterpret_cast<const QRgb*>(fondo.constScanLine(y));
      for (int x = 0; x < ancho_; ++x)
        if (con[x] != sin[x]) {
          puntos_[indice(x, y)] = true;
          // A half-transparent pixel, such as the smooth edge of a letter, counts as ink but hides
          // nothing below it.
          opacos_[indice(x, y)] = qAlpha(con[x]) == 255;
        }
    }
    medir();
  }

  // What the widgets drawn later cover of this ink does not show.
  void tapar(std::span<const Tinta> encima) {
    // Only opaque pixels cover, and a text never does: a caption drawn over a line must leave that
    // line in place to be found touching it.
    bool tapada = false;
    for (const Tinta& otra : encima) {
      const QRect zona = extension_ & otra.extension_;
      if (otra.clase_ == Texto || zona.isEmpty()) continue;
      for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
          if (otra.opaco({x, y})) {
            // The opaque mask keeps its mark, but opaco() asks en() first, so the pixel counts for
            // neither.
            puntos_[indice(x - origen_.x(), y - origen_.y())] = false;
            tapada = true;
          }
    }
    if (tapada) medir();
  }

  QWidget* control() const { return w_; }
  Clase clase() const { return clase_; }
  int orden() const { return orden_; }
  // The ink's bounds, in the zone's coordinates; empty when it draws nothing.
  QRect extension() const { return extension_; }
  // Points come in the zone's coordinates and may lie outside the widget, where there is no ink.
  bool en(QPoint p) const {
    const QPoint q = p - origen_;
    return q.x() >= 0 && q.y() >= 0 && q.x() < ancho_ && q.y() < alto_ && puntos_[indice(q.x(), q.y())];
  }
  bool opaco(QPoint p) const { return en(p) && opacos_[indice(p.x() - origen_.x(), p.y() - origen_.y())]; }
  // The pixels of this ink at a distance of at most `distancia` from a pixel of the other.
  QRect cerca(const Tinta& otra, int distancia) const {
    QRect donde;
    // The other's bounds grow by the distance on each side, so the slow search runs only where a
    // neighbour is possible.
    const QRect zona = extension_ & otra.extension_.adjusted(-distancia, -distancia, distancia, distancia);
    for (int y = zona.top(); y <= zona.bottom(); ++y)
      for (int x = zona.left(); x <= zona.right(); ++x)
        if (en({x, y}) && otra.alrededor({x, y}, distancia)) donde |= QRect(x, y, 1, 1);
    return donde;
  }
  // The rows of its label's ends that its ink reaches: `lados` its left and right, else its top and bottom.
  QRect enLosBordes(bool lados) const {
    // The first and last columns or rows of the label itself are looked at, not those of its text
    // area.
    QRect donde;
    for (int y = 0; y < alto_; ++y)
      for (int x = 0; x < ancho_; ++x)
        if ((lados ? x == 0 || x == ancho_ - 1 : y == 0 || y == alto_ - 1) && puntos_[indice(x, y)])
          donde |= QRect(origen_ + QPoint(x, y), QSize(1, 1));
    return donde;
  }

 private:
  // The background is painted only if the widget fills it itself; otherwise it stays transparent
  // and does not count as ink.
  static QImage pintar(QWidget* w, bool hijos) {
    QImage imagen(w->size(), QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QWidget::RenderFlags como;
    if (hijos) como |= QWidget::DrawChildren;
    if (w->autoFillBackground()) como |= QWidget::DrawWindowBackground;
    w->render(&imagen, QPoint(), QRegion(), como);
    return imagen;
  }
  size_t indice(int x, int y) const { return size_t(y) * size_t(ancho_) + size_t(x); }
  void medir() {
    // Starts again from an empty rectangle, so that bounds can shrink after tapar() has removed
    // pixels.
    extension_ = QRect();
    for (int y = 0; y < alto_; ++y)
      for (int x = 0; x < ancho_; ++x)
        if (puntos_[indice(x, y)]) extension_ |= QRect(origen_ + QPoint(x, y), QSize(1, 1));
  }
  // The neighbourhood is a square, so diagonals count. At distance 2, pixels in columns 10 and 12
  // are near, with one blank between them; 10 and 13 are not.
  bool alrededor(QPoint p, int distancia) const {
    for (int dy = -distancia; dy <= distancia; ++dy)
      for (int dx = -distancia; dx <= distancia; ++dx)
        if (en(p + QPoint(dx, dy))) return true;
    return false;
  }

  QWidget* w_;
  QPoint origen_;
  Clase clase_;
  int orden_;
  int ancho_, alto_;
  std::vector<bool> puntos_, opacos_;  // by rows
  QRect extension_;
};

// Where pixels stand: their rows and their columns.
QString filas(const QRect& r) {
  return QStringLiteral("rows %1-%2, x %3-%4").arg(r.top()).arg(r.bottom()).arg(r.left()).arg(r.right());
}

// A label's text that is cut by its label's ends where it would go on: wider
// (or, wrapped, taller) than its room, and its ink at those ends.
QString Corte(const QLabel* l, const Tinta& tinta) {
  // Measuring alone is not enough: the text must also reach the ends where it would go on. A text
  // 120 wide in a zone of 100 is looked for at the left and right; one that wraps within the width
  // but is too tall, at the top and bottom.
  if (!TextoCortado(l)) return {};
  const QRect zona = ZonaTexto(l);
  const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
  const bool ancho = l->fontMetrics().boundingRect(zona, flags, mostrado(l)).width() > zona.width();
  const QRect donde = tinta.enLosBordes(ancho);
  if (donde.isEmpty()) return {};
  return QStringLiteral("\"%1\" is cut by its label's end at %2").arg(mostrado(l), filas(donde));
}

// Takes a label that can be changed, because making its ink blanks the text for a moment.
QString Corte(QLabel* l, const QWidget* zona) { return Corte(l, Tinta(l, zona, Tinta::Texto, 0)); }

// One pass over one window: recorrer() finds the widgets, revisar() picks the checks for each, and
// anotar() collects what they find. Faults add up in the object, so each pass needs a new one.
class Revision {
 public:
  Revision(QWidget* ventana, QString donde) : ventana_(ventana), donde_(std::move(donde)) {}

  QStringList faltas() {
    if (ventana_->windowTitle().contains(u'&')) anotar(ventana_, QStringLiteral("the title shows \"&\""));
    recorrer(ventana_);
    return faltas_;
  }

 private:
  void anotar(const QWidget* w, const QString& falta) {
    faltas_ << QStringLiteral("%1: %2 (%3): %4").arg(donde_, w->objectName(), QLatin1String(w->metaObject()->className()), falta);
  }

  void recorrer(const QWidget* padre) {
    for (const QObject* o : padre->children()) {
      const auto* w = qobject_cast<const QWidget*>(o);
      // isVisibleTo() tells whether a widget would show along with the window, so the window
      // itself need not be on screen.
      if (!w || w->isWindow() || !w->isVisibleTo(ventana_)) continue;
      revisar(w);
      // The insides of these belong to the toolkit, or are checked with the widget itself, so the
      // walk stops here.
      const bool hoja = qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLineEdit*>(w) ||
                        qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
                        w->inherits("QComboBox") || w->inherits("QMenuBar");
      if (!hoja) recorrer(w);
    }
  }

  void revisar(const QWidget* w) {
    // A widget outside the window is reported for that alone; its container is looked at only when
    // the window holds it.
    const QRect enVentana(w->mapTo(ventana_, QPoint(0, 0)), w->size());
    if (w->size().isEmpty()) {  // shows nothing: the trigger of a pending action
    } else if (!ventana_->rect().contains(enVentana))
      anotar(w, QStringLiteral("lies outside its window (%1 in %2)").arg(texto(enVentana), texto(ventana_->rect())));
    else if (!w->parentWidget()->rect().contains(w->geometry()))
      anotar(w, QStringLiteral("lies outside its container %1").arg(w->parentWidget()->objectName()));
    // The kind decides the check. The cast away from const is for the label's ink, which needs its
    // text changed and put back.
    if (const auto* l = qobject_cast<const QLabel*>(w)) revisarEtiqueta(const_cast<QLabel*>(l));
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) revisarBoton(b);
    else if (const auto* caja = qobject_cast<const CajaImagen*>(w)) revisarCaja(caja);
    else if (const auto* g = qobject_cast<const QGroupBox*>(w)) revisarMarco(g);
    else if (const auto* caja = qobject_cast<const QLineEdit*>(w)) revisarCaja(caja);
  }

  void revisarEtiqueta(QLabel* l) {
    if (l->text().isEmpty()) return;
    // With a buddy the mnemonic mark has been taken out already, so an "&" found here is one the
    // user sees.
    if (const QString t = mostrado(l); t.contains(u'&')) anotar(l, QStringLiteral("shows \"&\" in \"%1\"").arg(t));
    if (const QString corte = Corte(l, ventana_); !corte.isEmpty()) anotar(l, corte);
  }

  void revisarBoton(const QAbstractButton* b) {
    const QString t = SinMnemonico(b->text());
    if (t.isEmpty() && b->icon().isNull()) anotar(b, QStringLiteral("shows neither a caption nor a picture"));
    if (t.contains(u'&')) anotar(b, QStringLiteral("shows \"&\""));
    if (t.isEmpty()) return;
    // A check box's caption wraps within its height.
    const int flags = qobject_cast<const QCheckBox*>(b) ? Qt::TextWordWrap : 0;
    // The height given is practically without limit, so a wrapped caption shows how tall it wants
    // to be. Two lines of 15 need 30 and are reported on a button 25 high.
    const QSize ocupa = b->fontMetrics().boundingRect(QRect(0, 0, anchoTexto(b), 100000), flags, t).size();
    if (ocupa.width() > anchoTexto(b) || ocupa.height() > b->height())
      anotar(b, QStringLiteral("\"%1\" needs %2 and has %3x%4").arg(t, texto(ocupa)).arg(anchoTexto(b)).arg(b->height()));
  }

  void revisarCaja(const CajaImagen* caja) {
    if (!caja->dibujo()) return;  // a picture box that is no button
    bool muestra = false;
    // One visible label with a picture or a text is enough; hidden ones do not count.
    for (const QLabel* l : caja->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      muestra = muestra || (l->isVisibleTo(ventana_) && (!l->pixmap().isNull() || !l->text().isEmpty()));
    if (!muestra) anotar(caja, QStringLiteral("shows neither a caption nor a picture"));
    if (caja->ayuda().isEmpty()) anotar(caja, QStringLiteral("has no tooltip"));
  }

  // A box the user does not type into shows what it holds whole.
  void revisarCaja(const QLineEdit* caja) {
    if (caja->isReadOnly() && TextoCortado(caja)) anotar(caja, QStringLiteral("cuts \"%1\"").arg(caja->text()));
  }

  void revisarMarco(const QGroupBox* g) {
    if (g->title().isEmpty()) return;
    // The title may take the frame's width less 16: in a frame 200 wide, 184 fits and 185 is
    // reported.
    if (g->fontMetrics().horizontalAdvance(SinMnemonico(g->title())) > g->width() - 16)
      anotar(g, QStringLiteral("its title \"%1\" is wider than the frame").arg(g->title()));
  }

  static QString texto(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  }
  static QString texto(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

  QWidget* ventana_;
  QString donde_;
  QStringList faltas_;
};

}  // namespace

QStringList Faltas(QWidget* ventana, const QString& donde) { return Revision(ventana, donde).faltas(); }

QList<std::pair<QString, QRect>> LineasDe(const QWidget* forma, const QWidget* en) {
  // Goes through global coordinates, so neither widget has to contain the other.
  const QRect g(en->mapFromGlobal(forma->mapToGlobal(QPoint(0, 0))), forma->size());
  const QString n = forma->objectName();
  // bottom() and right() are the last row and column inside the rectangle: a frame at 10 with
  // height 20 has its bottom line at 29.
  return {{n + " top", QRect(g.left(), g.top(), g.width(), 1)},
          {n + " bottom", QRect(g.left(), g.bottom(), g.width(), 1)},
          {n + " left", QRect(g.left(), g.top(), 1, g.height())},
          {n + " right", QRect(g.right(), g.top(), 1, g.height())}};
}

namespace {

// Two inks touch when no more than one blank pixel stands between them.
constexpr int Toque = 2;

// The inks of what `padre` shows inside `zona`, in the order they are drawn:
// the texts of labels, the lines of frames and shapes (a filled shape is a
// background), and the controls, whole; a picture button's parts on their own.
void recogerTintas(QWidget* padre, const QWidget* zona, std::vector<Tinta>& tintas) {
  // Children are listed from the lowest to the topmost and a parent is recorded before them, so a
  // later place in the vector means drawn later.
  for (QObject* o : padre->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->isVisibleTo(zona) || w->size().isEmpty()) continue;
    // The place this ink takes in the vector, if it gets one; Solapes compares these numbers to
    // tell what lies above what.
    const int orden = int(tintas.size());
    auto* l = qobject_cast<QLabel*>(w);
    auto* marco = qobject_cast<QFrame*>(w);
    if (l && !l->text().isEmpty()) {
      tintas.emplace_back(w, zona, Tinta::Texto, orden);
    } else if (l || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
               qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w)) {
      tintas.emplace_back(w, zona, Tinta::Control, orden);
    } else if (qobject_cast<CajaImagen*>(w)) {
      tintas.emplace_back(w, zona, Tinta::Control, orden);
      recogerTintas(w, zona, tintas);
    } else {
      // A filled widget is recorded as a background only, even if it has a frame too.
      if (w->autoFillBackground()) tintas.emplace_back(w, zona, Tinta::Fondo, orden);
      else if (qobject_cast<QGroupBox*>(w) || (marco && marco->frameShape() != QFrame::NoFrame))
        tintas.emplace_back(w, zona, Tinta::Linea, orden);
      recogerTintas(w, zona, tintas);
    }
  }
}

}  // namespace

QStringList Solapes(QWidget* zona) {
  std::vector<Tinta> tintas;
  recogerTintas(zona, zona, tintas);
  // Lines and controls lose what later inks hide, so that a text is not blamed for touching
  // something nobody sees. Texts stay whole, since a covered caption is itself a fault to report.
  for (size_t i = 0; i < tintas.size(); ++i)
    if (tintas[i].clase() == Tinta::Linea || tintas[i].clase() == Tinta::Control)
      tintas[i].tapar(std::span(tintas).subspan(i + 1));
  QStringList solapes;
  for (const Tinta& texto : tintas) {
    if (texto.clase() != Tinta::Texto) continue;
    // Holds because recogerTintas gives the text class to labels only.
    auto* l = static_cast<QLabel*>(texto.control());
    if (const QString corte = Corte(l, texto); !corte.isEmpty()) solapes << l->objectName() + u' ' + corte;
    for (const Tinta& otra : tintas) {
      // Two captions are compared once, from the one drawn first. A background drawn earlier is
      // what the text stands on, while a later one hides it. A label inside a control, such as a
      // picture button's caption, belongs there.
      if (&otra == &texto || (otra.clase() == Tinta::Texto && otra.orden() < texto.orden()) ||
          (otra.clase() == Tinta::Fondo && otra.orden() < texto.orden()) || otra.control()->isAncestorOf(l) ||
          l->isAncestorOf(otra.control()))
        continue;
      const QRect donde = texto.cerca(otra, Toque);
      if (donde.isEmpty()) continue;
      // A background that gets this far was drawn later, so it falls under "is covered by";
      // "stands on" is left for a control drawn before the text.
      const char* como = otra.clase() == Tinta::Texto  ? "runs into"
                         : otra.clase() == Tinta::Linea ? "touches the line of"
                         : otra.orden() > texto.orden() ? "is covered by"
                                                         : "stands on";
      solapes << QStringLiteral("%1 \"%2\" %3 %4 at %5")
                     .arg(l->objectName(), mostrado(l), QLatin1String(como), otra.control()->objectName(),
                          filas(donde));
    }
  }
  return solapes;
}
