/*
 * Exercises a declarant record against a test database: access to fields by name, reset, saving,
 * validation and the lookup of its returns. Each test builds BasesDeclarantes before it touches a
 * declarant. Most then fill the record with correcto, spoil a field or two and compare what comes
 * back. Some use the shared gDeclarante(), whose fields and mode carry over between uses, and
 * others a local object.
 */
#include <gtest/gtest.h>

#include "BasesDeclarantes.h"
#include "VentanasModales.h"
#include "declarants/cZunoDeclarante.h"
#include "variant/VariantArray.h"

using plataforma::VariantArray;

namespace {

// A declarant that passes every check.
void correcto(cZunoDeclarante& d) {
  // The letter follows from the number: 12345678 mod 23 is 14, which gives Z. Changing either
  // alone brings error 0.
  d.escribir("NIF", "12345678Z");
  d.escribir("Nombre", "GARCÍA S.L.");
  d.escribir("Siglas", "CL");
  d.escribir("Domicilio", "MAYOR");
  d.escribir("Provin", 20);
  // Has to agree with Provin: 20001 begins with 20, while 1001 belongs to province 1 and brings
  // error 7.
  d.escribir("CPost", 20001);
  d.escribir("Munici", "ZUNBABAL");
  d.escribir("Telepre", 943);
  // Prefix and number are judged together: 3 + 6 digits make 9, and so do 2 + 7, but 3 + 7 make 10
  // and bring error 18.
  d.escribir("TelNum", 123456);
}

// The codes of the errors found, in the order of the checks.
std::vector<int> codigos(cZunoDeclarante& d) {
  const Variant errores = d.ErroresValidacion();
  std::vector<int> resultado;
  // A clean record answers Empty instead of an array, so this comes before array().
  if (errores.isEmpty()) return resultado;
  const VariantArray& a = errores.array();
  // Errors run along the second dimension; in the first, index 0 holds the order key and 1 the
  // code.
  for (int j = a.lbound(2); j <= a.ubound(2); ++j) resultado.push_back(a(1, j).toInteger());
  return resultado;
}

TEST(cZunoDeclarante, ANewDeclarantStartsEmptyWithStreetTypeAndProvince) {
  BasesDeclarantes bases;
  cZunoDeclarante& d = gDeclarante();
  correcto(d);
  d.escribir("CSDE", 9);
  d.setModificado(true);
  // Mode 2 marks a new declarant, so InicializaDatos blanks the record instead of loading a row.
  d.setModo(2);
  d.InicializaDatos();
  EXPECT_EQ(d.leer("CSDE").toLong(), 0);
  EXPECT_EQ(d.leer("Siglas").toString(), "CL");
  EXPECT_EQ(d.leer("Provin").toInteger(), 20);
  EXPECT_EQ(d.leer("NIF").toString(), "");
  EXPECT_EQ(d.leer("CPost").toLong(), 0);
  EXPECT_EQ(d.leer("TelNum").toLong(), 0);
  EXPECT_FALSE(d.Modificado());
}

TEST(cZunoDeclarante, SavesNewAndExistingDeclarantsAndLoadsTextsInCapitals) {
  BasesDeclarantes bases;
  cZunoDeclarante& d = gDeclarante();
  correcto(d);
  d.escribir("Letra", "B");
  d.setModificado(true);
  const Long codigo = d.GuardarDeclarante();
  EXPECT_GT(codigo, 0);
  EXPECT_FALSE(d.Modificado());
  EXPECT_EQ(bases.valor(QStringLiteral("select T01_NOMB from T01_DECLARANTES where T01_CSDE = %1").arg(codigo)).toString(),
            "GARCÍA S.L.");
  EXPECT_EQ(bases.valor(QStringLiteral("select T01_LETDOM from T01_DECLARANTES where T01_CSDE = %1").arg(codigo)).toString(),
            "B");

  // With the key written back and mode 0, the second save updates the same row; the count of 1
  // proves nothing was inserted.
  d.escribir("CSDE", codigo);
  d.setModo(0);
  d.escribir("Domicilio", "NUEVA");
  EXPECT_EQ(d.GuardarDeclarante(), codigo);
  EXPECT_EQ(bases.valor("select count(*) from T01_DECLARANTES").toLong(), 1);

  // The row is changed behind the record, in lower case, so the capitals expected below can only
  // come from loading it again.
  bases.ejecutar({QStringLiteral("update T01_DECLARANTES set T01_NOMB = 'garcía s.l.', T01_NOMDOM = 'nueva' "
                                 "where T01_CSDE = %1").arg(codigo)});
  d.escribir("Nombre", "");
  d.InicializaDatos();
  EXPECT_EQ(d.leer("Nombre").toString(), "GARCÍA S.L.");
  EXPECT_EQ(d.leer("Domicilio").toString(), "NUEVA");
  EXPECT_EQ(d.leer("Letra").toString(), "B");
  EXPECT_EQ(d.leer("CPost").toLong(), 20001);
  EXPECT_EQ(d.leer("CSDE").toLong(), codigo);
}

TEST(cZunoDeclarante, ValidationCollectsEveryErrorInTheOrderOfTheChecks) {
  BasesDeclarantes bases;
  const Long otro = bases.declarante("11111111H", "OTRO");
  struct Caso {
    const char* que;
    std::function<void(cZunoDeclarante&)> cambio;
    std::vector<int> codigos;
  } casos[] = {
      {"right", [](cZunoDeclarante&) {}, {}},
      {"wrong NIF letter", [](cZunoDeclarante& d) { d.escribir("NIF", "12345678A"); }, {0}},
      {"postal code of another province", [](cZunoDeclarante& d) { d.escribir("CPost", 1001); }, {7}},
      {"no postal code", [](cZunoDeclarante& d) { d.escribir("CPost", 0); }, {6, 7}},
      {"no province", [](cZunoDeclarante& d) { d.escribir("Provin", 0); }, {5, 7}},
      {"prefix 123, 7 digits",
       [](cZunoDeclarante& d) {
         d.escribir("Telepre", 123);
         d.escribir("TelNum", 1234567);
       },
       {18}},
      {"prefix 12, 7 digits",
       [](cZunoDeclarante& d) {
         d.escribir("Telepre", 12);
         d.escribir("TelNum", 1234567);
       },
       {}},
      {"prefix 123, 6 digits", [](cZunoDeclarante& d) { d.escribir("Telepre", 123); }, {}},
      {"a blank name is a name", [](cZunoDeclarante& d) { d.escribir("Nombre", " "); }, {}},
      {"several at once",
       [](cZunoDeclarante& d) {
         // The expected codes follow the checks, not these assignments: Munici is spoiled last,
         // yet its 8 precedes the 18 of the telephone.
         d.escribir("Nombre", "");
         d.escribir("Siglas", "");
         d.escribir("Telepre", 943);
         d.escribir("TelNum", 1234567);
         d.escribir("Munici", "");
       },
       {1, 4, 8, 18}},
      {"new with the NIF of another", [](cZunoDeclarante& d) { d.escribir("NIF", "11111111h"); }, {3}},
      {"edited with the NIF of another",
       [](cZunoDeclarante& d) {
         // An existing declarant with key 77 finds the NIF under the key of otro, hence a
         // duplicate.
         d.setModo(0);
         d.escribir("CSDE", 77);
         d.escribir("NIF", "11111111H");
       },
       {3}},
      {"edited keeping its own NIF",
       [otro](cZunoDeclarante& d) {
         d.setModo(0);
         // Here the row holding the NIF is the record's own, so it doesn't count.
         d.escribir("CSDE", otro);
         d.escribir("NIF", "11111111H");
       },
       {}},
  };
  for (const Caso& c : casos) {
    // A fresh object keeps the mode and key set by one case out of the next. InicializaDatos must
    // precede correcto, whose values it would wipe.
    cZunoDeclarante d;
    d.setModo(2);
    d.InicializaDatos();
    correcto(d);
    c.cambio(d);
    EXPECT_EQ(codigos(d), c.codigos) << c.que;
  }
}

TEST(cZunoDeclarante, TheErrorTableCarriesTheOrderKeys) {
  BasesDeclarantes bases;
  cZunoDeclarante d;
  correcto(d);
  d.escribir("Nombre", "");
  d.escribir("Telepre", 943);
  d.escribir("TelNum", 1234567);
  const Variant errores = d.ErroresValidacion();
  const VariantArray& a = errores.array();
  // An upper bound of 1 means two errors. ASSERT stops the test here, before column 1 is read.
  ASSERT_EQ(a.ubound(2), 1);
  // The keys 7 and 9 belong to codes 1 and 18, the missing name and the long telephone.
  EXPECT_EQ(a(0, 0).toLong(), 7);
  EXPECT_EQ(a(0, 1).toLong(), 9);
}

TEST(cZunoDeclarante, ValidationWithoutErrorsShowsNoWindow) {
  BasesDeclarantes bases;
  cZunoDeclarante d;
  correcto(d);
  EXPECT_TRUE(d.ValidarDatos());
}

}  // namespace

TEST(cZunoDeclarante, TellsWhetherTheDeclarantHasAReturn) {
  BasesDeclarantes bases;
  cZunoDeclarante& d = gDeclarante();
  // Only the key is set, as the lookup goes by CSDE.
  d.escribir("CSDE", bases.declarante("11111111H", "OTRO"));
  EXPECT_FALSE(d.TieneDeclaraciones());
  bases.ejecutar({QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_MODELO) values (%1, '561')").arg(d.leer("CSDE").toLong())});
  EXPECT_TRUE(d.TieneDeclaraciones());
  // Renaming the table makes the query fail, to show that the error surfaces with the method's
  // name heading its description.
  bases.ejecutar({"ALTER TABLE T02_DECLARACIONES RENAME TO T02_ANTES"});
  try {
    d.TieneDeclaraciones();
    FAIL();
  } catch (const plataforma::Error& e) {
    EXPECT_TRUE(e.description().startsWith("cDeclarante.TieneDeclaraciones\r\n")) << e.description().toStdString();
  }
}
