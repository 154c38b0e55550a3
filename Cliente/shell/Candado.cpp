#include "shell/Candado.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

Candado::Candado(const QString& fichero) : fichero_(fichero) {
  // Opened for writing, as an exclusive lock on a network folder needs; not
  // passed on to the programs this one starts.
  descriptor_ = ::open(QFile::encodeName(fichero).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor_ < 0) {
    error_ = errno;
    return;
  }
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    estado_ = Estado::Tomado;
    return;
  }
  error_ = errno;
  estado_ = error_ == EWOULDBLOCK ? Estado::Ocupado : Estado::Imposible;
  ::close(descriptor_);
  descriptor_ = -1;
}

Candado::~Candado() {
  if (descriptor_ >= 0) ::close(descriptor_);
}
