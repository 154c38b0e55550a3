/*
 * Checks the tables that turn periods, periodicities, tax models and deductions into codes and
 * captions, and captions back into codes. The captions depend on the language in contexto(), so
 * the same call gives Spanish or Basque text, and a caption is recognised only in the language in
 * force. Most tests run the Spanish cases first and call euskera() before the Basque ones. Unknown
 * input gives an empty text, "Error" or a default value according to the function, and the tables
 * fix which.
 */
#include <gtest/gtest.h>

#include "servicios/Contexto.h"
#include "servicios/Periodos.h"

namespace {

// Runs the cases in Spanish, then in Basque, and leaves the language Spanish.
class Periodos : public ::testing::Test {
 protected:
  // TearDown also runs after a failed assertion. The reset matters because contexto() outlives the
  // fixture and would pass Basque on to later tests.
  void TearDown() override { contexto().BaseIdioma = 0; }
  void euskera() { contexto().BaseIdioma = 1000; }
};

TEST_F(Periodos, PeriodCaptions) {
  struct Caso {
    Integer periodo, periodicidad;
    const char* castellano;
    const char* euskera;
  };
  // A quarter is named by its last month: 6 is the second quarter, and 5 closes none and gives an
  // empty caption. With periodicity 4 the period is ignored, so 7 and 12 both read as annual.
  // Periodicity 3 has no captions.
  const Caso casos[] = {
      {3, 2, "1º Trimestre", "1. hiruhilekoa"}, {6, 2, "2º Trimestre", "2. hiruhilekoa"},
      {12, 2, "4º Trimestre", "4. hiruhilekoa"}, {5, 2, "", ""},
      {1, 1, "Enero", "Urtarrila"},             {3, 1, "Marzo", "Martxoa"},
      {12, 1, "Diciembre", "Abendua"},          {13, 1, "", ""},
      {0, 1, "", ""},                           {7, 4, "Anual", "Urtekoa"},
      {12, 4, "Anual", "Urtekoa"},              {3, 3, "", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(DameStringPeriodo(c.periodo, c.periodicidad), QString::fromUtf8(c.castellano));
  euskera();
  for (const Caso& c : casos) EXPECT_EQ(DameStringPeriodo(c.periodo, c.periodicidad), QString::fromUtf8(c.euskera));
}

TEST_F(Periodos, CaptionsBackToNumbers) {
  struct Caso {
    const char* caption;
    const char* periodo;
    const char* periodicidad;
  };
  // The match is exact in case and blanks, so "marzo" and " Marzo" fail. The period is then the
  // text "Error", yet the periodicity falls back to "1". A quarter gives its last month: the third
  // gives 3 x 3 = 9.
  const Caso castellano[] = {
      {"Anual", "12", "4"},  {"Marzo", "3", "1"},      {"marzo", "Error", "1"}, {"Martxoa", "Error", "1"},
      {"3º Trimestre", "9", "2"}, {"Enero", "1", "1"}, {"", "Error", "1"},      {" Marzo", "Error", "1"},
  };
  for (const Caso& c : castellano) {
    EXPECT_EQ(ObtenerPeriodo(QString::fromUtf8(c.caption)), c.periodo) << c.caption;
    EXPECT_EQ(ObtenerPediodicidad(QString::fromUtf8(c.caption)), c.periodicidad) << c.caption;
  }
  euskera();
  EXPECT_EQ(ObtenerPeriodo("Martxoa"), "3");
  // The Spanish name, valid a moment ago, is now unknown.
  EXPECT_EQ(ObtenerPeriodo("Marzo"), "Error");
  EXPECT_EQ(ObtenerPediodicidad("Urtekoa"), "4");
  EXPECT_EQ(ObtenerPediodicidad("3. hiruhilekoa"), "2");
}

TEST_F(Periodos, PeriodicityCaptions) {
  EXPECT_EQ(DameStringPeriodicidad(1), "Mensual");
  EXPECT_EQ(DameStringPeriodicidad(2), "Trimestral");
  EXPECT_EQ(DameStringPeriodicidad(4), "Anual");
  EXPECT_EQ(DameStringPeriodicidad(3), "");
  EXPECT_EQ(DameStringPeriodicidad(0), "");
  euskera();
  EXPECT_EQ(DameStringPeriodicidad(2), "Hiruhilekoa");
  EXPECT_EQ(DameStringPeriodicidad(4), "Urtekoa");
}

TEST_F(Periodos, TypologiesPeriodicitiesAndProductionModels) {
  struct Caso {
    const char* modelo;
    Long ejercicio;
    Long tipologia;
    const char* periodicidades;
    Integer produccion;
  };
  // The year matters for model 560: in 2014 its typology is 1, and in 2015 it is 17 and allows
  // periodicity 4 as well. The order within the list of periodicities is part of the result. A
  // model is compared as it stands, so " 560" is unknown.
  const Caso casos[] = {
      {"560", 2014, 1, "2,1", 0},  {"560", 2015, 17, "2,1,4", 0}, {"560", 2003, 1, "2,1", 0},
      {"561", 2010, 2, "2,1", 0},  {"562", 2010, 3, "2,1", 0},    {"563", 2010, 4, "2,1", 0},
      {"564", 2006, 5, "1", 0},    {"566", 2010, 6, "1", 0},      {"553", 2010, 8, "2,1", 1},
      {"554", 2010, 9, "2,1", 1},  {"555", 2010, 10, "2,1", 1},   {"557", 2010, 11, "2,1", 1},
      {"558", 2010, 12, "2,1", 1}, {"570", 2010, 13, "1", 1},     {"580", 2010, 14, "1", 1},
      {"581", 2010, 15, "1", 0},   {"582", 2010, 16, "2", 0},     {"999", 2010, SinTipologia, "", 0},
      {"", 2010, SinTipologia, "", 0},  {"evo", 2010, SinTipologia, "", 0},  {" 560", 2015, SinTipologia, "", 0},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ObtenerTipologia(c.modelo, c.ejercicio), c.tipologia) << c.modelo << " " << c.ejercicio;
    EXPECT_EQ(ObtenerPeriodicidades(c.modelo, c.ejercicio), c.periodicidades) << c.modelo << " " << c.ejercicio;
    // Takes no year, and answers 0 for an unknown model as well.
    EXPECT_EQ(EsModeloProduccion(c.modelo), c.produccion) << c.modelo;
  }
}

TEST_F(Periodos, DeductionCaptions) {
  EXPECT_EQ(DameStringDeduccion("A"), QString::fromUtf8("Artículo 51.3"));
  EXPECT_EQ(DameStringDeduccion("B"), QString::fromUtf8("Artículo 52.d"));
  EXPECT_EQ(DameStringDeduccion("1"), "1 - PROYECTOS PILOTOS (BIOCARBURANTES)");
  EXPECT_EQ(DameStringDeduccion("4"), "4 - OTRAS DEDUCCIONES ");  // the final blank stays
  // Codes are case-sensitive: "a" is not "A".
  EXPECT_EQ(DameStringDeduccion("a"), "");
  EXPECT_EQ(DameStringDeduccion(""), "");
  // The printed caption is shorter and also depends on the model: code 3 reads differently for 564
  // and 581.
  EXPECT_EQ(DameStringDeduccionImpreso("3", "564"), "RECUP. VAPORES");
  EXPECT_EQ(DameStringDeduccionImpreso("3", "581"), "LURR.BERRESK. / RECUP VAPO");
  EXPECT_EQ(DameStringDeduccionImpreso("B", "581"), QString::fromUtf8("Artículo 52.d"));
  EXPECT_EQ(DameStringDeduccionImpreso("5", "581"), "");
  EXPECT_EQ(DameStringEpigrafeDeduccion("2"), "2 - PRODUCTOS CONTAMINADOS");
  // Only the numbered deductions have an epigraph caption; the articles, A and B, have none.
  EXPECT_EQ(DameStringEpigrafeDeduccion("A"), "");
  EXPECT_EQ(DameStringEpigrafeDeduccion(" 2"), "");

  struct Caso {
    const char* caption;
    const char* deduccion;
    const char* epigrafe;
  };
  // Unlike the period captions, these match whatever the case and the blanks around them. Article
  // 51.3 is recognised both alone and with its longer wording. "Recup. vapores" resembles a
  // printed caption, and those are not read back.
  const Caso casos[] = {
      {"  artículo 52.d  ", "B", ""},
      {"Artículo 51.3, según redacción vigente a 31-12-2002", "A", ""},
      {"ARTÍCULO 51.3", "A", ""},
      {"4 - otras deducciones", "4", "4"},
      {" 3 - recuperación vapores ", "3", "3"},
      {"1 - PROYECTOS PILOTOS (BIOCARBURANTES)", "1", "1"},
      {"Recup. vapores", "", ""},
      {"", "", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ObtenerDeduccion(QString::fromUtf8(c.caption)), c.deduccion) << c.caption;
    // The epigraph equals the deduction for a numbered caption and is empty for an article.
    EXPECT_EQ(ObtenerEpigrafeDeduccion(QString::fromUtf8(c.caption)), c.epigrafe) << c.caption;
  }

  euskera();
  EXPECT_EQ(DameStringDeduccion("2"), "2 - PRODUKTU KUTSATUAK");
  EXPECT_EQ(DameStringDeduccionImpreso("1", "570"), "PROI. AITZIND. (BIOKAR)");
  EXPECT_EQ(ObtenerDeduccion("52.d artikulua"), "B");
  // The Spanish caption that gave "B" before the switch now gives nothing.
  EXPECT_EQ(ObtenerDeduccion(QString::fromUtf8("Artículo 52.d")), "");
}

}  // namespace
