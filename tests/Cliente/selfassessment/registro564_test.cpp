/*
 * Exercises the two record layouts of return 564, g564() under type 5 and g564Nuevo() under type
 * 7, through the field binder, saving and loading, the rate lookup and the checks. Values enter
 * through Enlazar, which recomputes quotas and totals, or through asignarCampo, which sets a
 * single field. Amounts go in as hundredths and rates as millionths, while Leer gives both back
 * scaled. The two records are shared by the tests, so each case clears or opens its record before
 * filling it. A test that saves needs the header row first, then AbrirRegistro, the edits and
 * GuardarDeclaracion.
 */
#include <gtest/gtest.h>

#include "BasesAutoliquidacion.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "selfassessment/564/cZuno564.h"
#include "selfassessment/564/cZuno564Nuevo.h"
#include "servicios/Periodos.h"
#include "ventanas/frmZunoListaErrores.h"

using plataforma::Variant;

namespace {

// Lines are numbered from 1 in the field names: campo("Epigrafe", 3) gives "Epigrafe3".
QString campo(const char* nombre, int linea) { return QString::fromLatin1(nombre) + QString::number(linea); }

// The records of both layouts cleared, line 1 holding the rate 0,302 and line 2 0,3717 (millionths).
void limpios() {
  // A braced list needs one element type, so both addresses are cast to the common base; the two
  // bare pointer types would not compile.
  for (cZunoAutoliquidacion* r : {static_cast<cZunoAutoliquidacion*>(&g564()), static_cast<cZunoAutoliquidacion*>(&g564Nuevo())}) {
    r->InicializarDatos();
    // The rates are set after the clearing so that it cannot undo them.
    r->asignarCampo("Tipo1", 302000.0);
    r->asignarCampo("Tipo2", 371700.0);
  }
}

// The binder of both layouts, one call at a time: the old value the last
// call answers and the fields it leaves.
TEST(EnlazarCampo, TheTagsOf564InBothLayoutsStoreTheirFieldAndRecomputeTheLinesAndTotals) {
  // One call of the binder. Amounts are texts in hundredths: "123456" is 1234.56, which at 0,302
  // gives 372.837, rounded to 372.84.
  struct Llamada {
    const char* tag;
    const char* valor;
    double tipo1 = 0;  // when not 0: line 1's rate before the call (millionths)
  };
  // The calls of a case run in order on one record, and only the state after the last is compared.
  // In "the same code recomputes nothing", a base of 1.00 at 0,302 leaves 0.30; the rate then
  // becomes 1, yet entering X again keeps 0.30. Where X replaces another code, the quota becomes
  // 1.00.
  struct Caso {
    const char* que;
    Long tipologia;
    std::vector<Llamada> llamadas;
    Variant anterior;  // answered by the last call; Empty: none
    std::vector<std::pair<const char*, Variant>> campos;
  } casos[] = {
      {"a base at 0,302", 7, {{"BASEIMP1", "123456"}}, 0.0, {{"Cuota1", 372.84}, {"CuoInt", 372.84}, {"CuoIng", 372.84}}},
      {"a deduction is summed", 7, {{"BASEIMP1", "123456"}, {"DEDCUO1", "5000"}, {"DEDCUO8", "1000"}}, 0.0,
       {{"CuoDed", 60.0}, {"CuoInt", 372.84}, {"CuoIng", 312.84}}},
      {"deductions beyond the gross quota", 7, {{"DEDCUO2", "5000"}}, 0.0, {{"CuoIng", -50.0}}},
      {"a new code recomputes from the stored base", 7, {{"BASEIMP2", "123456"}, {"EPI2", "2B"}}, "",
       {{"Epigrafe2", "2B"}, {"Cuota2", 458.89}}},
      {"a new code takes the rate held now", 7, {{"BASEIMP1", "100"}, {"EPI1", "X", 1000000}}, "", {{"Cuota1", 1.0}}},
      {"letter case is a change", 7, {{"EPI1", "x"}, {"BASEIMP1", "100"}, {"EPI1", "X", 1000000}}, "x", {{"Cuota1", 1.0}}},
      {"the same code recomputes nothing", 7, {{"EPI1", "X"}, {"BASEIMP1", "100"}, {"EPI1", "X", 1000000}}, "X",
       {{"Cuota1", 0.30}}},
      {"a quota box stores nothing", 7, {{"BASEIMP1", "100"}, {"CUOTA1", "999"}}, Variant(), {{"Cuota1", 0.30}}},
      {"CUOTADED is no tag of this layout", 7, {{"CUOTADED", "999"}}, Variant(), {{"CuoDed", 0.0}}},
      {"a deduction epigraph is a text", 7, {{"DEDEPI3", "2B"}, {"DEDEPI3", "3C"}}, "2B", {{"DedEpi3", "3C"}}},
      {"a concept's caption is stored as its code", 7, {{"DEDCON1", "2 - PRODUCTOS CONTAMINADOS"}}, "",
       {{"DedConcep1", "2"}}},
      {"... and answers the old code's caption", 7, {{"DEDCON1", "4 - OTRAS DEDUCCIONES"}, {"DEDCON1", ""}},
       "4 - OTRAS DEDUCCIONES ", {{"DedConcep1", ""}}},
      {"both wordings of article 51.3 are A", 7,
       {{"DEDCON2", "Artículo 51.3, según redacción vigente a 31-12-2002"}, {"DEDCON2", "  artículo 51.3 "}}, "Artículo 51.3",
       {{"DedConcep2", "A"}}},
      {"a text of no caption is no code", 7, {{"DEDCON1", "OTRO"}}, "", {{"DedConcep1", ""}}},
      {"first layout: line 16", 5, {{"EPI16", "1A"}, {"BASEIMP16", "100000"}}, 0.0, {{"Cuota16", 0.0}}},
      {"first layout: typed deductions", 5, {{"BASEIMP1", "123456"}, {"CUOTADED", "5000"}}, 0.0,
       {{"CuoDed", 50.0}, {"CuoInt", 372.84}, {"CuoIng", 322.84}}},
      {"first layout: a new code", 5, {{"BASEIMP2", "123456"}, {"EPI2", "2B"}}, "", {{"Cuota2", 458.89}}},
      {"first layout has no deduction lines", 5, {{"DEDCUO1", "5000"}}, Variant(), {{"CuoDed", 0.0}}},
  };
  for (const Caso& c : casos) {
    limpios();
    CampoEnlazado enlace;
    // The conditional needs one result type, so the first record is cast to the common object type
    // and the second converts to it.
    com::Objeto& r = c.tipologia == 5 ? static_cast<com::Objeto&>(g564()) : g564Nuevo();
    for (const Llamada& l : c.llamadas) {
      // The rate changes without going through the binder, so the quota stays as it was until a
      // later call recomputes it. That gap is what lets a case tell a recomputation from none.
      if (l.tipo1 != 0) Asignar(r, "Tipo1", l.tipo1);
      enlace = Enlazar(c.tipologia, l.tag, QString::fromUtf8(l.valor));
    }
    // An Empty expected value means the tag answers no old value at all, which is not the same as
    // answering 0 or an empty text.
    EXPECT_EQ(enlace.conAnterior, !c.anterior.isEmpty()) << c.que;
    EXPECT_EQ(enlace.anterior, c.anterior) << c.que;
    for (const auto& [nombre, valor] : c.campos) {
      // The type of the expected value picks the comparison: texts must match exactly, amounts as
      // doubles.
      if (valor.isString()) EXPECT_EQ(Leer(r, nombre).toString(), valor.toString()) << c.que << " " << nombre;
      else EXPECT_DOUBLE_EQ(Leer(r, nombre).toDouble(), valor.toDouble()) << c.que << " " << nombre;
    }
  }
}

// Both layouts: a new return saved, its row updated by a second save, and
// loaded back with its lines packed to the front.
TEST(RegistroAutoliquidacion, A564ReturnOfEitherLayoutSavesOnceUpdatesAfterwardsAndLoadsItsLinesPacked) {
  // The period decides the layout: September 2005 is stored in T07_TIPOLOGIA5 and October 2005 in
  // T09_TIPOLOGIA5_NUEVA.
  struct Caso {
    const char* periodo;  // monthly
    // The record is needed under two types, one for Modo and datos and one for reading by name
    // with Leer. The lambdas capture nothing, so they convert to these plain function pointers.
    cZunoAutoliquidacion& (*registro)();
    com::Objeto& (*objeto)();
    const char* tabla;
    int ultima;  // the save array's last element
  } casos[] = {
      {"09", []() -> cZunoAutoliquidacion& { return g564(); }, []() -> com::Objeto& { return g564(); }, "T07_TIPOLOGIA5", 67},
      {"10", []() -> cZunoAutoliquidacion& { return g564Nuevo(); }, []() -> com::Objeto& { return g564Nuevo(); },
       "T09_TIPOLOGIA5_NUEVA", 75},
  };
  for (const Caso& c : casos) {
    BasesAutoliquidacion bases;
    const Long secdec = bases.cabecera("564", 2005, "1", c.periodo);
    cZunoAutoliquidacion& r = c.registro();
    com::Objeto& o = c.objeto();
    AbrirRegistro(o, secdec, 2005, DameStringPeriodo(Variant(c.periodo).toInteger(), 1));
    // Mode 2 is a return with no stored row yet; the save below turns it to 0, and so does loading
    // a stored one.
    EXPECT_EQ(r.Modo(), 2) << c.tabla;
    EXPECT_EQ(Leer(o, "Epigrafe1").toString(), "") << c.tabla;  // a new return's lines are the user's to pick
    EXPECT_EQ(r.datos().arreglo(&com::Campo::guardar).ubound(), c.ultima);
    // Line 3 only: it comes back as line 1.
    r.asignarCampo("Epigrafe3", "2B");
    r.asignarCampo("Tipo3", 371700.0);
    r.asignarCampo("Epigrafe1", "1A");
    Enlazar(r.tipologia(), "BASEIMP3", "123456");
    Leer(o, "GuardarDeclaracion");
    EXPECT_EQ(r.Modo(), 0) << c.tabla;
    Enlazar(r.tipologia(), "BASEIMP3", "100000");
    Leer(o, "GuardarDeclaracion");
    // The columns carry the first three characters of their table's name, so T07_TIPOLOGIA5 is
    // searched by T07_SECDEC.
    const QString fila = QStringLiteral(" from %1 where %2_SECDEC = %3").arg(QLatin1String(c.tabla), QLatin1String(c.tabla).left(3)).arg(secdec);
    const auto columna = [&](const char* nombre) {
      return bases.valor(QStringLiteral("select %1_%2").arg(QLatin1String(c.tabla).left(3), QLatin1String(nombre)) + fila);
    };
    EXPECT_EQ(bases.valor(QStringLiteral("select count(*)") + fila).toLong(), 1) << c.tabla;
    EXPECT_EQ(columna("CODEPI1").toString(), "2B") << c.tabla;
    EXPECT_DOUBLE_EQ(columna("BASIMP1").toDouble(), 100000) << c.tabla;
    EXPECT_EQ(columna("CODEPI2").toString(), " ") << c.tabla;
    // 1000.00 at 0,3717 is 371.70, stored as 37170 hundredths; the header's T02_IMPFIN must
    // receive the same amount.
    EXPECT_DOUBLE_EQ(columna("CUOTA").toDouble(), 37170) << c.tabla;
    EXPECT_DOUBLE_EQ(
        bases.valor(QStringLiteral("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1").arg(secdec)).toDouble(),
        37170);

    AbrirRegistro(o, secdec, 2005, DameStringPeriodo(Variant(c.periodo).toInteger(), 1));
    EXPECT_EQ(r.Modo(), 0);
    EXPECT_EQ(Leer(o, "Epigrafe1").toString(), "2B");
    EXPECT_DOUBLE_EQ(Leer(o, "BasImp1").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(Leer(o, "Cuota1").toDouble(), 371.70);
    EXPECT_DOUBLE_EQ(Leer(o, "Tipo1").toDouble(), 0.3717);
    EXPECT_EQ(Leer(o, "Epigrafe3").toString(), " ");
  }
}

TEST(RegistroAutoliquidacion, The564DeductionLinesArePackedAndKeepTheFirstCharacterOfTheConcept) {
  BasesAutoliquidacion bases;
  const Long secdec = bases.cabecera("564", 2010, "1", "01");
  AbrirRegistro(g564Nuevo(), secdec, 2010, DameStringPeriodo(1, 1));
  cZuno564Nuevo& r = g564Nuevo();
  r.asignarCampo("DedEpi2", "1A");
  r.asignarCampo("DedConcep2", "3");
  Enlazar(7, "DEDCUO2", "2500");
  r.asignarCampo("DedEpi5", "2B");
  r.asignarCampo("DedConcep5", "4");
  Enlazar(7, "DEDCUO5", "500");
  r.GuardarDeclaracion();
  AbrirRegistro(r, secdec, 2010, DameStringPeriodo(1, 1));
  EXPECT_EQ(Leer(r, "DedEpi1").toString(), "1A");
  EXPECT_EQ(Leer(r, "DedConcep1").toString(), "3");
  EXPECT_DOUBLE_EQ(Leer(r, "DedCuota1").toDouble(), 25);
  EXPECT_EQ(Leer(r, "DedEpi2").toString(), "2B");
  EXPECT_DOUBLE_EQ(Leer(r, "DedCuota2").toDouble(), 5);
  EXPECT_EQ(Leer(r, "DedConcep3").toString(), " ");
  EXPECT_DOUBLE_EQ(Leer(r, "CuoDed").toDouble(), 30);
  EXPECT_DOUBLE_EQ(Leer(r, "CuoIng").toDouble(), -30);
}

// The rate lookup gives each picked code its row's rate; a code of no row
// keeps its rate. The later tariff ("N") looks one period further in the
// layout from 10/2005.
TEST(RegistroAutoliquidacion, The564RateLookupGoesByTheLinesCodesAndAnswersTheLinesWhoseRateChanged) {
  BasesAutoliquidacion bases;
  // The added row is for period 13, one past December, and its rate of 0.5 differs from the 0.302
  // of period 12, so the result shows which period was read.
  bases.ejecutar(bases.lec, {"insert into T05_TIPOS2 values ('564', 2009, 13, '1A', 500000, 'N', 'x', 'x')"});
  struct Caso {
    Long ejercicio;
    const char* tta;
    double tipo1;
  } casos[] = {{2009, "S", 0.302}, {2009, "N", 0.5}, {2010, "S", 0.4}};
  for (const Caso& c : casos) {
    AbrirRegistro(g564Nuevo(), 0, c.ejercicio, DameStringPeriodo(12, 1), c.tta);
    g564Nuevo().asignarCampo("Epigrafe1", "1A");
    g564Nuevo().asignarCampo("Epigrafe2", "9Z");
    // No row has the code 9Z. Seven millionths is a rate no row here would give, so a lookup that
    // touched the line would show.
    g564Nuevo().asignarCampo("Tipo2", 7.0);
    const std::vector<LineaImpuesto> cambiadas = g564Nuevo().ActualizarTipos();
    EXPECT_DOUBLE_EQ(Leer(g564Nuevo(), "Tipo1").toDouble(), c.tipo1) << c.ejercicio << c.tta;
    EXPECT_DOUBLE_EQ(Leer(g564Nuevo(), "Tipo2").toDouble(), 0.000007) << c.ejercicio << c.tta;
    // The size is asserted rather than expected because the next line reads element 0.
    ASSERT_EQ(cambiadas.size(), 1u);
    EXPECT_STREQ(cambiadas[0].tipo, "Tipo1");
  }
  // In the first layout ObtenerTipo must both set the line's rate and leave the list it looked up
  // in BufferEpi.
  AbrirRegistro(g564(), 0, 2009, DameStringPeriodo(12, 1));
  g564().asignarCampo("Epigrafe1", "1A");
  g564().ObtenerTipo();
  EXPECT_DOUBLE_EQ(Leer(g564(), "Tipo1").toDouble(), 0.302);
  EXPECT_TRUE(g564().BufferEpi().isArray());
}

// The checks of both layouts on what the record holds: a code on two lines
// clashes unless exactly one of them is exempt; a deduction epigraph may not
// repeat; blank codes never count; every failure is reported.
TEST(ValidarDatos, RepeatedEpigraphsAndDeductionsAreEachReportedAndBlankCodesNeverClash) {
  struct Linea {
    const char* epigrafe;
    double cuota;  // hundredths; 0: exempt
  };
  // Error 26 stands for clashing tax lines and 27 for a repeated deduction epigraph. Each is
  // listed once however many lines clash: three lines of 1A give a single 26.
  struct Caso {
    const char* que;
    std::vector<Linea> lineas;
    std::vector<const char*> deducciones;
    std::vector<Integer> errores;
  } casos[] = {
      {"one exempt, one not", {{"1A", 100}, {"1A", 0}}, {}, {}},
      {"both with a quota", {{"1A", 100}, {"1A", 200}}, {}, {26}},
      {"both exempt", {{"1A", 0}, {"1A", 0}}, {}, {26}},
      {"three lines of one code", {{"1A", 100}, {"1A", 0}, {"1A", 300}}, {}, {26}},
      {"blank codes", {{" ", 0}, {" ", 0}, {"", 0}}, {"", " ", " "}, {}},
      {"different codes", {{"1A", 100}, {"2B", 100}}, {"1A", "2B"}, {}},
      {"a deduction epigraph twice, one with blanks", {}, {"1A", " 1A "}, {27}},
      {"both checks fail", {{"2B", 1}, {"2B", 1}}, {"3C", "3C"}, {26, 27}},
  };
  for (const Caso& c : casos) {
    cZuno564Nuevo& r = g564Nuevo();
    // Without this, codes left on higher lines by the previous case could clash with the new ones.
    r.InicializarDatos();
    for (std::size_t n = 0; n < c.lineas.size(); ++n) {
      // Quotas are set directly, so no base or rate is needed to make a line exempt or not. The
      // temporary texts behind constData live until the end of the statement, long enough for the
      // call.
      r.asignarCampo(campo("Epigrafe", int(n) + 1).toLatin1().constData(), c.lineas[n].epigrafe);
      r.asignarCampo(campo("Cuota", int(n) + 1).toLatin1().constData(), c.lineas[n].cuota);
    }
    for (std::size_t m = 0; m < c.deducciones.size(); ++m)
      r.asignarCampo(campo("DedEpi", int(m) + 1).toLatin1().constData(), c.deducciones[m]);
    EXPECT_EQ(cZuno564Nuevo::Validacion(r), c.errores) << c.que;
  }
  // The first layout runs the epigraph check alone, on its sixteen lines.
  g564().InicializarDatos();
  // Both quotas are 0 after the clearing, so both lines are exempt and they clash.
  g564().asignarCampo("Epigrafe13", "1A");
  g564().asignarCampo("Epigrafe16", "1A");
  EXPECT_EQ(cZuno564::Validacion(g564()), std::vector<Integer>{26});
}

TEST(ValidarDatos, AFailingCheckShowsTheValidationErrorListWithEveryMessage) {
  BasesAutoliquidacion bases;
  cZuno564Nuevo& r = g564Nuevo();
  r.InicializarDatos();
  // One loop repeats a tax code and a deduction code, so both checks fail at once.
  for (const char* c : {"Epigrafe1", "Epigrafe2", "DedEpi1", "DedEpi2"}) r.asignarCampo(c, "1A");
  QString mostrado;
  // The handler must be in place before ValidarDatos runs, because the error list opens inside
  // that call. It copies the text while the window exists and then accepts it so that the call can
  // return.
  AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* l) {
    mostrado = textos(l->formulario().control<QTreeWidget>(u"lstListaErrores")).join(u' ');
    l->accept();
  });
  EXPECT_EQ(Leer(r, "ValidarDatos"), Variant(false));
  EXPECT_TRUE(mostrado.startsWith(u"1- Solamente se admiten líneas duplicadas")) << mostrado.toStdString();
  EXPECT_TRUE(mostrado.contains(u"2- No puede repetirse un mismo código de epígrafe de deducción")) << mostrado.toStdString();
  // Changing one line of each pair removes both clashes, and the same call now answers true.
  r.asignarCampo("DedEpi2", "2B");
  r.asignarCampo("Epigrafe2", "2B");
  EXPECT_EQ(Leer(r, "ValidarDatos"), Variant(true));
}

}  // namespace
