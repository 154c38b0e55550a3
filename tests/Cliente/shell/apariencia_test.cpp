#include <gtest/gtest.h>

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "VentanasModales.h"
#include "servicios/Contexto.h"
#include "shell/frmZunoAbout.h"
#include "ventanas/Errores.h"
#include "ventanas/Imagenes.h"
#include "ventanas/frmZunoListaErrores.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

// A control of a window as its design places it: name, place and size in
// twips in the window (a size of 0: not checked), and whether it shows.
struct Sitio {
  const char* nombre;
  double left, top, width, height;
  bool visible = true;
};

void comprobarSitios(const Formulario& f, QWidget* ventana, std::span<const Sitio> sitios) {
  for (const Sitio& s : sitios) {
    SCOPED_TRACE(s.nombre);
    QWidget* w = f.control(QString::fromUtf8(s.nombre));
    EXPECT_EQ(w->isVisible(), s.visible);
    if (!s.visible) continue;
    EXPECT_EQ(w->mapTo(ventana, QPoint(0, 0)), QPoint(Pixeles(s.left), Pixeles(s.top)));
    if (s.width) {
      EXPECT_EQ(w->width(), Pixeles(s.width));
    }
    if (s.height) {
      EXPECT_EQ(w->height(), Pixeles(s.height));
    }
  }
}

// How many pixels of the picture are (nearly) white.
int blancos(const QImage& imagen) {
  int n = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (QColor c = imagen.pixelColor(x, y); c.alpha() > 200 && c.red() > 230 && c.green() > 230 && c.blue() > 230) ++n;
  return n;
}

// The message box as its design draws it: grey, its controls in their
// places, its decorative shapes and line, and its icon a white sign on a
// dark blue disc (information) or a green one (question).
TEST(Aspecto, TheMessageBoxDrawsItsShapesAndLineAndItsIconIsAWhiteSignOnADisc) {
  const struct {
    bool soloAceptar;
    QColor disco;
    double aceptar;
  } casos[] = {{true, QColor(0x00, 0x00, 0x80), 2197.5}, {false, QColor(0x00, 0x80, 0x00), 1410}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.soloAceptar);
    AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* w) {
      const Formulario& f = w->formulario();
      EXPECT_EQ(w->size(), QSize(Pixeles(6465), Pixeles(2685)));
      EXPECT_EQ(w->grab().toImage().pixelColor(2, 2), QColor(0x80, 0x80, 0x80));
      const Sitio sitios[] = {
          {"Shape1", 120, 120, 6225, 2445},      {"Shape2", 1395, 825, 4935, 1170},
          {"Line1", 180, 2055, 6105, 15},        {"lblTitulo", 180, 240, 3435, 735},
          {"imgMsgBox", 450, 1050, 480, 480},    {"txtMensaje", 1455, 885, 4815, 1050},
          {"picAceptar", c.aceptar, 2175, 1575, 285}, {"picCancelar", 3450, 2175, 1575, 285, !c.soloAceptar},
      };
      comprobarSitios(f, w, sitios);
      for (const char* forma : {"Shape1", "Shape2", "Line1"})
        EXPECT_TRUE(f.control(QString::fromUtf8(forma))->property("forma").toBool()) << forma;
      const QImage icono = f.control<QLabel>(u"imgMsgBox")->pixmap().toImage();
      ASSERT_EQ(icono.size(), QSize(32, 32));
      for (const QPoint p : {QPoint(5, 16), QPoint(26, 16), QPoint(16, 4), QPoint(16, 28)})
        EXPECT_EQ(icono.pixelColor(p), c.disco) << p.x() << "," << p.y();
      EXPECT_GT(blancos(icono), 15);  // the sign
      EXPECT_EQ(icono.pixelColor(0, 0).alpha(), 0);  // round
      w->Aceptar();
    });
    Mensaje("¿Seguir?", "Zuno", c.soloAceptar);
  }
}

// The validation-error list draws its decorative shapes round the window and
// round the list, whose lines are in Courier New.
TEST(Aspecto, TheValidationErrorListDrawsItsShapesRoundTheWindowAndRoundTheList) {
  bool visto = false;
  AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* w) {
    const Formulario& f = w->formulario();
    const Sitio sitios[] = {
        {"Shape1", 60, 60, 8400, 4020},           {"Shape2", 225, 525, 8130, 3030},
        {"lblListaErrores", 240, 150, 6000, 285}, {"lstListaErrores", 240, 540, 8100, 3000},
        {"picAceptar", 6765, 3720, 1575, 285},
    };
    const bool todos = std::all_of(std::begin(sitios), std::end(sitios), [w](const Sitio& s) {
      return w->findChild<QWidget*>(QString::fromUtf8(s.nombre)) != nullptr;
    });
    EXPECT_TRUE(todos);
    if (todos) {
      comprobarSitios(f, w, sitios);
      for (const char* forma : {"Shape1", "Shape2"})
        EXPECT_TRUE(f.control(QString::fromUtf8(forma))->property("forma").toBool()) << forma;
    }
    EXPECT_EQ(f.control(u"lstListaErrores")->font().family(), "Courier New");
    visto = true;
    QTest::mouseClick(f.control(u"picAceptar"), Qt::LeftButton);
  });
  MostrarListaErrores(ListaDeErrores({1}));
  EXPECT_TRUE(visto);
}

// The error report opens compact, 2040 high with its frame, with the form,
// the event, the log's path and the cause beside "Mas"; "Mas" opens it to
// 4965 with the description and Aceptar. Places of the design, in twips;
// the window's size, as the form builder keeps its margin (8 px) round them.
void comprobarTamano(const QWidget* w, int ancho, int alto) {
  EXPECT_GE(w->width(), Pixeles(ancho));
  EXPECT_LE(w->width(), Pixeles(ancho) + 8);
  EXPECT_GE(w->height(), Pixeles(alto));
  EXPECT_LE(w->height(), Pixeles(alto) + 8);
}

TEST(Aspecto, TheErrorReportShowsTheUpperPartThenMasOpensTheDescriptionAndAceptar) {
  const Sitio compacto[] = {
      {"Image1", 30, 105, 480, 480},         {"txtError(0)", 1680, 150, 4335, 285},
      {"txtError(1)", 1680, 480, 4335, 285}, {"txtError(2)", 1680, 810, 4335, 285},
      {"cmdMas", 4950, 1275, 960, 300},      {"txtCausa", 570, 1275, 4320, 300},
      {"lblFormulario", 570, 180, 0, 0},     {"lblEvento", 570, 510, 0, 0},
      {"lblFichero", 570, 840, 0, 0},        {"lblDescripcion", 0, 0, 0, 0, false},
      {"Frame2", 0, 0, 0, 0, false},         {"cmdAceptar", 0, 0, 0, 0, false},
  };
  const Sitio abierto[] = {
      {"cmdMas", 4950, 1275, 960, 300},
      {"lblDescripcion", 675, 1650, 0, 0},
      {"Frame2", 675, 1845, 5280, 0},
      {"cmdAceptar", 4410, 4140, 1530, 285},
  };
  bool visto = false;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* w) {
    const Formulario& f = w->formulario();
    comprobarTamano(w, 6045, 1650);
    const int alCompacto = w->height();
    comprobarSitios(f, w, compacto);
    EXPECT_EQ(f.control<QLineEdit>(u"txtError(1)")->text(), "MDIZuno.mnuAbrDec_Click");
    EXPECT_EQ(f.control<QPlainTextEdit>(u"txtCausa")->toPlainText(), "fallo");
    EXPECT_EQ(w->focusWidget(), f.control(u"cmdMas"));
    QTest::keyClick(f.control(u"cmdMas"), Qt::Key_Space);
    comprobarTamano(w, 6045, 4575);
    EXPECT_EQ(w->height() - alCompacto, Pixeles(4575) - Pixeles(1650));
    comprobarSitios(f, w, abierto);
    const QRect descripcion(f.control(u"Frame2")->mapTo(w, QPoint(0, 0)), f.control(u"Frame2")->size());
    EXPECT_LT(descripcion.bottom(), f.control(u"cmdAceptar")->y());  // Aceptar covers none of it
    visto = true;
    QTest::mouseClick(f.control(u"cmdAceptar"), Qt::LeftButton);
  });
  ShowError("MDIZuno", "MDIZuno.mnuAbrDec_Click", "General.Mensaje\r\nfallo");
  EXPECT_TRUE(visto);
}

// A cause of several lines shows whole: the window grows by what it needs,
// opened too, and Aceptar stays below the description.
TEST(Aspecto, ALongCauseShowsWholeAndTheReportGrowsWithIt) {
  const QString causa = QString("La declaración 553, 2010, 2º Trimestre está dañada: no se puede leer su campo "
                                "T02_TIPOL (65544). ").repeated(3);
  bool visto = false;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* w) {
    const Formulario& f = w->formulario();
    auto* caja = f.control<QPlainTextEdit>(u"txtCausa");
    EXPECT_GT(caja->height(), Pixeles(300));
    EXPECT_FALSE(caja->verticalScrollBar()->isVisible());
    EXPECT_EQ(caja->verticalScrollBar()->maximum(), 0);
    const int crecido = caja->height() - Pixeles(300);
    EXPECT_GT(w->height(), Pixeles(1650) + crecido - 1);
    QTest::mouseClick(f.control(u"cmdMas"), Qt::LeftButton);
    EXPECT_GE(w->height(), Pixeles(4575) + crecido);
    EXPECT_EQ(f.control(u"cmdAceptar")->y(), Pixeles(4140) + crecido);
    EXPECT_EQ(f.control(u"lblDescripcion")->y(), Pixeles(1650) + crecido);
    visto = true;
    QTest::mouseClick(f.control(u"cmdAceptar"), Qt::LeftButton);
  });
  ShowError("MDIZuno", "MDIZuno.mnuAbrDec_Click", causa);
  EXPECT_TRUE(visto);
}

// About reads "Acerca de " and the title in both languages.
TEST(Aspecto, AboutIsCaptionedInSpanishInBothLanguages) {
  for (const Integer idioma : {0, 1000}) {
    contexto().BaseIdioma = idioma;
    frmZunoAbout acerca(nullptr);
    EXPECT_EQ(acerca.windowTitle(), "Acerca de Zuno") << idioma;
  }
  contexto().BaseIdioma = 0;
}

}  // namespace
