#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QTest>

#include "VentanasModales.h"
#include "VentanaDePrueba.h"
#include "declarants/frmZunoDeclarante.h"
#include "servicios/Cadenas.h"

namespace {

// The keyboard as the user has it: every key goes to the main window, which
// hands it to the control holding the focus, to a window's access key or to
// the menu bar.
struct Teclado : VentanaDePrueba {
  Teclado() {
    principal.activateWindow();  // a desktop without a window manager activates no window by itself
    EXPECT_TRUE(QTest::qWaitForWindowActive(&principal));
  }
  void tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(principal.windowHandle(), k, m);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void teclear(const char* texto) {
    for (const char* c = texto; *c; ++c) QTest::keyClick(principal.windowHandle(), *c);
  }
  static QString foco() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
  static VentanaAutoliquidacion* abierta() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return VentanaZuno::abierta<VentanaAutoliquidacion>();
  }
  // A stored column of a 560 before 2015; empty when the return has no row.
  QString guardado(const char* columna, Long secdec) {
    const Variant v = bases.valor(
        QStringLiteral("select %1 from T03_TIPOLOGIA1 where T03_SECDEC = %2").arg(QLatin1String(columna)).arg(secdec));
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
  }
};

// Typed into the box that has the focus as the window opens (or, in 2014,
// into the line-3 base, clicked), a base opens lines B; Alt+A (Aceptar) or
// Alt+C (Cancelar) then leave the focus on their button, where Space and
// Escape do nothing and Enter presses it at once. The 2014 line-3 base moves
// the focus on to the line-B.1 base instead, and the key pressed again there
// reaches its button.
TEST_F(Teclado, ABaseLeftByAnAccessKeyLeavesTheFocusOnItsButton) {
  struct Caso {
    int ejercicio;
    const char* periodo;
    const char* base;
    const char* columna;
    Qt::Key acceso;
  };
  for (const Caso c : {Caso{2008, "12", "cnuBL560_1", "T03_BASEIMP", Qt::Key_A},
                       {2014, "03", "cnuBL560_1", "T03_BASEIMP", Qt::Key_A},
                       {2014, "03", "cnuBL560_1_3", "T03_BASEIMP3", Qt::Key_A},
                       {2008, "12", "cnuBL560_1", "T03_BASEIMP", Qt::Key_C},
                       {2014, "03", "cnuBL560_1", "T03_BASEIMP", Qt::Key_C},
                       {2014, "03", "cnuBL560_1_3", "T03_BASEIMP3", Qt::Key_C}}) {
    const std::string donde =
        std::to_string(c.ejercicio) + " " + c.base + (c.acceso == Qt::Key_A ? " Alt+A" : " Alt+C");
    const Long secdec = bases.cabecera("560", c.ejercicio, "2", c.periodo);
    VentanaAutoliquidacion* w = abrir(secdec);
    ASSERT_TRUE(w) << donde;
    ASSERT_EQ(foco(), "cnuBL560_1") << donde;
    if (foco() != QLatin1String(c.base)) pulsar(control(w, c.base));
    teclear("1000");
    tecla(c.acceso, Qt::AltModifier);
    EXPECT_TRUE(control(w, "cnuBL560_2")->isEnabled()) << donde;
    if (c.base == QLatin1String("cnuBL560_1_3")) {
      EXPECT_EQ(foco(), "cnuBL560_2") << donde;
      ASSERT_TRUE(abierta()) << donde;
      tecla(c.acceso, Qt::AltModifier);
    }
    const char* boton = c.acceso == Qt::Key_A ? "picGuardar" : "picCancelar";
    EXPECT_EQ(foco(), boton) << donde;
    Respuestas respuestas({1});
    for (Qt::Key nada : {Qt::Key_Space, Qt::Key_Escape}) {
      tecla(nada);
      ASSERT_TRUE(abierta()) << donde;
      EXPECT_EQ(foco(), boton) << donde;
    }
    EXPECT_EQ(respuestas.textos, QStringList()) << donde;
    tecla(Qt::Key_Return);
    EXPECT_FALSE(abierta()) << donde;
    if (c.acceso == Qt::Key_A) {
      EXPECT_EQ(respuestas.textos, QStringList()) << donde;
      EXPECT_EQ(guardado(c.columna, secdec), "100000") << donde;
    } else {
      EXPECT_EQ(respuestas.textos, QStringList{CadenaIdioma(88)}) << donde;
      EXPECT_EQ(guardado(c.columna, secdec), "") << donde;
    }
  }
}

// The list of returns greys the menu "Declarante", whose access key (Alt+L,
// Alt+A in Basque) is also that of the list's button "Declarante": after a
// return closed, the key reaches the button at every press and Enter presses
// it; so does Alt+A on the declarant window it opens. Enabled again, the menu
// takes its key.
TEST_F(Teclado, AGreyedMenuLeavesItsAccessKeyToTheWindow) {
  const auto castellano = qScopeGuard([this] {
    contexto().BaseIdioma = 0;
    principal.Anadir_captions();
  });
  const Long secdec = bases.cabecera("562", 2010, "2", "03");
  for (const auto& [idioma, acceso] : {std::pair{0, Qt::Key_L}, {1000, Qt::Key_A}}) {
    SCOPED_TRACE(idioma);
    contexto().BaseIdioma = Integer(idioma);
    principal.Anadir_captions();
    bases.declaranteActual(bases.codigoDeclarante);
    VentanaAutoliquidacion* w = abrir(secdec);
    ASSERT_TRUE(w);
    PulsarYEsperar(control(w, "picCancelar"));
    ASSERT_FALSE(abierta());
    ASSERT_EQ(foco(), "lsvDeclaraciones");
    ASSERT_FALSE(principal.menu("mnuDeclarante")->menuAction()->isEnabled());
    for (int vez = 1; vez <= 2; ++vez) {
      tecla(acceso, Qt::AltModifier);
      EXPECT_FALSE(principal.menuBar()->activeAction()) << vez;
      EXPECT_EQ(foco(), "picDeclarante") << vez;
    }
    tecla(Qt::Key_Return);
    frmZunoDeclarante* d = frmZunoDeclarante::abierta();
    ASSERT_TRUE(d);
    // There Alt+A is Aceptar's ("&Ados" in Basque) alone.
    for (int vez = 1; vez <= 2; ++vez) {
      tecla(Qt::Key_A, Qt::AltModifier);
      EXPECT_FALSE(principal.menuBar()->activeAction()) << vez;
      EXPECT_EQ(foco(), "picAceptar") << vez;
    }
    d->Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::abierta();
    ASSERT_TRUE(lista);
    PulsarYEsperar(lista->formulario().control(u"picAtras"));
    ASSERT_TRUE(principal.menu("mnuDeclarante")->menuAction()->isEnabled());
    EXPECT_EQ(principal.menu("mnuDeclarante")->title(), CadenaIdioma(2));
    tecla(acceso, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), principal.menu("mnuDeclarante"));
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_Escape);
  }
}

// In Basque Ados and the greyed menu "Aitortzailea" share the letter A: Alt+A
// reaches Ados, and Enter saves the 582 at the first press.
TEST_F(Teclado, InBasqueAltAReachesAdosAtTheFirstPress) {
  Datos582(bases);
  const auto castellano = qScopeGuard([this] {
    contexto().BaseIdioma = 0;
    principal.Anadir_captions();
  });
  contexto().BaseIdioma = 1000;
  principal.Anadir_captions();
  const Long secdec = bases.cabecera("582", 2013, "2", "03");
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  ASSERT_FALSE(principal.menu(QStringLiteral("mnuDeclarante"))->menuAction()->isEnabled());  // greyed from the show
  pulsar(control(w, "picEpi1"));
  ASSERT_TRUE(elegir(control<QTreeWidget>(w, "lsvEpigrafes"), QStringLiteral("1.3")));
  pulsar(control(w, "picAdmCom582_1"));
  ASSERT_TRUE(elegir(control<QTreeWidget>(w, "lsvAdmCom"), QStringLiteral("09 - Cataluña (eu)")));
  pulsar(control(w, "cnuBL582_1"));
  teclear("100");
  tecla(Qt::Key_A, Qt::AltModifier);
  EXPECT_FALSE(principal.menuBar()->activeAction());
  EXPECT_EQ(foco(), "picGuardar");
  tecla(Qt::Key_Return);
  EXPECT_FALSE(abierta());
  EXPECT_EQ(columna("select T18_CUOINT from T18_TIPOLOGIA16 where T18_SECDEC = %1", secdec).toDouble(), 480);
}

// Alt alone, and F10, light the bar on its first enabled menu: with the
// list of returns open, "Asistencia on-line". Enter opens it; Escape goes
// back to the bar, and again to the list.
TEST_F(Teclado, AltAloneAndF10ReachTheFirstEnabledMenu) {
  tecla(Qt::Key_F10);
  EXPECT_EQ(QApplication::activePopupWidget(), principal.menu("mnuDeclarante"));
  tecla(Qt::Key_Escape);
  tecla(Qt::Key_Escape);
  EXPECT_FALSE(QApplication::activePopupWidget());
  bases.cabecera("562", 2010, "2", "03");
  frmZunoListaDeclaraciones::Abrir();
  ASSERT_EQ(foco(), "lsvDeclaraciones");
  QMenu* asistencia = principal.menu("mnuAsistenciaOnline");
  tecla(Qt::Key_Alt);
  EXPECT_EQ(principal.menuBar()->activeAction(), asistencia->menuAction());
  tecla(Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), asistencia);
  tecla(Qt::Key_Escape);
  tecla(Qt::Key_Escape);
  EXPECT_FALSE(QApplication::activePopupWidget());
  EXPECT_EQ(foco(), "lsvDeclaraciones");
  tecla(Qt::Key_F10);
  EXPECT_EQ(QApplication::activePopupWidget(), asistencia);
  tecla(Qt::Key_Escape);
  tecla(Qt::Key_Escape);
  EXPECT_EQ(foco(), "lsvDeclaraciones");
}

}  // namespace
