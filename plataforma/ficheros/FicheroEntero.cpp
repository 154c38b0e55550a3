#include "ficheros/FicheroEntero.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

namespace {

// Bytes gathered before they go to the disk.
constexpr qsizetype Bloque = 1 << 16;

bool procesoVivo(qint64 proceso) {
  return proceso > 0 && proceso <= INT32_MAX && (::kill(static_cast<pid_t>(proceso), 0) == 0 || errno == EPERM);
}

QByteArray nombreSistema(const QString& ruta) { return QFile::encodeName(ruta); }

// The folder's entry on the disk too; not every file system syncs a folder.
void asentarCarpeta(const QString& ruta) {
  const int carpeta = ::open(nombreSistema(QFileInfo(ruta).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (carpeta < 0) return;
  ::fsync(carpeta);
  ::close(carpeta);
}

// Links the system follows in one name, folders' and the file's together,
// before it says ELOOP (Linux's limit).
constexpr int SaltosMaximos = 40;

// `nombre` in `carpeta`, a real folder.
QByteArray enCarpeta(const QByteArray& carpeta, const QByteArray& nombre) {
  return carpeta.endsWith('/') ? carpeta + nombre : carpeta + '/' + nombre;
}

QByteArray carpetaDe(const QByteArray& real) {
  const qsizetype barra = real.lastIndexOf('/');
  return barra <= 0 ? QByteArray("/") : real.left(barra);
}

// The parts of a name still to follow, as the system follows them: "/" for
// the root, then folders and the file. A link's text takes the link's place,
// every link counted, a folder's as the file's; a link met again before its
// own text is followed through would go round for ever.
class Partes {
 public:
  explicit Partes(const QByteArray& nombre) { apilar(nombre); }

  // The next part; none at the end.
  std::optional<QByteArray> siguiente() {
    while (!partes_.empty() && !partes_.back().finDe.isEmpty()) {
      siguiendo_.remove(partes_.back().finDe);
      partes_.pop_back();
    }
    if (partes_.empty()) return std::nullopt;
    QByteArray parte = std::move(partes_.back().nombre);
    partes_.pop_back();
    --nombres_;
    return parte;
  }
  // No folder or file follows the part given last.
  bool ultima() const { return nombres_ == 0; }
  // The text of the link `sitio` is followed next. Answers 0, else why not:
  // ELOOP for a loop, DemasiadosEnlaces past the system's limit, or the
  // system's error.
  int enlace(const QByteArray& sitio) {
    if (siguiendo_.contains(sitio)) return ELOOP;
    if (++saltos_ > SaltosMaximos) return DemasiadosEnlaces;
    char texto[PATH_MAX];
    const ssize_t largo = ::readlink(sitio.constData(), texto, sizeof texto);
    if (largo < 0) return errno;
    if (largo == sizeof texto) return ENAMETOOLONG;
    siguiendo_.insert(sitio);
    partes_.push_back({{}, sitio});
    apilar(QByteArray(texto, largo));
    return 0;
  }

 private:
  void apilar(const QByteArray& camino) {
    QByteArrayList trozos = camino.split('/');
    if (trozos.size() > 1 && trozos.back().isEmpty()) trozos.back() = ".";  // a folder
    if (camino.startsWith('/')) trozos.front() = "/";
    for (auto t = trozos.crbegin(); t != trozos.crend(); ++t) {
      if (t->isEmpty()) continue;
      partes_.push_back({*t, {}});
      ++nombres_;
    }
  }

  // The next part last; one with `finDe` ends that link's text.
  struct Parte {
    QByteArray nombre, finDe;
  };
  std::vector<Parte> partes_;
  qsizetype nombres_ = 0;
  QSet<QByteArray> siguiendo_;
  int saltos_ = 0;
};

// Follows `ruta` as the system opens it to write, a part at a time from the
// real folder reached. Answers 0 with `ruta` as the real path of the file it
// leads to, which may not exist, else why not (Partes::enlace).
int seguirEnlaces(QString& ruta) {
  const QByteArray nombre = nombreSistema(ruta);
  if (nombre.isEmpty()) return ENOENT;
  char actual[PATH_MAX];
  if (!nombre.startsWith('/') && !::getcwd(actual, sizeof actual)) return errno;
  QByteArray real = nombre.startsWith('/') ? QByteArray("/") : QByteArray(actual);
  Partes partes(nombre);
  while (const std::optional<QByteArray> parte = partes.siguiente()) {
    if (*parte == "/" || *parte == "..") {
      real = *parte == "/" ? *parte : carpetaDe(real);
      continue;
    }
    if (*parte == ".") continue;
    const QByteArray sitio = enCarpeta(real, *parte);
    struct stat estado {};
    if (::lstat(sitio.constData(), &estado) != 0) {
      if (errno != ENOENT || !partes.ultima()) return errno;
    } else if (S_ISLNK(estado.st_mode)) {
      if (const int error = partes.enlace(sitio)) return error;
      continue;
    } else if (!partes.ultima() && !S_ISDIR(estado.st_mode)) {
      return ENOTDIR;
    }
    real = sitio;
  }
  ruta = QFile::decodeName(real);
  return 0;
}

}  // namespace

QString NombrePasajero(const QString& destino) {
  const QFileInfo elegido(destino);
  return elegido.absoluteDir().filePath(QStringLiteral(".%1.%2-%3.part")
                                            .arg(elegido.fileName())
                                            .arg(QCoreApplication::applicationPid())
                                            .arg(QUuid::createUuid().toString(QUuid::Id128)));
}

void LimpiarPasajeros(const QString& destino) {
  const QFileInfo elegido(destino);
  const QDir carpeta = elegido.absoluteDir();
  const QRegularExpression nombre(QStringLiteral("^\\.%1\\.(\\d+)-[0-9a-f]{32}\\.part$")
                                      .arg(QRegularExpression::escape(elegido.fileName())));
  for (const QString& f : carpeta.entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden | QDir::System))
    if (const QRegularExpressionMatch m = nombre.match(f); m.hasMatch() && !procesoVivo(m.captured(1).toLongLong()))
      QFile::remove(carpeta.filePath(f));
}

FicheroEntero::FicheroEntero(QString destino, Colocacion colocacion, mode_t modo)
    : destino_(std::move(destino)), colocacion_(colocacion), modo_(modo) {}

FicheroEntero::~FicheroEntero() { descartar(); }

// The file to be replaced; a regular file there gives the new one its mode.
bool FicheroEntero::buscarSitio(std::optional<mode_t>& heredado) {
  sitio_ = destino_;
  if (colocacion_ == ElegidoPorUsuario)
    if (const int error = seguirEnlaces(sitio_)) return fallar(error);
  struct stat estado {};
  if (colocacion_ == SinReemplazar || ::lstat(nombreSistema(sitio_).constData(), &estado) != 0) return true;
  if (S_ISREG(estado.st_mode)) heredado = estado.st_mode & 0777;
  else if (colocacion_ == ElegidoPorUsuario) return fallar(S_ISDIR(estado.st_mode) ? EISDIR : ENXIO);
  return true;
}

bool FicheroEntero::open(OpenMode modo) {
  std::optional<mode_t> heredado;
  if (isOpen() || (modo & ReadOnly) || !(modo & WriteOnly) || !buscarSitio(heredado)) return false;
  LimpiarPasajeros(sitio_);
  pasajero_ = NombrePasajero(sitio_);
  descriptor_ = ::open(nombreSistema(pasajero_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo_);
  if (descriptor_ < 0) {
    error_ = errno;
    pasajero_.clear();
    return false;
  }
  // Exactly the replaced file's mode, whatever the umask.
  if (heredado && ::fchmod(descriptor_, *heredado) != 0) {
    error_ = errno;
    descartar();
    return false;
  }
  return QIODevice::open(modo | Unbuffered);
}

void FicheroEntero::close() { descartar(); }

qint64 FicheroEntero::writeData(const char* datos, qint64 largo) {
  if (error_ != 0 || descriptor_ < 0) return -1;
  pendiente_.append(datos, static_cast<qsizetype>(largo));
  if (pendiente_.size() >= Bloque && !volcar()) return -1;
  return largo;
}

bool FicheroEntero::volcar() {
  const char* datos = pendiente_.constData();
  qsizetype resto = pendiente_.size();
  while (resto > 0) {
    const ssize_t escrito = ::write(descriptor_, datos, static_cast<size_t>(resto));
    if (escrito < 0 && errno == EINTR) continue;
    if (escrito <= 0) return fallar(escrito < 0 ? errno : ENOSPC);
    datos += escrito;
    resto -= escrito;
  }
  pendiente_.clear();
  return true;
}

bool FicheroEntero::fallar(int error) {
  error_ = error;
  pendiente_.clear();
  setErrorString(QString::fromLocal8Bit(std::strerror(error == DemasiadosEnlaces ? ELOOP : error)));
  return false;
}

// The file takes its name: over the earlier one, or only where there is none.
bool FicheroEntero::colocar() {
  const QByteArray desde = nombreSistema(pasajero_), hasta = nombreSistema(sitio_);
  if (colocacion_ != SinReemplazar) return ::rename(desde.constData(), hasta.constData()) == 0 || fallar(errno);
  if (::renameat2(AT_FDCWD, desde.constData(), AT_FDCWD, hasta.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return fallar(errno);
  // A file system that cannot rename so: a second name, then the passing one goes.
  if (::link(desde.constData(), hasta.constData()) != 0) return fallar(errno);
  ::unlink(desde.constData());
  return true;
}

bool FicheroEntero::Terminar() {
  if (descriptor_ < 0 && error_ == 0) fallar(EBADF);
  if (error_ == 0 && volcar() && (::fsync(descriptor_) == 0 || fallar(errno))) {
    const int descriptor = std::exchange(descriptor_, -1);
    if ((::close(descriptor) == 0 || fallar(errno)) && colocar()) {
      asentarCarpeta(sitio_);
      pasajero_.clear();
    }
  }
  descartar();
  return error_ == 0;
}

void FicheroEntero::descartar() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  if (!pasajero_.isEmpty()) ::unlink(nombreSistema(std::exchange(pasajero_, {})).constData());
  pendiente_.clear();
  if (isOpen()) QIODevice::close();
}

int EscribirEntero(const QString& destino, const QByteArray& datos, FicheroEntero::Colocacion colocacion) {
  FicheroEntero fichero(destino, colocacion);
  if (fichero.open(QIODevice::WriteOnly)) {
    fichero.write(datos);
    fichero.Terminar();
  }
  return fichero.errorSistema();
}

int LeerEntero(const QString& ruta, qint64 tope, QByteArray& contenido) {
  const int descriptor = ::open(nombreSistema(ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno;
  QFile fichero;
  if (!fichero.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return EIO;
  }
  struct stat estado {};
  if (::fstat(descriptor, &estado) != 0) return errno;
  if (!S_ISREG(estado.st_mode)) return ENXIO;
  if (estado.st_size > tope) return EFBIG;
  // A file that grows while it is read is read no further than the limit.
  contenido.clear();
  while (contenido.size() <= tope) {
    const QByteArray bloque = fichero.read(std::min<qint64>(Bloque, tope + 1 - contenido.size()));
    if (bloque.isEmpty()) break;
    contenido += bloque;
  }
  if (fichero.error() != QFileDevice::NoError) return EIO;
  return contenido.size() > tope ? EFBIG : 0;
}

}  // namespace plataforma
