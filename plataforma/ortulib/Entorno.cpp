/*
 * Holds the single set of desktop hooks the component calls, filled on first use with Qt's file
 * dialogs, the desktop's browser and the avisos message box. entorno() returns a reference, so a
 * field assigned there is what later calls use.
 */
#include "ortulib/Entorno.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <cstring>

#include "avisos/Avisos.h"

namespace ortulib {

namespace {
QString elegirConDialogo(const PeticionArchivo& p) {
  if (p.tipo == PeticionArchivo::Guardar) return QFileDialog::getSaveFileName(p.padre, p.titulo, p.inicial, p.filtro);
  return QFileDialog::getOpenFileName(p.padre, p.titulo, p.inicial, p.filtro);
}

QString motivoDelSistema(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool preguntarAlMensajero(const Pregunta& p) {
  return avisos::mensajero().preguntar({avisos::Icono::Pregunta, p.titulo, p.texto, {}});
}
}  // namespace

Entorno& entorno() {
  // The values follow the field order of Entorno. The last two leave vedados without a target, to
  // be tested before it is called, and ajustes empty.
  static Entorno e{elegirConDialogo, [](const QUrl& url) { return QDesktopServices::openUrl(url); },
                   preguntarAlMensajero, motivoDelSistema, {}, {}};
  return e;
}

QString archivoAjustes() {
  if (!entorno().ajustes.isEmpty()) return entorno().ajustes;
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SvrOrtuLib.ini"));
}

}  // namespace ortulib
