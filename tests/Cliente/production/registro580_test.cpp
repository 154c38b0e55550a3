#include <gtest/gtest.h>

#include "BasesProduccion.h"
#include "production/580/cZuno580.h"

namespace {

// The epigraph check of model 580 on a cleared record: each case sets
// fields and expects the error of the epigraphs or none.
struct Caso {
  std::vector<std::pair<const char*, plataforma::Variant>> campos;
  bool error;
};

TEST(Registro580, TheCheckRefusesAnEpigraphNotInTheListAndAmountsUnderNoEpigraph) {
  BasesProduccion bases;
  bases.epigrafes();
  const Caso casos[] = {
      {{}, false},
      {{{"EPIG1", "1"}, {"EPIG2", "2"}, {"EPIG3", "3"}, {"EPIG4", "4"}}, false},
      {{{"EPIG3", " 4 "}, {"EXINI3", 500.0}}, false},
      {{{"EPIG4", "5"}}, true},
      {{{"EPIG2", "0"}}, true},
      {{{"EPIG1", "1"}, {"EPIG2", " "}, {"SEXPORV2", 100.0}}, true},
      {{{"RECEP4", -100.0}}, true},
      {{{"EPIG1", "1"}, {"EXINI1", 100.0}, {"OPEPRO3", 1.0}}, true},
  };
  cZuno580& r = g580();
  for (const Caso& c : casos) {
    r.InicializarDatos();
    for (const auto& [campo, valor] : c.campos) Asignar(r, QLatin1String(campo), valor);
    const std::vector<Integer> errores = cZuno580::Errores(r);
    EXPECT_EQ(errores, c.error ? std::vector<Integer>{35} : std::vector<Integer>{}) << c.campos.size();
  }
  // Without the list in the read database no epigraph passes.
  bases.ejecutar(bases.lec, {"delete from T06_TIPOS3 where T06_MOD = '580'"});
  r.InicializarDatos();
  Asignar(r, "EPIG1", "1");
  EXPECT_EQ(cZuno580::Errores(r), std::vector<Integer>{35});
}

}  // namespace
