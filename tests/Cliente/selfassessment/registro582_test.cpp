#include <gtest/gtest.h>

#include <QScopedValueRollback>
#include <QTreeWidget>
#include <functional>

#include "BasesAutoliquidacion.h"
#include "VentanasModales.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "selfassessment/582/CZuno582.h"
#include "servicios/Periodos.h"
#include "variant/VariantArray.h"
#include "ventanas/frmZunoListaErrores.h"

using plataforma::Variant;

namespace {

QString primerTrimestre() { return DameStringPeriodo(3, 2); }

// The binder of 582, one call at a time on a cleared record whose line 1
// holds an accrued rate of 0,10 and an administration's rate of 0,12.
TEST(EnlazarCampo, TheTagsOf582KeepTheRateDifferenceTheQuotasAndTheAmountToPayOrToRefund) {
  struct Llamada {
    const char* tag;
    const char* valor;
    double rex1 = 0;  // when not 0: line 1's administration rate before the call (millionths)
  };
  struct Caso {
    const char* que;
    std::vector<Llamada> llamadas;
    Variant anterior;  // answered by the last call; Empty: none
    std::vector<std::pair<const char*, double>> campos;
  } casos[] = {
      {"the rate box writes the difference", {{"TIPOREX1", "9,99"}}, Variant(), {{"TipoDif1", 0.02}, {"TipoRex1", 0.12}}},
      {"a base after it: quota and amount to pay",
       {{"TIPOREX1", ""}, {"BASEIMP1", "100000"}},
       0.0,
       {{"Cuota1", 20}, {"CuoInt", 20}, {"ImpIng", 20}, {"ImpDev", 0}, {"CuoIng", 20}}},
      {"a lower administration's rate: a refund kept negative",
       {{"TIPOREX1", ""}, {"BASEIMP1", "100000"}, {"TIPOREX1", "", 90000}, {"BASEIMP1", "100000"}},
       1000.0,
       {{"TipoDif1", -0.01}, {"Cuota1", 20}, {"ImpDev", 0}}},
      {"... recomputed once the base changes",
       {{"TIPOREX1", ""}, {"BASEIMP1", "100000"}, {"TIPOREX1", "", 90000}, {"BASEIMP1", "100100"}},
       1000.0,
       {{"Cuota1", -10.01}, {"CuoInt", -10.01}, {"ImpIng", 0}, {"ImpDev", -10.01}}},
      {"a new epigraph recomputes from the stored base",
       {{"TIPOREX1", ""}, {"BASEIMP1", "100000"}, {"TIPOREX1", "", 150000}, {"EPI1", "1.3"}},
       "",
       {{"Cuota1", 50}, {"CuoInt", 50}}},
      {"... the same epigraph does not",
       {{"EPI1", "1.3"}, {"TIPOREX1", ""}, {"BASEIMP1", "100000"}, {"TIPOREX1", "", 150000}, {"EPI1", "1.3"}},
       "1.3",
       {{"Cuota1", 20}}},
      {"a gross quota of 0 is neither to pay nor to refund", {{"BASEIMP2", "0"}}, 0.0, {{"ImpIng", 0}, {"ImpDev", 0}}},
      {"boxes without a block store nothing",
       {{"TIPODEV1", "5"}, {"TIPODIF1", "5"}, {"ADCOM1", "09"}, {"CUOTA1", "500"}},
       Variant(),
       {{"TipoDev1", 0.1}, {"TipoDif1", 0}, {"Cuota1", 0}}},
  };
  for (const Caso& c : casos) {
    CZuno582& r = g582();
    r.InicializarDatos();
    Asignar(r, "TipoDev1", 100000.0);
    Asignar(r, "TipoRex1", 120000.0);
    CampoEnlazado enlace;
    for (const Llamada& l : c.llamadas) {
      if (l.rex1 != 0) Asignar(r, "TipoRex1", l.rex1);
      enlace = Enlazar(16, l.tag, l.valor);
    }
    EXPECT_EQ(enlace.anterior.toString(), c.anterior.toString()) << c.que;
    EXPECT_EQ(enlace.conAnterior, !c.anterior.isEmpty()) << c.que;
    for (const auto& [campo, valor] : c.campos) EXPECT_NEAR(Leer(r, campo).toDouble(), valor, 1e-9) << c.que << " " << campo;
  }
}

// A stored row: the load array puts the administration before its rates,
// the save buffer after them; the lines whose base is 0 are left out.
TEST(Registro582, ARowLoadsIntoItsFieldsAndSavesBackWithTheEmptyLinesLeftOut) {
  Bases582 bases;
  const Long secdec = bases.cabecera582();
  bases.ejecutar({QStringLiteral("insert into T18_TIPOLOGIA16 (T18_SECDEC, T18_CUENTA, T18_CODEPI1, T18_BASIMP1, "
                                 "T18_TIPODEV1, T18_REX_AC1, T18_REX_TIPO1, T18_DIF_TIPO1, T18_CUOTA1, T18_CODEPI2, "
                                 "T18_REX_AC2, T18_CODEPI3, T18_BASIMP3, T18_TIPODEV3, T18_REX_AC3, T18_REX_TIPO3, "
                                 "T18_DIF_TIPO3, T18_CUOTA3, T18_IMPING, T18_IMPDEV, T18_CUOINT) values (%1, '%2', "
                                 "'1.1', 100000, 10000, '20', 30000, 20000, 2000, '1.3', '09', '1.3', 1000, 400000, "
                                 "'09', 448000, 48000, 48, 2048, 0, 2048)")
                      .arg(secdec)
                      .arg(QLatin1String(CuentaBuena))});
  // A line left blank is stored with one blank as its codes.
  for (int k = 4; k <= 8; ++k)
    bases.ejecutar({QStringLiteral("update T18_TIPOLOGIA16 set T18_CODEPI%1 = ' ', T18_REX_AC%1 = ' ' where T18_SECDEC = %2")
                        .arg(k)
                        .arg(secdec)});
  CZuno582& r = g582();
  AbrirRegistro(r, secdec, 2013, primerTrimestre());
  EXPECT_EQ(r.Modo(), 0);
  EXPECT_EQ(Leer(r, "AdmCom1").toString(), "20");
  EXPECT_DOUBLE_EQ(Leer(r, "TipoRex1").toDouble(), 0.03);
  EXPECT_DOUBLE_EQ(Leer(r, "TipoDif3").toDouble(), 0.048);
  EXPECT_DOUBLE_EQ(Leer(r, "CuoIng").toDouble(), 20.48);
  EXPECT_EQ(Leer(r, "cuenta").toString(), CuentaBuena);
  // Line 2 has an epigraph and no base: error 36 once the return is validated.
  QStringList errores;
  AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* l) {
    errores << QString::number(l->vBufferErrores.array()(1, 0).toInteger());
    l->accept();
  });
  EXPECT_FALSE(Leer(r, "ValidarDatos").toBool());
  EXPECT_EQ(errores, QStringList{"36"});
  Leer(r, "GuardarDeclaracion");
  const auto columna = [&](const char* nombre) {
    return bases.valor(QStringLiteral("select %1 from T18_TIPOLOGIA16 where T18_SECDEC = %2").arg(QLatin1String(nombre)).arg(secdec));
  };
  EXPECT_EQ(columna("T18_CODEPI2").toString(), "1.3");
  EXPECT_EQ(columna("T18_REX_AC2").toString(), "09");
  EXPECT_DOUBLE_EQ(columna("T18_REX_TIPO2").toDouble(), 448000);
  EXPECT_DOUBLE_EQ(columna("T18_CUOTA2").toDouble(), 48);
  EXPECT_EQ(columna("T18_CODEPI3").toString(), " ");
  EXPECT_EQ(columna("T18_REX_AC1").toString(), "20");
  EXPECT_DOUBLE_EQ(columna("T18_REX_TIPO1").toDouble(), 30000);
  EXPECT_DOUBLE_EQ(columna("T18_DIF_TIPO1").toDouble(), 20000);
}

// The rate lookup gives the accrued rate to the lines whose epigraph it
// lists and leaves the others; a line picks nothing from it.
TEST(Registro582, TheRateLookupSetsTheAccruedRateOfTheListedEpigraphsOnly) {
  Bases582 bases;
  CZuno582& r = g582();
  AbrirRegistro(r, bases.cabecera582(), 2013, primerTrimestre());
  EXPECT_EQ(r.Modo(), 2);
  for (const auto& [campo, valor] : {std::pair{"Epigrafe1", "1.3"}, {"Epigrafe2", "9.9"}, {"Epigrafe3", "1.1"}})
    Asignar(r, campo, valor);
  Asignar(r, "TipoDev2", 7.0);
  Leer(r, "ObtenerTipo");
  EXPECT_DOUBLE_EQ(Leer(r, "TipoDev1").toDouble(), 0.4);
  EXPECT_DOUBLE_EQ(Leer(r, "TipoDev2").toDouble(), 0.000007);
  EXPECT_DOUBLE_EQ(Leer(r, "TipoDev3").toDouble(), 0.01);
  EXPECT_EQ(Leer(r, "Epigrafe4").toString(), "");
  const Variant lista = Leer(r, "BufferEpi");
  EXPECT_EQ(lista.array()(3, 1).toString(), "1.1");
  const Variant administraciones = r.cargarListaAdmCom("1.1", "C");
  EXPECT_EQ(administraciones.array()(15, 0).toString(), "20 - Diputación Foral de Lorvena");
  EXPECT_DOUBLE_EQ(administraciones.array()(15, 1).toDouble(), 30000);
  EXPECT_EQ(Leer(r, "BufferAdmCom").array()(0, 0).toString(), "01 - Andalucía");
  EXPECT_EQ(r.ObtenerAdmComID("09", "E").array()(1).toString(), "09 - Cataluña (eu)");
}

// A refund needs an account the outside component takes; a return to pay,
// none (whatever it holds is kept); a gross quota of 0 stores no account.
// A new return saved twice is one row.
TEST(Registro582, OnlyARefundChecksItsAccountAndANewReturnSavedTwiceIsOneRow) {
  Bases582 bases;
  const Long secdec = bases.cabecera582();
  CZuno582& r = g582();
  AbrirRegistro(r, secdec, 2013, primerTrimestre());
  QStringList errores;
  const auto leerErrores = [&] {
    AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* l) {
      for (int i = 0; i <= l->vBufferErrores.array().ubound(2); ++i)
        errores << QString::number(l->vBufferErrores.array()(1, i).toInteger());
      l->accept();
    });
  };
  struct Caso {
    double cuoInt;  // hundredths
    const char* cuenta;
    bool valida;
    const char* guardada;
  } casos[] = {
      {-100, CuentaMala, false, nullptr}, {-100, "", false, nullptr},     {-100, CuentaBuena, true, CuentaBuena},
      {15000, "XX", true, "XX"},          {0, CuentaBuena, true, ""},
  };
  for (const Caso& c : casos) {
    Asignar(r, "CuoInt", c.cuoInt);
    Asignar(r, "cuenta", QString::fromLatin1(c.cuenta));
    if (!c.valida) leerErrores();
    EXPECT_EQ(Leer(r, "ValidarDatos") == Variant(true), c.valida) << c.cuoInt << " " << c.cuenta;
    if (!c.guardada) continue;
    Leer(r, "GuardarDeclaracion");
    EXPECT_EQ(r.Modo(), 0);
    EXPECT_EQ(bases.valor(QStringLiteral("select count(*) from T18_TIPOLOGIA16 where T18_SECDEC = %1").arg(secdec)).toLong(), 1);
    EXPECT_EQ(bases.valor(QStringLiteral("select T18_CUENTA from T18_TIPOLOGIA16 where T18_SECDEC = %1").arg(secdec))
                  .toString(),
              c.guardada);
  }
  EXPECT_EQ(errores, (QStringList{"31", "31"}));
}

// A line with an epigraph needs a base: one error 36 however many lines
// lack it, after the refused account's 31; blanks are no epigraph, and a
// negative base passes.
TEST(Registro582, AnEpigraphWithABaseOfZeroIsOneErrorAfterTheAccounts) {
  Bases582 bases;
  CZuno582& r = g582();
  AbrirRegistro(r, bases.cabecera582(), 2013, primerTrimestre());
  struct Linea {
    int n;
    const char* epigrafe;
    double base;  // hundredths
  };
  struct Caso {
    std::vector<Linea> lineas;
    double cuoInt;
    QStringList errores;
  };
  const Caso casos[] = {
      {{{2, "1.1", 0}, {5, "1.3", 0}}, 100, {"36"}},
      {{{3, "1.1", 0}}, -100, {"31", "36"}},
      {{{1, "   ", 0}}, 100, {}},
      {{{1, "1.1", -500}}, 100, {}},
      {{{1, "1.1", 100000}}, 100, {}},
  };
  for (const Caso& c : casos) {
    Leer(r, "InicializarDatos");
    for (const Linea& l : c.lineas) {
      Asignar(r, QStringLiteral("Epigrafe%1").arg(l.n), QString::fromLatin1(l.epigrafe));
      Asignar(r, QStringLiteral("BasImp%1").arg(l.n), l.base);
    }
    Asignar(r, "CuoInt", c.cuoInt);
    Asignar(r, "cuenta", QString::fromLatin1(CuentaMala));
    QStringList errores;
    const SiSeAbre<frmZunoListaErrores> lista([&](frmZunoListaErrores* l) {
      for (int i = 0; i <= l->vBufferErrores.array().ubound(2); ++i)
        errores << QString::number(l->vBufferErrores.array()(1, i).toInteger());
      l->accept();
    });
    EXPECT_EQ(Leer(r, "ValidarDatos") == Variant(true), c.errores.isEmpty()) << c.errores.join(u' ').toStdString();
    EXPECT_EQ(errores, c.errores);
  }
}

// Without the read database, the members that reach it raise the error
// again with their location and a line break in front of its description:
// the validation of a refund (the bank list), the administrations.
TEST(Registro582, AFailureReachesTheCallerWithTheMembersLocationInFront) {
  Bases582 bases;
  CZuno582& r = g582();
  AbrirRegistro(r, bases.cabecera582(), 2013, primerTrimestre());
  Asignar(r, "CuoInt", -100.0);
  Asignar(r, "cuenta", QString::fromLatin1(CuentaBuena));
  const QScopedValueRollback sinLectura(contexto().RutaMdbLec, bases.carpeta.filePath("falta/ZunoLEC.mdb"));
  const std::pair<const char*, std::function<void()>> casos[] = {
      {"cZuno582.ValidarDatos\r\n", [&] { Leer(r, "ValidarDatos"); }},
      {"cZuno582.cargarListaAdmCom\r\n", [&] { r.cargarListaAdmCom("1.1", "C"); }},
      {"cZuno582.ObtenerAdmComID\r\n", [&] { r.ObtenerAdmComID("09", "C"); }},
  };
  for (const auto& [ubicacion, llamar] : casos) {
    try {
      llamar();
      ADD_FAILURE() << ubicacion << " answered";
    } catch (const plataforma::Error& e) {
      EXPECT_TRUE(e.description().startsWith(QLatin1String(ubicacion))) << e.description().toStdString();
      EXPECT_GT(e.description().size(), qstrlen(ubicacion)) << ubicacion;
    }
  }
}

}  // namespace
