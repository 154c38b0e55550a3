/*
 * Prints the 553 return in both its layouts, from 2009 and before, and checks the recorded strokes
 * of its section: grid, fills, pictures, headings, row labels and amounts. `Con553` supplies the
 * data; a test may change `r.valores` but must do so before it prints. Positions are given from
 * the section's top edge `D`, so a change to the layout shows up as a shift in rows of 6 mm or
 * columns of 23 mm. The last test prints to a real PDF and reads its text back.
 */
#include <gtest/gtest.h>

#include "Hojas.h"
#include "LecturaPdf.h"
#include "printing/TrabajoImpresion.h"
#include "printing/produccion/ImprimirZunoProd.h"

namespace {

// The order is that of the printed rows from top to bottom. The test of every cell walks this list
// and moves down 6 mm per row, so a field put elsewhere in it would be looked for on the wrong
// line.
const char* const Filas[] = {"EXINI",  "ELAB",   "EINTER", "ERESTO", "EIMPOR", "SCONSUM", "SINTER",
                             "SRESTO", "SEXPOR", "SEXENT", "OPEPRO", "EXFIN",  "DIFER",   "RECEP"};

// A 553 return of the first quarter whose amounts are zero but for an
// initial stock of 1.234.567,50 hl of still wine, 7,00 hl of sparkling wine
// used in own operations and a difference of -12,50 hl of pure alcohol of
// sparkling fermented beverages.
struct Con553 : BasesProduccion {
  Con553() : BasesProduccion("cl553") {
    // The assignment replaces the whole set of values, so it has to come before the amounts are
    // added.
    r.valores = {{"NESTAB", "E-12"}, {"DIRESTAB", "CL/ FABRICA 3 BILBO"}, {"CAE", "ES00048WB001Z"}};
    for (const char* fila : Filas)
      for (int k = 1; k <= 8; ++k) r.valores[QString::fromLatin1(fila) + QString::number(k)] = 0.0;
    // The three amounts must follow the loop, which would otherwise set them back to zero. The
    // digit is the column: odd columns hold real volume and even ones pure alcohol, two for each
    // product, so column 3 is the real volume of sparkling wine and column 8 the pure alcohol of
    // the last product.
    r.valores["EXINI1"] = 1234567.5;
    r.valores["OPEPRO3"] = 7.0;
    r.valores["DIFER8"] = -12.5;
  }
};

// The section's top edge on the page.
constexpr double D = 59;

}  // namespace

TEST(Impresion553, EachEraDrawsItsGridFillsPicturesAndHeadingsOnEveryCopy) {
  for (const bool desde2009 : {true, false}) {
    Con553 bases;
    const QList<DocumentoGrabado> docs = bases.imprimir(desde2009);
    // A wrong count ends the test here, before `docs[k]` could read past the end of the list.
    ASSERT_EQ(docs.size(), 4);
    // The layout from 2009 has one more row of 6 mm, so the frame ends at D + 106 instead of D +
    // 100.
    const double pie = desde2009 ? 106 : 100;
    for (int k = 0; k < 4; ++k) {
      const DocumentoGrabado& d = docs[k];
      const std::string donde = std::string(desde2009 ? "from 2009" : "before 2009") + " copy " + std::to_string(k);
      EXPECT_TRUE(Recuadro(d, 10, D, 276, D + pie)) << donde;
      // The fills are looked for 0.1 mm inside the lines around them.
      EXPECT_TRUE(Rellenado(d, 10.1, D + 0.1, 22.9, D + pie - 0.1, 0xE0E0E0)) << donde;
      EXPECT_TRUE(Rellenado(d, 23.1, D + 0.1, 275.9, D + 21.9, 0xE8E8E8)) << donde;
      EXPECT_TRUE(Rellenado(d, 23.1, D + 22.1, 92, D + pie - 0.1, 0xE8E8E8)) << donde;
      // A product takes 46 mm, from 92 to 138 for the first. The line that halves it, at 92 + 23 =
      // 115, starts only at D + 11, because the product's name runs over both halves above it.
      for (double x : {92.0, 138.0, 184.0, 230.0}) {
        EXPECT_TRUE(Linea(d, x, D, x, D + pie)) << donde << " " << x;
        EXPECT_TRUE(Linea(d, x + 23, D + 11, x + 23, D + pie)) << donde << " " << x;
      }
      // Each entry holds the left end, the height below D and the right end. A line that starts
      // further right leaves the label cells to its left undivided: those at 40 and 46 start at x
      // 33 and so do not cut the strip from 23 to 33.
      for (const auto& [x1, y, x2] : std::initializer_list<std::tuple<double, double, double>>{
               {92, 11, 276}, {23, 22, 276}, {23, 28, 276}, {23, 34, 276}, {33, 34, 276}, {33, 40, 276},
               {33, 46, 276}, {23, 52, 276}, {33, 58, 276}, {60, 64, 276}, {60, 70, 276}, {43, 76, 276},
               {23, 82, 276}, {23, 88, 276}, {23, 94, 276}})
        EXPECT_TRUE(Linea(d, x1, D + y, x2, D + y)) << donde << " at " << y;
      EXPECT_TRUE(Linea(d, 23, D, 23, D + pie)) << donde;
      EXPECT_TRUE(Linea(d, 33, D + 34, 33, D + 82)) << donde;
      EXPECT_TRUE(Linea(d, 43, D + 58, 43, D + 82)) << donde;
      EXPECT_TRUE(Linea(d, 60, D + 58, 60, D + 76)) << donde;
      // The row of receptions is closed by the frame: from 2009 one row lower.
      EXPECT_EQ(Linea(d, 23, D + 100, 276, D + 100), desde2009) << donde;
      // Only pictures below the section's top edge are gathered. The lists are compared in order,
      // so the pictures must also be drawn in this sequence, and it is the same for both layouts.
      QList<QPointF> imagenes;
      for (const Trazo& t : d.trazos)
        if (t.tipo == Trazo::Imagen && t.desde.y() > D) imagenes.append(t.desde);
      EXPECT_EQ(imagenes, (QList<QPointF>{{12.2, D + 10}, {26, D + 35}, {26, D + 60}, {36, D + 61}, {47, D + 61}}))
          << donde;
      const struct {
        double x;
        const char *euskera, *castellano;
      } productos[] = {{92, "60 ARDO BAREAK", "60 VINOS TRANQUILOS"},
                       {138, "61 ARDO APARDUNAK", "61 VINOS ESPUMOSOS"},
                       {184, "62 HARTZITUTAKO EDARI BAREAK", "62 BEBIDAS FERMENTADAS TRANQUILAS"},
                       {230, "63 HARTZITUTAKO EDARI APARDUNAK", "63 BEBIDAS FERMENTADAS ESPUMOSAS"}};
      for (const auto& p : productos) {
        VerEncabezado(d, p.euskera, p.x + 23, D + 4, true, donde);
        VerEncabezado(d, p.castellano, p.x + 23, D + 7, false, donde);
        VerEncabezado(d, "Bolumen erreala", p.x + 11.5, D + 13, true, donde);
        VerEncabezado(d, "Volumen real", p.x + 11.5, D + 16, false, donde);
        VerEncabezado(d, "Bolumen alkohol puru", p.x + 34.5, D + 13, true, donde);
        VerEncabezado(d, "Volumen alcohol puro", p.x + 34.5, D + 16, false, donde);
      }
      // Looking a heading up by its place would not notice a second one drawn elsewhere, so its
      // strokes are counted.
      EXPECT_EQ(Textos(d, "62 BEBIDAS FERMENTADAS TRANQUILAS").size(), 1) << donde;
    }
  }
}

TEST(Impresion553, EachEraLabelsItsRowsAndFromTwoThousandNineAddsOwnOperations) {
  for (const bool desde2009 : {true, false}) {
    Con553 bases;
    const DocumentoGrabado d = bases.imprimir(desde2009).first();
    const std::string donde = desde2009 ? "from 2009" : "before 2009";
    // The label's left edge and width add up to 92, where the amounts begin: 23 + 69 here, and 33
    // + 59 for the indented rows.
    VerBilingue(d, "(A) Hasierako izakina", "(A) Existencia inicial", 23, 69, D + 24, donde);
    VerBilingue(d, "(B) Fabrikatua", "(B) Fabricado", 23, 69, D + 30, donde);
    VerBilingue(d, "Inportazioa", "Importación", 33, 59, D + 48, donde);
    VerBilingue(d, "Zergapetuak", "Con impuesto", 33, 59, D + 54, donde);
    // The leading " / " tells this row's title from the "Operaciones interiores" label further
    // down, which stands on a line of its own.
    const auto interiores = Textos(d, " / Operaciones interiores");
    ASSERT_EQ(interiores.size(), 1) << donde;
    EXPECT_NEAR(interiores[0].desde.y(), D + 36, 0.01) << donde;
    for (const auto& [texto, centro, y] : std::initializer_list<std::tuple<const char*, double, double>>{
             {"Barruko eragiketak", 77.5, 58}, {"Operaciones interiores", 77.5, 60}, {"EBren gainerakoak", 77.5, 64},
             {"Resto U.E.", 77.5, 66}, {"Esportazioa", 77.5, 70}, {"exportación", 77.5, 72},
             {"Salbuetsiak", 70, 76}, {"Exentas", 70, 78}})
      VerEncabezado(d, texto, centro, D + y, false, donde);
    // The own operations take the letter (E) and the place at D + 83, so the final stock and the
    // difference move on to (F) and (G), and the rows after them stand 6 mm lower.
    if (desde2009) {
      VerBilingue(d, "(E) Eragiketa propioetan erabilia", "(E) Empleado en operaciones propias", 23, 69, D + 83,
                  donde);
      VerBilingue(d, "(F) Amaierako izakina", "(F) Existencia Final", 23, 69, D + 89, donde);
      VerBilingue(d, "(G) Diferentzia", "(G) Diferencia", 23, 69, D + 95, donde);
      VerBilingue(d, "Jasotako produktuak", "Recepciones", 23, 69, D + 101, donde);
    } else {
      EXPECT_FALSE(Buscar(d, "(E) Eragiketa propioetan erabilia")) << donde;
      VerBilingue(d, "(E) Amaierako izakina", "(E) Existencia Final", 23, 69, D + 83, donde);
      VerBilingue(d, "(F) Diferentzia", "(F) Diferencia", 23, 69, D + 89, donde);
      VerBilingue(d, "Jasotako produktuak", "Recepciones", 23, 69, D + 95, donde);
    }
  }
}

TEST(Impresion553, EachAmountEndsAtItsColumnOnItsRowZerosBlankAndNegativesSigned) {
  for (const bool desde2009 : {true, false}) {
    Con553 bases;
    const QList<DocumentoGrabado> docs = bases.imprimir(desde2009);
    ASSERT_EQ(docs.size(), 4);
    for (const DocumentoGrabado& d : docs) {
      const std::string donde = desde2009 ? "from 2009" : "before 2009";
      Ver(d, "1.234.567,50", Como::Derecha, 115, D + 25, "MS Sans Serif", 7, true, donde);
      // The difference is the 13th row from 2009: 25 + 12 * 6 = 97. Without the own operations it
      // is the 12th, at 91. Column 8 ends at 115 + 7 * 23 = 276.
      Ver(d, "-12,50", Como::Derecha, 276, D + (desde2009 ? 97 : 91), "MS Sans Serif", 7, true, donde);
      if (desde2009) Ver(d, "7,00", Como::Derecha, 161, D + 85, "MS Sans Serif", 7, true, donde);
      // Zero amounts print nothing, and before 2009 the own operations are not printed.
      QStringList esperados = {"1.234.567,50", "-12,50"};
      // The amounts are compared in order, and the row of own operations comes before that of the
      // difference.
      if (desde2009) esperados.insert(1, "7,00");
      EXPECT_EQ(Importes(d), esperados) << donde;
    }
  }
}

TEST(Impresion553, AnAmountWiderThanItsColumnPrintsWholeAndRunsLeftAcrossTheColumnLine) {
  for (const bool desde2009 : {true, false}) {
    Con553 bases;
    // The fourth row stands at 25 + 3 * 6 = 43 and column 2 reaches from 115 to 138. A double
    // holds this amount exactly, so its decimals print as 50.
    bases.r.valores["ERESTO2"] = 12345678901234.5;
    const DocumentoGrabado d = bases.imprimir(desde2009).first();
    const auto t = En(d, QStringLiteral("12.345.678.901.234,50"), Como::Derecha, 138, D + 43);
    ASSERT_TRUE(t) << desde2009;
    // The right edge stays at 138, so the text must begin left of 115, inside column 1.
    EXPECT_LT(XDe(*t, Como::Texto), 115) << desde2009;
  }
}

TEST(Impresion553, EveryCellOfEachRowPrintsAtItsColumnAndRow) {
  for (const bool desde2009 : {true, false}) {
    Con553 bases;
    // Each amount tells its row and column: row r, column k holds r,k.
    int r = 0;
    for (const char* fila : Filas) {
      ++r;
      // Row 3, column 4 holds 3.4 and prints as "3,40". No two cells share an amount, so a swapped
      // row or column is noticed.
      for (int k = 1; k <= 8; ++k) bases.r.valores[QString::fromLatin1(fila) + QString::number(k)] = r + k / 10.0;
    }
    const DocumentoGrabado d = bases.imprimir(desde2009).first();
    const std::string donde = desde2009 ? "from 2009" : "before 2009";
    double y = D + 25;
    r = 0;
    for (const char* fila : Filas) {
      ++r;
      // The row is skipped after `r` has been counted up but before `y` moves: the next row keeps
      // its own amounts, from 12,10, and takes the free place at D + 85.
      if (!desde2009 && std::string(fila) == "OPEPRO") continue;
      for (int k = 1; k <= 8; ++k)
        Ver(d, QStringLiteral("%1,%2").arg(r).arg(k * 10), Como::Derecha, 115 + 23 * (k - 1), y, "MS Sans Serif", 7,
            true, donde + " " + fila);
      y += 6;
    }
    // No amount is zero here, so every printed cell counts: 14 rows of 8, or 13 of 8 before 2009.
    EXPECT_EQ(Importes(d).size(), desde2009 ? 112 : 104) << donde;
  }
}

TEST(Impresion553, AReturnPrintedToPdfCarriesTheSectionOnEachPage) {
  Con553 bases;
  ImpresionAPdf salida("553.pdf");
  ASSERT_TRUE(ImprimirDeclaracion(bases.opciones(true), bases.rutina(true)));
  const QString texto = TextoPdf(salida.pdf);
  // The extracted text has one form feed per page, one page for each of the four copies.
  EXPECT_EQ(texto.count(QChar(u'\f')), 4);
  // The texts are chosen to occur once per page: "ESPUMOSAS" does not match the "ESPUMOSOS" of the
  // sparkling wines.
  for (const char* t : {"1.234.567,50", "-12,50", "7,00", "ESPUMOSAS", "Recepciones"})
    EXPECT_EQ(texto.count(QLatin1StringView(t)), 4) << t;
  std::string informe;
  EXPECT_TRUE(ComprobarPdf(salida.pdf, informe)) << informe;
  // The initial stock of column 1 ends at x 115 mm, on the line that closes its column.
  for (const PalabraPdf& w : PalabrasPdf(salida.pdf))
    if (w.texto == "1.234.567,50") {
      // PDF coordinates are in points, 72 to the inch of 25.4 mm, so 115 mm is about 326 points.
      EXPECT_NEAR(w.xMax * 25.4 / 72, 115, 0.6);
    }
}
