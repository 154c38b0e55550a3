/*
 * Takes write access from a file by dropping its write bits and, for an effective root user, by
 * laying a read-only bind mount over it. The constructor stops at the first step that fails and
 * keeps the reason. Two flags tell the destructor which steps to undo.
 */
#include "SoloLectura.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fallo(const char* que) { return QStringLiteral("%1: %2").arg(QLatin1String(que), QString::fromLocal8Bit(std::strerror(errno))); }

}  // namespace

SoloLectura::SoloLectura(const QString& ruta) : ruta_(QFile::encodeName(ruta)) {
  struct stat datos {};
  if (::stat(ruta_.constData(), &datos) != 0) {
    motivo_ = fallo("stat");
    return;
  }
  modo_ = datos.st_mode & 07777;
  if (::chmod(ruta_.constData(), modo_ & ~0222u) != 0) {
    motivo_ = fallo("chmod");
    return;
  }
  cambiado_ = true;
  if (::geteuid() != 0) return;
  if (::unshare(CLONE_NEWNS) != 0) {
    motivo_ = fallo("no mount namespace");
    return;
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount(ruta_.constData(), ruta_.constData(), nullptr, MS_BIND, nullptr) != 0) {
    motivo_ = fallo("bind mount");
    return;
  }
  montado_ = true;
  // The flag MS_RDONLY has no effect while a bind mount is being made, so a second call sets it.
  if (::mount(nullptr, ruta_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
    motivo_ = fallo("read-only remount");
}

SoloLectura::~SoloLectura() {
  // Unmounted first: chmod through the read-only mount would fail.
  if (montado_) ::umount2(ruta_.constData(), MNT_DETACH);
  if (cambiado_) ::chmod(ruta_.constData(), modo_);
}
