#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

// Rests the mouse on a point of a control (by default its middle): the
// tooltip shown, "" when none is. A tooltip shown before goes first (it
// hides after a delay).
inline QString ayudaMostrada(QWidget* control, QPoint punto = {}) {
  QToolTip::hideText();
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "a tooltip stays";
  if (punto.isNull()) punto = control->rect().center();
  QHelpEvent pregunta(QEvent::ToolTip, punto, control->mapToGlobal(punto));
  QApplication::sendEvent(control, &pregunta);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}
