// Starts the program on a copy of its folder holding three declarants and
// their returns, and saves what the user sees, as PNG files in the folder
// given: the splash, the main window, the language window, the preferences,
// About, the update check's two windows (in both of their forms), the message
// box (a question and a notice), the error report (compact and opened), a
// declarant and the validation-error list of its emptied name and postal
// code, the list of declarants (to open and to delete), the list of returns alone and with the
// new-return panel open (and with the excise-code type chosen, and on a
// production return's establishment), the return windows of models 562 and 563 and the
// four of model 560 (before 2009, 2009 to 2013, 2014, from 2015) and those
// of models 561 and 566 with an amount typed, that of model 581 with a tax line and a deduction picked,
// that of model 582 with a line picked and its administration list open,
// the two of model 564 with their epigraph list open, those of models 570
// and 580 with an epigraph picked, the export window and its file window, the
// import window, and every return printed, in Spanish and in Basque. Each modal window met on the way is said
// on stderr and answered; a hang ends the run with a failure line.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrinter>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

#include "Modales.h"
#include "CatalogoModelos.h"
#include "dao/Database.h"
#include "declarants/Comandos.h"
#include "declarants/frmZunoDeclarante.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "printing/TrabajoImpresion.h"
#include "printing/frmZunoImp.h"
#include "production/Producciones.h"
#include "selfassessment/Autoliquidaciones.h"
#include "servicios/Contexto.h"
#include "shell/ActOnline.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "shell/frmZunoIdioma.h"
#include "shell/frmZunoInicio.h"
#include "servicios/Cadenas.h"
#include "declarants/frmZunoListaDeclarantes.h"
#include "ventanas/Errores.h"
#include "ventanas/frmZunoMsgBox.h"
#include "servicios/cZunoGeneral.h"
#include "variant/VariantArray.h"
#include "ventanas/Formulario.h"

namespace {

// The files of a folder and of its subfolders copied into `destino`.
bool copiarCarpeta(const QDir& origen, const QString& destino) {
  bool bien = QDir().mkpath(destino);
  for (const QString& fichero : origen.entryList(QDir::Files))
    bien = bien && QFile::copy(origen.filePath(fichero), destino + u'/' + fichero);
  for (const QString& carpeta : origen.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    bien = bien && copiarCarpeta(QDir(origen.filePath(carpeta)), destino + u'/' + carpeta);
  return bien;
}

// The program folder "Cliente" beside its "Tablas" and its PDF forms, copied from the build's.
bool copiarPrograma(const QString& base) {
  const QDir origen(QStringLiteral(CARPETA_ZUNO));
  const QString cliente = base + QStringLiteral("/Cliente");
  bool bien = QDir().mkpath(cliente) && QDir().mkpath(base + QStringLiteral("/Tablas"));
  for (const QString& so : origen.entryList({QStringLiteral("*.so")}, QDir::Files))
    bien = bien && QFile::copy(origen.filePath(so), cliente + u'/' + so);
  return bien && copiarCarpeta(QDir(origen.filePath(QStringLiteral("Ayuda"))), cliente + QStringLiteral("/Ayuda")) &&
         copiarCarpeta(QDir(origen.filePath(QStringLiteral("pdfs"))), base + QStringLiteral("/pdfs")) &&
         QFile::copy(origen.filePath(QStringLiteral("Tablas/ZunoLEC.mdb")), base + QStringLiteral("/Tablas/ZunoLEC.mdb"));
}

// A declarant stored through the library: NIF, name, street type, street,
// number, then province, postal code and municipality; answers its code.
Long declarante(const QString& nif, const QString& nombre, const QString& siglas, const QString& via, Long numero,
                Long municipio, const QString& nombreMunicipio) {
  plataforma::VariantArray a(0, 15);
  const Variant campos[] = {nif,      nombre, siglas, via, numero, "", "", "", "", std::uint8_t(20), Long(20001),
                            Integer(municipio), nombreMunicipio, Integer(943), Long(123456)};
  for (int k = 0; k < 15; ++k) a(k + 1) = campos[k];
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"))
      .llamar(QStringLiteral("GuardarDeclarante"), {Variant(a)})
      .toLong();
}

// The returns of a declarant: model, exercise, periodicity, period, typology, result in hundredths, CAE;
// the tariff and the establishment blank, as the library's upgrade leaves them.
void declaraciones(Long csde) {
  struct Fila {
    const char* modelo;
    int ejercicio;
    const char* periodicidad;
    const char* periodo;
    int tipologia;
    long importe;
    const char* cae;
    const char* admcom = "";
  } filas[] = {
      {"561", 2016, "2", "03", 2, 1254075, "ES00020AC001M"}, {"561", 2016, "2", "06", 2, 987650, "ES00020AC001M"},
      {"561", 2016, "2", "09", 2, 1120000, "ES00020AC001M"}, {"553", 2016, "1", "01", 8, 0, "ES00020AC001M"},
      {"566", 2016, "1", "02", 6, 45000, "C.A.R."},       {"562", 2016, "2", "12", 3, 0, "ES00020AB001X"},
      {"563", 2016, "2", "12", 4, 0, "ES00020AB001X"},   {"581", 2016, "1", "01", 15, 0, "ES00020AB001X", "20"},
      {"560", 2008, "2", "12", 1, 0, "ES00020AE001Y"},   {"560", 2011, "2", "03", 1, 0, "ES00020AE001Y"},
      {"560", 2014, "2", "06", 1, 0, "ES00020AE001Y"},   {"560", 2016, "2", "03", 17, 0, "ES001LE001Z"},
      {"582", 2016, "2", "12", 16, 0, "ES00020AB001X"},
      {"564", 2005, "1", "09", 5, 0, "ES00020AB001X"},   {"564", 2010, "1", "01", 5, 0, "ES00020AB001X"},
      {"553", 2008, "2", "03", 8, 0, "ES00020AC001M"},
      {"554", 2016, "2", "03", 9, 0, "ES00020AC001M"},   {"554", 2008, "2", "03", 9, 0, "ES00020AC001M"},
      {"555", 2016, "2", "03", 10, 0, "ES00020AC001M"},  {"555", 2008, "2", "03", 10, 0, "ES00020AC001M"},
      {"557", 2016, "2", "03", 11, 0, "ES00020AC001M"},  {"557", 2008, "2", "03", 11, 0, "ES00020AC001M"},
      {"558", 2016, "2", "03", 12, 0, "ES00020AC001M"},  {"558", 2008, "2", "03", 12, 0, "ES00020AC001M"},
      {"570", 2016, "1", "01", 13, 0, "ES00020AH001X"},  {"580", 2008, "1", "01", 14, 0, "ES00020AT001Z"},
      {"580", 2016, "1", "01", 14, 0, "ES00020AT001Z"},
      {"555", 2016, "2", "03", 10, 0, "ES00020AC001M"},  {"555", 2008, "2", "03", 10, 0, "ES00020AC001M"},
  };
  auto db = dao::Database::abrir(contexto().RutaMdbMod);
  for (const Fila& f : filas)
    db->execute(QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, T02_MODELO, "
                               "T02_TIPOL, T02_IMPFIN, T02_CAE, T02_ADMCOM, T02_TTA, T02_NESTAB, T02_DIRESTAB) "
                               "values (%1, %2, '%3', '%4', '%5', %6, %7, '%8', '%9', ' ', ' ', ' ')")
                    .arg(csde)
                    .arg(f.ejercicio)
                    .arg(QLatin1String(f.periodicidad), QLatin1String(f.periodo), QLatin1String(f.modelo))
                    .arg(f.tipologia)
                    .arg(f.importe)
                    .arg(QLatin1String(f.cae), QLatin1String(f.admcom)));
}

// Shows nothing the desktop is asked to show.
class SinVisor : public QObject {
  Q_OBJECT
 public slots:
  void mostrar(const QUrl&) {}
};

class Capturas {
 public:
  Capturas(QString carpeta, Modales& modales) : carpeta_(std::move(carpeta)), modales_(modales) {}

  // What the main window shows now, painted and saved as `nombre`-<language>.png.
  void guardar(const MDIZuno& mdi, const char* nombre) {
    QTest::qWait(400);
    guardarImagen(mdi.screen()->grabWindow(mdi.winId()), nombre);
  }

  // A window of its own, painted and saved the same way.
  void guardarVentana(QWidget* ventana, const char* nombre) {
    QTest::qWait(300);
    guardarImagen(ventana->grab(), nombre);
  }

  void guardarImagen(const QPixmap& imagen, const char* nombre) {
    const QString ruta = QDir(carpeta_).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(nombre), idioma_));
    if (imagen.isNull() || !imagen.save(ruta)) {
      std::fprintf(stderr, "could not save %s\n", qPrintable(ruta));
      fallos_ = true;
      return;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath())));
  }

  // The windows in one language, as a user opens them.
  void enIdioma(const QString& codigo, const QString& sufijo) {
    idioma_ = sufijo;
    gGeneral().setIDI(codigo);
    gActOnline().ActOnline = 0;
    inicio();
    MDIZuno mdi;
    ConectarDeclarantes(mdi);
    mdi.show();
    mdi.activateWindow();
    if (!QTest::qWaitForWindowActive(&mdi)) {
      std::fprintf(stderr, "the main window did not become active\n");
      fallos_ = true;
    }
    guardar(mdi, "principal");
    ventanasDelPrograma(mdi);

    mdi.accion(QStringLiteral("d1"))->trigger();
    pulsar(frmZunoListaDeclaraciones::abierta(), u"picDeclarante");
    guardar(mdi, "declarante");
    listaAbierta(mdi, frmZunoDeclarante::abierta(), u"picProvin", "lsvProvin", "declarante-lista");
    erroresDeclarante();
    pulsar(frmZunoDeclarante::abierta(), u"picCancelar");
    guardar(mdi, "lista-declaraciones");
    pulsar(frmZunoListaDeclaraciones::abierta(), u"picNueva");
    guardar(mdi, "declaraciones");
    listaAbierta(mdi, frmZunoListaDeclaraciones::abierta(), u"picModelo", "lsvModelo", "declaraciones-lista");
    listaAbierta(mdi, frmZunoListaDeclaraciones::abierta(), u"picCAE", "lsvCAE", "declaraciones-tipos");
    pulsar(frmZunoListaDeclaraciones::abierta(), u"picCAE");
    if (auto* tipos = frmZunoListaDeclaraciones::abierta()->findChild<QTreeWidget*>(QStringLiteral("lsvCAE"))) {
      tipos->setCurrentItem(tipos->topLevelItem(tipos->topLevelItemCount() - 1));  // "CODIGO CAE - CIE"
      QTest::keyClick(tipos, Qt::Key_Return);
    }
    guardar(mdi, "declaraciones-cae");
    pulsar(frmZunoListaDeclaraciones::abierta(), u"picCerrar");
    seleccionar("553");
    pulsar(frmZunoListaDeclaraciones::abierta(), u"picEdCAE");
    guardar(mdi, "declaraciones-establecimiento");
    pulsar(frmZunoListaDeclaraciones::abierta(), u"picCerrar");
    const Ventana ventanas[] = {
        {"562", 2016, "frmZuno562", "cnuBL562_1", "modelo562"},
        {"563", 2016, "frmZuno563", "cnuBL563_1", "modelo563"},
        {"560", 2008, "frmZuno560", "cnuBL560_1", "modelo560", "modelo560_nueva"},
        {"560", 2011, "frmZuno560_New2009", "cnuBL560_1", "modelo560_2009"},
        {"560", 2014, "frmZuno560_New2014", "cnuBL560_1", "modelo560_2014"},
        {"560", 2016, "frmZuno560_2015", "cnuBasImp", "modelo560_2015"},
        {"561", 2016, "frmZuno561", "cnuBL561_1", "modelo561"},
        {"566", 2016, "frmZuno566", "cnuBL566_1", "modelo566"},
    };
    for (const Ventana& v : ventanas) declaracion(mdi, v);
    declaracionCodigos(mdi, "554", 2016, "modelo554", QStringLiteral("MA_CLAVE"), "modelo554-alcohol");
    declaracionCodigos(mdi, "554", 2008, "modelo554_2008", {}, nullptr);
    declaracionCodigos(mdi, "557", 2016, "modelo557", QStringLiteral("MB_CLAVE"), "modelo557-bebidas");
    declaracionCodigos(mdi, "557", 2008, "modelo557_2008", QStringLiteral("MB_CLAVE"), "modelo557_2008-bebidas");
    declaracion555(mdi, 2016, "modelo555");
    declaracion555(mdi, 2008, "modelo555_2008");
    declaracion581(mdi);
    declaracion582(mdi);
    declaracion553(mdi, 2008, "modelo553");
    declaracion553(mdi, 2016, "modelo553_2009");
    declaracion558(mdi, 2016, "modelo558_2009");
    declaracion558(mdi, 2008, "modelo558");
    declaracionExistencias(mdi, "570", 2016, "cnuSCONIMP1", "modelo570");
    declaracionExistencias(mdi, "580", 2008, "cnuSCONIMPC1", "modelo580");
    declaracionExistencias(mdi, "580", 2016, "cnuOPEPRO1", "modelo580_2009");
    declaracion564(mdi, 2005, "frmZuno564", "modelo564");
    declaracion564(mdi, 2010, "frmZuno564Nuevo", "modelo564_nuevo");
    dialogoImpresion("562");
    impresos();
    pulsar(frmZunoListaDeclaraciones::abierta(), u"picAtras");

    mdi.accion(QStringLiteral("mnuExport"))->trigger();
    guardar(mdi, "exportar");
    pulsar(llamada("frmZunoExpDeclarantes"), u"picTodosF");
    pulsar(llamada("frmZunoExpDeclarantes"), u"picAceptar");
    guardar(mdi, "exportar-fichero");
    pulsar(llamada("frmZunoFicheroAExportar"), u"picCancelar");
    mdi.accion(QStringLiteral("mnuImportDec"))->trigger();
    guardar(mdi, "importar");
    pulsar(llamada("frmZunoImpDeclarantes"), u"picCancelar");
    mdi.accion(QStringLiteral("mnuAbrDec"))->trigger();
    guardar(mdi, "declarantes");
    pulsar(frmZunoListaDeclarantes::abierta(), u"picCancelar");
    mdi.accion(QStringLiteral("mnuEliDec"))->trigger();
    guardar(mdi, "declarantes-borrar");
    pulsar(frmZunoListaDeclarantes::abierta(), u"picCancelar");
    mdi.area()->closeAllSubWindows();
  }

  bool fallos() const { return fallos_; }

 private:
  // The splash as the program starts it, saved once its wait is over.
  void inicio() {
    frmZunoInicio ventana;
    ventana.Cargar();
    guardarVentana(&ventana, "inicio");
  }

  // The modal window that `abrir` opens, saved as `nombre` before it is
  // answered, after which `luego` may act on it.
  void modal(const char* nombre, const std::function<void()>& abrir,
             const std::function<void(QWidget*)>& luego = {}) {
    bool vista = false;
    const auto ver = modales_.alVer([&](QWidget* ventana) {
      vista = true;
      guardarVentana(ventana, nombre);
      if (luego) luego(ventana);
    });
    abrir();
    if (!vista) {
      std::fprintf(stderr, "the window %s did not open\n", nombre);
      fallos_ = true;
    }
  }

  // The windows of the program's own: the language window as on a first
  // run, the preferences and About from the menu, the update check's windows
  // with a newer version offered, without a connection and with a descriptor
  // it cannot read, the message box asking and telling, and the error report,
  // compact and opened with "Mas".
  void ventanasDelPrograma(MDIZuno& mdi) {
    modal("idioma", [&] { frmZunoIdioma(&mdi).exec(); });
    modal("preferencias", [&] { mdi.accion(QStringLiteral("mnuPreferencias"))->trigger(); });
    modal("acerca", [&] { mdi.accion(QStringLiteral("mnuacerca"))->trigger(); });
    cZunoActOnline& a = gActOnline();
    const cZunoActOnline antes = a;
    const auto restaurar = qScopeGuard([&] { a = antes; });
    a.ProgVer1 = QStringLiteral("3"), a.ProgVer2 = QStringLiteral("40"), a.ProgVer3 = QStringLiteral("1");
    a.ActVer1 = QStringLiteral("3"), a.ActVer2 = QStringLiteral("41"), a.ActVer3 = QStringLiteral("0");
    a.ComVer = 1;
    a.ActDownloadURL = QStringLiteral("https://zuno.lorvena.example/descargas/zuno-3.41.0.tar.gz");
    a.ActFile = QDir(contexto().CarpetaPrograma).filePath(QStringLiteral("Zuno"));
    a.ActDescripcion = QStringLiteral("Modelos de 2017 / 2017ko ereduak");
    modal("actualizar", [] { FrmZunoVersionCheck().exec(); });
    a.SitAct = 1;
    modal("sinconexion", [] { frmZunoSinConexion().exec(); });
    a.SitAct = 4;
    modal("sinconexion-datos", [] { frmZunoSinConexion().exec(); });
    modal("mensaje-pregunta", [] { Mensaje(CadenaIdioma(100), CadenaIdioma(75), false); });
    modal("mensaje-aviso", [] { Mensaje(CadenaIdioma(56), CadenaIdioma(102), true); });
    modal(
        "error",
        [] {
          ShowError(QStringLiteral("frmZunoListaDeclarantes"), QStringLiteral("frmZunoListaDeclarantes.Form_Load"),
                    QStringLiteral("General.MostrarDatosLista\r\nNo se puede leer la tabla T01_Provincias"));
        },
        [this](QWidget* informe) {
          pulsar(informe, u"cmdMas");
          guardarVentana(informe, "error-mas");
        });
  }

  // The open declarant without its name and postal code, accepted: the
  // validation-error list lists what is missing.
  void erroresDeclarante() {
    QWidget* ventana = frmZunoDeclarante::abierta();
    for (const char* nombre : {"txtNombre", "txtCPost"})
      if (auto* caja = ventana ? ventana->findChild<QLineEdit*>(QLatin1String(nombre)) : nullptr) {
        caja->setFocus();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
      }
    modal("errores", [&] { pulsar(ventana, u"picAceptar"); });
  }

  // The window of the program by that name; nullptr when none is open.
  static QWidget* llamada(const char* nombre) {
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName() == QLatin1String(nombre) && w->isVisible()) return w;
    return nullptr;
  }

  // The return of model 554 or 557 of that fiscal year opened from the list:
  // the first raw material on column 1 with an opening stock, saved as
  // `materias` with the list open on column 2; with `movimiento`, the
  // movement page's first product (key stem `clave`) on column 1, saved with
  // the list open on column 2.
  void declaracionCodigos(const MDIZuno& mdi, const char* modelo, int ejercicio, const char* materias,
                          const QString& clave, const char* movimiento) {
    QWidget* ventana = abrirModelo(modelo, ejercicio, "frmZunoProduccion");
    if (!ventana) return;
    const auto columna = [&](const QString& raiz, const QString& inicial, const char* captura) {
      const QString boton = QStringLiteral("pic") + raiz;
      escogerPrimera(ventana, QString(boton + u'1'), ("lsv" + raiz.toLatin1()).constData());
      teclear(ventana, QStringLiteral("cnu") + inicial + u'1', QStringLiteral("1234,5"));
      pulsar(ventana, QString(boton + u'2'));
      guardar(mdi, captura);
      escape();
    };
    columna(QStringLiteral("PM_MATERIA"), QStringLiteral("PM_EXINI"), materias);
    if (movimiento) {
      pulsar(ventana, u"picAdelante");
      columna(clave, clave.section(u'_', 0, 0) + QStringLiteral("_EXINI"), movimiento);
    }
    pulsar(ventana, u"picGuardar");
  }

  // The return of model 555 of that fiscal year opened from the list: on
  // each page the first code (and grade) on column 1 with an opening stock,
  // saved as `prefijo` with "-materias", "-proceso" and "-elaborados" and the
  // code list open on column 2 (the products in process before 2009: no
  // list; the finished products: none, then "-grados" with the grade list).
  void declaracion555(MDIZuno& mdi, int ejercicio, const char* prefijo) {
    const QSize tamano = mdi.size();
    mdi.resize(tamano.width(), 820);
    const auto restaurar = qScopeGuard([&] { mdi.resize(tamano); });
    QWidget* ventana = abrirModelo("555", ejercicio, "frmZunoProduccion");
    if (!ventana) return;
    const auto teclear = [&](const char* nombre, const char* texto) {
      if (auto* caja = ventana->findChild<QLineEdit*>(QLatin1String(nombre))) {
        caja->setFocus();
        QTest::keyClicks(caja, QLatin1String(texto));
        QTest::keyClick(caja, Qt::Key_Tab);
      }
    };
    const auto captura = [&](const char* pagina, const char16_t* lista) {
      if (lista) pulsar(ventana, lista);
      guardar(mdi, (QByteArray(prefijo) + pagina).constData());
      if (lista) escape();
    };
    escogerPrimera(ventana, u"picPM_MATERIA1", "lsvPM_MATERIA");
    teclear("cnuPM_EXINIV1", "1234,5");
    teclear("cnuPM_EXINIL1", "200");
    captura("-materias", u"picPM_MATERIA2");
    pulsar(ventana, u"picPPE");
    if (ejercicio >= 2009) {
      escogerPrimera(ventana, u"picPPE_CLAVE1", "lsvPPE_CLAVE");
      teclear("cnuPPE_EXINI1", "300");
      captura("-proceso", u"picPPE_CLAVE2");
    } else {
      teclear("cnuPPE_EXINI", "300");
      captura("-proceso", nullptr);
    }
    pulsar(ventana, u"picPE");
    escogerPrimera(ventana, u"picPE_CLAVE1", "lsvPE_CLAVE");
    escogerPrimera(ventana, u"picPE_GRADO1", "lsvPE_GRADO");
    teclear("cnuPE_EXINI1", "500");
    escogerPrimera(ventana, u"picPE_CLAVE2", "lsvPE_CLAVE");
    captura("-elaborados", nullptr);
    captura("-grados", u"picPE_GRADO2");
    pulsar(ventana, u"picGuardar");
  }

  // The return of model 581 opened from the list: the first epigraph of the
  // list on line 1 with a base, a deduction under it with the first heading
  // and an amount; saved as "modelo581" with the second deduction's epigraph list open, then closed.
  void declaracion581(const MDIZuno& mdi) {
    QWidget* ventana = abrirModelo("581", 2016, "frmZuno581");
    auto* base = ventana ? ventana->findChild<QLineEdit*>(QStringLiteral("cnuBL581_1")) : nullptr;
    if (!base) return;
    const auto escoger = [&](const char16_t* boton, const char* lista) { escogerPrimera(ventana, boton, lista); };
    escoger(u"picEpi1", "lsvEpigrafes");
    escribir(base, QStringLiteral("1234,5"));
    escoger(u"picDedEpi1", "lsvDedEpi");
    escoger(u"picDedCon1", "lsvConcepto");
    teclear(ventana, QStringLiteral("cnuDC581_1"), QStringLiteral("10"));
    pulsar(ventana, u"picDedEpi2");
    guardar(mdi, "modelo581");
    escape();
    pulsar(ventana, u"picGuardar");
  }

  // The return of model 582 opened from the list: line 1 takes the first
  // epigraph and the eighth administration of the pickers (the list saved
  // open as "modelo582-lista") and a base; saved as "modelo582".
  void declaracion582(const MDIZuno& mdi) {
    QWidget* ventana = abrirModelo("582", 2016, "frmZuno582");
    if (!ventana) return;
    const auto escoger = [&](const char16_t* boton, const char* lista, int fila, const char* captura) {
      pulsar(ventana, boton);
      auto* l = ventana->findChild<QTreeWidget*>(QLatin1String(lista));
      if (!l || fila >= l->topLevelItemCount()) {
        std::fprintf(stderr, "the list %s did not open\n", lista);
        fallos_ = true;
        return;
      }
      l->setCurrentItem(l->topLevelItem(fila));
      if (captura) guardar(mdi, captura);
      QTest::keyClick(l, Qt::Key_Return);
    };
    escoger(u"picEpi1", "lsvEpigrafes", 0, nullptr);
    escoger(u"picAdmCom582_1", "lsvAdmCom", 7, "modelo582-lista");
    auto* base = ventana->findChild<QLineEdit*>(QStringLiteral("cnuBL582_1"));
    if (!base) return;
    escribir(base, QStringLiteral("1234,5"));
    guardar(mdi, "modelo582");
    pulsar(ventana, u"picGuardar");
  }

  // The return of model 564 of that fiscal year opened from the list in its
  // window `nombre`: the first epigraph on line 1 with a base and, in the
  // window with deduction lines, the first epigraph and concept on deduction
  // 1 with an amount; saved as its screenshot with the epigraph list open on
  // line 2, which then closes, and saved again.
  void declaracion564(const MDIZuno& mdi, int ejercicio, const char* nombre, const char* captura) {
    QWidget* ventana = abrirModelo("564", ejercicio, nombre);
    auto* base = ventana ? ventana->findChild<QLineEdit*>(QStringLiteral("cnuBL564_1")) : nullptr;
    if (!base) return;
    escogerPrimera(ventana, u"picEpi1", "lsvEpigrafes");
    escribir(base, QStringLiteral("1234,5"));
    if (auto* deduccion = ventana->findChild<QLineEdit*>(QStringLiteral("cnuDC564_1"))) {
      escogerPrimera(ventana, u"picDedEpi1", "lsvEpigrafes");
      escogerPrimera(ventana, u"picDedCon1", "lsvConcepto");
      escribir(deduccion, QStringLiteral("10"));
    }
    pulsar(ventana, u"picEpi2");
    guardar(mdi, captura);
    escape();
    pulsar(ventana, u"picGuardar");
  }

  // The return of model 553 of that fiscal year opened from the list in the
  // production host: an initial stock and an exit typed in column 1, saved as
  // its screenshot; columns 5 to 8 saved as the screenshot with "_2"; then saved.
  void declaracion553(MDIZuno& mdi, int ejercicio, const char* captura) {
    const QSize tamano = mdi.size();
    mdi.resize(tamano.width(), 800);
    const auto restaurar = qScopeGuard([&] { mdi.resize(tamano); });
    QWidget* ventana = abrirModelo("553", ejercicio, "frmZunoProduccion");
    if (!ventana) return;
    teclear(ventana, "cnuEXINI1", "1234,5");
    teclear(ventana, "cnuSCONSUM1", "200");
    guardar(mdi, captura);
    pulsar(ventana, u"picAdelante");
    guardar(mdi, (QByteArray(captura) + "_2").constData());
    pulsar(ventana, u"picGuardar");
  }

  // The return of model 558 of that fiscal year opened from the list: a raw
  // material typed, saved as `captura`; on the beer page the last epigraph
  // (the degree-Plato one) on column 1 with amounts, the first on column 2,
  // saved as `captura`_cerveza, and again with the list open on column 1.
  void declaracion558(const MDIZuno& mdi, int ejercicio, const char* captura) {
    QWidget* ventana = abrirModelo("558", ejercicio, "frmZunoProduccion");
    if (!ventana) return;
    teclear(ventana, "cnuPM_KILO1", "12345,5");
    teclear(ventana, "cnuPM_EXTR1", "75");
    guardar(mdi, captura);
    pulsar(ventana, u"picAdelante");
    auto* lista = ventana->findChild<QTreeWidget*>(QStringLiteral("lsvCE_EPIG"));
    escoger(ventana, u"picCE_EPIG1", "lsvCE_EPIG", lista ? lista->topLevelItemCount() - 1 : 0);
    teclear(ventana, "cnuCE_EXINI1", "1234,5");
    teclear(ventana, "cnuCE_SCONIMPGP1", "200");
    escogerPrimera(ventana, u"picCE_EPIG2", "lsvCE_EPIG");
    guardar(mdi, (QByteArray(captura) + "_cerveza").constData());
    pulsar(ventana, u"picCE_EPIG1");
    guardar(mdi, (QByteArray(captura) + "_cerveza-lista").constData());
    escape();
    pulsar(ventana, u"picGuardar");
  }

  // The stock account of that model and fiscal year opened from the list:
  // the first epigraph on column 1 with an opening stock and an exit in the
  // box `salida`, saved as its screenshot, and with "-lista" with the list
  // open on column 2; then saved.
  void declaracionExistencias(MDIZuno& mdi, const char* modelo, int ejercicio, const char* salida,
                              const char* captura) {
    const QSize tamano = mdi.size();
    mdi.resize(tamano.width(), 800);
    const auto restaurar = qScopeGuard([&] { mdi.resize(tamano); });
    QWidget* ventana = abrirModelo(modelo, ejercicio, "frmZunoProduccion");
    if (!ventana) return;
    escogerPrimera(ventana, u"picEPIG1", "lsvEPIG");
    teclear(ventana, "cnuEXINI1", "1234,5");
    teclear(ventana, salida, "200");
    guardar(mdi, captura);
    pulsar(ventana, u"picEPIG2");
    guardar(mdi, (QByteArray(captura) + "-lista").constData());
    escape();
    pulsar(ventana, u"picGuardar");
  }

  // Escape to the control with the focus, which closes an open pick list.
  static void escape() {
    if (QWidget* foco = QApplication::focusWidget()) QTest::keyClick(foco, Qt::Key_Escape);
  }
  // Text typed into a box, which is then left with Tab.
  static void escribir(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Tab);
  }
  // The same into the window's box `nombre`, when it has one.
  static void teclear(const QWidget* ventana, const QString& nombre, const QString& texto) {
    if (auto* caja = ventana->findChild<QLineEdit*>(nombre)) escribir(caja, texto);
  }

  // Opens a pick list with its button and picks a row with a double click, unless the button's key box
  // holds a code already: a return saved by the run in the other language keeps its codes, and choosing
  // one again is refused.
  void escoger(QWidget* ventana, QStringView boton, const char* lista, int fila) {
    const auto* clave = ventana->findChild<QLineEdit*>(QStringLiteral("txt") + boton.mid(3).toString());
    if (clave && !clave->text().trimmed().isEmpty()) return;
    pulsar(ventana, boton);
    auto* l = ventana->findChild<QTreeWidget*>(QLatin1String(lista));
    if (l && fila >= 0 && fila < l->topLevelItemCount())
      QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(fila)).center());
  }
  void escogerPrimera(QWidget* ventana, QStringView boton, const char* lista) { escoger(ventana, boton, lista, 0); }

  // The last return of the model (of that fiscal year, when given) selected in the list of returns.
  static void seleccionar(const char* modelo, int ejercicio = 0) {
    frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::abierta();
    auto* l = lista ? lista->findChild<QTreeWidget*>(QStringLiteral("lsvDeclaraciones")) : nullptr;
    for (int i = 0; l && i < l->topLevelItemCount(); ++i)
      if (l->topLevelItem(i)->text(4) == QLatin1String(modelo) &&
          (ejercicio == 0 || l->topLevelItem(i)->text(1) == QString::number(ejercicio)))
        l->setCurrentItem(l->topLevelItem(i));
  }

  // The window `nombre` of the model's return of that fiscal year opened from
  // the list; nullptr when it did not open.
  QWidget* abrirModelo(const char* modelo, int ejercicio, const char* nombre) {
    seleccionar(modelo, ejercicio);
    pulsar(frmZunoListaDeclaraciones::abierta(), u"picDatos");
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName() == QLatin1String(nombre)) return w;
    std::fprintf(stderr, "the window %s did not open\n", nombre);
    fallos_ = true;
    return nullptr;
  }

  // A return window: the model and fiscal year of the return it opens, the
  // window's name, the base typed and the screenshot's name.
  struct Ventana {
    const char* modelo;
    int ejercicio;
    const char* nombre;
    const char* base;
    const char* captura;
    const char* antes = nullptr;  // the screenshot of the window as it opens, before the typing
  };

  // The return of that model and year opened from the list, a base typed and
  // left, saved as its screenshot, and saved again: the list comes back.
  void declaracion(const MDIZuno& mdi, const Ventana& v) {
    QWidget* ventana = abrirModelo(v.modelo, v.ejercicio, v.nombre);
    auto* base = ventana ? ventana->findChild<QLineEdit*>(QLatin1String(v.base)) : nullptr;
    if (!base) return;
    if (v.antes) guardar(mdi, v.antes);
    escribir(base, QStringLiteral("1234,5"));
    guardar(mdi, v.captura);
    pulsar(ventana, u"picGuardar");
  }

  // The print dialog of a return of that model opened from the list, a copy
  // chosen, saved as "imprimir"; then cancelled.
  void dialogoImpresion(const char* modelo) {
    frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::abierta();
    seleccionar(modelo);
    bool visto = false;
    const auto accion = modales_.alDialogo([this, &visto](frmZunoImp* d) {
      visto = true;
      QTest::mouseClick(d->formulario().control(u"chkadm"), Qt::LeftButton);
      guardarVentana(d, "imprimir");
      QTest::mouseClick(d->formulario().control(u"picCancelar"), Qt::LeftButton);
    });
    pulsar(lista, u"picImprimir");
    if (!visto) {
      std::fprintf(stderr, "the print dialog of model %s did not open\n", modelo);
      fallos_ = true;
    }
  }

  // Every return of the list printed, the administration's copy, each to a PDF
  // file "impreso-<row>-<model>-<year>-<language>.pdf" (the filled forms of
  // model 560 from 2015 go beside them); the desktop is asked to show none.
  // A print that is refused says so through the windows it shows.
  void impresos() {
    frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::abierta();
    auto* l = lista ? lista->findChild<QTreeWidget*>(QStringLiteral("lsvDeclaraciones")) : nullptr;
    SinVisor visor;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &visor, "mostrar");
    const auto fin = qScopeGuard([] {
      QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
      ImpresoraPrograma().setOutputFileName(QString());
    });
    for (int i = 0; l && i < l->topLevelItemCount(); ++i) {
      QTreeWidgetItem* fila = l->topLevelItem(i);
      const QString nombre = QStringLiteral("impreso-%1-%2-%3-%4.pdf").arg(i).arg(fila->text(4), fila->text(1), idioma_);
      const QString ruta = QDir(carpeta_).filePath(nombre);
      ImpresoraPrograma().setOutputFileName(ruta);
      l->setCurrentItem(fila);
      std::fprintf(stderr, "printing %s\n", qPrintable(nombre));
      const auto accion = modales_.alDialogo([](frmZunoImp* d) {
        QTest::mouseClick(d->formulario().control(u"chkadm"), Qt::LeftButton);
        QTest::mouseClick(d->formulario().control(u"picAceptar"), Qt::LeftButton);
      });
      const auto fichero = modales_.alFichero(ruta);
      pulsar(lista, u"picImprimir");
      QTest::qWait(200);
      if (QFileInfo::exists(ruta)) std::printf("%s\n", qPrintable(QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath())));
    }
  }

  // A click on a control of a window; a window that is not there is a failure.
  // A pick list opened by its button, saved open, then closed with Escape.
  void listaAbierta(const MDIZuno& mdi, QWidget* ventana, QStringView boton, const char* lista, const char* captura) {
    pulsar(ventana, boton);
    auto* l = ventana ? ventana->findChild<QTreeWidget*>(QLatin1String(lista)) : nullptr;
    if (!l || !l->isVisible()) {
      std::fprintf(stderr, "the list %s did not open\n", lista);
      fallos_ = true;
      return;
    }
    guardar(mdi, captura);
    QTest::keyClick(l, Qt::Key_Escape);
  }

  void pulsar(QWidget* ventana, QStringView control) {
    QTest::qWait(100);
    if (!ventana) {
      std::fprintf(stderr, "no window is open to click %s on\n", qPrintable(control.toString()));
      fallos_ = true;
      return;
    }
    QWidget* w = ventana->findChild<QWidget*>(control.toString());
    if (w) {
      QTest::mouseClick(w, Qt::LeftButton);
    } else {
      std::fprintf(stderr, "no control %s\n", qPrintable(control.toString()));
      fallos_ = true;
    }
  }

  QString carpeta_;
  Modales& modales_;
  QString idioma_;
  bool fallos_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QApplication aplicacion(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder of the screenshots>\n", argv[0]);
    return 2;
  }
  QCoreApplication::setApplicationName(TituloAplicacion);
  QCoreApplication::setApplicationVersion(QStringLiteral(ZUNO_VERSION_FICHERO));
  QTemporaryDir programa;
  // A hang ends the program with a failure line; its copy of the program folder goes.
  Modales modales(std::chrono::seconds(60), [ruta = programa.path()] { QDir(ruta).removeRecursively(); });
  // The error report's log goes into the copy too.
  qputenv("XDG_DATA_HOME", QFile::encodeName(programa.path()));
  if (!QDir().mkpath(QString::fromLocal8Bit(argv[1])) || !copiarPrograma(programa.path())) return 1;
  RegistrarDeclarantes();
  RegistrarAutoliquidaciones();
  RegistrarProducciones();
  if (!Arrancar(programa.filePath(QStringLiteral("Cliente")))) return 1;
  gActOnline().ActOnline = 0;
  declarante(QStringLiteral("X1234567L"), QStringLiteral("MIREN ETXEBERRIA"), QStringLiteral("CL"),
             QStringLiteral("NAGUSIA"), 12, 1, QStringLiteral("Lorbaga"));
  declarante(QStringLiteral("B64717838"), QStringLiteral("CERVEZAS DEL NORTE, S.A."), QStringLiteral("AV"),
             QStringLiteral("DE LOS FUEROS"), 3, 2, QStringLiteral("Lorbiola"));
  declaraciones(declarante(QStringLiteral("12345678Z"), QStringLiteral("PEÑA NÚÑEZ DESTILERÍAS SOCIEDAD LIMITADA"), QStringLiteral("CL"),
                           QStringLiteral("MAYOR"), 7, 3, QStringLiteral("Lorbondo")));
  Capturas capturas(QString::fromLocal8Bit(argv[1]), modales);
  capturas.enIdioma(QStringLiteral("C"), QStringLiteral("es"));
  capturas.enIdioma(QStringLiteral("E"), QStringLiteral("eu"));
  contexto().liberar();
  return capturas.fallos() ? 1 : 0;
}

#include "capturas.moc"
