#include <gtest/gtest.h>

#include "BasesProduccion.h"
#include "production/570/cZuno570.h"

namespace {

// A record laid out as the library stores model 570, whose block of six
// columns, each with its epigraph, is packed when saved.
class cZunoPruebaEmpaquetada : public RegistroProduccion<cZunoPruebaEmpaquetada> {
 public:
  static constexpr const char* Clase = "cZunoPruebaEmpaquetada";
  static constexpr Long Tipologia = 13;
  static constexpr auto posiciones = produccion::Posiciones<6>;
  static constexpr const auto& importes = cZuno570::importes;
  static constexpr auto campos = cZuno570::campos;
  static constexpr BloqueProduccion bloques[] = {
      {.codigo = "EPIG", .importes = importes, .posiciones = posiciones, .empaquetado = true}};
  static constexpr DiferenciaProduccion diferencias[] = {{"DIFER", "EXINI+ELAB-EXFIN", posiciones}};
};

// A packed block keeps every column that holds a code or any amount other
// than 0, negative ones too, in order from its first position; the others go.
TEST(RegistroProduccion, APackedBlockSavesEveryColumnWithACodeOrAnAmountFromItsFirstPosition) {
  BasesProduccion bases;
  const Long secdec = bases.cabecera("570", 2010, "1", "01");
  cZunoPruebaEmpaquetada r;
  r.setSECDEC(secdec);
  r.InicializarDatos();
  r.setEjercicio(2010);
  r.setPeriodo(QStringLiteral("Enero"));
  r.CargarDeclaracion();
  ASSERT_EQ(r.Modo(), 2);
  r.escribir("EPIG2", QStringLiteral("A1"));  // a code and no amount
  r.escribir("ELAB4", -500.0);                 // an amount below 0 and no code
  r.escribir("EPIG6", QStringLiteral("B2"));
  r.escribir("RECEP6", 100.0);
  r.GuardarDeclaracion();
  const auto columna = [&](const char* nombre) {
    return bases.valor(QStringLiteral("select T15_%1 from T15_TIPOLOGIA13 where T15_SECDEC = %2")
                           .arg(QLatin1String(nombre))
                           .arg(secdec));
  };
  EXPECT_EQ(columna("EPIG1").toString(), "A1");
  EXPECT_EQ(columna("EPIG2").toString().trimmed(), "");
  EXPECT_EQ(columna("ELAB2").toDouble(), -500);
  EXPECT_EQ(columna("EPIG3").toString(), "B2");
  EXPECT_EQ(columna("RECEP3").toDouble(), 100);
  for (const char* vacia : {"RECEP6", "ELAB4", "RECEP4"}) EXPECT_EQ(columna(vacia).toDouble(), 0) << vacia;
  for (const char* vacia : {"EPIG4", "EPIG6"}) EXPECT_EQ(columna(vacia).toString().trimmed(), "") << vacia;
  // The record itself keeps its columns where they were typed.
  EXPECT_EQ(r.leer("EPIG6").toString(), "B2");
}

}  // namespace
