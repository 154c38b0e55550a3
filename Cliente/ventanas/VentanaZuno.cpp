#include "ventanas/VentanaZuno.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <algorithm>

#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {
QMdiArea* areaVentanas = nullptr;
int finPrograma = 0;
int relevos = 0;
bool avisadas = false;  // what AvisoVentanas told last

// Tells a change of hayAbiertas.
void Avisar() {
  if (VentanaZuno::hayAbiertas() == avisadas) return;
  avisadas = !avisadas;
  emit avisoVentanas().abiertasCambiadas(avisadas);
}

std::vector<VentanaZuno*>& ventanas() {
  static std::vector<VentanaZuno*> existentes;
  return existentes;
}

// Pixels a control that takes the focus keeps from the edge of the frame it scrolls into.
constexpr int MargenVisible = 8;

// The frame a window shows in inside the main window's area: the window
// keeps the size that holds its controls and scrolls when the frame is
// smaller (the area is small, or the frame maximized); a control that takes
// the focus, by Tab, by its access key or from the program, scrolls into
// sight. The frame carries the window's title and closes as the window does.
class MarcoDesplazable : public QScrollArea {
 public:
  explicit MarcoDesplazable(QWidget* ventana) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the keys go to the window's controls, never to the frame
    setWidgetResizable(true);
    setWidget(ventana);
    setWindowTitle(ventana->windowTitle());
    ventana->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
      if (ahora && widget() && widget()->isAncestorOf(ahora)) ensureWidgetVisible(ahora, MargenVisible, MargenVisible);
    });
  }
 protected:
  void closeEvent(QCloseEvent* e) override { e->setAccepted(!widget() || widget()->close()); }
  // The title goes to the child window, and a window hidden, or closed on its own, hides it.
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (objeto == widget() && e->type() == QEvent::WindowTitleChange) setWindowTitle(widget()->windowTitle());
    if (objeto == widget() && e->type() == QEvent::HideToParent && parentWidget()) parentWidget()->hide();
    return QScrollArea::eventFilter(objeto, e);
  }
};
}  // namespace

FinPrograma::FinPrograma() { ++finPrograma; }
FinPrograma::~FinPrograma() { --finPrograma; }
bool FinPrograma::activo() { return finPrograma > 0; }

void FijarAreaVentanas(QMdiArea* area) { areaVentanas = area; }

AvisoVentanas& avisoVentanas() { return contexto().global<AvisoVentanas>(); }

Relevo::Relevo() {
  ++relevos;
  Avisar();
}
Relevo::~Relevo() {
  --relevos;
  Avisar();
}

VentanaZuno::VentanaZuno(const QString& nombre, std::span<const Control> diseno, const QString& ubicacion)
    : f_(this, diseno), ubicacion_(ubicacion.isEmpty() ? nombre : ubicacion) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
  ventanas().push_back(this);
}

// A window that goes without unloading (the program ends) is no longer open.
VentanaZuno::~VentanaZuno() {
  std::erase(ventanas(), this);
  for (QObject* control : findChildren<QObject*>()) control->disconnect(this);
  Avisar();
}

const std::vector<VentanaZuno*>& VentanaZuno::existentes() { return ventanas(); }

bool VentanaZuno::hayAbiertas() {
  return relevos > 0 || std::ranges::any_of(ventanas(), [](const VentanaZuno* w) { return w->mostrada_ && !w->descargando_; });
}

QMdiSubWindow* VentanaZuno::marco() const { return MarcoDe(this); }

void VentanaZuno::Mostrar(int ancho, int alto) {
  mostrada_ = true;
  Avisar();
  if (areaVentanas && !parentWidget()) {
    QMdiSubWindow* hija = areaVentanas->addSubWindow(new MarcoDesplazable(this));
    hija->setAttribute(Qt::WA_DeleteOnClose);
  }
  PosicionaFormulario(this, ancho, alto);
  show();
  QMdiSubWindow* hija = marco();
  if (hija) hija->show();
  // Shown, the window knows its frame: it grows to hold its controls and is centred again.
  f_.encajar();
  PosicionaFormulario(this, 0, 0);
  raise();
  activateWindow();
  Enfocar();
  if (!hija) return;
  // It opens on its first row, whichever control has the focus.
  AlPrincipio(this);
  connect(hija, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
    if (!antes.testFlag(Qt::WindowActive) && ahora.testFlag(Qt::WindowActive)) Activada();
  });
  // Its activation on opening came before the window was whole.
  if (hija->windowState().testFlag(Qt::WindowActive)) Activada();
}

void VentanaZuno::Activada() {
  if (!descargando_) manejar("Form_Activate", [this] { Form_Activate(); });
}

// A window shown on its own is activated as a window of the system.
bool VentanaZuno::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !marco()) Activada();
  return QWidget::event(e);
}

// The keys go to the window from its first moment: to the control its load
// gave the focus, else to its first control in tab order.
void VentanaZuno::Enfocar() {
  QWidget* foco = focusWidget();
  if (!foco || !TomaFoco(foco, this)) foco = PrimerControl(this);
  if (foco) foco->setFocus(Qt::OtherFocusReason);
}

void VentanaZuno::Descargar() {
  descargando_ = true;
  if (QMdiSubWindow* hija = marco()) hija->close();
  else close();
}

void VentanaZuno::alPulsar(QStringView boton, const char* procedimiento, std::function<void()> accion) {
  connect(f_.control<CajaImagen>(boton), &CajaImagen::pulsado, this,
          [this, procedimiento, accion] { actuar(procedimiento, accion); });
}

void VentanaZuno::alPulsarPendiente(QStringView boton, const char* procedimiento, std::function<void()> accion) {
  alPulsarPendiente(f_.control<CajaImagen>(boton), ubicacion_, procedimiento, std::move(accion));
}

void VentanaZuno::alPulsarPendiente(CajaImagen* caja, const QString& objeto, const char* procedimiento,
                                    std::function<void()> accion) {
  connect(caja, &CajaImagen::pulsado, this, [this, caja, objeto, procedimiento, accion] {
    if (!EnBaseDatos::activo() && DejarEdicion(caja)) Manejar(objectName(), objeto, procedimiento, accion);
  });
}

// A click or Enter finds the focus on the button, unless the box being edited
// kept it, which is asked again; nothing is being edited in a window that is not active.
bool VentanaZuno::DejarEdicion(QWidget* boton) {
  QWidget* foco = QApplication::focusWidget();
  if (!foco || foco == boton || !isAncestorOf(foco)) return true;
  boton->setFocus(Qt::OtherFocusReason);
  return QApplication::focusWidget() != foco;
}

bool VentanaZuno::DescartarCambios() {
  return !Modificado() || Mensaje(CadenaIdioma(88), CadenaIdioma(206), false) == 1;
}

void VentanaZuno::Cancelar() {
  if (!DescartarCambios()) return;
  EnBaseDatos enBase;
  Descartar();
  Descargar();
}

// A close the window did not start itself (the close box, the end of the
// program) asks as Cancel does, and waits while an action is in the
// database; when dropping the changes fails, the window stays as it was.
void VentanaZuno::closeEvent(QCloseEvent* e) {
  bool cerrar = descargando_;
  if (cerrar || !EnBaseDatos::activo())
    manejar("Form_QueryUnload", [&] {
      if (!descargando_) {
        if (!DescartarCambios()) return;
        EnBaseDatos enBase;
        Descartar();
      }
      descargando_ = cerrar = true;
      Form_Unload();
    });
  if (!cerrar) {
    e->ignore();
    return;
  }
  e->accept();
  Avisar();
}
