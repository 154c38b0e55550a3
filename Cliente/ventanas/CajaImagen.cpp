#include "ventanas/CajaImagen.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ventanas/Formulario.h"

CajaImagen::CajaImagen(QWidget* padre) : QFrame(padre) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
}

void CajaImagen::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QFrame::mousePressEvent(e);
  pulsando_ = true;
  setFocus(Qt::MouseFocusReason);
}

void CajaImagen::mouseReleaseEvent(QMouseEvent* e) {
  const bool dentro = rect().contains(e->position().toPoint());
  if (!pulsando_ || e->button() != Qt::LeftButton) return QFrame::mouseReleaseEvent(e);
  pulsando_ = false;
  if (dentro) emit pulsado();
}

void CajaImagen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    emit pulsado();
  else
    QFrame::keyPressEvent(e);
}

void CajaImagen::focusInEvent(QFocusEvent* e) {
  mostrarMarco(true);
  QFrame::focusInEvent(e);
}

void CajaImagen::focusOutEvent(QFocusEvent* e) {
  mostrarMarco(false);
  QFrame::focusOutEvent(e);
}

// The focus frame: the shapes this box holds.
void CajaImagen::mostrarMarco(bool visible) {
  for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (hijo->property("forma").toBool()) hijo->setVisible(visible);
}
