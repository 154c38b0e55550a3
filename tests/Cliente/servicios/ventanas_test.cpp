#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTest>

#include "AplicacionQt.h"
#include "PixelesDistintos.h"
#include "VentanasModales.h"
#include "cajanum/CajaNum.h"
#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Dato.h"
#include "ventanas/Formulario.h"
#include "ventanas/Imagenes.h"
#include "ventanas/Ventanas.h"

namespace {

TEST(Ventanas, ComprobarMargen) {
  struct Caso {
    double tecleado, calculado;
    int modo;
    bool acepta;
  };
  const Caso casos[] = {
      {100, 90, 1, true},  {90, 100, 0, true},  {100, 100, 0, true},  {100, 100, 1, true},
      {100, 114, 2, true}, {100, 120, 1, false}, {120, 100, 0, false}, {120, 100, 7, true},
      {-5, 100, 3, true},
      {1014.99, 1000, 2, true},      {1015, 1000, 2, false},         {985, 1000, 2, false},
      {100049.99, 100000, 2, true},  {100050, 100000, 2, false},     {99950.01, 100000, 2, true},
      {30014.99, 30000, 2, true},    {30015, 30000, 2, false},
      {14.99, 0, 2, true},           {-14.99, 0, 2, true},           {15, 0, 2, false},
      {-100049.99, -100000, 2, true}, {-100050, -100000, 2, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ComprobarMargen(c.tecleado, c.calculado, 0, 0, c.modo), c.acepta)
        << c.tecleado << " " << c.calculado << " modo " << c.modo;
}

// Enabled with a tab stop, or disabled out of the tab order; white or grey
// whatever the state, a disabled text readable.
TEST(Ventanas, EstadoCajaSetsTheStateTheTabStopAndTheBackground) {
  QLineEdit caja;
  for (const bool habilitada : {false, true})
    for (const bool blanca : {false, true}) {
      EstadoCaja(&caja, habilitada, blanca);
      EXPECT_EQ(caja.isEnabled(), habilitada);
      EXPECT_EQ(caja.focusPolicy(), habilitada ? Qt::StrongFocus : Qt::NoFocus);
      for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Disabled})
        EXPECT_EQ(caja.palette().color(grupo, QPalette::Base), blanca ? QColor(0xFFFFFF) : QColor(0xE0E0E0))
            << habilitada << blanca << grupo;
    }
  EXPECT_EQ(caja.palette().color(QPalette::Disabled, QPalette::Text), QColor(0x404040));
}

TEST(Ventanas, ValidarDigitosCuotaWarnsAboveThirteenDigits) {
  QWidget ventana;
  auto* cuota = new cajanum::CajaNum(&ventana);
  cuota->setObjectName("cnuCuota582_1");
  auto* base = new cajanum::CajaNum(&ventana);
  base->setObjectName("cnuBL582_1");
  auto* etiqueta = new QLabel(&ventana);
  etiqueta->setObjectName("lblCuota");
  ventana.show();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));

  struct Caso {
    QWidget* control;
    const char* texto;
    bool avisa;
  };
  const Caso casos[] = {
      {cuota, "1.234.567.890.123,45", true},
      {cuota, "12.345.678.901,23", false},
      {cuota, "99.999.999.999,99", false},
      {cuota, "100.000.000.000,00", true},
      {cuota, "-10.000.000.000,00", true},  // the minus counts
      {etiqueta, "100.000.000.000,00", true},
      {etiqueta, "5,00", false},
  };
  for (Integer idioma : {Integer{0}, Integer{1000}}) {
    contexto().BaseIdioma = idioma;
    for (const Caso& c : casos) {
      c.control->setProperty("text", c.texto);
      cuota->setFocus();
      QString mensaje;
      SiSeAbre<> respuesta("frmZunoMsgBox", [&](QWidget* m) {
        mensaje = TextoDelMensaje(m);
        static_cast<frmZunoMsgBox*>(m)->Aceptar();
      });
      EXPECT_FALSE(ValidarDigitosCuota(c.control, base));
      EXPECT_EQ(respuesta.vista(), c.avisa) << c.texto;
      EXPECT_EQ(mensaje, c.avisa ? Cadena(224 + idioma) : QString()) << c.texto;
      EXPECT_EQ(ventana.focusWidget(), c.avisa ? static_cast<QWidget*>(base) : cuota) << c.texto;
    }
  }
  contexto().BaseIdioma = 0;
}

TEST(Ventanas, PosicionaFormularioCentresInTheChildWindowArea) {
  QMainWindow principal;
  auto* area = new QMdiArea;
  principal.setCentralWidget(area);
  principal.resize(1000, 700);
  principal.show();
  auto* formulario = new QWidget;
  QMdiSubWindow* hija = area->addSubWindow(formulario);
  hija->show();

  PosicionaFormulario(formulario, 6000, 4500);  // 400 x 300 pixels
  const QRect zona = area->viewport()->rect();
  EXPECT_EQ(hija->size(), QSize(400, 300));
  EXPECT_EQ(hija->pos(), QPoint((zona.width() - 400) / 2, (zona.height() - 300) / 2));

  PosicionaFormulario(formulario, 0, 30000);  // taller than the area: keeps its top in sight
  EXPECT_EQ(hija->width(), 400);
  EXPECT_EQ(hija->y(), 0);

  QWidget dialogo;
  PosicionaFormulario(&dialogo, 3000, 1500);
  EXPECT_EQ(dialogo.size(), QSize(200, 100));
  const QRect global(area->mapToGlobal(QPoint(0, 0)), area->size());
  EXPECT_EQ(dialogo.pos(), QPoint(global.left() + (global.width() - 200) / 2, global.top() + (global.height() - 100) / 2));
}

TEST(Ventanas, HabilitarBotonGivesTheLook) {
  CajaImagen caja(nullptr);
  auto* imagen = new QLabel(&caja);
  auto* etiqueta = new QLabel(&caja);
  QPixmap normal(8, 8);
  normal.fill(Qt::blue);
  QPixmap gris(8, 8);
  gris.fill(Qt::gray);

  HabilitarBoton(&caja, imagen, gris, etiqueta, false);
  EXPECT_FALSE(caja.isEnabled());
  EXPECT_FALSE(etiqueta->isEnabled());
  EXPECT_EQ(caja.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(imagen->pixmap().toImage(), gris.toImage());

  HabilitarBoton(&caja, imagen, normal, etiqueta, true);
  EXPECT_TRUE(caja.isEnabled());
  EXPECT_TRUE(etiqueta->isEnabled());
  EXPECT_EQ(caja.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(imagen->pixmap().toImage(), normal.toImage());

  HabilitarBoton(&caja, imagen, gris, nullptr, false);  // a button without a caption
  EXPECT_FALSE(caja.isEnabled());
}

// A pick button keeps its own picture apart from its focused one: a picture
// given while it has the focus (as a window gives its buttons their state)
// shows once the focus leaves, and the focused picture shows until then.
TEST(Imagenes, APictureGivenToAFocusedPickButtonShowsOnceTheFocusLeaves) {
  QWidget ventana;
  ventana.resize(200, 100);
  const Control diseno[] = {
      {tipo::CajaTexto, "txtCodigo", "", 120, 120, 900, 285},
      {tipo::BotonLista, "picCodigo", "", 1020, 120, 285, 285},
  };
  Formulario f(&ventana, diseno);
  ventana.show();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  auto* boton = f.control<CajaImagen>(u"picCodigo");
  const auto muestra = [&] { return f.control<QLabel>(u"imgCodigo")->pixmap().toImage(); };
  const QImage conFoco = ImagenMDI16(ImagenConFocoMDI16).toImage();
  boton->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(muestra(), conFoco);
  QPixmap nueva(16, 16);
  nueva.fill(Qt::red);
  HabilitarBoton(boton, boton->imagen(), nueva, nullptr, true);
  EXPECT_EQ(muestra(), conFoco);
  f.control(u"txtCodigo")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(muestra(), nueva.toImage());
  boton->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(muestra(), conFoco);
}

// The picture a pick button shows while it has the focus (image 5 of the
// 32-pixel list, image 32 of the 16-pixel one) is told apart at a glance from
// its usual one: most of its pixels, laid on the button's white, are another
// colour.
TEST(Imagenes, APickButtonsFocusedPictureStandsOutFromItsUsualOne) {
  const auto sobreBlanco = [](const QPixmap& imagen) {
    QImage fondo(imagen.size(), QImage::Format_RGB32);
    fondo.fill(Qt::white);
    QPainter(&fondo).drawPixmap(0, 0, imagen);
    return fondo;
  };
  const std::pair<QPixmap, QPixmap> imagenes[] = {{ImagenMDI32(4), ImagenMDI32(5)},
                                                  {Icono(Dibujo::Lista).pixmap(16), ImagenMDI16(32)}};
  for (const auto& [propia, conFoco] : imagenes) {
    const QImage antes = sobreBlanco(propia), ahora = sobreBlanco(conFoco);
    ASSERT_EQ(antes.size(), ahora.size());
    EXPECT_GT(PixelesDistintos(antes, ahora), 0.5) << antes.width();
  }
}

// A header datum shows on one line: whole where its label can widen to hold
// it, else ending in an ellipsis with the whole text as its tooltip.
TEST(PonerDato, ShowsADatumWholeOnOneLineOrEndsItInAnEllipsis) {
  QWidget ventana;
  ventana.resize(Pixeles(12000), Pixeles(1000));
  const Control diseno[] = {
      {tipo::Etiqueta, "lblDec", "", 2025, 435, 1500, 225},
      {tipo::Etiqueta, "lblVecina", "", 7590, 435, 1000, 225},
  };
  Formulario f(&ventana, diseno);
  auto* dato = f.control<QLabel>(u"lblDec");
  const QString nombre = QStringLiteral("PEÑA NÚÑEZ DESTILERÍAS SOCIEDAD LIMITADA");
  PonerDato(dato, nombre);
  EXPECT_EQ(dato->text(), nombre);
  EXPECT_TRUE(dato->toolTip().isEmpty());
  EXPECT_FALSE(dato->wordWrap());
  EXPECT_GE(dato->contentsRect().width(), dato->fontMetrics().horizontalAdvance(nombre));
  EXPECT_LE(dato->geometry().right(), f.control(u"lblVecina")->x());
  const QString largo = nombre + nombre;  // wider than the room before its neighbour
  PonerDato(dato, largo);
  EXPECT_TRUE(dato->text().endsWith(QChar(0x2026)));
  EXPECT_EQ(dato->toolTip(), largo);
  EXPECT_LE(dato->geometry().right(), f.control(u"lblVecina")->x());
  PonerDato(dato, QStringLiteral("B64717838"));
  EXPECT_EQ(dato->text(), "B64717838");
  EXPECT_TRUE(dato->toolTip().isEmpty());
}

// The pixels a control's text draws: those that differ from the control drawn without it.
template <class C>
int PixelesDelTexto(C* control, const QString& texto) {
  control->setText(QString());
  const QImage sin = control->grab().toImage();
  control->setText(texto);
  const QImage con = control->grab().toImage();
  int pixeles = 0;
  for (int y = 0; y < con.height(); ++y)
    for (int x = 0; x < con.width(); ++x) pixeles += con.pixel(x, y) != sin.pixel(x, y);
  return pixeles;
}

// Whether a label or a one-line box cuts its text is judged on the room the
// control leaves it: at the narrowest width the rule finds whole, the text
// draws every pixel it draws in a wide control; a few pixels narrower the
// rule finds it cut, and it is.
TEST(TextoCortado, AControlCutsItsTextExactlyWhereItDrawsLessOfIt) {
  const QString texto = QStringLiteral("Oinarri likidagarria");
  QWidget ventana;
  auto* sencilla = new QLabel(&ventana);
  auto* enmarcada = new QLabel(&ventana);  // a frame brings half an "x" of indent
  enmarcada->setFrameShape(QFrame::Box);
  auto* sangrada = new QLabel(&ventana);
  sangrada->setMargin(3);
  sangrada->setIndent(5);
  auto* derecha = new QLabel(&ventana);
  derecha->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  derecha->setIndent(4);
  auto* caja = new QLineEdit(&ventana);
  auto* conMargenes = new QLineEdit(&ventana);
  conMargenes->setTextMargins(6, 0, 4, 0);
  auto* sinMarco = new QLineEdit(&ventana);
  sinMarco->setFrame(false);
  const auto comprobar = [&](auto* control, const char* que) {
    SCOPED_TRACE(que);
    control->setText(texto);
    control->resize(400, 24);
    const int entero = PixelesDelTexto(control, texto);
    int ancho = 400;
    while (ancho > 0 && !TextoCortado(control)) control->resize(--ancho, 24);
    control->resize(++ancho, 24);
    ASSERT_FALSE(TextoCortado(control));
    EXPECT_EQ(PixelesDelTexto(control, texto), entero) << ancho;
    control->resize(ancho - 3, 24);
    EXPECT_TRUE(TextoCortado(control));
    EXPECT_LT(PixelesDelTexto(control, texto), entero) << ancho - 3;
  };
  comprobar(sencilla, "label");
  comprobar(enmarcada, "label with a frame");
  comprobar(sangrada, "label with a margin and an indent");
  comprobar(derecha, "label aligned right");
  comprobar(caja, "box");
  comprobar(conMargenes, "box with text margins");
  comprobar(sinMarco, "box without a frame");
}

}  // namespace
