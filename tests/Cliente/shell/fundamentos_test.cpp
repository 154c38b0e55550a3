#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Formulario.h"

using plataforma::Error;

namespace {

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

  Idioma euskera(1000);
  EXPECT_EQ(CadenaIdioma(28), "&Ados");
}

TEST(Cadenas, AnIdTheTableLacksIsError326) {
  try {
    Cadena(999999);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 326);
    EXPECT_TRUE(e.description().contains("999999"));
  }
}

TEST(Formulario, FifteenTwipsArePixel) {
  const std::pair<int, int> casos[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {6465, 431}, {2685, 179}};
  for (auto [twips, px] : casos) EXPECT_EQ(Pixeles(twips), px) << twips;
}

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

  EXPECT_EQ(f.control<QGroupBox>(u"fraDatos")->title(), "Hizkuntza");
  auto* txt = f.control<QLineEdit>(u"txtNombre");
  EXPECT_EQ(txt->parentWidget(), f.control(u"fraDatos"));
  EXPECT_EQ(txt->property("Tag").toString(), "NOMBRE");
  EXPECT_EQ(txt->geometry(), QRect(100, 20, 180, 19));
  EXPECT_EQ(f.control<QLabel>(u"lblAceptar")->text(), "&Ados");
  EXPECT_EQ(f.control<QLabel>(u"lblNombre")->buddy(), nullptr);
  EXPECT_EQ(f.control<QLabel>(u"lblAceptar")->buddy(), f.control(u"picAceptar"));

  contexto().BaseIdioma = 0;
  f.ponerTextos();
  EXPECT_EQ(f.control<QLabel>(u"lblAceptar")->text(), "&Aceptar");

  try {
    f.control(u"cmdNinguno");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 730);
  }
}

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

TEST(Contexto, AGlobalIsMadeOnceAndTheRunEndsThemNewestFirst) {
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
  EXPECT_EQ(c.global<Primero>().n, 5);
  c.liberar();
  EXPECT_EQ(finales, (std::vector<int>{2, 1}));
}

}  // namespace
