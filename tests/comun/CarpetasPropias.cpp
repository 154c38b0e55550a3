/*
 * Points the process's home, XDG and temporary folders at subfolders of one temporary folder,
 * creating each before its variable is set. A failure ends the process, so that no test runs on
 * the user's own folders.
 */
#include "CarpetasPropias.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace {

// The variable names a folder of `raiz`, made private to the process.
void Apuntar(const char* variable, const QDir& raiz, const char* carpeta) {
  const QString ruta = raiz.filePath(QString::fromLatin1(carpeta));
  // The XDG rules ask for a run-time folder that only its owner can enter.
  if (!QDir().mkpath(ruta) ||
      !QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    std::fprintf(stderr, "Cannot make the test folder %s\n", qPrintable(ruta));
    std::exit(1);
  }
  qputenv(variable, QFile::encodeName(ruta));
}

}  // namespace

// The temporary path is read here, before TMPDIR is changed below.
CarpetasPropias::CarpetasPropias() : raiz_(QDir::tempPath() + QStringLiteral("/zuno-prueba-XXXXXX")) {
  if (!raiz_.isValid()) {
    std::fprintf(stderr, "Cannot make the test folders: %s\n", qPrintable(raiz_.errorString()));
    std::exit(1);
  }
  const QDir raiz(raiz_.path());
  Apuntar("HOME", raiz, "home");
  Apuntar("XDG_DATA_HOME", raiz, "home/.local/share");
  Apuntar("XDG_CONFIG_HOME", raiz, "home/.config");
  Apuntar("XDG_CACHE_HOME", raiz, "home/.cache");
  Apuntar("XDG_STATE_HOME", raiz, "home/.local/state");
  Apuntar("XDG_RUNTIME_DIR", raiz, "run");
  Apuntar("TMPDIR", raiz, "tmp");
}
