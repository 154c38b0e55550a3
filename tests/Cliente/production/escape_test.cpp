#include <gtest/gtest.h>

#include <QPointer>
#include <QWindow>

#include "Teclas.h"
#include "VentanaProduccion.h"
#include "production/570/cZuno570.h"

namespace {

struct TeclasProduccion : VentanaProduccion {
  TeclasProduccion() {
    bases.epigrafes();
    principal.activateWindow();  // a desktop without a window manager activates no window by itself
    EXPECT_TRUE(QTest::qWaitForWindowActive(&principal));
  }
  // A key as the user presses it: the main window hands it to the control
  // with the focus. A window it closes is gone afterwards.
  void tecla(Qt::Key k) {
    QTest::keyClick(principal.windowHandle(), k);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Gives the button the focus, as Tab does, and presses Enter on it.
  void enter(frmZunoProduccion* w, const char* boton) {
    control(w, QLatin1String(boton))->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Return);
  }
};

// On every page of a return of one page (570) and of two (553, 558), Space
// and Escape on any picture button do nothing; Enter on the forward button
// brings the next page (553: its next columns), and Enter on Cancelar leaves an unchanged return at once.
TEST_F(TeclasProduccion, SpaceAndEscapeOnAPageButtonDoNothingAndEnterActsAsItsClick) {
  struct Caso {
    const char* modelo;
    const char* periodicidad;
    int paginas;
  };
  for (const Caso c : {Caso{"570", "1", 1}, {"553", "2", 2}, {"558", "2", 2}}) {
    SCOPED_TRACE(c.modelo);
    SinModales sinModales;
    QPointer<frmZunoProduccion> w = abrir(bases.cabecera(c.modelo, 2010, c.periodicidad, "03"));
    ASSERT_TRUE(w);
    for (int p = 1; p <= c.paginas; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(BotonesQueActuanSinEnter(w, [this](Qt::Key k) { tecla(k); }), QStringList());
      ASSERT_TRUE(w);
      if (p == c.paginas) break;
      const QStringList antes = Estado(w);
      enter(w, "picAdelante");
      ASSERT_TRUE(w);
      EXPECT_NE(Estado(w), antes);
    }
    enter(w, "picCancelar");
    EXPECT_FALSE(w);
    EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
  }
}

// Enter on a code button opens its list, Escape in the list hides it and
// gives the button the focus; a second Escape closes nothing, a change held
// (an amount typed and not yet left) or not. Enter on Cancelar then asks
// before the change is dropped.
TEST_F(TeclasProduccion, EscapeHidesTheCodeListAndCancelsNothingEnterOnCancelarAsks) {
  const Long secdec = bases.cabecera("570", 2010, "1", "03");
  QPointer<frmZunoProduccion> w = abrir(secdec);
  ASSERT_TRUE(w);
  auto* lista = control<QTreeWidget>(w, "lsvEPIG");
  {
    SinModales sinModales;
    enter(w, "picEPIG2");
    ASSERT_TRUE(lista->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), lista);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), control(w, "picEPIG2"));
    const QStringList antes = Estado(w);
    tecla(Qt::Key_Escape);
    ASSERT_TRUE(w);
    EXPECT_EQ(Estado(w), antes);
  }

  ASSERT_TRUE(codigo(w, "picEPIG2", "1.3"));
  auto* existencia = control<QLineEdit>(w, "cnuEXINI2");
  pulsar(existencia);
  QTest::keyClicks(existencia, "5");
  {
    SinModales sinModales;
    tecla(Qt::Key_Escape);
    ASSERT_TRUE(w);
    EXPECT_EQ(QApplication::focusWidget(), existencia);
  }
  const QString pregunta = QStringLiteral("Si cierra el formulario perderá los cambios realizados. ¿Desea continuar?");
  {
    Respuestas quedarse({2});
    enter(w, "picCancelar");
    EXPECT_EQ(quedarse.textos, QStringList{pregunta});
  }
  ASSERT_TRUE(w);
  EXPECT_EQ(existencia->text(), "5,00");
  {
    Respuestas salir({1});
    enter(w, "picCancelar");
    EXPECT_EQ(salir.textos, QStringList{pregunta});
  }
  EXPECT_FALSE(w);
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
  EXPECT_FALSE(g570().Modificado());
  EXPECT_TRUE(bases.columna("T15_TIPOLOGIA13", secdec, QStringLiteral("EPIG1")).isNull());
}

}  // namespace
