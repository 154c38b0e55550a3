/*
 * Exercises the shell the client's windows stand on: text lookup by id, forms built from design
 * tables, the wait pointer and database guards, record windows and the store of globals. Two
 * tables of controls feed the tests, one given straight to a Formulario and one to a small window
 * that logs what happens to it. The text base, override cursor and database flag are shared by the
 * whole process, so a test that changes one has to put it back before the next runs. Focus checks
 * first wait for the window to become active.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "VentanasModales.h"
#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Formulario.h"
#include "ventanas/VentanaZuno.h"
#include "ventanas/frmZunoMsgBox.h"

using plataforma::Error;

namespace {

// Sets the text base for one scope. The destructor writes 0 and not the earlier value, so an inner
// instance would also end the outer one's language.
struct Idioma {
  explicit Idioma(Integer base) { contexto().BaseIdioma = base; }
  ~Idioma() { contexto().BaseIdioma = 0; }
};

TEST(Cadenas, TextsByIdKeepTheirBlanksAndBasqueIsAThousandOn) {
  struct Caso {
    int id;
    const char* texto;
  } casos[] = {
      {2, "Dec&larante"},
      {1002, "&Aitortzailea"},
      {96, "Zuno - Declaraciones de Impuestos especiales"},
      {123, " existe anteriormente. ¿Está seguro de querer reemplazarlo?"},
      {1057, "Ziur al zaude honako aitortzailea ezabatu nahi duzula? "},
      {265, "61 VINOS ESPUMOSOS  (hl)"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Cadena(c.id), QString::fromUtf8(c.texto)) << c.id;

  // CadenaIdioma adds the base to the id, so 28 is looked up as 1028, while Cadena above takes its
  // ids as they are.
  Idioma euskera(1000);
  EXPECT_EQ(CadenaIdioma(28), "&Ados");
}

TEST(Cadenas, AnIdTheTableLacksIsError326) {
  try {
    Cadena(999999);
    // Reached only if the lookup returns without throwing.
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 326);
    EXPECT_TRUE(e.description().contains("999999"));
  }
}

TEST(Formulario, FifteenTwipsArePixel) {
  // Twips are divided by 15 and rounded to the nearest pixel: 7 / 15 is 0.47 and gives 0, 8 / 15
  // is 0.53 and gives 1.
  const std::pair<int, int> casos[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {6465, 431}, {2685, 179}};
  for (auto [twips, px] : casos) EXPECT_EQ(Pixeles(twips), px) << twips;
}

// Places and sizes are in twips, relative to the parent named last. The caption is either literal
// text or a text id, and a parent stands before the controls it holds.
const Control diseno[] = {
    {tipo::Marco, "fraDatos", "", 150, 150, 4500, 1500, 25},
    {tipo::Etiqueta, "lblNombre", "", 120, 300, 1200, 285, "Nombre", "fraDatos"},
    {tipo::CajaTexto, "txtNombre", "NOMBRE", 1500, 300, 2700, 285, {}, "fraDatos"},
    {tipo::CajaImagen, "picAceptar", "", 1410, 2175, 1575, 285},
    {tipo::Etiqueta, "lblAceptar", "", 400, 30, 1000, 225, 28, "picAceptar"},
    {tipo::Forma, "shpAceptar", "", 0, 0, 1575, 285, {}, "picAceptar"},
};

TEST(Formulario, ControlsKeepTheDesignsOrderPlaceTagAndCaption) {
  Idioma euskera(1000);
  QWidget ventana;
  Formulario f(&ventana, diseno);
  ASSERT_EQ(f.controles().size(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.controles()[i]->objectName(), diseno[i].nombre);

  // Caption 25 is read with the base of 1000, so the title is text 1025.
  EXPECT_EQ(f.control<QGroupBox>(u"fraDatos")->title(), "Hizkuntza");
  auto* txt = f.control<QLineEdit>(u"txtNombre");
  EXPECT_EQ(txt->parentWidget(), f.control(u"fraDatos"));
  EXPECT_EQ(txt->property("Tag").toString(), "NOMBRE");
  // 1500, 300, 2700 and 285 twips, each divided by 15.
  EXPECT_EQ(txt->geometry(), QRect(100, 20, 180, 19));
  EXPECT_EQ(f.control<QLabel>(u"lblAceptar")->text(), "&Ados");
  EXPECT_EQ(f.control<QLabel>(u"lblNombre")->buddy(), nullptr);
  // A label inside a picture box has that box as its buddy, so its mnemonic leads there; a label
  // in a frame gets none.
  EXPECT_EQ(f.control<QLabel>(u"lblAceptar")->buddy(), f.control(u"picAceptar"));

  contexto().BaseIdioma = 0;
  // Captions given by id are looked up again with the current base, without rebuilding the
  // controls.
  f.ponerTextos();
  EXPECT_EQ(f.control<QLabel>(u"lblAceptar")->text(), "&Aceptar");

  try {
    f.control(u"cmdNinguno");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 730);
  }
}

// The shape acts as the focus mark of the picture box: hidden at first, shown once a click on the
// label gives the box focus, and hidden again when focus moves to the text box.
TEST(Formulario, APictureButtonAnswersClicksOnWhatItHoldsAndEnter) {
  QWidget ventana;
  Formulario f(&ventana, diseno);
  ventana.show();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  auto* caja = f.control<CajaImagen>(u"picAceptar");
  QWidget* marco = f.control(u"shpAceptar");
  QSignalSpy pulsado(caja, &CajaImagen::pulsado);

  EXPECT_FALSE(marco->isVisible());
  QTest::mouseClick(f.control(u"lblAceptar"), Qt::LeftButton);
  EXPECT_EQ(pulsado.count(), 1);
  EXPECT_TRUE(caja->hasFocus());
  EXPECT_TRUE(marco->isVisible());
  QTest::keyClick(caja, Qt::Key_Return);
  EXPECT_EQ(pulsado.count(), 2);

  f.control(u"txtNombre")->setFocus();
  EXPECT_FALSE(marco->isVisible());
}

TEST(Puntero, TheGuardsLeavePointerAndFlagAsTheyFoundThemHoweverTheWorkEnds) {
  struct Caso {
    bool relojAntes;
    bool falla;
  } casos[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const Caso& c : casos) {
    if (c.relojAntes) PunteroReloj();
    try {
      EnBaseDatos enBase;
      EXPECT_TRUE(EnBaseDatos::activo());
      EXPECT_TRUE(QApplication::overrideCursor());
      {
        // The inner guard ends here, and the flag must stay set because the outer one is still
        // alive.
        EnBaseDatos dentro;
      }
      EXPECT_TRUE(EnBaseDatos::activo());
      if (c.falla) throw Error(3021, "DAO", "No hay ningún registro activo");
    } catch (const Error&) {
    }
    EXPECT_FALSE(EnBaseDatos::activo());
    EXPECT_EQ(QApplication::overrideCursor() != nullptr, c.relojAntes) << c.relojAntes << c.falla;
    // Takes away the hourglass set before the guard, which would otherwise carry over into the
    // next case.
    PunteroNormal();
  }
}

// A record window of one box, whose leave handler may refuse to be left, and
// Aceptar and Cancelar as a record window has them.
const Control disenoRegistro[] = {
    {tipo::CajaTexto, "txtImporte", "", 120, 120, 1500, 285},
    {tipo::CajaTexto, "txtOtro", "", 120, 480, 1500, 285},
    {tipo::BotonAceptar, "picAceptar", "", 120, 900, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", 1800, 900, 1575, 285, 29},
};

class VentanaRegistro : public VentanaZuno {
 public:
  explicit VentanaRegistro(QStringList& registro)
      : VentanaZuno(QStringLiteral("frmRegistro"), disenoRegistro), sucesos(registro) {
    caja()->installEventFilter(this);
    alPulsarPendiente(u"picAceptar", "Aceptar", [this] {
      // Logged before the guard and the nested events, so a second run of the action would show as
      // a second entry.
      sucesos << QStringLiteral("Aceptar");
      EnBaseDatos enBase;
      // A user's second click and a close while the first one is at work.
      QTest::mouseClick(f_.control(u"picCancelar"), Qt::LeftButton);
      close();
    });
    alPulsarPendiente(u"picCancelar", "Cancelar", [this] { Cancelar(); });
  }
  QLineEdit* caja() const { return f_.control<QLineEdit>(u"txtImporte"); }

  // A reference, so the list must outlive the window; the tests still read it after the window is
  // gone.
  QStringList& sucesos;  // what the window did, kept by the test
  bool rechazar = false;   // the box refuses to be left
  bool cambios = false;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() == QEvent::FocusOut && objeto == caja()) {
      sucesos << QStringLiteral("salida");
      // The leave is logged even when refused; focus then goes straight back to the box.
      if (rechazar) caja()->setFocus();
    }
    return VentanaZuno::eventFilter(objeto, e);
  }
  bool Modificado() const override { return cambios; }
  void Descartar() override { sucesos << QStringLiteral("Descartar"); }
};

struct Registro : ::testing::Test {
  QStringList sucesos;
  // Becomes null when the window deletes itself, which is how the tests see that it closed; the
  // destructor's delete then does nothing. It is declared after the list because the window is
  // built with it.
  QPointer<VentanaRegistro> w = new VentanaRegistro(sucesos);
  Registro() {
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
  ~Registro() override { delete w.data(); }
  void pulsar(const char16_t* boton) { QTest::mouseClick(w->formulario().control(QStringView(boton)), Qt::LeftButton); }
  // The answer to the question about unsaved changes, if one comes.
  static void responder(Integer respuesta) {
    AlAbrirse<frmZunoMsgBox>([respuesta](frmZunoMsgBox* m) { respuesta == 1 ? m->Aceptar() : m->Cancelar(); });
  }
};

TEST_F(Registro, AButtonsActionRunsOnceTheEditedBoxIsLeftAndNotWhenItRefuses) {
  w->caja()->setFocus();
  w->rechazar = true;
  pulsar(u"picAceptar");
  EXPECT_FALSE(sucesos.contains("Aceptar"));
  EXPECT_TRUE(w->caja()->hasFocus());

  sucesos.clear();
  w->rechazar = false;
  // The key is sent straight to the button while the box still has focus, so the action itself has
  // to bring about the leave: "salida" must come before "Aceptar".
  QTest::keyClick(w->formulario().control(u"picAceptar"), Qt::Key_Return);
  EXPECT_EQ(sucesos, (QStringList{"salida", "Aceptar"}));
  EXPECT_FALSE(w->caja()->hasFocus());
}

TEST_F(Registro, NoSecondActionAndNoCloseWhileAnActionIsInTheDatabase) {
  w->formulario().control(u"txtOtro")->setFocus();
  // Drops a "salida" that moving the focus may have logged, leaving only what the click causes.
  sucesos.clear();
  pulsar(u"picAceptar");
  ASSERT_TRUE(w);
  EXPECT_EQ(sucesos, QStringList{"Aceptar"});
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(EnBaseDatos::activo());
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(Registro, ClosingWithUnsavedChangesAsksAsCancelDoes) {
  w->cambios = true;
  for (const bool porCierre : {true, false}) {
    // Refusing the question keeps the window and its changes, whether it came from closing or from
    // the cancel button.
    responder(2);
    porCierre ? void(w->close()) : pulsar(u"picCancelar");
    QApplication::processEvents();
    ASSERT_TRUE(w) << porCierre;
    EXPECT_FALSE(sucesos.contains("Descartar"));
  }
  responder(1);
  w->close();
  QApplication::processEvents();
  // processEvents does not carry out deferred deletes, so they are sent explicitly before the
  // pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
  EXPECT_TRUE(sucesos.contains("Descartar"));

  w = new VentanaRegistro(sucesos);
  w->show();
  pulsar(u"picCancelar");  // nothing changed: no question
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
}

TEST(Contexto, AGlobalIsMadeOnceAndTheRunEndsThemNewestFirst) {
  // Static because the destructors of local classes cannot use the function's automatic variables.
  static std::vector<int> finales;
  struct Primero {
    int n = 0;
    ~Primero() { finales.push_back(1); }
  };
  struct Segundo {
    ~Segundo() { finales.push_back(2); }
  };
  Contexto c;
  c.global<Primero>().n = 5;
  c.global<Segundo>();
  // Still 5, so the second request returned the same object and did not build a new one.
  EXPECT_EQ(c.global<Primero>().n, 5);
  c.liberar();
  EXPECT_EQ(finales, (std::vector<int>{2, 1}));
}

}  // namespace
