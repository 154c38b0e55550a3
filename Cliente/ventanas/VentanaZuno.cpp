#include "ventanas/VentanaZuno.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "servicios/Cadenas.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

QMdiArea* areaVentanas = nullptr;

// The trigger of the pending action: out of the user's way, enabled only
// while an action waits; getting the focus runs it.
class Disparador : public QLineEdit {
 public:
  Disparador(QWidget* padre, std::function<void()> alEntrar) : QLineEdit(padre), alEntrar_(std::move(alEntrar)) {
    setObjectName(QStringLiteral("Text1"));
    setGeometry(0, 0, 0, 0);
    setEnabled(false);
  }

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    alEntrar_();
  }

 private:
  std::function<void()> alEntrar_;
};

}  // namespace

void FijarAreaVentanas(QMdiArea* area) { areaVentanas = area; }

VentanaZuno::VentanaZuno(const QString& nombre, std::span<const Control> diseno, const QString& ubicacion)
    : f_(this, diseno), ubicacion_(ubicacion.isEmpty() ? nombre : ubicacion) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
}

VentanaZuno::~VentanaZuno() {
  for (QObject* control : findChildren<QObject*>()) control->disconnect(this);
}

void VentanaZuno::Mostrar(int ancho, int alto) {
  if (areaVentanas && !parentWidget()) {
    QMdiSubWindow* marco = areaVentanas->addSubWindow(this);
    marco->setAttribute(Qt::WA_DeleteOnClose);
  }
  PosicionaFormulario(this, ancho, alto);
  show();
  auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (marco) marco->show();
  // Shown, the window knows its frame: it grows to hold its controls and is centred again.
  f_.encajar();
  PosicionaFormulario(this, 0, 0);
  raise();
  activateWindow();
}

void VentanaZuno::Descargar() {
  descargando_ = true;
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->close();
  else close();
}

void VentanaZuno::alPulsar(QStringView boton, const char* procedimiento, std::function<void()> accion) {
  connect(f_.control<CajaImagen>(boton), &CajaImagen::pulsado, this,
          [this, procedimiento, accion] { actuar(procedimiento, accion); });
}

void VentanaZuno::alPulsarPendiente(QStringView boton, const char* procedimiento, std::function<void()> accion) {
  if (!disparador_) disparador_ = new Disparador(this, [this] { ejecutarPendiente(); });
  auto* caja = f_.control<CajaImagen>(boton);
  connect(caja, &CajaImagen::pulsado, this, [this, caja, procedimiento, accion] {
    if (EnBaseDatos::activo()) return;
    pendiente_ = [this, procedimiento, accion] { manejar(procedimiento, accion); };
    botonPendiente_ = caja;
    disparador_->setEnabled(true);
    disparador_->setFocus(Qt::OtherFocusReason);
    if (!pendiente_) return;  // the trigger got the focus and ran the action
    // A box whose leave handler kept the focus refused to be left: the action
    // does not run. A window that is not active takes no focus: nothing is
    // being edited in it, and the action runs at once.
    if (isActiveWindow()) pendiente_ = nullptr;
    ejecutarPendiente();
  });
}

// The trigger gives the focus back to the button pressed and waits again.
void VentanaZuno::ejecutarPendiente() {
  const std::function<void()> accion = std::exchange(pendiente_, nullptr);
  if (disparador_->hasFocus() && botonPendiente_) botonPendiente_->setFocus(Qt::OtherFocusReason);
  disparador_->setEnabled(false);
  if (accion) accion();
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
  if (cerrar) e->accept();
  else e->ignore();
}
