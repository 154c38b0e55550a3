#pragma once

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "BasesAutoliquidacion.h"
#include "Usuario.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"

// A return window of the declarant's, opened from the list of returns as a
// user opens it, inside the main window.
struct VentanaDePrueba : ::testing::Test {
  BasesAutoliquidacion bases;
  MDIZuno principal;

  VentanaDePrueba() {
    principal.show();
    Habilitar_menu();
  }

  // Opens the list of returns afresh, selects the return and clicks "Datos".
  VentanaAutoliquidacion* abrir(Long secdec) {
    if (frmZunoListaDeclaraciones* abierta = frmZunoListaDeclaraciones::abierta()) {
      abierta->Descargar();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::Abrir();
    elegir(lista->formulario().control<QTreeWidget>(u"lsvDeclaraciones"), QString::number(secdec));
    pulsar(lista->formulario().control(u"picDatos"));
    QApplication::processEvents();
    auto* w = VentanaZuno::abierta<VentanaAutoliquidacion>();
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
  // The window's control of that name.
  template <class W = QWidget>
  static W* control(VentanaAutoliquidacion* w, const QString& nombre) {
    return w->formulario().control<W>(nombre);
  }
  static QString texto(VentanaAutoliquidacion* w, const QString& nombre) {
    QWidget* c = control(w, nombre);
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    return static_cast<QLineEdit*>(c)->text();
  }
  // Clicks into a box, types its new text and leaves it with Tab.
  static void teclear(VentanaAutoliquidacion* w, const QString& caja, const QString& nuevo) {
    auto* c = control<QLineEdit>(w, caja);
    pulsar(c);
    escribir(c, nuevo);
    QTest::keyClick(c, Qt::Key_Tab);
  }
  // Clicks a button of the window; a window it closes is gone afterwards.
  static void boton(VentanaAutoliquidacion* w, const char16_t* nombre) {
    pulsar(control(w, QString::fromUtf16(nombre)));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};
