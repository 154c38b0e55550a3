#pragma once

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "AbrirDesdeLista.h"
#include "BasesProduccion.h"
#include "Modal.h"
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

  frmZunoProduccion* abrir(Long secdec) { return AbrirDesdeLista<frmZunoProduccion>(secdec); }
  template <class W = QWidget>
  static W* control(frmZunoProduccion* w, const QString& nombre) {
    if (W* c = w->findChild<W*>(nombre)) return c;
    ADD_FAILURE() << "no control " << nombre.toStdString();
    throw std::runtime_error("no control");
  }
  static QString texto(frmZunoProduccion* w, const QString& nombre) { return TextoDe(control(w, nombre)); }
  static QString tag(frmZunoProduccion* w, const QString& nombre) { return control(w, nombre)->property("Tag").toString(); }
  // Clicks into a box, types its new text and leaves it with Tab.
  static void teclear(frmZunoProduccion* w, const QString& caja, const QString& nuevo) {
    auto* c = control<QLineEdit>(w, caja);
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
  // Opens a column's code list by its button and picks the row of `codigo`
  // with Enter; false when the list did not open or holds no such row.
  static bool codigo(frmZunoProduccion* w, const QString& boton, const QString& codigo, const char* lista = "lsvEPIG") {
    pulsar(control(w, boton));
    auto* l = control<QTreeWidget>(w, QLatin1String(lista));
    if (!l->isVisible() || !elegir(l, codigo)) return false;
    QTest::keyClick(l, Qt::Key_Return);
    QApplication::processEvents();
    return true;
  }
};
