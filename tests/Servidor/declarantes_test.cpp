/*
 * Exercises the declarants class by method name: saving, loading, deleting, listing, looking up by
 * NIF and importing. The array from declarante is the common input, and cargar brings a stored row
 * back in the same slot order, so tests compare the two slot by slot. Where a state cannot come
 * from a save, such as a damaged cell or a dropped table, the test writes it in SQL through b and
 * then looks at what the class reports.
 */
#include <gtest/gtest.h>

#include "BasesServidor.h"
#include "variant/VariantArray.h"

using plataforma::Error;
using plataforma::Long;
using plataforma::UBound;
using plataforma::Variant;
using plataforma::VariantArray;

namespace {

// Fills slots 0 to 15. The code travels as text: empty asks for a new row, and the digits of a
// stored code update that row.
Variant declarante(const QString& codigo, const QString& nif, const QString& calle = "Kale Nagusia") {
  VariantArray a(0, 15);
  const Variant valores[] = {codigo, nif, "Ane Zubia", "CL", calle, Variant(12), "B", "2", "3", "IZ",
                             Variant(20), Variant(20500), Variant(7), "ZUNBABAL", Variant(943), Variant(123456)};
  for (int k = 0; k <= 15; ++k) a(k) = valores[k];
  return a;
}

class Declarantes : public ::testing::Test {
 protected:
  Variant cargar(Long codigo) {
    std::vector<Variant> args{Variant(codigo), Variant()};
    // The loaded array comes back through the second argument, so the arguments need a vector that
    // outlives the call; the method's return value is not used.
    dte.llamarRef("CargarDeclarante", args);
    return args[1];
  }
  BasesServidor b;
  com::Referencia dte = b.crear("svrZuno.cZunoDeclarante");
};

}  // namespace

TEST_F(Declarantes, SaveInsertsThenUpdatesTheSameRow) {
  const Long primero = dte.llamar("GuardarDeclarante", {declarante("", "11111111H")}).toLong();
  const Long nuevo = dte.llamar("GuardarDeclarante", {declarante("", "22222222J", "Camí de l'Horta")}).toLong();
  EXPECT_GT(nuevo, primero);
  // Saving with the code of the second row returns that same code, and the count stays at 2
  // instead of going to 3.
  EXPECT_EQ(dte.llamar("GuardarDeclarante", {declarante(QString::number(nuevo), "33333333P", "Camí de l'Horta")}).toLong(), nuevo);
  EXPECT_EQ(dte.llamar("NumeroDeclarantes").toLong(), 2);

  const Variant d = cargar(nuevo);
  EXPECT_EQ(UBound(d), 15);
  EXPECT_EQ(d.array()(0).toLong(), nuevo);
  EXPECT_EQ(d.array()(1).toString(), "33333333P");
  EXPECT_EQ(d.array()(4).toString(), "Camí de l'Horta");
  // The loaded types are narrower than the int values given: slot 10 is a Byte, 0 to 255, and slot
  // 12 a 16-bit Integer. These ranges decide which stored numbers can be loaded.
  EXPECT_EQ(d.array()(10).tipo(), plataforma::TipoVariant::Byte);
  EXPECT_EQ(d.array()(12).tipo(), plataforma::TipoVariant::Integer);
  EXPECT_EQ(d.array()(15).toLong(), 123456);
}

TEST_F(Declarantes, CodesAreNeverGivenTwice) {
  const Long primero = dte.llamar("GuardarDeclarante", {declarante("", "1")}).toLong();
  // Deleting the only row matters: a code worked out as the highest stored plus one would start
  // again and repeat the first.
  dte.llamar("EliminarDeclarante", {Variant(primero)});
  EXPECT_GT(dte.llamar("GuardarDeclarante", {declarante("", "2")}).toLong(), primero);
}

TEST_F(Declarantes, AnUnknownCodeLoadsEmptyValues) {
  // An unknown code is neither an error nor Null: the array keeps the code asked for in slot 0,
  // with empty texts and zeros in the slots checked here.
  const Variant d = cargar(77);
  EXPECT_EQ(d.array()(0).toLong(), 77);
  EXPECT_EQ(d.array()(2).toString(), "");
  EXPECT_EQ(d.array()(5).toLong(), 0);
}

TEST_F(Declarantes, NifListsAndImport) {
  EXPECT_EQ(dte.llamar("NifRepetido", {""}).toLong(), 0);
  EXPECT_TRUE(dte.llamar("ObtenerDeclarantes").isNull());
  // The import array is indexed by slot and then by record. Record 0 is complete, and the code
  // returned is the one found below under its NIF, B2.
  VariantArray importado(0, 15, 0, 1);
  const Variant d = declarante("", "B2");
  for (int k = 0; k <= 15; ++k) importado(k, 0) = d.array()(k);
  importado(1, 1) = "ignorada";
  const Long codigo = dte.llamar("ImportarDte", {Variant(importado)}).toLong();
  dte.llamar("GuardarDeclarante", {declarante("", "A1")});
  EXPECT_EQ(dte.llamar("NifRepetido", {"B2"}).toLong(), codigo);
  EXPECT_EQ(dte.llamar("NifRepetido", {"C3"}).toLong(), 0);
  const Variant lista = dte.llamar("ObtenerDeclarantes");
  EXPECT_EQ(UBound(lista, 1), 5);
  // B2 was stored before A1 and is listed after it, so rows do not follow the order of creation.
  EXPECT_EQ(lista.array()(1, 1).toString(), "A1");
  EXPECT_EQ(lista.array()(1, 2).toString(), "B2");
}

TEST_F(Declarantes, ASlotThatDoesNotFitStoresNothing) {
  Variant d = declarante("", "1");
  // 300 is past the 255 that a byte holds, which gives the overflow error, number 6.
  d.array()(10) = Variant(300);
  try {
    dte.llamar("GuardarDeclarante", {d});
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 6);
  }
  // Slot 10 goes back in range so that the second failure can come only from slot 5, where an
  // empty text is no number.
  d.array()(10) = Variant(20);
  d.array()(5) = "";
  EXPECT_THROW(dte.llamar("GuardarDeclarante", {d}), Error);
  EXPECT_EQ(dte.llamar("NumeroDeclarantes").toLong(), 0);
}

TEST_F(Declarantes, ErrorsCarryTheLocationsOfBothClasses) {
  // Without its table the inner class fails first; each class adds its location in front as the
  // error goes up, so the outer one is read first.
  b.ejecutar(b.mod, {"DROP TABLE T01_DECLARANTES"});
  try {
    dte.llamar("ObtenerDeclarantes");
    FAIL();
  } catch (const Error& e) {
    EXPECT_TRUE(e.description().startsWith("cZunoDeclarante.ObtenerDeclarantes cZunoT01.ObtenerDeclarantes "))
        << e.description().toStdString();
  }
}

TEST_F(Declarantes, AnImportIsOneTransaction) {
  // The discarded round has to run first: it leaves 0 rows and the confirmed one then ends with 2.
  // The other way round, the confirmed rows would still be counted after the discarded import.
  for (bool confirmar : {false, true}) {
    dte.llamar("IniciarImportacion");
    dte.llamar("GuardarDeclarante", {declarante("", "X1")});
    // The lookup already finds X1 before the import ends, so reads during an import must see its
    // pending rows.
    EXPECT_GT(dte.llamar("NifRepetido", {"X1"}).toLong(), 0);
    dte.llamar("GuardarDeclarante", {declarante("", "X2")});
    dte.llamar("TerminarImportacion", {confirmar});
    EXPECT_EQ(dte.llamar("NumeroDeclarantes").toLong(), confirmar ? 2 : 0);
  }
}

// A column holding a whole number out of its range, a fraction, a text, a
// blob or Null loads as Null in its slot, never read wrapped (65584 as 48,
// -40000 as 25536, 4294967303 as 7, 70000 as 4464); the other columns load as stored.
TEST_F(Declarantes, AColumnThatCannotBeReadLoadsAsNullAndTheOthersAsStored) {
  const Long codigo = dte.llamar("GuardarDeclarante", {declarante("", "11111111H")}).toLong();
  // Both valor and bueno are SQL literals pasted into the update, hence the quotes inside the
  // texts.
  struct Celda {
    const char* columna;
    const char* valor;
    int ranura;
    const char* bueno;
  } celdas[] = {
      {"T01_PRODOM", "65584", 10, "20"},      {"T01_MUNDOM", "-40000", 12, "7"}, {"T01_MUNDOM", "4294967303", 12, "7"},
      {"T01_PRETEL", "70000", 14, "943"},     {"T01_PRETEL", "9.5", 14, "943"},  {"T01_PRODOM", "'veinte'", 10, "20"},
      {"T01_CPODOM", "4294967296", 11, "20500"}, {"T01_PRETEL", "x'0102'", 14, "943"}, {"T01_PRODOM", "NULL", 10, "20"},
      {"T01_NIF", "NULL", 1, "'11111111H'"},  {"T01_SIGLDOM", "NULL", 3, "'CL'"},
  };
  const Variant almacenado = cargar(codigo);
  for (const Celda& c : celdas) {
    b.ejecutar(b.mod, {QStringLiteral("update T01_DECLARANTES set %1 = %2 where T01_CSDE = %3")
                           .arg(QLatin1String(c.columna), QLatin1String(c.valor))
                           .arg(codigo)});
    const Variant d = cargar(codigo);
    for (int k = 0; k <= 15; ++k) {
      if (k == c.ranura) {
        EXPECT_TRUE(d.array()(k).isNull()) << c.columna << " " << c.valor;
      } else {
        EXPECT_EQ(d.array()(k), almacenado.array()(k)) << c.columna << " " << c.valor << " slot " << k;
      }
    }
    // The good value is put back so that the next case has a single damaged cell; otherwise its
    // comparison with almacenado would fail in this slot too.
    b.ejecutar(b.mod, {QStringLiteral("update T01_DECLARANTES set %1 = %2 where T01_CSDE = %3")
                           .arg(QLatin1String(c.columna), QLatin1String(c.bueno))
                           .arg(codigo)});
  }
  EXPECT_EQ(cargar(codigo).array()(10).toLong(), 20);
}
