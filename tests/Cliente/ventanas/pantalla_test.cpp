#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>

#include "AbrirDesdeLista.h"
#include "BasesAutoliquidacion.h"
#include "BasesDePrueba.h"
#include "CatalogoModelos.h"
#include "PixelesDistintos.h"
#include "Revision.h"
#include "VentanasModales.h"
#include "Teclas.h"
#include "dao/Esquema.h"
#include "production/frmZunoProduccion.h"
#include "servicios/Contexto.h"
#include "declarants/Comandos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Errores.h"
#include "ventanas/Imagenes.h"
#include "ventanas/Selector.h"
#include "ventanas/Ventanas.h"
#include "servicios/Contexto.h"

#include <QScopeGuard>

// On a screen of 800 x 600 pixels, every return window opens inside the main
// window's area, on its first row, and each of its controls shows there or
// scrolls into sight.

namespace {

struct Caso {
  const char* modelo;
  int ejercicio;
  const char* periodicidad;
  const char* periodo;
  const char* admcom = "";
};

// Every layout of every return window. A production model's later year
// comes first: a new return after one left without stocks would say so.
const Caso casos[] = {
    {"560", 2008, "2", "12"}, {"560", 2011, "2", "03"}, {"560", 2014, "2", "06"}, {"560", 2016, "2", "03"},
    {"561", 2016, "2", "03"}, {"562", 2016, "2", "12"}, {"563", 2016, "2", "12"}, {"564", 2005, "1", "09"},
    {"564", 2010, "1", "01"}, {"566", 2016, "1", "02"}, {"581", 2016, "1", "01", "20"}, {"582", 2016, "2", "12"},
    {"553", 2016, "2", "03"}, {"553", 2008, "2", "03"}, {"554", 2016, "2", "03"}, {"554", 2008, "2", "03"},
    {"555", 2016, "2", "03"}, {"555", 2008, "2", "03"}, {"557", 2016, "2", "03"}, {"557", 2008, "2", "03"},
    {"558", 2016, "2", "03"}, {"558", 2008, "2", "03"}, {"570", 2016, "1", "01"}, {"570", 2008, "1", "01"},
    {"580", 2016, "1", "01"}, {"580", 2008, "1", "01"},
};

// The page numbers tried on each production return.
constexpr int PaginasComoMucho = 16;

struct PantallaPequena : ::testing::Test {
  BasesAutoliquidacion bases;
  MDIZuno principal;
  SinModales sinPreguntas;

  PantallaPequena() {
    Datos582(bases);
    // The code lists of the production pages, empty.
    bases.ejecutar(bases.lec, {"CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), "
                               "T06_NOMC TEXT(255), T06_NOME TEXT(255), T06_GRADO TEXT(1))"});
    principal.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&principal));
    ConectarDeclarantes(principal);
    principal.PonerMenus();
  }

  VentanaZuno* abrir(const Caso& c) {
    return AbrirDesdeLista<VentanaZuno>(bases.cabecera(c.modelo, c.ejercicio, c.periodicidad, c.periodo, "S", c.admcom));
  }
  static QScrollArea* desplazable(const VentanaZuno* w) { return qobject_cast<QScrollArea*>(w->marco()->widget()); }
  // Where a control stands in the visible part of its window's frame.
  static QRect enVista(const VentanaZuno* w, const QWidget* control) {
    const QWidget* vista = desplazable(w)->viewport();
    return QRect(control->mapTo(vista, QPoint(0, 0)), control->size());
  }
  static bool seVe(const VentanaZuno* w, const QWidget* control) {
    const QRect zona = desplazable(w)->viewport()->rect(), sitio = enVista(w, control);
    // A control larger than the visible part shows its top left corner.
    return zona.contains(sitio) || (zona.contains(sitio.topLeft()) && (sitio.width() > zona.width() ||
                                                                       sitio.height() > zona.height()));
  }

  // Each return window of the cases as it opens, each page of a production
  // return in turn, handed to `revisar` with what it is.
  void cadaVista(const std::function<void(VentanaZuno*, const std::string&)>& revisar) {
    for (const Caso& c : casos) {
      const std::string que = std::string(c.modelo) + " " + std::to_string(c.ejercicio);
      QPointer<VentanaZuno> w = abrir(c);
      ASSERT_TRUE(w) << que;
      if (auto* produccion = qobject_cast<frmZunoProduccion*>(w.data())) {
        const Long tipologia = catalogo::Diseno(QLatin1String(c.modelo), c.ejercicio)->tipologia;
        std::vector<const DisenoPagina*> vistas;
        for (int pagina = 0; pagina < PaginasComoMucho && w; ++pagina) {
          const DisenoPagina* d = PaginaDe(tipologia, pagina, c.ejercicio);
          if (!d || std::find(vistas.begin(), vistas.end(), d) != vistas.end()) continue;
          vistas.push_back(d);
          produccion->InsertarControl(tipologia, pagina);
          QApplication::processEvents();
          revisar(w, que + " page " + std::to_string(pagina));
        }
        EXPECT_FALSE(vistas.empty()) << que;
      } else {
        revisar(w, que);
      }
      ASSERT_TRUE(w) << que;
      w->Descargar();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // The window lies inside the area, and each control it shows stands inside
  // what holds it and shows, or comes into sight as the frame scrolls to it.
  void alcanzable(VentanaZuno* w, const std::string& que) {
    QMdiSubWindow* marco = w->marco();
    ASSERT_TRUE(marco && desplazable(w)) << que;
    EXPECT_TRUE(principal.area()->viewport()->rect().contains(marco->geometry())) << que;
    QScrollArea* s = desplazable(w);
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (!c->isVisibleTo(w) || c->isWindow()) continue;
      const std::string nombre = que + " " + c->objectName().toStdString();
      const QWidget* padre = c->parentWidget();
      // A viewport of a list, or the parts of a box of its own, are that control's.
      if (padre != w && !padre->objectName().isEmpty() && c->objectName().isEmpty()) continue;
      EXPECT_TRUE(padre->rect().contains(c->geometry()))
          << nombre << " stands outside " << padre->objectName().toStdString();
      if (seVe(w, c)) continue;
      const QRect sitio(c->mapTo(w, QPoint(0, 0)), c->size()), vista = s->viewport()->rect();
      const bool grande = sitio.width() > vista.width() || sitio.height() > vista.height();
      s->horizontalScrollBar()->setValue(grande ? sitio.left() : sitio.right() + 1 - vista.width());
      s->verticalScrollBar()->setValue(grande ? sitio.top() : sitio.bottom() + 1 - vista.height());
      EXPECT_TRUE(seVe(w, c)) << nombre << " does not scroll into sight: at " << sitio.x() << "," << sitio.y() << " "
                              << sitio.width() << "x" << sitio.height() << " in " << w->width() << "x" << w->height()
                              << ", shown " << vista.width() << "x" << vista.height();
    }
    s->horizontalScrollBar()->setValue(0);
    s->verticalScrollBar()->setValue(0);
  }
};

TEST_F(PantallaPequena, TheMainWindowIsMaximizedWithinTheScreen) {
  EXPECT_TRUE(principal.isMaximized());
  EXPECT_TRUE(principal.screen()->availableGeometry().contains(principal.frameGeometry()));
}

TEST_F(PantallaPequena, EveryReturnWindowAndPageIsReachable) {
  cadaVista([this](VentanaZuno* w, const std::string& que) {
    EXPECT_EQ(desplazable(w)->verticalScrollBar()->value(), 0) << que << ": opens on its first row";
    if (qobject_cast<frmZunoProduccion*>(w)) {
      EXPECT_TRUE(w->marco()->isMaximized()) << que;
      EXPECT_TRUE(seVe(w, w->formulario().control(u"lblDNI"))) << que << ": the NIF row shows";
    }
    alcanzable(w, que);
  });
}

// On the small screen, in each language, each caption of every return window
// and page shows whole as it is drawn: not cut by its label, clear of the
// other captions, of every line and of every control.
struct PantallaPequenaEnIdioma : PantallaPequena, ::testing::WithParamInterface<int> {};

TEST_P(PantallaPequenaEnIdioma, EveryCaptionOfEveryReturnWindowAndPageShowsWhole) {
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  contexto().BaseIdioma = GetParam();
  QStringList solapes;
  cadaVista([&](VentanaZuno* w, const std::string& que) {
    for (const QString& s : Solapes(w)) solapes << QString::fromStdString(que) + ": " + s;
  });
  EXPECT_TRUE(solapes.isEmpty()) << solapes.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(CastellanoYEuskera, PantallaPequenaEnIdioma, ::testing::Values(0, 1000));

// No return window or page scrolls sideways: a production page that also
// scrolls down closes up to the width left beside the vertical scroll bar.
TEST_F(PantallaPequena, NoReturnWindowOrPageScrollsSideways) {
  cadaVista([this](VentanaZuno* w, const std::string& que) {
    QScrollArea* s = desplazable(w);
    EXPECT_EQ(s->horizontalScrollBar()->maximum(), 0)
        << que << ": " << w->width() << " wide in " << s->viewport()->width()
        << (s->verticalScrollBar()->isVisible() ? " beside the vertical bar" : "");
  });
}

// Every pick button of every return window and page, focused, shows the
// focused picture, and its own again when the focus leaves; it is then
// seen at a glance at real size: most of its pixels change. A production
// page's pick button also shows its dotted focus frame.
TEST_F(PantallaPequena, EveryPickButtonFocusedShowsTheFocusedPictureAndStandsOut) {
  const QImage conFoco = ImagenMDI16(ImagenConFocoMDI16).toImage();
  cadaVista([&](VentanaZuno* w, const std::string& que) {
    for (CajaImagen* boton : BotonesConFoco(w)) {
      if (boton->dibujo() != Dibujo::Lista) continue;
      const std::string nombre = que + " " + boton->objectName().toStdString();
      boton->clearFocus();
      QApplication::processEvents();
      const QImage propia = boton->imagen()->pixmap().toImage();
      const QImage antes = boton->grab().toImage();
      boton->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      ASSERT_TRUE(boton->hasFocus()) << nombre;
      EXPECT_EQ(boton->imagen()->pixmap().toImage(), conFoco) << nombre;
      const QImage ahora = boton->grab().toImage();
      EXPECT_GT(PixelesDistintos(antes, ahora), 0.4) << nombre;
      const bool pagina = qobject_cast<frmZunoProduccion*>(w);
      const auto formas = boton->findChildren<QWidget*>(QStringLiteral("shp") + boton->objectName().mid(3));
      ASSERT_EQ(formas.size(), 1) << nombre;
      EXPECT_EQ(formas[0]->isVisible(), pagina) << nombre;
      boton->clearFocus();
      QApplication::processEvents();
      EXPECT_EQ(boton->imagen()->pixmap().toImage(), propia) << nombre;
    }
  });
}

// On every return window and page, Space and Escape on any picture button
// do nothing: nothing opens, changes or closes, and nothing asks.
TEST_F(PantallaPequena, SpaceAndEscapeOnThePictureButtonsOfEveryReturnWindowAndPageDoNothing) {
  principal.activateWindow();  // a desktop without a window manager activates no window by itself
  ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
  const auto tecla = [this](Qt::Key k) {
    QTest::keyClick(principal.windowHandle(), k);
    QApplication::processEvents();
  };
  cadaVista([&](VentanaZuno* w, const std::string& que) {
    EXPECT_GE(BotonesConFoco(w).size(), 2) << que;  // Save and Cancel at least
    EXPECT_EQ(BotonesQueActuanSinEnter(w, tecla), QStringList()) << que;
  });
}

// A page that comes in by its button, however far the window was scrolled,
// shows from the window's top and takes the keys on its first control: in
// an amount box, typed digits go into it. The window's frame is made small,
// so that every page scrolls.
TEST_F(PantallaPequena, APageSwitchedByItsButtonShowsFromTheTopAndTakesTheKeys) {
  struct Cambio {
    Caso devolucion;
    std::vector<const char*> botones;  // pressed in turn, each on the page it leads to
    const char* pagina;                // the page the last one leads to
    const char* primero;               // and its first control
    bool importe;                      // an amount box
  } cambios[] = {
      {{"558", 2016, "2", "03"}, {"picAdelante", "picAtras"}, "ctrZuno558_PM", "cnuPM_KILO1", true},
      {{"555", 2008, "2", "03"}, {"picPPE"}, "ctrZuno555_PPE", "cnuPPE_EXINI", true},
      {{"554", 2016, "2", "03"}, {"picAdelante"}, "ctrZuno554_MA", "picMA_CLAVE1", false},
  };
  for (const Cambio& c : cambios) {
    const std::string que = std::string(c.devolucion.modelo) + " " + c.pagina;
    auto* w = qobject_cast<frmZunoProduccion*>(abrir(c.devolucion));
    ASSERT_TRUE(w) << que;
    w->marco()->showNormal();
    w->marco()->resize(500, 250);
    QApplication::processEvents();
    QScrollBar* barra = desplazable(w)->verticalScrollBar();
    for (const char* boton : c.botones) {
      barra->setValue(barra->maximum());
      ASSERT_GT(barra->value(), 0) << que;
      QTest::mouseClick(w->pagina()->formulario().control(QString::fromLatin1(boton)), Qt::LeftButton);
      QApplication::processEvents();
      EXPECT_EQ(barra->value(), 0) << que << " after " << boton;
      EXPECT_TRUE(seVe(w, w->formulario().control(u"lblDNI"))) << que;
      QWidget* foco = QApplication::focusWidget();
      ASSERT_TRUE(foco && w->pagina()->isAncestorOf(foco)) << que << " after " << boton;
      // Where the typing goes shows: the box's text cursor stands at its left.
      EXPECT_TRUE(desplazable(w)->viewport()->rect().contains(enVista(w, foco).topLeft())) << que;
    }
    ASSERT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String(c.pagina));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.primero)) << que;
    if (c.importe) {
      auto* caja = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      QTest::keyClicks(caja, "12");
      EXPECT_EQ(caja->text(), "12") << que;
      QTest::keyClick(caja, Qt::Key_Tab);
      EXPECT_EQ(caja->text(), "12,00") << que;
    }
    w->Descargar();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// On a screen 480 high the 564 up to 09/2005 is taller than the area: its
// buttons scroll into sight by their access keys, and a maximized window
// scrolls too.
TEST_F(PantallaPequena, TheButtonsOfATallWindowScrollIntoSightByTheirKeys) {
  principal.resize(800, 480);
  QApplication::processEvents();
  VentanaZuno* w = abrir({"564", 2005, "1", "09"});
  ASSERT_TRUE(w);
  QWidget* aceptar = w->formulario().control(u"picGuardar");
  EXPECT_FALSE(seVe(w, aceptar));
  EXPECT_GT(desplazable(w)->verticalScrollBar()->maximum(), 0);
  QTest::keyClick(w->window(), Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(aceptar->hasFocus());
  EXPECT_TRUE(seVe(w, aceptar));
  w->marco()->showMaximized();
  QApplication::processEvents();
  EXPECT_TRUE(principal.area()->viewport()->rect().contains(w->marco()->geometry()));
  // Back on the first row, the user types in its first box, then asks for Aceptar again.
  desplazable(w)->verticalScrollBar()->setValue(0);
  EXPECT_FALSE(seVe(w, aceptar));
  QLineEdit* primera = nullptr;
  for (QLineEdit* caja : w->findChildren<QLineEdit*>())
    if (!primera && caja->isVisibleTo(w) && caja->isEnabled() && seVe(w, caja)) primera = caja;
  ASSERT_TRUE(primera);
  QTest::mouseClick(primera, Qt::LeftButton);
  EXPECT_TRUE(primera->hasFocus());
  QTest::keyClick(w->window(), Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(aceptar->hasFocus());
  EXPECT_TRUE(seVe(w, aceptar));
}

// The 581 is wider than the area: it closes up sideways, so that only its
// height scrolls. Large amounts show whole in their boxes and labels, with
// the line numbers in sight, and every button scrolls into sight.
TEST_F(PantallaPequena, The581ShowsItsAmountsWholeAndItsButtonsInReachScrollingOnlyDownwards) {
  VentanaZuno* w = abrir({"581", 2016, "1", "01", "20"});
  ASSERT_TRUE(w);
  const Formulario& f = w->formulario();
  const auto tecla = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  const auto teclear = [](const char* texto) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(texto)); };
  pulsar(f.control(u"picEpi1"));
  teclear("1.1");
  tecla(Qt::Key_Return);
  teclear("1059,9");
  tecla(Qt::Key_Tab);
  // The last deduction of the right column: the first epigraph and heading of its lists, then its amount.
  pulsar(f.control(u"picDedEpi21"));
  tecla(Qt::Key_Return);
  tecla(Qt::Key_Return);
  tecla(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), f.control(u"cnuDC581_21"));
  teclear("457790");
  tecla(Qt::Key_Tab);
  QScrollArea* s = desplazable(w);
  EXPECT_EQ(s->horizontalScrollBar()->maximum(), 0);
  EXPECT_TRUE(seVe(w, f.control(u"lblLinea1")));
  const std::pair<const char*, const char*> importes[] = {
      {"cnuBL581_1", "1.059,90"},     {"cnuCuota581_1", "457.792,01"},  {"cnuDC581_21", "457.790,00"},
      {"lblCuota581", "457.792,01"}, {"lblCuotaDed581", "457.790,00"}, {"lblCuota581Ing", "2,01"},
  };
  for (const auto& [nombre, importe] : importes) {
    QWidget* c = f.control(QString::fromLatin1(nombre));
    if (auto* caja = qobject_cast<QLineEdit*>(c)) {
      EXPECT_EQ(caja->text(), importe) << nombre;
      EXPECT_FALSE(TextoCortado(caja)) << nombre;
    } else {
      EXPECT_EQ(qobject_cast<QLabel*>(c)->text(), importe) << nombre;
      EXPECT_FALSE(TextoCortado(qobject_cast<QLabel*>(c))) << nombre;
    }
  }
  for (CajaImagen* boton : w->findChildren<CajaImagen*>()) {
    s->ensureWidgetVisible(boton, 0, 0);
    EXPECT_TRUE(seVe(w, boton)) << boton->objectName().toStdString();
  }
  EXPECT_EQ(s->horizontalScrollBar()->value(), 0);
}

// The first and last columns of a control's dark ink, on its window.
std::pair<int, int> Tinta(QWidget* control, const QWidget* ventana) {
  const QImage imagen = control->grab().toImage();
  int primera = imagen.width(), ultima = -1;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (qGray(imagen.pixel(x, y)) < 150) {
        primera = std::min(primera, x);
        ultima = std::max(ultima, x);
      }
  const int izquierda = control->mapTo(ventana, QPoint(0, 0)).x();
  return {izquierda + primera, izquierda + ultima};
}

// The 581 closed up, in Basque: the base's and the rate's titles, and a long
// declarant name and the pencil beside it, stand clearly apart, more than a
// word's space.
TEST_F(PantallaPequena, InTheClosedUp581InBasqueTitlesAndTheNameStandApartFromTheirNeighbours) {
  bases.declaranteActual(bases.declarante("12345678Z", "PEÑA NÚÑEZ DESTILERÍAS SOCIEDAD LIMITADA"));
  contexto().BaseIdioma = 1000;
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  VentanaZuno* w = abrir({"581", 2016, "1", "01", "20"});
  ASSERT_TRUE(w);
  const Formulario& f = w->formulario();
  ASSERT_LT(f.control(u"fra581")->width(), Pixeles(12045)) << "closed up";
  const std::pair<const char16_t*, const char16_t*> vecinos[] = {{u"lblBaseLiq", u"lblTipo"}, {u"lblDec", u"Image1"}};
  for (const auto& [izquierda, derecha] : vecinos) {
    SCOPED_TRACE(QString::fromUtf16(izquierda).toStdString());
    const int fin = Tinta(f.control(QStringView(izquierda)), w).second;
    const int inicio = Tinta(f.control(QStringView(derecha)), w).first;
    ASSERT_GE(fin, 0);
    EXPECT_GE(inicio - fin - 1, 8) << fin << " " << inicio;
  }
  w->Descargar();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A heading that its box cuts once the 581 has closed up to the area shows
// whole as its tooltip, typed and when the stored return reopens.
TEST_F(PantallaPequena, AHeadingCutOnlyInTheClosedUp581ShowsWholeAsItsTooltipOnReopening) {
  const Long secdec = bases.cabecera("581", 2016, "1", "01", "S", "20");
  VentanaZuno* w = AbrirDesdeLista<VentanaZuno>(secdec);
  ASSERT_TRUE(w);
  const auto tecla = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  const auto teclear = [](const char* texto) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(texto)); };
  pulsar(w->formulario().control(u"picEpi1"));
  teclear("1.1");
  tecla(Qt::Key_Return);
  teclear("1059,9");
  tecla(Qt::Key_Tab);
  // The first epigraph of the deductions, then their second heading.
  pulsar(w->formulario().control(u"picDedEpi1"));
  tecla(Qt::Key_Return);
  tecla(Qt::Key_Return);
  tecla(Qt::Key_Return);
  teclear("10");
  tecla(Qt::Key_Tab);
  const QString entero = "1 - PROYECTOS PILOTOS (BIOCARBURANTES)";
  const auto ayuda = [&] {
    auto* caja = w->formulario().control<QLineEdit>(u"txtDedCon581_1");
    EXPECT_EQ(caja->text(), entero);
    EXPECT_TRUE(TextoCortado(caja));
    return caja->toolTip();
  };
  EXPECT_EQ(ayuda(), entero);
  pulsar(w->formulario().control(u"picGuardar"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = AbrirDesdeLista<VentanaZuno>(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(ayuda(), entero);
  w->Descargar();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A pick list opens at its button where the part of its window on the screen
// has room for it below; where it has none (the deduction pickers of the 564
// and the 581 on their last lines, scrolled into sight at the bottom of the
// area) it moves up over its button just enough to show whole, its bottom at
// the bottom of the area.
TEST_F(PantallaPequena, ThePickersOfTheLastDeductionsOpenWhereTheyShow) {
  enum class Abre { EnSuBoton, SubidaAlFondo };
  const auto abreALaVista = [this](VentanaZuno* w, const char* nombre, Abre donde) {
    SCOPED_TRACE(nombre);
    QScrollArea* s = desplazable(w);
    QWidget* boton = w->formulario().control(QString::fromLatin1(nombre));
    s->ensureWidgetVisible(boton, 0, 0);
    ASSERT_TRUE(seVe(w, boton));
    pulsar(boton);
    QWidget* lista = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<Selector*>(lista) && lista->isVisible());
    const QRect vista = s->viewport()->rect(), sitio = enVista(w, lista), suBoton = enVista(w, boton);
    EXPECT_TRUE(vista.contains(sitio));
    if (donde == Abre::EnSuBoton) {
      EXPECT_EQ(sitio.top(), suBoton.top());
    } else {
      EXPECT_LT(sitio.top(), suBoton.top());
      EXPECT_EQ(sitio.bottom(), vista.bottom());
    }
    QTest::keyClick(lista, Qt::Key_Escape);
  };
  VentanaZuno* w = abrir({"564", 2010, "1", "01"});
  ASSERT_TRUE(w);
  // The epigraphs' list is taller than the room below their button, the concepts' list is not.
  abreALaVista(w, "picDedEpi8", Abre::SubidaAlFondo);
  abreALaVista(w, "picDedCon8", Abre::EnSuBoton);
  w->Descargar();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The 581 opens its deductions once a line has a quota.
  w = abrir({"581", 2016, "1", "01", "20"});
  ASSERT_TRUE(w);
  pulsar(w->formulario().control(u"picEpi1"));
  QTest::keyClicks(QApplication::focusWidget(), "1.1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClicks(QApplication::focusWidget(), "1000");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(w->formulario().control(u"picDedEpi12")->isEnabled());
  // It nearly fits the area: in a lower frame its last deductions come into sight at the bottom.
  w->marco()->resize(w->marco()->width(), 320);
  QApplication::processEvents();
  abreALaVista(w, "picDedEpi12", Abre::SubidaAlFondo);
}

// A step of the upgrade that truly fails (the engine refuses the table it
// rebuilds) is told as the step, in a box that the screen holds with its
// button; the engine's statement goes to the error log alone.
TEST(MensajeDelTraspaso, AFailedStepIsToldInABoxThatFitsTheScreenAndItsStatementGoesToTheLog) {
  InstalarMensajero();
  const BasesDePrueba bases;
  {
    auto db = dao::Database::abrir(bases.mod);
    std::vector<dao::DefCampo> campos;
    for (const dao::DefCampo& c : dao::campos(*db, "T12_TIPOLOGIA10"))
      if (!(c.nombre.startsWith("T12_PPE_") && c.nombre.endsWith(u'1'))) campos.push_back(c);
    dao::reconstruirTabla(*db, "T12_TIPOLOGIA10", campos);
    db->execute("CREATE TABLE T12_TIPOLOGIA10_nueva (A LONG)");  // in the way of the rebuilt table
  }
  QString clase, texto;
  QRect pantalla, ventana, boton;
  AlAbrirse<QWidget>([&](QWidget* m) {
    clase = QString::fromLatin1(m->metaObject()->className());
    pantalla = m->screen()->geometry();
    ventana = m->frameGeometry();
    auto* caja = qobject_cast<frmZunoMsgBox*>(m);
    if (!caja) {
      m->close();
      return;
    }
    texto = TextoDelMensaje(caja);
    QWidget* aceptar = caja->formulario().control(u"picAceptar");
    boton = QRect(aceptar->mapToGlobal(QPoint(0, 0)), aceptar->size());
    QTest::keyClick(aceptar, Qt::Key_Return);
  });
  com::Referencia traspaso = com::Biblioteca::crearObjeto("svrZuno.cZunoTraspaso");
  traspaso.asignar("mdbmod", bases.mod);
  traspaso.asignar("mdbPath", bases.carpeta.path() + u'/');
  EXPECT_THROW(traspaso.llamar("Traspaso"), plataforma::Error);
  EXPECT_EQ(clase, "frmZunoMsgBox");
  EXPECT_EQ(texto, "Se ha producido un error la creación de los campos de la tabla T12_TIPOLOGIA10");
  EXPECT_EQ(pantalla, QRect(0, 0, 800, 600));
  EXPECT_TRUE(pantalla.contains(ventana)) << ventana.height();
  EXPECT_TRUE(pantalla.contains(boton)) << boton.bottom();

  const QDir carpeta(CarpetaErrores());
  const QStringList logs = carpeta.entryList({"Error*.log"}, QDir::Files);
  ASSERT_EQ(logs.size(), 1);
  QFile log(carpeta.filePath(logs[0]));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString escrito = QString::fromUtf8(log.readAll());
  EXPECT_TRUE(escrito.contains(texto));
  EXPECT_TRUE(escrito.contains("CREATE TABLE T12_TIPOLOGIA10_nueva")) << escrito.left(2000).toStdString();
}

}  // namespace
