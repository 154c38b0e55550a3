#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>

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
  ASSERT_EQ(EscribirEntero(ruta, anterior), "");
  for (const rlim_t libre : {rlim_t{0}, rlim_t{4096}, rlim_t{65536}, rlim_t{199999}}) {
    SCOPED_TRACE(libre);
    QString motivo;
    {
      const TopeFichero tope(libre);
      motivo = EscribirEntero(ruta, nuevo);
    }
    EXPECT_EQ(motivo, "el disco está lleno");
    EXPECT_EQ(leer(ruta), anterior);
    EXPECT_EQ(ficheros(carpeta.path()), QStringList{"datos.txt"});
  }
  {
    const TopeFichero tope(200000);
    EXPECT_EQ(EscribirEntero(ruta, nuevo), "");
  }
  EXPECT_EQ(leer(ruta), nuevo);
  EXPECT_EQ(ficheros(carpeta.path()), QStringList{"datos.txt"});
}

// A file that may not replace another leaves a name taken, by a file or by a
// link, as it was, and says the name is taken.
TEST(FicheroEntero, AFileThatMayNotReplaceAnotherLeavesANameTakenAsItWas) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("Error.log"), enlace = carpeta.filePath("enlace.log");
  ASSERT_EQ(EscribirEntero(ruta, "primero"), "");
  ASSERT_TRUE(QFile::link(carpeta.filePath("nadie"), enlace));
  for (const QString& tomado : {ruta, enlace}) {
    FicheroEntero f(tomado, FicheroEntero::SinReemplazar);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("segundo");
    EXPECT_NE(f.Terminar(), "");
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
