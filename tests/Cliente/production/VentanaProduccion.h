#pragma once

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "AbrirDesdeLista.h"
#include "BasesProduccion.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "production/frmZunoProduccion.h"
#include "declarants/Comandos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "ventanas/Selector.h"

// A production return opened from the list of returns as a user opens it, inside the main window.
struct VentanaProduccion : ::testing::Test {
  BasesProduccion bases;
  MDIZuno principal;

  VentanaProduccion() {
    principal.show();
    ConectarDeclarantes(principal);
    principal.PonerMenus();
  }

  // Opens the list of returns afresh, selects the return and clicks "Datos".
  frmZunoProduccion* abrir(Long secdec) { return AbrirDesdeLista<frmZunoProduccion>(secdec); }
  // The control of that name in the window or its page.
  template <class W = QWidget>
  static W* control(frmZunoProduccion* w, const QString& nombre) {
    if (W* c = w->findChild<W*>(nombre)) return c;
    ADD_FAILURE() << "no control " << nombre.toStdString();
    throw std::runtime_error("no control");
  }
  static QString texto(frmZunoProduccion* w, const QString& nombre) { return TextoDe(control(w, nombre)); }
  static QString tag(frmZunoProduccion* w, const QString& nombre) { return control(w, nombre)->property("Tag").toString(); }
  static void teclear(frmZunoProduccion* w, const QString& caja, const QString& nuevo) {
    Teclear(static_cast<QLineEdit*>(control(w, caja)), nuevo);
  }
  static void boton(frmZunoProduccion* w, const QString& nombre) { PulsarYEsperar(control(w, nombre)); }
  // Clicks a key box, then clicks row `fila` (from 0) of the list it opened, which picks it.
  static Selector* elegirFila(frmZunoProduccion* w, const QString& clave, int fila) {
    pulsar(control(w, "txt" + clave));
    auto* lista = static_cast<Selector*>(control(w, "lsv" + clave.chopped(1)));
    EXPECT_TRUE(lista->isVisible()) << clave.toStdString();
    if (fila < lista->topLevelItemCount())
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                        lista->visualItemRect(lista->topLevelItem(fila)).center());
    return lista;
  }
  // The names of the `n` controls that Tab goes through from `desde`, `desde` first.
  static QStringList recorrerTab(QWidget* desde, qsizetype n) {
    desde->setFocus(Qt::TabFocusReason);
    QStringList recorrido{QApplication::focusWidget()->objectName()};
    while (recorrido.size() < n) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      recorrido << QApplication::focusWidget()->objectName();
    }
    return recorrido;
  }
  // Opens a column's code list by its button and picks the row of `codigo`
  // with a click; false when the list did not open or holds no such row.
  static bool codigo(frmZunoProduccion* w, const QString& boton, const QString& codigo, const char* lista = "lsvEPIG") {
    pulsar(control(w, boton));
    auto* l = control<QTreeWidget>(w, QLatin1String(lista));
    if (!l->isVisible() || !elegir(l, codigo)) return false;
    QApplication::processEvents();
    return true;
  }
};
