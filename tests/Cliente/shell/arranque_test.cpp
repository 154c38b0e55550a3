#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <unistd.h>

#include "DiscoLleno.h"
#include "VentanasModales.h"
#include "SoloLectura.h"
#include "dao/Database.h"
#include "dao/Esquema.h"
#include "dao/Recordset.h"
#include "ortulib/Entorno.h"
#include "servicios/Cadenas.h"
#include "shell/ActOnline.h"
#include "shell/Candado.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "ventanas/Imagenes.h"
#include "ventanas/VentanaZuno.h"
#include "servicios/cZunoGeneral.h"
#include "shell/frmZunoAbout.h"
#include "shell/frmZunoIdioma.h"
#include "shell/frmZunoInicio.h"
#include "variant/VariantArray.h"
#include "ventanas/Errores.h"
#include "ventanas/frmZunoListaErrores.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

TEST(Rutas, AFolderWhoseNameBeginsWithClienteCutsTheBase) {
  const std::pair<const char*, const char*> casos[] = {
      {"/opt/Prog/Cliente", "/opt/Prog"},
      {"/opt/Zuno/CLIENTE", "/opt/Zuno"},
      {"/opt/Prog/cliente/bin", "/opt/Prog"},
      {"/opt/Micliente/bin", "/opt/Micliente/bin"},
      {"/opt/clientes", "/opt"},
      {"/opt/Prog/ClienteZuno/bin", "/opt/Prog"},
      {"/opt/Micliente/Cliente", "/opt/Micliente"},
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
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    aviso = TextoDelMensaje(m);
    m->Aceptar();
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

// A setting of the modify database.
Variant ajuste(const char* columna) {
  auto db = dao::Database::abrir(contexto().RutaMdbMod);
  return db->openRecordset(QString("select %1 from T00_GENERAL").arg(columna))->field(0);
}

// A program folder "Cliente" beside its "Tablas", made of copies of the
// build's program folder; the program is started on it once.
class Programa : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    carpeta = new QTemporaryDir;
    const QDir origen(QStringLiteral(CARPETA_ZUNO));
    const QString cliente = carpeta->filePath("Prog/Cliente");
    QDir().mkpath(cliente);
    QDir().mkpath(carpeta->filePath("Prog/Tablas"));
    for (const QString& so : origen.entryList({"*.so"}, QDir::Files))
      ASSERT_TRUE(QFile::copy(origen.filePath(so), cliente + "/" + so)) << so.toStdString();
    QFile lectura(origen.filePath("Tablas/ZunoLEC.mdb"));
    ASSERT_TRUE(lectura.copy(carpeta->filePath("Prog/Tablas/ZunoLEC.mdb"))) << lectura.errorString().toStdString();
    QDir().mkpath(cliente + "/Ayuda");
    for (const char* pagina : {"cap.htm", "kap.htm"})
      ASSERT_TRUE(QFile::copy(origen.filePath(QString("Ayuda/") + pagina), cliente + "/Ayuda/" + pagina)) << pagina;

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
  // The update setting chosen, so that the main window asks no language.
  void SetUp() override { gActOnline().ActOnline = 0; }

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
  EXPECT_EQ(ajuste("T00_ACTONLINE").toLong(), -1);
}

// Started, every window shows the program's icon: the update check's, which
// have no parent, and the main window.
TEST_F(Programa, EveryWindowShowsTheProgramsIconThoseWithoutAParentToo) {
  ASSERT_TRUE(arrancado);
  const QImage logo = Icono(Dibujo::Logo).pixmap(32).toImage();
  frmZunoSinConexion sinConexion;
  FrmZunoVersionCheck version;
  MDIZuno principal;
  for (QWidget* w : std::initializer_list<QWidget*>{&sinConexion, &version, &principal}) {
    ASSERT_FALSE(w->windowIcon().isNull()) << w->metaObject()->className();
    EXPECT_EQ(w->windowIcon().pixmap(32).toImage(), logo) << w->metaObject()->className();
  }
}

// The captions of the main window against the string table at offset `base`.
void captionsEn(const MDIZuno& mdi, Integer base) {
  const std::pair<const char*, int> textos[] = {
      {"mnuDeclarante", 2}, {"mnuNuedec", 5},    {"mnuAbrDec", 6},       {"mnuEliDec", 7},
      {"mnuSalir", 20},     {"mnuUtil", 3},      {"mnuExport", 15},      {"mnuImportDec", 16},
      {"mnuBackup", 346},   {"mnuRestore", 347}, {"mnuPreferencias", 232}, {"mnuAsistenciaOnline", 348},
      {"mnuDescripAsisOnline", 349}, {"mnuAsisOnline", 348}, {"mnuayu", 4}, {"mnucontind", 21}, {"mnuacerca", 22}};
  const std::pair<const char*, int> botones[] = {{"Nueva", 5}, {"Abrir", 6}, {"Eliminar", 7}, {"Ayuda", 4}, {"Salir", 20}};
  EXPECT_EQ(mdi.windowTitle(), Cadena(96 + base));
  for (auto [nombre, id] : textos) EXPECT_EQ(mdi.accion(nombre)->text(), Cadena(id + base)) << nombre;
  for (auto [clave, id] : botones) EXPECT_EQ(mdi.accion(clave)->toolTip(), Cadena(id + base)) << clave;
}

// Shows the main window and lets its first activation run.
void mostrar(MDIZuno& mdi) {
  mdi.show();
  mdi.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mdi));
  QTest::qWait(20);
}

TEST_F(Programa, TheFirstRunAsksTheLanguageAndTheMainWindowSpeaksIt) {
  ASSERT_TRUE(arrancado);
  gActOnline().ActOnline = -1;
  bool menusApagados = false, casilla = false;
  AlAbrirse<frmZunoIdioma>([&](frmZunoIdioma* w) {
    menusApagados = !MDIZuno::principal()->menu("mnuDeclarante")->menuAction()->isEnabled();
    casilla = w->formulario().control<QCheckBox>(u"chkActOnline")->isChecked();
    QTest::mouseClick(w->formulario().control(u"lblEuskera"), Qt::LeftButton);
  });
  MDIZuno mdi;
  captionsEn(mdi, 0);
  mostrar(mdi);
  EXPECT_TRUE(menusApagados);
  EXPECT_TRUE(casilla);
  EXPECT_EQ(ajuste("T00_ACTONLINE").toLong(), 1);
  EXPECT_EQ(ajuste("T00_IDIOMA").toString(), "E");
  EXPECT_EQ(contexto().BaseIdioma, 1000);
  captionsEn(mdi, 1000);
  EXPECT_TRUE(mdi.menu("mnuDeclarante")->menuAction()->isEnabled());
}

TEST_F(Programa, PreferencesChangeLanguageAndUpdateSettingOnlyWhenAccepted) {
  ASSERT_TRUE(arrancado);
  gActOnline().ActOnline = 1;
  gGeneral().setIDI("E");
  MDIZuno mdi;
  mostrar(mdi);
  struct Caso {
    const char* opcion;
    bool marcar;
    const char* boton;
    const char* idioma;
    Long actOnline;
  } casos[] = {
      {"optCast", false, "picAceptar", "C", 0},
      {"optEusk", true, "picCancelar", "C", 0},
      {"optEusk", true, "picAceptar", "E", 1},
  };
  for (const Caso& c : casos) {
    AlAbrirse<frmZunoPreferencias>([&](frmZunoPreferencias* w) {
      const Formulario& f = w->formulario();
      EXPECT_EQ(w->windowTitle(), CadenaIdioma(236));
      EXPECT_EQ(f.control<QLabel>(u"lblIdioma")->text(), CadenaIdioma(25));
      EXPECT_EQ(f.control<QCheckBox>(u"chkActOnline")->isChecked(), gActOnline().ActOnline == 1);
      f.control<QRadioButton>(QString(c.opcion))->setChecked(true);
      f.control<QCheckBox>(u"chkActOnline")->setChecked(c.marcar);
      QTest::keyClick(f.control(QString(c.boton)), Qt::Key_Return);
    });
    mdi.accion("mnuPreferencias")->trigger();
    EXPECT_EQ(ajuste("T00_IDIOMA").toString(), c.idioma) << c.opcion << c.boton;
    EXPECT_EQ(ajuste("T00_ACTONLINE").toLong(), c.actOnline);
    captionsEn(mdi, c.idioma == QString("E") ? 1000 : 0);
  }
  gGeneral().setIDI("C");
  mdi.Anadir_captions();
}

// The preferences by the keys: they start on the language in use, marked,
// and the arrows move from it; Tab reaches "Actualizar ahora", which Space
// and Enter press (the check answers at once: nothing listens at its address).
TEST_F(Programa, PreferencesStartOnTheLanguageInUseAndTabReachesUpdateNow) {
  ASSERT_TRUE(arrancado);
  const QString direccion = gActOnline().URLAct;
  gActOnline().URLAct = QStringLiteral("http://127.0.0.1:1/zuno.ini");
  MDIZuno mdi;
  mostrar(mdi);
  for (const char* idioma : {"E", "C"}) {
    gGeneral().setIDI(idioma);
    int comprobaciones = 0;
    AlAbrirse<frmZunoPreferencias>([&](frmZunoPreferencias* w) {
      const Formulario& f = w->formulario();
      const QString enUso = idioma == QString("E") ? "optEusk" : "optCast";
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
      // The focus reaches the dialog once the window system has activated it.
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
      EXPECT_EQ(QApplication::focusWidget(), f.control(enUso)) << idioma;
      EXPECT_TRUE(w->testAttribute(Qt::WA_KeyboardFocusChange));
      QTest::keyClick(QApplication::focusWidget(), idioma == QString("E") ? Qt::Key_Left : Qt::Key_Right);
      const QString otra = idioma == QString("E") ? "optCast" : "optEusk";
      EXPECT_EQ(QApplication::focusWidget(), f.control(otra));
      EXPECT_TRUE(f.control<QRadioButton>(otra)->isChecked());
      for (int i = 0; i < 3 && QApplication::focusWidget() != f.control(u"lblActAhora"); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), f.control(u"lblActAhora"));
      for (Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return}) {
        AlAbrirse<frmZunoSinConexion>([&](frmZunoSinConexion* s) {
          ++comprobaciones;
          s->formulario().control<QPushButton>(u"CmdContinuar")->click();
        });
        QTest::keyClick(f.control(u"lblActAhora"), tecla);
        EXPECT_TRUE(w->isVisible());
      }
      w->reject();
    });
    mdi.accion("mnuPreferencias")->trigger();
    EXPECT_EQ(comprobaciones, 2) << idioma;
    EXPECT_EQ(ajuste("T00_IDIOMA").toString(), idioma);
  }
  gActOnline().URLAct = direccion;
}

// The preferences keep what the user changed while another application is
// looked at; the update check, a window of the program's own, gives back the
// saved values when it closes.
TEST_F(Programa, PreferencesKeepTheirChangesAcrossAnotherApplicationAndReloadAfterTheUpdateCheck) {
  ASSERT_TRUE(arrancado);
  const QString direccion = gActOnline().URLAct;
  gActOnline().URLAct = QStringLiteral("http://127.0.0.1:1/zuno.ini");
  gActOnline().ActOnline = 1;
  gGeneral().setIDI("C");
  MDIZuno mdi;
  mostrar(mdi);
  bool visto = false;
  AlAbrirse<frmZunoPreferencias>([&](frmZunoPreferencias* w) {
    const Formulario& f = w->formulario();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(f.control(u"optEusk"), Qt::LeftButton, {}, QPoint(8, f.control(u"optEusk")->height() / 2));
    auto* casilla = f.control<QCheckBox>(u"chkActOnline");
    QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2));
    ASSERT_TRUE(f.control<QRadioButton>(u"optEusk")->isChecked());
    ASSERT_FALSE(casilla->isChecked());
    // Another application takes the activation, then gives it back.
    QApplication::setActiveWindow(nullptr);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }));
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_TRUE(f.control<QRadioButton>(u"optEusk")->isChecked());
    EXPECT_FALSE(casilla->isChecked());
    // The update check's window comes and goes: the saved values are back.
    AlAbrirse<frmZunoSinConexion>([&](frmZunoSinConexion* s) {
      visto = true;
      s->formulario().control<QPushButton>(u"CmdContinuar")->click();
    });
    f.control(u"lblActAhora")->setFocus();
    QTest::keyClick(f.control(u"lblActAhora"), Qt::Key_Return);
    // The window system gives the activation back to the window under it.
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_TRUE(f.control<QRadioButton>(u"optCast")->isChecked());
    EXPECT_TRUE(casilla->isChecked());
    w->reject();
  });
  mdi.accion("mnuPreferencias")->trigger();
  EXPECT_TRUE(visto);
  EXPECT_EQ(ajuste("T00_IDIOMA").toString(), "C");
  gActOnline().URLAct = direccion;
}

TEST_F(Programa, CommandsWaitForTheirWindowsAndTheNewestFourDeclarantsAreRecent) {
  ASSERT_TRUE(arrancado);
  MDIZuno mdi;
  mostrar(mdi);
  for (const char* apagado : {"mnuNuedec", "mnuAbrDec", "mnuEliDec", "mnuExport", "mnuImportDec", "Nueva", "Abrir", "Eliminar"})
    EXPECT_FALSE(mdi.accion(apagado)->isEnabled()) << apagado;
  for (const char* encendido : {"mnuSalir", "mnuBackup", "mnuRestore", "mnuPreferencias", "mnucontind", "mnuacerca", "Ayuda", "Salir"})
    EXPECT_TRUE(mdi.accion(encendido)->isEnabled()) << encendido;

  Long abierto = 0;
  for (const char* nombre : {"mnuNuedec", "mnuAbrDec", "mnuEliDec", "mnuExport", "mnuImportDec"})
    mdi.ordenar(nombre, "Click", [] {});
  mdi.ordenarRecientes(
      [] {
        plataforma::VariantArray a(0, 3, 0, 6);
        for (int r = 1; r <= 6; ++r) {
          a(0, r) = Long(10 - r);
          a(1, r) = QString("NIF%1").arg(10 - r);
          a(2, r) = QString("NOMBRE %1").arg(10 - r);
        }
        return Variant(a);
      },
      [&](Long csde) { abierto = csde; });
  {
    const Relevo abierta;  // the windows count as open
    EXPECT_FALSE(mdi.menu("mnuUtil")->menuAction()->isEnabled());
    EXPECT_FALSE(mdi.accion("Salir")->isEnabled());
    EXPECT_TRUE(mdi.accion("Ayuda")->isEnabled());
  }
  for (const char* encendido : {"mnuNuedec", "mnuAbrDec", "mnuEliDec", "mnuExport", "mnuImportDec", "Nueva", "Abrir", "Eliminar", "Salir"})
    EXPECT_TRUE(mdi.accion(encendido)->isEnabled()) << encendido;
  for (int i = 1; i <= 4; ++i) {
    QAction* d = mdi.accion(QString("d%1").arg(i));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->text(), QString("NIF%1 - NOMBRE %1").arg(10 - i));
  }
  mdi.accion("d2")->trigger();
  EXPECT_EQ(abierto, 8);
}

}  // namespace

// Takes the pages the program hands to the desktop.
class Receptor : public QObject {
  Q_OBJECT
 public:
  QUrl abierta;
  Q_INVOKABLE void abrir(const QUrl& u) { abierta = u; }
};

namespace {

TEST_F(Programa, HelpOpensThePageOfTheLanguageAndAMissingPageIsReported) {
  ASSERT_TRUE(arrancado);
  MDIZuno mdi;
  mostrar(mdi);
  Receptor receptor;
  QDesktopServices::setUrlHandler("file", &receptor, "abrir");
  const QString ayuda = contexto().CarpetaPrograma + "/Ayuda/";
  for (auto [codigo, pagina] : {std::pair{"C", "cap.htm"}, std::pair{"E", "kap.htm"}}) {
    gGeneral().setIDI(codigo);
    mdi.accion("Ayuda")->trigger();
    EXPECT_EQ(receptor.abierta, QUrl::fromLocalFile(ayuda + pagina));
  }
  gGeneral().setIDI("C");
  QFile::rename(ayuda + "cap.htm", ayuda + "cap.old");
  QString aviso;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* w) {
    aviso = TextoDelMensaje(w);
    w->Aceptar();
  });
  mdi.accion("mnucontind")->trigger();
  EXPECT_EQ(aviso, Cadena(139) + "\n" + ayuda + "cap.htm");
  QFile::rename(ayuda + "cap.old", ayuda + "cap.htm");
  QDesktopServices::unsetUrlHandler("file");
}

// Each help page calls the excise code what the screens of its language call
// it, and by no other name.
TEST(Ayuda, EachPageCallsTheExciseCodeWhatItsScreensCallIt) {
  for (auto [pagina, propio, otro] : {std::tuple{"cap.htm", 215, 1215}, std::tuple{"kap.htm", 1215, 215}}) {
    QFile f(QStringLiteral(CARPETA_ZUNO "/Ayuda/") + pagina);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pagina;
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.contains(Cadena(propio))) << pagina;
    EXPECT_FALSE(texto.contains(Cadena(otro))) << pagina;
    EXPECT_FALSE(texto.contains(u"ZEK")) << pagina;
  }
}

// The first dialog to come: its class and text; a message box is answered
// with its button, any other dialog closed.
std::pair<QString, QString> dialogoMostrado(QAction* orden) {
  std::pair<QString, QString> visto;
  AlAbrirse<QDialog>([&](QDialog* d) {
    visto.first = d->metaObject()->className();
    if (auto* m = qobject_cast<frmZunoMsgBox*>(d)) {
      visto.second = TextoDelMensaje(m);
      QTest::mouseClick(m->formulario().control(u"picAceptar"), Qt::LeftButton);
    } else {
      d->reject();
    }
  });
  orden->trigger();
  return visto;
}

TEST_F(Programa, WithoutABrowserHelpAndTheOnlineItemsSaySoInAMessage) {
  ASSERT_TRUE(arrancado);
  MDIZuno mdi;
  mostrar(mdi);
  const auto abrir = ortulib::entorno().abrirPagina;
  ortulib::entorno().abrirPagina = [](const QUrl&) { return false; };
  // The platform of the tests opens no page: it stands for a desktop without a browser.
  const QString ayuda = QDir::toNativeSeparators(contexto().CarpetaPrograma + "/Ayuda/cap.htm");
  EXPECT_EQ(dialogoMostrado(mdi.accion("mnucontind")), std::pair(QString("frmZunoMsgBox"), Cadena(431) + "\n" + ayuda));
  for (const char* orden : {"mnuAsisOnline", "mnuDescripAsisOnline"}) {
    const auto [clase, texto] = dialogoMostrado(mdi.accion(orden));
    EXPECT_EQ(clase, "frmZunoMsgBox") << orden;
    EXPECT_TRUE(texto.contains("https://asistencia.zuno.invalid/")) << texto.toStdString();
  }
  ortulib::entorno().abrirPagina = abrir;
}

TEST_F(Programa, BackupThenRestoreBringsBackTheSavedDeclarants) {
  ASSERT_TRUE(arrancado);
  auto declarantes = [] {
    QStringList filas;
    auto db = dao::Database::abrir(contexto().RutaMdbMod);
    for (auto r = db->openRecordset("select T01_NIF, T01_NOMB from T01_DECLARANTES order by T01_CSDE"); !r->eof(); r->moveNext())
      filas << r->field(0).toString() + " " + r->field(1).toString();
    return filas;
  };
  auto ejecutar = [](const char* sql) { dao::Database::abrir(contexto().RutaMdbMod)->execute(sql); };
  ejecutar("insert into T01_DECLARANTES (T01_NIF, T01_NOMB) values ('12345678Z', 'ANE')");
  ejecutar("insert into T01_DECLARANTES (T01_NIF, T01_NOMB) values ('B64717838', 'IKER')");
  const QStringList guardados = declarantes();
  QStringList dialogos;
  const QString copia = carpeta->filePath("copia.mdb");
  const auto elegir = ortulib::entorno().elegirArchivo;
  ortulib::entorno().elegirArchivo = [&](const ortulib::PeticionArchivo& p) {
    dialogos << p.inicial;
    return copia;
  };
  MDIZuno mdi;
  mostrar(mdi);
  Respuestas respuestas({1, 1, 1});
  mdi.accion("mnuBackup")->trigger();
  ejecutar("delete from T01_DECLARANTES where T01_NIF = 'ANE'");
  ejecutar("insert into T01_DECLARANTES (T01_NIF, T01_NOMB) values ('X1234567L', 'MIREN')");
  gGeneral().setIDI("E");
  mdi.accion("mnuRestore")->trigger();
  EXPECT_EQ(declarantes(), guardados);
  EXPECT_EQ(dialogos, (QStringList{contexto().CarpetaPrograma + "/backups/ZunoMod_bak.mdb",
                                   contexto().CarpetaPrograma + "/backups/ZunoMod_bak.mdb"}));
  EXPECT_EQ(contexto().BaseIdioma, 0);
  captionsEn(mdi, 0);

  // A file that is no copy of this program is refused, naming it; nothing changes.
  QFile ajeno(copia);
  ASSERT_TRUE(ajeno.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ajeno.write("no es una copia");
  ajeno.close();
  QString informe;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* w) {
    informe = w->formulario().control<QPlainTextEdit>(u"txtError(3)")->toPlainText();
    w->accept();
  });
  mdi.accion("mnuRestore")->trigger();
  EXPECT_TRUE(informe.contains(QDir::toNativeSeparators(copia))) << informe.toStdString();
  EXPECT_EQ(declarantes(), guardados);
  EXPECT_TRUE(mdi.isVisible());
  ortulib::entorno().elegirArchivo = elegir;
}

// Makes a backup from the main window in `idioma`, as a user would, with
// `libre` bytes of room on the disk; answers the cause its error report gives.
QString causaDelBackup(MDIZuno& mdi, const char* idioma, rlim_t libre = RLIM_INFINITY) {
  gGeneral().setIDI(idioma);
  mdi.Anadir_captions();
  QString causa;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* w) {
    causa = w->formulario().control<QPlainTextEdit>(u"txtCausa")->toPlainText();
    w->accept();
  });
  std::optional<TopeFichero> tope;
  if (libre != RLIM_INFINITY) tope.emplace(libre);
  mdi.accion("mnuBackup")->trigger();
  return causa;
}

// A backup on a full disk tells, in the user's language, that the chosen
// copy was not saved and that an earlier copy of that name stays; it stays
// byte for byte, with nothing left beside it.
TEST_F(Programa, ABackupOnAFullDiskSaysInTheUsersLanguageThatTheEarlierCopyStays) {
  ASSERT_TRUE(arrancado);
  const QString copias = carpeta->filePath("copias"), copia = copias + "/copia.mdb";
  ASSERT_TRUE(QDir().mkpath(copias));
  const auto elegir = ortulib::entorno().elegirArchivo;
  ortulib::entorno().elegirArchivo = [&](const ortulib::PeticionArchivo&) { return copia; };
  const auto bytes = [&] {
    QFile f(copia);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  MDIZuno mdi;
  mostrar(mdi);
  {
    Respuestas hecha({1});
    mdi.accion("mnuBackup")->trigger();
  }
  const QByteArray anterior = bytes();
  ASSERT_FALSE(anterior.isEmpty());
  const std::pair<const char*, const char*> casos[] = {
      {"C", "No se ha podido guardar la copia de seguridad '%1': el disco está lleno. Si ya existía una copia con "
            "ese nombre, queda como estaba."},
      {"E", "Ezin izan da '%1' segurtasun kopia gorde: diskoa beteta dago. Izen horretako kopia bat lehendik "
            "bazegoen, zegoen bezala geratzen da."},
  };
  for (const auto& [idioma, mensaje] : casos) {
    SCOPED_TRACE(idioma);
    EXPECT_EQ(causaDelBackup(mdi, idioma, 0), QString::fromUtf8(mensaje).arg(copia));
    EXPECT_EQ(bytes(), anterior);
    EXPECT_EQ(QDir(copias).entryList(QDir::Files | QDir::Hidden), QStringList{"copia.mdb"});
  }
  gGeneral().setIDI("C");
  mdi.Anadir_captions();
  ortulib::entorno().elegirArchivo = elegir;
}

TEST_F(Programa, QtsOwnDialogsSpeakSpanishAlsoForBasqueAsQtHasNoBasque) {
  ASSERT_TRUE(arrancado);
  MDIZuno mdi;
  mostrar(mdi);
  for (const char* codigo : {"C", "E"}) {
    gGeneral().setIDI(codigo);
    mdi.Anadir_captions();
    QStringList textos;
    AlAbrirse<QFileDialog>([&](QFileDialog* d) {
      auto* botones = d->findChild<QDialogButtonBox*>();
      for (QAbstractButton* b : botones->buttons()) textos << b->text();
      textos << d->findChild<QLabel*>("fileNameLabel")->text();
      d->reject();
    });
    mdi.accion("mnuBackup")->trigger();
    EXPECT_EQ(textos, (QStringList{"Guardar", "Cancelar", "&Nombre de fichero:"})) << codigo;
  }
  gGeneral().setIDI("C");
  mdi.Anadir_captions();
}

TEST_F(Programa, BackupAndRestoreSayWhenTheyAreDoneAndARestoreAsksFirst) {
  ASSERT_TRUE(arrancado);
  auto ejecutar = [](const QString& sql) { dao::Database::abrir(contexto().RutaMdbMod)->execute(sql); };
  auto nombres = [] {
    QStringList filas;
    auto db = dao::Database::abrir(contexto().RutaMdbMod);
    for (auto r = db->openRecordset("select T01_NOMB from T01_DECLARANTES order by T01_CSDE"); !r->eof(); r->moveNext())
      filas << r->field(0).toString();
    return filas;
  };
  ejecutar("delete from T01_DECLARANTES");
  ejecutar("insert into T01_DECLARANTES (T01_NIF, T01_NOMB) values ('12345678Z', 'ANE')");
  const QString copia = QDir::toNativeSeparators(carpeta->filePath("hecha.mdb"));
  const auto elegir = ortulib::entorno().elegirArchivo;
  ortulib::entorno().elegirArchivo = [&](const ortulib::PeticionArchivo&) { return carpeta->filePath("hecha.mdb"); };
  MDIZuno mdi;
  mdi.ordenarRecientes([] { return ObjetoLibreria("svrZuno.cZunoGeneral").llamar("ExisteDec"); },
                       [](Long) {});
  mostrar(mdi);
  const auto recientes = [&] {
    QStringList vistos;
    for (const char* d : {"d1", "d2", "d3", "d4"})
      if (mdi.accion(d)->isVisible()) vistos << mdi.accion(d)->text();
    return vistos;
  };

  // The messages to come, answered in turn by a click on these buttons.
  QStringList mensajes;
  std::function<void(QStringList)> responder = [&](QStringList botones) {
    if (botones.isEmpty()) return;
    AlAbrirse<frmZunoMsgBox>([&, botones](frmZunoMsgBox* w) {
      mensajes << TextoDelMensaje(w);
      QTest::mouseClick(w->formulario().control(botones.first()), Qt::LeftButton);
      responder(botones.mid(1));
    });
  };
  responder({"picAceptar"});
  mdi.accion("mnuBackup")->trigger();
  EXPECT_EQ(mensajes, QStringList{Cadena(432) + "\n" + copia});

  ejecutar("insert into T01_DECLARANTES (T01_NIF, T01_NOMB) values ('B64717838', 'IKER')");
  ejecutar("insert into T01_DECLARANTES (T01_NIF, T01_NOMB) values ('X1234567L', 'MIREN')");
  mdi.PonerMenus();
  EXPECT_EQ(recientes(), (QStringList{"X1234567L - MIREN", "B64717838 - IKER", "12345678Z - ANE"}));

  mensajes.clear();
  responder({"picCancelar"});
  mdi.accion("mnuRestore")->trigger();
  ASSERT_EQ(mensajes.size(), 1);
  EXPECT_TRUE(mensajes[0].contains(copia)) << mensajes[0].toStdString();
  EXPECT_EQ(nombres(), (QStringList{"ANE", "IKER", "MIREN"}));

  mensajes.clear();
  responder({"picAceptar", "picAceptar"});
  mdi.accion("mnuRestore")->trigger();
  ASSERT_EQ(mensajes.size(), 2);
  EXPECT_EQ(mensajes[1], Cadena(433) + "\n" + copia);
  EXPECT_EQ(nombres(), QStringList{"ANE"});
  EXPECT_EQ(recientes(), QStringList{"12345678Z - ANE"});

  ortulib::entorno().elegirArchivo = elegir;
}

// A window with unsaved changes that asks before it closes, as return windows do.
class VentanaConCambios : public QWidget {
 public:
  void closeEvent(QCloseEvent* e) override {
    if (Mensaje("¿Salir sin guardar?", "Zuno", false) != 1) e->ignore();
  }
};

TEST_F(Programa, ExitAsksTheOpenWindowsFirstAndEndsWhenAllHaveClosed) {
  ASSERT_TRUE(arrancado);
  MDIZuno mdi;
  mostrar(mdi);
  mdi.area()->addSubWindow(new VentanaConCambios)->show();
  for (const char* boton : {"picCancelar", "picAceptar"}) {
    AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* w) { QTest::keyClick(w->formulario().control(QString(boton)), Qt::Key_Return); });
    mdi.accion("mnuSalir")->trigger();
    const bool cerrado = QString(boton) == "picAceptar";
    EXPECT_EQ(mdi.isVisible(), !cerrado) << boton;
    EXPECT_EQ(mdi.area()->subWindowList().isEmpty(), cerrado) << boton;
  }
}

TEST_F(Programa, TheAboutBoxShowsItsTitleAndTheVersionInTheLanguage) {
  ASSERT_TRUE(arrancado);
  MDIZuno mdi;
  mostrar(mdi);
  struct Caso {
    const char *codigo, *titulo, *version, *aceptar;
  } casos[] = {{"C", "Acerca de Zuno", "Versión 3.40.1", "&Aceptar"}, {"E", "Acerca de Zuno", "3.40.1 bertsioa", "&Ados"}};
  for (const Caso& c : casos) {
    gGeneral().setIDI(c.codigo);
    QString titulo, visto, descripcion, aceptar;
    AlAbrirse<frmZunoAbout>([&](frmZunoAbout* w) {
      titulo = w->windowTitle();
      visto = w->formulario().control<QLabel>(u"lblVersion")->text();
      descripcion = w->formulario().control<QLabel>(u"lblDescripcion")->text();
      aceptar = w->formulario().control<QLabel>(u"lblAceptar")->text();
      QTest::mouseClick(w->formulario().control(u"lblAceptar"), Qt::LeftButton);
    });
    mdi.accion("mnuacerca")->trigger();
    EXPECT_EQ(titulo, c.titulo);
    EXPECT_EQ(visto, c.version);
    EXPECT_EQ(descripcion, CadenaIdioma(241));
    EXPECT_EQ(aceptar, c.aceptar);
  }
  gGeneral().setIDI("C");
}

// The windows that close by their buttons alone: Escape, on the control the
// window gives the focus and on the button, closes nothing; Enter on the
// button does what its click does.
TEST_F(Programa, EscapeClosesNoWindowOfTheProgramAndEnterOnItsButtonActs) {
  ASSERT_TRUE(arrancado);
  struct Caso {
    const char* nombre;
    std::function<std::unique_ptr<QDialog>()> crear;
    const char16_t* boton;
    int resultado;
  };
  const Caso casos[] = {
      {"lista de errores",
       [] {
         auto w = std::make_unique<frmZunoListaErrores>();
         w->vBufferErrores = ListaDeErrores({1, 2});
         w->RellenarListaDeErrores();
         return std::unique_ptr<QDialog>(std::move(w));
       },
       u"picAceptar", QDialog::Accepted},
      {"preferencias", [] { return std::unique_ptr<QDialog>(new frmZunoPreferencias(nullptr)); }, u"picCancelar",
       QDialog::Rejected},
      {"preferencias aceptadas", [] { return std::unique_ptr<QDialog>(new frmZunoPreferencias(nullptr)); },
       u"picAceptar", QDialog::Accepted},
      {"idioma", [] { return std::unique_ptr<QDialog>(new frmZunoIdioma(nullptr)); }, u"picCastellano",
       QDialog::Accepted},
      {"acerca de", [] { return std::unique_ptr<QDialog>(new frmZunoAbout(nullptr)); }, u"picAceptar",
       QDialog::Accepted},
  };
  gGeneral().setIDI("C");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::unique_ptr<QDialog> ventana = c.crear();
    bool trasEscape = false, trasEnter = true;
    AlAbrirse<QDialog>([&](QDialog* w) {
      QWidget* boton = w->findChild<QWidget*>(QString::fromUtf16(c.boton));
      for (QWidget* foco : {w->focusWidget(), boton}) {
        if (foco) foco->setFocus(Qt::TabFocusReason);
        QTest::keyClick(foco ? foco : w, Qt::Key_Escape);
      }
      trasEscape = w->isVisible();
      QTest::keyClick(boton, Qt::Key_Return);
      trasEnter = w->isVisible();
      if (w->isVisible()) w->done(-1);  // a window the keys left open goes, so that the test goes on
    });
    EXPECT_EQ(ventana->exec(), c.resultado);
    EXPECT_TRUE(trasEscape);
    EXPECT_FALSE(trasEnter);
  }
  gGeneral().setIDI("C");
}

TEST_F(Programa, AMissingReadDatabaseIsReportedNamingItAndTheProgramGoesOn) {
  ASSERT_TRUE(arrancado);
  const QString lectura = contexto().RutaMdbLec;
  ASSERT_TRUE(QFile::rename(lectura, lectura + ".old"));
  QStringList informes;
  std::function<void(frmZunoGestErrores*)> anotar = [&](frmZunoGestErrores* w) {
    informes << w->formulario().control<QPlainTextEdit>(u"txtError(3)")->toPlainText();
    if (informes.size() < 2) AlAbrirse<frmZunoGestErrores>(anotar);
    w->accept();
  };
  AlAbrirse<frmZunoGestErrores>(anotar);
  LeerPreferencias();
  gActOnline().ActOnline = 0;
  MDIZuno mdi;
  mostrar(mdi);
  EXPECT_EQ(informes.size(), 2);
  for (const QString& informe : informes) EXPECT_TRUE(informe.contains("ZunoLEC.mdb")) << informe.toStdString();
  EXPECT_EQ(gGeneral().IDI(), "C");
  EXPECT_TRUE(mdi.isVisible());
  ASSERT_TRUE(QFile::rename(lectura + ".old", lectura));
}

// A copy of the program on folders of its own, `nombre` beside "Prog", with a
// copy of this run's databases, its modify database set to `idioma`.
struct Copia {
  QString cliente, tablas;
};
Copia copiaDelPrograma(const QTemporaryDir& carpeta, const QString& nombre, const char* idioma) {
  const Copia c{carpeta.filePath(nombre + "/Cliente"), carpeta.filePath(nombre + "/Tablas")};
  QDir().mkpath(c.cliente);
  QDir().mkpath(c.tablas);
  EXPECT_TRUE(QFile::copy(QDir(QStringLiteral(CARPETA_ZUNO)).filePath("Zuno"), c.cliente + "/Zuno"));
  // The library is this run's own file, so that loading it again loads nothing new.
  for (const QString& so : QDir(carpeta.filePath("Prog/Cliente")).entryList({"*.so"}, QDir::Files))
    EXPECT_TRUE(QFile::link(carpeta.filePath("Prog/Cliente/") + so, c.cliente + "/" + so)) << so.toStdString();
  for (const char* base : {"ZunoLEC.mdb", "ZunoMOD.mdb"})
    EXPECT_TRUE(QFile::copy(carpeta.filePath("Prog/Tablas/") + base, c.tablas + "/" + base)) << base;
  dao::Database::abrir(c.tablas + "/ZunoMOD.mdb")->execute(QString("update T00_GENERAL set T00_IDIOMA = '%1'").arg(idioma));
  return c;
}

// Starts the copy's program as a process of its own, with a home of its own.
void arrancarProceso(QProcess& proceso, const Copia& c) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert("QT_QPA_PLATFORM", "offscreen");
  for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
    entorno.insert(variable, c.tablas + "/../usuario");
  proceso.setProcessEnvironment(entorno);
  proceso.start(c.cliente + "/Zuno");
  ASSERT_TRUE(proceso.waitForStarted());
}

// Whether the process holds an exclusive lock on the copy's lock file, as the
// system lists the locks of its open files (looked at without trying the lock,
// which would race the process's own single try).
bool retiene(const QProcess& proceso, const Copia& c) {
  const QString propio = QFileInfo(c.tablas + "/Zuno.lock").canonicalFilePath();
  const QString fd = QString("/proc/%1/fd/").arg(proceso.processId());
  for (const QString& n : QDir(fd).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    if (QFileInfo(fd + n).symLinkTarget() != propio) continue;
    QFile info(QString("/proc/%1/fdinfo/%2").arg(proceso.processId()).arg(n));
    if (info.open(QIODevice::ReadOnly)) {
      const QByteArray texto = info.readAll();
      if (texto.contains("FLOCK") && texto.contains("WRITE")) return true;
    }
  }
  return false;
}

// Whether the copy's lock is free, tried as a copy would.
bool libre(const Copia& c) { return Candado(c.tablas + "/Zuno.lock").estado() == Candado::Estado::Tomado; }

// What the message of a refused start says.
QString avisoDeArrancar(const QString& cliente) {
  QString aviso;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    aviso = TextoDelMensaje(m);
    m->Aceptar();
  });
  EXPECT_FALSE(Arrancar(cliente));
  return aviso;
}

// Back on this run's folders and language after starting on another copy's.
void volverAProg(const QTemporaryDir& carpeta) {
  InicializarTodo(carpeta.filePath("Prog/Cliente"));
  ObtenerVersionPrograma("3.40.0.1");
  gGeneral().TomarIdiomaGuardado();
}

TEST(Candado, OnlyAHolderThatStillRunsKeepsTheLockWhateverTheFileHolds) {
  QTemporaryDir carpeta;
  const QString fichero = carpeta.filePath("Zuno.lock");
  // Left by a power cut between creating and writing, garbled, and by a copy on another machine.
  const QByteArray contenidos[] = {"", QByteArray("\xff\x00\x13garbage\n", 11), "31337\nZuno\notro-equipo\n5f1c0d\n"};
  for (const QByteArray& contenido : contenidos) {
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
    f.close();
    auto primero = std::make_unique<Candado>(fichero);
    EXPECT_EQ(primero->estado(), Candado::Estado::Tomado) << contenido.toHex().toStdString();
    EXPECT_EQ(Candado(fichero).estado(), Candado::Estado::Ocupado);
    primero.reset();
    EXPECT_EQ(Candado(fichero).estado(), Candado::Estado::Tomado);
  }
  ASSERT_TRUE(QFile::remove(fichero));
  ASSERT_TRUE(QDir(carpeta.path()).mkdir("Zuno.lock"));
  const Candado carpetaDeNombre(fichero);
  EXPECT_EQ(carpetaDeNombre.estado(), Candado::Estado::Imposible);
  EXPECT_EQ(carpetaDeNombre.error(), EISDIR);
}

// A link in the lock file's place is not followed: a file elsewhere is not
// locked nor touched, and none is made where a link leads nowhere. A hard
// link to a file elsewhere and a FIFO are refused as well.
TEST(Candado, ALinkInPlaceOfTheLockFileIsRefusedAndItsTargetStaysUntouched) {
  QTemporaryDir carpeta, fuera;
  const QString ajeno = fuera.filePath("ajeno.txt"), nadie = fuera.filePath("nadie.lock");
  QFile f(ajeno);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("de otro\n");
  f.close();
  const QDateTime antes = QFileInfo(ajeno).lastModified();
  for (const QString& destino : {ajeno, nadie}) {
    const QString fichero = carpeta.filePath("Zuno.lock");
    QFile::remove(fichero);
    ASSERT_TRUE(QFile::link(destino, fichero));
    const Candado enlace(fichero);
    EXPECT_EQ(enlace.estado(), Candado::Estado::Imposible) << destino.toStdString();
    EXPECT_EQ(enlace.error(), ELOOP) << destino.toStdString();
  }
  const QString fichero = carpeta.filePath("Zuno.lock");
  for (const bool fifo : {false, true}) {
    QFile::remove(fichero);
    const QByteArray lugar = QFile::encodeName(fichero);
    ASSERT_EQ(fifo ? ::mkfifo(lugar.constData(), 0600) : ::link(QFile::encodeName(ajeno).constData(), lugar.constData()), 0);
    const Candado otro(fichero);
    EXPECT_EQ(otro.estado(), Candado::Estado::Imposible) << fifo;
    EXPECT_EQ(otro.error(), fifo ? ENXIO : EMLINK);
  }
  EXPECT_FALSE(QFile::exists(nadie));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "de otro\n");
  EXPECT_EQ(QFileInfo(ajeno).lastModified(), antes);
  EXPECT_EQ(Candado(ajeno).estado(), Candado::Estado::Tomado);  // nobody holds it
}

// Copies on data folders whose lock file was left behind by a power cut (empty),
// by a damaged disk (garbled) and by a copy on another machine start, and the
// lock is free again once they are killed.
TEST_F(Programa, ALockFileLeftWithNoCopyRunningIsTakenOverAndTheProgramStarts) {
  ASSERT_TRUE(arrancado);
  const std::pair<const char*, QByteArray> dejados[] = {
      {"Vacio", ""}, {"Basura", QByteArray("\x00\x01\xfe\xff", 4)}, {"Ajeno", "31337\nZuno\notro-equipo\n5f1c0d\n"}};
  std::vector<Copia> copias;
  std::vector<std::unique_ptr<QProcess>> procesos;
  for (const auto& [nombre, contenido] : dejados) {
    copias.push_back(copiaDelPrograma(*carpeta, nombre, "C"));
    QFile dejado(copias.back().tablas + "/Zuno.lock");
    ASSERT_TRUE(dejado.open(QIODevice::WriteOnly));
    dejado.write(contenido);
    dejado.close();
    procesos.push_back(std::make_unique<QProcess>());
    arrancarProceso(*procesos.back(), copias.back());
  }
  for (size_t i = 0; i < copias.size(); ++i) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return retiene(*procesos[i], copias[i]); }, 30000)) << dejados[i].first;
    EXPECT_EQ(procesos[i]->state(), QProcess::Running) << dejados[i].first;
    EXPECT_FALSE(libre(copias[i])) << dejados[i].first;
    procesos[i]->kill();  // ends without a chance to let the lock go
    procesos[i]->waitForFinished();
    EXPECT_TRUE(libre(copias[i])) << dejados[i].first;
  }
}

// A second copy of the program on folders of its own, "Otra" beside "Prog",
// with its modify database set to Basque; started as a process of its own
// while this run holds "Prog".
TEST_F(Programa, ASecondCopyOnTheSameDataIsRefusedInItsLanguageAndACopyOnOtherDataStarts) {
  ASSERT_TRUE(arrancado);
  const Copia otra = copiaDelPrograma(*carpeta, "Otra", "E");
  QProcess copia;
  arrancarProceso(copia, otra);
  EXPECT_TRUE(QTest::qWaitFor([&] { return retiene(copia, otra); }, 30000));
  EXPECT_EQ(copia.state(), QProcess::Running);  // beside this run, on other data

  const Contexto guardado = contexto();
  EXPECT_EQ(avisoDeArrancar(otra.cliente),
            "Zuno irekita dago jada " + QDir::toNativeSeparators(otra.tablas + "/") +
                " karpetako datuekin. Erabili programaren kopia hori, edo itxi berriro ireki aurretik.");
  EXPECT_FALSE(QFile::exists(otra.tablas + "/CopSegZunoMod.mdb"));
  copia.kill();
  copia.waitForFinished();
  volverAProg(*carpeta);
  EXPECT_EQ(contexto().BaseIdioma, guardado.BaseIdioma);
}

// A backup onto one of the program's own files, by its name, through a link,
// a linked folder or "..", the lock this run holds among them, is refused in
// the user's language naming the chosen file: every file of the data folder
// stays byte for byte, no success is told, and a second start on the same data
// is still refused.
TEST_F(Programa, ABackupOntoTheProgramsOwnFilesIsRefusedAndASecondStartStillIs) {
  ASSERT_TRUE(arrancado);
  const QString tablas = carpeta->filePath("Prog/Tablas"), fuera = carpeta->filePath("Propios");
  ASSERT_TRUE(QDir().mkpath(fuera));
  ASSERT_TRUE(QFile::link(tablas + "/ZunoLEC.mdb", fuera + "/lectura.mdb"));
  ASSERT_TRUE(QFile::link(tablas, fuera + "/Datos"));
  // The folder's entries, and the read database's and the lock's bytes and inodes.
  const auto propios = [&] {
    QStringList p = QDir(tablas).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const char* f : {"ZunoLEC.mdb", "Zuno.lock"}) {
      QFile fichero(tablas + "/" + f);
      struct stat estado {};
      const bool visto = fichero.open(QIODevice::ReadOnly) && ::fstat(fichero.handle(), &estado) == 0;
      p << QString::number(visto ? estado.st_ino : 0) + " " + fichero.readAll().toHex();
    }
    return p;
  };
  const QStringList antes = propios();
  QString elegido;
  const auto elegir = ortulib::entorno().elegirArchivo;
  ortulib::entorno().elegirArchivo = [&](const ortulib::PeticionArchivo&) { return elegido; };
  MDIZuno mdi;
  mostrar(mdi);
  const std::pair<const char*, const char*> idiomas[] = {
      {"C", "No se ha podido guardar la copia de seguridad '%1': es uno de los ficheros de datos del propio programa, "
            "que Zuno no sobreescribe. Si ya existía una copia con ese nombre, queda como estaba."},
      {"E", "Ezin izan da '%1' segurtasun kopia gorde: programaren beraren datu-fitxategietako bat da, eta Zunok ez "
            "du gainidazten. Izen horretako kopia bat lehendik bazegoen, zegoen bezala geratzen da."},
  };
  const char* const elegidos[] = {"Prog/Tablas/Zuno.lock", "Propios/Datos/../Tablas/Zuno.lock",
                                  "Prog/Tablas/ZunoLEC.mdb", "Propios/lectura.mdb", "Propios/Datos/ZunoLEC.mdb"};
  for (const auto& [idioma, mensaje] : idiomas)
    for (const char* e : elegidos) {
      SCOPED_TRACE(std::string(idioma) + " " + e);
      elegido = carpeta->filePath(e);
      const SiSeAbre<frmZunoMsgBox> hecha([](frmZunoMsgBox* m) { m->Aceptar(); });
      EXPECT_EQ(causaDelBackup(mdi, idioma), QString::fromUtf8(mensaje).arg(elegido));
      EXPECT_FALSE(hecha.vista());
      EXPECT_EQ(propios(), antes);
    }
  gGeneral().setIDI("C");
  mdi.Anadir_captions();
  ortulib::entorno().elegirArchivo = elegir;

  EXPECT_EQ(avisoDeArrancar(carpeta->filePath("Prog/Cliente")),
            Cadena(437).arg(QDir::toNativeSeparators(tablas + "/")));
  volverAProg(*carpeta);
  EXPECT_EQ(propios(), antes);
}

// A folder named as the lock file: said naming it, in the language of the data, and the data is not opened.
TEST_F(Programa, AFolderNamedAsTheLockFileIsToldNamingIt) {
  ASSERT_TRUE(arrancado);
  const Integer idiomaGuardado = contexto().BaseIdioma;
  const std::pair<const char*, const char*> casos[] = {
      {"C", "Zuno no puede bloquear sus datos: %1 es una carpeta, no un fichero. Bórrela o cámbiele el nombre, y "
            "vuelva a abrir Zuno."},
      {"E", "Zunok ezin ditu bere datuak blokeatu: %1 karpeta bat da, ez fitxategi bat. Ezabatu edo aldatu izena, eta "
            "ireki berriro Zuno."}};
  for (auto [idioma, aviso] : casos) {
    const Copia c = copiaDelPrograma(*carpeta, QString("Carpeta") + idioma, idioma);
    ASSERT_TRUE(QDir(c.tablas).mkdir("Zuno.lock"));
    const QDateTime antes = QFileInfo(c.tablas + "/ZunoMOD.mdb").lastModified();
    EXPECT_EQ(avisoDeArrancar(c.cliente), QString(aviso).arg(QDir::toNativeSeparators(c.tablas + "/Zuno.lock")));
    EXPECT_EQ(QFileInfo(c.tablas + "/ZunoMOD.mdb").lastModified(), antes);
    EXPECT_FALSE(QFile::exists(c.tablas + "/CopSegZunoMod.mdb"));
  }
  volverAProg(*carpeta);
  EXPECT_EQ(contexto().BaseIdioma, idiomaGuardado);
}

// A link named as the lock file, to another data folder's lock or to
// nothing: said naming it, in the language of the data, and the data is not opened.
TEST_F(Programa, ALinkNamedAsTheLockFileIsToldNamingIt) {
  ASSERT_TRUE(arrancado);
  const Integer idiomaGuardado = contexto().BaseIdioma;
  const struct {
    const char* idioma;
    const char* destino;  // beside the copies' folders
    const char* aviso;
  } casos[] = {
      {"C", "Prog/Tablas/Zuno.lock",
       "Zuno no abre %1 porque es un enlace simbólico, no un fichero. Bórrelo o cámbiele el nombre, y vuelva a "
       "intentarlo."},
      {"E", "nadie.lock",
       "Zunok ez du %1 irekitzen, esteka sinboliko bat delako, ez fitxategi bat. Ezabatu edo aldatu izena, eta saiatu "
       "berriro."}};
  for (const auto& c : casos) {
    const Copia copia = copiaDelPrograma(*carpeta, QString("Enlace") + c.idioma, c.idioma);
    const QString destino = carpeta->filePath(c.destino);
    const bool existia = QFile::exists(destino);
    ASSERT_TRUE(QFile::link(destino, copia.tablas + "/Zuno.lock"));
    const QDateTime antes = QFileInfo(copia.tablas + "/ZunoMOD.mdb").lastModified();
    EXPECT_EQ(avisoDeArrancar(copia.cliente),
              QString(c.aviso).arg(QDir::toNativeSeparators(copia.tablas + "/Zuno.lock")));
    EXPECT_EQ(QFile::exists(destino), existia) << c.destino;
    EXPECT_EQ(QFileInfo(copia.tablas + "/ZunoMOD.mdb").lastModified(), antes);
  }
  volverAProg(*carpeta);
  EXPECT_EQ(contexto().BaseIdioma, idiomaGuardado);
}

// A data folder on a read-only disk (a read-only bind mount in a mount
// namespace of this test's own) is told as such, not as a missing permission.
TEST_F(Programa, ADataFolderOnAReadOnlyDiskIsToldAsReadOnly) {
  ASSERT_TRUE(arrancado);
  const Copia c = copiaDelPrograma(*carpeta, "SoloLectura", "C");
  const QByteArray tablas = QFile::encodeName(c.tablas);
  if (::unshare(CLONE_NEWNS) != 0) GTEST_SKIP() << "no mount namespace: " << std::strerror(errno);
  ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0) << std::strerror(errno);
  ASSERT_EQ(::mount(tablas.constData(), tablas.constData(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
  const auto desmontar = qScopeGuard([&] { ::umount2(tablas.constData(), MNT_DETACH); });
  ASSERT_EQ(::mount(nullptr, tablas.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
      << std::strerror(errno);
  EXPECT_EQ(avisoDeArrancar(c.cliente),
            "Zuno no puede bloquear sus datos con el fichero " + QDir::toNativeSeparators(c.tablas + "/Zuno.lock") +
                ": el disco o la carpeta es de solo lectura");
  volverAProg(*carpeta);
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

// An upgrade that cannot change the database says so in the program's
// report naming the cause, in the language the database holds: a read-only
// file (its step fails), a full disk (the safety copy fails). The library's
// own message stays the step's or the copy's.
TEST_F(Programa, AnUpgradeThatCannotBeDoneIsToldByItsCause) {
  ASSERT_TRUE(arrancado);
  struct Caso {
    const char* nombre;
    const char* idioma;
    // Keeps the upgrade from writing while what it answers lives; `motivo` says why it could not.
    std::function<std::shared_ptr<void>(const QString& base, QString& motivo)> impedir;
    QString libreria;  // what the library says first
    int causa;         // the string of the cause
  };
  const auto soloLectura = [](const QString& base, QString& motivo) {
    auto s = std::make_shared<SoloLectura>(base);
    motivo = s->motivo();
    return std::shared_ptr<void>(s);
  };
  const auto discoLleno = [](const QString&, QString&) { return std::make_shared<DiscoLleno>(DiscoLleno::Base); };
  const QString copia = "Se ha producido un error en la copia de seguridad. La aplicación no puede ser utilizada ya que "
                        "de lo contrario podría perderse información";
  const Caso casos[] = {
      {"LecturaC", "C", soloLectura, "Se ha producido un error la creación de la tabla T19_TIPOLOGIA1", 666},
      {"LecturaE", "E", soloLectura, "Se ha producido un error la creación de la tabla T19_TIPOLOGIA1", 666},
      {"LlenoC", "C", discoLleno, copia, 572},
      {"LlenoE", "E", discoLleno, copia, 572},
  };
  for (const Caso& c : casos) {
    const Copia programa = copiaDelPrograma(*carpeta, c.nombre, c.idioma);
    const QString base = programa.tablas + "/ZunoMOD.mdb";
    dao::Database::abrir(base)->execute("DROP TABLE T19_TIPOLOGIA1");
    InicializarTodo(programa.cliente);
    Respuestas libreria({1});
    QString causa;
    AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* w) {
      causa = w->formulario().control<QPlainTextEdit>(u"txtCausa")->toPlainText();
      w->accept();
    });
    {
      QString motivo;
      const std::shared_ptr<void> impedido = c.impedir(base, motivo);
      if (!motivo.isEmpty()) GTEST_SKIP() << c.nombre << ": " << motivo.toStdString();
      EXPECT_FALSE(Traspaso()) << c.nombre;
    }
    const int idioma = c.idioma == QLatin1String("E") ? 1000 : 0;
    EXPECT_EQ(libreria.textos, QStringList{c.libreria}) << c.nombre;
    EXPECT_EQ(causa, Cadena(665 + idioma).arg(QDir::toNativeSeparators(base), Cadena(c.causa + idioma))) << c.nombre;
    EXPECT_FALSE(dao::campos(*dao::Database::abrir(base), "T19_TIPOLOGIA1").size()) << c.nombre;
    volverAProg(*carpeta);
  }
}

}  // namespace

#include "arranque_test.moc"
