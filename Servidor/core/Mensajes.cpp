#include "core/Mensajes.h"

#include <QApplication>
#include <QMessageBox>

void MostrarMensajeCritico(const QString& texto) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QMessageBox::critical(nullptr, QStringLiteral("Zuno"), texto, QMessageBox::Ok);
    return;
  }
  qWarning("%s", qUtf8Printable(texto));
}
