#pragma once

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "AbrirDesdeLista.h"
#include "BasesAutoliquidacion.h"
#include "Usuario.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "declarants/Comandos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"

// A return window of the declarant's, opened from the list of returns as a
// user opens it, inside the main window.
struct VentanaDePrueba : ::testing::Test {
  BasesAutoliquidacion bases;
  MDIZuno principal;

  VentanaDePrueba() {
    ConectarDeclarantes(principal);
    principal.show();
    principal.PonerMenus();
  }

  // Opens the list of returns afresh, selects the return and clicks "Datos".
  VentanaAutoliquidacion* abrir(Long secdec) { return AbrirDesdeLista<VentanaAutoliquidacion>(secdec); }
  // The window's control of that name.
  template <class W = QWidget>
  static W* control(VentanaAutoliquidacion* w, const QString& nombre) {
    return w->formulario().control<W>(nombre);
  }
  static QString texto(VentanaAutoliquidacion* w, const QString& nombre) { return TextoDe(control(w, nombre)); }
  // Clicks into a box, types its new text and leaves it with Tab.
  static void teclear(VentanaAutoliquidacion* w, const QString& caja, const QString& nuevo) {
    Teclear(control<QLineEdit>(w, caja), nuevo);
  }
  // Clicks a button of the window; a window it closes is gone afterwards.
  static void boton(VentanaAutoliquidacion* w, const char16_t* nombre) {
    PulsarYEsperar(control(w, QString::fromUtf16(nombre)));
  }
  // Gives the control the focus, then each Tab must land on the next name.
  static void cadenaTab(VentanaAutoliquidacion* w, const char* desde, std::initializer_list<QString> esperados) {
    control(w, QLatin1String(desde))->setFocus(Qt::TabFocusReason);
    for (const QString& esperado : esperados) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget()->objectName(), esperado) << "Tab from " << desde;
    }
  }
  // A value of the stored databases: `sql` with the return's code for %1.
  plataforma::Variant columna(const char* sql, Long secdec) {
    return bases.valor(QString::fromLatin1(sql).arg(secdec));
  }
};
