#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "AplicacionQt.h"
#include "DiscoLleno.h"
#include "VigiaFifo.h"
#include "servicios/Contexto.h"
#include "servicios/FicherosPrograma.h"
#include "ventanas/Errores.h"

namespace {

QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files of the folder, hidden ones too, in name order.
QStringList ficheros(const QString& carpeta) {
  QStringList f = QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System);
  f.sort();
  return f;
}

// The entries under `carpeta`, hidden ones, folders and links too (not
// followed), as paths from it, in name order.
QStringList entradas(const QString& carpeta) {
  QStringList e;
  QDirIterator i(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                 QDirIterator::Subdirectories);
  while (i.hasNext()) e << QDir(carpeta).relativeFilePath(i.next());
  e.sort();
  return e;
}

bool esRegular(const QString& ruta) {
  struct stat estado {};
  return ::lstat(QFile::encodeName(ruta).constData(), &estado) == 0 && S_ISREG(estado.st_mode);
}

// The regular files under `carpeta` and what they hold.
QMap<QString, QByteArray> contenidos(const QString& carpeta) {
  QMap<QString, QByteArray> c;
  for (const QString& e : entradas(carpeta))
    if (const QString ruta = QDir(carpeta).filePath(e); esRegular(ruta)) c[e] = leer(ruta);
  return c;
}

void escribir(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(datos), datos.size());
}

void enlazar(const QString& nombre, const char* destino) {
  ASSERT_EQ(::symlink(destino, QFile::encodeName(nombre).constData()), 0) << nombre.toStdString();
}

// `largo` links in a row, "l1" to "l2" and so on, the last one to "dest.txt".
// Through "d/", each leads by "d", a link to its own folder: two links a step.
QString cadena(const QDir& carpeta, int largo, const QString& paso = {}) {
  escribir(carpeta.filePath("dest.txt"), "antes");
  if (!paso.isEmpty()) enlazar(carpeta.filePath("d"), ".");
  for (int i = 1; i <= largo; ++i)
    enlazar(carpeta.filePath(QStringLiteral("l%1").arg(i)),
            QFile::encodeName(paso + (i == largo ? QStringLiteral("dest.txt") : QStringLiteral("l%1").arg(i + 1))));
  return carpeta.filePath("l1");
}

// The folder x/y beside "yy", a link to it, and x/dest.txt.
void carpetaEnlazada(const QDir& carpeta) {
  ASSERT_TRUE(carpeta.mkpath("x/y"));
  escribir(carpeta.filePath("x/dest.txt"), "antes");
  enlazar(carpeta.filePath("yy"), "x/y");
}

// A unix socket named `nombre`, left in its folder when the socket is closed.
void zocalo(const QString& nombre) {
  sockaddr_un direccion{};
  direccion.sun_family = AF_UNIX;
  const QByteArray ruta = QFile::encodeName(nombre);
  ASSERT_LT(ruta.size(), qsizetype(sizeof direccion.sun_path)) << nombre.toStdString();
  std::memcpy(direccion.sun_path, ruta.constData(), ruta.size());
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(descriptor, 0);
  EXPECT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion), 0) << std::strerror(errno);
  ::close(descriptor);
}

// A part file beside "datos.txt" as the process `proceso` leaves it.
QString pasajeroDe(qint64 proceso) {
  return QStringLiteral(".datos.txt.%1-0123456789abcdef0123456789abcdef.part").arg(proceso);
}

constexpr const char* NoNormal = "no es un fichero normal";
constexpr const char* SinFichero = "ese nombre lleva de un enlace a otro sin llegar a ningún fichero";
constexpr const char* DemasiadosEnlaces = "ese nombre pasa por demasiados enlaces (más de 40) antes de llegar al fichero";

// A destination, made in a folder of its own, and what a whole file written
// there does: the reason told when it fails, the file (in the folder) that
// then holds the new bytes, the entries it adds to the folder or takes away.
// Every other file keeps what it held.
struct Destino {
  const char* caso;
  std::function<QString(const QDir&)> preparar;  // answers the destination
  FicheroEntero::Colocacion colocacion = FicheroEntero::ElegidoPorUsuario;
  const char* motivo = nullptr;
  QString recibe{};
  QStringList nuevas{}, idas{};
  rlim_t libre = RLIM_INFINITY;  // room on the disk
};

void escribirEn(const std::vector<Destino>& destinos) {
  contexto().BaseIdioma = 0;
  for (const Destino& d : destinos) {
    SCOPED_TRACE(d.caso);
    QTemporaryDir carpeta;
    const QString destino = d.preparar(QDir(carpeta.path()));
    QStringList esperadas = entradas(carpeta.path()) + d.nuevas;
    for (const QString& ida : d.idas) esperadas.removeOne(ida);
    esperadas.sort();
    QMap<QString, QByteArray> esperados = contenidos(carpeta.path());
    for (const QString& ida : d.idas) esperados.remove(ida);
    if (!d.recibe.isEmpty()) esperados[d.recibe] = "nuevo";
    int error = 0;
    {
      struct stat estado {};
      const bool fifo = ::stat(QFile::encodeName(destino).constData(), &estado) == 0 && S_ISFIFO(estado.st_mode);
      VigiaFifo vigia(fifo ? destino : QString(), true);
      std::optional<TopeFichero> tope;
      if (d.libre != RLIM_INFINITY) tope.emplace(d.libre);
      error = EscribirEntero(destino, "nuevo", d.colocacion);
      EXPECT_FALSE(vigia.terminar()) << "the write waited on the FIFO";
    }
    EXPECT_EQ(error == 0 ? QString() : MotivoSistema(error), d.motivo ? QString::fromUtf8(d.motivo) : QString());
    // What the system opens by that name is the new file; where it refuses, it does too.
    if (error == 0) {
      EXPECT_EQ(leer(destino), "nuevo");
    }
    if (error == ELOOP || error == plataforma::DemasiadosEnlaces) {
      EXPECT_EQ(::open(QFile::encodeName(destino).constData(), O_RDONLY | O_CLOEXEC), -1);
      EXPECT_EQ(errno, ELOOP);
    }
    EXPECT_EQ(contenidos(carpeta.path()), esperados);
    EXPECT_EQ(entradas(carpeta.path()), esperadas);
  }
}

}  // namespace

// A name the user chose is followed as the system opens it: each link from
// the folder it really stands in (through a link to its folder too), to a
// file there or to a new one, up to the system's 40 links in all, a folder's
// counted as the file's; more are refused in the user's words, a link that
// leads through itself as a loop, and nothing is written.
TEST(FicheroEntero, AChosenLinkLeadsWhereTheSystemOpensItUpTo40Links) {
  escribirEn({
      {.caso = "a link in a linked folder",
       .preparar = [](const QDir& d) {
         carpetaEnlazada(d);
         enlazar(d.filePath("x/y/l"), "../dest.txt");
         return d.filePath("yy/l");
       },
       .recibe = "x/dest.txt"},
      {.caso = "a link in a linked folder to no file",
       .preparar = [](const QDir& d) {
         carpetaEnlazada(d);
         enlazar(d.filePath("x/y/m"), "../falta.txt");
         return d.filePath("yy/m");
       },
       .recibe = "x/falta.txt",
       .nuevas = {"x/falta.txt"}},
      {.caso = "40 links", .preparar = [](const QDir& d) { return cadena(d, 40); }, .recibe = "dest.txt"},
      {.caso = "41 links", .preparar = [](const QDir& d) { return cadena(d, 41); }, .motivo = DemasiadosEnlaces},
      {.caso = "40 links, 20 of them a folder's",
       .preparar = [](const QDir& d) { return cadena(d, 20, "d/"); },
       .recibe = "dest.txt"},
      {.caso = "50 links, 25 of them a folder's",
       .preparar = [](const QDir& d) { return cadena(d, 25, "d/"); },
       .motivo = DemasiadosEnlaces},
      {.caso = "40 links, 20 of them a folder's, to no file",
       .preparar = [](const QDir& d) {
         const QString l1 = cadena(d, 20, "d/");
         EXPECT_TRUE(QFile::remove(d.filePath("dest.txt")));
         return l1;
       },
       .recibe = "dest.txt",
       .nuevas = {"dest.txt"}},
      {.caso = "42 links, 21 of them a folder's, to no file",
       .preparar = [](const QDir& d) {
         const QString l1 = cadena(d, 21, "d/");
         EXPECT_TRUE(QFile::remove(d.filePath("dest.txt")));
         return l1;
       },
       .motivo = DemasiadosEnlaces},
      {.caso = "a link through itself",
       .preparar = [](const QDir& d) {
         enlazar(d.filePath("a"), "a/x");
         return d.filePath("a");
       },
       .motivo = SinFichero},
  });
}

// What is no regular file is refused without a wait, a loop of links is told
// in words, a link by a relative path leads from its own folder, and a write
// leaves no part file: neither its own when it fails nor, at the next write,
// one that an ended process left (a running one's stays).
TEST(FicheroEntero, TheWriterRefusesWhatIsNoFileFollowsRelativeLinksAndLeavesNoPartFile) {
  const QString vivo = pasajeroDe(QCoreApplication::applicationPid()), muerto = pasajeroDe(INT32_MAX);
  const auto datosConPasajeros = [vivo, muerto](const QDir& d) {
    escribir(d.filePath("datos.txt"), "antes");
    escribir(d.filePath(vivo), "parte");
    escribir(d.filePath(muerto), "parte");
    return d.filePath("datos.txt");
  };
  escribirEn({
      {.caso = "a FIFO",
       .preparar = [](const QDir& d) {
         EXPECT_EQ(::mkfifo(QFile::encodeName(d.filePath("tubo")).constData(), 0600), 0);
         return d.filePath("tubo");
       },
       .motivo = NoNormal},
      {.caso = "a socket",
       .preparar = [](const QDir& d) {
         zocalo(d.filePath("zocalo"));
         return d.filePath("zocalo");
       },
       .motivo = NoNormal},
      {.caso = "a link to a socket",
       .preparar = [](const QDir& d) {
         zocalo(d.filePath("zocalo"));
         enlazar(d.filePath("enlace"), "zocalo");
         return d.filePath("enlace");
       },
       .motivo = NoNormal},
      {.caso = "a loop of links",
       .preparar = [](const QDir& d) {
         enlazar(d.filePath("a"), "b");
         enlazar(d.filePath("b"), "a");
         return d.filePath("a");
       },
       .motivo = SinFichero},
      {.caso = "a relative link",
       .preparar = [](const QDir& d) {
         d.mkpath("sub");
         escribir(d.filePath("sub/real.txt"), "antes");
         enlazar(d.filePath("enlace.txt"), "sub/real.txt");
         return d.filePath("enlace.txt");
       },
       .recibe = "sub/real.txt"},
      {.caso = "a failed write",
       .preparar = datosConPasajeros,
       .colocacion = FicheroEntero::Reemplazando,
       .motivo = "el disco está lleno",
       .idas = {muerto},
       .libre = 0},
      {.caso = "the next write",
       .preparar = datosConPasajeros,
       .colocacion = FicheroEntero::Reemplazando,
       .recibe = "datos.txt",
       .idas = {muerto}},
  });
}

// A whole file over an earlier one with room for none of it, for a part of
// it or for all of it: the earlier file byte for byte and the full disk
// said, or the new file whole; never a part file left beside it.
TEST(FicheroEntero, AWholeFileIsTheEarlierOneOrTheNewOneAndAFullDiskIsSaid) {
  contexto().BaseIdioma = 0;
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("datos.txt");
  const QByteArray anterior(6816, 'a'), nuevo(200000, 'n');
  ASSERT_EQ(EscribirEntero(ruta, anterior), 0);
  for (const rlim_t libre : {rlim_t{0}, rlim_t{4096}, rlim_t{65536}, rlim_t{199999}}) {
    SCOPED_TRACE(libre);
    int error = 0;
    {
      const TopeFichero tope(libre);
      error = EscribirEntero(ruta, nuevo);
    }
    EXPECT_EQ(MotivoSistema(error), "el disco está lleno");
    EXPECT_EQ(leer(ruta), anterior);
    EXPECT_EQ(ficheros(carpeta.path()), QStringList{"datos.txt"});
  }
  {
    const TopeFichero tope(200000);
    EXPECT_EQ(EscribirEntero(ruta, nuevo), 0);
  }
  EXPECT_EQ(leer(ruta), nuevo);
  EXPECT_EQ(ficheros(carpeta.path()), QStringList{"datos.txt"});
}

// A file that may not replace another leaves a name taken, by a file or by a
// link, as it was, and says the name is taken.
TEST(FicheroEntero, AFileThatMayNotReplaceAnotherLeavesANameTakenAsItWas) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("Error.log"), enlace = carpeta.filePath("enlace.log");
  ASSERT_EQ(EscribirEntero(ruta, "primero"), 0);
  ASSERT_TRUE(QFile::link(carpeta.filePath("nadie"), enlace));
  for (const QString& tomado : {ruta, enlace}) {
    FicheroEntero f(tomado, FicheroEntero::SinReemplazar);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("segundo");
    EXPECT_FALSE(f.Terminar());
    EXPECT_EQ(f.errorSistema(), EEXIST);
  }
  EXPECT_EQ(leer(ruta), "primero");
  EXPECT_EQ(QFileInfo(enlace).symLinkTarget(), carpeta.filePath("nadie"));
  EXPECT_EQ(ficheros(carpeta.path()), (QStringList{"Error.log", "enlace.log"}));
}

// An error log that finds the disk full is not written: the report names no
// file, and neither a log nor a part of one is left.
TEST(FicheroEntero, AnErrorLogOnAFullDiskIsNotWrittenAndNamesNoFile) {
  const QDateTime momento(QDate(2003, 7, 8), QTime(9, 10, 11));
  const QString carpeta = CarpetaErrores();
  ASSERT_FALSE(carpeta.isEmpty());
  {
    const TopeFichero tope(0);
    EXPECT_EQ(frmZunoGestErrores::ErrorADisco("MDIZuno", "MDIZuno.mnuAbrDec_Click", "fallo", momento), "");
  }
  EXPECT_EQ(QDir(carpeta).entryList({"*Error03-07-08 09-10-11*"}, QDir::Files | QDir::Hidden), QStringList{});
}

// The common causes are told from the string table in the user's language;
// a file too large is not a full disk, too many links are no loop; the
// system's text only for the rest.
TEST(FicheroEntero, TheSystemsCommonErrorsAreToldInTheUsersLanguage) {
  struct Caso {
    int error;
    const char* castellano;
    const char* euskara;
  } casos[] = {
      {ENOSPC, "el disco está lleno", "diskoa beteta dago"},
      {EDQUOT, "ha superado su cuota de disco", "zure disko-kuota gainditu duzu"},
      {EACCES, "no tiene permiso para usar ese fichero o su carpeta",
       "ez duzu fitxategi hori edo bere karpeta erabiltzeko baimenik"},
      {EPERM, "no tiene permiso para usar ese fichero o su carpeta",
       "ez duzu fitxategi hori edo bere karpeta erabiltzeko baimenik"},
      {EROFS, "el disco o la carpeta es de solo lectura", "diskoa edo karpeta irakurtzeko soilik da"},
      {ENOENT, "no existe el fichero o su carpeta", "ez dago fitxategi hori edo bere karpeta"},
      {ENOTDIR, "no existe el fichero o su carpeta", "ez dago fitxategi hori edo bere karpeta"},
      {EISDIR, "es una carpeta, no un fichero", "karpeta bat da, ez fitxategi bat"},
      {EFBIG, "el fichero es mayor de lo que el sistema permite",
       "fitxategia sistemak onartzen duena baino handiagoa da"},
      {ENXIO, "no es un fichero normal", "ez da fitxategi arrunt bat"},
      {ELOOP, "ese nombre lleva de un enlace a otro sin llegar a ningún fichero",
       "izen horrek esteka batetik bestera darama, inongo fitxategitara iritsi gabe"},
      {plataforma::DemasiadosEnlaces, "ese nombre pasa por demasiados enlaces (más de 40) antes de llegar al fichero",
       "izen hori esteka gehiegitatik igarotzen da (40 baino gehiago) fitxategira iritsi aurretik"},
      {EIO, "el sistema responde: Input/output error", "sistemak hau erantzun du: Input/output error"},
  };
  for (const Caso& c : casos) {
    contexto().BaseIdioma = 0;
    EXPECT_EQ(MotivoSistema(c.error), QString::fromUtf8(c.castellano)) << c.error;
    contexto().BaseIdioma = 1000;
    EXPECT_EQ(MotivoSistema(c.error), QString::fromUtf8(c.euskara)) << c.error;
  }
}

// A file over one of mode 0600 takes that mode; a new file, or one over a
// link, takes the usual one. A name the user chose that is a link keeps the
// link and has the file it leads to replaced; a name the program gives
// itself has the link replaced, and what it leads to stays.
TEST(FicheroEntero, AReplacedFileKeepsItsModeAndAChosenLinkLeadsToTheNewFile) {
  QTemporaryDir carpeta, fuera;
  const QString ruta = carpeta.filePath("Declaran.txt"), enlace = carpeta.filePath("enlace.txt");
  const QString destino = fuera.filePath("real.txt");
  const auto modo = [](const QString& r) {
    struct stat estado {};
    return ::stat(QFile::encodeName(r).constData(), &estado) == 0 ? estado.st_mode & 0777 : 0u;
  };
  const mode_t mascara = ::umask(022);
  const mode_t usual = 0644;
  struct Caso {
    FicheroEntero::Colocacion colocacion;
    bool porEnlace;
    bool enlaceQueda;
  } casos[] = {
      {FicheroEntero::ElegidoPorUsuario, false, false},
      {FicheroEntero::Reemplazando, false, false},
      {FicheroEntero::ElegidoPorUsuario, true, true},
      {FicheroEntero::Reemplazando, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.colocacion << ' ' << c.porEnlace);
    const QString elegido = c.porEnlace ? enlace : ruta, real = c.porEnlace ? destino : ruta;
    QFile::remove(enlace);
    ASSERT_EQ(EscribirEntero(real, "antes"), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0600), 0);
    if (c.porEnlace) {
      ASSERT_TRUE(QFile::link(destino, enlace));
    }
    ASSERT_EQ(EscribirEntero(elegido, "nuevo", c.colocacion), 0);
    EXPECT_EQ(QFileInfo(elegido).isSymLink(), c.enlaceQueda);
    EXPECT_EQ(leer(elegido), "nuevo");
    EXPECT_EQ(leer(real), c.porEnlace && !c.enlaceQueda ? "antes" : "nuevo");
    EXPECT_EQ(modo(elegido), c.porEnlace && !c.enlaceQueda ? usual : 0600);
    EXPECT_EQ(modo(real), 0600u);
    EXPECT_EQ(ficheros(fuera.path()), c.porEnlace ? QStringList{"real.txt"} : QStringList{});
  }
  const QString nuevo = carpeta.filePath("nuevo.txt");
  EXPECT_EQ(EscribirEntero(nuevo, "x", FicheroEntero::ElegidoPorUsuario), 0);
  EXPECT_EQ(modo(nuevo), usual);
  // A chosen link to a folder is refused, and the folder stays.
  ASSERT_TRUE(QFile::link(fuera.path(), carpeta.filePath("carpeta.txt")));
  contexto().BaseIdioma = 0;
  EXPECT_EQ(MotivoSistema(EscribirEntero(carpeta.filePath("carpeta.txt"), "x", FicheroEntero::ElegidoPorUsuario)),
            "es una carpeta, no un fichero");
  EXPECT_EQ(ficheros(fuera.path()), QStringList{"real.txt"});
  ::umask(mascara);
}

// A file the user chose that the system resolves to the modify or the read
// database or the lock file, by its name, a link (a relative one through a
// linked folder too), another hard link or a path through "..", is refused
// in the user's words and all stay byte for byte; any other file is written.
TEST(FicheroEntero, AChosenFileThatIsOneOfTheProgramsOwnIsNeverWritten) {
  QTemporaryDir carpeta;
  const QDir d(carpeta.path());
  ASSERT_TRUE(d.mkpath(QStringLiteral("Tablas")) && d.mkpath(QStringLiteral("otra")));
  Contexto& c = contexto();
  c.RutaMdbMod = d.filePath(QStringLiteral("Tablas/ZunoMOD.mdb"));
  c.RutaMdbLec = d.filePath(QStringLiteral("Tablas/ZunoLEC.mdb"));
  c.RutaCandado = d.filePath(QStringLiteral("Tablas/Zuno.lock"));
  for (const QString& propio : {c.RutaMdbMod, c.RutaMdbLec, c.RutaCandado}) {
    QFile f(propio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(propio == c.RutaCandado ? QByteArray() : "SQLite format 3" + QByteArray(1000, '\x01'));
  }
  const QMap<QString, QByteArray> propios = contenidos(d.filePath(QStringLiteral("Tablas")));
  ASSERT_TRUE(QFile::link(QStringLiteral("../Tablas/ZunoMOD.mdb"), d.filePath(QStringLiteral("otra/relativo.txt"))));
  ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("Tablas")), d.filePath(QStringLiteral("enlazada"))));
  ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("otra/relativo.txt")), d.filePath(QStringLiteral("dos.txt"))));
  ASSERT_TRUE(QFile::link(QStringLiteral("Tablas/Zuno.lock"), d.filePath(QStringLiteral("candado.txt"))));
  ASSERT_EQ(::link(QFile::encodeName(c.RutaMdbLec).constData(), QFile::encodeName(d.filePath(QStringLiteral("duro.txt"))).constData()), 0);
  const char* const vedados[] = {"Tablas/ZunoMOD.mdb", "Tablas/ZunoLEC.mdb", "otra/relativo.txt", "dos.txt",
                                 "enlazada/ZunoMOD.mdb", "otra/../Tablas/ZunoLEC.mdb", "duro.txt",
                                 "Tablas/Zuno.lock", "candado.txt", "enlazada/../Tablas/Zuno.lock"};
  for (const Integer idioma : {Integer{0}, Integer{1000}}) {
    c.BaseIdioma = idioma;
    for (const char* vedado : vedados) {
      SCOPED_TRACE(vedado);
      const QString ruta = d.filePath(QString::fromLatin1(vedado));
      EXPECT_EQ(DestinoVedado(ruta), plataforma::FicheroVedado);
      const int error = EscribirElegido(ruta, "Declarantes\r\n");
      EXPECT_EQ(error, plataforma::FicheroVedado);
      EXPECT_EQ(NoEscrito(ruta, MotivoSistema(error)),
                idioma ? "Zunok ezin izan du " + ruta +
                             " fitxategia idatzi: programaren beraren datu-fitxategietako bat da, eta Zunok ez du "
                             "gainidazten. Lehendik bazegoen, zegoen bezala geratzen da."
                       : "Zuno no ha podido escribir el fichero " + ruta +
                             ": es uno de los ficheros de datos del propio programa, que Zuno no sobreescribe. "
                             "Si ya existía, queda como estaba.");
      EXPECT_EQ(SobreFicheroPropio(ruta),
                idioma ? ruta + " fitxategia programaren beraren datu-fitxategietako bat da: Zunok ez du "
                                "gainidazten. Aukeratu beste fitxategi bat."
                       : "El fichero " + ruta +
                             " es uno de los ficheros de datos del propio programa: Zuno no lo sobreescribe. Elija "
                             "otro fichero.");
    }
  }
  c.BaseIdioma = 0;
  EXPECT_EQ(contenidos(d.filePath(QStringLiteral("Tablas"))), propios);
  EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("otra/relativo.txt"))).isSymLink());
  // A copy of a database is another file; so is a new name beside them.
  ASSERT_TRUE(QFile::copy(c.RutaMdbMod, d.filePath(QStringLiteral("copia.mdb"))));
  for (const char* otro : {"copia.mdb", "Tablas/nuevo.txt"}) {
    const QString ruta = d.filePath(QString::fromLatin1(otro));
    EXPECT_EQ(DestinoVedado(ruta), 0) << otro;
    EXPECT_EQ(EscribirElegido(ruta, "Declarantes\r\n"), 0) << otro;
    EXPECT_EQ(leer(ruta), "Declarantes\r\n") << otro;
  }
}
