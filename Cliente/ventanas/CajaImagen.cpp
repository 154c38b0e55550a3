/*
 * Turns a frame, an image label, a caption and focus shapes into a button that emits pulsado on a
 * left click or Enter. The labels arrive through ponerPartes after construction, so the code copes
 * with a missing image or caption. Focus changes go through mostrarFoco, which picks the image and
 * decides whether the frame shows. The tooltip text is worked out each time it is asked for, so it
 * follows the current language.
 */
#include "ventanas/CajaImagen.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>

#include "servicios/Contexto.h"
#include "ventanas/Formulario.h"

namespace {

// The tooltips of the buttons that show a picture alone: Spanish, Basque.
struct AyudaDibujo {
  Dibujo dibujo;
  const char* castellano;
  const char* euskera;
};
constexpr AyudaDibujo ayudas[] = {
    {Dibujo::UnoF, "Pasar el declarante seleccionado", "Hautatutako aitortzailea eraman"},
    {Dibujo::TodosF, "Pasar todos los declarantes", "Aitortzaile guztiak eraman"},
    {Dibujo::UnoB, "Devolver el declarante seleccionado", "Hautatutako aitortzailea itzuli"},
    {Dibujo::TodosB, "Devolver todos los declarantes", "Aitortzaile guztiak itzuli"},
    {Dibujo::Lista, "Abrir la lista", "Zerrenda ireki"},
    {Dibujo::Castellano, "Castellano", "Gaztelania"},
    {Dibujo::Euskera, "Euskera", "Euskara"},
};

// Null for a picture outside the table and for an empty optional, which equals no entry.
const AyudaDibujo* ayudaDe(std::optional<Dibujo> dibujo) {
  for (const AyudaDibujo& a : ayudas)
    if (dibujo == a.dibujo) return &a;
  return nullptr;
}

const QColor Blanco(0xFF, 0xFF, 0xFF);
const QColor Gris(0xC0, 0xC0, 0xC0);          // &HC0C0C0
const QColor TextoDeshabilitado(0x48, 0x48, 0x48);  // reads on the grey

}  // namespace

CajaImagen::CajaImagen(QWidget* padre, std::optional<Dibujo> dibujo) : QFrame(padre), dibujo_(dibujo) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Blanco);
  paleta.setColor(QPalette::Disabled, QPalette::Window, Gris);
  paleta.setColor(QPalette::Disabled, QPalette::WindowText, TextoDeshabilitado);
  setPalette(paleta);
}

// A picture missing from the tooltip table counts as having a caption, so a new picture-only
// button needs an entry there.
bool CajaImagen::conTexto() const { return dibujo_ && !ayudaDe(dibujo_); }

// Remembers the label's present pixmap, which mostrarFoco puts back when the focus leaves.
void CajaImagen::ponerPartes(QLabel* imagen, QLabel* etiqueta) {
  imagen_ = imagen;
  etiqueta_ = etiqueta;
  if (imagen_) imagenPropia_ = imagen_->pixmap();
}

void CajaImagen::ponerImagen(const QPixmap& imagen) {
  imagenPropia_ = imagen;
  if (imagen_ && !(hasFocus() && !imagenConFoco_.isNull())) imagen_->setPixmap(imagen);
}

void CajaImagen::ponerImagenConFoco(const QPixmap& imagen, bool conMarco) {
  imagenConFoco_ = imagen;
  marcoConImagen_ = conMarco;
  // Redraws now, as the button may already hold the focus.
  mostrarFoco(hasFocus());
}

// Setting the colour without a group covers the enabled and disabled states alike, replacing the
// constructor's white.
void CajaImagen::ponerSiempreGris() {
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Gris);
  setPalette(paleta);
}

// Tries the table, then the caption from ponerPartes, then the first direct child label with text,
// and last the widget's own tooltip.
QString CajaImagen::ayuda() const {
  if (const AyudaDibujo* a = ayudaDe(dibujo_))
    return QString::fromUtf8(contexto().BaseIdioma ? a->euskera : a->castellano);
  if (etiqueta_) return SinMnemonico(etiqueta_->text());
  for (const QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (!l->text().isEmpty()) return SinMnemonico(l->text());
  return toolTip();
}

bool CajaImagen::event(QEvent* e) {
  // A tooltip set on the widget itself is left to Qt; only an empty one is worked out here.
  if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    const QString texto = ayuda();
    if (texto.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), texto, this);
    return true;
  }
  return QFrame::event(e);
}

void CajaImagen::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QFrame::mousePressEvent(e);
  pulsando_ = true;
  setFocus(Qt::MouseFocusReason);
}

void CajaImagen::mouseReleaseEvent(QMouseEvent* e) {
  // Releasing outside the box cancels the press: pulsando_ is cleared and nothing is emitted.
  const bool dentro = rect().contains(e->position().toPoint());
  if (!pulsando_ || e->button() != Qt::LeftButton) return QFrame::mouseReleaseEvent(e);
  pulsando_ = false;
  if (dentro) emit pulsado();
}

void CajaImagen::keyPressEvent(QKeyEvent* e) {
  if (PulsaBoton(*e))
    emit pulsado();
  else
    QFrame::keyPressEvent(e);
}

void CajaImagen::focusInEvent(QFocusEvent* e) {
  mostrarFoco(true);
  QFrame::focusInEvent(e);
}

void CajaImagen::focusOutEvent(QFocusEvent* e) {
  mostrarFoco(false);
  QFrame::focusOutEvent(e);
}

// The focused picture, where the button has one, else (or with it) the focus frame.
void CajaImagen::mostrarFoco(bool conFoco) {
  const bool conImagen = imagen_ && !imagenConFoco_.isNull();
  if (conImagen) imagen_->setPixmap(conFoco ? imagenConFoco_ : imagenPropia_);
  // With a focused image the frame stays hidden unless marcoConImagen_ asks for both; without one,
  // the frame alone marks the focus.
  mostrarMarco(conFoco && (!conImagen || marcoConImagen_));
}

// The focus frame: the shapes this box holds.
void CajaImagen::mostrarMarco(bool visible) {
  for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (hijo->property("forma").toBool()) hijo->setVisible(visible);
}

bool PulsaBoton(const QKeyEvent& tecla) {
  return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}
