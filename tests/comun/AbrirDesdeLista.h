#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "Usuario.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "ventanas/VentanaZuno.h"

// A model's window opened from the list of returns as a user opens it, and what the user does on it.

// Opens the list of returns afresh, selects the return and clicks "Datos":
// the window of class W that opens, active, or nullptr.
template <class W>
W* AbrirDesdeLista(plataforma::Long secdec) {
  if (frmZunoListaDeclaraciones* abierta = frmZunoListaDeclaraciones::abierta()) {
    abierta->Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::Abrir();
  elegir(lista->formulario().control<QTreeWidget>(u"lsvDeclaraciones"), QString::number(secdec));
  pulsar(lista->formulario().control(u"picDatos"));
  QApplication::processEvents();
  W* w = VentanaZuno::abierta<W>();
  if (w) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
  return w;
}

// What a label or a box shows.
inline QString TextoDe(const QWidget* control) {
  if (const auto* l = qobject_cast<const QLabel*>(control)) return l->text();
  return static_cast<const QLineEdit*>(control)->text();
}

// Clicks into a box, types its new text and leaves it with Tab.
inline void Teclear(QLineEdit* caja, const QString& nuevo) {
  pulsar(caja);
  escribir(caja, nuevo);
  QTest::keyClick(caja, Qt::Key_Tab);
}

// Clicks a control of a window; a window it closes is gone afterwards.
inline void PulsarYEsperar(QWidget* control) {
  pulsar(control);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
