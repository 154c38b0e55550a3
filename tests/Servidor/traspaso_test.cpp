#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "DiscoLleno.h"
#include "SoloLectura.h"
#include "avisos/Avisos.h"
#include "core/EsquemaModificacion.h"
#include "core/cZunoTraspaso.h"
#include "dao/ErrorDao.h"
#include "dao/Esquema.h"
#include "dao/Recordset.h"

namespace {

// A modify database as an older release left it.
void crearBaseAntigua(const QString& ruta) {
  auto db = dao::Database::crear(ruta);
  db->execute(
      "CREATE TABLE T01_DECLARANTES (T01_CSDE COUNTER, T01_NIF TEXT(9), T01_NOMB TEXT(40), T01_SIGLDOM TEXT(2), "
      "T01_NOMDOM TEXT(30), T01_NUMDOM LONG, T01_LETDOM TEXT(5), T01_ESCDOM TEXT(2), T01_PISDOM TEXT(2), "
      "T01_MANDOM TEXT(3), T01_PRODOM SHORT, T01_CPODOM LONG, T01_MUNDOM SHORT, T01_NMUDOM TEXT(25), "
      "T01_PRETEL SHORT, T01_NUMTEL LONG)");
  db->execute(
      "CREATE TABLE T02_DECLARACIONES (T02_SECDEC COUNTER, T02_CSDE LONG, T02_EJER LONG, T02_PERDAD TEXT(1), "
      "T02_PERNUM TEXT(2), T02_MODELO TEXT(3), T02_TIPOL SHORT, T02_IMPFIN DOUBLE)");
  db->execute("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, T02_MODELO, T02_TIPOL, "
              "T02_IMPFIN) values (1, 2004, '1', '03', '560', 1, 500)");
  db->execute("CREATE TABLE T03_TIPOLOGIA1 (T03_SECDEC LONG NOT NULL, T03_BASEIMP DOUBLE, T03_TIPO DOUBLE, T03_CUOTA DOUBLE)");
  db->execute("insert into T03_TIPOLOGIA1 values (1, 10000, 5, 500)");
  QString lineas = "T08_SECDEC LONG NOT NULL";
  for (int k = 1; k <= 5; ++k)
    lineas += QStringLiteral(", T08_CODEPI%1 TEXT(6), T08_BASIMP%1 DOUBLE, T08_TIPO%1 DOUBLE, T08_CUOTA%1 DOUBLE").arg(k);
  db->execute("CREATE TABLE T08_TIPOLOGIA6 (" + lineas + ", T08_CUOTAINTEGRA DOUBLE, T08_DEDUCCUOTA DOUBLE, T08_CUOTA DOUBLE)");
  for (const char* tabla : {"T04_TIPOLOGIA2", "T05_TIPOLOGIA3", "T06_TIPOLOGIA4", "T07_TIPOLOGIA5"})
    dao::crearTabla(*db, tabla, esquema::tabla(tabla).definiciones([](const esquema::Columna&) { return true; }));
  db->close();
}

QByteArray huella(const QString& ruta) {
  QFile f(ruta);
  f.open(QIODevice::ReadOnly);
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The texts of the messages shown while it lives.
struct Mensajes {
  Mensajes() {
    avisos::mensajero().mostrar = [this](const avisos::Aviso& a) { textos << a.texto; };
  }
  ~Mensajes() { avisos::mensajero() = programa; }
  const avisos::Mensajero programa = avisos::mensajero();
  QStringList textos;
};

class Traspaso : public ::testing::Test {
 protected:
  void traspasar() {
    cZunoTraspaso t;
    t.setMdbmod(ruta);
    t.setMdbPath(carpeta.path() + u'/');
    t.Traspaso();
  }
  // The error that a failed upgrade raises; none when it answers.
  std::optional<plataforma::Error> errorDelTraspaso() {
    try {
      traspasar();
      return std::nullopt;
    } catch (const plataforma::Error& e) {
      return e;
    }
  }
  QStringList columnas(const QString& tabla) {
    auto db = dao::Database::abrir(ruta);
    QStringList nombres;
    for (const auto& c : dao::campos(*db, tabla)) nombres << c.nombre;
    return nombres;
  }
  plataforma::Variant valor(const QString& sql) {
    auto db = dao::Database::abrir(ruta);
    return db->openRecordset(sql)->field(0);
  }
  QString copia() const { return carpeta.filePath("CopSegZunoMod.mdb"); }
  // A current database in which step `paso` of table `t` stopped half-way,
  // leaving `dejada` alone of its columns, and holding the row of `insert`.
  void pasoAMedias(const esquema::Tabla& t, int paso, const char* dejada, const QString& insert) {
    QFile::remove(ruta);
    ASSERT_NO_THROW(traspasar()) << t.nombre.toStdString();
    auto db = dao::Database::abrir(ruta);
    dao::reconstruirTabla(*db, t.nombre, t.definiciones([&](const esquema::Columna& col) {
      return col.paso != paso || col.nombre == QLatin1String(dejada);
    }));
    db->execute(insert);
  }

  QTemporaryDir carpeta;
  QString ruta = carpeta.filePath("ZunoMOD.mdb");
};

}  // namespace

TEST_F(Traspaso, AnOldDatabaseReachesTheCurrentSchemaKeepingItsRows) {
  crearBaseAntigua(ruta);
  EXPECT_NO_THROW(traspasar());
  struct Caso {
    const char* tabla;
    int columnas;
  };
  for (const Caso& c : {Caso{"T03_TIPOLOGIA1", 17}, Caso{"T09_TIPOLOGIA5_NUEVA", 76}, Caso{"T17_TIPOLOGIA15", 95},
                        Caso{"T18_TIPOLOGIA16", 61}, Caso{"T19_TIPOLOGIA1", 141}, Caso{"T10_TIPOLOGIA8", 113},
                        Caso{"T11_TIPOLOGIA9", 157}, Caso{"T12_TIPOLOGIA10", 185}, Caso{"T13_TIPOLOGIA11", 163},
                        Caso{"T14_TIPOLOGIA12", 127}, Caso{"T15_TIPOLOGIA13", 97}, Caso{"T16_TIPOLOGIA14", 77},
                        Caso{"T08_TIPOLOGIA6", 28}, Caso{"T02_DECLARACIONES", 13}, Caso{"T00_GENERAL", 2}})
    EXPECT_EQ(columnas(c.tabla).size(), c.columnas) << c.tabla;

  EXPECT_EQ(valor("Select T03_TOTALCUOTA_A from T03_TIPOLOGIA1").toDouble(), 500);
  EXPECT_EQ(valor("Select T03_BASEIMP1 + T03_TOTALCUOTA_B + T03_BASEEXENTA + T03_TOTALCUOTA_N from T03_TIPOLOGIA1").toDouble(), 0);
  EXPECT_EQ(valor("Select count(*) from T00_GENERAL").toLong(), 1);
  EXPECT_EQ(valor("Select T00_ACTONLINE from T00_GENERAL").toLong(), -1);
  EXPECT_EQ(valor("Select T00_IDIOMA from T00_GENERAL").toString(), "C");
  EXPECT_EQ(valor("Select T02_CAE & T02_TTA & T02_ADMCOM & T02_NESTAB & T02_DIRESTAB from T02_DECLARACIONES").toString(), "     ");
  EXPECT_EQ(valor("Select T02_IMPFIN from T02_DECLARACIONES").toDouble(), 500);

  const QStringList t08 = columnas("T08_TIPOLOGIA6");
  EXPECT_EQ(t08.mid(21, 4), QStringList({"T08_CODEPI6", "T08_BASIMP6", "T08_TIPO6", "T08_CUOTA6"}));
  EXPECT_EQ(t08.mid(25), QStringList({"T08_CUOTAINTEGRA", "T08_DEDUCCUOTA", "T08_CUOTA"}));
  EXPECT_FALSE(QFile::exists(copia()));

  const QByteArray antes = huella(ruta);
  EXPECT_NO_THROW(traspasar());
  EXPECT_EQ(huella(ruta), antes);
}

TEST_F(Traspaso, NewCodesAfterTheUpgradeStayAboveEveryEarlierOne) {
  crearBaseAntigua(ruta);
  {
    auto db = dao::Database::abrir(ruta);
    db->execute("insert into T02_DECLARACIONES (T02_CSDE) values (1)");
    db->execute("Delete from T02_DECLARACIONES WHERE T02_SECDEC = 2");
  }
  ASSERT_NO_THROW(traspasar());
  auto db = dao::Database::abrir(ruta);
  db->execute("insert into T02_DECLARACIONES (T02_CSDE) values (1)");
  EXPECT_EQ(db->ultimoCodigo(), 3);
}

// A table or column whose name differs from its marker only in letter case is
// that table or column for the engine: the database is current, and starts.
TEST_F(Traspaso, AMarkerInAnotherLetterCaseIsThere) {
  const auto tablaEnMinusculas = [](dao::Database& db) {
    db.execute("ALTER TABLE T19_TIPOLOGIA1 RENAME TO t19_otra");
    db.execute("ALTER TABLE t19_otra RENAME TO t19_tipologia1");
  };
  const auto columnaEnMinusculas = [](dao::Database& db) {
    std::vector<dao::DefCampo> campos = dao::campos(db, "T03_TIPOLOGIA1");
    for (dao::DefCampo& c : campos)
      if (c.nombre == "T03_BASEIMP3") c.nombre = "t03_baseimp3";
    dao::reconstruirTabla(db, "T03_TIPOLOGIA1", campos);
  };
  struct Caso {
    const char* que;
    std::function<void(dao::Database&)> cambiar;
  } casos[] = {{"a table", tablaEnMinusculas}, {"a column", columnaEnMinusculas}};
  for (const Caso& c : casos) {
    QFile::remove(ruta);
    crearBaseAntigua(ruta);
    ASSERT_NO_THROW(traspasar()) << c.que;
    c.cambiar(*dao::Database::abrir(ruta));
    const QByteArray antes = huella(ruta);
    EXPECT_NO_THROW(traspasar()) << c.que;
    EXPECT_EQ(huella(ruta), antes) << c.que;
    EXPECT_FALSE(QFile::exists(copia())) << c.que;
  }
}

TEST_F(Traspaso, AFailedStepLeavesTheFileExactlyAsItWas) {
  crearBaseAntigua(ruta);
  {
    auto db = dao::Database::abrir(ruta);
    db->execute("CREATE VIEW T19_TIPOLOGIA1 AS SELECT 1");  // the last step cannot create its table
  }
  const QByteArray antes = huella(ruta);
  Mensajes mensajes;
  const std::optional<plataforma::Error> error = errorDelTraspaso();
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->description().startsWith("cTraspaso.Traspaso view T19_TIPOLOGIA1 already exists"))
      << error->description().toStdString();
  EXPECT_EQ(mensajes.textos, QStringList{"Se ha producido un error la creación de la tabla T19_TIPOLOGIA1"});
  EXPECT_EQ(huella(ruta), antes);
}

TEST_F(Traspaso, WithoutADatabaseTheBaselineIsCreatedAndCompleted) {
  EXPECT_NO_THROW(traspasar());
  EXPECT_EQ(columnas("T01_DECLARANTES").size(), 16);
  EXPECT_EQ(columnas("T04_TIPOLOGIA2").size(), 34);
  EXPECT_EQ(columnas("T03_TIPOLOGIA1").size(), 17);
  EXPECT_EQ(valor("Select count(*) from T00_GENERAL").toLong(), 1);
}

TEST_F(Traspaso, ACopyThatCannotBeMadeChangesNothing) {
  crearBaseAntigua(ruta);
  const QByteArray antes = huella(ruta);
  cZunoTraspaso t;
  t.setMdbmod(ruta);
  t.setMdbPath(carpeta.filePath("no/existe/"));
  Mensajes mensajes;
  try {
    t.Traspaso();
    ADD_FAILURE() << "no error";
  } catch (const plataforma::Error& e) {
    EXPECT_EQ(e.number(), dao::errores::ArchivoNoEncontrado) << e.description().toStdString();
    EXPECT_TRUE(e.description().startsWith("cTraspaso.Traspaso ")) << e.description().toStdString();
    EXPECT_TRUE(e.description().contains("no/existe/CopSegZunoMod.mdb")) << e.description().toStdString();
  }
  EXPECT_EQ(mensajes.textos, QStringList{"Se ha producido un error en la copia de seguridad. La aplicación no puede ser "
                                         "utilizada ya que de lo contrario podría perderse información"});
  EXPECT_EQ(huella(ruta), antes);
}

TEST_F(Traspaso, ACurrentDatabaseIsLeftAloneAndAStaleCopyRemoved) {
  ASSERT_NO_THROW(traspasar());
  QFile stale(copia());
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("old");
  stale.close();
  const QByteArray antes = huella(ruta);
  EXPECT_NO_THROW(traspasar());
  EXPECT_EQ(huella(ruta), antes);
  EXPECT_FALSE(QFile::exists(copia()));
}

TEST_F(Traspaso, AFileThatIsNoDatabaseGivesAnErrorNamingIt) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(2048, 'z'));
  f.close();
  try {
    traspasar();
    FAIL();
  } catch (const plataforma::Error& e) {
    EXPECT_TRUE(e.description().startsWith("cTraspaso.Traspaso "));
    EXPECT_TRUE(e.description().contains(ruta));
  }
}

TEST_F(Traspaso, TheDeclarantsAreIndexedByNif) {
  crearBaseAntigua(ruta);
  ASSERT_NO_THROW(traspasar());
  auto db = dao::Database::abrir(ruta);
  const auto columnas = dao::campos(*db, "T01_DECLARANTES");
  EXPECT_TRUE(std::any_of(columnas.begin(), columnas.end(), [](const dao::DefCampo& c) { return c.nombre == "T01_NIF" && c.indexado; }));
}

namespace {

// The names of the tables a current modify database holds, sorted.
QStringList tablasDeclaradas() {
  QStringList nombres;
  for (const esquema::Tabla& t : esquema::tablasModificacion()) nombres << t.nombre;
  nombres.sort();
  return nombres;
}

}  // namespace

// A file that holds nothing is built anew; the start goes on with it.
TEST_F(Traspaso, AZeroByteOrSchemaLessFileIsBuiltAnew) {
  struct Caso {
    const char* nombre;
    std::function<void(const QString&)> preparar;
  };
  const Caso casos[] = {
      {"zero bytes", [](const QString& r) { QFile(r).open(QIODevice::WriteOnly); }},
      {"no table",
       [](const QString& r) {
         auto db = dao::Database::crear(r);
         db->execute("CREATE TABLE T (A LONG)");
         db->execute("DROP TABLE T");
       }},
  };
  for (const Caso& c : casos) {
    QFile::remove(ruta);
    c.preparar(ruta);
    ASSERT_TRUE(QFile::exists(ruta)) << c.nombre;
    EXPECT_NO_THROW(traspasar()) << c.nombre;
    auto db = dao::Database::abrir(ruta);
    QStringList tablas = dao::tablas(*db);
    tablas.sort();
    EXPECT_EQ(tablas, tablasDeclaradas()) << c.nombre;
    EXPECT_EQ(db->openRecordset("Select count(*) from T00_GENERAL")->field(0).toLong(), 1) << c.nombre;
  }
}

// A file with tables but without the baseline ones is no database the
// upgrade can complete: it says so, names them and how to go on, and leaves
// the file alone. A file that is no database at all says the same.
TEST_F(Traspaso, AFileThatCannotBeCompletedIsLeftAloneWithAPlainMessage) {
  struct Caso {
    const char* nombre;
    std::function<void(const QString&)> preparar;
    const char* dice;
  };
  const Caso casos[] = {
      {"other tables",
       [](const QString& r) { dao::Database::crear(r)->execute("CREATE TABLE CLIENTES (A LONG)"); },
       "le faltan las tablas T01_DECLARANTES, T02_DECLARACIONES, T03_TIPOLOGIA1"},
      {"no database", [](const QString& r) {
         QFile f(r);
         f.open(QIODevice::WriteOnly);
         f.write(QByteArray(2048, 'z'));
       },
       "está dañado o no es una base de datos de Zuno"},
  };
  for (const Caso& c : casos) {
    QFile::remove(ruta);
    c.preparar(ruta);
    const QByteArray antes = huella(ruta);
    try {
      traspasar();
      ADD_FAILURE() << c.nombre;
    } catch (const plataforma::Error& e) {
      EXPECT_TRUE(e.description().contains(c.dice)) << e.description().toStdString();
      EXPECT_TRUE(e.description().contains(ruta)) << c.nombre;
      EXPECT_TRUE(e.description().contains("mueva ese archivo a otra carpeta")) << c.nombre;
    }
    EXPECT_EQ(huella(ruta), antes) << c.nombre;
  }
}

// The first start is killed at moments spread over its length: each time the
// next start completes the database, which then holds every table.
TEST_F(Traspaso, AFirstStartKilledAtAnyMomentLeavesADatabaseTheNextStartUses) {
  QElapsedTimer reloj;
  reloj.start();
  ASSERT_NO_THROW(traspasar());
  const qint64 duracion = reloj.nsecsElapsed() / 1000;
  constexpr int Veces = 12;
  for (int i = 0; i < Veces; ++i) {
    for (const QString& f : QDir(carpeta.path()).entryList(QDir::Files)) QFile::remove(carpeta.filePath(f));
    const pid_t hijo = fork();
    if (hijo == 0) {
      traspasar();
      _exit(0);
    }
    usleep(static_cast<useconds_t>(duracion * i / (Veces - 4)));
    kill(hijo, SIGKILL);
    waitpid(hijo, nullptr, 0);
    EXPECT_NO_THROW(traspasar()) << i;
    EXPECT_EQ(columnas("T19_TIPOLOGIA1").size(), 141) << i;
    EXPECT_EQ(valor("Select count(*) from T00_GENERAL").toLong(), 1) << i;
    EXPECT_FALSE(QFile::exists(copia())) << i;
  }
}

// Checks 16 to 19 on tables made before their columns: the columns come in
// their places with their defaults, and the rows keep their values and get
// the first values of the new columns.
TEST_F(Traspaso, TheOwnOperationsAndProductsInProcessReachOlderTables) {
  struct Caso {
    const char* tabla;
    int paso;
    const char* nueva;    // one of the columns the check adds
    const char* primero;  // its first value in an existing row
  };
  const Caso casos[] = {
      {"T10_TIPOLOGIA8", 16, "T10_OPEPRO8", "0"},
      {"T12_TIPOLOGIA10", 17, "T12_PPE_CLAVE", "00"},
      {"T14_TIPOLOGIA12", 18, "T14_CE_OPEPRO6", "0"},
      {"T16_TIPOLOGIA14", 19, "T16_OPEPRO4", "0"},
  };
  ASSERT_NO_THROW(traspasar());
  {
    auto db = dao::Database::abrir(ruta);
    for (const Caso& c : casos) {
      const esquema::Tabla& t = esquema::tabla(c.tabla);
      dao::reconstruirTabla(*db, c.tabla, t.definiciones([&](const esquema::Columna& col) { return col.paso != c.paso; }));
      db->execute(QStringLiteral("insert into %1 (%2, %3) values (1, 7)").arg(c.tabla, t.columnas[0].nombre, t.columnas[2].nombre));
    }
  }
  EXPECT_NO_THROW(traspasar());
  auto db = dao::Database::abrir(ruta);
  for (const Caso& c : casos) {
    const esquema::Tabla& t = esquema::tabla(c.tabla);
    QStringList declaradas, halladas;
    for (const esquema::Columna& col : t.columnas) declaradas << col.nombre + u'=' + col.porDefecto;
    for (const dao::DefCampo& col : dao::campos(*db, c.tabla)) halladas << col.nombre + u'=' + col.porDefecto;
    EXPECT_EQ(halladas, declaradas) << c.tabla;
    auto fila = db->openRecordset(QStringLiteral("Select * from %1").arg(c.tabla));
    ASSERT_EQ(fila->recordCount(), 1) << c.tabla;
    EXPECT_EQ(fila->field(t.columnas[2].nombre).toLong(), 7) << c.tabla;
    EXPECT_EQ(fila->field(c.nueva).toString(), c.primero) << c.tabla;
    for (const esquema::Columna& col : t.columnas) {
      if (col.paso == c.paso && col.tipo == dao::TipoCampo::Double) {
        EXPECT_EQ(fila->field(col.nombre).toDouble(), 0) << col.nombre.toStdString();
      }
    }
  }
}

// A column step that once stopped half-way left some of its columns: the
// next start adds the others, the rows keep their values and get the step's
// first values, and the upgrade goes through.
TEST_F(Traspaso, AStepThatStoppedHalfWayIsCompletedKeepingTheRows) {
  struct Caso {
    const char* tabla;
    int paso;
    const char* dejada;   // the column the step left
    const char* primero;  // the first value it gets in an existing row
  };
  const Caso casos[] = {
      {"T12_TIPOLOGIA10", 17, "T12_PPE_CLAVE", "00"},
      {"T03_TIPOLOGIA1", 7, "T03_BASEIMP1", "0"},
  };
  for (const Caso& c : casos) {
    const esquema::Tabla& t = esquema::tabla(c.tabla);
    pasoAMedias(t, c.paso, c.dejada,
                QStringLiteral("insert into %1 (%2, %3) values (1, 7)").arg(c.tabla, t.columnas[0].nombre, t.columnas[2].nombre));
    EXPECT_NO_THROW(traspasar()) << c.tabla;
    EXPECT_FALSE(QFile::exists(copia())) << c.tabla;
    QStringList declaradas;
    for (const esquema::Columna& col : t.columnas) declaradas << col.nombre;
    EXPECT_EQ(columnas(c.tabla), declaradas) << c.tabla;
    auto db = dao::Database::abrir(ruta);
    auto fila = db->openRecordset(QStringLiteral("Select * from %1").arg(c.tabla));
    ASSERT_EQ(fila->recordCount(), 1) << c.tabla;
    EXPECT_EQ(fila->field(t.columnas[2].nombre).toLong(), 7) << c.tabla;
    EXPECT_EQ(fila->field(c.dejada).toString(), c.primero) << c.tabla;
  }
}

// The columns a half-done step had added keep what the rows hold in them;
// only the columns this run adds get their first values.
TEST_F(Traspaso, AStepThatStoppedHalfWayKeepsTheValuesOfTheColumnsItHadAdded) {
  struct Caso {
    const char* tabla;
    int paso;
    const char* dejada;    // the column the step left
    const char* guardado;  // what a row holds in it, kept
    const char* nueva;     // a column the step adds now
    const char* primero;   // its first value
  };
  const Caso casos[] = {
      {"T12_TIPOLOGIA10", 17, "T12_PPE_CLAVE", "'AB'", "T12_PPE_CLAVE1", "00"},
      {"T03_TIPOLOGIA1", 7, "T03_BASEIMP1", "777", "T03_TOTALCUOTA_A", "500"},
  };
  for (const Caso& c : casos) {
    const esquema::Tabla& t = esquema::tabla(c.tabla);
    pasoAMedias(t, c.paso, c.dejada,
                QStringLiteral("insert into %1 (%2, %3, %4) values (1, 500, %5)")
                    .arg(c.tabla, t.columnas[0].nombre, t.columnas[3].nombre, c.dejada, c.guardado));
    EXPECT_NO_THROW(traspasar()) << c.tabla;
    auto db = dao::Database::abrir(ruta);
    auto fila = db->openRecordset(QStringLiteral("Select * from %1").arg(c.tabla));
    ASSERT_EQ(fila->recordCount(), 1) << c.tabla;
    EXPECT_EQ(fila->field(c.dejada).toString().toStdString(), QString(c.guardado).remove(u'\'').toStdString()) << c.tabla;
    EXPECT_EQ(fila->field(c.nueva).toString().toStdString(), c.primero) << c.tabla;
    EXPECT_EQ(fila->field(t.columnas[3].nombre).toLong(), 500) << c.tabla;
  }
}

// A step that fails is told once its transaction is rolled back: while the
// message shows, the database takes another writer and holds no half step.
TEST_F(Traspaso, AFailedStepIsToldOnlyOnceTheTransactionIsRolledBack) {
  ASSERT_NO_THROW(traspasar());
  {
    auto db = dao::Database::abrir(ruta);
    std::vector<dao::DefCampo> campos;
    for (const dao::DefCampo& c : dao::campos(*db, "T12_TIPOLOGIA10"))
      if (!(c.nombre.startsWith("T12_PPE_") && c.nombre.endsWith(u'1'))) campos.push_back(c);
    dao::reconstruirTabla(*db, "T12_TIPOLOGIA10", campos);
    db->execute("CREATE TABLE T12_TIPOLOGIA10_nueva (A LONG)");  // in the way of the rebuilt table
  }
  const int antes = columnas("T12_TIPOLOGIA10").size();
  QStringList mensajes;
  bool libre = false;
  const avisos::Mensajero programa = avisos::mensajero();
  const auto restaurar = qScopeGuard([&] { avisos::mensajero() = programa; });
  avisos::mensajero().mostrar = [&](const avisos::Aviso& a) {
    mensajes << a.texto;
    try {
      auto db = dao::Database::abrir(ruta);
      db->execute("BEGIN IMMEDIATE");
      libre = dao::campos(*db, "T12_TIPOLOGIA10").size() == static_cast<std::size_t>(antes);
      db->execute("ROLLBACK");
    } catch (const plataforma::Error&) {
      libre = false;
    }
  };
  EXPECT_TRUE(errorDelTraspaso());
  EXPECT_EQ(mensajes, QStringList{"Se ha producido un error la creación de los campos de la tabla T12_TIPOLOGIA10"});
  EXPECT_TRUE(libre);
}

// A run that cannot change the database, because its file is read-only or
// the disk is full, says what the upgrade says (the step or the safety copy
// that failed) and raises the engine's error, whose number tells the cause.
TEST_F(Traspaso, ARunThatCannotChangeTheDatabaseRaisesItsCause) {
  struct Caso {
    const char* que;
    // Keeps the run from writing while what it answers lives; `motivo` says why it could not.
    std::function<std::shared_ptr<void>(const QString&, QString& motivo)> impedir;
    QString dice;
    long numero;
  };
  const Caso casos[] = {
      {"a read-only file",
       [](const QString& r, QString& motivo) {
         auto s = std::make_shared<SoloLectura>(r);
         motivo = s->motivo();
         return std::shared_ptr<void>(s);
       },
       "Se ha producido un error la creación de la tabla T19_TIPOLOGIA1", dao::errores::SinPermisoDeEscritura},
      {"a full disk", [](const QString&, QString&) { return std::make_shared<DiscoLleno>(DiscoLleno::Base); },
       "Se ha producido un error en la copia de seguridad. La aplicación no puede ser utilizada ya que de lo "
       "contrario podría perderse información",
       dao::errores::DiscoLleno},
  };
  Mensajes mensajes;
  for (const Caso& c : casos) {
    QFile::remove(ruta);
    ASSERT_NO_THROW(traspasar()) << c.que;
    dao::Database::abrir(ruta)->execute("DROP TABLE T19_TIPOLOGIA1");
    const QByteArray antes = huella(ruta);
    mensajes.textos.clear();
    std::optional<plataforma::Error> error;
    {
      QString motivo;
      const std::shared_ptr<void> impedido = c.impedir(ruta, motivo);
      if (!motivo.isEmpty()) GTEST_SKIP() << c.que << ": " << motivo.toStdString();
      error = errorDelTraspaso();
    }
    ASSERT_TRUE(error) << c.que;
    EXPECT_EQ(error->number(), c.numero) << c.que << ": " << error->description().toStdString();
    EXPECT_TRUE(error->description().startsWith("cTraspaso.Traspaso ")) << c.que;
    EXPECT_EQ(mensajes.textos, QStringList{c.dice}) << c.que;
    EXPECT_EQ(huella(ruta), antes) << c.que;
  }
}

// Declarants that share a NIF are all kept and reported; the rest of the
// upgrade is done. Once they differ, the next start makes the database
// refuse a second declarant with one NIF.
TEST_F(Traspaso, RepeatedNifsAreReportedAndKeptUntilTheyDifferThenTheDatabaseRefusesThem) {
  crearBaseAntigua(ruta);
  {
    auto db = dao::Database::abrir(ruta);
    for (const char* nif : {"'12345678Z'", "'12345678z'", "'87654321X'"})
      db->execute(QStringLiteral("insert into T01_DECLARANTES (T01_NIF) values (%1)").arg(nif));
  }
  static QStringList avisos;
  avisos.clear();
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { avisos << m; });
  EXPECT_NO_THROW(traspasar());
  qInstallMessageHandler(nullptr);
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(avisos[0].startsWith("Hay filas de T01_DECLARANTES que repiten T01_NIF: 12345678Z.")) << avisos[0].toStdString();
  EXPECT_EQ(valor("Select count(*) from T01_DECLARANTES").toLong(), 3);
  EXPECT_EQ(columnas("T19_TIPOLOGIA1").size(), 141);

  {
    auto db = dao::Database::abrir(ruta);
    db->execute("update T01_DECLARANTES set T01_NIF = '11111111H' where T01_NIF = '12345678z' and T01_CSDE = 2");
  }
  EXPECT_NO_THROW(traspasar());
  auto db = dao::Database::abrir(ruta);
  try {
    db->execute("insert into T01_DECLARANTES (T01_NIF) values ('87654321x')");
    FAIL();
  } catch (const plataforma::Error& e) {
    EXPECT_EQ(e.number(), 3022);
  }
}
