#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <optional>

#include "MarcoPunteado.h"
#include "VentanasModales.h"
#include "VentanaProduccion.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Formulario.h"

using namespace Qt::StringLiterals;

namespace {

const QColor Gris(0x80, 0x80, 0x80), Azul(0x00, 0x00, 0xC0), Banda(0xE0, 0xE0, 0xE0), Blanco(0xFF, 0xFF, 0xFF);

// What a page's control shows: its colour, whether bold and centred, its
// letter in pixels, and its place and size in twips (left < 0: not checked).
struct Aspecto {
  const char* control;
  std::optional<QColor> color = std::nullopt;
  bool negrita = true;
  bool centrado = true;
  int pixeles = 9;
  int left = -1, top = -1, width = -1, height = -1;
};
// A shape of a page: its name, its place and size in twips, and whether a grey band.
struct Forma {
  const char* nombre;
  int left, top, width, height;
  bool banda = false;
};
// A control's place and size in twips, whatever it shows (height < 0: as
// high as its text needs, not checked).
struct Sitio {
  const char* control;
  int left, top, width, height;
};

// A page of a model's return of that fiscal year.
struct Pagina {
  const char* modelo;
  Long tipologia;
  int ejercicio;
  const char* periodicidad;
  const char* periodo;
  int numero;
  const char* nombre;
  std::span<const Aspecto> aspectos;
  std::span<const Forma> formas;
  std::span<const Sitio> sitios = {};
  int anchoPagina = 0;  // in twips; 0: not checked
  int altoPagina = 0;   // in twips; 0: not checked
};

struct AspectoPaginas : VentanaProduccion {
  AspectoPaginas() { bases.epigrafesCerveza(); }

  // Each page opened in its return's window and shown to `ver`, then cancelled.
  void cadaPagina(std::span<const Pagina> paginas, const std::function<void(PaginaProduccion*, const Pagina&)>& ver) {
    Respuestas avisos(QList<int>(8, 1));
    for (const Pagina& p : paginas) {
      SCOPED_TRACE(std::string(p.nombre) + " " + std::to_string(p.ejercicio));
      frmZunoProduccion* w = abrir(bases.cabecera(p.modelo, p.ejercicio, p.periodicidad, p.periodo));
      ASSERT_TRUE(w);
      w->InsertarControl(p.tipologia, p.numero);
      PaginaProduccion* pagina = w->pagina();
      ASSERT_TRUE(pagina);
      ASSERT_EQ(QLatin1String(pagina->diseno().nombre), QLatin1String(p.nombre));
      ver(pagina, p);
      boton(w, "picCancelar");
    }
  }

  // Each page on white, each named control and shape as the table gives them.
  void comprobar(std::span<const Pagina> paginas) {
    cadaPagina(paginas, [](PaginaProduccion* pagina, const Pagina& p) {
      if (p.anchoPagina) {
        EXPECT_EQ(pagina->width(), Pixeles(p.anchoPagina));
      }
      if (p.altoPagina) {
        EXPECT_EQ(pagina->height(), Pixeles(p.altoPagina));
      }
      EXPECT_TRUE(pagina->autoFillBackground());
      EXPECT_EQ(pagina->palette().color(QPalette::Window), Blanco);
      for (const Aspecto& a : p.aspectos) {
        QWidget* c = pagina->findChild<QWidget*>(QLatin1String(a.control));
        ASSERT_TRUE(c) << a.control;
        if (a.color) {
          EXPECT_EQ(c->palette().color(QPalette::WindowText), *a.color) << a.control;
        }
        EXPECT_EQ(c->font().bold(), a.negrita) << a.control;
        EXPECT_EQ(c->font().pixelSize(), a.pixeles) << a.control;
        if (auto* l = qobject_cast<QLabel*>(c)) {
          EXPECT_EQ(bool(l->alignment() & Qt::AlignHCenter), a.centrado) << a.control;
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
          EXPECT_EQ(bool(e->alignment() & Qt::AlignHCenter), a.centrado) << a.control;
        }
        if (a.left >= 0) {
          EXPECT_EQ(c->geometry(), QRect(Pixeles(a.left), Pixeles(a.top), Pixeles(a.width), Pixeles(a.height)))
              << a.control;
        }
      }
      for (const Forma& f : p.formas) {
        auto* c = pagina->findChild<QFrame*>(QLatin1String(f.nombre));
        ASSERT_TRUE(c) << f.nombre;
        EXPECT_TRUE(c->property("forma").toBool()) << f.nombre;
        EXPECT_EQ(c->geometry(), QRect(Pixeles(f.left), Pixeles(f.top), Pixeles(f.width), Pixeles(f.height)))
            << f.nombre;
        if (f.banda) {
          EXPECT_TRUE(c->autoFillBackground()) << f.nombre;
          EXPECT_EQ(c->palette().color(QPalette::Window), Banda) << f.nombre;
        } else {
          EXPECT_EQ(c->frameShape(), QFrame::Box) << f.nombre;
        }
      }
      for (const Sitio& s : p.sitios) {
        QWidget* c = pagina->findChild<QWidget*>(QLatin1String(s.control));
        ASSERT_TRUE(c) << s.control;
        const int alto = s.height < 0 ? c->height() : Pixeles(s.height);
        EXPECT_EQ(c->geometry(), QRect(Pixeles(s.left), Pixeles(s.top), Pixeles(s.width), alto)) << s.control;
      }
    });
  }

  // Each page's buttons, focused, show a dotted frame along their edge.
  void comprobarMarcos(std::span<const Pagina> paginas) {
    cadaPagina(paginas, [](PaginaProduccion* pagina, const Pagina&) {
      int vistos = 0;
      for (CajaImagen* b : pagina->findChildren<CajaImagen*>(Qt::FindDirectChildrenOnly)) {
        if (b->dibujo() == Dibujo::Lista || !b->isVisible() || !b->isEnabled()) continue;
        ++vistos;
        b->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(b->hasFocus()) << b->objectName().toStdString();
        EXPECT_TRUE(MarcoPunteado(b->grab().toImage())) << b->objectName().toStdString();
      }
      EXPECT_GE(vistos, 2);
    });
  }
};

// A row caption and a column heading; an amount box's and a difference label's place.
constexpr Aspecto Rotulo(const char* c) { return {c, Gris}; }
constexpr Aspecto Encabezado(const char* c) { return {c, Azul}; }
constexpr Aspecto Caja(const char* c, int left, int top, int width, int height) {
  return {c, std::nullopt, true, false, 11, left, top, width, height};
}
constexpr Aspecto Diferencia(const char* c, int left, int top, int width, int height) {
  return {c, std::nullopt, true, false, 11, left, top, width, height};
}
constexpr Aspecto Clave(const char* c, int left = -1, int top = -1, int width = -1, int height = -1) {
  return {c, std::nullopt, true, true, 13, left, top, width, height};
}

// The raw materials of 557: rows 360 apart, the band behind the difference.
constexpr Aspecto materias557[] = {
    Rotulo("lblEXINI"),  Rotulo("lblEINTER"),  Rotulo("lblEXFIN"), Rotulo("lblDIFER"), Rotulo("lblRECEP"),
    Rotulo("lblB"),      Rotulo("lblE"),       Encabezado("lblPro1"), Encabezado("lblPro6"),
    Clave("txtPM_MATERIA1", 2805, 510, 1470, 375),
    Caja("cnuPM_EXINI1", 2805, 870, 1470, 375),  Caja("cnuPM_EINTER2", 4260, 1230, 1440, 375),
    Caja("cnuPM_ERESTO3", 5685, 1590, 1440, 375), Caja("cnuPM_EIMPOR4", 7110, 1950, 1440, 375),
    Caja("cnuPM_EMPL5", 8535, 2310, 1440, 375),  Caja("cnuPM_EXFIN6", 9960, 2670, 1470, 375),
    Caja("cnuPM_RECEP1", 2805, 3360, 1470, 375), Diferencia("lblPM_DIFER1", 2805, 3075, 1470, 255),
};
constexpr Forma formas557PM[] = {{"Shape1", 195, 0, 11295, 3795}, {"shpDIFER", 195, 3030, 11295, 345, true},
                                 {"linRaya1", 195, 510, 2595, 15},  {"linRaya4", 555, 1590, 2235, 15}};
// The title at the frame's top, the letters inside the frame's left line.
// (B) on the middle one of its three rows.
constexpr Sitio sitios557PM[] = {{"lblPRODUCTOS", 2775, 0, 8670, -1}, {"lblB", 210, 930, 330, -1},
                                 {"lblC", 210, 1650, 330, -1}};

// The spirits movement of 557: its captions and column headings, a box of each row, the difference and Save.
constexpr Aspecto bebidas557[] = {
    Rotulo("lblEXINI"),  Rotulo("lblSCONIMPPBV"), Rotulo("lblSEXENT"), Rotulo("lblDIFER"), Rotulo("lblRECEP"),
    Rotulo("lblB"),      Rotulo("Label15"),       Encabezado("lblPro1"), Encabezado("lblPro6"),
    Clave("txtMB_CLAVE1", 2640, 345, 1440, 360),
    Caja("cnuMB_EXINI1", 2640, 690, 1440, 360),    Caja("cnuMB_ELAB2", 4065, 1035, 1440, 360),
    Caja("cnuMB_SCONIMPCV3", 5490, 3090, 1440, 360), Caja("cnuMB_SEXENT4", 6915, 4815, 1440, 360),
    Caja("cnuMB_EXFIN6", 9765, 5505, 1470, 360),   Caja("cnuMB_RECEP5", 8340, 6195, 1440, 360),
    Diferencia("lblMB_DIFER1", 2640, 5910, 1440, 255),
    {"picGuardar", std::nullopt, false, false, 11, 990, 6570, 1575, 285},
};
constexpr Forma formas557MB[] = {{"Shape1", 0, 0, 11295, 6915}, {"shpDIFER", 0, 5850, 11295, 360, true},
                                 {"linRaya1", 0, 345, 2625, 15}, {"linRaya9", 345, 3435, 2280, 15},
                                 {"linRaya10", 345, 3795, 2280, 15}};
// The headings two clear pixels above the key boxes; the first column two
// pixels narrower at its left; the captions 2250 wide, the peninsula's pure
// alcohol a pixel wider on their centre, the Canaries' a pixel up and the
// rule under them a pixel down; the letters at the frame's left, a pixel wider.
constexpr Sitio sitios557MB[] = {{"lblPro1", 2700, 135, 1320, 195},      {"lblPro6", 9840, 135, 1320, 195},
                                 {"lblEXINI", 345, 690, 2250, 360},      {"lblSCONIMPPBA", 330, 2760, 2280, 360},
                                 {"lblSCONIMPCA", 345, 3420, 2250, 360}, {"lblPRODUCTOS", 2640, 0, 8205, -1},
                                 {"lblB", 0, 742, 330, 255}};

const Pagina paginas557[] = {
    {"557", 11, 2010, "2", "03", 0, "ctrZuno557_PM", materias557, formas557PM, sitios557PM},
    {"557", 11, 2010, "2", "03", 1, "ctrZuno557_MB_New2009", bebidas557, formas557MB, sitios557MB},
    {"557", 11, 2008, "2", "03", 1, "ctrZuno557_MB", bebidas557, formas557MB, sitios557MB},
};

TEST_F(AspectoPaginas, The557PagesShowTheirCaptionsBandsAndPlaces) { comprobar(paginas557); }

// The 580 pages: the captions centred, the frame, the band and the rules of the captions.
constexpr Aspecto existencias580[] = {
    Rotulo("lblEXINI"), Rotulo("lblSCONIMPV"), Rotulo("lblSEXENT"), Rotulo("lblDIFER"), Rotulo("lblB"),
    Rotulo("lblE"),     {"Label18", Gris, true, true, 9, 1815, 6015, 2250, 195}, Encabezado("lblPro1"),
    Encabezado("lblPro4"), Clave("txtEPIG1"),
    Diferencia("lblDIFER1", 4080, 5910, 1470, 255),
};
constexpr Forma formas580[] = {{"Shape1", 1470, 0, 8415, 6585},     {"Shape2", 1470, 5850, 8415, 360, true},
                               {"linRaya1", 1770, 345, 15, 5850},     {"linRaya2", 1470, 345, 2595, 15},
                               {"linRaya6", 1770, 1725, 2295, 15},    {"linRaya12", 1755, 4125, 2310, 15},
                               {"linRaya15", 1470, 5505, 2595, 15},   {"linRaya17", 4080, 180, 15, 150},
                               {"linRaya21", 9810, 180, 15, 150},     {"linBotones", 5775, 6600, 15, 315}};
constexpr Aspecto existencias580New[] = {
    Rotulo("lblOPEPRO"), Rotulo("Label2"), Rotulo("lblEXFIN"), Encabezado("lblPro2"), Clave("txtEPIG4"),
    {"Label18", Gris, true, true, 9, 1815, 6360, 2250, 195},
    Diferencia("lblDIFER2", 5535, 6255, 1440, 255),
};
constexpr Forma formas580New[] = {{"Shape1", 1470, 0, 8415, 6930},    {"Shape2", 1470, 6195, 8415, 360, true},
                                  {"linRaya1", 1770, 345, 15, 6195},   {"linRaya15", 1470, 5505, 2595, 15},
                                  {"Line18", 1455, 5850, 2610, 15},    {"linBotones", 5775, 6975, 15, 315}};
// Both 580 pages: the epigraph buttons over the right end of their boxes, the epigraph row's caption;
// (D) at the middle of the eight exit rows, (E) beside the exempt exits, the bound between them.
constexpr Sitio sitios580[] = {{"picEPIG1", 5265, 420, 225, 195}, {"picEPIG2", 6705, 420, 225, 195},
                               {"picEPIG3", 8130, 420, 225, 195}, {"picEPIG4", 9555, 420, 225, 195},
                               {"lblEPIG", 1545, 420, 2505, 195},  {"lblE", 1440, 3675, 345, 195},
                               {"lblF", 1440, 5160, 345, 360},     {"linRaya16", 1470, 5145, 300, 15},
                               {"lblPro2", 5610, 150, 1320, -1},  {"lblPro3", 7050, 150, 1320, -1}};
const Pagina paginas580[] = {
    {"580", 14, 2008, "1", "05", 0, "ctrZuno580", existencias580, formas580, sitios580},
    {"580", 14, 2010, "1", "05", 0, "ctrZuno580_New2009", existencias580New, formas580New, sitios580},
};

TEST_F(AspectoPaginas, The580PagesShowTheirCaptionsFrameBandAndRules) { comprobar(paginas580); }

// The 570 page: as the 580 pages, its letters (A) to (H).
constexpr Aspecto existencias570[] = {
    Rotulo("lblEXINI"), Rotulo("lblSCONIMP"), Rotulo("Label5"),      Rotulo("Label15"),
    Rotulo("Label18"),  Encabezado("lblPro3"), Clave("txtEPIG6"),    Diferencia("lblDIFER6", 9945, 5565, 1470, 240),
};
constexpr Forma formas570[] = {{"Shape1", 180, 0, 11295, 6255}, {"Shape2", 180, 5505, 11295, 360, true},
                               {"linRaya1", 480, 885, 15, 5340}, {"linRaya12", 465, 4080, 2310, 15},
                               {"linRaya13", 180, 4425, 2595, 15}, {"linRaya16", 2790, 240, 8610, 15},
                               {"linRaya17", 2790, 240, 15, 255}, {"linRaya22", 9945, 240, 15, 255},
                               {"linRaya23", 5730, 6330, 15, 315}};
// The epigraph buttons over the right end of their boxes.
constexpr Sitio sitios570[] = {{"picEPIG1", 3975, 600, 225, 195}, {"picEPIG2", 5415, 600, 225, 195},
                               {"picEPIG3", 6840, 600, 225, 195}, {"picEPIG4", 8265, 600, 225, 195},
                               {"picEPIG5", 9690, 600, 225, 195}, {"picEPIG6", 11145, 600, 225, 195},
                               {"lblPro2", 4320, 285, 1320, -1},  {"lblPro4", 7185, 285, 1320, -1}};
const Pagina paginas570[] = {{"570", 13, 2010, "1", "05", 0, "ctrZuno570", existencias570, formas570, sitios570}};

TEST_F(AspectoPaginas, The570PageShowsItsCaptionsFrameBandAndRules) {
  comprobar(paginas570);
  frmZunoProduccion* w = abrir(bases.cabecera("570", 2010, "1", "05"));
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "Label18"), "A + B + C - D - E - F - G");
  EXPECT_EQ(texto(w, "Label5"), "(D)");
  EXPECT_EQ(texto(w, "Label15"), "(H)");
  boton(w, "picCancelar");
}

// The raw materials of 558: the numbers, materials and title grey and bold, the headings blue.
constexpr Aspecto materias558[] = {
    {"lblA", Gris, true, false, 11},      {"Label5", Gris, true, false, 11},   {"lblMALTA", Gris, true, false, 11},
    {"lblEXTRLUPULO", Gris, true, false, 11}, {"lblPRODUCTOS", Gris, true, false, 11},
    {"lblPro1", Azul, true, false, 11},   {"lblPro2", Azul, true, false, 11},
};
// The beer from 2009: the difference labels, caption, formula and letter on
// the band, the final stock's caption as high as its text, the receptions and
// the buttons; the letter three pixels in from the frame's line, the
// caption a pixel under the rule at the band's top.
constexpr Sitio cerveza558[] = {
    {"lblCE_DIFER1", 2610, 5610, 1470, 240}, {"lblCE_DIFER6", 9765, 5610, 1470, 240},
    {"Label15", 45, 5595, 300, 195},         {"lblEXFIN", 345, 5265, 2250, 165},
    {"lblDIFER", 345, 5535, 2250, 195},      {"Label18", 330, 5670, 2250, 195},
    {"cnuCE_RECEP1", 2610, 5865, 1470, 375}, {"lblRECEP", 345, 5970, 2250, 165},
    {"picGuardar", 600, 6345, 1575, 285},    {"picAtras", 2815, 6345, 2565, 285}};
// Both beer pages: the headings, the key boxes as wide as their columns and
// their list buttons inside their right ends; captions of one line beside their letters.
constexpr Sitio claves558[] = {{"lblPro2", 4140, 285, 1320, -1},    {"lblPro4", 7005, 285, 1320, -1},
                               {"txtCE_EPIG1", 2610, 510, 1470, 375}, {"txtCE_EPIG3", 5490, 510, 1440, 375},
                               {"picCE_EPIG1", 3795, 585, 225, 195},  {"picCE_EPIG6", 10965, 585, 225, 195},
                               {"lblEXINI", 345, 960, 2250, 255},     {"lblEIMPOR", 345, 2370, 2250, 270}};
// The raw materials' grid: rules under the title and the headings, between the lines and the columns.
constexpr Forma rejilla558[] = {{"Shape1", 0, 0, 11235, 4920},        {"linTitulos", 0, 300, 11235, 15},
                                {"linEncabezados", 0, 555, 11235, 15}, {"linLinea1", 0, 990, 11235, 15},
                                {"linLinea9", 0, 4350, 11235, 15},     {"linColumna1", 780, 300, 15, 4620},
                                {"linColumna2", 5160, 300, 15, 4620},  {"linColumna3", 7800, 300, 15, 4620}};
// The beer pages: the grey band behind the difference row, the rules under
// the final stock and the own operations.
constexpr Forma banda558[] = {{"Shape2", 0, 5175, 11295, 420, true}, {"Line15", 0, 5145, 2595, 15}};
// From 2009 the frame a clear pixel below the receptions' boxes.
constexpr Forma banda558New[] = {{"Shape2", 0, 5520, 11295, 360, true}, {"Line15", 0, 5520, 2595, 15},
                                 {"Line17", 0, 5145, 2595, 15},         {"Shape1", 0, 0, 11295, 6270}};
const Pagina paginas558[] = {{"558", 12, 2010, "2", "03", 0, "ctrZuno558_PM", materias558, rejilla558}};
const Pagina paginas558CE[] = {{"558", 12, 2010, "2", "03", 1, "ctrZuno558_CE_New2009", {}, banda558New, cerveza558},
                               {"558", 12, 2010, "2", "03", 1, "ctrZuno558_CE_New2009", {}, {}, claves558},
                               {"558", 12, 2008, "2", "03", 1, "ctrZuno558_CE", {}, banda558, claves558}};

TEST_F(AspectoPaginas, The558RawMaterialsShowGreyCaptionsAndBlueHeadings) { comprobar(paginas558); }

TEST_F(AspectoPaginas, The558BeerPageFrom2009PlacesItsDifferenceRowAndButtons) { comprobar(paginas558CE); }

// The beer pages list their epigraphs on light blue.
TEST_F(AspectoPaginas, The558BeerPagesListTheirEpigraphsOnLightBlue) {
  cadaPagina(paginas558CE, [](PaginaProduccion* pagina, const Pagina&) {
    QWidget* lista = pagina->findChild<QWidget*>(u"lsvCE_EPIG"_s);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->palette().color(QPalette::Base), QColor(192, 244, 254));
  });
}

// The 553 pages: the rule left of the boxes and the products' titles a
// little left of their boxes, as far as the design has them.
constexpr Sitio rejilla553[] = {{"linRotulos", 5295, 900, 15, 5205},
                                {"lblTitulo1", 5370, 525, 2865, 195},
                                {"lblTitulo2", 8460, 525, 2865, 195}};
constexpr Sitio rejilla553New[] = {{"linRotulos", 5295, 900, 15, 5610},
                                   {"lblTitulo1", 5370, 525, 2865, 195},
                                   {"lblTitulo2", 8460, 525, 2865, 195}};
const Pagina paginas553[] = {
    {"553", 8, 2008, "2", "03", 0, "ctrZuno553", {}, {}, rejilla553},
    {"553", 8, 2010, "2", "03", 0, "ctrZuno553_New2009", {}, {}, rejilla553New},
};

TEST_F(AspectoPaginas, The553PagesPlaceTheirRuleAndTitlesByTheirBoxes) { comprobar(paginas553); }

// The 555 pages: every page 6930 high with the bar of buttons under its
// grid; the raw materials' code list as high as its design; the list
// buttons inside the right end of key boxes as wide as their columns.
constexpr Aspecto boton555[] = {{"picGuardar", std::nullopt, false, false, 11, 780, 6585, 1575, 285},
                                {"picCancelar", std::nullopt, false, false, 11, 8955, 6585, 1575, 285}};
// From 2009 the list buttons over the right end of the two key boxes.
// The list buttons inside the right end of their key boxes, each as wide as its column.
constexpr Sitio listas555[] = {{"picPPE_CLAVE1", 6525, 2325, 225, 195}, {"picPPE_CLAVE2", 7965, 2325, 225, 195},
                               {"txtPPE_CLAVE1", 5325, 2250, 1470, 375}, {"txtPPE_CLAVE2", 6780, 2250, 1440, 375}};
constexpr Sitio materias555[] = {{"txtPM_MATERIA1", 4290, 510, 1470, 375}, {"picPM_MATERIA1", 5445, 555, 225, 195},
                                 {"txtPM_MATERIA5", 10020, 510, 1440, 375}, {"picPM_MATERIA5", 11160, 555, 225, 195}};
// The finished products: the columns, the rows 360 apart, the difference
// and the receptions at their design places; the code buttons 45 below
// their boxes' top, the grade buttons 30 (the fifth 45).
constexpr Sitio elaborados555[] = {
    {"txtPE_CLAVE1", 3390, 510, 1470, 375},   {"picPE_CLAVE1", 4545, 555, 225, 195},
    {"picPE_CLAVE3", 7410, 555, 225, 195},    {"txtPE_GRADO2", 4845, 870, 1440, 375},
    {"picPE_GRADO2", 5985, 900, 225, 195},    {"picPE_GRADO5", 10260, 915, 225, 195},
    {"cnuPE_EXINI1", 3390, 1230, 1470, 345},  {"cnuPE_EXFIN5", 9120, 5550, 1440, 345},
    {"lblPE_DIFER1", 3390, 5910, 1470, 255},  {"cnuPE_RECEP1", 3390, 6195, 1470, 330},
    {"picGuardar", 780, 6585, 1575, 285},
};
const Pagina paginas555[] = {
    {"555", 10, 2010, "2", "03", 1, "ctrZuno555_PPE_New2009", boton555, {}, listas555, 0, 6930},
    {"555", 10, 2008, "2", "03", 1, "ctrZuno555_PPE", boton555, {}, {}, 0, 6930},
    {"555", 10, 2010, "2", "03", 0, "ctrZuno555_PM", boton555, {}, materias555, 11610, 6930},
    {"555", 10, 2010, "2", "03", 2, "ctrZuno555_PE", {}, {}, elaborados555, 11610, 6930},
    {"555", 10, 2008, "2", "03", 2, "ctrZuno555_PE", {}, {}, elaborados555, 11610, 6930},
};

TEST_F(AspectoPaginas, The555PagesPlaceTheirButtonsAndList) {
  comprobar(paginas555);
  Respuestas avisos({1});
  frmZunoProduccion* w = abrir(bases.cabecera("555", 2010, "2", "03"));
  ASSERT_TRUE(w);
  EXPECT_EQ(control(w, "lsvPM_MATERIA")->height(), Pixeles(3195));
  boton(w, "picCancelar");
}

// The 554 raw materials: rows 360 apart; before 2009 the rows after the
// partly-made entries, whose caption takes three lines in Basque, lower;
// the receptions a pixel clear of the formula; on every page the list
// buttons over the right end of key boxes as wide as their columns.
constexpr Sitio materias554[] = {
    {"cnuPM_EXINI1", 2790, 870, 1470, 375},   {"cnuPM_EINTERPA1", 2790, 1590, 1470, 375},
    {"cnuPM_ERESTO6", 9945, 2130, 1470, 375}, {"cnuPM_EXFIN1", 2790, 3210, 1470, 375},
    {"lblPM_DIFER1", 2790, 3615, 1470, 255},  {"cnuPM_RECEP1", 2790, 3945, 1470, 375},
    {"Shape1", 0, 0, 11610, 4380},
    {"txtPM_MATERIA1", 2790, 510, 1470, 375}, {"picPM_MATERIA1", 3945, 600, 225, 195},
    {"txtPM_MATERIA2", 4245, 510, 1440, 375}, {"picPM_MATERIA2", 5385, 600, 225, 195},
};
constexpr Sitio materias554New[] = {
    {"cnuPM_EXINI1", 2790, 870, 1470, 375},  {"cnuPM_ERESTO1", 2790, 1590, 1470, 375},
    {"cnuPM_EXFIN6", 9945, 2670, 1470, 375}, {"lblPM_DIFER1", 2790, 3075, 1470, 255},
    {"cnuPM_RECEP1", 2790, 3375, 1470, 375}, {"Shape1", 0, 0, 11535, 3810},
    {"txtPM_MATERIA6", 9945, 510, 1470, 375}, {"picPM_MATERIA6", 11100, 600, 225, 195},
};
// The alcohol movement: the list buttons over the right end of key boxes as wide as their columns.
constexpr Sitio alcohol554[] = {{"txtMA_CLAVE1", 2790, 510, 1470, 375}, {"picMA_CLAVE1", 3945, 600, 225, 195},
                                {"txtMA_CLAVE3", 5670, 510, 1440, 375}, {"picMA_CLAVE3", 6810, 600, 225, 195}};
const Pagina paginas554[] = {
    {"554", 9, 2008, "2", "03", 0, "ctrZuno554_PM", {}, {}, materias554, 11610},
    {"554", 9, 2010, "2", "03", 0, "ctrZuno554_PM_New2009", {}, {}, materias554New, 11535},
};
const Pagina alcoholes554[] = {{"554", 9, 2010, "2", "03", 1, "ctrZuno554_MA", {}, {}, alcohol554}};

TEST_F(AspectoPaginas, The554RawMaterialsPagesPlaceTheirRowsAndFrame) { comprobar(paginas554); }

TEST_F(AspectoPaginas, The554AlcoholPageLaysItsListButtonsOverItsKeyBoxes) { comprobar(alcoholes554); }

// The 554 alcohol movement: Tab goes from a key's button to its column's
// open boxes, from a closed column's button to the next button; the key boxes take no Tab stop.
TEST_F(AspectoPaginas, The554AlcoholPageTabsFromEachKeyButtonToItsColumn) {
  Respuestas avisos({1});
  frmZunoProduccion* w = abrir(bases.cabecera("554", 2010, "2", "03"));
  ASSERT_TRUE(w);
  w->InsertarControl(9, 1);
  ASSERT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String("ctrZuno554_MA"));
  EXPECT_EQ(recorrerTab(control(w, "picMA_CLAVE1"), 10),
            QStringList({"picMA_CLAVE1", "picMA_CLAVE2", "picMA_CLAVE3", "picMA_CLAVE4", "picMA_CLAVE5", "picMA_CLAVE6",
                         "picAtras", "picGuardar", "picCancelar", "picMA_CLAVE1"}));
  boton(w, "picCancelar");
}

// The Save, Cancel and page buttons of the 554, 557, 558, 570 and 580 pages.
TEST_F(AspectoPaginas, TheButtonsOfTheStockPagesShowADottedFocusFrame) {
  for (const auto paginas : {std::span<const Pagina>(paginas554), std::span<const Pagina>(alcoholes554),
                             std::span<const Pagina>(paginas557), std::span<const Pagina>(paginas558),
                             std::span<const Pagina>(paginas558CE), std::span<const Pagina>(paginas570),
                             std::span<const Pagina>(paginas580)})
    comprobarMarcos(paginas);
}

}  // namespace
