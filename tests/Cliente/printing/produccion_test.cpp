/*
 * Prints the production returns of seven models in two eras and checks where each text, box and
 * rule lands, in millimetres. Most tests swap a model's sections for one that draws nothing, so
 * what remains is the common page: banner, header, identification and date block. That layout
 * reaches the print routine through the global enPrueba, which an Impreso sets and clears, so one
 * must be alive during such a print. Some tests inspect recorded strokes, others read a real PDF
 * back; the last one goes through the list of returns and its dialogs with the model's own
 * sections.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "Hojas.h"
#include "LecturaPdf.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "printing/frmZunoImp.h"
#include "production/553/cZuno553.h"
#include "printing/TrabajoImpresion.h"
#include "printing/produccion/ImprimirZunoProd.h"
#include "servicios/Periodos.h"
#include "servicios/cZunoGeneral.h"
#include "ventanas/Listas.h"

using plataforma::Integer;
using plataforma::Long;

namespace {

// A production return of the first quarter (of 2008 or of 2010) and its
// establishment; the declarant's postal code has a leading zero.
struct BasesImpresionProduccion : BasesImpresion {
  // Stored as the number 1001, the postal code is expected on paper as 01001, so the tests see the
  // padding at work.
  BasesImpresionProduccion() {
    gDeclarante().escribir("CPost", Long{1001});
    r.valores = {{"NESTAB", "E-12"}, {"DIRESTAB", "CL/ FABRICA 3 BILBO"}, {"CAE", "ES00048WB001Z"}};
  }
  // Of the options, the era changes just the year: 2010 shows as the boxes 1 and 0, and 2008 as 0
  // and 8. The result is a reference, so a test can go on changing the options before it prints.
  cZunoImprimir& opciones(const char* clase, bool desde2009) {
    cZunoImprimir& o = BasesImpresion::opciones(clase, r);
    o.Ejercicio = desde2009 ? 2010 : 2008;
    return o;
  }
  RegistroPrueba r;
};

// The layout being printed in the tests: a model's own, with a section
// that draws nothing in place of the model's sections.
DisenoProduccion* enPrueba = nullptr;
constexpr Seccion seccionVacia[] = {{[](const HojaProduccion&, const Seccion&) {}}};
// The layout comes from enPrueba, which is dereferenced unchecked: an Impreso must exist for as
// long as ImprimirDeclaracion runs with this routine.
void ejemplarEnPrueba(const cZunoImprimir& o, Ejemplar tipo, Impresora& p) {
  ImprimirPaginaProduccion({p, o, *enPrueba, tipo});
}
const RutinaImpresion rutinaEnPrueba = {QStringLiteral("EnPrueba"), ejemplarEnPrueba};

// The chosen copies printed in the layout of the key and era.
struct Impreso {
  // Works on a copy of the layout, so replacing the sections leaves the one found by
  // DisenoImpresion as it was. The key and era must name an existing layout, since the result is
  // dereferenced at once. From here on enPrueba points into this object.
  Impreso(const char* clase, bool desde2009) : diseno(*DisenoImpresion(QString::fromLatin1(clase), desde2009)) {
    diseno.secciones = seccionVacia;
    enPrueba = &diseno;
  }
  // Clears the global whatever it points to, so two of these must not overlap: the end of one
  // would leave the other without a layout. The loops below build a fresh one on each turn, after
  // the former is gone.
  ~Impreso() { enPrueba = nullptr; }
  // Records into a new Grabacion on each call, so the documents returned belong to this print
  // alone. A failed print is noted as a test failure, but the list is still returned.
  QList<DocumentoGrabado> imprimir(const cZunoImprimir& o) {
    Grabacion g;
    EXPECT_TRUE(ImprimirDeclaracion(o, rutinaEnPrueba, g));
    return g.documentos();
  }
  DisenoProduccion diseno;
};

// In the order the copies come out of the printer: the tests compare document k with entry k.
const char* const Banderas[] = {"ADMINISTRAZIOAREN ALEA / EJEMPLAR PARA LA ADMINISTRACION",
                                "AITORTZAILEAREN ALEA / EJEMPLAR PARA EL INTERESADO", "ZIRRIBORROA / BORRADOR",
                                "BANKUAREN ALEA / EJEMPLAR PARA LA ENTIDAD BANCARIA"};

// A model in an era: its page, banner, titles and date block.
struct Caso {
  const char* clase;
  // Selects the layout and the year printed: 2010 when true, 2008 when false.
  bool desde2009;
  bool apaisada;
  double yBandera;
  // Null for cl555, whose tax title is looked for as a bilingual pair instead.
  const char* impuesto;     // the Basque tax title
  const char* declaracion;  // the Basque declaration title
  double fecha, alto;       // the date block's top and height
  // Measured down from the top of the date block, not from the page. For cl553 from 2009 the block
  // starts at 172, so its label lines are expected at 172 + 7 = 179 and 172 + 12 = 184.
  double yData, yFirma;     // its label lines
  // The first is a distance from the page's left edge, the second from the top of the block: for
  // that same row the date stands at x 118, y 172 + 5 = 177.
  double xFecha, yFecha;    // the date
  const char* firma;        // the Basque signature caption
};
// The signature caption depends on the era: this one from 2009 on, the next one before.
const char* const Sujeto = "Subjektu pasiboaren sinadura";
const char* const Aitortzailea = "Aitortzailearen sinadura";
const char* const Alkohola = "Alkoholaren eta edari deribatuen gaineko zerga";
// One row for each of the seven models in each era, fourteen in all. The landscape pages are those
// of cl553 and cl555, and their date blocks move between eras; on the portrait pages the block
// keeps its place.
const Caso casos[] = {
    {"cl553", true, true, 192, "Ardoaren eta edari hartzituen gaineko zerga",
     "Fabriketan eta gordailu fiskaletan izandako mugimenduen hiruhileko laburpena", 172, 26, 7, 12, 118, 5, Sujeto},
    {"cl555", true, true, 192, nullptr, "Fabriketan eta gordailu fiskaletan egindako eragiketen aitorpena", 169, 22, 3, 8,
     118, 2, Sujeto},
    {"cl554", true, false, 268, Alkohola, "Alkohol fabrika eta gordailu fiskaletan egindako eragiketen aitorpena", 235, 26,
     7, 12, 80, 5, Sujeto},
    {"cl557", true, false, 268, Alkohola,
     "Edari deribatuen fabriketan eta gordailu fiskaletan egindako eragiketen aitorpena", 240, 26, 7, 12, 80, 5, Sujeto},
    {"cl558", true, false, 268, "Garagardoaren gaineko zerga",
     "Garagardo fabrika eta gordailu fiskaletan egindako eragiketen aitorpena", 240, 26, 7, 12, 80, 5, Sujeto},
    {"cl570", true, false, 268, "Hidrokarburoen gaineko zerga",
     "Hidrokarburo fabrika eta gordailu fiskaletan egindako eragiketen aitorpena", 235, 26, 7, 12, 80, 5, Sujeto},
    {"cl580", true, false, 268, "Tabako laboreen gaineko zerga",
     "Tabako laboreen fabrika eta gordailu fiskaletan egindako eragiketen aitorpena", 235, 26, 7, 12, 80, 5, Sujeto},
    {"cl553", false, true, 192, "Ardo eta edari hartzituen gaineko zerga",
     "Ardo eta edari hartzituen fabrika eta gordailu fiskaletan egindako eragiketen aitorpena", 166, 26, 7, 12, 118, 5,
     Aitortzailea},
    {"cl555", false, true, 192, nullptr, "Fabriketan eta gordailu fiskaletan egindako eragiketen aitorpena", 165, 26, 7,
     12, 118, 5, Aitortzailea},
    {"cl554", false, false, 268, Alkohola, "Alkohol fabrika eta gordailu fiskaletan egindako eragiketen aitorpena", 235,
     26, 7, 12, 80, 5, Aitortzailea},
    {"cl557", false, false, 268, Alkohola, "Edari deribatuen eta gordailu fiskaletan egindako eragiketen aitorpena", 240,
     26, 7, 12, 80, 5, Aitortzailea},
    {"cl558", false, false, 268, "Garagardoaren gaineko zerga",
     "Garagardo fabrika eta gordailu fiskaletan egindako eragiketen aitorpena", 240, 26, 7, 12, 80, 5, Aitortzailea},
    {"cl570", false, false, 268, "Hidrokarburoen gaineko zerga",
     "Hidrokarburo fabrika eta gordailu fiskaletan egindako eragiketen aitorpena", 235, 26, 7, 12, 80, 5, Aitortzailea},
    {"cl580", false, false, 268, "Tabako laboreen gaineko zerga",
     "Tabako laboreen fabrika eta gordailu fiskaletan egindako eragiketen aitorpena", 235, 26, 7, 12, 80, 5,
     Aitortzailea},
};

// Names the row in failure messages, since the loops run many rows inside a single test.
std::string nombre(const Caso& c) { return std::string(c.clase) + (c.desde2009 ? " from 2009" : " before 2009"); }

}  // namespace

// Goes through all the rows and all four copies, so a change in the common page shows up here
// first. The lookups that are dereferenced afterwards are asserted, which ends the test at the
// first one missing.
TEST(ImpresionProduccion, EveryModelAndEraPrintsEachCopyOnItsPageWithBannerHeaderAndDateBlock) {
  BasesImpresionProduccion bases;
  for (const Caso& c : casos) {
    Impreso impreso(c.clase, c.desde2009);
    const QList<DocumentoGrabado> docs = impreso.imprimir(bases.opciones(c.clase, c.desde2009));
    const std::string donde = nombre(c);
    ASSERT_EQ(docs.size(), 4) << donde;
    // Drops the two letters of the key, so cl553 gives the 553 expected in large type in the
    // header.
    const QString numero = QString::fromLatin1(c.clase).mid(2);
    for (int k = 0; k < 4; ++k) {
      const DocumentoGrabado& d = docs[k];
      EXPECT_EQ(d.orientacion, c.apaisada ? QPageLayout::Landscape : QPageLayout::Portrait) << donde;
      Ver(d, Banderas[k], Como::Centrado, c.apaisada ? 150 : 102, c.yBandera, "MS Sans Serif", 7, true, donde);
      // The banner's ink touches no other text of the page.
      if (const auto bandera = En(d, Banderas[k], Como::Centrado, c.apaisada ? 150 : 102, c.yBandera)) {
        for (const Trazo& t : d.trazos) {
          // Strokes with the banner's own text are passed over, because the banner would intersect
          // itself.
          if (t.tipo != Trazo::Texto || t.texto == bandera->texto) continue;
          EXPECT_FALSE(Entintado(t).intersects(Entintado(*bandera))) << donde << " \"" << t.texto.toStdString() << "\"";
        }
      }
      // Top of the header box, which is 28 mm high on both pages: from 5 to 33 on the landscape
      // one and from 14 to 42 on the portrait one.
      const double arriba = c.apaisada ? 5 : 14;
      EXPECT_TRUE(Recuadro(d, 10, arriba, c.apaisada ? 276 : 192, arriba + 28)) << donde;
      Ver(d, numero, Como::Centrado, c.apaisada ? 255.5 : 181, c.apaisada ? 18 : 22, "MS Sans Serif", 30, true, donde);
      Ver(d, "Lorvenako Foru Aldundia", Como::Texto, 32, arriba + 2, "MS Sans Serif", 6, false, donde);
      // The titles centred from x 66 to 171 on the portrait page, between the rules at x 65 and 237 on the landscape one.
      const double medio = c.apaisada ? 151 : 118.5;
      if (c.impuesto) {
        const auto t = En(d, QString::fromUtf8(c.impuesto), Como::Centrado, medio, c.apaisada ? 10 : 15);
        ASSERT_TRUE(t) << donde;
        EXPECT_EQ(t->fuente, (Fuente{"MS Sans Serif", 11, true, true})) << donde;
      } else {
        // The band from 65 to 172 and the height 10 belong to the landscape page, so a row without
        // a tax title has to be a landscape one.
        VerBilingue(d, "Tarteko produktuen gaineko zerga", "Impuestos sobre productos intermedios", 65, 172, 10, donde,
                    {"MS Sans Serif", 11, true, false});
      }
      const auto declaracion = En(d, QString::fromUtf8(c.declaracion), Como::Centrado, medio, c.apaisada ? 20 : 30);
      ASSERT_TRUE(declaracion) << donde;
      EXPECT_EQ(declaracion->fuente, (Fuente{"MS Sans Serif", c.apaisada ? 9.0 : 8.0, false, true})) << donde;
      // Each title line keeps clear of the rules at either side of the titles.
      const double derecha = c.apaisada ? 237 : 170;
      // Picks the title lines by place instead of by text: strokes that start between 1 and 24 mm
      // below the top of the box and whose centre is within 0.1 mm of the titles' centre. This
      // covers the Spanish lines too, though a line that is off centre is not picked up here.
      for (const Trazo& t : d.trazos)
        if (t.tipo == Trazo::Texto && t.desde.y() >= arriba + 1 && t.desde.y() < arriba + 24 &&
            std::abs(XDe(t, Como::Centrado) - medio) < 0.1) {
          const QRectF tinta = Entintado(t);
          EXPECT_GE(tinta.left(), 66) << donde << " \"" << t.texto.toStdString() << "\"";
          // Leaves a quarter of a millimetre free: ink may reach 236.75 on the landscape page and
          // 169.75 on the portrait one.
          EXPECT_LE(tinta.right(), derecha - 0.25) << donde << " \"" << t.texto.toStdString() << "\"";
        }
      // No picture hides a line drawn before it.
      EXPECT_EQ(Tapadas(d), QStringList()) << donde;
      // The date and signature block.
      EXPECT_TRUE(Recuadro(d, 10, c.fecha, c.apaisada ? 276 : 192, c.fecha + c.alto)) << donde;
      const auto data = Buscar(d, "Data");
      ASSERT_TRUE(data) << donde;
      EXPECT_NEAR(data->desde.y(), c.fecha + c.yData, 0.01) << donde;
      EXPECT_TRUE(data->fuente.cursiva) << donde;
      const auto firma = Buscar(d, QString::fromUtf8(c.firma));
      ASSERT_TRUE(firma) << donde;
      EXPECT_NEAR(firma->desde.y(), c.fecha + c.yFirma, 0.01) << donde;
      // One date written twice: year first with its Basque ending, then day first.
      Ver(d, "2017/04/26an /// 26/04/2017", Como::Izquierda, c.xFecha, c.fecha + c.yFecha, "MS Sans Serif", 7, true,
          donde);
    }
  }
}

// Looks at the first document of each portrait row, the administration's copy. Positions are those
// of the text's left edge, in millimetres.
TEST(ImpresionProduccion, ThePortraitIdentificationShowsTheDeclarantAndTheAccrualAndTheEstablishmentBlockFollows) {
  BasesImpresionProduccion bases;
  const QString provincia = ObtenerNombreProvincia(20);
  for (const Caso& c : casos) {
    if (c.apaisada) continue;
    Impreso impreso(c.clase, c.desde2009);
    const DocumentoGrabado d = impreso.imprimir(bases.opciones(c.clase, c.desde2009)).first();
    const std::string donde = nombre(c);
    const bool es570 = std::string(c.clase) == "cl570";
    EXPECT_TRUE(Recuadro(d, 10, 44, 192, 74)) << donde;
    EXPECT_TRUE(Linea(d, 151, 44, 151, 74)) << donde;
    // Checks presence and absence at once: the cell must be there on 570 and nowhere else.
    EXPECT_EQ(Recuadro(d, 181, 67, 186, 74), es570) << donde;
    // The 570 form has a sheet number cell at the bottom of the column, so its period moves up
    // from 66 to 55 and its year from 49 to 48. The period's caption stays 2 mm below its digits,
    // at 57 or 68.
    const double yEjercicio = es570 ? 48 : 49, yPeriodo = es570 ? 55 : 66;
    VerTodos(d,
             {{"11111111H", Como::Izquierda, 22, 51, "Arial", 7, true},
              {"GARCÍA S.L.", Como::Izquierda, 41, 51, "Arial", 7, true},
              {"943 123456", Como::Izquierda, 118, 51, "Arial", 7, true},
              {"CL/ MAYOR", Como::Izquierda, 22, 61, "Arial", 7, true},
              {"5", Como::Izquierda, 112, 61, "Arial", 7, true},
              {"2º", Como::Izquierda, 126, 61, "Arial", 7, true},
              {"DONOSTIA", Como::Izquierda, 22, 71, "Arial", 7, true},
              {"01001", Como::Izquierda, 82, 71, "Arial", 7, true},
              {c.desde2009 ? "1" : "0", Como::Izquierda, 183, yEjercicio, "Arial", 7, true},
              {c.desde2009 ? "0" : "8", Como::Izquierda, 188, yEjercicio, "Arial", 7, true},
              {"1", Como::Izquierda, 183, yPeriodo, "Arial", 7, true},
              {"T", Como::Izquierda, 188, yPeriodo, "Arial", 7, true},
              {"IZF", Como::Izquierda, 22, 45, "MS Sans Serif", 7, false},
              {"Periodo", Como::Izquierda, 165, es570 ? 57.0 : 68.0, "MS Sans Serif", 7, false},
              // The establishment block.
              {"CL/ FABRICA 3 BILBO", Como::Izquierda, 22, 95, "Arial", 7, true},
              {"ES00048WB001Z", Como::Izquierda, 141, 95, "Arial", 7, true}},
             donde);
    Ver(d, provincia, Como::Izquierda, 106, 71, "Arial", 7, true, donde);
    EXPECT_EQ(En(d, "Nº Hoja", Como::Izquierda, 165, 64).has_value(), es570) << donde;
    const auto etiqueta = En(d, "Establezimenduaren helbidea, udalerria eta probintzia", Como::Izquierda, 22, 77);
    ASSERT_TRUE(etiqueta) << donde;
    EXPECT_EQ(etiqueta->fuente, (Fuente{"MS Sans Serif", 7, false, true})) << donde;
    // The caption for the floor was worded differently in each era.
    EXPECT_TRUE(Buscar(d, c.desde2009 ? "Solairua" : "Oina")) << donde;
    EXPECT_TRUE(Recuadro(d, 10, 76, 192, 99)) << donde;
    EXPECT_TRUE(Linea(d, 140, 76, 140, 99)) << donde;
    // Turns each picture's printed size into pixels at 96 per inch: 18 mm is 18 * 96 / 25.4 =
    // 68.03, which rounds to 68. The comparison covers the number of pictures and the order they
    // are drawn in as well as their sizes.
    QList<QSize> imagenes;
    for (const Trazo& t : d.trazos)
      if (t.tipo == Trazo::Imagen) imagenes.append((Milimetros(t) * 96 / 25.4).toSize());
    EXPECT_EQ(imagenes, (QList<QSize>{{68, 68}, {34, 110}, {30, 90}, {18, 84}})) << donde;
    EXPECT_EQ(Borrosas(d), QStringList()) << donde;
  }
}

// The landscape page holds the declarant and the establishment in one box, and the last row of
// that box varies with the model and era. Each entry states what the row shows and how the
// declarant's address reads.
TEST(ImpresionProduccion, TheLandscapeIdentificationCarriesTheEstablishmentRowOfItsModelAndEra) {
  struct Fila {
    const char* clase;
    bool desde2009;
    // An initializer_list does not own its elements; they live as long as the array filas, so a
    // Fila should not be kept beyond this test.
    std::initializer_list<Esperado> establecimiento;
    // The rule at x 90 and the separate establishment caption come together, on cl553 from 2009.
    bool linea90;
    // A street number of 0 is left out of the address: 5 gives "CL/ MAYOR 5 2º" and 0 gives "CL/
    // MAYOR 2º".
    Long numero;
    const char* domicilio;
  };
  // From 2009 cl553 prints the establishment's number and address as two texts, at x 51 and 91;
  // before, they were a single text at 51. cl555 shows the address without the number in both
  // eras.
  const Fila filas[] = {
      {"cl553", true,
       {{"E-12", Como::Izquierda, 51, 55, "Arial", 7, true},
        {"CL/ FABRICA 3 BILBO", Como::Izquierda, 91, 55, "Arial", 7, true}},
       true, 5, "CL/ MAYOR 5 2º"},
      {"cl553", false, {{"E-12 CL/ FABRICA 3 BILBO", Como::Izquierda, 51, 55, "Arial", 7, true}}, false, 5,
       "CL/ MAYOR 5 2º"},
      {"cl555", true, {{"CL/ FABRICA 3 BILBO", Como::Izquierda, 51, 55, "Arial", 7, true}}, false, 0, "CL/ MAYOR 2º"},
      {"cl555", false, {{"CL/ FABRICA 3 BILBO", Como::Izquierda, 51, 55, "Arial", 7, true}}, false, 0, "CL/ MAYOR 2º"},
  };
  BasesImpresionProduccion bases;
  // Town, province and postal code are one text on this page, while the portrait page gives each
  // its own cell.
  const QString municipio = QStringLiteral("DONOSTIA ") + ObtenerNombreProvincia(20) + QStringLiteral(" 01001");
  for (const Fila& f : filas) {
    // Must be written before printing, and in each turn, because the declarant is shared and keeps
    // the number of the row before.
    gDeclarante().escribir("Numero", f.numero);
    Impreso impreso(f.clase, f.desde2009);
    const DocumentoGrabado d = impreso.imprimir(bases.opciones(f.clase, f.desde2009)).first();
    const std::string donde = std::string(f.clase) + (f.desde2009 ? " from 2009" : " before 2009");
    EXPECT_TRUE(Recuadro(d, 10, 34, 276, 58)) << donde;
    EXPECT_EQ(Linea(d, 90, 50, 90, 58), f.linea90) << donde;
    EXPECT_EQ(Buscar(d, "/ Establecimiento").has_value(), f.linea90) << donde;
    VerTodos(d, f.establecimiento, donde);
    VerTodos(d,
             {{"11111111H", Como::Izquierda, 51, 39, "Arial", 7, true},
              {"GARCÍA S.L.", Como::Izquierda, 76, 39, "Arial", 7, true},
              {"ES00048WB001Z", Como::Izquierda, 231, 55, "Arial", 7, true},
              {f.desde2009 ? "1" : "0", Como::Izquierda, 257, 38, "Arial", 7, true},
              {f.desde2009 ? "0" : "8", Como::Izquierda, 262, 38, "Arial", 7, true},
              {"1", Como::Izquierda, 257, 46, "Arial", 7, true},
              {"T", Como::Izquierda, 262, 46, "Arial", 7, true},
              {"Identificación", Como::Centrado, 30, 42, "MS Sans Serif", 9, true},
              {"Devengo", Como::Centrado, 216, 42, "MS Sans Serif", 9, true},
              {"Ekitaldia", Como::Izquierda, 235, 36, "MS Sans Serif", 7, false}},
             donde);
    Ver(d, municipio, Como::Izquierda, 131, 47, "Arial", 7, true, donde);
    Ver(d, QString::fromUtf8(f.domicilio), Como::Izquierda, 51, 47, "Arial", 7, true, donde);
    // This caption belongs to the portrait page's establishment block and must not turn up here.
    EXPECT_FALSE(Buscar(d, "Establezimenduaren helbidea, udalerria eta probintzia")) << donde;
  }
}

// Padding to five digits applies to a code such as 1001, but 0 is printed as a single digit. One
// portrait and one landscape model stand for the two pages.
TEST(ImpresionProduccion, APostalCodeOf0PrintsTheDigit0OnBothPagesAndEveryEra) {
  BasesImpresionProduccion bases;
  // Has to follow the construction of bases, whose constructor writes 1001 to the same field.
  gDeclarante().escribir("CPost", Long{0});
  const QString municipio = QStringLiteral("DONOSTIA ") + ObtenerNombreProvincia(20) + QStringLiteral(" 0");
  for (const char* clase : {"cl554", "cl553"})
    for (const bool desde2009 : {true, false}) {
      Impreso impreso(clase, desde2009);
      const DocumentoGrabado d = impreso.imprimir(bases.opciones(clase, desde2009)).first();
      const std::string donde = std::string(clase) + (desde2009 ? " from 2009" : " before 2009");
      if (std::string(clase) == "cl554") Ver(d, "0", Como::Izquierda, 82, 71, "Arial", 7, true, donde);
      else Ver(d, municipio, Como::Izquierda, 131, 47, "Arial", 7, true, donde);
      EXPECT_FALSE(Buscar(d, "00000")) << donde;
    }
}

TEST(ImpresionProduccion, TheBasqueInterfaceTypesTheDateTheOtherWayAndPrintsTheSameLine) {
  BasesImpresionProduccion bases;
  Impreso impreso("cl557", true);
  const Idioma euskera(1000);
  cZunoImprimir& o = bases.opciones("cl557", true);
  // With these three switched off, the draft is the one copy left of the four, hence the single
  // document expected below.
  o.Administracion = o.Interesado = o.EntBank = false;
  // Period 11 fills the two period boxes with 1 and 1, where a quarter would give its number and a
  // T.
  o.Periodicidad = DameStringPeriodo(11, 1);
  o.FechaPresentacion = QStringLiteral("2009/12/31");
  // Taken before printing and compared afterwards: the print must leave the language of the dates
  // as it found it.
  const QString idiomaFechas = gGeneral().fecidioma();
  const QList<DocumentoGrabado> docs = impreso.imprimir(o);
  EXPECT_EQ(gGeneral().fecidioma(), idiomaFechas);
  ASSERT_EQ(docs.size(), 1);
  // The Basque ending goes with the day: 31 takes "n", where the 26 of the other tests takes "an".
  Ver(docs[0], "2009/12/31n /// 31/12/2009", Como::Izquierda, 80, 245, "MS Sans Serif", 7, true);
  Ver(docs[0], "1", Como::Izquierda, 183, 66, "Arial", 7, true);
  Ver(docs[0], "1", Como::Izquierda, 188, 66, "Arial", 7, true);
}

namespace {

// The text of the error report shown while the object lives, answered at once.
struct Informe {
  // Create it before the action that may fail, since it answers the report while the print call is
  // still running. The handler captures this object's address, so the object must stay where it
  // was built.
  Informe()
      : respuesta("frmZunoGestErrores", [this](QWidget* w) {
          // Gathers the text of all the edit fields, one after the other, so a test can search it
          // without knowing which field holds the message.
          for (const QLineEdit* l : w->findChildren<QLineEdit*>()) texto += l->text() + u'\n';
          for (const QPlainTextEdit* l : w->findChildren<QPlainTextEdit*>()) texto += l->toPlainText() + u'\n';
          // Closes the dialog, so the code that opened it can go on and the test does not wait for
          // a user.
          static_cast<QDialog*>(w)->reject();
        }) {}
  // Declared before respuesta so that it is built first and destroyed last: the handler has a live
  // string to write to for as long as it is registered.
  QString texto;
  SiSeAbre<> respuesta;
};

}  // namespace

// Four copies are asked for, yet a single one is discarded and none is finished: the job ends at
// the first copy that fails instead of trying the rest.
TEST(ImpresionProduccion, APeriodCaptionThatNamesNoPeriodIsReportedAndItsCopyDiscarded) {
  BasesImpresionProduccion bases;
  Impreso impreso("cl554", true);
  cZunoImprimir& o = bases.opciones("cl554", true);
  o.Periodicidad = QStringLiteral("Enerotik");
  Informe informe;
  Grabacion g;
  EXPECT_FALSE(ImprimirDeclaracion(o, rutinaEnPrueba, g));
  EXPECT_TRUE(informe.respuesta.vista());
  EXPECT_TRUE(g.documentos().isEmpty());
  EXPECT_EQ(g.descartados(), 1);
  // The report has to quote the caption that was not understood, so the user can tell which value
  // to correct.
  EXPECT_TRUE(informe.texto.contains("Enerotik")) << informe.texto.toStdString();
}

// Takes one landscape and one portrait model through the real PDF output, then checks the file by
// its words.
TEST(ImpresionProduccion, AProductionReturnPrintedToPdfReadsBackPageByPageInCopyOrder) {
  for (const char* clase : {"cl553", "cl570"}) {
    BasesImpresionProduccion bases;
    Impreso impreso(clase, true);
    ImpresionAPdf salida("produccion.pdf");
    // Without a Grabacion the print goes to the output set up by ImpresionAPdf, so there are no
    // recorded strokes to look at and the file has to be read back.
    ASSERT_TRUE(ImprimirDeclaracion(bases.opciones(clase, true), rutinaEnPrueba));
    const bool apaisada = std::string(clase) == "cl553";
    const std::vector<PalabraPdf> palabras = PalabrasPdf(salida.pdf);
    // Each copy's banner begins with its Basque word, one page after the other.
    std::vector<std::pair<QString, double>> banderas;
    for (const PalabraPdf& w : palabras)
      for (const char* b : {"ADMINISTRAZIOAREN", "AITORTZAILEAREN", "ZIRRIBORROA", "BANKUAREN"})
        if (w.texto == QLatin1StringView(b)) banderas.push_back({w.texto, w.yMin});
    // Asserted because the entries are then read by index.
    ASSERT_EQ(banderas.size(), 4u) << clase;
    EXPECT_EQ(banderas[0].first, "ADMINISTRAZIOAREN");
    EXPECT_EQ(banderas[3].first, "BANKUAREN");
    const QString texto = TextoPdf(salida.pdf);
    // The text read back has one form feed for each page, so four of them mean four pages.
    EXPECT_EQ(texto.count(QChar(u'\f')), 4) << clase;
    // Values printed once on each copy, so the count equals the number of copies.
    for (const char* t : {"01001", "ES00048WB001Z", "2017/04/26an", "11111111H"})
      EXPECT_EQ(texto.count(QLatin1StringView(t)), 4) << clase << " " << t;
    EXPECT_EQ(texto.count(apaisada ? QStringLiteral("553") : QStringLiteral("570")) >= 4, true) << clase;
    // The page's size tells its orientation: A4 is 595 by 842 points.
    std::string informeQpdf;
    EXPECT_TRUE(ComprobarPdf(salida.pdf, informeQpdf)) << informeQpdf;
    // A portrait page is 595 points wide, so a word ending beyond 600 can only stand on a
    // landscape one.
    double xMaximo = 0;
    for (const PalabraPdf& w : palabras) xMaximo = std::max(xMaximo, w.xMax);
    EXPECT_EQ(xMaximo > 600, apaisada) << clase << " " << xMaximo;
    // The CAE stands in its cell: on the portrait page at x 141 mm, on the landscape one at x 231 mm.
    for (const PalabraPdf& w : palabras)
      if (w.texto == "ES00048WB001Z") {
        // A point is 1/72 of an inch of 25.4 mm: a word starting at 399.7 points is at 399.7 *
        // 25.4 / 72 = 141 mm.
        EXPECT_NEAR(w.xMin * 25.4 / 72, apaisada ? 231 : 141, 0.5) << clase;
      }
  }
}

namespace {

// Where the first line of that text stands in the words read back from a PDF:
// from its first word's left to its last word's right, in millimetres; an
// empty pair when no run of words reads it.
std::pair<double, double> Extremos(const std::vector<PalabraPdf>& palabras, const QString& texto) {
  // The words are sought one by one because the PDF gives back single words, not lines. A text of
  // three words found from word 10 on yields the left edge of word 10 and the right edge of word
  // 12.
  const QStringList buscadas = texto.split(u' ');
  // Written as a sum because the sizes are unsigned: subtracting would wrap round when the page
  // has fewer words than the text sought.
  for (std::size_t i = 0; i + buscadas.size() <= palabras.size(); ++i) {
    bool igual = true;
    for (qsizetype k = 0; igual && k < buscadas.size(); ++k) igual = palabras[i + k].texto == buscadas[k];
    if (igual) return {palabras[i].xMin * 25.4 / 72, palabras[i + buscadas.size() - 1].xMax * 25.4 / 72};
  }
  // Both ends are 0 here, so a caller can tell a missing text by its left not being smaller than
  // its right.
  return {};
}

}  // namespace

// Measures the titles as the PDF really sets them, which depends on the widths of the fonts in the
// file and not on the coordinates asked for.
TEST(ImpresionProduccion, ThePdfPrintsEachTitleCentredInItsBandOnEitherPageAndEra) {
  struct Titulo {
    const char* clase;
    bool desde2009;
    const char* texto;
    double centro;
  };
  // The centres are those of the recorded test: 118.5 on the portrait page and 151 on the
  // landscape one.
  const Titulo titulos[] = {
      {"cl570", true, "Impuesto sobre hidrocarburos", 118.5},
      {"cl570", false, "Hidrokarburo fabrika eta gordailu fiskaletan egindako eragiketen aitorpena", 118.5},
      {"cl553", true, "Impuesto sobre el vino y las bebidas fermentadas", 151},
      {"cl553", false, "Ardo eta edari hartzituen gaineko zerga", 151},
  };
  for (const Titulo& t : titulos) {
    const std::string donde = std::string(t.clase) + (t.desde2009 ? " from 2009 " : " before 2009 ") + t.texto;
    BasesImpresionProduccion bases;
    Impreso impreso(t.clase, t.desde2009);
    ImpresionAPdf salida("titulos.pdf");
    ASSERT_TRUE(ImprimirDeclaracion(bases.opciones(t.clase, t.desde2009), rutinaEnPrueba)) << donde;
    const auto [izquierda, derecha] = Extremos(PalabrasPdf(salida.pdf), QString::fromUtf8(t.texto));
    // Also catches a title that was not found, whose two ends are both 0, before its midpoint is
    // compared.
    ASSERT_LT(izquierda, derecha) << donde;
    EXPECT_NEAR((izquierda + derecha) / 2, t.centro, 0.3) << donde;
  }
}

namespace {

// The administration's copy of the return `secdec` printed from the list of returns into the PDF file `pdf`.
void imprimirDesdeLaLista(Long secdec, const QString& pdf) {
  // The answers must be in place before the clicks that need them: the PDF's path before anything
  // is opened, and the handler of the print dialog before picImprimir is pressed. The dialog's
  // handler ticks the administration's copy and accepts.
  EleccionPdf eleccion({pdf});
  frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::Abrir();
  // Leaves this helper but not the test that called it, which goes on to its own checks.
  ASSERT_TRUE(elegir(lista->formulario().control<QTreeWidget>(u"lsvDeclaraciones"), QString::number(secdec)));
  AlAbrirse<frmZunoImp>([](frmZunoImp* d) {
    pulsar(d->formulario().control(u"chkadm"));
    pulsar(d->formulario().control(u"picAceptar"));
  });
  pulsar(lista->formulario().control(u"picImprimir"));
  // Lets pending events run before the list is unloaded.
  QApplication::processEvents();
  lista->Descargar();
}

}  // namespace

// Uses no Impreso, so the model's own check and sections run. The first return holds an epigraph
// missing from the table and must leave no file; the second holds a listed one and must print a
// single page.
TEST(ImpresionProduccion, A580WhoseCheckFailsShowsItsErrorsAndPrintsNothingAndOneThatPassesPrints) {
  BasesImpresionProduccion bases;
  // The table of epigraphs gets one row for 580, with code 2, so any other code is unknown to the
  // check.
  bases.ejecutar(bases.lec, {"CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), "
                             "T06_NOMC TEXT(255), T06_NOME TEXT(255), T06_GRADO TEXT(1))",
                             "insert into T06_TIPOS3 values ('580', 'EP', '2', 'Cigarrillos', 'Zigarretak', 'N')"});
  const Long rechazada = bases.cabecera("580", 2010, "1", "05", " ", "");
  // A stored return with the first column's epigraph and one amount, the other epigraphs blank.
  const auto fila = [&](Long secdec, const char* epigrafe, const char* columna, int importe) {
    // Each arg call fills the lowest-numbered marker left, so the calls must keep this order:
    // column, return, epigraph, amount.
    bases.ejecutar({QStringLiteral("insert into T16_TIPOLOGIA14 (T16_SECDEC, T16_EPIG1, T16_EPIG2, T16_EPIG3, "
                                   "T16_EPIG4, T16_%1) values (%2, '%3', ' ', ' ', ' ', %4)")
                        .arg(QLatin1String(columna))
                        .arg(secdec)
                        .arg(QLatin1String(epigrafe))
                        .arg(importe)});
  };
  // Epigraph 9 is not in the list.
  fila(rechazada, "9", "EXINI1", 10000);
  // Lives through both halves of the test and answers an unexpected error report, so that it shows
  // as a failed check and does not hold up the run.
  Informe informe;
  {
    // The inner block ends this output before the second half opens another of the same name.
    ImpresionAPdf salida("580.pdf");
    EXPECT_EQ(erroresMostrados([&] { imprimirDesdeLaLista(rechazada, salida.pdf); }),
              QStringList{"1- Alguno o algunos de los epígrafes no es/son correctos"});
    EXPECT_FALSE(QFile::exists(salida.pdf));
  }
  EXPECT_FALSE(informe.respuesta.vista()) << informe.texto.toStdString();
  const Long valida = bases.cabecera("580", 2010, "1", "06", " ", "");
  fila(valida, "2", "RECEP1", 2550);
  ImpresionAPdf salida("580.pdf");
  bool rechazo = false;
  // If the list of errors opens for the good return, it is accepted and noted, so the test fails
  // instead of waiting.
  const SiSeAbre<frmZunoListaErrores> inesperada([&](frmZunoListaErrores* w) {
    rechazo = true;
    pulsar(w->formulario().control(u"picAceptar"));
  });
  imprimirDesdeLaLista(valida, salida.pdf);
  EXPECT_FALSE(rechazo);
  ASSERT_TRUE(QFile::exists(salida.pdf));
  const QString texto = TextoPdf(salida.pdf);
  EXPECT_EQ(texto.count(QChar(u'\f')), 1);
  // Amounts are stored without a decimal point, the last two digits being the decimals: 2550
  // prints as 25,50.
  EXPECT_TRUE(texto.contains(QStringLiteral("25,50")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Kantitatea")));
  EXPECT_FALSE(informe.respuesta.vista()) << informe.texto.toStdString();
}
