/*
 * Checks the rounding, amount formatting, value conversion and path splitting services against
 * fixed inputs and exact results. Where a table drives the test, one loop calls the routine for
 * each row and names the row in the failure message. Failures are provoked inside a try block,
 * with FAIL() after the call to catch a missing Error, and are told apart by number or by the
 * start of the description. The tests share no fixture, so each can run alone.
 */
#include <gtest/gtest.h>

#include "servicios/Conversiones.h"

using plataforma::Error;
using plataforma::Integer;
using plataforma::TipoVariant;
using plataforma::Variant;

namespace {

TEST(Redondear, HalvesGoAwayFromZeroOnTheDecimalValue) {
  struct Caso {
    double valor;
    Integer decimales;
    double resultado;
  };
  // Binary doubles make these rows hard: 1.005 is stored slightly below its decimal text, so
  // scaling by 100 and rounding plainly could give 1.00, not 1.01. Rounding happens once: 2.46 to
  // no decimals is 2, not 3 by way of 2.5. With -1 decimals the fraction is cut: 123.7 gives 123,
  // neither 124 nor 120.
  const Caso casos[] = {
      {1.2346, 2, 1.23},   {2.345, 2, 2.35},         {-2.345, 2, -2.35},      {1.005, 2, 1.01},
      {0.125, 2, 0.13},    {2.5, 0, 3},              {-2.5, 0, -3},           {10.0046, 2, 10.00},
      {2.44, 0, 2},        {2.46, 0, 2},             {1.2344, 2, 1.23},       {2.3449, 2, 2.34},
      {10.005, 2, 10.01},  {-10.005, 2, -10.01},     {123456.125, 2, 123456.13},
      {-123456.125, 2, -123456.13},                  {1234.567, 2, 1234.57},  {-1234.567, 2, -1234.57},
      {1234.5649, 2, 1234.56},                       {12.4951, 2, 12.50},     {0.1246, 2, 0.12},
      {0, 2, 0},           {123456, 2, 123456},      {-1500, 2, -1500},       {0.1 + 0.2, 2, 0.3},
      {12345.999999999998, 2, 12346},                {28.999999999999996, 2, 29},
      {99.995, 2, 100},    {-0.004, 2, 0},           {1.23456789, 6, 1.234568},
      {1234.5678, 7, 1234.5678},                     {123.7, -1, 123},        {-123.7, -1, -123},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Redondear(c.valor, c.decimales), c.resultado) << c.valor << " a " << c.decimales;
}

// Every amount of three decimals between -50 and 50, halves included, rounds
// to hundredths as its decimal text does; so does a large one.
TEST(Redondear, EveryThousandthRoundsAsItsDecimalText) {
  for (long long milesimas = -50000; milesimas <= 50000; ++milesimas) {
    // Integer arithmetic gives the expected value free of binary error. The 5 takes the sign of
    // the amount because division truncates toward zero: -2345 becomes -2350, then -235.
    const long long centesimas = (milesimas + (milesimas < 0 ? -5 : 5)) / 10;
    // ASSERT stops at the first wrong amount instead of reporting up to 100001 of them.
    ASSERT_EQ(Redondear(static_cast<double>(milesimas) / 1000, 2), static_cast<double>(centesimas) / 100) << milesimas;
  }
  // At this size neighbouring doubles lie about 0.000002 apart, so the stored half is much further
  // from its decimal text than in the loop.
  EXPECT_EQ(Redondear(12345678901.005, 2), 12345678901.01);
  EXPECT_EQ(Redondear(-98765432109.995, 2), -98765432110.0);
}

// An unset Variant counts as 0, while a null one is an error with a number different from that of
// unreadable text.
TEST(Redondear, TakesTextAndFailsOnNullOrNoNumber) {
  EXPECT_EQ(Redondear(QString("12,345"), 2), 12.35);
  EXPECT_EQ(Redondear(Variant(), 2), 0);
  try {
    Redondear(Variant::null(), 2);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 94);
  }
  try {
    Redondear(QString("abc"), 2);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 13);
  }
}

TEST(Formato, SpanishAmountsWhateverTheLocale) {
  struct Caso {
    double valor;
    const char* patron;
    const char* texto;
  };
  // Patterns use a comma for groups and a point for decimals; results use them the other way
  // round. Rounding comes before grouping and sign: 999.995 gives "1.000,00" and -0.001 loses its
  // minus. "00" pads 7 but does not shorten 123.
  const Caso casos[] = {
      {1234.5, "###,###,##0.00", "1.234,50"},
      {0, "###,###,##0.00", "0,00"},
      {-0.001, "###,###,##0.00", "0,00"},
      {-1234.567, "#,###,###,###,##0.00", "-1.234,57"},
      {1234567890123.45, "#,###,###,###,##0.00", "1.234.567.890.123,45"},
      {999.995, "##,###,###,##0.00", "1.000,00"},
      {2.345, "#0.00", "2,35"},
      {1234.5, "#0.00", "1234,50"},
      {0.1246, "#0.00000", "0,12460"},
      {7, "00", "07"},
      {123, "00", "123"},
      {1000000, "#0", "1000000"},
      {0.5, "#.00", ",50"},
      {2.5, "#.##", "2,5"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Formato(c.valor, c.patron), c.texto) << c.valor << " " << c.patron;
  EXPECT_EQ(Formato(QString("1234,5"), "###,###,##0.00"), "1.234,50");
}

struct Conversion {
  const char* nombre;
  Variant (*rutina)(const Variant&);
  Variant valor;
  Variant esperado;
};

TEST(Conversiones, BlankZeroOneAndNull) {
  const Variant cero(Integer{0});
  // Where the expected value repeats the input, it must come back untouched, spaces and type
  // included.
  const Conversion casos[] = {
      {"BC", BC, QString(""), cero},
      {"BC", BC, QString("   "), cero},
      {"BC", BC, Variant(), cero},
      {"BC", BC, QString(" 12 "), QString(" 12 ")},
      {"BC", BC, 5.5, 5.5},
      {"NB", NB, QString(" "), cero},
      {"NB", NB, QString("x"), QString("x")},
      {"CB", CB, cero, QString()},
      {"CB", CB, 0.0, QString()},
      {"CB", CB, -0.0, QString()},
      {"CB", CB, QString("0,00"), QString()},
      {"CB", CB, QString(" 0 "), QString()},
      {"CB", CB, 12.5, 12.5},
      {"CB", CB, QString("1.234,56"), QString("1.234,56")},
      {"CB", CB, QString("-0,01"), QString("-0,01")},
      {"C1", C1, cero, Variant(Integer{1})},
      {"C1", C1, QString("0,00"), Variant(Integer{1})},
      {"C1", C1, 3.5, 3.5},
      {"NC", NC, Variant::null(), cero},
      {"NC", NC, QString(""), QString("")},
  };
  for (const Conversion& c : casos) {
    const Variant r = c.rutina(c.valor);
    // Checked apart from the value, so that a number returned as text is reported as a wrong type.
    EXPECT_EQ(r.tipo(), c.esperado.tipo()) << c.nombre << " " << c.valor.toString().toStdString();
    EXPECT_TRUE(r == c.esperado) << c.nombre << " " << c.valor.toString().toStdString();
  }
  // NC is left out because its row above expects zero for null.
  for (auto rutina : {BC, NB, CB, C1}) EXPECT_TRUE(rutina(Variant::null()).isNull());
}

TEST(Conversiones, CBOfNoNumberFailsWithItsLocation) {
  for (const Variant& valor : {Variant(QString("")), Variant(), Variant(QString("abc"))}) {
    try {
      CB(valor);
      FAIL();
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), 13);
      // Only the prefix is fixed; the text after the line break may vary.
      EXPECT_TRUE(e.description().startsWith("General.CB\r\n")) << e.description().toStdString();
    }
  }
  try {
    C1(QString("x"));
    FAIL();
  } catch (const Error& e) {
    EXPECT_TRUE(e.description().startsWith("General.C1\r\n"));
  }
}

// The final separator stays, so a file name can be appended directly; a path without one gives
// empty text.
TEST(Conversiones, Directorio) {
  EXPECT_EQ(Directorio("C:\\datos\\fichero.txt"), "C:\\datos\\");
  EXPECT_EQ(Directorio("/home/zuno/Declaran.txt"), "/home/zuno/");
  EXPECT_EQ(Directorio("fichero.txt"), "");
  EXPECT_EQ(Directorio(""), "");
}

}  // namespace
