#include "servicios/SinEnlace.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int AbrirSinEnlace(const QString& ruta, int banderas, mode_t modo) {
  return ::open(QFile::encodeName(ruta).constData(), banderas | O_NOFOLLOW | O_CLOEXEC, modo);
}

bool AbrirSinEnlace(QFile& fichero, const QString& ruta, int banderas, QIODevice::OpenMode modoQt, mode_t modo) {
  const int descriptor = AbrirSinEnlace(ruta, banderas, modo);
  if (descriptor < 0) return false;
  fichero.setFileName(ruta);
  if (fichero.open(descriptor, modoQt, QFileDevice::AutoCloseHandle)) return true;
  const int error = errno;
  ::close(descriptor);
  errno = error;
  return false;
}
