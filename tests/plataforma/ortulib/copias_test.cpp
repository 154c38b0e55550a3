#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>

#include "DiscoLleno.h"
#include "com/Biblioteca.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "ficheros/FicheroEntero.h"
#include "ortulib/Entorno.h"
#include "ortulib/Ortulib.h"

using plataforma::Error;
using plataforma::Integer;

namespace {

QByteArray contenido(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with a modify database of three declarants and a read
// database holding the mark of the copies.
class Copias : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ortulib::registrar(); }

  void SetUp() override {
    QDir(programa).mkpath("Tablas");
    auto mod = dao::Database::crear(rutaMod);
    mod->execute("CREATE TABLE T01_DECLARANTES (T01_CSDE COUNTER, T01_NIF TEXT(9), T01_NOMB TEXT(50))");
    mod->execute("CREATE TABLE T02_DECLARACIONES (T02_CDEC COUNTER, T02_CSDE LONG)");
    for (const char* fila : {"'12345678Z', 'ANE'", "'B64717838', 'IKER'", "'X1234567L', 'MIREN'"})
      mod->execute(QStringLiteral("INSERT INTO T01_DECLARANTES (T01_NIF, T01_NOMB) VALUES (%1)").arg(fila));
    mod->execute("INSERT INTO T02_DECLARACIONES (T02_CSDE) VALUES (2)");
    mod->close();
    auto lec = dao::Database::crear(rutaLec);
    lec->execute("CREATE TABLE T00_GENERAL (T00_URLACT TEXT(255), T00_BACKUP_TVC TEXT(50))");
    lec->execute("INSERT INTO T00_GENERAL VALUES ('http://x.invalid', 'ZUNO')");
    lec->close();

    ortulib::entorno().elegirArchivo = [this](const ortulib::PeticionArchivo& p) {
      peticiones.push_back(p);
      return eleccion.value_or(p.inicial);
    };
    ortulib::entorno().preguntar = [this](const ortulib::Pregunta& p) {
      preguntas << p.titulo + ": " + p.texto;
      return respuesta;
    };
    // The program's words for a full disk and for one of its own files.
    ortulib::entorno().motivo = [](int error) {
      if (error == plataforma::FicheroVedado) return QStringLiteral("es del programa");
      return error == ENOSPC ? QStringLiteral("el disco está lleno") : QStringLiteral("otro motivo");
    };
    ortulib::entorno().vedados = {};
  }

  // The component with the properties the program sets for its backup or restore command.
  com::Referencia componente(bool backup, Integer idioma = 0) {
    com::Referencia o = com::Biblioteca::crearObjeto("SvrOrtuLib.cSaveAsRestore");
    const QString tablas = programa + "/Tablas/", copias = programa + "/backups/";
    o.asignar("ArchivoOrigen", backup ? "ZunoMOD.mdb" : "ZunoMod_bak.mdb");
    o.asignar("ArchivoDestino", backup ? "ZunoMod_bak.mdb" : "ZunoMOD.mdb");
    o.asignar("RutaDestino", backup ? copias : tablas);
    o.asignar("RutaOrigen", backup ? tablas : copias);
    o.asignar("Filtro", "archivos mdb (*.mdb;*.mdb)|*.mdb;mdb");
    o.asignar("idioma", idioma);
    o.asignar("Parent", plataforma::Long(0));
    o.asignar("BDLectura", rutaLec);
    o.asignar("BDTabla", "T00_GENERAL");
    o.asignar("BDCampo", "T00_BACKUP_TVC");
    return o;
  }

  bool backup() { return componente(true).llamar("CrearBackup").toBool(); }
  bool restore(Integer idioma = 0) { return componente(false, idioma).llamar("CrearRestore").toBool(); }

  static QStringList declarantes(dao::Database& db) {
    QStringList filas;
    for (auto rs = db.openRecordset("SELECT T01_CSDE, T01_NIF, T01_NOMB FROM T01_DECLARANTES ORDER BY T01_CSDE");
         !rs->eof(); rs->moveNext())
      filas << rs->field(0).toString() + ' ' + rs->field(1).toString() + ' ' + rs->field(2).toString();
    return filas;
  }
  QStringList declarantes() { return declarantes(*dao::Database::abrir(rutaMod, true)); }

  void cambiarDatos(const char* nombre) {
    auto mod = dao::Database::abrir(rutaMod);
    mod->execute("DELETE FROM T01_DECLARANTES WHERE T01_CSDE = 1");
    mod->execute(QStringLiteral("UPDATE T01_DECLARANTES SET T01_NOMB = '%1' WHERE T01_CSDE = 2").arg(nombre));
    mod->execute("INSERT INTO T01_DECLARANTES (T01_NIF, T01_NOMB) VALUES ('M1234567L', 'JON')");
  }

  // Runs `accion`, which must fail with an error whose description names `archivo`.
  template <class F>
  void fallaNombrando(F accion, const QString& archivo) {
    try {
      accion();
      ADD_FAILURE() << "no error for " << archivo.toStdString();
    } catch (const Error& e) {
      EXPECT_TRUE(e.description().contains(archivo)) << e.what();
    }
  }

  QTemporaryDir carpeta;
  QString programa = carpeta.path();
  QString rutaMod = programa + "/Tablas/ZunoMOD.mdb";
  QString rutaLec = programa + "/Tablas/ZunoLEC.mdb";
  QString rutaCopia = programa + "/backups/ZunoMod_bak.mdb";
  std::vector<ortulib::PeticionArchivo> peticiones;
  std::optional<QString> eleccion;
  QStringList preguntas;
  bool respuesta = true;
};

}  // namespace

TEST_F(Copias, BackupThenRestoreBringsBackExactlyTheSavedRows) {
  const QStringList guardados = declarantes();
  ASSERT_TRUE(backup());
  ASSERT_EQ(peticiones.size(), 1u);
  EXPECT_EQ(peticiones[0].tipo, ortulib::PeticionArchivo::Guardar);
  EXPECT_EQ(QFileInfo(peticiones[0].inicial).absoluteFilePath(), rutaCopia);
  EXPECT_EQ(peticiones[0].filtro, "archivos mdb (*.mdb)");
  EXPECT_EQ(peticiones[0].titulo, "Crear copia de seguridad");
  EXPECT_TRUE(QFileInfo::exists(rutaCopia));

  cambiarDatos("KOLDO");
  ASSERT_NE(declarantes(), guardados);
  // A connection left open on the database sees the restored rows too.
  auto abierta = dao::Database::abrir(rutaMod, true);
  ASSERT_TRUE(restore(1000));
  EXPECT_EQ(peticiones[1].tipo, ortulib::PeticionArchivo::Abrir);
  EXPECT_EQ(QFileInfo(peticiones[1].inicial).absoluteFilePath(), rutaCopia);
  EXPECT_EQ(peticiones[1].titulo, "Segurtasun kopia leheneratu");
  EXPECT_EQ(declarantes(), guardados);
  EXPECT_EQ(declarantes(*abierta), guardados);
  auto declaraciones = dao::Database::abrir(rutaMod)->openRecordset("SELECT T02_CSDE FROM T02_DECLARACIONES");
  EXPECT_EQ(declaraciones->field(0).toLong(), 2);
}

TEST_F(Copias, ASecondBackupReplacesTheFirstWhole) {
  ASSERT_TRUE(backup());
  cambiarDatos("KOLDO");
  const QStringList segundos = declarantes();
  ASSERT_TRUE(backup());
  cambiarDatos("AMAIA");
  ASSERT_TRUE(restore());
  EXPECT_EQ(declarantes(), segundos);
  EXPECT_EQ(QDir(programa + "/backups").entryList(QDir::Files), QStringList{"ZunoMod_bak.mdb"});
}

TEST_F(Copias, RestoreRefusesAFileThatIsNotABackupOfTheProgramAndLeavesTheDatabase) {
  ASSERT_TRUE(backup());
  const QString texto = programa + "/texto.mdb", manual = programa + "/manual.mdb", rota = programa + "/rota.mdb";
  {
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es una base de datos");
  }
  ASSERT_TRUE(QFile::copy(rutaMod, manual));
  {
    // The copy with the page after the first overwritten.
    QByteArray bytes = contenido(rutaCopia);
    bytes.replace(4096, 64, QByteArray(64, '\xff'));
    QFile f(rota);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  const QByteArray antes = contenido(rutaMod);
  for (const QString& archivo : {rutaLec, texto, manual, rota, rutaMod}) {
    eleccion = archivo;
    fallaNombrando([&] { restore(); }, archivo);
    EXPECT_EQ(contenido(rutaMod), antes) << archivo.toStdString();
  }
}

TEST_F(Copias, CancellingTheDialogChangesNothing) {
  eleccion = QString();
  const QByteArray antes = contenido(rutaMod);
  EXPECT_FALSE(backup());
  EXPECT_FALSE(QFileInfo::exists(rutaCopia));
  EXPECT_FALSE(restore());
  EXPECT_EQ(contenido(rutaMod), antes);
}

TEST_F(Copias, RestoreAsksBeforeReplacingTheDataAndANoChangesNothing) {
  ASSERT_TRUE(backup());
  EXPECT_EQ(componente(true).llamar("ArchivoCopia").toString(), "");
  cambiarDatos("KOLDO");
  const QStringList actuales = declarantes();
  respuesta = false;
  com::Referencia rechazada = componente(false);
  EXPECT_FALSE(rechazada.llamar("CrearRestore").toBool());
  EXPECT_EQ(declarantes(), actuales);
  EXPECT_EQ(rechazada.llamar("ArchivoCopia").toString(), "");
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas[0], "Restaurar copia de seguridad: Los datos actuales (declarantes y declaraciones) se "
                          "sustituirán por los de la copia '" + QDir::cleanPath(rutaCopia) + "'. ¿Desea continuar?");

  respuesta = true;
  com::Referencia aceptada = componente(false, 1000);
  EXPECT_TRUE(aceptada.llamar("CrearRestore").toBool());
  EXPECT_NE(declarantes(), actuales);
  EXPECT_EQ(QFileInfo(aceptada.llamar("ArchivoCopia").toString()).absoluteFilePath(), rutaCopia);
  ASSERT_EQ(preguntas.size(), 2);
  EXPECT_TRUE(preguntas[1].startsWith("Segurtasun kopia leheneratu: Oraingo datuak")) << preguntas[1].toStdString();

  // Refused files are refused before any question.
  eleccion = rutaLec;
  fallaNombrando([&] { restore(); }, rutaLec);
  EXPECT_EQ(preguntas.size(), 2);
}

TEST_F(Copias, ARestoreThatCannotTakeTheDatabaseKeepsTheOldOne) {
  ASSERT_TRUE(backup());
  cambiarDatos("KOLDO");
  const QStringList actuales = declarantes();
  {
    // Another copy of the program is writing.
    auto otra = dao::Database::abrir(rutaMod);
    dao::Transaccion escritura(*otra);
    otra->execute("UPDATE T01_DECLARANTES SET T01_NOMB = 'OTRA' WHERE T01_CSDE = 2");
    fallaNombrando([&] { restore(); }, rutaMod);
  }
  EXPECT_EQ(declarantes(), actuales);
}

TEST_F(Copias, BackupRefusesTheDatabaseItselfAndNeedsTheMark) {
  const QByteArray antes = contenido(rutaMod);
  eleccion = rutaMod;
  fallaNombrando([&] { backup(); }, rutaMod);
  EXPECT_EQ(contenido(rutaMod), antes);

  eleccion.reset();
  dao::Database::abrir(rutaLec)->execute("UPDATE T00_GENERAL SET T00_BACKUP_TVC = ''");
  fallaNombrando([&] { backup(); }, rutaLec);
  EXPECT_FALSE(QFileInfo::exists(rutaCopia));
  EXPECT_EQ(QDir(programa + "/backups").entryList(QDir::Files), QStringList{});
}

// A backup onto a file the program keeps, by its name, through a link or a
// linked folder and "..", or onto the database copied by another hard link,
// is refused naming the chosen file: every file stays as it was, and no copy
// is told as made.
TEST_F(Copias, ABackupNeverReplacesTheDatabaseCopiedNorAFileTheProgramKeeps) {
  const QString tablas = programa + "/Tablas", candado = tablas + "/Zuno.lock";
  QFile bloqueo(candado);
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  ortulib::entorno().vedados = [&] { return QStringList{rutaLec, candado}; };
  ASSERT_TRUE(QFile::link(rutaLec, programa + "/lectura.mdb"));
  ASSERT_TRUE(QFile::link(tablas, programa + "/Datos"));
  ASSERT_EQ(::link(QFile::encodeName(rutaMod).constData(), QFile::encodeName(programa + "/duro.mdb").constData()), 0);
  const auto propios = [&] {
    QStringList p;
    for (const QString& f : QDir(tablas).entryList(QDir::Files | QDir::Hidden | QDir::System))
      p << f + ' ' + contenido(tablas + '/' + f).toHex();
    return p;
  };
  const QStringList antes = propios();
  for (const QString& elegido : {rutaLec, programa + "/lectura.mdb", programa + "/Datos/ZunoLEC.mdb", candado,
                                 programa + "/Datos/../Tablas/Zuno.lock", programa + "/duro.mdb"}) {
    SCOPED_TRACE(elegido.toStdString());
    eleccion = elegido;
    com::Referencia o = componente(true);
    try {
      o.llamar("CrearBackup");
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.description(), "No se ha podido guardar la copia de seguridad '" + elegido +
                                     "': es del programa. Si ya existía una copia con ese nombre, queda como estaba.");
    }
    EXPECT_EQ(o.llamar("ArchivoCopia").toString(), "");
    EXPECT_EQ(propios(), antes);
  }
}

// A backup over a copy of mode 0600 reached through a link: the link stays
// and leads to the new copy, which keeps that mode.
TEST_F(Copias, ABackupThroughALinkReplacesItsTargetAndKeepsItsMode) {
  const QString real = programa + "/real.mdb";
  ASSERT_TRUE(QDir().mkpath(programa + "/backups"));
  ASSERT_TRUE(QFile::link(real, rutaCopia));
  eleccion = rutaCopia;
  ASSERT_TRUE(backup());
  ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  cambiarDatos("KOLDO");
  const QStringList actuales = declarantes();
  ASSERT_TRUE(backup());
  EXPECT_EQ(QFileInfo(rutaCopia).symLinkTarget(), real);
  EXPECT_EQ(QFile::permissions(real), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                          QFileDevice::WriteUser);
  cambiarDatos("AMAIA");
  ASSERT_TRUE(restore());
  EXPECT_EQ(declarantes(), actuales);
}

// A backup on a full disk, with room for none of the copy or for a part of
// it: the message names the chosen file, gives the program's reason and says
// that an earlier copy stays; that copy stays byte for byte, with nothing left
// beside it, and the data stay as they were.
TEST_F(Copias, ABackupOnAFullDiskKeepsTheEarlierCopyAndSaysSo) {
  ASSERT_TRUE(backup());
  const QByteArray copia = contenido(rutaCopia);
  cambiarDatos("KOLDO");
  const QByteArray datos = contenido(rutaMod);
  struct Caso {
    Integer idioma;
    rlim_t libre;
    const char* mensaje;
  } casos[] = {
      {0, 0,
       "No se ha podido guardar la copia de seguridad '%1': el disco está lleno. Si ya existía una copia con ese "
       "nombre, queda como estaba."},
      {1000, 4096,
       "Ezin izan da '%1' segurtasun kopia gorde: el disco está lleno. Izen horretako kopia bat lehendik bazegoen, "
       "zegoen bezala geratzen da."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.libre);
    QString mensaje;
    {
      const TopeFichero tope(c.libre);
      try {
        componente(true, c.idioma).llamar("CrearBackup");
      } catch (const Error& e) {
        mensaje = e.description();
      }
    }
    EXPECT_EQ(mensaje, QString::fromUtf8(c.mensaje).arg(rutaCopia));
    EXPECT_EQ(contenido(rutaCopia), copia);
    EXPECT_EQ(QDir(programa + "/backups").entryList(QDir::Files | QDir::Hidden), QStringList{"ZunoMod_bak.mdb"});
    EXPECT_EQ(contenido(rutaMod), datos);
  }
}

// A restore on a full disk (the database file or its journal): the message
// names the chosen copy and the database, and says that the data stay; the
// database keeps its bytes and, once it is opened again, nothing is left
// beside it.
TEST_F(Copias, ARestoreOnAFullDiskKeepsTheDataAndSaysSo) {
  ASSERT_TRUE(backup());
  cambiarDatos("KOLDO");
  const QByteArray datos = contenido(rutaMod);
  const QStringList actuales = declarantes();
  for (const DiscoLleno::Archivo archivo : {DiscoLleno::Base, DiscoLleno::Diario}) {
    SCOPED_TRACE(archivo);
    QString mensaje;
    {
      const DiscoLleno lleno(archivo);
      try {
        restore();
      } catch (const Error& e) {
        mensaje = e.description();
      }
    }
    EXPECT_EQ(mensaje, QStringLiteral("No se ha podido restaurar la copia de seguridad '%1' en '%2': el disco está "
                                      "lleno. Los datos actuales quedan como estaban.")
                           .arg(rutaCopia, rutaMod));
    EXPECT_EQ(contenido(rutaMod), datos);
    // A journal the failed write left is rolled back by the next open that may write.
    EXPECT_EQ(declarantes(*dao::Database::abrir(rutaMod)), actuales);
    EXPECT_EQ(contenido(rutaMod), datos);
    EXPECT_EQ(QDir(programa + "/Tablas").entryList(QDir::Files | QDir::Hidden),
              (QStringList{"ZunoLEC.mdb", "ZunoMOD.mdb"}));
  }
}
