#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/stat.h>

#include "AplicacionQt.h"
#include "DiscoLleno.h"
#include "servicios/Contexto.h"
#include "servicios/FicheroEntero.h"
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

}  // namespace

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
// a file too large is not a full disk; the system's text only for the rest.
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
