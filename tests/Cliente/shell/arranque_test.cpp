#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include "Modal.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "shell/Cadenas.h"
#include "shell/Errores.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "shell/cZunoGeneral.h"
#include "shell/frmZunoInicio.h"

namespace {

TEST(Rutas, OnlyAFolderNamedClienteCutsTheBase) {
  const std::pair<const char*, const char*> casos[] = {
      {"/opt/Prog/Cliente", "/opt/Prog"},
      {"/opt/Zuno/CLIENTE", "/opt/Zuno"},
      {"/opt/Prog/cliente/bin", "/opt/Prog"},
      {"/opt/Micliente/bin", "/opt/Micliente/bin"},
      {"/opt/clientes", "/opt/clientes"},
      {"/opt/Prog", "/opt/Prog"},
  };
  for (auto [programa, base] : casos) EXPECT_EQ(CarpetaBase(programa), base) << programa;
  InicializarTodo("/opt/Prog/Cliente");
  EXPECT_EQ(contexto().RutaMdbMod, "/opt/Prog/Tablas/ZunoMOD.mdb");
  EXPECT_EQ(contexto().RutaMdbLec, "/opt/Prog/Tablas/ZunoLEC.mdb");
  EXPECT_EQ(contexto().RutaPdfs, "/opt/Prog/pdfs/");
}

TEST(Version, MajorMinorAndRevisionOfTheFileVersion) {
  const std::pair<const char*, const char*> casos[] = {{"3.40.0.1", "3.40.1"}, {"03.040.7.01", "3.40.1"}};
  for (auto [fichero, version] : casos) {
    ObtenerVersionPrograma(fichero);
    EXPECT_EQ(contexto().VersionPrograma, version);
  }
  contexto().VersionPrograma.clear();
  QString aviso;
  AlAbrirse<QMessageBox>([&](QMessageBox* m) {
    aviso = m->text();
    m->accept();
  });
  ObtenerVersionPrograma("");
  EXPECT_EQ(aviso, "No hay disponible información sobre la versión");
  EXPECT_TRUE(contexto().VersionPrograma.isEmpty());
}

TEST(Fechas, TextsInEachLanguagesOrderAndTheirChecks) {
  cZunoGeneral& g = gGeneral();
  g.setFecidioma("E");
  EXPECT_EQ(g.LongToString(20150315), "2015/03/15");
  EXPECT_EQ(g.StringToLong("2015/03/15"), 20150315);
  EXPECT_EQ(g.miYear("2015/03/15"), 2015);
  g.setFecidioma("X");
  EXPECT_EQ(g.LongToString(20150315), "2015/03/15");
  g.setFecidioma("C");
  EXPECT_EQ(g.LongToString(20150315), "15/03/2015");
  EXPECT_EQ(g.LongToString(15032015, true), "15/03/2015");
  EXPECT_EQ(g.LongToString(0), "");
  EXPECT_EQ(g.LongToString(20150230), "");
  EXPECT_EQ(g.StringToLong(""), 0);
  EXPECT_EQ(g.StringToLong("32/01/2015"), -1);
  EXPECT_EQ(g.miYear("15/03/2015"), 2015);

  struct Caso {
    const char* fecha;
    Long minimo;
    bool valida;
  } casos[] = {
      {"29/02/2000", 0, true}, {"29/02/2016", 0, true},  {"29/02/1900", 0, false}, {"29/02/2015", 0, false},
      {"31/04/2015", 0, false}, {"30/04/2015", 0, true}, {"01/01/0999", 0, false}, {"01/01/2001", 2005, false},
      {"01/01/2001", 0, true},  {"1a/01/2001", 0, false}, {"", 0, true},          {"15/13/2015", 0, false},
  };
  for (const Caso& c : casos) EXPECT_EQ(g.EsFecha(c.fecha, c.minimo), c.valida) << c.fecha;

  const std::pair<Long, const char*> sufijos[] = {{1, "ean"}, {2, "an"}, {11, "n"}, {30, "ean"}, {31, "n"}, {32, ""}, {0, ""}};
  for (auto [dia, sufijo] : sufijos) EXPECT_EQ(g.SufijoFecha(dia), sufijo) << dia;
}

// A program folder "Cliente" beside its "Tablas", made of copies of the
// build's program folder; the program is started on it once.
class Programa : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    carpeta = new QTemporaryDir;
    const QDir origen(qEnvironmentVariable("ZUNO_DIR"));
    const QString cliente = carpeta->filePath("Prog/Cliente");
    QDir().mkpath(cliente);
    QDir().mkpath(carpeta->filePath("Prog/Tablas"));
    for (const QString& so : origen.entryList({"*.so"}, QDir::Files))
      ASSERT_TRUE(QFile::copy(origen.filePath(so), cliente + "/" + so)) << so.toStdString();
    ASSERT_TRUE(QFile::copy(origen.filePath("Tablas/ZunoLEC.mdb"), carpeta->filePath("Prog/Tablas/ZunoLEC.mdb")));

    QTimer::singleShot(500, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* inicio = qobject_cast<frmZunoInicio*>(w); inicio && inicio->isVisible()) {
          const Formulario& f = inicio->formulario();
          splash = {f.control<QLabel>(u"lblTitulo")->text(), f.control<QLabel>(u"lblDescrCas")->text(),
                    f.control<QLabel>(u"lblDescrEus")->text(), QString::number(f.control(u"LblAct")->isVisible())};
        }
    });
    QCoreApplication::setApplicationVersion("3.40.0.1");
    arrancado = Arrancar(cliente);
  }
  static void TearDownTestSuite() { delete carpeta; }

  static QString idiomaGuardado() {
    auto db = dao::Database::abrir(contexto().RutaMdbMod);
    auto r = db->openRecordset("select T00_IDIOMA from T00_GENERAL");
    return r->field(0).toString();
  }

  static inline QTemporaryDir* carpeta = nullptr;
  static inline bool arrancado = false;
  static inline QStringList splash;
};

TEST_F(Programa, StartsOnItsFoldersShowsTheSplashAndCreatesTheModifyDatabase) {
  ASSERT_TRUE(arrancado);
  EXPECT_EQ(contexto().RutaMdbMod, carpeta->filePath("Prog/Tablas/ZunoMOD.mdb"));
  EXPECT_TRUE(QFile::exists(contexto().RutaMdbMod));
  EXPECT_FALSE(QFile::exists(carpeta->filePath("Prog/Tablas/CopSegZunoMod.mdb")));
  EXPECT_EQ(contexto().VersionPrograma, "3.40.1");
  EXPECT_EQ(splash, (QStringList{Cadena(1096) + "/" + Cadena(96), Cadena(1241), Cadena(241), "0"}));
  EXPECT_EQ(contexto().BaseIdioma, 0);
}

TEST_F(Programa, TheMainWindowSpeaksTheSavedLanguageAndSwitchingRenamesIt) {
  ASSERT_TRUE(arrancado);
  MDIZuno mdi;
  mdi.show();
  struct Caso {
    const char* nombre;
    int id;
  } menus[] = {{"mnuDeclarante", 2}, {"mnuNuedec", 5}, {"mnuSalir", 20}, {"mnuUtil", 3}, {"mnuBackup", 346},
               {"mnuPreferencias", 232}, {"mnuAsistenciaOnline", 348}, {"mnuayu", 4}, {"mnuacerca", 22}};
  const std::pair<const char*, int> botones[] = {{"Nueva", 5}, {"Abrir", 6}, {"Eliminar", 7}, {"Ayuda", 4}, {"Salir", 20}};
  for (Integer base : {0, 1000}) {
    EXPECT_EQ(mdi.windowTitle(), Cadena(96 + base));
    for (const Caso& m : menus) EXPECT_EQ(mdi.accion(m.nombre)->text(), Cadena(m.id + base)) << m.nombre;
    for (auto [clave, id] : botones) EXPECT_EQ(mdi.accion(clave)->toolTip(), Cadena(id + base)) << clave;
    EXPECT_EQ(idiomaGuardado(), base ? "E" : "C");
    gGeneral().setIDI("E");
    mdi.Anadir_captions();
  }
  gGeneral().setIDI("C");
}

TEST_F(Programa, AFailedUpgradeIsReportedNamingTheFile) {
  ASSERT_TRUE(arrancado);
  const Contexto guardado = contexto();
  QTemporaryDir otra;
  InicializarTodo(otra.path());
  QDir().mkpath(contexto().RutaTablas);
  QFile basura(contexto().RutaMdbMod);
  ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
  basura.write("esto no es una base de datos");
  basura.close();
  QString informe;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* w) {
    informe = w->formulario().control<QPlainTextEdit>(u"txtError(3)")->toPlainText();
    w->accept();
  });
  EXPECT_FALSE(Traspaso());
  EXPECT_TRUE(informe.contains("ZunoMOD.mdb")) << informe.toStdString();
  contexto().CarpetaPrograma = guardado.CarpetaPrograma;
  contexto().RutaTablas = guardado.RutaTablas;
  contexto().RutaMdbMod = guardado.RutaMdbMod;
  contexto().RutaMdbLec = guardado.RutaMdbLec;
  contexto().RutaPdfs = guardado.RutaPdfs;
}

}  // namespace
