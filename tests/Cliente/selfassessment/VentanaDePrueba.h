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
template <class Bases = BasesAutoliquidacion>
struct VentanaConBases : ::testing::Test {
  Bases bases;
  MDIZuno principal;

  VentanaConBases() {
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
  // A return of model 562 stored outside the program, line 1 holding `codigo`,
  // `base`, `tipo` and `cuota` as stored, and no other amount.
  Long guardada562(const char* codigo, double base, double tipo, double cuota) {
    const Long secdec = bases.cabecera("562", 2010, "2", "03");
    bases.ejecutar({QStringLiteral("insert into T05_TIPOLOGIA3 (T05_SECDEC, T05_CODEPI1, T05_BASIMP1, T05_TIPO1, "
                                   "T05_CUOTA1, T05_CODEPI2, T05_TIPO2, T05_CODEPI3, T05_TIPO3, T05_CODEPI4, T05_TIPO4, "
                                   "T05_CUOTAINTEGRA, T05_CUOTA) values (%1, '%2', %3, %4, %5, '2', 6250000, '3', "
                                   "28700000, '4', 47820000, %5, %5)")
                        .arg(secdec)
                        .arg(QLatin1String(codigo))
                        .arg(base)
                        .arg(tipo)
                        .arg(cuota)});
    return secdec;
  }
  Variant columna(const char* sql, Long secdec) {
    return bases.valor(QString::fromLatin1(sql).arg(secdec));
  }
};

using VentanaDePrueba = VentanaConBases<>;
