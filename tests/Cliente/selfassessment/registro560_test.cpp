#include <gtest/gtest.h>

#include "BasesAutoliquidacion.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "selfassessment/560/cZuno560.h"
#include "selfassessment/560/cZuno560_2015.h"
#include "servicios/Periodos.h"

using plataforma::Variant;

namespace {

QString cuartoTrimestre() { return DameStringPeriodo(12, 2); }

// Before 2015: the rates of the year and period in their scales, line 3 at
// the rate of line 0; the binder's quotas and totals A, B and N.
TEST(Registro560, BeforeTwoThousandFifteenTheRatesOfTheYearGiveTheQuotasAndTotals) {
  BasesAutoliquidacion bases;
  const Long secdec = bases.cabecera("560", 2014, "2", "12");
  cZuno560& r = g560();
  AbrirRegistro(r, secdec, 2014, cuartoTrimestre());
  EXPECT_EQ(r.Modo(), 2);
  EXPECT_DOUBLE_EQ(r.leer("Tipo").toDouble(), 6);
  EXPECT_DOUBLE_EQ(r.leer("Tipo3").toDouble(), 6);
  EXPECT_DOUBLE_EQ(r.leer("Tipo1").toDouble(), 0.6);
  EXPECT_DOUBLE_EQ(r.leer("Tipo2").toDouble(), 1.2);
  // Line 0 and line 3 in per cent, lines 1 and 2 per MWh.
  const std::pair<const char*, const char*> tecleados[] = {
      {"BASEIMP0", "100005"}, {"BASEIMP3", "1000"}, {"BASEIMP1", "12345"}, {"BASEIMP2", "5"}, {"BASEEXE0", "700"},
  };
  for (const auto& [tag, valor] : tecleados) Enlazar(1, tag, valor);
  const std::pair<const char*, double> campos[] = {
      {"CuoIng", 60},   {"CuoIng3", 0.6}, {"CuoIng1", 74.07}, {"CuoIng2", 0.06}, {"BasExe", 7},
      {"TotalCuotaN", 60.6}, {"TotalCuotaB", 74.13}, {"TotalCuotaA", 134.73},
  };
  for (const auto& [campo, valor] : campos) EXPECT_DOUBLE_EQ(Leer(r, campo).toDouble(), valor) << campo;
  // A quota typed over is no field: nothing is stored and the totals stay.
  Enlazar(1, "CUOTA", "1");
  EXPECT_DOUBLE_EQ(r.leer("CuoIng").toDouble(), 60);
  EXPECT_DOUBLE_EQ(r.leer("TotalCuotaA").toDouble(), 134.73);
}

TEST(Registro560, FromTwoThousandFifteenTheRatesAreConstantsNeverLoaded) {
  BasesAutoliquidacion bases;
  const Long secdec = bases.cabecera("560", 2015, "2", "12");
  bases.ejecutar({QStringLiteral("insert into T19_TIPOLOGIA1 (T19_SECDEC, T19_BASEIMP, T19_TIPO, T19_TIPOIND, "
                                 "T19_TIPOOTR) values (%1, 123456, 1, 2, 3)")
                      .arg(secdec)});
  cZuno560_2015& r = g560_2015();
  AbrirRegistro(r, secdec, 2015, cuartoTrimestre());
  EXPECT_EQ(r.Modo(), 0);
  EXPECT_DOUBLE_EQ(r.leer("BaseImp").toDouble(), 1234.56);
  EXPECT_DOUBLE_EQ(r.leer("Tipo").toDouble(), 5.11269632);
  EXPECT_DOUBLE_EQ(r.leer("TipoInd").toDouble(), 0.5);
  EXPECT_DOUBLE_EQ(r.leer("TipoOtr").toDouble(), 1);
  // A quota typed over the net base's never survives the call.
  Enlazar(17, "CUOINT", "1");
  EXPECT_DOUBLE_EQ(r.leer("CuoInt").toDouble(), 63.12);
  Enlazar(17, "BASEIND", "12345");
  EXPECT_DOUBLE_EQ(r.leer("CuotaIntInd").toDouble(), 61.73);
  r.GuardarDeclaracion();
  const auto columna = [&](const char* c) {
    return bases.valor(QStringLiteral("select T19_%1 from T19_TIPOLOGIA1 where T19_SECDEC = %2")
                           .arg(QLatin1String(c))
                           .arg(secdec))
        .toDouble();
  };
  EXPECT_EQ(columna("TIPO"), 511269632);
  EXPECT_EQ(columna("TIPOIND"), 50000);
  EXPECT_EQ(columna("TIPOOTR"), 100000);
  EXPECT_EQ(columna("CUOINTIND"), 6173);
  EXPECT_EQ(columna("CUOINTTOT"), 6312 + 6173);

  Leer(r, "InicializarDatos");
  EXPECT_DOUBLE_EQ(r.leer("BaseImp").toDouble(), 0);
  EXPECT_DOUBLE_EQ(r.leer("Tipo").toDouble(), 5.11269632);
}

}  // namespace
