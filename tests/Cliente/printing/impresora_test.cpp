/*
 * Checks the printing class by drawing into a Grabacion, which keeps a finished document as a list
 * of strokes whose text, font, colour and corners can be read back. The drawing tests draw first,
 * call FinDocumento and only then inspect the recording, since a document not ended is not kept.
 * Expected text positions are in millimetres and are worked out from the widths and heights the
 * printer itself measures, so they do not depend on the exact metrics of the installed font.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "Hojas.h"
#include "printing/Impresora.h"

namespace {

// A wrong count is reported without stopping the test, so first() still needs at least one
// recorded document. The result is a reference, so the recording has to outlive it.
const DocumentoGrabado& unico(const Grabacion& g) {
  EXPECT_EQ(g.documentos().size(), 1);
  return g.documentos().first();
}

}  // namespace

TEST(Impresora, TheFormsFacesArePrintedInTheirInstalledLiberationTwins) {
  for (const auto& [nombre, familia] : {std::pair{"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},
                                        {"Times New Roman", "Liberation Serif"}}) {
    const QFont f = FuenteQt({QString::fromLatin1(nombre), 9, false, false});
    EXPECT_EQ(QFontInfo(f).family(), QLatin1String(familia)) << nombre;
  }
}

TEST(Impresora, TextsAreMeasuredInTheCurrentFontWhichStaysFromCallToCall) {
  Grabacion g;
  Impresora p(g);
  p.FontName(QStringLiteral("Arial"));
  p.FontSize(8);
  const double ancho8 = p.TextWidth(QStringLiteral("Likidazioa"));
  p.FontSize(16);
  // Twice the points must give twice the width; the allowance, a hundredth of the 8 point width,
  // leaves room for rounding in the metrics.
  EXPECT_NEAR(p.TextWidth(QStringLiteral("Likidazioa")), 2 * ancho8, 0.01 * ancho8);
  const double arial = p.TextWidth(QStringLiteral("Likidazioa"));
  p.FontName(QStringLiteral("Times New Roman"));
  EXPECT_NE(p.TextWidth(QStringLiteral("Likidazioa")), arial);
  p.FontBold(true);
  p.ImprimirTexto(20, 30, QStringLiteral("uno"));
  p.ImprimirTexto(20, 40, QStringLiteral("dos"));
  p.FinDocumento();
  const DocumentoGrabado& d = unico(g);
  // No setter is called between the two texts, so the second one shows that face, size and bold
  // outlast a print call.
  for (const char* t : {"uno", "dos"}) {
    const Fuente f = Buscar(d, QString::fromLatin1(t))->fuente;
    EXPECT_EQ(f, (Fuente{QStringLiteral("Times New Roman"), 16, true, false})) << t;
  }
  // 16 points are 5.64 mm; a line is a little higher.
  EXPECT_GT(p.TextHeight(QStringLiteral("x")), 16 * 25.4 / 72);
  EXPECT_LT(p.TextHeight(QStringLiteral("x")), 1.3 * 16 * 25.4 / 72);
}

TEST(Impresora, ThePrimitivesPlaceTheirTextsAsTheFormsSay) {
  Grabacion g;
  Impresora p(g);
  p.FontSize(10);
  const QString t = QStringLiteral("Ordaintzeko kuota");
  const double w = p.TextWidth(t), h = p.TextHeight(t);
  p.ImprimirDerecha(100, 50, t);
  p.ImprimirIzquierda(100, 60, t);
  p.ImprimirCentrado(10, 70, 20, t);  // wider than its band: it starts left of x
  p.ImprimirTexto(5, 80, QString());
  p.FinDocumento();
  const QList<Trazo> textos = Textos(unico(g), t);
  ASSERT_EQ(textos.size(), 3);
  // Right-aligned text ends at x, so it starts one text width to the left. Its y is raised by 0.35
  // of the text height, and the left-aligned text gets the same raise.
  EXPECT_NEAR(textos[0].desde.x(), 100 - w, 1e-6);
  EXPECT_NEAR(textos[0].desde.y(), 50 - 0.35 * h, 1e-6);
  EXPECT_NEAR(textos[1].desde.x(), 100, 1e-6);
  EXPECT_NEAR(textos[1].desde.y(), 60 - 0.35 * h, 1e-6);
  // The band runs from 10 to 30, so the text is centred on 20; here y is used as given, without
  // the raise.
  EXPECT_NEAR(textos[2].desde.x(), 20 - w / 2, 1e-6);
  EXPECT_LT(textos[2].desde.x(), 10);
  EXPECT_NEAR(textos[2].desde.y(), 70, 1e-6);
  // An empty text is recorded as a stroke of its own, so a cell printed blank can be told from one
  // that was not printed.
  EXPECT_EQ(Textos(unico(g), QString()).size(), 1);
}

TEST(Impresora, BilingualTextsPrintTheBasqueInItalicsAndLeaveItalicsOff) {
  Grabacion g;
  Impresora p(g);
  p.FontSize(8);
  const QString eus = QStringLiteral("Hasierako izakina"), cas = QStringLiteral("Existencia inicial");
  const double h = p.TextHeight(eus);
  // Measured with italics off: the centred variant finds its start from this upright width,
  // although the Basque half is then printed in italics.
  const double anchoTodo = p.TextWidth(eus + QStringLiteral(" / ") + cas);
  p.FontItalic(true);
  const double anchoEuskera = p.TextWidth(eus), anchoConBlanco = p.TextWidth(eus + u' ');
  p.FontItalic(false);
  p.ImprimirBilingue(12, 40, eus, cas);
  EXPECT_FALSE(p.fuente().cursiva);
  p.ImprimirBilingueCentrado(23, 50, 69, eus, cas);
  EXPECT_FALSE(p.fuente().cursiva);
  p.FinDocumento();
  const DocumentoGrabado& d = unico(g);
  const QList<Trazo> euskera = Textos(d, eus);
  ASSERT_EQ(euskera.size(), 2);
  EXPECT_TRUE(euskera[0].fuente.cursiva);
  EXPECT_NEAR(euskera[0].desde.y(), 40 - 0.35 * h, 1e-6);
  // The left-aligned variant counts the blank before the slash with the italic half, while the
  // centred one prints it with the upright half; hence the two different search texts and widths.
  const Trazo castellano = *Buscar(d, QStringLiteral("/ ") + cas);
  EXPECT_FALSE(castellano.fuente.cursiva);
  EXPECT_NEAR(castellano.desde.x(), 12 + anchoConBlanco, 1e-6);
  // The band starts at 23 and is 69 wide, so its middle is 57.5.
  EXPECT_NEAR(euskera[1].desde.x(), 23 + 69 / 2.0 - anchoTodo / 2, 1e-6);
  EXPECT_NEAR(Buscar(d, QStringLiteral(" / ") + cas)->desde.x(), euskera[1].desde.x() + anchoEuskera, 1e-6);
}

TEST(Impresora, RunsOfLinesCountRoundedHalvesToEvenAndMoveTheCallersY) {
  struct Caso {
    double n;
    int lineas;
  };
  // The halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, and a negative count draws
  // nothing.
  for (const Caso c : {Caso{3, 3}, {2.5, 2}, {3.5, 4}, {0, 0}, {-1, 0}}) {
    Grabacion g;
    Impresora p(g);
    double y = 100;
    p.DibujarLineasHorizontales(10, c.n, 6, y, 192);
    // This extra line gives the document a stroke even when the run is empty, which is why the
    // count below is one higher.
    p.DibujarLinea(0, 0, 1, 1);
    p.FinDocumento();
    EXPECT_EQ(unico(g).trazos.size(), c.lineas + 1) << c.n;
    EXPECT_DOUBLE_EQ(y, 100 + 6 * c.lineas) << c.n;
  }
  Grabacion g;
  Impresora p(g);
  p.DibujarLineasVerticales(130, 4, 7.3, 60, 65);
  p.FinDocumento();
  const QList<Trazo>& t = unico(g).trazos;
  ASSERT_EQ(t.size(), 4);
  const double xs[] = {130, 137.3, 144.6, 151.9};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(t[i].desde.x(), xs[i], 1e-4);
    EXPECT_DOUBLE_EQ(t[i].desde.y(), 60);
    EXPECT_DOUBLE_EQ(t[i].hasta.y(), 65);
  }
}

TEST(Impresora, BoxesFillsAndPicturesAreKeptWithTheirCorners) {
  Grabacion g;
  Impresora p(g);
  p.DibujarRecuadroRelleno(10.1, 35.1, 50, 50.9, 0xE0E0E0);
  // The corners are given bottom right first, yet the box is found below by its top left and
  // bottom right.
  p.DibujarRecuadro(192, 42, 10, 14);
  // A box of no height is found as a plain line.
  p.DibujarRecuadro(10, 20, 100, 20);
  QImage imagen(425, 425, QImage::Format_RGB32);
  // 23622 dots per metre are 600 per inch.
  imagen.setDotsPerMeterX(23622);
  imagen.setDotsPerMeterY(23622);
  imagen.fill(Qt::white);
  p.PintarImagen(imagen, 10.5, 14.5);
  p.FinDocumento();
  const DocumentoGrabado& d = unico(g);
  ASSERT_EQ(d.trazos.size(), 4);
  EXPECT_EQ(d.trazos[0].tipo, Trazo::Relleno);
  EXPECT_EQ(d.trazos[0].color, QColor(0xE0, 0xE0, 0xE0));
  EXPECT_TRUE(Recuadro(d, 10, 14, 192, 42));
  EXPECT_TRUE(Linea(d, 10, 20, 100, 20));
  EXPECT_EQ(d.trazos[3].tipo, Trazo::Imagen);
  // The picture prints at the size its resolution gives: 425 dots at 600 per inch.
  EXPECT_NEAR(d.trazos[3].hasta.x() - d.trazos[3].desde.x(), 425 * 25.4 / 600, 1e-3);
}

TEST(Impresora, EveryDocumentHasItsOwnOrientationAndOneNotEndedIsDiscarded) {
  Grabacion g;
  {
    Impresora p(g);
    p.Orientation(QPageLayout::Landscape);
    p.DibujarLinea(0, 0, 1, 1);
    p.FinDocumento();
  }
  {
    Impresora p(g);
    p.DibujarLinea(0, 0, 1, 1);
    p.FinDocumento();
    p.FinDocumento();  // nothing drawn since: no document
  }
  {
    // Leaving the block destroys the printer with its line still pending, so the discarded count
    // can be read afterwards.
    Impresora p(g);
    p.DibujarLinea(0, 0, 1, 1);
  }
  ASSERT_EQ(g.documentos().size(), 2);
  EXPECT_EQ(g.documentos()[0].orientacion, QPageLayout::Landscape);
  EXPECT_EQ(g.documentos()[1].orientacion, QPageLayout::Portrait);
  EXPECT_EQ(g.descartados(), 1);
}
