#include "shell/Candado.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "servicios/SinEnlace.h"

Candado::Candado(const QString& fichero) : fichero_(fichero) {
  // Opened for writing, as an exclusive lock on a network folder needs; a
  // link in its place is refused (ELOOP), not followed out of the folder.
  descriptor_ = AbrirSinEnlace(fichero, O_RDWR | O_CREAT);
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
