#include <gtest/gtest.h>

#include <functional>

#include "BasesServidor.h"
#include "variant/VariantArray.h"

using plataforma::Error;
using plataforma::Long;
using plataforma::Variant;
using plataforma::VariantArray;

namespace {

// A save buffer of `ranuras` slots for the return `codigo`, its first amount 100.
Variant buffer(int ranuras, Long codigo) {
  VariantArray a(0, ranuras - 1);
  a(0) = codigo;
  a(2) = 100;
  return a;
}

// A save that must find a row and does not, with what the database held
// before it (statements) and a count that must still be 0 afterwards.
struct GuardadoSinFila {
  const char* caso;
  std::vector<QString> antes;
  std::function<void(const BasesDePrueba&)> guardar;
  const char* cuenta;
};

}  // namespace

// Each fails through the error report's chain, and nothing of it is written.
TEST(Guardados, ASaveOverAMissingRowFailsAndWritesNothing) {
  const auto modelo = [](const BasesDePrueba& b) {
    b.crear("svrZuno.cZunoTipologia6").llamar("GuardarDeclaracion", {buffer(28, 77), true});
  };
  const GuardadoSinFila casos[] = {
      {"model row without its header", {}, modelo, "Select count(*) from T08_TIPOLOGIA6"},
      {"model row whose header is gone", {"insert into T08_TIPOLOGIA6 (T08_SECDEC) values (77)"}, modelo,
       "Select count(*) from T08_TIPOLOGIA6 where T08_BASIMP1 <> 0"},
  };
  for (const GuardadoSinFila& c : casos) {
    BasesServidor b;
    for (const QString& sql : c.antes) b.ejecutar(b.mod, {sql});
    try {
      c.guardar(b);
      ADD_FAILURE() << c.caso;
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), 3021) << c.caso;
      EXPECT_TRUE(e.description().contains("No existe la fila de")) << e.description().toStdString();
    }
    EXPECT_EQ(b.valor(b.mod, c.cuenta).toLong(), 0) << c.caso;
  }
}
