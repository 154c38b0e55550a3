#include <gtest/gtest.h>

#include <QPointer>
#include <QWindow>

#include "VentanaProduccion.h"
#include "production/570/cZuno570.h"

namespace {

struct EscapeProduccion : VentanaProduccion {
  EscapeProduccion() {
    bases.epigrafes();
    principal.activateWindow();  // a desktop without a window manager activates no window by itself
    EXPECT_TRUE(QTest::qWaitForWindowActive(&principal));
  }
  // Escape as the user presses it: the main window hands it to the control
  // with the focus. A window it closes is gone afterwards.
  void escape() {
    QTest::keyClick(principal.windowHandle(), Qt::Key_Escape);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// Escape closes the open code list first; then it cancels the page as its
// Cancelar does, asking when there are changes (an amount typed and not yet
// left is one), and the list of returns comes back.
TEST_F(EscapeProduccion, EscapeClosesTheCodeListThenCancelsTheReturnAskingAfterAChange) {
  const Long secdec = bases.cabecera("570", 2010, "1", "03");
  QPointer<frmZunoProduccion> w = abrir(secdec);
  ASSERT_TRUE(w);
  pulsar(control(w, "picEPIG2"));
  auto* lista = control<QTreeWidget>(w, "lsvEPIG");
  ASSERT_TRUE(lista->isVisible());
  escape();
  EXPECT_FALSE(lista->isVisible());
  ASSERT_TRUE(w);
  {
    Respuestas ninguna({});
    escape();
    EXPECT_TRUE(ninguna.textos.isEmpty());
  }
  EXPECT_FALSE(w);
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());

  w = abrir(secdec);
  ASSERT_TRUE(w);
  ASSERT_TRUE(codigo(w, "picEPIG2", "1.3"));
  auto* existencia = control<QLineEdit>(w, "cnuEXINI2");
  pulsar(existencia);
  QTest::keyClicks(existencia, "5");
  const QString pregunta = QStringLiteral("Si cierra el formulario perderá los cambios realizados. ¿Desea continuar?");
  {
    Respuestas quedarse({2});
    escape();
    EXPECT_EQ(quedarse.textos, QStringList{pregunta});
  }
  ASSERT_TRUE(w);
  EXPECT_EQ(existencia->text(), "5,00");
  {
    Respuestas salir({1});
    escape();
    EXPECT_EQ(salir.textos, QStringList{pregunta});
  }
  EXPECT_FALSE(w);
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
  EXPECT_FALSE(g570().Modificado());
  EXPECT_TRUE(bases.columna("T15_TIPOLOGIA13", secdec, QStringLiteral("EPIG1")).isNull());
}

}  // namespace
