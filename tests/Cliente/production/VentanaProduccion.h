#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include "BasesProduccion.h"
#include "Usuario.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "production/frmZunoProduccion.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"

// A production return opened from the list of returns as a user opens it, inside the main window.
struct VentanaProduccion : ::testing::Test {
  BasesProduccion bases;
  MDIZuno principal;

  VentanaProduccion() {
    principal.show();
    Habilitar_menu();
  }

  // Opens the list of returns afresh, selects the return and clicks "Datos".
  frmZunoProduccion* abrir(Long secdec) {
    if (frmZunoListaDeclaraciones* abierta = frmZunoListaDeclaraciones::abierta()) {
      abierta->Descargar();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::Abrir();
    elegir(lista->formulario().control<QTreeWidget>(u"lsvDeclaraciones"), QString::number(secdec));
    pulsar(lista->formulario().control(u"picDatos"));
    QApplication::processEvents();
    auto* w = VentanaZuno::abierta<frmZunoProduccion>();
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
  static QWidget* control(frmZunoProduccion* w, const QString& nombre) {
    if (QWidget* c = w->findChild<QWidget*>(nombre)) return c;
    ADD_FAILURE() << "no control " << nombre.toStdString();
    return w;
  }
  static QString texto(frmZunoProduccion* w, const QString& nombre) {
    QWidget* c = control(w, nombre);
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    return static_cast<QLineEdit*>(c)->text();
  }
  static QString tag(frmZunoProduccion* w, const QString& nombre) { return control(w, nombre)->property("Tag").toString(); }
  // Clicks into a box, types its new text and leaves it with Tab.
  static void teclear(frmZunoProduccion* w, const QString& caja, const QString& nuevo) {
    auto* c = static_cast<QLineEdit*>(control(w, caja));
    pulsar(c);
    escribir(c, nuevo);
    QTest::keyClick(c, Qt::Key_Tab);
  }
  // Clicks a control of the window; a window it closes is gone afterwards.
  static void boton(frmZunoProduccion* w, const QString& nombre) {
    pulsar(control(w, nombre));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};
