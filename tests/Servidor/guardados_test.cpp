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
  const auto declarante = [](const BasesDePrueba& b) {
    VariantArray d(0, 17);
    d(0) = Long(77);
    d(1) = "11111111H";
    b.crear("svrZuno.cZunoDeclarante").llamar("GuardarDeclarante", {Variant(d)});
  };
  const auto cabecera = [](const BasesDePrueba& b) {
    VariantArray c(0, 12);
    const Variant valores[] = {Long(77), Long(1), Long(2015), 1, 1, "561", 2, 0, "", "", "", "", ""};
    for (int k = 0; k <= 12; ++k) c(k) = valores[k];
    b.crear("svrZuno.cZunoDeclaraciones").llamar("GuardarDeclaracion", {Variant(c)});
  };
  const auto borrado = [](const BasesDePrueba& b) {
    b.crear("svrZuno.cZunoDeclarante").llamar("EliminarDeclarante", {Long(77)});
  };
  const GuardadoSinFila casos[] = {
      {"declarant deleted by another copy", {}, declarante, "Select count(*) from T01_DECLARANTES"},
      {"declarant deleted twice", {}, borrado, "Select count(*) from T01_DECLARANTES"},
      {"header deleted by another copy", {}, cabecera, "Select count(*) from T02_DECLARACIONES"},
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

// A declarant or header text wider than its column, or holding a NUL, is
// refused naming the column, and nothing is stored.
TEST(Guardados, TextsThatDoNotFitTheirColumnAreRefusedByName) {
  struct Caso {
    const char* clase;
    const char* miembro;
    int ultimo;
    int ranura;
    QString texto;
    long numero;
    const char* columna;
    const char* cuenta;
  };
  const Caso casos[] = {
      {"svrZuno.cZunoDeclarante", "GuardarDeclarante", 17, 2, QString(41, u'N'), 3163, "T01_NOMB",
       "Select count(*) from T01_DECLARANTES"},
      {"svrZuno.cZunoDeclarante", "GuardarDeclarante", 17, 2, QStringLiteral("A") + QChar(0) + u'B', 3421, "T01_NOMB",
       "Select count(*) from T01_DECLARANTES"},
      {"svrZuno.cZunoDeclaraciones", "GuardarDeclaracion", 12, 8, QString(14, u'E'), 3163, "T02_CAE",
       "Select count(*) from T02_DECLARACIONES"},
  };
  for (const Caso& c : casos) {
    BasesServidor b;
    VariantArray a(0, c.ultimo);
    for (int k = 1; k <= c.ultimo; ++k) a(k) = k == 5 && c.ultimo == 12 ? Variant("561") : Variant(Long(1));
    a(0) = Variant(Long(0));
    a(c.ranura) = c.texto;
    try {
      b.crear(c.clase).llamar(c.miembro, {Variant(a)});
      ADD_FAILURE() << c.columna;
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), c.numero) << c.columna;
      EXPECT_TRUE(e.description().contains(QLatin1String(c.columna))) << e.description().toStdString();
    }
    EXPECT_EQ(b.valor(b.mod, c.cuenta).toLong(), 0) << c.columna;
  }
}
