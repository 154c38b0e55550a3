/*
 * Exercises the reference-data lookups of two server objects, created by name through the fixture,
 * and checks the Variants they return. Tests call methods by name with llamar, or with llamarRef
 * when a result comes back through an argument. Result tables are indexed field first and row
 * second, so UBound(x, 2) is the last row. Some tests change rows directly through b.lec or b.mod
 * between calls, so their statements depend on running in the order written.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BasesServidor.h"
#include "variant/VariantArray.h"

using plataforma::Long;
using plataforma::UBound;
using plataforma::Variant;
using plataforma::VariantArray;

namespace {

// GoogleTest builds a new fixture for each test, so b and both server objects are constructed
// again every time.
class Referencias : public ::testing::Test {
 protected:
  // Must stay declared before the objects below: their initialisers call b.crear, and members are
  // destroyed in reverse order, so b outlives them.
  BasesServidor b;
  com::Referencia datos = b.crear("svrZuno.cZunoDatosGeneral");
  com::Referencia general = b.crear("svrZuno.cZunoGeneral");
};

}  // namespace

TEST_F(Referencias, NamesComeUpperCasedInTheAskedLanguage) {
  struct Caso {
    const char* miembro;
    Variant codigo;
    int idioma;
    const char* esperado;
  };
  // Language 0 gives the Spanish name and 1000 the Basque one, as province 1 shows with ÁLAVA and
  // ARABA. An unknown code gives empty text rather than an error, and street type "cl" matches as
  // "CL" does.
  const Caso casos[] = {
      {"ObtenerNombreProvincia", Variant(1), 0, "ÁLAVA"},  {"ObtenerNombreProvincia", Variant(1), 1000, "ARABA"},
      {"ObtenerNombreProvincia", Variant(99), 0, ""},       {"ObtenerNombreMunicipio", Variant(7), 0, "ZUNBABAL"},
      {"ObtenerNombreMunicipio", Variant(7), 1000, "ZUNBABAL"}, {"ObtenerNombreCalle", Variant("CL"), 0, "CALLE"},
      {"ObtenerNombreCalle", Variant("cl"), 1000, "KALEA"},  {"ObtenerNombreCalle", Variant("XX"), 0, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(datos.llamar(c.miembro, {c.codigo, Variant(c.idioma)}).toString(), QString::fromUtf8(c.esperado))
        << c.miembro << " " << c.idioma;
}

TEST_F(Referencias, ListsOfTheProgramsOwnQueries) {
  // The second element is the output slot that llamarRef fills. A query without matches still
  // yields one row, so the upper bound is 0 and the first cell being Empty is what tells it from
  // real data.
  std::vector<Variant> args{"Select TPRO_CODI, TPRO_NCAS From T01_Provincias where TPRO_CODI > 50", Variant()};
  datos.llamarRef("CargarResultado", args);
  EXPECT_EQ(UBound(args[1], 2), 0);
  EXPECT_TRUE(args[1].array()(0, 0).isEmpty());
  args[0] = "Select TPRO_CODI, TPRO_NCAS From T01_Provincias Order By TPRO_NCAS";
  datos.llamarRef("CargarResultado", args);
  EXPECT_EQ(UBound(args[1], 2), 1);
  EXPECT_EQ(args[1].array()(1, 0).toString(), "Álava");

  std::vector<Variant> generales{Variant()};
  datos.llamarRef("CargarDatosGenerales", generales);
  EXPECT_EQ(UBound(generales[0]), 3);
  // The insert names no columns, so its three values must follow the table's column order. With
  // the row present the array shrinks from upper bound 3 to 1.
  b.ejecutar(b.lec, {"insert into T00_GENERAL values ('200301', '201812', 'http://zuno.invalid/v.asp')"});
  datos.llamarRef("CargarDatosGenerales", generales);
  EXPECT_EQ(UBound(generales[0]), 1);
  EXPECT_EQ(generales[0].array()(1).toString(), "201812");
  EXPECT_EQ(datos.llamar("ObtenerURLAct").toString(), "HTTP://ZUNO.INVALID/V.ASP");

  const Variant bancos = datos.llamar("RellenarBancos");
  EXPECT_EQ(bancos.array()(0, 1).toString(), "0049");
}

// The kinds are values: one text or several, and only the model's rows come back.
TEST_F(Referencias, CodeListsOfAModelByKind) {
  const Variant productos = datos.llamar("CargarListasProd", {"558", "EP"});
  EXPECT_EQ(UBound(productos, 2), 2);
  EXPECT_EQ(productos.array()(2, 1).toString(), "1");
  EXPECT_EQ(productos.array()(5, 2).toString(), "S");
  // Bounds 0 and 1 make two elements. EP alone gave three rows (upper bound 2); asking for PM as
  // well gives four.
  VariantArray dos(0, 1);
  dos(0) = "PM";
  dos(1) = "EP";
  EXPECT_EQ(UBound(datos.llamar("CargarListasProd", {"558", Variant(dos)}), 2), 3);
  // Another model's rows of the same kinds never come, and a kind is no SQL.
  EXPECT_TRUE(datos.llamar("CargarListasProd", {"554", Variant(dos)}).isNull());
  EXPECT_TRUE(datos.llamar("CargarListasProd", {"558", "EP' OR 'a' = 'a"}).isNull());
  // Bounds 0 and -1 make an array with no elements: no kinds asked for means Null, not every row
  // of the model.
  EXPECT_TRUE(datos.llamar("CargarListasProd", {"558", Variant(VariantArray(0, -1))}).isNull());
}

TEST_F(Referencias, AdministrationsByLanguageCode) {
  // Letter case selects the language here: "C" gives Spanish and "c" Basque, so the code must not
  // be case-folded.
  EXPECT_EQ(general.llamar("ObtenerAdmCom", {"C"}).array()(1, 1).toString(), "20 - Diputación Foral de Lorvena");
  EXPECT_EQ(general.llamar("ObtenerAdmCom", {"c"}).array()(1, 1).toString(), "20 - Lorvenako Foru Aldundia");
  const Variant una = general.llamar("ObtenerAdmComID", {"01", "C"});
  EXPECT_EQ(UBound(una), 2);
  EXPECT_EQ(una.array()(1).toString(), "01 - Andalucía");
  EXPECT_TRUE(general.llamar("ObtenerAdmComID", {"99", "C"}).isNull());
  try {
    // The NUL is appended as a QChar so that it stays in the string; a plain C literal would end
    // at it.
    general.llamar("ObtenerAdmComID", {QStringLiteral("01") + QChar(u'\0'), "C"});
    ADD_FAILURE() << "a NUL was looked up";
  } catch (const plataforma::Error& e) {
    EXPECT_EQ(e.number(), 3421);
    EXPECT_TRUE(e.description().startsWith("cZunoGeneral.ObtenerAdmComID")) << e.description().toStdString();
  }
}

TEST_F(Referencias, SettingsWithAndWithoutTheirRow) {
  EXPECT_EQ(datos.llamar("ObtenerIdioma").toString(), "C");
  EXPECT_EQ(datos.llamar("ObtenerActOnline").toLong(), -1);
  datos.llamar("CambiarIdioma", {"E"});
  datos.llamar("GuardarActOnline", {Variant(1)});
  EXPECT_EQ(datos.llamar("ObtenerIdioma").toString(), "E");
  EXPECT_EQ(datos.llamar("ObtenerActOnline").toLong(), 1);
  // Writing the padded value behind the object's back shows that the setting is trimmed on reading
  // and read afresh, not cached.
  b.ejecutar(b.mod, {"update T00_GENERAL set T00_IDIOMA = ' E '"});
  EXPECT_EQ(datos.llamar("ObtenerIdioma").toString(), "E");
  b.ejecutar(b.mod, {"delete from T00_GENERAL"});
  EXPECT_EQ(datos.llamar("ObtenerIdioma").toString(), "C");
  EXPECT_EQ(datos.llamar("ObtenerActOnline").toLong(), 0);
  // With no row to hold them, saving a setting fails rather than passing for done.
  for (const auto& guardar : {std::function<void()>([&] { datos.llamar("CambiarIdioma", {"E"}); }),
                              std::function<void()>([&] { datos.llamar("GuardarActOnline", {Variant(1)}); })}) {
    // Each save has its own try, so the first one throwing does not keep the second from being
    // tested.
    try {
      guardar();
      ADD_FAILURE() << "a setting saved with no row";
    } catch (const plataforma::Error& e) {
      EXPECT_EQ(e.number(), 3021);
    }
  }
}

TEST_F(Referencias, DeclarantsNewestFirst) {
  EXPECT_TRUE(general.llamar("ExisteDec").isNull());
  b.ejecutar(b.mod, {"insert into T01_DECLARANTES (T01_NIF, T01_NOMB) values ('1', 'Uno')",
                     "insert into T01_DECLARANTES (T01_NIF, T01_NOMB) values ('2', 'Dos')"});
  const Variant lista = general.llamar("ExisteDec");
  EXPECT_EQ(UBound(lista, 1), 3);
  EXPECT_EQ(lista.array()(2, 1).toString(), "Dos");
}
