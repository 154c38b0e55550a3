#include "shell/MDIZuno.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QScopedValueRollback>
#include <QScreen>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <string_view>

#include "com/Biblioteca.h"
#include "declarants/Comandos.h"
#include "ortulib/Ortulib.h"
#include "servicios/Cadenas.h"
#include "servicios/Periodos.h"
#include "shell/ActOnline.h"
#include "shell/GeneralZuno.h"
#include "shell/frmZunoAbout.h"
#include "shell/frmZunoIdioma.h"
#include "variant/VariantArray.h"
#include "ventanas/Errores.h"
#include "ventanas/Formulario.h"
#include "ventanas/Puntero.h"
#include "ventanas/VentanaZuno.h"
#include "ventanas/frmZunoMsgBox.h"
#include "ventanas/Paleta.h"

namespace {

MDIZuno* unica = nullptr;

// The menus in their order: name (none for a separator), the menu that holds
// it (none: the menu bar) and its caption's string id.
struct ElementoMenu {
  const char* nombre;
  const char* padre;
  int cadena;
};
const ElementoMenu menus[] = {
    {"mnuDeclarante", nullptr, 2},
    {"mnuNuedec", "mnuDeclarante", 5},
    {"mnuAbrDec", "mnuDeclarante", 6},
    {"mnuEliDec", "mnuDeclarante", 7},
    {nullptr, "mnuDeclarante", 0},
    {"d1", "mnuDeclarante", 0},
    {"d2", "mnuDeclarante", 0},
    {"d3", "mnuDeclarante", 0},
    {"d4", "mnuDeclarante", 0},
    {nullptr, "mnuDeclarante", 0},
    {"mnuSalir", "mnuDeclarante", 20},
    {"mnuUtil", nullptr, 3},
    {"mnuExport", "mnuUtil", 15},
    {"mnuImportDec", "mnuUtil", 16},
    {nullptr, "mnuUtil", 0},
    {"mnuBackup", "mnuUtil", 346},
    {"mnuRestore", "mnuUtil", 347},
    {nullptr, "mnuUtil", 0},
    {"mnuPreferencias", "mnuUtil", 232},
    {"mnuAsistenciaOnline", nullptr, 348},
    {"mnuDescripAsisOnline", "mnuAsistenciaOnline", 349},
    {"mnuAsisOnline", "mnuAsistenciaOnline", 348},
    {"mnuayu", nullptr, 4},
    {"mnucontind", "mnuayu", 21},
    {"mnuacerca", "mnuayu", 22},
};

// The toolbar's buttons: key, tooltip's string id and the menu item whose command it runs.
struct BotonBarra {
  const char* clave;
  int cadena;
  const char* menu;
};
const BotonBarra botones[] = {
    {"Nueva", 5, "mnuNuedec"},
    {"Abrir", 6, "mnuAbrDec"},
    {"Eliminar", 7, "mnuEliDec"},
    {"Ayuda", 4, "mnucontind"},
    {"Salir", 20, "mnuSalir"},
};

const char* const recientes[] = {"d1", "d2", "d3", "d4"};

// The menus that the windows of declarants disable while they are open.
const char* const menusDeclarantes[] = {"mnuDeclarante", "mnuUtil"};

const ElementoMenu& elemento(const char* nombre) {
  return *std::ranges::find_if(
      menus, [nombre](const ElementoMenu& m) { return m.nombre && std::string_view(m.nombre) == nombre; });
}

// A menu of the bar carries its access key only while it is enabled: a
// disabled one holds none, so that the key reaches the window's control.
void rotular(QAction* a, const ElementoMenu& m) {
  const QString texto = CadenaIdioma(m.cadena);
  a->setText(m.padre || a->isEnabled() ? texto : SinMnemonico(texto));
}


// The first size holds the largest return windows (581, 564 from 10/2005)
// with the menus and the toolbar, as far as the screen allows.
constexpr int AnchoInicial = 13200;
constexpr int AltoInicial = 13800;

}  // namespace

MDIZuno* MDIZuno::principal() { return unica; }

MDIZuno::MDIZuno() : area_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("MDIZuno"));
  setCentralWidget(area_);
  area_->setBackground(QColor(paleta::Gris));
  // A window larger than the area scrolls in it.
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // It never opens larger than the screen: a smaller screen gets it maximized.
  const QSize inicial(Pixeles(AnchoInicial), Pixeles(AltoInicial)), pantalla = screen()->availableGeometry().size();
  resize(inicial.boundedTo(pantalla));
  if (inicial.boundedTo(pantalla) != inicial) setWindowState(windowState() | Qt::WindowMaximized);
  crearMenus();
  crearBarra();
  menuBar()->installEventFilter(this);
  auto* f10 = new QAction(this);
  f10->setShortcut(Qt::Key_F10);
  addAction(f10);
  connect(f10, &QAction::triggered, this, &MDIZuno::AbrirMenus);
  Anadir_captions();
  unica = this;
  FijarAreaVentanas(area_);
  connect(&avisoVentanas(), &AvisoVentanas::abiertasCambiadas, this, &MDIZuno::PonerMenus);
  ManejarEvento(objectName(), QStringLiteral("MDIZuno.MDIForm_Load"), [] { InicializarDatosGenerales(); });
}

// The windows that go with the area change no menu.
MDIZuno::~MDIZuno() {
  disconnect(&avisoVentanas(), nullptr, this, nullptr);
  if (unica != this) return;
  unica = nullptr;
  FijarAreaVentanas(nullptr);
}

QAction* MDIZuno::accion(const QString& nombre) const { return findChild<QAction*>(nombre); }
QMenu* MDIZuno::menu(const QString& nombre) const { return findChild<QMenu*>(nombre); }

void MDIZuno::crearMenus() {
  for (const ElementoMenu& m : menus) {
    if (!m.padre) {
      QMenu* nuevo = menuBar()->addMenu(QString());
      nuevo->setObjectName(QString::fromUtf8(m.nombre));
      nuevo->menuAction()->setObjectName(QString::fromUtf8(m.nombre));
      continue;
    }
    QMenu* padre = menu(QString::fromUtf8(m.padre));
    if (!m.nombre) {
      padre->addSeparator();
      continue;
    }
    QAction* a = padre->addAction(QString());
    a->setObjectName(QString::fromUtf8(m.nombre));
  }
  for (const char* d : recientes) accion(QString::fromUtf8(d))->setVisible(false);
  // The menus of the bar hold items, and need no command.
  for (const ElementoMenu& m : menus)
    if (m.nombre && !m.padre) ordenadas_ << accion(QString::fromUtf8(m.nombre));
  ordenar(QStringLiteral("mnuSalir"), "mnuSalir_Click", [this] { close(); });
  ordenar(QStringLiteral("mnuPreferencias"), "mnuPreferencias_Click", [this] {
    frmZunoPreferencias preferencias(this);
    connect(&preferencias, &frmZunoPreferencias::terminar, this, &QWidget::close);
    if (preferencias.exec() == QDialog::Accepted) Anadir_captions();
  });
  ordenar(QStringLiteral("mnuBackup"), "mnuBackup_Click", [this] { Backup(); });
  ordenar(QStringLiteral("mnuRestore"), "mnuRestore_Click", [this] { Restore(); });
  ordenar(QStringLiteral("mnuAsisOnline"), "mnuAsisOnline_Click",
          [this] { Miscelaneos(QStringLiteral("AccesoAyuOnline"), false); });
  ordenar(QStringLiteral("mnuDescripAsisOnline"), "mnuDescripAsisOnline_Click",
          [this] { Miscelaneos(QStringLiteral("MostrarOnlineInfo"), true); });
  ordenar(QStringLiteral("mnucontind"), "mnucontind_Click",
          [this] { EjecutarAyuda(IDI(QStringLiteral("cap.htm"), QStringLiteral("kap.htm")), this); });
  ordenar(QStringLiteral("mnuacerca"), "mnuacerca_Click", [this] {
    frmZunoAbout acerca(this);
    acerca.exec();
  });
  for (const ElementoMenu& m : menus)
    if (m.nombre) ponerDisponible(accion(QString::fromUtf8(m.nombre)), true);
}

void MDIZuno::crearBarra() {
  barra_ = addToolBar(QStringLiteral("tlbMdi"));
  barra_->setObjectName(QStringLiteral("tlbMdi"));
  barra_->setMovable(false);
  for (const BotonBarra& b : botones) {
    const QString clave = QString::fromUtf8(b.clave);
    QAction* a = barra_->addAction(QPixmap(QStringLiteral(":/recursos/imagenes/tlbMdi/%1.png").arg(clave)), QString());
    a->setObjectName(clave);
    QAction* delMenu = accion(QString::fromUtf8(b.menu));
    connect(a, &QAction::triggered, delMenu, &QAction::trigger);
    ponerDisponible(a, true);
  }
}

void MDIZuno::conectar(QAction* a, const QString& ubicacion, std::function<void()> orden) {
  connect(a, &QAction::triggered, this, [this, ubicacion, orden] { ManejarEvento(objectName(), ubicacion, orden); });
}

void MDIZuno::ordenar(const QString& nombre, const char* procedimiento, std::function<void()> orden) {
  QAction* a = accion(nombre);
  conectar(a, QStringLiteral("MDIZuno.") + QLatin1String(procedimiento), std::move(orden));
  ordenadas_ << a;
  const bool libre = !VentanaZuno::hayAbiertas();
  ponerDisponible(a, libre);
  // Its toolbar button, once the toolbar is there.
  for (const BotonBarra& b : botones)
    if (QAction* boton = accion(QString::fromUtf8(b.clave)); boton && nombre == QLatin1String(b.menu))
      ponerDisponible(boton, libre);
}

// An entry that opens no window (its declarant is gone) leaves the entries rebuilt.
void MDIZuno::ordenarRecientes(std::function<Variant()> declarantes, std::function<void(Long csde)> abrir) {
  declarantes_ = std::move(declarantes);
  for (const char* d : recientes) {
    QAction* a = accion(QString::fromUtf8(d));
    conectar(a, QStringLiteral("MDIZuno.%1_Click").arg(QString::fromUtf8(d)), [this, a, abrir] {
      abrir(a->property("Tag").toInt());
      QApplication::processEvents();
      PonerMenus();
    });
    ordenadas_ << a;
  }
}

// A toolbar button is there when its menu item has its command.
bool MDIZuno::disponible(const QAction* a) const {
  for (const BotonBarra& b : botones)
    if (a->objectName() == QLatin1String(b.clave)) return ordenadas_.contains(accion(QString::fromUtf8(b.menu)));
  return ordenadas_.contains(a);
}

void MDIZuno::ponerDisponible(QAction* a, bool habilitado) { a->setEnabled(habilitado && disponible(a)); }

void MDIZuno::Anadir_captions() {
  TraduccionesQt();
  setWindowTitle(CadenaIdioma(96));
  for (const ElementoMenu& m : menus)
    if (m.nombre && m.cadena) rotular(accion(QString::fromUtf8(m.nombre)), m);
  for (const BotonBarra& b : botones) accion(QString::fromUtf8(b.clave))->setToolTip(CadenaIdioma(b.cadena));
}

void MDIZuno::habilitarMenus(bool habilitados) {
  for (const char* nombre : menusDeclarantes) {
    QAction* a = accion(QString::fromUtf8(nombre));
    a->setEnabled(habilitados);
    rotular(a, elemento(nombre));
  }
}

void MDIZuno::PonerMenus() {
  ManejarEvento(objectName(), QStringLiteral("MDIZuno.PonerMenus"), [this] {
    if (VentanaZuno::hayAbiertas() || preguntandoIdioma_) Deshabilitar();
    else Habilitar();
  });
}

void MDIZuno::Deshabilitar() {
  plataforma::conUbicacion(QStringLiteral("General.Deshabilitar_menu\r\n"), [this] {
    habilitarMenus(false);
    for (const char* clave : {"Nueva", "Abrir", "Eliminar", "Salir"})
      accion(QString::fromUtf8(clave))->setEnabled(false);
    for (const char* d : recientes) accion(QString::fromUtf8(d))->setVisible(false);
  });
}

void MDIZuno::Habilitar() {
  plataforma::conUbicacion(QStringLiteral("General.Habilitar_menu\r\n"), [this] {
    habilitarMenus(true);
    for (const char* nombre : {"Salir", "mnuNuedec", "mnuImportDec"})
      ponerDisponible(accion(QString::fromUtf8(nombre)), true);
    const Variant lista = declarantes_ ? declarantes_() : Variant::null();
    const bool hay = !lista.isNull();
    for (const char* nombre : {"mnuExport", "mnuAbrDec", "mnuEliDec", "Abrir", "Eliminar"})
      ponerDisponible(accion(QString::fromUtf8(nombre)), hay);
    // Entries beyond the declarants there are go, so none shows a declarant
    // that is gone or one that another entry shows.
    const int filas = hay ? lista.array().ubound(2) : 0;
    for (int i = 1; i <= 4; ++i) {
      QAction* d = accion(QString::fromUtf8(recientes[i - 1]));
      d->setVisible(i <= filas);
      if (i > filas) continue;
      const plataforma::VariantArray& a = lista.array();
      d->setText(QString(a(1, i).toString() + QStringLiteral(" - ") + a(2, i).toString())
                     .replace(u'&', QLatin1String("&&")));
      d->setProperty("Tag", a(0, i).toLong());
      ponerDisponible(d, true);
    }
    ponerDisponible(accion(QStringLiteral("Nueva")), true);
  });
}

// F10 opens the first menu of the bar that is enabled.
void MDIZuno::AbrirMenus() {
  const QList<QAction*> enBarra = menuBar()->actions();
  const auto primero = std::ranges::find_if(enBarra, [](const QAction* a) { return a->isEnabled() && a->isVisible(); });
  if (primero != enBarra.end()) menuBar()->setActiveAction(*primero);
}

// Alt alone lights the bar on its first menu; a greyed one gives way to the
// next enabled menu, as the arrows do, so that Enter opens a menu.
bool MDIZuno::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == menuBar() && e->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(e)->reason() == Qt::MenuBarFocusReason)
    if (const QAction* a = menuBar()->activeAction(); a && !a->isEnabled()) {
      QKeyEvent derecha(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
      QCoreApplication::sendEvent(menuBar(), &derecha);
    }
  return QMainWindow::eventFilter(objeto, e);
}

bool MDIZuno::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && primeraActivacion_) {
    primeraActivacion_ = false;
    QTimer::singleShot(0, this, [this] {
      ManejarEvento(objectName(), QStringLiteral("MDIZuno.MDIForm_Activate"), [this] { PrimeraActivacion(); });
    });
  }
  return QMainWindow::event(e);
}

// The language is asked on the first run: the update setting was never chosen.
void MDIZuno::PrimeraActivacion() {
  if (gActOnline().ActOnline < 0) {
    const QScopedValueRollback preguntando(preguntandoIdioma_, true);
    PonerMenus();
    frmZunoIdioma idioma(this);
    if (idioma.exec() == QDialog::Accepted) Anadir_captions();
  }
  PonerMenus();
}

// Every window is asked to close first, so that none loses unsaved changes;
// the program ends only when all have closed.
void MDIZuno::closeEvent(QCloseEvent* e) {
  FinPrograma fin;
  area_->closeAllSubWindows();
  bool cerradas = area_->subWindowList().isEmpty();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (cerradas && w != this && w->isVisible()) cerradas = w->close();
  if (!cerradas) {
    e->ignore();
    return;
  }
  e->accept();
  QCoreApplication::quit();
}

// The outside component of the copies, set for a backup of the modify
// database into the backups folder, or for a restore from it.
com::Referencia MDIZuno::Copias(bool backup) {
  com::Referencia copia = com::Biblioteca::crearObjeto(QStringLiteral("SvrOrtuLib.cSaveAsRestore"));
  const Contexto& c = contexto();
  const QString copias = c.CarpetaPrograma + QStringLiteral("/backups/");
  copia.asignar(QStringLiteral("ArchivoOrigen"), backup ? "ZunoMOD.mdb" : "ZunoMod_bak.mdb");
  copia.asignar(QStringLiteral("ArchivoDestino"), backup ? "ZunoMod_bak.mdb" : "ZunoMOD.mdb");
  copia.asignar(QStringLiteral("RutaDestino"), backup ? copias : c.RutaTablas);
  copia.asignar(QStringLiteral("RutaOrigen"), backup ? c.RutaTablas : copias);
  copia.asignar(QStringLiteral("Filtro"), "archivos mdb (*.mdb;*.mdb)|*.mdb;mdb");
  copia.asignar(QStringLiteral("idioma"), c.BaseIdioma);
  copia.asignar(QStringLiteral("Parent"), Long(quint32(winId())));
  copia.asignar(QStringLiteral("BDLectura"), c.RutaMdbLec);
  copia.asignar(QStringLiteral("BDTabla"), "T00_GENERAL");
  copia.asignar(QStringLiteral("BDCampo"), "T00_BACKUP_TVC");
  return copia;
}

void MDIZuno::Backup() {
  com::Referencia copia = Copias(true);
  if (copia.llamar(QStringLiteral("CrearBackup")).toBool()) CopiaHecha(copia, 432, 346);
}

void MDIZuno::Restore() {
  com::Referencia copia = Copias(false);
  if (!copia.llamar(QStringLiteral("CrearRestore")).toBool()) return;
  if (!Traspaso()) {
    QCoreApplication::exit(1);
    return;
  }
  LeerPreferencias();
  Anadir_captions();
  PonerMenus();
  CopiaHecha(copia, 433, 347);
}

// Says that a backup or a restore is done, naming its copy.
void MDIZuno::CopiaHecha(com::Referencia& copia, int aviso, int titulo) {
  const QString archivo = copia.llamar(QStringLiteral("ArchivoCopia")).toString();
  Mensaje(CadenaIdioma(aviso) + u'\n' + QDir::toNativeSeparators(archivo), CadenaIdioma(titulo), true);
}

// A page the component cannot open is no fault of the program: its reason
// is told in a message.
void MDIZuno::Miscelaneos(const QString& metodo, bool conParent) {
  com::Referencia varios = com::Biblioteca::crearObjeto(QStringLiteral("SvrOrtuLib.cMiscelaneos"));
  varios.asignar(QStringLiteral("idioma"), contexto().BaseIdioma);
  if (conParent) varios.asignar(QStringLiteral("Parent"), Long(quint32(winId())));
  try {
    varios.llamar(metodo);
  } catch (const plataforma::Error& e) {
    if (e.source() != ortulib::Fuente) throw;
    Mensaje(e.description(), CadenaIdioma(348), true);
  }
}

void ConectarDeclarantes(MDIZuno& principal) {
  for (const OrdenMenu& o : OrdenesDeclarantes()) principal.ordenar(o.nombre, o.procedimiento, o.orden);
  principal.ordenarRecientes(DeclarantesRecientes, AbrirReciente);
}
