/*
 * Asks the library's model facades for their rates month by month and checks that each answer
 * holds enough rows. One table drives the single test: a row names the facade, the member to call,
 * the years to cover and the least number of rows. The year bounds come from the read database
 * through another facade, and they replace the zeros in the table before the loops run. The
 * library must be loaded before a facade is created, so the suite does it once at its start.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ConsultaTipos.h"

using plataforma::Long;
using plataforma::UBound;
using plataforma::Variant;

namespace {

// The competent administrations that have a rate column of their own.
const char* const Administraciones[] = {"01", "02", "03", "04", "06", "07", "08", "09", "10",
                                        "11", "12", "13", "14", "16", "17", "20", "21", "22"};

struct Modelo {
  const char* fachada;
  const char* miembro;
  int desde, hasta;  // fiscal years in which the program offers the model (0: the read database's bound)
  // With 0 the answer must still not be Null, but its size goes unchecked.
  int lineasMinimas;
  bool porAdministracion;
};

const Modelo Modelos[] = {
    {"svrZuno.cZunoTipologia1", "ObtenerTipo560", 0, 0, 0, false},
    {"svrZuno.cZunoTipologia2", "ObtenerTipo561", 0, 0, 1, false},
    {"svrZuno.cZunoTipologia3", "ObtenerTipo562", 0, 0, 4, false},
    {"svrZuno.cZunoTipologia4", "ObtenerTipo563", 0, 0, 2, false},
    {"svrZuno.cZunoTipologia5", "ObtenerTipo564", 0, 2012, 1, false},
    {"svrZuno.cZunoTipologia6", "ObtenerTipo566", 0, 0, 1, false},
    {"svrZuno.cZunoTipologia15", "ObtenerTipo581", 2013, 0, 1, true},
    {"svrZuno.cZunoTipologia16", "ObtenerTipo582", 2013, 0, 1, true},
};

class Cobertura : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { com::Biblioteca::cargar(RUTA_SVRZUNO); }

  com::Referencia crear(const char* clase) {
    com::Referencia objeto = consulta_tipos::fachada(clase);
    objeto.asignar("mdbmod", carpeta.filePath("ZunoMOD.mdb"));
    return objeto;
  }

  // The first and last fiscal year of the read database's bounds ("200301" style).
  std::pair<int, int> limites() {
    // The call fills this Empty element by reference with an array: "200301" in position 0 gives
    // the year 2003.
    std::vector<Variant> args{Variant()};
    crear("svrZuno.cZunoDatosGeneral").llamarRef("CargarDatosGenerales", args);
    return {args[0].array()(0).toString().left(4).toInt(), args[0].array()(1).toString().left(4).toInt()};
  }

  QTemporaryDir carpeta;
};

}  // namespace

TEST_F(Cobertura, EveryModelFindsItsRatesInEveryPeriodItIsOffered) {
  const auto [primero, ultimo] = limites();
  ASSERT_GE(primero, 2003);
  // A lower bound would leave the rows that start in 2013 with few or no years, and they would
  // pass unchecked.
  ASSERT_GE(ultimo, 2015);
  for (const Modelo& m : Modelos) {
    com::Referencia fachada = crear(m.fachada);
    const int desde = m.desde ? m.desde : primero;
    const int hasta = m.hasta ? m.hasta : ultimo;
    for (int ejercicio = desde; ejercicio <= hasta; ++ejercicio)
      for (int periodo = 1; periodo <= 12; ++periodo) {
        // The assertion and the return inside leave only this lambda, so a failed month is
        // reported and the remaining ones still run.
        const auto comprobar = [&](std::initializer_list<Variant> args, const char* administracion) {
          const std::string donde = std::string(m.miembro) + " " + std::to_string(ejercicio) + "/" +
                                    std::to_string(periodo) + " " + administracion;
          Variant tipos;
          try {
            tipos = fachada.llamar(m.miembro, args);
          } catch (const plataforma::Error& e) {
            ADD_FAILURE() << donde << ": " << e.description().toStdString();
            return;
          }
          ASSERT_FALSE(tipos.isNull()) << donde;
          if (m.lineasMinimas > 0) {
            EXPECT_GE(UBound(tipos, 2), m.lineasMinimas) << donde;
          }
        };
        // Otherwise each month takes 18 calls, one for each code, or 216 a year.
        if (!m.porAdministracion) {
          comprobar({Variant(0), Variant(ejercicio), Variant(periodo)}, "");
          continue;
        }
        for (const char* administracion : Administraciones)
          comprobar({Variant(0), Variant(ejercicio), Variant(periodo), administracion}, administracion);
      }
  }
}
