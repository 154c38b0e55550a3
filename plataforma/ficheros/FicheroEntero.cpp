#include "ficheros/FicheroEntero.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <utility>
#include <vector>
#include <dirent.h>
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

// Links the system follows in one name, folders' and the file's together,
// before it says ELOOP (Linux's limit).
constexpr int SaltosMaximos = 40;

// A folder held to be walked from or written in; it needs no permission to read it.
constexpr int BanderasCarpeta = O_PATH | O_DIRECTORY | O_CLOEXEC;

// A file as the system tells one from another: its device and inode.
using Identidad = std::pair<dev_t, ino_t>;

// A descriptor, closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (d_ >= 0) ::close(d_);
  }
  int get() const { return d_; }
  int soltar() { return std::exchange(d_, -1); }
  // Takes `nuevo` in place of the one held; answers 0, or errno when `nuevo` is no descriptor.
  int tomar(int nuevo) {
    if (nuevo < 0) return errno;
    if (d_ >= 0) ::close(d_);
    d_ = nuevo;
    return 0;
  }

 private:
  int d_ = -1;
};

// The parts of a name still to follow, as the system follows them: "/" for
// the root, then folders and the file. A link's text takes the link's place,
// every link counted, a folder's as the file's; a link met again before its
// own text is followed through would go round for ever.
class Partes {
 public:
  explicit Partes(const QByteArray& nombre) { apilar(nombre); }

  // The next part; none at the end.
  std::optional<QByteArray> siguiente() {
    while (!partes_.empty() && partes_.back().finDe) {
      siguiendo_.erase(*partes_.back().finDe);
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
  // The text of the link `nombre` in `carpeta`, found there as `estado`, is
  // followed next. Answers 0, else why not: ELOOP for a loop,
  // DemasiadosEnlaces past the system's limit, or the system's error.
  int enlace(int carpeta, const QByteArray& nombre, const struct stat& estado) {
    const Identidad propia{estado.st_dev, estado.st_ino};
    if (siguiendo_.contains(propia)) return ELOOP;
    if (++saltos_ > SaltosMaximos) return DemasiadosEnlaces;
    char texto[PATH_MAX];
    const ssize_t largo = ::readlinkat(carpeta, nombre.constData(), texto, sizeof texto);
    if (largo < 0) return errno;
    if (largo == sizeof texto) return ENAMETOOLONG;
    siguiendo_.insert(propia);
    partes_.push_back({{}, propia});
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

  // The next part last; one with `finDe` ends the text of that link.
  struct Parte {
    QByteArray nombre;
    std::optional<Identidad> finDe;
  };
  std::vector<Parte> partes_;
  qsizetype nombres_ = 0;
  std::set<Identidad> siguiendo_;
  int saltos_ = 0;
};

// Follows `ruta` as the system opens it to write, a part at a time from the
// folder reached, held open. Answers 0 with `carpeta`, the folder the file it
// leads to stands in, and `fichero`, its name there (it may not exist); else
// why not: EISDIR for a folder, or the errors of Partes::enlace.
int seguirEnlaces(const QString& ruta, Descriptor& carpeta, QByteArray& fichero) {
  const QByteArray nombre = nombreSistema(ruta);
  if (nombre.isEmpty()) return ENOENT;
  if (const int error = carpeta.tomar(::open(nombre.startsWith('/') ? "/" : ".", BanderasCarpeta))) return error;
  Partes partes(nombre);
  fichero.clear();
  while (const std::optional<QByteArray> parte = partes.siguiente()) {
    fichero.clear();
    if (*parte == ".") continue;
    if (*parte == "/" || *parte == "..") {
      const int nueva = *parte == "/" ? ::open("/", BanderasCarpeta) : ::openat(carpeta.get(), "..", BanderasCarpeta);
      if (const int error = carpeta.tomar(nueva)) return error;
      continue;
    }
    struct stat estado {};
    if (::fstatat(carpeta.get(), parte->constData(), &estado, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT || !partes.ultima()) return errno;
    } else if (S_ISLNK(estado.st_mode)) {
      if (const int error = partes.enlace(carpeta.get(), *parte, estado)) return error;
      continue;
    } else if (!partes.ultima()) {
      if (!S_ISDIR(estado.st_mode)) return ENOTDIR;
      if (const int error = carpeta.tomar(::openat(carpeta.get(), parte->constData(), BanderasCarpeta | O_NOFOLLOW)))
        return error;
      continue;
    }
    fichero = *parte;
  }
  return fichero.isEmpty() ? EISDIR : 0;
}

// The folder of `ruta` as the system finds it, held open, and its name there.
int enSuCarpeta(const QString& ruta, Descriptor& carpeta, QByteArray& fichero) {
  const QFileInfo info(ruta);
  fichero = nombreSistema(info.fileName());
  if (fichero.isEmpty()) return EISDIR;
  return carpeta.tomar(::open(nombreSistema(info.absolutePath()).constData(), BanderasCarpeta));
}

// The folder and the name in it where a file written to `ruta` goes: those
// of a name the user chose are reached through its links.
int sitioDe(const QString& ruta, FicheroEntero::Colocacion colocacion, Descriptor& carpeta, QByteArray& fichero) {
  return colocacion == FicheroEntero::ElegidoPorUsuario ? seguirEnlaces(ruta, carpeta, fichero)
                                                        : enSuCarpeta(ruta, carpeta, fichero);
}

// What `fichero` in `carpeta` is, itself and not what a link there leads to; false when there is none.
bool hallado(int carpeta, const QByteArray& fichero, struct stat& estado) {
  return ::fstatat(carpeta, fichero.constData(), &estado, AT_SYMLINK_NOFOLLOW) == 0;
}

// Whether `hallado` is the file the system finds at one of `vedados`.
bool esVedado(const struct stat& hallado, const QStringList& vedados) {
  for (const QString& vedado : vedados) {
    struct stat estado {};
    if (!vedado.isEmpty() && ::stat(nombreSistema(vedado).constData(), &estado) == 0 &&
        estado.st_dev == hallado.st_dev && estado.st_ino == hallado.st_ino)
      return true;
  }
  return false;
}

// A new passing name beside `fichero`, hidden: ".<name>.<process>-<unique>.part".
QByteArray nombrePasajero(const QByteArray& fichero) {
  return '.' + fichero + '.' + QByteArray::number(QCoreApplication::applicationPid()) + '-' +
         QUuid::createUuid().toString(QUuid::Id128).toLatin1() + ".part";
}

// Removes from `carpeta` the passing files of `fichero` that writes
// interrupted with their process left; those of running processes stay.
void limpiarPasajeros(int carpeta, const QByteArray& fichero) {
  const int lista = ::openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lista < 0) return;
  DIR* entradas = ::fdopendir(lista);
  if (!entradas) {
    ::close(lista);
    return;
  }
  const QRegularExpression forma(QStringLiteral("^\\.%1\\.(\\d+)-[0-9a-f]{32}\\.part$")
                                     .arg(QRegularExpression::escape(QFile::decodeName(fichero))));
  while (const dirent* entrada = ::readdir(entradas)) {
    struct stat estado {};
    const QRegularExpressionMatch m = forma.match(QFile::decodeName(entrada->d_name));
    if (m.hasMatch() && !procesoVivo(m.captured(1).toLongLong()) && hallado(carpeta, entrada->d_name, estado) &&
        !S_ISDIR(estado.st_mode))
      ::unlinkat(carpeta, entrada->d_name, 0);
  }
  ::closedir(entradas);
}

// The folder's entry on the disk too; not every file system syncs a folder.
void asentarCarpeta(int carpeta) {
  const int abierta = ::openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (abierta < 0) return;
  ::fsync(abierta);
  ::close(abierta);
}

}  // namespace

int Vedado(const QString& destino, const QStringList& vedados) {
  Descriptor carpeta;
  QByteArray fichero;
  struct stat estado {};
  const bool alcanzado = seguirEnlaces(destino, carpeta, fichero) == 0 && hallado(carpeta.get(), fichero, estado);
  return alcanzado && esVedado(estado, vedados) ? FicheroVedado : 0;
}

FicheroEntero::FicheroEntero(QString destino, Colocacion colocacion, QStringList vedados, mode_t modo)
    : destino_(std::move(destino)), colocacion_(colocacion), vedados_(std::move(vedados)), modo_(modo) {}

FicheroEntero::~FicheroEntero() { descartar(); }

// The folder and the name of the file to be replaced; a regular file there
// gives the new one its mode.
bool FicheroEntero::buscarSitio(std::optional<mode_t>& heredado) {
  Descriptor carpeta;
  if (const int error = sitioDe(destino_, colocacion_, carpeta, nombre_)) return fallar(error);
  carpeta_ = carpeta.soltar();
  struct stat estado {};
  if (!hallado(carpeta_, nombre_, estado)) return true;
  if (esVedado(estado, vedados_)) return fallar(FicheroVedado);
  if (colocacion_ == SinReemplazar) return true;
  if (S_ISREG(estado.st_mode)) heredado = estado.st_mode & 0777;
  else if (colocacion_ == ElegidoPorUsuario) return fallar(S_ISDIR(estado.st_mode) ? EISDIR : ENXIO);
  return true;
}

bool FicheroEntero::open(OpenMode modo) {
  if (isOpen() || (modo & ReadOnly) || !(modo & WriteOnly)) return false;
  std::optional<mode_t> heredado;
  if (!buscarSitio(heredado)) {
    descartar();
    return false;
  }
  limpiarPasajeros(carpeta_, nombre_);
  const QByteArray pasajero = nombrePasajero(nombre_);
  descriptor_ = ::openat(carpeta_, pasajero.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo_);
  if (descriptor_ < 0) {
    fallar(errno);
    descartar();
    return false;
  }
  pasajero_ = pasajero;
  // Exactly the replaced file's mode, whatever the umask.
  if (heredado && ::fchmod(descriptor_, *heredado) != 0) {
    fallar(errno);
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
  const int sistema = error == DemasiadosEnlaces ? ELOOP : error == FicheroVedado ? EPERM : error;
  setErrorString(QString::fromLocal8Bit(std::strerror(sistema)));
  return false;
}

// The file takes its name in the folder reached: over the earlier one, or
// only where there is none.
bool FicheroEntero::colocar() {
  const char* desde = pasajero_.constData();
  const char* hasta = nombre_.constData();
  if (colocacion_ != SinReemplazar) return ::renameat(carpeta_, desde, carpeta_, hasta) == 0 || fallar(errno);
  if (::renameat2(carpeta_, desde, carpeta_, hasta, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return fallar(errno);
  // A file system that cannot rename so: a second name, then the passing one goes.
  if (::linkat(carpeta_, desde, carpeta_, hasta, 0) != 0) return fallar(errno);
  ::unlinkat(carpeta_, desde, 0);
  return true;
}

bool FicheroEntero::Terminar() {
  if (descriptor_ < 0 && error_ == 0) fallar(EBADF);
  if (error_ == 0 && volcar() && (::fsync(descriptor_) == 0 || fallar(errno))) {
    const int descriptor = std::exchange(descriptor_, -1);
    if ((::close(descriptor) == 0 || fallar(errno)) && colocar()) {
      asentarCarpeta(carpeta_);
      pasajero_.clear();
    }
  }
  descartar();
  return error_ == 0;
}

void FicheroEntero::descartar() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  if (!pasajero_.isEmpty()) ::unlinkat(carpeta_, std::exchange(pasajero_, {}).constData(), 0);
  if (carpeta_ >= 0) ::close(std::exchange(carpeta_, -1));
  pendiente_.clear();
  if (isOpen()) QIODevice::close();
}

int EscribirEntero(const QString& destino, const QByteArray& datos, FicheroEntero::Colocacion colocacion,
                   const QStringList& vedados) {
  FicheroEntero fichero(destino, colocacion, vedados);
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
