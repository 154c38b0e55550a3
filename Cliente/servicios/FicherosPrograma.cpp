#include "servicios/FicherosPrograma.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"

namespace {

// The file the system finds at `ruta`, links followed; false when it finds none.
bool identidad(const QString& ruta, struct stat& estado) {
  return !ruta.isEmpty() && ::stat(QFile::encodeName(ruta).constData(), &estado) == 0;
}

}  // namespace

int DestinoVedado(const QString& ruta) {
  struct stat destino {};
  if (!identidad(ruta, destino)) return 0;
  for (const QString& base : {contexto().RutaMdbMod, contexto().RutaMdbLec}) {
    struct stat estado {};
    if (identidad(base, estado) && estado.st_dev == destino.st_dev && estado.st_ino == destino.st_ino)
      return BaseDatosPrograma;
  }
  return 0;
}

QString SobreBaseDatos(const QString& ruta) { return CadenaIdioma(680).arg(QDir::toNativeSeparators(ruta)); }

int EscribirElegido(const QString& ruta, const QByteArray& datos) {
  if (const int vedado = DestinoVedado(ruta)) return vedado;
  return EscribirEntero(ruta, datos, FicheroEntero::ElegidoPorUsuario);
}

QString MotivoSistema(int error) {
  switch (error) {
    case ENOSPC: return CadenaIdioma(572);
    case EDQUOT: return CadenaIdioma(610);
    case EACCES:
    case EPERM: return CadenaIdioma(573);
    case EROFS: return CadenaIdioma(611);
    case ENOENT:
    case ENOTDIR: return CadenaIdioma(612);
    case EISDIR: return CadenaIdioma(613);
    case EFBIG: return CadenaIdioma(614);
    case ENXIO: return CadenaIdioma(615);
    case ELOOP: return CadenaIdioma(650);
    case plataforma::DemasiadosEnlaces: return CadenaIdioma(660);
    case BaseDatosPrograma: return CadenaIdioma(681);
    default: return CadenaIdioma(574).arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

QString NoEscrito(const QString& ruta, const QString& motivo) {
  return CadenaIdioma(571).arg(QDir::toNativeSeparators(ruta), motivo);
}
