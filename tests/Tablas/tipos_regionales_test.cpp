// The hydrocarbon rates of models 581 and 582 that the library's own lookups return, against the
// figures of the law: Ley 38/1992 art. 50.1 (../shared/sources/ley-38-1992/2012-12-28.md, unchanged
// to 2018) and the regional acts (../shared/sources/regional/<act>.md).
#include <gtest/gtest.h>

#include <cmath>

#include "Fachadas.h"

using plataforma::Variant;

namespace {

// One figure of the law to look up. The rate is kept in its three parts because model 582 is
// checked both without and with the regional one.
struct Caso {
  int modelo;
  int ejercicio, periodo;  // the period number of the return (582: 3, 6, 9, 12)
  // Two digits kept as text, since the leading zero counts when it is compared with the start of a
  // list entry.
  const char* administracion;
  const char* epigrafe;
  // Euros per 1000 litres (per tonne for 1.5 and 1.8, per gigajoule for 1.10.2) as the texts give them.
  double general, especial, autonomico;
  // The source of the figure; it appears only in the failure message.
  const char* texto;
};

// Many rows stand on either side of a change. For administration 11 and epigraph 1.3, the regional
// part is 48 in 2015/3 and 38.4 in 2015/4, so a lookup that takes the wrong tariff fails on one of
// them.
const Caso Casos[] = {
    {581, 2013, 1, "21", "1.1", 433.79, 24, 0, "art. 50.1, Ley 2/2012 DF 20ª"},
    {581, 2013, 1, "21", "1.5", 14, 1, 0, "art. 50.1"},
    {581, 2013, 1, "21", "1.8", 15, 0, 0, "art. 50.1, Ley 15/2012"},
    {581, 2013, 6, "21", "1.11", 306, 24, 0, "art. 50.1"},
    {581, 2013, 6, "21", "1.13", 400.69, 24, 0, "art. 50.1, 1.13 b)"},
    {581, 2013, 11, "21", "1.10.2", 0.15, 0, 0, "art. 50.1 as from 2013-10-30"},
    {581, 2018, 12, "21", "1.3", 307, 24, 0, "art. 50.1; Ley 6/2018 raises the special rate from 2019"},
    {582, 2013, 3, "17", "1.2.2", 400.69, 24, 0, "La Rioja sets no regional rate"},
    {581, 2013, 3, "01", "1.4", 78.71, 6, 6, "DL 1/2009 Andalucía art. 49, Ley 22/2009 DT 7ª.3"},
    {581, 2014, 1, "01", "1.4", 78.71, 6, 0, "DL 1/2009 Andalucía art. 49 (BOE-A-2014-592)"},
    {582, 2018, 9, "01", "1.5", 14, 1, 2, "DL 1/2018 Andalucía art. 63"},
    {582, 2015, 12, "02", "1.3", 307, 24, 0, "Aragón before Ley 10/2015"},
    {581, 2016, 6, "02", "1.2.1", 431.92, 24, 24, "DL 1/2005 Aragón art. 160-1"},
    {581, 2014, 11, "03", "1.3", 307, 24, 40, "DL 2/2014 Asturias art. 48.b"},
    {582, 2015, 6, "03", "1.14", 307, 24, 48, "DL 2/2014 Asturias art. 48.a"},
    {581, 2014, 7, "04", "1.4", 78.71, 6, 12, "DL 1/2014 Illes Balears art. 72.b"},
    {582, 2013, 12, "06", "1.11", 306, 24, 48, "DL 62/2008 Cantabria art. 19 (BOE-A-2013-627)"},
    {581, 2014, 5, "06", "1.2.2", 400.69, 24, 24, "DL 62/2008 Cantabria art. 20 (BOE-A-2014-510)"},
    {581, 2015, 1, "06", "1.3", 307, 24, 0, "Ley 7/2014 Cantabria"},
    {581, 2013, 10, "07", "1.13", 400.69, 24, 0, "DL 1/2013 Castilla y León art. 39 leaves out 1.13"},
    {582, 2015, 9, "07", "1.5", 14, 1, 0.7, "DL 1/2013 Castilla y León art. 39.c (BOE-A-2015-1117)"},
    {581, 2016, 1, "07", "1.3", 307, 24, 0, "DL 1/2013 Castilla y León chapter VI repealed"},
    {581, 2014, 1, "08", "1.4", 78.71, 6, 4, "Ley 8/2013 Castilla-La Mancha DA única"},
    {582, 2017, 3, "08", "1.11", 306, 24, 48, "Ley 8/2013 Castilla-La Mancha DA única"},
    {581, 2013, 5, "09", "1.11", 306, 24, 24, "Ley 5/2012 Cataluña art. 66.e, Ley 22/2009 DT 7ª.3"},
    {581, 2014, 2, "09", "1.14", 307, 24, 48, "Ley 2/2014 Cataluña art. 135, from 1-2-2014"},
    {582, 2014, 6, "09", "1.4", 78.71, 6, 6, "Ley 2/2014 Cataluña art. 135"},
    {581, 2013, 8, "10", "1.5", 14, 1, 2, "Ley 13/1997 Comunitat Valenciana art. 16.c (BOE-A-2013-663)"},
    {582, 2016, 3, "10", "1.4", 78.71, 6, 0, "Ley 13/1997 Comunitat Valenciana art. 16.b"},
    {581, 2013, 7, "11", "1.14", 307, 24, 48, "DL 1/2013 Extremadura art. 60.a, in force 26-6-2013"},
    {582, 2015, 3, "11", "1.3", 307, 24, 48, "DL 1/2013 Extremadura art. 60.a"},
    {581, 2015, 4, "11", "1.3", 307, 24, 38.4, "Ley 1/2015 Extremadura art. 8, from 1-4-2015"},
    {582, 2015, 6, "11", "1.5", 14, 1, 1.6, "Ley 1/2015 Extremadura art. 8"},
    {581, 2018, 6, "11", "1.11", 306, 24, 38.4, "DL 1/2018 Extremadura art. 66.d"},
    {581, 2013, 4, "12", "1.3", 307, 24, 12, "DL 1/2011 Galicia art. 18.b (BOE-A-2013-4088)"},
    {581, 2013, 4, "12", "1.13", 400.69, 24, 24, "DL 1/2011 Galicia art. 18.a (BOE-A-2013-4088)"},
    {582, 2014, 3, "12", "1.3", 307, 24, 48, "DL 1/2011 Galicia art. 18 (BOE-A-2014-885)"},
    {581, 2013, 2, "13", "1.4", 78.71, 6, 4.25, "DL 1/2010 Madrid art. 47.b (Ley 8/2012)"},
    {582, 2017, 12, "13", "1.5", 14, 1, 0.70, "DL 1/2010 Madrid art. 47.c (Ley 8/2012)"},
    {581, 2013, 1, "14", "1.4", 78.71, 6, 6, "Ley 14/2012 Murcia art. 11.b"},
    {582, 2018, 12, "14", "1.3", 307, 24, 48, "Ley 14/2012 Murcia art. 11.a"},
};

// Rounds because sums of decimal fractions can land slightly off: 78.71 + 6 + 4.25 must give
// exactly 88960000. Whole numbers of this size are exact in a double, which is what lets the tests
// compare with EXPECT_EQ.
double enMillonesimas(double euros) { return std::round(euros * 1000000); }

// The rate of an administration as the model 582 form reads it: its row of the administration list.
Variant tipoDeAdministracion(const Variant& lista, const QString& administracion) {
  // Column 0 holds a text that starts with the two-digit code and column 1 holds the rate, so only
  // the first two characters are compared.
  for (int i = 0; i < plataforma::UBound(lista, 1); ++i)
    if (lista.array()(i, 0).toString().left(2) == administracion) return lista.array()(i, 1);
  // An administration not found gives an empty Variant, not an error; it is left to the caller's
  // comparison to notice.
  return {};
}

// Adds nothing to ConFachadas; it gives the tests below a suite name of their own.
class TiposHidrocarburos : public ConFachadas {};

}  // namespace

// Model 581 takes one lookup per case, as the administration is an argument and the answer already
// includes its share. Model 582 takes two: the rates list for the state's part, then the
// administration list of the epigraph for the total.
TEST_F(TiposHidrocarburos, TheLookupsReturnTheFiguresOfTheLaw) {
  // Both objects serve all the cases, so each lookup must depend on its arguments and not on the
  // period asked for before.
  com::Referencia m581 = crear("svrZuno.cZunoTipologia15");
  com::Referencia m582 = crear("svrZuno.cZunoTipologia16");
  for (const Caso& c : Casos) {
    const std::string donde = std::to_string(c.modelo) + " " + std::to_string(c.ejercicio) + "/" +
                              std::to_string(c.periodo) + " " + c.administracion + " " + c.epigrafe + " (" +
                              c.texto + ")";
    const QString epigrafe = QString::fromLatin1(c.epigrafe);
    // For 582, 2015/6, administration 11, epigraph 1.5, this is 14 + 1, or 15000000; the total
    // below adds 1.6 and gives 16600000.
    const double tipoEstatal = enMillonesimas(c.general + c.especial);
    const double tipoAdministracion = enMillonesimas(c.general + c.especial + c.autonomico);
    // One try per case: a lookup that throws is recorded under its own description and the
    // following cases still run.
    try {
      if (c.modelo == 581) {
        const Variant lista = m581.llamar("ObtenerTipo581", {Variant(0), Variant(c.ejercicio), Variant(c.periodo),
                                                             c.administracion});
        EXPECT_EQ(tipoDe(lista, epigrafe).toDouble(), tipoAdministracion) << donde;
        continue;
      }
      // Asks with "21" whatever the administration of the case, so the expected rate leaves out
      // the regional part. The rows of the table with "21" have a regional part of 0 too.
      const Variant devengados =
          m582.llamar("ObtenerTipo582", {Variant(0), Variant(c.ejercicio), Variant(c.periodo), "21"});
      EXPECT_EQ(tipoDe(devengados, epigrafe).toDouble(), tipoEstatal) << donde;
      const Variant administraciones =
          m582.llamar("cargarListaAdmCom", {Variant(c.ejercicio), Variant(c.periodo), epigrafe, "C"});
      EXPECT_EQ(tipoDeAdministracion(administraciones, QString::fromLatin1(c.administracion)).toDouble(),
                tipoAdministracion)
          << donde;
    } catch (const plataforma::Error& e) {
      ADD_FAILURE() << donde << ": " << e.description().toStdString();
    }
  }
}

// A change inside a quarter reaches model 582 from the first month of the next quarter, which a return
// of that quarter flagged with the later tariff asks for.
TEST_F(TiposHidrocarburos, AQuarterFlaggedWithTheLaterTariffFindsTheChangeMadeInside) {
  // The period 4 is none of the quarter numbers 3, 6, 9 and 12. The expected total is 379 euros;
  // the state's parts alone would give 331, so a lookup without the regional share cannot pass.
  const Variant lista = crear("svrZuno.cZunoTipologia16")
                            .llamar("ObtenerTipo582", {Variant(0), Variant(2014), Variant(3 + 1), "09"});
  // Cataluña, Ley 2/2014 art. 135, from 1-2-2014.
  EXPECT_EQ(tipoDe(lista, QStringLiteral("1.3")).toDouble(), enMillonesimas(307 + 24 + 48));
}
