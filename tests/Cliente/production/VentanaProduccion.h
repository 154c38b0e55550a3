#pragma once

#include <gtest/gtest.h>

#include "AbrirDesdeLista.h"
#include "BasesProduccion.h"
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
  frmZunoProduccion* abrir(Long secdec) { return AbrirDesdeLista<frmZunoProduccion>(secdec); }
  // The control of that name in the window or its page.
  static QWidget* control(frmZunoProduccion* w, const QString& nombre) {
    if (QWidget* c = w->findChild<QWidget*>(nombre)) return c;
    ADD_FAILURE() << "no control " << nombre.toStdString();
    return w;
  }
  static QString texto(frmZunoProduccion* w, const QString& nombre) { return TextoDe(control(w, nombre)); }
  static QString tag(frmZunoProduccion* w, const QString& nombre) { return control(w, nombre)->property("Tag").toString(); }
  static void teclear(frmZunoProduccion* w, const QString& caja, const QString& nuevo) {
    Teclear(static_cast<QLineEdit*>(control(w, caja)), nuevo);
  }
  static void boton(frmZunoProduccion* w, const QString& nombre) { PulsarYEsperar(control(w, nombre)); }
};
