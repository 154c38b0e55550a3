#include "servicios/CarpetaPropia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether `carpeta` is a folder of this user's own, not a link, that no one
// else may write into.
bool propia(const QByteArray& carpeta) {
  struct stat datos {};
  return ::lstat(carpeta.constData(), &datos) == 0 && S_ISDIR(datos.st_mode) && datos.st_uid == ::geteuid() &&
         (datos.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Makes the folder for the user alone when missing; whether it is the user's own.
bool hacerPropia(const QString& carpeta) {
  const QByteArray nombre = QFile::encodeName(carpeta);
  ::mkdir(nombre.constData(), S_IRWXU);
  return propia(nombre);
}

}  // namespace

QString CarpetaPropia(const QString& nombre) {
  const QString datos = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  if (datos.isEmpty()) return {};
  QDir().mkpath(QFileInfo(datos).path());
  if (!hacerPropia(datos)) return {};
  if (nombre.isEmpty()) return datos;
  const QString carpeta = datos + u'/' + nombre;
  return hacerPropia(carpeta) ? carpeta : QString();
}
