/*
 * Measures the controls of a window with their own fonts and styles and answers what it finds as
 * lines of text; an empty list means nothing was found. Faltas walks the widget tree from the
 * window, checking visible controls against the window and their parent, then by type. Solapes
 * works apart from that walk: it gathers the drawn rectangles of the captions and the outlines of
 * frames in one coordinate system, then compares them. Both ask isVisibleTo, so what is hidden
 * inside the window is left out.
 */
#include "Revision.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "ventanas/CajaImagen.h"
#include "ventanas/Formulario.h"

namespace {

// The text a control shows: a label shows "&" unless it has a buddy.
QString mostrado(const QLabel* l) { return l->buddy() ? SinMnemonico(l->text()) : l->text(); }

// The room a button's style leaves for its caption.
int anchoTexto(const QAbstractButton* b) {
  QStyleOptionButton opcion;
  opcion.initFrom(b);
  opcion.text = b->text();
  opcion.icon = b->icon();
  opcion.iconSize = b->iconSize();
  // The style gives the caption of a check box or a radio button its own area, since the indicator
  // stands beside it.
  QStyle::SubElement zona = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(b)) zona = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<const QRadioButton*>(b)) zona = QStyle::SE_RadioButtonContents;
  int ancho = b->style()->subElementRect(zona, &opcion, b).width();
  // The picture and a gap of 4 pixels come off the caption's room: 100 pixels with a 16-pixel icon
  // leave 80.
  if (!b->icon().isNull()) ancho -= b->iconSize().width() + 4;
  return ancho;
}

// The room a box leaves for its text: its contents less the margins the box keeps (2 pixels each side).
int anchoTexto(const QLineEdit* caja) {
  QStyleOptionFrame opcion;
  opcion.initFrom(caja);
  opcion.rect = caja->contentsRect();
  opcion.lineWidth = caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja) : 0;
  const QRect zona = caja->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, caja);
  return zona.marginsRemoved(caja->textMargins()).width() - 2 * 2;
}

// One pass over one window: the checks add to faltas_ through anotar, so a second call of faltas()
// would list the same faults again.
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
    // The four texts go in with one arg call, so a "%1" inside one of them is not taken for a
    // place to fill.
    faltas_ << QStringLiteral("%1: %2 (%3): %4").arg(donde_, w->objectName(), QLatin1String(w->metaObject()->className()), falta);
  }

  void recorrer(const QWidget* padre) {
    for (const QObject* o : padre->children()) {
      const auto* w = qobject_cast<const QWidget*>(o);
      // Layouts and other plain objects, windows of their own and hidden controls are passed over
      // together with whatever they hold.
      if (!w || w->isWindow() || !w->isVisibleTo(ventana_)) continue;
      revisar(w);
      // The inner widgets of these controls are not walked: a scroll area's content, for one, may
      // rightly reach beyond what it shows.
      const bool hoja = qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLineEdit*>(w) ||
                        qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
                        w->inherits("QComboBox") || w->inherits("QMenuBar");
      if (!hoja) recorrer(w);
    }
  }

  void revisar(const QWidget* w) {
    // A widget's position is relative to its parent, so it is mapped to the window before it is
    // compared with the window's rect.
    const QRect enVentana(w->mapTo(ventana_, QPoint(0, 0)), w->size());
    if (w->size().isEmpty()) {  // shows nothing: the trigger of a pending action
    } else if (!ventana_->rect().contains(enVentana))
      anotar(w, QStringLiteral("lies outside its window (%1 in %2)").arg(texto(enVentana), texto(ventana_->rect())));
    else if (!w->parentWidget()->rect().contains(w->geometry()))
      anotar(w, QStringLiteral("lies outside its container %1").arg(w->parentWidget()->objectName()));
    if (const auto* l = qobject_cast<const QLabel*>(w)) revisarEtiqueta(l);
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) revisarBoton(b);
    else if (const auto* caja = qobject_cast<const CajaImagen*>(w)) revisarCaja(caja);
    else if (const auto* g = qobject_cast<const QGroupBox*>(w)) revisarMarco(g);
    else if (const auto* caja = qobject_cast<const QLineEdit*>(w)) revisarCaja(caja);
  }

  void revisarEtiqueta(const QLabel* l) {
    // Plain measuring would count the tags of rich text as characters, so such labels are left
    // out.
    if (l->text().isEmpty() || Qt::mightBeRichText(l->text())) return;
    const QString t = mostrado(l);
    if (t.contains(u'&')) anotar(l, QStringLiteral("shows \"&\" in \"%1\"").arg(t));
    const QRect zona = l->contentsRect();
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    // The height of 100000 leaves only the width to limit the text: a wrapped caption then reports
    // the full height it needs, and a single word too long for the line a greater width.
    const QRect ocupa = l->fontMetrics().boundingRect(QRect(0, 0, zona.width(), 100000), flags, t);
    if (ocupa.width() > zona.width() || ocupa.height() > zona.height())
      anotar(l, QStringLiteral("\"%1\" needs %2 and has %3").arg(t, texto(ocupa.size()), texto(zona.size())));
  }

  void revisarBoton(const QAbstractButton* b) {
    const QString t = SinMnemonico(b->text());
    if (t.isEmpty() && b->icon().isNull()) anotar(b, QStringLiteral("shows neither a caption nor a picture"));
    if (t.contains(u'&')) anotar(b, QStringLiteral("shows \"&\""));
    if (t.isEmpty()) return;
    // A check box's caption wraps within its height.
    const int flags = qobject_cast<const QCheckBox*>(b) ? Qt::TextWordWrap : 0;
    const QSize ocupa = b->fontMetrics().boundingRect(QRect(0, 0, anchoTexto(b), 100000), flags, t).size();
    if (ocupa.width() > anchoTexto(b) || ocupa.height() > b->height())
      anotar(b, QStringLiteral("\"%1\" needs %2 and has %3x%4").arg(t, texto(ocupa)).arg(anchoTexto(b)).arg(b->height()));
  }

  void revisarCaja(const CajaImagen* caja) {
    if (!caja->dibujo()) return;  // a picture box that is no button
    bool muestra = false;
    for (const QLabel* l : caja->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      muestra = muestra || (l->isVisibleTo(ventana_) && (!l->pixmap().isNull() || !l->text().isEmpty()));
    if (!muestra) anotar(caja, QStringLiteral("shows neither a caption nor a picture"));
    if (caja->ayuda().isEmpty()) anotar(caja, QStringLiteral("has no tooltip"));
  }

  // A box the user does not type into shows what it holds whole.
  void revisarCaja(const QLineEdit* caja) {
    if (!caja->isReadOnly() || caja->text().isEmpty()) return;
    const int ocupa = caja->fontMetrics().horizontalAdvance(caja->text());
    if (ocupa > anchoTexto(caja))
      anotar(caja, QStringLiteral("\"%1\" needs %2 and has %3").arg(caja->text()).arg(ocupa).arg(anchoTexto(caja)));
  }

  void revisarMarco(const QGroupBox* g) {
    if (g->title().isEmpty()) return;
    // 16 pixels of the frame's width are kept back: a frame of 200 has room for a title of 184.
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
  // Going through global coordinates works even when neither widget is the other's ancestor, which
  // mapTo would require.
  const QRect g(en->mapFromGlobal(forma->mapToGlobal(QPoint(0, 0))), forma->size());
  const QString n = forma->objectName();
  // QRect's right and bottom are its last pixels, so each line is one pixel thick and lies inside
  // the frame: top 20 and height 10 put the bottom line at 29.
  return {{n + " top", QRect(g.left(), g.top(), g.width(), 1)},
          {n + " bottom", QRect(g.left(), g.bottom(), g.width(), 1)},
          {n + " left", QRect(g.left(), g.top(), 1, g.height())},
          {n + " right", QRect(g.right(), g.top(), 1, g.height())}};
}

QStringList Solapes(QWidget* zona) {
  QStringList solapes;
  QList<std::pair<QString, QRect>> textos;
  QList<std::pair<QString, QRect>> lineas;
  for (QWidget* c : zona->findChildren<QWidget*>()) {
    if (c->isWindow() || !c->isVisibleTo(zona)) continue;
    const QRect g(c->mapTo(zona, QPoint(0, 0)), c->size());
    const auto* forma = qobject_cast<const QFrame*>(c);
    // Frames are gathered before the label test below, since a QLabel is a QFrame too and may be a
    // rule without text. Only outlines are kept, so a caption inside a frame does not count as
    // touching it.
    if (qobject_cast<const QGroupBox*>(c) || (c->property("forma").toBool() && forma->frameShape() == QFrame::Box))
      lineas += LineasDe(c, zona);
    const auto* l = qobject_cast<const QLabel*>(c);
    if (!l || l->text().isEmpty()) continue;
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect sitio = l->contentsRect();
    // Measured in the label's own rect, the text comes out where the alignment puts it, not just
    // with its size.
    const QRect texto = l->fontMetrics().boundingRect(sitio, flags, mostrado(l));
    if (!sitio.contains(texto))
      solapes << QStringLiteral("%1 \"%2\" stands out of its label").arg(l->objectName(), l->text());
    // The drawn text is kept, not the label's rect: two labels may overlap as long as their texts
    // stay apart.
    textos.append({l->objectName(), texto.translated(g.topLeft())});
  }
  for (qsizetype i = 0; i < textos.size(); ++i) {
    const auto& [nombre, donde] = textos[i];
    for (qsizetype j = i + 1; j < textos.size(); ++j)
      if (donde.intersects(textos[j].second))
        solapes << QStringLiteral("%1 runs into %2 at %3-%4, %5-%6")
                       .arg(nombre, textos[j].first)
                       .arg(donde.y())
                       .arg(donde.bottom())
                       .arg(textos[j].second.y())
                       .arg(textos[j].second.bottom());
    for (const auto& [linea, sobre] : lineas)
      if (donde.intersects(sobre)) solapes << QStringLiteral("%1 crosses %2").arg(nombre, linea);
  }
  return solapes;
}
