#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

#include "ventanas/CajaImagen.h"
#include "ventanas/Ventanas.h"

// What a window shows: each named control's visibility, enabling and text
// (a list's rows and current row), so that a key that did anything shows in it.
inline QStringList Estado(const QWidget* ventana) {
  QStringList estado;
  for (const QWidget* c : ventana->findChildren<QWidget*>()) {
    if (c->objectName().isEmpty()) continue;
    QString s = c->objectName() + (c->isVisible() ? u'+' : u'-') + (c->isEnabled() ? u'+' : u'-');
    if (const auto* caja = qobject_cast<const QLineEdit*>(c)) s += caja->text();
    else if (const auto* etiqueta = qobject_cast<const QLabel*>(c)) s += etiqueta->text();
    else if (const auto* lista = qobject_cast<const QTreeWidget*>(c))
      s += QString::number(lista->topLevelItemCount()) + u' ' +
           (lista->currentItem() ? lista->currentItem()->text(0) : QString());
    estado << s;
  }
  return estado;
}

// The picture buttons of a window that Tab reaches, in tab order.
inline QList<CajaImagen*> BotonesConFoco(QWidget* ventana) {
  QList<CajaImagen*> botones;
  for (QWidget* w = ventana->nextInFocusChain(); w != ventana; w = w->nextInFocusChain())
    if (auto* b = qobject_cast<CajaImagen*>(w); b && TomaFoco(b, ventana)) botones << b;
  return botones;
}

// Presses Space and Escape, by `tecla`, on each picture button of the window
// that Tab reaches; the names of the buttons on which either did anything:
// closed the window, moved the focus or changed what the window shows.
inline QStringList BotonesQueActuanSinEnter(QWidget* ventana, const std::function<void(Qt::Key)>& tecla) {
  QStringList actuan;
  QPointer<QWidget> abierta(ventana);
  for (CajaImagen* boton : BotonesConFoco(ventana)) {
    const QString nombre = boton->objectName();
    boton->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QStringList antes = Estado(ventana);
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Escape}) tecla(k);
    if (!abierta) return actuan << nombre + QStringLiteral(" (the window closed)");
    if (QApplication::focusWidget() != boton) actuan << nombre + QStringLiteral(" (the focus moved)");
    else if (Estado(ventana) != antes) actuan << nombre;
  }
  return actuan;
}
