/*
 * Opens a file and judges it by its open descriptor instead of its path, so that the file checked
 * is the very one then used, even if the path changes meanwhile. The first AbrirSinEnlace does all
 * the work and the QFile one hands its descriptor to Qt. Reasons travel in errno, which the caller
 * must read before another system call changes it and may give to RechazoSinEnlace.
 */
#include "servicios/SinEnlace.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "servicios/Cadenas.h"

namespace {

// 0 when the open file is a regular file of one name, else the errno that says why not.
int motivoRechazo(int descriptor) {
  struct stat estado {};
  if (::fstat(descriptor, &estado) != 0) return errno;
  if (!S_ISREG(estado.st_mode)) return ENXIO;
  // A file whose last name was removed after the open has a count of 0 and is refused as well.
  if (estado.st_nlink != 1) return EMLINK;
  return 0;
}

int cerrarCon(int descriptor, int error) {
  ::close(descriptor);
  // Set after close, which may change errno itself.
  errno = error;
  return -1;
}

}  // namespace

int AbrirSinEnlace(const QString& ruta, int banderas, mode_t modo) {
  // O_TRUNC is held back because the system would empty the file during the open, before any
  // check. O_NONBLOCK keeps a FIFO without a partner from blocking the open.
  const int descriptor = ::open(QFile::encodeName(ruta).constData(),
                                (banderas & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, modo);
  if (descriptor < 0) return -1;
  if (const int error = motivoRechazo(descriptor)) return cerrarCon(descriptor, error);
  if ((banderas & O_TRUNC) && ::ftruncate(descriptor, 0) != 0) return cerrarCon(descriptor, errno);
  // O_NONBLOCK served only the open; the descriptor now gets back what the caller asked for.
  const int estado = ::fcntl(descriptor, F_GETFL);
  if (estado < 0 || ::fcntl(descriptor, F_SETFL, (estado & ~O_NONBLOCK) | (banderas & O_NONBLOCK)) != 0)
    return cerrarCon(descriptor, errno);
  return descriptor;
}

bool AbrirSinEnlace(QFile& fichero, const QString& ruta, int banderas, QIODevice::OpenMode modoQt, mode_t modo) {
  const int descriptor = AbrirSinEnlace(ruta, banderas, modo);
  if (descriptor < 0) return false;
  fichero.setFileName(ruta);
  if (fichero.open(descriptor, modoQt, QFileDevice::AutoCloseHandle)) return true;
  cerrarCon(descriptor, errno);
  return false;
}

QString RechazoSinEnlace(const QString& ruta, int error) {
  const QString nombre = QDir::toNativeSeparators(ruta);
  switch (error) {
    case ELOOP: return CadenaIdioma(462).arg(nombre);
    case ENXIO:
    // ENXIO can come from the check above, EISDIR from the open itself when a folder is asked for
    // writing.
    case EISDIR: return CadenaIdioma(530).arg(nombre);
    case EMLINK: return CadenaIdioma(531).arg(nombre);
    default: return {};
  }
}
