#include "ventanas/Puntero.h"

#include <QApplication>

void PunteroReloj() {
  if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void PunteroNormal() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
