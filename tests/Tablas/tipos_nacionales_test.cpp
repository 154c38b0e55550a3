// The rates the models' own lookups find in the built read database, against
// the figures of Ley 38/1992 as consolidated on each date (the texts of
// ../shared/sources/ley-38-1992, named in each case by that date).
#include <cmath>
#include <optional>

#include "Fachadas.h"
#include "variant/VariantArray.h"

using plataforma::Variant;

namespace {

// A figure of the text in pesetas, in euros rounded to the cent.
double pesetas(double importe) { return std::round(importe / 166.386 * 100) / 100; }

struct Caso {
  const char* fachada;
  const char* miembro;
  int ejercicio, periodo;  // as the program asks (the period one higher for the later tariff)
  const char* epigrafe;
  std::optional<double> cifra;  // the text's figure in its unit; none: the epigraph has no rate then
  const char* texto;
};

const char* const T561 = "svrZuno.cZunoTipologia2";
const char* const T562 = "svrZuno.cZunoTipologia3";
const char* const T563 = "svrZuno.cZunoTipologia4";
const char* const T564 = "svrZuno.cZunoTipologia5";
const char* const T564N = "svrZuno.cZunoTipologia5_Nueva";
const char* const T566 = "svrZuno.cZunoTipologia6";

const Caso Casos[] = {
    // Beer, euros per hectolitre.
    {T561, "ObtenerTipo561", 2004, 12, "3", 8.87, "2003-12-31"},
    {T561, "ObtenerTipo561", 2005, 1, "5", 0.83, "2004-12-28"},
    {T561, "ObtenerTipo561", 2005, 9, "2", 6.80, "2004-12-28"},
    {T561, "ObtenerTipo561", 2005, 10, "2", 7.48, "2005-09-17"},
    {T561, "ObtenerTipo561", 2018, 12, "4", 13.56, "2018-10-06"},
    // Intermediate products, euros per hectolitre (lines 3 and 4: Canarias).
    {T562, "ObtenerTipo562", 2003, 1, "1", 29.70, "2002-12-31"},
    {T562, "ObtenerTipo562", 2005, 1, "2", 50.48, "2004-12-28"},
    {T562, "ObtenerTipo562", 2005, 10, "3", 26.09, "2005-09-17"},
    {T562, "ObtenerTipo562", 2013, 6, "1", 33.32, "2012-12-28"},
    {T562, "ObtenerTipo562", 2013, 7, "1", 36.65, "2013-06-29"},
    {T562, "ObtenerTipo562", 2016, 12, "2", 61.08, "2015-10-30"},
    {T562, "ObtenerTipo562", 2016, 13, "2", 64.13, "2016-12-03"},
    // Alcohol and spirits, euros per hectolitre of pure alcohol (line 2: Canarias).
    {T563, "ObtenerTipo563", 2003, 1, "2", 579.02, "2002-12-31"},
    {T563, "ObtenerTipo563", 2005, 1, "1", 754.77, "2004-12-28"},
    {T563, "ObtenerTipo563", 2005, 10, "1", 830.25, "2005-09-17"},
    {T563, "ObtenerTipo563", 2013, 7, "2", 714.63, "2013-06-29"},
    {T563, "ObtenerTipo563", 2017, 1, "1", 958.94, "2016-12-03"},
    // Hydrocarbons, euros per 1000 litres, per tonne (1.5, 1.6, 1.8) or per gigajoule (1.9).
    {T564, "ObtenerTipo564", 2003, 1, "1.3", pesetas(44901), "2002-12-31"},
    {T564, "ObtenerTipo564", 2004, 6, "1.11", pesetas(48549), "2003-12-31"},
    {T564, "ObtenerTipo564", 2005, 9, "1.5", pesetas(2235), "2005-09-17"},
    {T564, "ObtenerTipo564", 2005, 9, "1.12", 78.714555, "2005-09-17"},
    {T564N, "ObtenerTipo564", 2005, 12, "1.6", 57.47, "2005-11-19"},
    {T564N, "ObtenerTipo564", 2005, 12, "1.9", 1.15, "2005-11-19"},
    {T564N, "ObtenerTipo564", 2006, 12, "1.3", 269.86, "2006-11-30"},
    {T564N, "ObtenerTipo564", 2007, 1, "1.3", 278.00, "2006-12-29"},
    {T564N, "ObtenerTipo564", 2007, 1, "1.5", 14.00, "2006-12-29"},
    {T564N, "ObtenerTipo564", 2009, 6, "1.2.2", 371.69, "2008-12-25"},
    {T564N, "ObtenerTipo564", 2009, 7, "1.2.2", 400.69, "2009-06-13"},
    {T564N, "ObtenerTipo564", 2012, 6, "1.11", 291.79, "2012-03-31"},
    {T564N, "ObtenerTipo564", 2012, 7, "1.11", 306, "2012-06-30"},
    {T564N, "ObtenerTipo564", 2012, 12, "1.8", 0, "2012-07-14"},
    // Tobacco: per cent of the price (1 to 4), euros per 1000 units or per kilogram (the others).
    {T566, "ObtenerTipo566", 2003, 1, "4", 22.5, "2002-12-31"},
    {T566, "ObtenerTipo566", 2005, 1, "2B", 3.99, "2004-12-28"},
    {T566, "ObtenerTipo566", 2005, 9, "2", 54, "2004-12-28"},
    {T566, "ObtenerTipo566", 2005, 10, "2", 54.95, "2005-09-17"},
    {T566, "ObtenerTipo566", 2005, 10, "1", 12.71, "2005-09-17"},
    {T566, "ObtenerTipo566", 2006, 2, "3", 40.00, "2006-01-21"},
    {T566, "ObtenerTipo566", 2006, 3, "5", 55, "2006-02-11"},
    {T566, "ObtenerTipo566", 2006, 12, "5", 70, "2006-11-11"},
    {T566, "ObtenerTipo566", 2009, 7, "3B", 6, "2009-06-13"},
    {T566, "ObtenerTipo566", 2009, 7, "7", 50, "2009-06-13"},
    {T566, "ObtenerTipo566", 2010, 13, "4", 28.4, "2010-12-03"},
    {T566, "ObtenerTipo566", 2012, 4, "5", 116.9, "2012-03-31"},
    {T566, "ObtenerTipo566", 2012, 8, "6", 32, "2012-07-14"},
    {T566, "ObtenerTipo566", 2013, 1, "C", 92, "2012-12-28"},
    {T566, "ObtenerTipo566", 2013, 7, "5", 128.65, "2013-06-29"},
    {T566, "ObtenerTipo566", 2013, 7, "A", std::nullopt, "2013-06-29, increases from 5-7-2013"},
    {T566, "ObtenerTipo566", 2013, 8, "A", 138, "2013-06-29"},
    {T566, "ObtenerTipo566", 2016, 13, "7", 98.75, "2016-12-03"},
    {T566, "ObtenerTipo566", 2018, 12, "B", 44.5, "2018-10-06"},
};

class TiposNacionales : public ConFachadas {
 protected:
  // The rate of `epigrafe` in the model's rate list, in its unit; none when the list lacks it.
  std::optional<double> tipo(const Caso& c) {
    const Variant lista = crear(c.fachada).llamar(c.miembro, {Variant(0), Variant(c.ejercicio), Variant(c.periodo)});
    const Variant t = tipoDe(lista, QLatin1String(c.epigrafe));
    if (t.isEmpty()) return std::nullopt;
    return t.toDouble() / 1000000;
  }
};

}  // namespace

TEST_F(TiposNacionales, EveryModelFindsTheFigureOfTheLawInForceInTheReturnsPeriod) {
  for (const Caso& c : Casos) {
    const std::string donde = std::string(c.miembro) + " " + std::to_string(c.ejercicio) + "/" +
                              std::to_string(c.periodo) + " " + c.epigrafe + " (" + c.texto + ")";
    const std::optional<double> encontrado = tipo(c);
    EXPECT_EQ(encontrado.has_value(), c.cifra.has_value()) << donde;
    if (c.cifra && encontrado) {
      EXPECT_NEAR(*encontrado, *c.cifra, 1e-9) << donde;
    }
  }
}

TEST_F(TiposNacionales, ElectricityIsTheRateTimesTheCoefficientWithTheMinimumFromLey22_2005) {
  struct Electricidad {
    int ejercicio, periodo;
    double industrial, otros;  // euros per MWh
  };
  const double tipo = 4.864 * 1.05113;  // per cent: 4,864 % of the amount times 1,05113
  const Electricidad casos[] = {{2003, 1, 0, 0}, {2005, 11, 0, 0}, {2005, 12, 0.5, 1}, {2014, 12, 0.5, 1}};
  for (const Electricidad& c : casos) {
    const Variant tipos =
        crear("svrZuno.cZunoTipologia1").llamar("ObtenerTipo560", {Variant(0), Variant(c.ejercicio), Variant(c.periodo)});
    const std::string donde = std::to_string(c.ejercicio) + "/" + std::to_string(c.periodo);
    EXPECT_NEAR(tipos.array()(0).toDouble() / 100000, tipo, 1e-12) << donde;
    EXPECT_NEAR(tipos.array()(1).toDouble() / 100, c.industrial, 1e-12) << donde;
    EXPECT_NEAR(tipos.array()(2).toDouble() / 100, c.otros, 1e-12) << donde;
  }
}
