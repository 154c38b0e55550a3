/*
 * Draws labels and values into a recording instead of onto paper, then checks the text, place and
 * font of the recorded strokes. Each test hands `dibujado` a lambda that prints; it opens a
 * printer on the recording, runs the lambda, ends the document and returns the strokes. The first
 * test covers the table of labels, the second the cells whose field names are built from a stem
 * and a number.
 */
#include <gtest/gtest.h>

#include "Hojas.h"
#include "printing/Rotulos.h"

namespace {

// The last three rows join their text to a caption picked by number: "(B) " is flagged to stand
// before its caption, while " 2" follows it, giving "Fabrikatua 2".
constexpr Rotulo rotulos[] = {
    {Alineacion::Bilingue, 22, 55, 0, "Zerga helbidea / Domicilio fiscal", 7, false},
    {Alineacion::BilingueCentrado, 10, 20, 100, "Data / Fecha", 8, true},
    {Alineacion::Izquierda, 30, 40, 0, "(B) ", 5, false, Copias::Todas, false, 299, true},
    {Alineacion::Izquierda, 30, 44, 0, "", 5, false, Copias::Todas, false, 366, false, true},
    {Alineacion::Izquierda, 30, 48, 0, " 2", 5, false, Copias::Todas, false, 1299},
};

// The strokes of one document drawn by `dibujar`.
template <class F>
DocumentoGrabado dibujado(F&& dibujar) {
  Grabacion g;
  {
    // The inner block destroys the printer before the recording is read.
    Impresora p(g);
    p.FontName(QStringLiteral("MS Sans Serif"));
    dibujar(p);
    p.FinDocumento();
  }
  return g.documentos().first();
}

}  // namespace

TEST(Rotulos, BilingualTextsStringCaptionsWithPrefixOrInCapitalsStandAtTheirPlaces) {
  const DocumentoGrabado d = dibujado([](Impresora& p) { Rotular(p, rotulos, 10, false); });
  const auto euskera = En(d, "Zerga helbidea", Como::Izquierda, 22, 65);
  ASSERT_TRUE(euskera);
  EXPECT_TRUE(euskera->fuente.cursiva);
  const auto castellano = Buscar(d, "/ Domicilio fiscal");
  ASSERT_TRUE(castellano);
  EXPECT_FALSE(castellano->fuente.cursiva);
  EXPECT_DOUBLE_EQ(castellano->desde.y(), euskera->desde.y());
  EXPECT_GT(castellano->desde.x(), euskera->desde.x() + 10);
  // The centred line: both halves together centred on x 60.
  const auto data = Buscar(d, "Data");
  const auto fecha = Buscar(d, " / Fecha");
  ASSERT_TRUE(data && fecha);
  EXPECT_DOUBLE_EQ(data->desde.y(), 30);
  // The line starts at x 10 and is 100 wide, so its middle is 10 + 100 / 2 = 60.
  EXPECT_NEAR((data->desde.x() + XDe(*fecha, Como::Derecha)) / 2, 60, 0.05);
  EXPECT_EQ(data->fuente, (Fuente{"MS Sans Serif", 8, true, true}));
  Ver(d, "(B) Fabricado", Como::Izquierda, 30, 50, "MS Sans Serif", 5, false);
  Ver(d, "CON IMPUESTO", Como::Izquierda, 30, 54, "MS Sans Serif", 5, false);
  Ver(d, "Fabrikatua 2", Como::Izquierda, 30, 58, "MS Sans Serif", 5, false);
}

TEST(Rotulos, ValueCellsComeFromAStemAndColumnNumbersAndTextCellsPrintAsHeld) {
  RegistroPrueba r;
  // Column k prints at 70 + 25 * (k - 1), so column 8 ends at 245 with -1234.5 * 8 = -9876.
  for (int k = 1; k <= 8; ++k) r.valores[QStringLiteral("EXINI%1").arg(k)] = k == 3 ? 0.0 : -1234.5 * k;
  for (int k = 1; k <= 2; ++k) r.valores[QStringLiteral("CLAVE%1").arg(k)] = plataforma::Integer(k == 1 ? 60 : 0);
  // This zero is text, so unlike the numeric zeros it prints.
  r.valores[QStringLiteral("EPIG1")] = QStringLiteral("0");
  constexpr Celdas celdas[] = {
      {"EXINI", 1, 8, "###,###,##0.00", Alineacion::Derecha, 70, 25, 10},
      {"CLAVE", 1, 2, "0", Alineacion::Centrado, 60, 20, 5},
  };
  constexpr Valor texto[] = {{"EPIG1", nullptr, Alineacion::Izquierda, 12, 30}};
  const DocumentoGrabado d = dibujado([&](Impresora& p) {
    ImprimirCeldas(p, r, celdas, 100);
    ImprimirValores(p, r, texto, 100, false);
  });
  int cifras = 0;
  for (const Trazo& t : d.trazos) cifras += t.tipo == Trazo::Texto && !t.texto.isEmpty();
  EXPECT_EQ(cifras, 7 + 1 + 1);  // the zero amount and the zero code print blank
  Ver(d, "-1.234,50", Como::Derecha, 70, 110, "MS Sans Serif", 9, false);
  Ver(d, "-9.876,00", Como::Derecha, 245, 110, "MS Sans Serif", 9, false);
  Ver(d, "60", Como::Centrado, 70, 105, "MS Sans Serif", 9, false);
  Ver(d, "0", Como::Izquierda, 12, 130, "MS Sans Serif", 9, false);
}
