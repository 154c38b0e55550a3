#include "ventanas/Formulario.h"

#include "ventanas/Dato.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTreeWidget>
#include <algorithm>

#include "cajanum/CajaNum.h"
#include "servicios/Cadenas.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Ventanas.h"
#include "ventanas/Paleta.h"

QFont FuenteVentanas() {
  QFont fuente(QStringLiteral("Liberation Sans"));
  fuente.setPixelSize(11);
  return fuente;
}

QString Texto::texto() const {
  if (fijo) return QString::fromUtf8(fijo);
  return id ? CadenaIdioma(id) : QString();
}

QString SinMnemonico(const QString& texto) {
  QString visto;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i] == u'&' && i + 1 < texto.size()) ++i;
    visto += texto[i];
  }
  return visto;
}

namespace {

// A dotted focus frame along the rectangle's inside, two pixels wide in the
// highlight's colour, so that it is seen at a glance on the smallest control.
void DibujarMarcoPunteado(QPainter& pintor, const QRect& rectangulo, const QPalette& colores) {
  constexpr int Grosor = 2;
  QPen lapiz(colores.color(QPalette::Active, QPalette::Highlight), Grosor);
  lapiz.setDashPattern({1, 1});
  lapiz.setCapStyle(Qt::FlatCap);
  lapiz.setJoinStyle(Qt::MiterJoin);
  pintor.setPen(lapiz);
  pintor.setBrush(Qt::NoBrush);
  pintor.drawRect(QRectF(rectangulo).adjusted(Grosor / 2.0, Grosor / 2.0, -Grosor / 2.0, -Grosor / 2.0));
}

// A check box whose caption wraps within its width, as the designs' boxes of
// two lines want; a click anywhere on it ticks it. Focused, its caption shows
// the dotted focus frame, however the focus came.
class CasillaZuno : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QString texto = opcion.text;
    opcion.text.clear();
    pintor.drawControl(QStyle::CE_CheckBox, opcion);
    opcion.text = texto;
    const QRect contenido = style()->subElementRect(QStyle::SE_CheckBoxContents, &opcion, this);
    constexpr int Alineacion = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    pintor.drawItemText(contenido, Alineacion, palette(), isEnabled(), texto, QPalette::WindowText);
    if (hasFocus() && !texto.isEmpty())
      DibujarMarcoPunteado(pintor, fontMetrics().boundingRect(contenido, Alineacion, texto).adjusted(-4, -2, 2, 2) & rect(),
                           palette());
  }
  bool hitButton(const QPoint& punto) const override { return rect().contains(punto); }
};

}  // namespace

namespace tipo {

QWidget* Etiqueta(QWidget* padre) {
  auto* l = new QLabel(padre);
  l->setTextFormat(Qt::PlainText);  // a caption shows user data as typed, never as markup
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

// A disabled box's text stays readable on the pale colours the windows give such boxes.
QWidget* CajaTexto(QWidget* padre) {
  auto* caja = new QLineEdit(padre);
  QPalette paleta = caja->palette();
  paleta.setColor(QPalette::Disabled, QPalette::Text, QColor(0x48, 0x48, 0x48));
  caja->setPalette(paleta);
  return caja;
}

QWidget* TextoMultilinea(QWidget* padre) {
  auto* t = new QPlainTextEdit(padre);
  t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return t;
}

QWidget* Boton(QWidget* padre) { return new QPushButton(padre); }
QWidget* Casilla(QWidget* padre) { return new CasillaZuno(padre); }
QWidget* Opcion(QWidget* padre) { return new QRadioButton(padre); }
QWidget* Marco(QWidget* padre) { return new QGroupBox(padre); }
QWidget* Imagen(QWidget* padre) { return new QLabel(padre); }
QWidget* CajaImagen(QWidget* padre) { return new ::CajaImagen(padre); }
QWidget* BotonImagen(QWidget* padre, Dibujo dibujo) { return new ::CajaImagen(padre, dibujo); }

namespace {
constexpr const char* PropiedadMarcoConFoco = "marcoConFoco";
}  // namespace

QWidget* ConMarcoPunteado(QWidget* boton) {
  boton->setProperty(PropiedadMarcoConFoco, true);
  return boton;
}

QWidget* Forma(QWidget* padre) {
  auto* f = new QFrame(padre);
  f->setFrameShape(QFrame::Box);
  f->setProperty("forma", true);
  f->setAttribute(Qt::WA_TransparentForMouseEvents);
  return f;
}

namespace {
QWidget* Relleno(QWidget* padre, const QColor& color) {
  auto* f = static_cast<QFrame*>(Forma(padre));
  f->setFrameShape(QFrame::NoFrame);
  QPalette paleta = f->palette();
  paleta.setColor(QPalette::Window, color);
  f->setPalette(paleta);
  f->setAutoFillBackground(true);
  return f;
}

// A button's dotted focus frame.
class MarcoPunteado : public QFrame {
 public:
  explicit MarcoPunteado(QWidget* padre) : QFrame(padre) {
    setProperty("forma", true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    DibujarMarcoPunteado(pintor, rect(), palette());
  }
};
}  // namespace

QWidget* Panel(QWidget* padre) { return Relleno(padre, QColor(paleta::GrisCerrado)); }
QWidget* Barra(QWidget* padre) { return Relleno(padre, QColor(0x00, 0x00, 0x80)); }

QWidget* CajaNumerica(QWidget* padre, int enteros) {
  auto* caja = new cajanum::CajaNum(padre);
  caja->setEnteros(enteros);
  caja->setAvisoMaximo(CadenaIdioma(456));
  return caja;
}

QWidget* CajaCalculada(QWidget* padre, int enteros) {
  QWidget* caja = CajaNumerica(padre, enteros);
  static_cast<cajanum::CajaNum*>(caja)->setReadOnly(true);
  caja->setFocusPolicy(Qt::NoFocus);
  return caja;
}

QWidget* Contenedor(QWidget* padre) {
  auto* contenedor = new QWidget(padre);
  contenedor->setProperty(PropiedadContenedor, true);
  return contenedor;
}

QWidget* ListaVista(QWidget* padre) {
  auto* l = new QTreeWidget(padre);
  l->setRootIsDecorated(false);
  l->setUniformRowHeights(true);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return l;
}

}  // namespace tipo

namespace {

constexpr int Margen = 8;    // pixels between the controls and the window's right and bottom edges
constexpr int Holgura = 4;   // pixels a growing control keeps from its neighbour or its container's edge
constexpr int Lado = 16;     // a picture button's picture beside its caption
constexpr int IzquierdaImagen = 4, IzquierdaEtiqueta = 22;

bool esForma(const QWidget* w) { return w->property("forma").toBool(); }

// The window a widget shows in: a top-level window or the child of a window of the main window's area.
bool esVentana(const QWidget* w) { return w->isWindow() || MarcoDe(w); }

// A label's text as it shows: with a buddy "&" marks the access letter.
QString mostrado(const QLabel* l) { return l->buddy() ? SinMnemonico(l->text()) : l->text(); }

bool esTexto(const QLabel* l) { return !l->text().isEmpty() && l->pixmap().isNull(); }

// The size the label's text takes in a width (wrapped when the label wraps).
QSize tamanoTexto(const QLabel* l, int ancho) {
  const int flags = (l->wordWrap() ? Qt::TextWordWrap : 0) | int(l->alignment());
  return l->fontMetrics().boundingRect(QRect(0, 0, ancho, 100000), flags, mostrado(l)).size();
}

bool cabe(const QLabel* l) {
  const QSize zona = l->contentsRect().size();
  const QSize t = tamanoTexto(l, zona.width());
  return t.width() <= zona.width() && t.height() <= zona.height();
}

// How wide a control may grow: to the nearest control at its right that shares
// its rows, else to its container's edge; in its window, to the window's edge
// for a control that can wrap its caption, and without limit for one that cannot.
int anchoDisponible(const QWidget* w, bool envuelve) {
  const QWidget* padre = w->parentWidget();
  int limite = padre->width() - (esVentana(padre) ? Margen : Holgura);
  if (esVentana(padre) && !envuelve) limite = QWIDGETSIZE_MAX / 2;
  const QRect g = w->geometry();
  for (const QObject* o : padre->children()) {
    const auto* v = qobject_cast<const QWidget*>(o);
    if (!v || v == w || v->isWindow() || v->isHidden() || esForma(v)) continue;
    const QRect h = v->geometry();
    if (h.left() <= g.left() || h.top() > g.bottom() || h.bottom() < g.top()) continue;
    limite = std::min(limite, h.left() - Holgura);
  }
  return std::max(w->width(), limite - g.left());
}

// A picture box of another width: its focus frame spans it, and a picture alone stays in its middle.
void redimensionarCaja(::CajaImagen* caja, int ancho) {
  for (QObject* o : caja->children())
    if (auto* forma = qobject_cast<QWidget*>(o); forma && esForma(forma) && forma->width() == caja->width())
      forma->resize(ancho, forma->height());
  if (QLabel* imagen = caja->imagen(); imagen && !caja->etiqueta())
    imagen->move(imagen->x() + (ancho - caja->width()) / 2, imagen->y());
  caja->resize(ancho, caja->height());
}

// A caption inside a picture box widens the box, as far as its neighbours allow.
void ensancharCaja(::CajaImagen* caja, QLabel* etiqueta, int anchoEtiqueta) {
  const int falta = etiqueta->x() + anchoEtiqueta + Holgura - caja->width();
  if (falta <= 0) return;
  redimensionarCaja(caja, std::min(caja->width() + falta, anchoDisponible(caja, false)));
}

void encajarEtiqueta(QLabel* l) {
  if (!esTexto(l) || cabe(l)) return;
  const int margenes = l->width() - l->contentsRect().width();
  const int enUnaLinea = tamanoTexto(l, 100000).width() + margenes;
  // A label in a picture box is its caption: it stays on one line.
  auto* caja = qobject_cast<::CajaImagen*>(l->parentWidget());
  if (caja) ensancharCaja(caja, l, enUnaLinea);
  const int ancho = std::min(enUnaLinea, anchoDisponible(l, !caja));
  if (ancho > l->width()) l->resize(ancho, l->height());
  if (cabe(l)) return;
  if (!caja) l->setWordWrap(true);
  const int alto = tamanoTexto(l, l->contentsRect().width()).height() + l->height() - l->contentsRect().height();
  if (alto > l->height()) l->resize(l->width(), alto);
}

// A button widens to its caption; a check box then wraps it and grows downwards.
void encajarBoton(QAbstractButton* b) {
  const QSize pide = b->sizeHint();
  const int ancho = std::max(b->width(), std::min(pide.width(), anchoDisponible(b, qobject_cast<QCheckBox*>(b))));
  int alto = std::max(b->height(), pide.height());
  if (ancho < pide.width() && qobject_cast<QCheckBox*>(b)) {
    QStyleOptionButton opcion;
    opcion.initFrom(b);
    opcion.rect.setWidth(ancho);
    opcion.text = b->text();
    const int texto = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcion, b).width();
    alto = std::max(alto, b->fontMetrics()
                              .boundingRect(QRect(0, 0, texto, 100000), Qt::TextWordWrap, SinMnemonico(b->text()))
                              .height());
  }
  b->resize(ancho, alto);
}

// The window grows by what it lacks; a window of the main window's area
// grows its frame, as far as the area allows, and in its scrolling frame
// keeps the size that holds its controls, scrolling beyond.
void crecer(QWidget* ventana, QSize falta) {
  if (falta.width() <= 0 && falta.height() <= 0) return;
  falta = falta.expandedTo(QSize(0, 0));
  if (QMdiSubWindow* marco = MarcoDe(ventana)) {
    if (marco != ventana->parentWidget()) ventana->setMinimumSize(ventana->minimumSize().expandedTo(ventana->size() + falta));
    RedimensionarMarco(marco, marco->size() + falta);
  } else if (ventana->minimumSize() == ventana->maximumSize()) {
    ventana->setFixedSize(ventana->size() + falta);
  } else {
    // Measured first: a larger minimum already grows the window.
    const QSize medida = ventana->size() + falta;
    ventana->setMinimumSize(ventana->minimumSize().expandedTo(medida));
    ventana->resize(medida);
  }
}

// What a widget must measure to hold its children, with a margin in a window;
// a list opened over the other controls (a pick list) is not held.
QSize contenido(const QWidget* w) {
  QRect todo;
  for (const QObject* o : w->children())
    if (const auto* v = qobject_cast<const QWidget*>(o);
        v && !v->isWindow() && !v->isHidden() && !v->property(PropiedadSuperpuesto).toBool())
      todo |= v->geometry();
  const int margen = esVentana(w) ? Margen : 0;
  return QSize(todo.right() + 1 + margen, todo.bottom() + 1 + margen);
}

// A caption that fitted its label on one line, `antes` pixels wide, and no
// longer fits it narrower takes the room it needs from the blank start of
// a label at its right, whose text then begins just after it.
void conservarLinea(QLabel* l, int antes) {
  const int pide = tamanoTexto(l, 100000).width() + l->width() - l->contentsRect().width();
  if (!esTexto(l) || pide <= l->width() || pide > antes) return;
  const QRect g = l->geometry();
  const int izquierda = g.left() + pide + Holgura / 2;  // where the labels at its right begin
  QList<QLabel*> vecinas;
  for (QObject* o : l->parentWidget()->children()) {
    auto* vecina = qobject_cast<QLabel*>(o);
    if (!vecina || vecina == l || vecina->isHidden()) continue;
    const QRect h = vecina->geometry();
    if (h.left() <= g.left() || h.left() >= izquierda || h.top() > g.bottom() || h.bottom() < g.top()) continue;
    if (izquierda + tamanoTexto(vecina, 100000).width() > h.right()) return;
    vecinas << vecina;
  }
  for (QLabel* vecina : std::as_const(vecinas)) {
    const QRect h = vecina->geometry();
    vecina->setGeometry(izquierda, h.top(), h.right() + 1 - izquierda, h.height());
  }
  l->resize(pide, l->height());
}

// A part (a page) placed in a container of a window.
bool esParte(const QWidget* w) {
  return !esVentana(w) && w->parentWidget() && w->parentWidget()->property(PropiedadContenedor).toBool();
}

// The width a window's controls may take without a sideways scroll: in a
// scrolling frame of the main window's area, what the frame shows (beside
// its vertical scroll bar when it needs one); for a part, what its window
// may take less where the part begins in it; else no limit (0).
int anchoSinDesplazar(const QWidget* ventana) {
  if (!esParte(ventana)) return AnchoSinDesplazar(ventana, contenido(ventana).height());
  const QWidget* exterior = ventana->parentWidget();
  while (exterior && !esVentana(exterior)) exterior = exterior->parentWidget();
  const int ancho = exterior ? anchoSinDesplazar(exterior) : 0;
  return ancho > 0 ? ancho - Margen - ventana->mapTo(exterior, QPoint(0, 0)).x() : 0;
}

// A window wider than `ancho` closes up its controls sideways to fit it:
// places and widths scaled alike, a picture box's caption narrower with it,
// and a caption kept on its line; the pick lists, which open over the
// others, keep theirs. A container is narrowed with the rest, and the part
// it holds then closes up in its turn. One whose controls fit keeps them.
bool estrechar(QWidget* ventana, int ancho) {
  const int margen = esVentana(ventana) ? Margen : 0;
  const int mide = contenido(ventana).width();
  if (ancho <= margen) return false;
  // A window (or part) whose controls fit is no wider than the area.
  if (mide <= ancho) {
    if (ventana->width() > ancho) {
      ventana->setMinimumWidth(mide);
      ventana->resize(ancho, ventana->height());
    }
    return false;
  }
  QList<std::pair<QWidget*, int>> controles;  // and the width each had
  for (QObject* o : ventana->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || w->property(PropiedadSuperpuesto).toBool()) continue;
    controles.append({w, w->width()});
  }
  const double escala = double(ancho - margen) / (mide - margen);
  for (const auto& [w, antes] : std::as_const(controles)) {
    const QRect g = w->geometry();
    const int izquierda = qRound(g.left() * escala), nuevo = qRound((g.right() + 1) * escala) - izquierda;
    if (auto* caja = qobject_cast<::CajaImagen*>(w)) {
      if (QLabel* etiqueta = caja->etiqueta()) etiqueta->resize(etiqueta->width() + nuevo - antes, etiqueta->height());
      redimensionarCaja(caja, nuevo);
    }
    w->setGeometry(izquierda, g.top(), nuevo, g.height());
  }
  for (const auto& [w, antes] : std::as_const(controles))
    if (auto* l = qobject_cast<QLabel*>(w)) conservarLinea(l, antes);
  const int anchoVentana = contenido(ventana).width();
  ventana->setMinimumWidth(anchoVentana);
  ventana->resize(anchoVentana, ventana->height());
  // The parts in its containers fit themselves to what is left.
  for (const auto& [w, antes] : std::as_const(controles))
    if (w->property(PropiedadContenedor).toBool())
      for (QWidget* parte : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QEvent pedir(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(parte, &pedir);
      }
  return true;
}

// The widget and every container above it, up to its window, grow to hold what they hold.
void contener(QWidget* w) {
  for (; w; w = w->parentWidget()) {
    const QSize falta = contenido(w) - w->size();
    if (esVentana(w)) {
      crecer(w, falta);
      return;
    }
    if (falta.width() > 0 || falta.height() > 0) w->resize(w->size().expandedTo(contenido(w)));
  }
}

// Fits the form again whenever the window shows or a caption in it changes.
}  // namespace

class Formulario::Encaje : public QObject {
 public:
  Encaje(QWidget* ventana, const Formulario* formulario) : QObject(ventana), formulario_(formulario) {}
  // The window's frame resized: the area it shows in may have changed.
  bool eventFilter(QObject* objeto, QEvent* e) override {
    const bool ventana = objeto == parent();
    if ((e->type() == QEvent::Show && ventana) || e->type() == QEvent::LayoutRequest ||
        (e->type() == QEvent::Resize && !ventana && qobject_cast<QMdiSubWindow*>(objeto)))
      formulario_->encajar();
    return QObject::eventFilter(objeto, e);
  }

 private:
  const Formulario* formulario_;
};

void RotuloDeMarco(QLabel* etiqueta) {
  QPalette colores = etiqueta->palette();
  colores.setColor(QPalette::WindowText, QColor(paleta::Gris));
  etiqueta->setPalette(colores);
  QFont letra = etiqueta->font();
  letra.setBold(true);
  etiqueta->setFont(letra);
}

void PonerDato(QLabel* etiqueta, const QString& texto) {
  etiqueta->setWordWrap(false);
  const int margenes = etiqueta->width() - ZonaTexto(etiqueta).width();
  const int pide = etiqueta->fontMetrics().horizontalAdvance(texto) + margenes;
  if (pide > etiqueta->width())
    etiqueta->resize(std::min(pide, anchoDisponible(etiqueta, true)), etiqueta->height());
  const int ancho = ZonaTexto(etiqueta).width();
  const QFontMetrics& medida = etiqueta->fontMetrics();
  const bool cortado = TextoCortado(medida, texto, ancho);
  etiqueta->setText(cortado ? medida.elidedText(texto, Qt::ElideRight, ancho) : texto);
  etiqueta->setToolTip(cortado ? texto : QString());
}

void PonerTexto(QWidget* control, const QString& texto) {
  if (auto* l = qobject_cast<QLabel*>(control)) {
    l->setText(texto);
    if (texto.contains(u'&') && !l->buddy()) {
      QWidget* siguiente = l->nextInFocusChain();
      if (siguiente && siguiente != l && siguiente != l->window() && siguiente->window() == l->window())
        l->setBuddy(siguiente);
    }
  } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
    b->setText(texto);
  } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
    g->setTitle(texto);
  } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
    e->setText(texto);
  } else if (auto* t = qobject_cast<QPlainTextEdit*>(control)) {
    t->setPlainText(texto);
  } else {
    control->setWindowTitle(texto);
  }
}

Formulario::Formulario(QWidget* ventana, std::span<const Control> diseno)
    : ventana_(ventana), encaje_(new Encaje(ventana, this)) {
  ventana->setFont(FuenteVentanas());
  ventana->installEventFilter(encaje_);
  for (const Control& c : diseno) {
    crear(c);
    if (c.contenedor) control(QString::fromUtf8(c.contenedor))->installEventFilter(encaje_);
  }
  for (QWidget* w : std::as_const(controles_))
    if (qobject_cast<::CajaImagen*>(w)) w->installEventFilter(encaje_);
  // A caption's access letter moves the focus to the picture box that holds
  // the label, or else to the next control of the design.
  for (qsizetype i = 0; i < controles_.size(); ++i) {
    auto* etiqueta = qobject_cast<QLabel*>(controles_[i]);
    if (!etiqueta || etiqueta->buddy() || !etiqueta->text().contains(u'&')) continue;
    if (auto* caja = qobject_cast<::CajaImagen*>(etiqueta->parentWidget()))
      etiqueta->setBuddy(caja);
    else if (i + 1 < controles_.size())
      etiqueta->setBuddy(controles_[i + 1]);
  }
  encajar();
}

Formulario::~Formulario() { delete encaje_; }

void Formulario::crear(const Control& c) {
  QWidget* padre = c.contenedor ? control(QString::fromUtf8(c.contenedor)) : ventana_;
  QWidget* w = c.tipo(padre);
  w->setObjectName(QString::fromUtf8(c.nombre));
  w->setProperty("Tag", QString::fromUtf8(c.tag));
  auto* caja = qobject_cast<::CajaImagen*>(w);
  const bool conPartes = caja && caja->dibujo();
  if (!c.texto.vacio() && !conPartes) PonerTexto(w, c.texto.texto());
  if (c.width == 0 || c.height == 0) w->adjustSize();
  w->setGeometry(Pixeles(c.left), Pixeles(c.top), c.width ? Pixeles(c.width) : w->width(),
                 c.height ? Pixeles(c.height) : w->height());
  // The shapes of a picture box are its focus frame.
  if (esForma(w) && qobject_cast<::CajaImagen*>(padre)) w->hide();
  if (auto* l = qobject_cast<QLabel*>(w); l && !c.texto.vacio() && qobject_cast<QGroupBox*>(padre)) RotuloDeMarco(l);
  anadir(w, conPartes ? Texto() : c.texto);
  if (conPartes) crearPartes(c, caja);
}

// A picture button's image, caption (the row's) and focus frame.
void Formulario::crearPartes(const Control& c, ::CajaImagen* caja) {
  const QString sufijo = QString::fromUtf8(c.nombre).mid(3);
  const auto nombre = [&](const char* prefijo, const char* propio) {
    return propio ? QString::fromUtf8(propio) : QLatin1String(prefijo) + sufijo;
  };
  const QIcon icono = Icono(*caja->dibujo());
  const QRect zona = caja->rect();
  auto* imagen = new QLabel(caja);
  imagen->setObjectName(nombre("img", c.partes ? c.partes->imagen : nullptr));
  imagen->setScaledContents(true);
  QLabel* etiqueta = nullptr;
  if (caja->conTexto()) {
    const int lado = std::min(Lado, zona.height() - 2);
    imagen->setGeometry(IzquierdaImagen, (zona.height() - lado) / 2, lado, lado);
    etiqueta = new QLabel(caja);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setObjectName(nombre("lbl", c.partes ? c.partes->etiqueta : nullptr));
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    etiqueta->setGeometry(IzquierdaEtiqueta, 0, zona.width() - IzquierdaEtiqueta - 2, zona.height());
    etiqueta->setBuddy(caja);
  } else {
    const QSize tamano = icono.actualSize(zona.size() - QSize(4, 4));
    imagen->setGeometry(QRect(QPoint(0, 0), tamano).translated(zona.center() - QRect(QPoint(0, 0), tamano).center()));
  }
  imagen->setPixmap(icono.pixmap(imagen->size()));
  const bool marcoConFoco = caja->property(tipo::PropiedadMarcoConFoco).toBool();
  QWidget* marco = marcoConFoco ? new tipo::MarcoPunteado(caja) : tipo::Forma(caja);
  marco->setObjectName(nombre("shp", c.partes ? c.partes->marco : nullptr));
  marco->setGeometry(zona);
  marco->hide();
  caja->ponerPartes(imagen, etiqueta);
  if (caja->dibujo() == Dibujo::Lista) caja->ponerImagenConFoco(ImagenMDI16(ImagenConFocoMDI16), marcoConFoco);
  anadir(imagen, {});
  if (etiqueta) {
    if (!c.texto.vacio()) etiqueta->setText(c.texto.texto());
    anadir(etiqueta, c.texto);
  }
  anadir(marco, {});
}

void Formulario::anadir(QWidget* w, const Texto& texto) {
  controles_.append(w);
  if (!texto.vacio()) textos_.append({w, texto});
}

void Formulario::ponerTextos() const {
  for (const auto& [w, texto] : textos_) PonerTexto(w, texto.texto());
  encajar();
}

void Formulario::encajar() const {
  // Until the window has its size, there is no room to measure; what its
  // own resizing sets off is done already.
  if (encajando_ || (!ventana_->isVisible() && !ventana_->testAttribute(Qt::WA_Resized))) return;
  const QScopedValueRollback guarda(encajando_, true);
  if (QMdiSubWindow* marco = MarcoDe(ventana_)) marco->installEventFilter(encaje_);
  darSitio();
  // A window too wide for the area it shows in closes up, and its captions get their room again.
  if (estrechar(ventana_, anchoSinDesplazar(ventana_))) darSitio();
}

void Formulario::darSitio() const {
  for (QWidget* w : controles_) {
    if (auto* l = qobject_cast<QLabel*>(w)) encajarEtiqueta(l);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) encajarBoton(b);
  }
  contener(ventana_);
}

QWidget* Formulario::buscar(QStringView nombre) const {
  for (QWidget* w : controles_)
    if (w->objectName() == nombre) return w;
  return nullptr;
}

plataforma::Error Formulario::noEncontrado(QStringView nombre) {
  return plataforma::Error(730, QStringLiteral("Zuno"),
                           QStringLiteral("No se encontró el control %1").arg(nombre.toString()));
}
