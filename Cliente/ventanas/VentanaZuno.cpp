#include "ventanas/VentanaZuno.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ventanas/Errores.h"
#include "ventanas/Ventanas.h"

namespace {
QMdiArea* areaVentanas = nullptr;
}

void FijarAreaVentanas(QMdiArea* area) { areaVentanas = area; }

VentanaZuno::VentanaZuno(const QString& nombre) {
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
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->show();
  raise();
  activateWindow();
}

void VentanaZuno::Descargar() {
  descargando_ = true;
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->close();
  else close();
}

void VentanaZuno::closeEvent(QCloseEvent* e) {
  bool cerrar = true;
  ManejarEvento(objectName(), objectName() + QStringLiteral(".Form_QueryUnload"), [&] {
    cerrar = descargando_ || PuedeCerrarse();
    if (!cerrar) return;
    descargando_ = true;
    Form_Unload();
  });
  if (cerrar) e->accept();
  else e->ignore();
}
