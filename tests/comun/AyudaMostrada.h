#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// Rests the mouse on a point of a control (by default its middle): the
// tooltip shown, "" when none is.
inline QString ayudaMostrada(QWidget* control, QPoint punto = {}) {
  QToolTip::hideText();
  if (punto.isNull()) punto = control->rect().center();
  QHelpEvent pregunta(QEvent::ToolTip, punto, control->mapToGlobal(punto));
  QApplication::sendEvent(control, &pregunta);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}
