#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <functional>

#include "AbrirDesdeLista.h"
#include "BasesAutoliquidacion.h"
#include "Modal.h"
#include "Usuario.h"
#include "declarants/frmZunoDeclarante.h"
#include "declarants/frmZunoExportar.h"
#include "declarants/frmZunoExportarFichero.h"
#include "declarants/frmZunoImportar.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "declarants/frmZunoListaDeclarantes.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "servicios/Contexto.h"
#include "declarants/Comandos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"

namespace {

const QString Pregunta = QStringLiteral("Si cierra el formulario perderá los cambios realizados. ¿Desea continuar?");

// The keys as the user has them: each goes to the main window, which hands it
// to the control holding the focus.
struct Escape : ::testing::Test {
  BasesAutoliquidacion bases;
  MDIZuno principal;
  Long secdec = bases.cabecera("561", 2010, "2", "03");

  Escape() {
    ConectarDeclarantes(principal);
    bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set T02_NESTAB = ' ', T02_DIRESTAB = ' '")});
    principal.show();
    principal.activateWindow();  // a desktop without a window manager activates no window by itself
    EXPECT_TRUE(QTest::qWaitForWindowActive(&principal));
    QApplication::processEvents();  // the main window's first activation enables its menus
  }

  void tecla(Qt::Key k) {
    QTest::keyClick(principal.windowHandle(), k);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void teclear(const char* texto) {
    for (const char* c = texto; *c; ++c) QTest::keyClick(principal.windowHandle(), *c);
  }
  void orden(const char* nombre) {
    principal.accion(QString::fromLatin1(nombre))->trigger();
    QApplication::processEvents();
  }
  bool menuDeclarante() const { return principal.menu(QStringLiteral("mnuDeclarante"))->menuAction()->isEnabled(); }
  static bool listaDeclaraciones() { return frmZunoListaDeclaraciones::abierta(); }
  // A return window opened from the list of returns of the fixture's declarant.
  VentanaZuno* declaracion() {
    bases.declaranteActual(bases.codigoDeclarante);
    return AbrirDesdeLista<VentanaAutoliquidacion>(secdec);
  }

  // The export's file window, from the export of every declarant.
  VentanaZuno* ficheroAExportar() {
    orden("mnuExport");
    auto* w = VentanaZuno::abierta<frmZunoExpDeclarantes>();
    if (!w) return nullptr;
    pulsar(w->formulario().control(u"picTodosF"));
    PulsarYEsperar(w->formulario().control(u"picAceptar"));
    return VentanaZuno::abierta<frmZunoFicheroAExportar>();
  }
};

// A kind of window: how it opens, a change a user makes in it (none: it
// holds nothing to lose), and what shows once it is gone.
struct Caso {
  const char* nombre;
  std::function<VentanaZuno*(Escape&)> abrir;
  std::function<void(Escape&, VentanaZuno*)> cambiar;
  bool vuelveALista;  // else the main window with its menus open
};

const Caso casos[] = {
    {"declarante",
     [](Escape& e) -> VentanaZuno* {
       e.orden("mnuNuedec");
       return frmZunoDeclarante::abierta();
     },
     [](Escape& e, VentanaZuno*) { e.teclear("22222222j"); }, false},
    {"abrir declarante",
     [](Escape& e) -> VentanaZuno* {
       e.orden("mnuAbrDec");
       return frmZunoListaDeclarantes::abierta();
     },
     nullptr, false},
    {"borrar declarante",
     [](Escape& e) -> VentanaZuno* {
       e.orden("mnuEliDec");
       return frmZunoListaDeclarantes::abierta();
     },
     nullptr, false},
    {"lista de declaraciones",
     [](Escape& e) -> VentanaZuno* {
       e.orden("d1");
       return frmZunoListaDeclaraciones::abierta();
     },
     nullptr, false},
    // An amount typed and not yet left is a change.
    {"declaración",
     [](Escape& e) { return e.declaracion(); },
     [](Escape& e, VentanaZuno* w) {
       pulsar(w->formulario().control(u"cnuCuota561_8"));
       e.teclear("5");
     },
     true},
    {"exportar",
     [](Escape& e) -> VentanaZuno* {
       e.orden("mnuExport");
       return VentanaZuno::abierta<frmZunoExpDeclarantes>();
     },
     nullptr, false},
    {"fichero a exportar", [](Escape& e) { return e.ficheroAExportar(); }, nullptr, false},
    {"fichero exportado",
     [](Escape& e) {
       VentanaZuno* w = e.ficheroAExportar();
       if (!w) return w;
       pulsar(w->formulario().control(u"picAceptar"));
       EXPECT_TRUE(w->formulario().control(u"lblAviso")->isVisible());  // "Proceso finalizado"
       return w;
     },
     nullptr, false},
    {"importar",
     [](Escape& e) -> VentanaZuno* {
       e.orden("mnuImportDec");
       return VentanaZuno::abierta<frmZunoImpDeclarantes>();
     },
     nullptr, false},
    {"importado",
     [](Escape& e) -> VentanaZuno* {
       QFile fichero(contexto().CarpetaPrograma + QStringLiteral("/Declaran.txt"));
       EXPECT_TRUE(fichero.open(QIODevice::WriteOnly));
       fichero.write("una linea corta\r\n");
       fichero.close();
       e.orden("mnuImportDec");
       auto* w = VentanaZuno::abierta<frmZunoImpDeclarantes>();
       if (w) pulsar(w->formulario().control(u"picAceptar"));
       return w;
     },
     nullptr, false},
};

// Escape does what the window's Cancelar or Salir does: it leaves the window,
// asking first where it holds changes; the main window's menus stay shut
// from the window's opening until it is gone.
TEST_F(Escape, EscapeLeavesEveryWindowAsItsCancelOrExitDoesAndTheMenusStayShutMeanwhile) {
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QPointer<VentanaZuno> w = c.abrir(*this);
    ASSERT_TRUE(w);
    EXPECT_FALSE(menuDeclarante());
    if (c.cambiar) {
      c.cambiar(*this, w);
      Respuestas quedarse({2});
      tecla(Qt::Key_Escape);
      EXPECT_EQ(quedarse.textos, QStringList{Pregunta});
      ASSERT_TRUE(w);
      EXPECT_FALSE(menuDeclarante());
    }
    Respuestas salir(c.cambiar ? QList<int>{1} : QList<int>{});
    tecla(Qt::Key_Escape);
    EXPECT_EQ(salir.textos, c.cambiar ? QStringList{Pregunta} : QStringList{});
    EXPECT_FALSE(w);
    EXPECT_EQ(listaDeclaraciones(), c.vuelveALista);
    EXPECT_EQ(menuDeclarante(), !c.vuelveALista);
    if (frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta()) l->Descargar();
    principal.PonerMenus();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A pick list open in a window, by the button beside its box; `panel`: it is
// the new-return panel's, which the next Escape closes before the window.
struct Lista {
  const char* nombre;
  std::function<VentanaZuno*(Escape&)> abrir;
  const char* boton;
  const char* lista;
  bool panel;
};

VentanaZuno* panel(Escape& e, const char* boton) {
  e.orden("d1");
  frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta();
  if (l) pulsar(l->formulario().control(QString::fromLatin1(boton)));
  return l;
}

const Lista listas[] = {
    {"provincias del declarante",
     [](Escape& e) -> VentanaZuno* {
       e.orden("mnuNuedec");
       return frmZunoDeclarante::abierta();
     },
     "picProvin", "lsvProvin", false},
    {"epígrafes de la declaración",
     [](Escape& e) { return e.declaracion(); }, "picEpi1", "lsvEpigrafes", false},
    {"modelos de la nueva declaración", [](Escape& e) { return panel(e, "picNueva"); }, "picModelo", "lsvModelo", true},
    {"tipos de CAE de una declaración", [](Escape& e) { return panel(e, "picEdCAE"); }, "picCAE", "lsvCAE", true},
};

TEST_F(Escape, AnOpenPickListClosesFirstThenThePanelThenTheWindow) {
  for (const Lista& c : listas) {
    SCOPED_TRACE(c.nombre);
    SinModales sinModales;
    QPointer<VentanaZuno> w = c.abrir(*this);
    ASSERT_TRUE(w);
    auto* boton = w->findChild<QWidget*>(QString::fromLatin1(c.boton));
    auto* lista = w->findChild<QTreeWidget*>(QString::fromLatin1(c.lista));
    ASSERT_TRUE(boton && lista);
    pulsar(boton);
    ASSERT_TRUE(lista->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), lista);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(lista->isVisible());
    ASSERT_TRUE(w);
    if (c.panel) {
      QWidget* cerrar = w->findChild<QWidget*>(QStringLiteral("picCerrar"));
      ASSERT_TRUE(cerrar->isVisible());
      tecla(Qt::Key_Escape);
      ASSERT_TRUE(w);
      EXPECT_FALSE(cerrar->isVisible());
      EXPECT_EQ(QApplication::focusWidget(), w->formulario().control(u"lsvDeclaraciones"));
    }
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(w);
    if (frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta()) l->Descargar();
    principal.PonerMenus();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// As a click on Cancelar, Escape leaves a half-typed code without its look-up: no pick list opens.
TEST_F(Escape, EscapeLeavesAHalfTypedCodeOpeningNoPickList) {
  orden("mnuNuedec");
  frmZunoDeclarante* w = frmZunoDeclarante::abierta();
  ASSERT_TRUE(w);
  auto* provincia = w->formulario().control<QLineEdit>(u"txtProvin");
  pulsar(provincia);
  escribir(provincia, "99");
  Respuestas quedarse({2});
  tecla(Qt::Key_Escape);
  EXPECT_EQ(quedarse.textos, QStringList{Pregunta});
  ASSERT_EQ(frmZunoDeclarante::abierta(), w);
  EXPECT_FALSE(w->formulario().control(u"lsvProvin")->isVisible());
  EXPECT_EQ(provincia->text(), "99");
}

}  // namespace
