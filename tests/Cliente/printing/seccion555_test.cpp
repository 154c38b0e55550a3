/*
 * Checks the printed pages of a 555 return in its two layouts, from 2009 and before 2009. Con555
 * fills a return with zeros and blanks, each test overwrites what it needs, and then the return is
 * printed and the recorded pages are searched for texts, lines and fills at expected positions.
 * Positions are built from the top edge of each section plus an offset inside it, so one constant
 * moves a whole section. Values have to be set before the print that reads them. The last test
 * prints to a PDF file instead and reads its text back.
 */
#include <gtest/gtest.h>

#include "Hojas.h"
#include "LecturaPdf.h"
#include "printing/TrabajoImpresion.h"
#include "printing/produccion/ImprimirZunoProd.h"

using plataforma::Integer;

namespace {

// The order is that of the printed columns, two for each name: the name at index i fills columns
// 2i+1 and 2i+2. EXFIN, at index 5, gives columns 11 and 12, which end at x 201 and 216.
// Reordering the names moves the expected amounts.
const char* const Materias[] = {"EXINI", "EINTER", "ERESTO", "EIMPOR", "EMPL", "EXFIN", "DIFER", "RECEP"};
// In the order of the columns of the products in process, left to right; the cell test pairs them
// with its array `fines`. The bare name belongs to the first row and the name followed by 1 to the
// second.
const char* const Proceso[] = {"EXINI", "ENTR", "SBODEG", "SALMAC", "EXFIN", "DIFER"};
// One name for each column of the finished products, in printed order. Column k ends at 21 + 17k,
// so EIMPOR, the fifth, ends at x 106.
const char* const Elaborados[] = {"EXINI",  "ELAB",   "EINTER", "ERESTO", "EIMPOR", "SCONIMPPB", "SCONIMPC", "SINTER",
                                  "SRESTO", "SEXPOR", "SEXENT", "PROPIO", "EXFIN",  "DIFER",     "RECEP"};

// The raw-material amount of value column k (1 to 16: real volume, then
// litres of each quantity) and row n.
QString materia(int k, int n) {
  // Integer division pairs the columns and the parity picks the letter: k = 5, n = 3 gives index 2
  // and V, so PM_ERESTOV3, and k = 6 gives PM_ERESTOL3. A k outside 1 to 16 would read past the
  // array.
  return QStringLiteral("PM_") + QLatin1StringView(Materias[(k - 1) / 2]) + (k % 2 ? u'V' : u'L') + QString::number(n);
}
// k counts from 1 and the array from 0: k = 7, n = 2 gives PE_SCONIMPC2.
QString elaborado(int k, int n) { return QStringLiteral("PE_%1%2").arg(QLatin1StringView(Elaborados[k - 1])).arg(n); }

// A 555 return of the first quarter whose codes, keys and amounts are all zero or blank.
struct Con555 : BasesProduccion {
  Con555() : BasesProduccion("cl555") {
    // This assignment replaces the whole map, so it has to come before the loops that add the
    // amounts.
    r.valores = {{"DIRESTAB", "CL/ FABRICA 3 BILBO"}, {"CAE", "ES00048WB001Z"}, {"PPE_CLAVE", ""}, {"PPE_CLAVE1", ""}};
    for (int n = 1; n <= 5; ++n) {
      r.valores[QStringLiteral("PM_MATERIA%1").arg(n)] = Integer{0};
      r.valores[QStringLiteral("PE_CLAVE%1").arg(n)] = Integer{0};
      // The grade is one blank and not an empty text. It is printed right after the code, which is
      // why a code without a grade is expected as "7 " and a row with neither as " ".
      r.valores[QStringLiteral("PE_GRADO%1").arg(n)] = QStringLiteral(" ");
      for (int k = 1; k <= 16; ++k) r.valores[materia(k, n)] = 0.0;
      for (int k = 1; k <= 15; ++k) r.valores[elaborado(k, n)] = 0.0;
    }
    // Both rows are filled whatever the era, because the same return is printed in both layouts
    // and the older one shows just the first row.
    for (const char* p : Proceso) {
      r.valores[QStringLiteral("PPE_") + QLatin1StringView(p)] = 0.0;
      r.valores[QStringLiteral("PPE_") + QLatin1StringView(p) + u'1'] = 0.0;
    }
  }
  // The known return: raw material 1 (code 3) with an opening stock of
  // 1.234,50, raw material 2 with a closing stock of 10.000.000,00, raw
  // material 3 (no code) with a difference of -2,25 litres,
  // receptions of 12.345.678,90 litres of raw material 5; products in
  // process OC (opening stock 100,00, difference -1,50) and CV (closing stock
  // 10.000.000,00); finished products 12B (opening stock 50,00), A (grade
  // without a code), 7 (a code without a grade), a difference of -3,00 of
  // product 4 (neither code nor grade) and receptions of 10.000.000,00 of
  // product 5.
  void conocida() {
    // These values go on top of the constructor's, so whatever is not named here stays zero or
    // blank. The four raw-material amounts sit in columns 1, 11, 14 and 16, which end at x 51,
    // 201, 246 and 276.
    r.valores["PM_MATERIA1"] = Integer{3};
    r.valores["PM_EXINIV1"] = 1234.5;
    r.valores["PM_EXFINV2"] = 10000000.0;
    r.valores["PM_DIFERL3"] = -2.25;
    r.valores["PM_RECEPL5"] = 12345678.9;
    r.valores["PPE_CLAVE"] = QStringLiteral("OC");
    r.valores["PPE_EXINI"] = 100.0;
    r.valores["PPE_DIFER"] = -1.5;
    r.valores["PPE_CLAVE1"] = QStringLiteral("CV");
    r.valores["PPE_EXFIN1"] = 10000000.0;
    r.valores["PE_CLAVE1"] = Integer{12};
    r.valores["PE_GRADO1"] = QStringLiteral("B");
    r.valores["PE_EXINI1"] = 50.0;
    // PE_CLAVE2 stays 0 and PE_GRADO3 stays blank, so row 2 has a grade alone and row 3 a code
    // alone.
    r.valores["PE_GRADO2"] = QStringLiteral("A");
    r.valores["PE_CLAVE3"] = Integer{7};
    r.valores["PE_DIFER4"] = -3.0;
    r.valores["PE_RECEP5"] = 10000000.0;
  }
};

// The sections' top edges: raw materials, products in process, finished products.
constexpr double D = 59, E = 101;
// The finished products start 1 below the products in process, whose height depends on the era:
// 101 + 21 + 1 = 123 with two rows, 101 + 17 + 1 = 119 with one.
double F(bool desde2009) { return desde2009 ? 123 : 119; }

std::string era(bool desde2009) { return desde2009 ? "from 2009" : "before 2009"; }

// The x values are page positions, while the y values count from the top edge of the section.
struct Tramo {
  double x1, y1, x2, y2;
};
// Upright lines at each x from y1 to y2.
std::vector<Tramo> verticales(std::initializer_list<double> xs, double y1, double y2) {
  std::vector<Tramo> t;
  for (double x : xs) t.push_back({x, y1, x, y2});
  return t;
}
// `desp` is the section's top edge and shifts the y values alone. A failure message shows the
// offsets as written in the test, without `desp`, so they can be looked up there directly.
void verLineas(const DocumentoGrabado& d, const std::vector<Tramo>& tramos, double desp, const std::string& donde) {
  for (const Tramo& t : tramos)
    EXPECT_TRUE(Linea(d, t.x1, desp + t.y1, t.x2, desp + t.y2))
        << donde << " line " << t.x1 << "," << t.y1 << " to " << t.x2 << "," << t.y2;
}

}  // namespace

TEST(Impresion555, EachEraDrawsItsThreeSectionsWithTitlesFillsFramesAndLinesOnEveryCopy) {
  for (const bool desde2009 : {true, false}) {
    Con555 bases;
    const QList<DocumentoGrabado> docs = bases.imprimir(desde2009);
    ASSERT_EQ(docs.size(), 4);
    // Height of the products in process: 13 of title and headings plus one row of 4 before 2009 or
    // two from 2009.
    const double f = F(desde2009), alto5 = desde2009 ? 21 : 17;
    for (int k = 0; k < 4; ++k) {
      const DocumentoGrabado& d = docs[k];
      const std::string donde = era(desde2009) + " copy " + std::to_string(k);
      // Raw materials.
      EXPECT_TRUE(Recuadro(d, 10, D, 276, D + 41)) << donde;
      // The fills are expected 0.1 inside the lines around them, here from 10.1 to 275.9 within a
      // frame from 10 to 276.
      EXPECT_TRUE(Rellenado(d, 10.1, D + 0.1, 275.9, D + 4.9, 0xE0E0E0)) << donde;
      EXPECT_TRUE(Rellenado(d, 10.1, D + 5.1, 275.9, D + 20.9, 0xE8E8E8)) << donde;
      // An upright line starts at the heading level where its columns part: 5 between the main
      // groups, 9 between the kinds of entries, and 13 between the volume and the litres of one
      // quantity.
      std::vector<Tramo> lineas = verticales({36, 66, 156, 186, 216, 246}, 5, 41);
      for (const Tramo& t : verticales({96, 126}, 9, 41)) lineas.push_back(t);
      for (const Tramo& t : verticales({51, 81, 111, 141, 171, 201, 231, 261}, 13, 41)) lineas.push_back(t);
      for (const Tramo& t : std::initializer_list<Tramo>{{10, 5, 276, 5}, {66, 9, 156, 9}, {36, 13, 276, 13}})
        lineas.push_back(t);
      // The headings end at 21 and the five rows are 4 high. The last one ends at 41 on the frame,
      // so it needs no line of its own.
      for (double y : {21, 25, 29, 33, 37}) lineas.push_back({10, y, 276, y});
      verLineas(d, lineas, D, donde + " raw materials");
      VerBilingue(d, "4 lehengaiak", "4 Primeras materias", 10, 276, D + 1, donde, {"Arial", 7, true, false});
      // Products in process: a key column and a second row from 2009.
      EXPECT_TRUE(Recuadro(d, 10, E, 276, E + alto5)) << donde;
      EXPECT_TRUE(Rellenado(d, 10.1, E + 0.1, 275.9, E + 4.9, 0xE0E0E0)) << donde;
      EXPECT_TRUE(Rellenado(d, 10.1, E + 5.1, 275.9, E + 12.9, 0xE8E8E8)) << donde;
      lineas = verticales({60, 110, 186, 236}, 5, alto5);
      lineas.push_back({148, 10, 148, alto5});
      for (const Tramo& t : std::initializer_list<Tramo>{{10, 5, 276, 5}, {110, 9, 186, 9}, {10, 13, 276, 13}})
        lineas.push_back(t);
      verLineas(d, lineas, E, donde + " products in process");
      // EXPECT_EQ against the era checks both ways: the key column's edge and the line between the
      // two rows must be there from 2009 and must be missing before.
      EXPECT_EQ(Linea(d, 25, E + 5, 25, E + 21), desde2009) << donde;
      EXPECT_EQ(Linea(d, 10, E + 17, 276, E + 17), desde2009) << donde;
      VerBilingue(d, "5 Elaborazio prozesuan dauden produktuak", "5 Productos en proceso de fabricación", 10, 276,
                  E + 1, donde, {"MS Sans Serif", 7, true, false});
      // Finished products.
      EXPECT_TRUE(Recuadro(d, 10, f, 276, f + 45)) << donde;
      EXPECT_TRUE(Rellenado(d, 10.1, f + 0.1, 275.9, f + 4.9, 0xE0E0E0)) << donde;
      EXPECT_TRUE(Rellenado(d, 10.1, f + 5.1, 275.9, f + 24.9, 0xE8E8E8)) << donde;
      // Columns are 17 wide from x 21 on, and again the start of each line follows the nesting of
      // the headings: 5, 9, 13 or 17.
      lineas = verticales({21, 38, 55, 106, 208, 225, 242, 259}, 5, 45);
      for (const Tramo& t : verticales({72, 89, 191}, 13, 45)) lineas.push_back(t);
      for (const Tramo& t : verticales({123, 157, 174}, 17, 45)) lineas.push_back(t);
      lineas.push_back({140, 9, 140, 45});
      for (const Tramo& t : std::initializer_list<Tramo>{
               {10, 5, 276, 5}, {55, 13, 106, 13}, {106, 9, 208, 9}, {106, 17, 191, 17}, {140, 13, 208, 13}})
        lineas.push_back(t);
      for (double y : {25, 29, 33, 37, 41}) lineas.push_back({10, y, 276, y});
      verLineas(d, lineas, f, donde + " finished products");
      VerBilingue(d, "6 Elaboratutako produktuak", "6 Productos elaborados", 10, 276, f + 1, donde,
                  {"MS Sans Serif", 7, true, false});
      // The landscape page has no caption pictures below its header and identification.
      for (const Trazo& t : d.trazos) EXPECT_FALSE(t.tipo == Trazo::Imagen && t.desde.y() > D) << donde;
    }
  }
}

TEST(Impresion555, EveryHeadingOfEachEraStandsInItsBandInItsFontWhateverTheInterfaceLanguage) {
  // A single line of a heading: `centro` is the middle of its column on the page and `y` counts
  // from the section's top edge, which travels beside it as the second member of the pair in
  // `lineas`.
  struct Linea1 {
    const char* texto;
    double centro, y;
    bool cursiva;
  };
  // A heading in both languages over a column given by its left edge and width. Unlike in Linea1,
  // `y` is already a page position with the section's top edge added.
  struct Par {
    const char *euskera, *castellano;
    double x, ancho, y;
  };
  for (const plataforma::Integer idioma : {0, 1000})
    for (const bool desde2009 : {true, false}) {
      Con555 bases;
      // Has to exist before the print and live through it. The expected headings below are the
      // same for both values, so a heading that followed the interface language would fail.
      const Idioma interfaz(idioma);
      const DocumentoGrabado d = bases.imprimir(desde2009).first();
      const std::string donde = era(desde2009) + (idioma ? " in Basque" : " in Spanish");
      const double f = F(desde2009);
      // The centres come from the column lines of the drawing test: the finished products' first
      // column runs from 21 to 38, so its headings centre on 29.5, and the untaxed-free group from
      // 106 to 140 centres on 123.
      std::vector<std::pair<Linea1, double>> lineas = {
          {{"Gakoa", 23, 10, true}, D},
          {{"Clave", 23, 13, false}, D},
          {{"HASIERAKO IZAKINA (A)", 51, 6, true}, D},
          {{"EXISTENCIA INICIAL (A)", 51, 9, false}, D},
          {{"ERABILIA (C)", 171, 6, true}, D},
          {{"EMPLEADO (C)", 171, 9, false}, D},
          {{"AMAIERAKO IZAKINA (D)", 201, 6, true}, D},
          {{"EXISTENCIA FINAL (D)", 201, 9, false}, D},
          {{"DIFERENTZIA (E)", 231, 6, true}, D},
          {{"DIFERENCIA (E)", 231, 9, false}, D},
          {{"JASOTAKO PRODUKTUAK", 261, 6, true}, D},
          {{"RECEPCIONES", 261, 9, false}, D},
          {{desde2009 ? "Barruko eragiketak" : "Barruko erag.", 81, 9, false}, D},
          {{desde2009 ? "Operaciones interiores" : "Operac. interiores", 81, 11, false}, D},
          {{"Gakoa", 15.5, 13, true}, f},
          {{"Clave", 15.5, 15, false}, f},
          {{"HASIERAKO", 29.5, 8, true}, f},
          {{desde2009 ? "IZAKINAK (A)" : "IZAKINA (A)", 29.5, 10, true}, f},
          {{"EXISTENCIA", 29.5, 15, false}, f},
          {{"INICIAL (A)", 29.5, 17, false}, f},
          {{"FABRIKATUA (B)", 46.5, 13, true}, f},
          {{"FABRICADO (B)", 46.5, 15, false}, f},
          {{"SARRERAK (C)", 80.5, 7, true}, f},
          {{"ENTRADAS (C)", 80.5, 9, false}, f},
          {{"Barruko erag.", 63.5, 16, true}, f},
          {{"Op. interiores", 63.5, 18, false}, f},
          {{"EBren gain.", 80.5, 16, true}, f},
          {{"Resto UE", 80.5, 18, false}, f},
          {{"Inportazioa", 97.5, 16, true}, f},
          {{"Importación", 97.5, 18, false}, f},
          {{"ZERGAPETUAK", 123, 11, true}, f},
          {{"CON IMPUESTO", 123, 13, false}, f},
          {{"Pen. eta Bal.", 114.5, 19, true}, f},
          {{"Peníns. e Bal.", 114.5, 21, false}, f},
          {{"Kanariak", 131.5, 19, true}, f},
          {{"Canarias", 131.5, 21, false}, f},
          {{"Barruko erag.", 148.5, 19, true}, f},
          {{"Op. Interiores", 148.5, 21, false}, f},
          {{"EBren gain.", 165.5, 19, true}, f},
          {{"Resto UE", 165.5, 21, false}, f},
          {{"Esportazioa", 182.5, 19, true}, f},
          {{"Exportacion", 182.5, 21, false}, f},
          {{"SALBUETSIAK", 199.5, 15, true}, f},
          {{"EXENTAS", 199.5, 18, false}, f},
          {{"ERABILIA", 216.5, 7, true}, f},
          {{"eragiketa", 216.5, 9, true}, f},
          {{"propioetan (E)", 216.5, 11, true}, f},
          {{"EMPLEADO en", 216.5, 14, false}, f},
          {{"operaciones", 216.5, 16, false}, f},
          {{"propias (E)", 216.5, 18, false}, f},
          {{"AMAIERAKO", 233.5, 8, true}, f},
          {{"IZAKINA (F)", 233.5, 10, true}, f},
          {{"EXISTENCIA", 233.5, 15, false}, f},
          {{"FINAL (F)", 233.5, 17, false}, f},
          {{"DIFERENTZIA (G)", 250.5, 13, true}, f},
          {{"DIFERENCIA (G)", 250.5, 15, false}, f},
          {{"RECEPCIONES", 267.5, 17, false}, f},
      };
      for (int k = 1; k <= 16; ++k) {
        // Middle of a column 15 wide: 43.5 for k = 1 and 268.5 for k = 16.
        const double centro = 36 + 15 * (k - 1) + 7.5;
        lineas.push_back({{k % 2 ? "Bol. erreal." : "Litro absol.", centro, 14, true}, D});
        lineas.push_back({{k % 2 ? "Vol. real" : "Litros absol.", centro, 16, false}, D});
      }
      std::vector<Par> pares = {
          {"SARRERAK (B)", "ENTRADAS (B)", 66, 90, D + 6},
          {"EBren gain.", "Resto UE", 96, 30, D + 9},
          {"Inportazioa", "Importación", 126, 30, D + 9},
          {"SARRERAK (B)", "ENTRADAS (B)", 60, 50, E + 8},
          {"IRTEERAK (C)", "SALIDAS (C)", 110, 76, E + 6},
          {"Beste upeldegi batzuetara", "A otras bodegas", 110, 38, E + 10},
          {"AMAIERAKO IZAKINA (D)", "EXISTENCIA FINAL (D)", 186, 50, E + 8},
          {"DIFERENTZIA (E)", "DIFERENCIA (E)", 236, 40, E + 8},
          {"IRTEERAK (D)", "SALIDAS (D)", 106, 102, f + 6},
          {"ZERGAPETU GABEAK", "SIN IMPUESTO", 140, 68, f + 10},
          {desde2009 ? "ETENDURA ERREGIMENA" : "SUSPENTSIO ERREGIMENA", "REGIMEN SUSPENSIVO", 140, 51, f + 14},
      };
      // From 2009 the key column takes x 10 to 25 and leaves 25 to 60 to the opening stock, hence
      // the centres 17.5 and 42.5. Before, the opening stock spans the whole 10 to 60. The second
      // column of outgoings and the last heading of the finished products also change their
      // wording.
      if (desde2009) {
        for (const Linea1& l : {Linea1{"GAKOA", 17.5, 6, true}, Linea1{"HASIERAKO IZAKINA (A)", 42.5, 6, true},
                                Linea1{"CLAVE", 17.5, 10, false}, Linea1{"EXISTENCIA INICIAL (A)", 42.5, 10, false}})
          lineas.push_back({l, E});
        lineas.push_back({{"JASOTAKOAK", 267.5, 14, true}, f});
        pares.push_back({"Produkzio prozesua", "A proceso productivo", 148, 38, E + 10});
      } else {
        lineas.push_back({{"JASOTAKO", 267.5, 12, true}, f});
        lineas.push_back({{"PRODUKTUAK", 267.5, 14, true}, f});
        pares.push_back({"HASIERAKO IZAKINA (A)", "EXISTENCIA INICIAL (A)", 10, 50, E + 8});
        pares.push_back({"Biltegira", "A almacén", 148, 38, E + 10});
      }
      for (const auto& [l, desp] : lineas) VerEncabezado(d, l.texto, l.centro, desp + l.y, l.cursiva, donde);
      for (const Par& p : pares) VerBilingue(d, p.euskera, p.castellano, p.x, p.ancho, p.y, donde);
      // The Spanish entries of the products in process read "ENTRADAS".
      for (const Trazo& t : d.trazos) EXPECT_FALSE(t.texto.contains(u"ESTRADAS")) << donde;
      // The productive-process heading must appear once from 2009 and not at all before, where the
      // warehouse heading takes its place.
      EXPECT_EQ(Textos(d, "Produkzio prozesua").size(), desde2009 ? 1 : 0) << donde;
    }
}

TEST(Impresion555, EveryCellOfEachEraPrintsAtItsColumnAndRow) {
  for (const bool desde2009 : {true, false}) {
    Con555 bases;
    // Each amount tells its place: row n, column k holds n,k (k in hundredths).
    for (int n = 1; n <= 5; ++n) {
      // Row 3, column 14 holds 3.14 and is expected as "3,14". Raw materials and finished products
      // share these values, so the position, not the text, tells the two sections apart.
      for (int k = 1; k <= 16; ++k) bases.r.valores[materia(k, n)] = n + k / 100.0;
      for (int k = 1; k <= 15; ++k) bases.r.valores[elaborado(k, n)] = n + k / 100.0;
    }
    int k = 0;
    for (const char* p : Proceso) {
      ++k;
      // The hundreds keep these amounts distinct from those of the other sections: 100,01 to
      // 100,06 in the first row and 200,01 to 200,06 in the second.
      bases.r.valores[QStringLiteral("PPE_") + QLatin1StringView(p)] = 100 + k / 100.0;
      bases.r.valores[QStringLiteral("PPE_") + QLatin1StringView(p) + u'1'] = 200 + k / 100.0;
    }
    const DocumentoGrabado d = bases.imprimir(desde2009).first();
    const std::string donde = era(desde2009);
    // The column is padded to two digits, as an amount prints its decimals: row 3, column 4 gives
    // "3,04".
    const auto importe = [](int n, int k) { return QStringLiteral("%1,%2").arg(n).arg(k, 2, 10, QChar(u'0')); };
    const double f = F(desde2009);
    for (int n = 1; n <= 5; ++n) {
      for (int k = 1; k <= 16; ++k)
        Ver(d, importe(n, k), Como::Derecha, 36 + 15 * k, D + 23 + 4 * (n - 1), "MS Sans Serif", 7, true,
            donde + " raw materials");
      for (int k = 1; k <= 15; ++k)
        Ver(d, importe(n, k), Como::Derecha, 21 + 17 * k, f + 23 + 4 * n, "MS Sans Serif", 7, true,
            donde + " finished products");
    }
    // Right ends of the six columns. They are written out because the columns differ in width and
    // the amounts stop 1 or 2 short of the line to their right.
    const double fines[] = {59, 109, 147, 185, 234, 275};
    for (int j = 0; j < 6; ++j) {
      Ver(d, importe(100, j + 1), Como::Derecha, fines[j], E + 15, "MS Sans Serif", 7, true, donde);
      // The second row holds amounts in both eras, so before 2009 this proves that they are left
      // out and not merely zero.
      EXPECT_EQ(En(d, importe(200, j + 1), Como::Derecha, fines[j], E + 19).has_value(), desde2009) << donde;
    }
    // The total catches amounts printed anywhere else: 5 rows of 16, 5 rows of 15 and 6 for each
    // row in process, 167 from 2009 and 161 before.
    EXPECT_EQ(Importes(d).size(), 80u + 75u + (desde2009 ? 12u : 6u)) << donde;
  }
}

TEST(Impresion555, AKnownReturnPrintsItsCodesKeysAndGradesZerosBlankAndNegativesSignedOnEveryCopy) {
  for (const bool desde2009 : {true, false}) {
    Con555 bases;
    bases.conocida();
    const QList<DocumentoGrabado> docs = bases.imprimir(desde2009);
    ASSERT_EQ(docs.size(), 4);
    const double f = F(desde2009);
    for (int k = 0; k < 4; ++k) {
      const DocumentoGrabado& d = docs[k];
      const std::string donde = era(desde2009) + " copy " + std::to_string(k);
      // Positions follow the formulas of the cell test: PM_DIFERL3 is column 14 of row 3, so it
      // ends at 36 + 15 * 14 = 246 with y D + 23 + 4 * 2 = D + 31.
      VerTodos(d,
               {{"3", Como::Centrado, 23, D + 21.5, "MS Sans Serif", 7, true},
                {"1.234,50", Como::Derecha, 51, D + 23, "MS Sans Serif", 7, true},
                {"10.000.000,00", Como::Derecha, 201, D + 27, "MS Sans Serif", 7, true},
                {"-2,25", Como::Derecha, 246, D + 31, "MS Sans Serif", 7, true},
                {"12.345.678,90", Como::Derecha, 276, D + 39, "MS Sans Serif", 7, true},
                {"100,00", Como::Derecha, 59, E + 15, "MS Sans Serif", 7, true},
                {"-1,50", Como::Derecha, 275, E + 15, "MS Sans Serif", 7, true},
                {"12B", Como::Centrado, 16.5, f + 25.5, "MS Sans Serif", 7, true},
                {"A", Como::Centrado, 16.5, f + 29.5, "MS Sans Serif", 7, true},
                {"7 ", Como::Centrado, 16.5, f + 33.5, "MS Sans Serif", 7, true},
                {" ", Como::Centrado, 16.5, f + 37.5, "MS Sans Serif", 7, true},
                {"50,00", Como::Derecha, 38, f + 27, "MS Sans Serif", 7, true},
                {"-3,00", Como::Derecha, 259, f + 39, "MS Sans Serif", 7, true},
                {"10.000.000,00", Como::Derecha, 276, f + 43, "MS Sans Serif", 7, true}},
               donde);
      // The list is compared whole and in order, so it must grow section by section: raw
      // materials, products in process, finished products.
      QStringList esperados = {"1.234,50", "10.000.000,00", "-2,25", "12.345.678,90", "100,00", "-1,50"};
      if (desde2009) {
        VerTodos(d,
                 {{"OC", Como::Centrado, 17.5, E + 13.5, "MS Sans Serif", 7, true},
                  {"CV", Como::Centrado, 17.5, E + 17.5, "MS Sans Serif", 7, true},
                  {"10.000.000,00", Como::Derecha, 234, E + 19, "MS Sans Serif", 7, true}},
                 donde);
        // The closing stock of process CV stands in the second row, so it counts from 2009 alone.
        // It must be added here, ahead of the finished products' amounts.
        esperados.append("10.000.000,00");
      } else {
        // The return carries both keys, but the layout before 2009 has no key column to show them.
        EXPECT_FALSE(Buscar(d, "OC")) << donde;
        EXPECT_FALSE(Buscar(d, "CV")) << donde;
      }
      esperados << "50,00" << "-3,00" << "10.000.000,00";
      // Equality also shows that the zero amounts stay blank, as an extra amount would lengthen
      // the list.
      EXPECT_EQ(Importes(d), esperados) << donde;
      // The codes of the raw materials without one print nothing.
      for (const Trazo& t : d.trazos)
        EXPECT_FALSE(t.texto == "0" && t.desde.y() > D && t.desde.y() < D + 41) << donde;
    }
  }
}

TEST(Impresion555, AnAmountWiderThanItsColumnPrintsWholeAndRunsLeftAcrossTheColumnLine) {
  Con555 bases;
  bases.conocida();
  const DocumentoGrabado d = bases.imprimir(true).first();
  // Each entry gives the text, its right end, its y and the left line of its column: column 11
  // runs from 186 to 201 and column 16 from 261 to 276.
  for (const auto& [texto, derecha, y, izquierdaColumna] :
       std::initializer_list<std::tuple<const char*, double, double, double>>{
           {"10.000.000,00", 201, D + 27, 186}, {"12.345.678,90", 276, D + 39, 261}}) {
    const auto t = En(d, QString::fromLatin1(texto), Como::Derecha, derecha, y);
    // Stops the test when the text is not found, because the next line dereferences the result.
    ASSERT_TRUE(t) << texto;
    EXPECT_LT(XDe(*t, Como::Texto), izquierdaColumna) << texto;
  }
}

TEST(Impresion555, EachEraPrintedToPdfCarriesItsSectionsWholeOnEachPage) {
  for (const bool desde2009 : {true, false}) {
    Con555 bases;
    bases.conocida();
    ImpresionAPdf salida("555.pdf");
    ASSERT_TRUE(ImprimirDeclaracion(bases.opciones(desde2009),
                                    bases.rutina(desde2009)));
    const QString texto = TextoPdf(salida.pdf);
    // The extracted text holds one form feed for each page. The counts below run over the whole
    // text, so three ENTRADAS, one for each section, must give 12.
    EXPECT_EQ(texto.count(QChar(u'\f')), 4);
    // Each text as often on each of the four pages.
    for (const auto& [t, veces] : std::initializer_list<std::pair<const char*, int>>{
             {"1.234,50", 1}, {"-2,25", 1}, {"12.345.678,90", 1}, {"12B", 1}, {"lehengaiak", 1},
             {"ENTRADAS", 3}, {"RECEPCIONES", 2}, {"10.000.000,00", desde2009 ? 3 : 2}})
      EXPECT_EQ(texto.count(QString::fromUtf8(t)), 4 * veces) << t;
    std::string informe;
    EXPECT_TRUE(ComprobarPdf(salida.pdf, informe)) << informe;
    // The raw materials' widest amount ends on the frame and reads whole past its column's left line.
    int vistos = 0;
    for (const PalabraPdf& w : PalabrasPdf(salida.pdf))
      if (w.texto == "12.345.678,90") {
        ++vistos;
        // PDF coordinates are in points, 72 to the inch, and become millimetres here. The 0.6
        // allows for small differences between the nominal right edge and the extracted word box.
        EXPECT_NEAR(w.xMax * 25.4 / 72, 276, 0.6);
        EXPECT_LT(w.xMin * 25.4 / 72, 261);
      }
    // Without this count the loop would pass even if the amount were never found as one whole
    // word.
    EXPECT_EQ(vistos, 4);
  }
}
