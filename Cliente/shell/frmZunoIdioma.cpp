#include "shell/frmZunoIdioma.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <utility>

#include "servicios/Cadenas.h"
#include "shell/ActOnline.h"
#include "servicios/cZunoGeneral.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Errores.h"
#include "ventanas/Puntero.h"

namespace {

const Control disenoIdioma[] = {
    {tipo::Marco, "fraIdioma", "", 120, 120, 5400, 1800, "Hizkuntza / Idioma"},
    {tipo::BotonCastellano, "picCastellano", "", 480, 420, 1080, 720, {}, "fraIdioma"},
    {tipo::Etiqueta, "lblCastellano", "", 360, 1200, 1500, 285, "CASTELLANO", "fraIdioma"},
    {tipo::BotonEuskera, "picEuskera", "", 3600, 420, 1080, 720, {}, "fraIdioma"},
    {tipo::Etiqueta, "lblEuskera", "", 3540, 1200, 1500, 285, "EUSKERA", "fraIdioma"},
    {tipo::Casilla, "chkActOnline", "", 120, 2040, 5400, 570,
     "¿desea que se le informe sobre la existencia de actualizaciones cada vez que se inicie el programa?"},
};

const Control disenoPreferencias[] = {
    {tipo::Etiqueta, "lblIdioma", "", 240, 240, 2400, 285, 25},
    {tipo::Opcion, "optCast", "", 480, 600, 2000, 285, "Castellano"},
    {tipo::Opcion, "optEusk", "", 2640, 600, 2000, 285, "Euskera"},
    {tipo::Etiqueta, "lblActualizaciones", "", 240, 1140, 2400, 285, 235},
    {tipo::Casilla, "chkActOnline", "", 480, 1500, 4500, 285, 233},
    {tipo::Etiqueta, "lblActAhora", "", 480, 1920, 3000, 285, 234},
    {tipo::BotonAceptar, "picAceptar", "", 1560, 2520, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", 3360, 2520, 1575, 285, 29},
};

// The option button of the language in use.
const char16_t* opcionIdioma() { return gGeneral().fecidioma() != u"C" ? u"optEusk" : u"optCast"; }

// The keys that press the focused "Actualizar ahora", as they press a push button: Enter or Space.
bool pulsaEnlace(const QKeyEvent& tecla) { return PulsaBoton(tecla) || tecla.key() == Qt::Key_Space; }

}  // namespace

frmZunoIdioma::frmZunoIdioma(QWidget* principal) : DialogoZuno(principal), f_(this, disenoIdioma) {
  setObjectName(QStringLiteral("frmZunoIdioma"));
  setWindowTitle(QStringLiteral("Hizkuntza hautapena / Selección de Idioma"));
  setFixedSize(Pixeles(5640), Pixeles(2760));
  auto* casilla = f_.control<QCheckBox>(u"chkActOnline");
  connect(casilla, &QCheckBox::toggled, this, [this](bool marcada) {
    ManejarEvento(objectName(), QStringLiteral("frmZunoIdioma.chkActOnline_Click"), [marcada] {
      gActOnline().ActOnline = marcada ? 1 : 0;
      gActOnline().GuardarActOnline();
    });
  });
  casilla->setChecked(gActOnline().ActOnline != 0);
  if (principal) move(principal->pos() + QPoint(Pixeles(3150), Pixeles(2655)));
  connect(f_.control<CajaImagen>(u"picCastellano"), &CajaImagen::pulsado, this, [this] { Elegir(QStringLiteral("C")); });
  connect(f_.control<CajaImagen>(u"picEuskera"), &CajaImagen::pulsado, this, [this] { Elegir(QStringLiteral("E")); });
  // The caption under each picture chooses as the picture does.
  for (const char* par : {"lblCastellano", "lblEuskera"})
    f_.control(QString::fromUtf8(par))->installEventFilter(this);
}

bool frmZunoIdioma::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate)
    f_.control(gGeneral().fecidioma() != u"C" ? u"picEuskera" : u"picCastellano")->setFocus();
  return QDialog::event(e);
}

bool frmZunoIdioma::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(objeto, e);
  Elegir(objeto == f_.control(u"lblEuskera") ? QStringLiteral("E") : QStringLiteral("C"));
  return true;
}

// Enter moves the focus on, as Tab does; on a picture button it chooses.
void frmZunoIdioma::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    focusNextChild();
  else
    DialogoZuno::keyPressEvent(e);
}

void frmZunoIdioma::Elegir(const QString& codigo) {
  ManejarEvento(objectName(), QStringLiteral("frmZunoIdioma.Elegir"), [&] {
    gGeneral().setIDI(codigo);
    accept();
  });
}

frmZunoPreferencias::frmZunoPreferencias(QWidget* padre) : DialogoZuno(padre), f_(this, disenoPreferencias) {
  setObjectName(QStringLiteral("frmZunoPreferencias"));
  setFixedSize(Pixeles(5400), Pixeles(3120));
  connect(f_.control<QRadioButton>(u"optCast"), &QRadioButton::toggled, this, [this](bool si) {
    if (si) idiomaPendiente_ = QStringLiteral("C");
  });
  connect(f_.control<QRadioButton>(u"optEusk"), &QRadioButton::toggled, this, [this](bool si) {
    if (si) idiomaPendiente_ = QStringLiteral("E");
  });
  // "Actualizar ahora" is reached by Tab and pressed by the mouse, Enter or Space; it shows when it has the focus.
  QWidget* ahora = f_.control(u"lblActAhora");
  ahora->setCursor(Qt::PointingHandCursor);
  ahora->setFocusPolicy(Qt::StrongFocus);
  ahora->setStyleSheet(QStringLiteral("QLabel { border: 1px solid transparent; } "
                                      "QLabel:focus { border: 1px dotted palette(window-text); }"));
  ahora->installEventFilter(this);
  connect(f_.control<CajaImagen>(u"picAceptar"), &CajaImagen::pulsado, this, [this] {
    ManejarEvento(objectName(), QStringLiteral("frmZunoPreferencias.picAceptar_Click"), [this] { Aceptar(); });
  });
  connect(f_.control<CajaImagen>(u"picCancelar"), &CajaImagen::pulsado, this, &QDialog::reject);
  Cargar();
  // The keys start on the language in use, so that the arrows move from it.
  f_.control(opcionIdioma())->setFocus(Qt::TabFocusReason);
}

// The saved values and the captions.
void frmZunoPreferencias::Cargar() {
  f_.control<QCheckBox>(u"chkActOnline")->setChecked(gActOnline().ActOnline == 1);
  f_.control<QRadioButton>(opcionIdioma())->setChecked(true);
  setWindowTitle(CadenaIdioma(236));
  f_.ponerTextos();
}

// The saved values come back when the window is activated again from another
// window of the program (the update check's), not from another application.
bool frmZunoPreferencias::event(QEvent* e) {
  // Focus marks show from the start, as after a Tab.
  if (e->type() == QEvent::Show) setAttribute(Qt::WA_KeyboardFocusChange);
  // Qt has made the window that takes the activation the active one: none
  // when another application takes it.
  if (e->type() == QEvent::WindowDeactivate) recargar_ = QApplication::activeWindow() != nullptr;
  if (e->type() == QEvent::WindowActivate && std::exchange(recargar_, false)) Cargar();
  return QDialog::event(e);
}

bool frmZunoPreferencias::eventFilter(QObject* objeto, QEvent* e) {
  const bool pulsado = e->type() == QEvent::MouseButtonRelease ||
                       (e->type() == QEvent::KeyPress && pulsaEnlace(*static_cast<QKeyEvent*>(e)));
  if (!pulsado || objeto != f_.control(u"lblActAhora")) return QDialog::eventFilter(objeto, e);
  ManejarEvento(objectName(), QStringLiteral("frmZunoPreferencias.lblActAhora_Click"), [this] {
    PunteroReloj();
    const bool fin = ComprobarActualizacion(true);
    PunteroNormal();
    if (fin) emit terminar();
  });
  return true;
}

void frmZunoPreferencias::Aceptar() {
  gActOnline().ActOnline = f_.control<QCheckBox>(u"chkActOnline")->isChecked() ? 1 : 0;
  gActOnline().GuardarActOnline();
  gGeneral().setIDI(idiomaPendiente_);
  accept();
}
