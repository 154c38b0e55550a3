/*
 * Swallows Escape, which QDialog would turn into a reject; other keys pass through.
 */
#include "ventanas/DialogoZuno.h"

#include <QKeyEvent>

DialogoZuno::DialogoZuno(QWidget* padre) : QDialog(padre) {}

void DialogoZuno::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) e->accept();
  else QDialog::keyPressEvent(e);
}
