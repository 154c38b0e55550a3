#include "ortulib/Entorno.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>

namespace ortulib {

namespace {
QString elegirConDialogo(const PeticionArchivo& p) {
  if (p.tipo == PeticionArchivo::Guardar) return QFileDialog::getSaveFileName(p.padre, p.titulo, p.inicial, p.filtro);
  return QFileDialog::getOpenFileName(p.padre, p.titulo, p.inicial, p.filtro);
}
}  // namespace

Entorno& entorno() {
  static Entorno e{elegirConDialogo, [](const QUrl& url) { return QDesktopServices::openUrl(url); }, {}};
  return e;
}

QString archivoAjustes() {
  if (!entorno().ajustes.isEmpty()) return entorno().ajustes;
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SvrOrtuLib.ini"));
}

}  // namespace ortulib
