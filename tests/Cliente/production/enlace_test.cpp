#include <gtest/gtest.h>

#include <optional>

#include "BasesProduccion.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "production/553/cZuno553.h"
#include "production/frmZunoProduccion.h"

namespace {

using plataforma::Variant;

// A record of two columns of every kind of tag: a code held as a number, an
// epigraph held as a text, two amounts and their difference.
class cZunoPruebaTags : public RegistroProduccion<cZunoPruebaTags> {
 public:
  static constexpr const char* Clase = "cZunoPruebaTags";
  static constexpr Long Tipologia = 13;
  static constexpr auto posiciones = produccion::Posiciones<2>;
  static constexpr const char* importes[] = {"ENTRA", "SALE", "DIF"};
  static constexpr auto campos =
      Unir(produccion::Columnas<"CLAVE", 2, 1, produccion::Codigo>, produccion::Columnas<"EPIG", 2, 3, produccion::Texto>,
           produccion::Filas<2, 5, "ENTRA", "SALE">(), produccion::Columnas<"DIF", 2, 9, produccion::Diferencia>);
  static constexpr BloqueProduccion bloques[] = {{.codigo = "CLAVE", .importes = importes, .posiciones = posiciones}};
  static constexpr DiferenciaProduccion diferencias[] = {{"DIF", "ENTRA-SALE", posiciones}};
};

cZunoPruebaTags& gPrueba() { return contexto().global<cZunoPruebaTags>(); }

struct EnlaceProduccion : ::testing::Test {
  BasesProduccion bases;
  std::optional<TipologiaEnlazada> antes;
  EnlaceProduccion() {
    if (const TipologiaEnlazada* t = TipologiaRegistrada(13)) antes = *t;
    cZunoPruebaTags::RegistrarEnlaces([]() -> com::Objeto& { return gPrueba(); });
    gPrueba().InicializarDatos();
    g553().InicializarDatos();
  }
  ~EnlaceProduccion() override {
    if (antes) RegistrarTipologia(13, *antes);
  }
  static QString texto(const CampoEnlazado& e) { return e.conAnterior ? e.anterior.toString() : QStringLiteral("<none>"); }
};

// Each call: the tag, the value as the walker passes it, what the binder
// answers (the field's value before), and the field's Get after.
TEST_F(EnlaceProduccion, EachKindOfTagStoresTheBoxAndAnswersTheFieldsOldValue) {
  struct Caso {
    const char* tag;
    const char* valor;
    const char* respuesta;
    const char* campo;
    const char* despues;
  } casos[] = {
      {"ENTRA1", "250", "0", "ENTRA1", "2,5"},       // an amount: hundredths in, units out
      {"ENTRA1", "", "2,5", "ENTRA1", "0"},          // blank is 0
      {"ENTRA1", "-075", "0", "ENTRA1", "-0,75"},
      {"CLAVE1", "12", "", "CLAVE1", "12"},          // a code of 0 answers blank
      {"CLAVE1", "  ", "12", "CLAVE1", "0"},
      {"EPIG2", "AB1", "", "EPIG2", "AB1"},          // a text as it comes
      {"EPIG2", "", "AB1", "EPIG2", ""},             // a blank code stays blank, never "0"
      {"DIF1", "500", "<none>", "DIF1", "-0,75"},   // a difference is no tag
      {"entra2", "100", "<none>", "ENTRA2", "0"},   // tags are compared exactly
      {"", "100", "<none>", "ENTRA2", "0"},
  };
  for (const Caso& c : casos) {
    const CampoEnlazado r = Enlazar(13, QLatin1String(c.tag), QLatin1String(c.valor));
    EXPECT_EQ(texto(r), QLatin1String(c.respuesta)) << c.tag << " " << c.valor;
    EXPECT_EQ(Leer(gPrueba(), QLatin1String(c.campo)).toString(), QLatin1String(c.despues)) << c.tag << " " << c.valor;
  }
  EXPECT_THROW(Enlazar(13, "ENTRA2", "12A"), plataforma::Error);
  EXPECT_THROW(Enlazar(13, "CLAVE2", "40000"), plataforma::Error);
}

// Every call recomputes every difference row of the model, in whole
// hundredths, whatever its tag; receptions take no part; a box of another typology leaves the record alone.
TEST_F(EnlaceProduccion, EveryCallRecomputesEveryDifferenceRowOf553) {
  cZuno553& r = g553();
  Asignar(r, "OPEPRO5", 100.0);
  for (const auto& [tag, valor] : {std::pair{"EXINI1", "100000"}, {"ELAB1", "25050"}, {"SCONSUM1", "30025"},
                                   {"EXFIN1", "90000"}, {"RECEP1", "777"}, {"EXINI2", "10"}, {"ELAB2", "20"},
                                   {"EXFIN2", "30"}, {"SEXENT3", "-075"}})
    Enlazar(8, QLatin1String(tag), QLatin1String(valor));
  EXPECT_EQ(Leer(r, "DIFER1").toDouble(), 50.25);
  EXPECT_EQ(r.datos().valor(*com::buscarNombre(r.datos().campos(), "DIFER2")).toDouble(), 0);
  EXPECT_EQ(Leer(r, "DIFER3").toDouble(), 0.75);
  EXPECT_EQ(Leer(r, "DIFER4").toDouble(), 0);
  // The stored OPEPRO5 counts once any box is bound.
  Enlazar(8, "", "");
  EXPECT_EQ(Leer(r, "DIFER5").toDouble(), -1);
  Asignar(r, "DIFER6", 12345.0);
  for (const Long otra : {0, 7, 13, 99}) Enlazar(otra, "EXINI6", "100");
  EXPECT_EQ(Leer(r, "DIFER6").toDouble(), 123.45);
  EXPECT_EQ(Leer(r, "EXINI6").toDouble(), 0);
}

// The difference rows of the raw materials, the products in process and the
// finished products answer their tags with the difference held, and the same
// call computes it over what the tag stored; the other difference rows are no tags.
TEST_F(EnlaceProduccion, TheDifferenceRowsThatAreTagsAnswerTheStoredDifference) {
  struct Caso {
    Long tipologia;
    const char* importe;
    const char* diferencia;
    bool tag;
  } casos[] = {
      {9, "PM_EXINI2", "PM_DIFER2", true},     {9, "MA_EXINI2", "MA_DIFER2", false},
      {10, "PM_EXINIV2", "PM_DIFERV2", true},  {10, "PM_EXINIL2", "PM_DIFERL2", true},
      {10, "PPE_EXINI", "PPE_DIFER", true},    {10, "PPE_EXINI1", "PPE_DIFER1", true},
      {10, "PE_EXINI2", "PE_DIFER2", true},    {11, "PM_EXINI2", "PM_DIFER2", true},
      {11, "MB_EXINI2", "MB_DIFER2", false},   {12, "CE_EXINI2", "CE_DIFER2", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.diferencia);
    cZunoProduccion* registro = RegistroProduccionDe(c.tipologia);
    ASSERT_TRUE(registro);
    registro->InicializarDatos();
    Enlazar(c.tipologia, QLatin1String(c.importe), "1250");
    const CampoEnlazado respuesta = Enlazar(c.tipologia, QLatin1String(c.diferencia), "99900");
    EXPECT_EQ(texto(respuesta), c.tag ? "12,5" : "<none>");
    EXPECT_EQ(registro->leerCampo(QLatin1String(c.diferencia)).toDouble(), 12.5);
  }
}

}  // namespace
