/*
 * Pins down how Variant converts and compares values, how VariantArray handles bounds and copies,
 * and how Error keeps its cause apart from added locations. Calls expected to fail run inside
 * numeroDeError, which yields the raised number for comparison, with 0 standing for success. The
 * conversion tests walk tables of cases, while the others check single expressions. No state
 * passes between tests.
 */
#include <gtest/gtest.h>

#include "NumeroDeError.h"
#include "variant/VariantArray.h"

using namespace plataforma;

TEST(Variant, IntegerConversionRoundsHalvesToEvenAndOverflows) {
  struct Caso {
    Variant valor;
    int esperado;
    long error;
  };
  // The range check applies to the rounded value: 32767.4 becomes 32767 and fits, while 32767.5
  // would become 32768 and raises 6. Ties go to the even neighbour for text too, so "-7,5" gives
  // -8.
  const Caso casos[] = {
      {2.5, 2, 0},        {3.5, 4, 0},       {-2.5, -2, 0},     {2.6, 3, 0},          {"12", 12, 0},
      {"-7,5", -8, 0},    {32767.4, 32767, 0}, {32767.5, 0, 6},  {-32769.0, 0, 6},     {true, -1, 0},
      {Variant(), 0, 0},  {"abc", 0, 13},    {Variant::null(), 0, 94}, {"", 0, 13},
  };
  for (const Caso& c : casos) {
    int obtenido = 0;
    const long error = numeroDeError([&] { obtenido = c.valor.toInteger(); });
    // The streamed text is evaluated only when the check fails, so toString, which raises 94 on
    // Null, does not run for a passing row.
    EXPECT_EQ(error, c.error) << c.valor.toString().toStdString();
    if (c.error == 0) {
      EXPECT_EQ(obtenido, c.esperado);
    }
  }
  // The tie goes down to the even 2147483646; half a unit past the 32-bit maximum would round to
  // 2147483648, hence error 6 below.
  EXPECT_EQ(Variant(2147483646.5).toLong(), 2147483646);
  EXPECT_EQ(numeroDeError([] { (void)Variant(2147483647.5).toLong(); }), 6);
}

TEST(Variant, TextReadsAsNumberInSpanishOrPlainForm) {
  struct Caso {
    const char* texto;
    double esperado;
    long error;
  };
  // A dot groups thousands when a decimal comma follows, as in "1.234,56", but a lone dot as in
  // "12.5" is the decimal mark.
  const Caso casos[] = {
      {"1.234,56", 1234.56, 0}, {"12,5", 12.5, 0}, {"12.5", 12.5, 0}, {" 7 ", 7, 0},
      {"-0,25", -0.25, 0},      {"1,2,3", 0, 13},  {"12a", 0, 13},    {".", 0, 13},
  };
  for (const Caso& c : casos) {
    double obtenido = 0;
    const long error = numeroDeError([&] { obtenido = Variant(c.texto).toDouble(); });
    EXPECT_EQ(error, c.error) << c.texto;
    if (c.error == 0) {
      EXPECT_DOUBLE_EQ(obtenido, c.esperado) << c.texto;
    }
  }
  EXPECT_TRUE(Variant("3,5").isNumeric());
  EXPECT_FALSE(Variant("x").isNumeric());
}

TEST(Variant, NumbersAsTextAndNullAsNothing) {
  EXPECT_EQ(Variant(12.5).toString(), "12,5");
  EXPECT_EQ(Variant(3.0).toString(), "3");
  EXPECT_EQ(Variant(static_cast<Long>(-42)).toString(), "-42");
  EXPECT_EQ(Variant().toString(), "");
  EXPECT_EQ(numeroDeError([] { (void)Variant::null().toString(); }), 94);
  EXPECT_EQ(numeroDeError([] { (void)Variant::null().toDouble(); }), 94);
}

TEST(Variant, EqualityAsThePlatformCompares) {
  // Null equals nothing, itself included, so == cannot detect it.
  EXPECT_FALSE(Variant::null() == Variant::null());
  EXPECT_FALSE(Variant::null() == Variant(0));
  EXPECT_TRUE(Variant() == Variant(0));
  EXPECT_TRUE(Variant() == Variant(""));
  EXPECT_TRUE(Variant(1) == Variant(1.0));
  EXPECT_TRUE(Variant("B1") == Variant("B1"));
  EXPECT_FALSE(Variant("b1") == Variant("B1"));
  EXPECT_FALSE(Variant("1") == Variant(1));
}

TEST(VariantArray, BoundsIndexesAndPreservingResize) {
  VariantArray a(0, 3, 0, 4);
  EXPECT_EQ(a.ubound(1), 3);
  EXPECT_EQ(a.ubound(2), 4);
  a(2, 4) = Variant("x");
  // Only the last dimension grows, from 0..4 to 0..6: (3, 6) becomes valid and Empty, while (4, 0)
  // still raises 9.
  a.redimPreserve(6);
  EXPECT_EQ(a(2, 4).toString(), "x");
  EXPECT_TRUE(a(3, 6).isEmpty());
  EXPECT_EQ(numeroDeError([&] { (void)a(4, 0); }), 9);
  EXPECT_EQ(numeroDeError([&] { (void)a(0, 7); }), 9);
  EXPECT_EQ(numeroDeError([&] { (void)a(1); }), 9);
  EXPECT_EQ(numeroDeError([&] { (void)a.ubound(3); }), 9);

  VariantArray b(1, 2);
  b(1) = Variant(5);
  EXPECT_EQ(numeroDeError([&] { (void)b(0); }), 9);
  EXPECT_EQ(numeroDeError([] { (void)UBound(Variant::null()); }), 13);
}

TEST(VariantArray, ArraysAreValuesWhenCopied) {
  Variant original = VariantArray(0, 1);
  // array() exposes the held array itself, so this write changes original.
  original.array()(0) = Variant("a");
  Variant copia = original;
  copia.array()(0) = Variant("b");
  EXPECT_EQ(original.array()(0).toString(), "a");
  EXPECT_EQ(copia.array()(0).toString(), "b");
}

// The locations put in front of a description on the way stay apart from
// the sentence the error was raised with, and so do the data it names.
TEST(Error, TheCauseAndItsDataOutliveTheLocationsPutAroundIt) {
  const Error raiz = Error(3421, "Zuno", "El campo X no contiene un número: Null").conDatos({"x"});
  const Error libreria = raiz.prefixed("cZunoTipologia11.CargarDeclaracion");
  // conDescripcion replaces the whole description, yet the cause survives; ubicacion is the text
  // before it, without the trailing line break.
  const Error arriba = libreria.conDescripcion("frmLista.Abrir" + libreria.description() + "\r\n");
  EXPECT_EQ(arriba.description(), "frmLista.AbrircZunoTipologia11.CargarDeclaracionEl campo X no contiene un número: Null\r\n");
  EXPECT_EQ(arriba.causa(), "El campo X no contiene un número: Null");
  EXPECT_EQ(arriba.ubicacion(), "frmLista.AbrircZunoTipologia11.CargarDeclaracion");
  EXPECT_EQ(arriba.datos(), QStringList{"x"});
  EXPECT_EQ(arriba.number(), 3421);
  const Error lineas = raiz.prefixed("cDeclarante.Guardar\r\n").prefixed("General.Mensaje\r\n");
  EXPECT_EQ(lineas.ubicacion(), "General.Mensaje\r\ncDeclarante.Guardar");
  EXPECT_EQ(Error(5, "Zuno", "fallo").ubicacion(), "");
}
