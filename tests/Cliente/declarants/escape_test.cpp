#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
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
#include "VentanasModales.h"
#include "Teclas.h"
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
struct Teclas : ::testing::Test {
  BasesAutoliquidacion bases;
  MDIZuno principal;
  Long secdec = bases.cabecera("561", 2010, "2", "03");

  Teclas() {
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
  // Presses a button by Enter, with the focus on it, or by a click.
  void apretar(QWidget* boton, bool conEnter) {
    if (!conEnter) return pulsar(boton);
    boton->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Return);
  }
  // A declarant file of one short line in the program's folder, for the import to read.
  static void ficheroDeclarantes() {
    QFile fichero(contexto().CarpetaPrograma + QStringLiteral("/Declaran.txt"));
    EXPECT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write("una linea corta\r\n");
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
// holds nothing to lose), the button that leaves it, and what shows once it is gone.
struct Caso {
  const char* nombre;
  std::function<VentanaZuno*(Teclas&)> abrir;
  std::function<void(Teclas&, VentanaZuno*)> cambiar;
  const char16_t* salida;
  bool vuelveALista;  // else the main window with its menus open
};

const Caso casos[] = {
    {"declarante",
     [](Teclas& e) -> VentanaZuno* {
       e.orden("mnuNuedec");
       return frmZunoDeclarante::abierta();
     },
     [](Teclas& e, VentanaZuno*) { e.teclear("22222222j"); }, u"picCancelar", false},
    {"abrir declarante",
     [](Teclas& e) -> VentanaZuno* {
       e.orden("mnuAbrDec");
       return frmZunoListaDeclarantes::abierta();
     },
     nullptr, u"picCancelar", false},
    {"borrar declarante",
     [](Teclas& e) -> VentanaZuno* {
       e.orden("mnuEliDec");
       return frmZunoListaDeclarantes::abierta();
     },
     nullptr, u"picCancelar", false},
    {"lista de declaraciones",
     [](Teclas& e) -> VentanaZuno* {
       e.orden("d1");
       return frmZunoListaDeclaraciones::abierta();
     },
     nullptr, u"picAtras", false},
    // An amount typed and not yet left is a change.
    {"declaración",
     [](Teclas& e) { return e.declaracion(); },
     [](Teclas& e, VentanaZuno* w) {
       pulsar(w->formulario().control(u"cnuCuota561_8"));
       e.teclear("5");
     },
     u"picCancelar", true},
    {"exportar",
     [](Teclas& e) -> VentanaZuno* {
       e.orden("mnuExport");
       return VentanaZuno::abierta<frmZunoExpDeclarantes>();
     },
     nullptr, u"picCancelar", false},
    {"fichero a exportar", [](Teclas& e) { return e.ficheroAExportar(); }, nullptr, u"picCancelar", false},
    {"fichero exportado",
     [](Teclas& e) {
       VentanaZuno* w = e.ficheroAExportar();
       if (!w) return w;
       pulsar(w->formulario().control(u"picAceptar"));
       EXPECT_TRUE(w->formulario().control(u"lblAviso")->isVisible());  // "Proceso finalizado"
       return w;
     },
     nullptr, u"picContinuar", false},
    {"importar",
     [](Teclas& e) -> VentanaZuno* {
       e.orden("mnuImportDec");
       return VentanaZuno::abierta<frmZunoImpDeclarantes>();
     },
     nullptr, u"picCancelar", false},
    {"importado",
     [](Teclas& e) -> VentanaZuno* {
       e.ficheroDeclarantes();
       e.orden("mnuImportDec");
       auto* w = VentanaZuno::abierta<frmZunoImpDeclarantes>();
       if (w) pulsar(w->formulario().control(u"picAceptar"));
       return w;
     },
     nullptr, u"picContinuar", false},
};

// Space and Escape on any picture button of a window do nothing, changes
// held or not: no window closes and nothing asks. Enter on the button that
// leaves it does what its click does, asking first where the window holds
// changes; the main window's menus stay shut from the window's opening until it is gone.
TEST_F(Teclas, SpaceAndEscapeOnAPictureButtonDoNothingAndEnterOnItsExitLeavesTheWindow) {
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QPointer<VentanaZuno> w = c.abrir(*this);
    ASSERT_TRUE(w);
    EXPECT_FALSE(menuDeclarante());
    if (c.cambiar) c.cambiar(*this, w);
    {
      SinModales sinModales;
      EXPECT_EQ(BotonesQueActuanSinEnter(w, [this](Qt::Key k) { tecla(k); }), QStringList());
    }
    ASSERT_TRUE(w);
    EXPECT_FALSE(menuDeclarante());
    w->formulario().control(QStringView(c.salida))->setFocus(Qt::TabFocusReason);
    if (c.cambiar) {
      Respuestas quedarse({2});
      tecla(Qt::Key_Return);
      EXPECT_EQ(quedarse.textos, QStringList{Pregunta});
      ASSERT_TRUE(w);
      EXPECT_FALSE(menuDeclarante());
    }
    Respuestas salir(c.cambiar ? QList<int>{1} : QList<int>{});
    tecla(Qt::Key_Return);
    EXPECT_EQ(salir.textos, c.cambiar ? QStringList{Pregunta} : QStringList{});
    EXPECT_FALSE(w);
    EXPECT_EQ(listaDeclaraciones(), c.vuelveALista);
    EXPECT_EQ(menuDeclarante(), !c.vuelveALista);
    if (frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta()) l->Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The export's end, in both languages, Aceptar pressed by Enter or by a
// click: the notice shows and Continuar, the one button left, has the focus,
// so that Enter leaves the window.
TEST_F(Teclas, AtTheExportsEndEnterPressesContinuar) {
  for (const Integer idioma : {Integer(0), Integer(1000)})
    for (const bool conEnter : {true, false}) {
      SCOPED_TRACE(testing::Message() << idioma << (conEnter ? " Enter" : " click"));
      contexto().BaseIdioma = idioma;
      const QString fichero = contexto().CarpetaPrograma + QStringLiteral("/Declaran.txt");
      QFile::remove(fichero);  // the file of the previous round, which the export would ask to overwrite
      QPointer<VentanaZuno> w = ficheroAExportar();
      ASSERT_TRUE(w);
      apretar(w->formulario().control(u"picAceptar"), conEnter);
      ASSERT_TRUE(w);
      EXPECT_TRUE(w->formulario().control(u"lblAviso")->isVisible());
      EXPECT_EQ(QApplication::focusWidget(), w->formulario().control(u"picContinuar"));
      tecla(Qt::Key_Return);
      EXPECT_FALSE(w);
      EXPECT_TRUE(QFileInfo::exists(fichero));
    }
  contexto().BaseIdioma = 0;
}

// A key with the text it types, and its modifiers, as the user presses it.
void pulsarTexto(QWindow* ventana, Qt::Key k, const QString& texto, Qt::KeyboardModifiers modificadores) {
  QTest::sendKeyEvent(QTest::Click, ventana, k, texto, modificadores);
  QApplication::processEvents();
}

// Alt+U and Alt+Q, for which the window has no access key, type nothing in a
// box of any kind; a character typed with AltGr, which comes with no Alt or
// with the group switch, is typed.
TEST_F(Teclas, AltWithALetterTypesNothingInABoxAndAltGrStillTypes) {
  struct Caso {
    const char* nombre;
    std::function<VentanaZuno*(Teclas&)> abrir;
    const char16_t* caja;
    const char* tecleado;
    const char* conAltGr;  // the text once AltGr+º is pressed both ways
  };
  const auto declarante = [](Teclas& e) -> VentanaZuno* {
    e.orden("mnuNuedec");
    return frmZunoDeclarante::abierta();
  };
  // The excise code box of a saved return, once its kind asks for a code.
  const auto codigo = [](Teclas& e) -> VentanaZuno* {
    e.orden("d1");
    frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta();
    if (!l) return l;
    pulsar(l->findChild<QWidget*>(QStringLiteral("picEdCAE")));
    pulsar(l->findChild<QWidget*>(QStringLiteral("picCAE")));
    for (Qt::Key k : {Qt::Key_End, Qt::Key_Return}) e.tecla(k);  // "CODIGO CAE - CIE", the last kind
    return l;
  };
  const Caso casos[] = {
      {"nombre del declarante", declarante, u"txtNombre", "ANA SA", "ANA SA\\\\"},
      {"código de la declaración", codigo, u"txtCAE", "ES12", "ES12\\\\"},
      {"importe de la declaración", [](Teclas& e) { return e.declaracion(); }, u"cnuCuota561_8", "5", "5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SinModales sinModales;
    QPointer<VentanaZuno> w = c.abrir(*this);
    ASSERT_TRUE(w);
    auto* caja = w->findChild<QLineEdit*>(QString::fromUtf16(c.caja));
    ASSERT_TRUE(caja);
    pulsar(caja);
    ASSERT_EQ(QApplication::focusWidget(), caja);
    teclear(c.tecleado);
    const QString tecleado = caja->text();
    for (const char letra : {'u', 'q', 'U', 'Q'})
      pulsarTexto(principal.windowHandle(), Qt::Key(QChar(letra).toUpper().unicode()), QString(QChar(letra)),
                  Qt::AltModifier);
    pulsarTexto(principal.windowHandle(), Qt::Key_U, QStringLiteral("u"), Qt::MetaModifier);
    EXPECT_EQ(caja->text(), tecleado);
    EXPECT_EQ(QApplication::focusWidget(), caja);
    for (const Qt::KeyboardModifiers altGr : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::GroupSwitchModifier)})
      pulsarTexto(principal.windowHandle(), Qt::Key_Backslash, QStringLiteral("\\"), altGr);
    EXPECT_EQ(caja->text().toStdString(), c.conAltGr);
    w->Descargar();
    if (frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta()) l->Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The import's end, Aceptar pressed by Enter or by a click: Continuar, the
// one button left, has the focus, so that Enter leaves the window and opens
// no file choice.
TEST_F(Teclas, AtTheImportsEndEnterPressesContinuar) {
  for (const bool conEnter : {true, false}) {
    SCOPED_TRACE(conEnter ? "Enter" : "click");
    ficheroDeclarantes();
    orden("mnuImportDec");
    QPointer<VentanaZuno> w = VentanaZuno::abierta<frmZunoImpDeclarantes>();
    ASSERT_TRUE(w);
    apretar(w->formulario().control(u"picAceptar"), conEnter);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->formulario().control(u"picContinuar")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->formulario().control(u"picContinuar"));
    SinModales sinModales;
    tecla(Qt::Key_Return);
    EXPECT_FALSE(w);
    EXPECT_TRUE(menuDeclarante());
  }
}

// A pick list open in a window, by the button beside its box, and where the
// focus goes when Escape hides it; `panel`: it is the new-return panel's.
struct Lista {
  const char* nombre;
  std::function<VentanaZuno*(Teclas&)> abrir;
  const char* boton;
  const char* lista;
  const char* foco;
  bool panel;
};

VentanaZuno* panel(Teclas& e, const char* boton) {
  e.orden("d1");
  frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta();
  if (l) pulsar(l->formulario().control(QString::fromLatin1(boton)));
  return l;
}

const Lista listas[] = {
    {"provincias del declarante",
     [](Teclas& e) -> VentanaZuno* {
       e.orden("mnuNuedec");
       return frmZunoDeclarante::abierta();
     },
     "picProvin", "lsvProvin", "txtProvin", false},
    {"epígrafes de la declaración",
     [](Teclas& e) { return e.declaracion(); }, "picEpi1", "lsvEpigrafes", "picEpi1", false},
    {"modelos de la nueva declaración", [](Teclas& e) { return panel(e, "picNueva"); }, "picModelo", "lsvModelo",
     "picModelo", true},
    {"tipos de CAE de una declaración", [](Teclas& e) { return panel(e, "picEdCAE"); }, "picCAE", "lsvCAE", "picCAE",
     true},
};

// Escape in an open pick list hides it and nothing more; a second Escape
// closes nothing, neither the new-return panel nor the window.
TEST_F(Teclas, EscapeHidesAnOpenPickListAndClosesNoPanelNorWindow) {
  for (const Lista& c : listas) {
    SCOPED_TRACE(c.nombre);
    SinModales sinModales;
    QPointer<VentanaZuno> w = c.abrir(*this);
    ASSERT_TRUE(w);
    auto* boton = w->findChild<QWidget*>(QString::fromLatin1(c.boton));
    auto* lista = w->findChild<QTreeWidget*>(QString::fromLatin1(c.lista));
    ASSERT_TRUE(boton && lista);
    tecla(Qt::Key_Escape);  // with the focus where the window opened it
    ASSERT_TRUE(w);
    pulsar(boton);
    ASSERT_TRUE(lista->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), lista);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(lista->isVisible());
    ASSERT_TRUE(w);
    EXPECT_EQ(QApplication::focusWidget(), w->findChild<QWidget*>(QString::fromLatin1(c.foco)));
    const QStringList antes = Estado(w);
    tecla(Qt::Key_Escape);
    ASSERT_TRUE(w);
    EXPECT_EQ(Estado(w), antes);
    const QWidget* cerrar = w->findChild<QWidget*>(QStringLiteral("picCerrar"));
    EXPECT_EQ(cerrar && cerrar->isVisible(), c.panel);
    w->Descargar();
    if (frmZunoListaDeclaraciones* l = frmZunoListaDeclaraciones::abierta()) l->Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Escape in a half-typed code box does nothing: no question, no look-up, no pick list.
TEST_F(Teclas, EscapeInAHalfTypedCodeDoesNothing) {
  SinModales sinModales;
  orden("mnuNuedec");
  frmZunoDeclarante* w = frmZunoDeclarante::abierta();
  ASSERT_TRUE(w);
  auto* provincia = w->formulario().control<QLineEdit>(u"txtProvin");
  pulsar(provincia);
  escribir(provincia, "99");
  const QStringList antes = Estado(w);
  tecla(Qt::Key_Escape);
  ASSERT_EQ(frmZunoDeclarante::abierta(), w);
  EXPECT_EQ(QApplication::focusWidget(), provincia);
  EXPECT_EQ(Estado(w), antes);
  EXPECT_FALSE(w->formulario().control(u"lsvProvin")->isVisible());
  EXPECT_EQ(provincia->text(), "99");
}

}  // namespace
