/*
 * Exercises the record of return 581 through its rate list, the binder calls of type 15, saving
 * and loading, the error list and the stored row read for printing. The tests share the record
 * g581(); abrir581 creates the header row and opens the record on it, and the returned number
 * finds the row in T17_TIPOLOGIA15. Typed values pass through Enlazar, which recomputes the line
 * and totals, while Asignar sets one field alone. The table and the inputs hold hundredths and
 * millionths, whereas Leer answers scaled amounts and rates. The record and its row can differ
 * until GuardarDeclaracion runs.
 */
#include <gtest/gtest.h>

#include "BasesAutoliquidacion.h"
#include "VentanasModales.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "selfassessment/581/cZuno581.h"
#include "servicios/Periodos.h"
#include "variant/VariantArray.h"

using plataforma::Variant;
using plataforma::VariantArray;

namespace {

QString enero() { return DameStringPeriodo(1, 1); }

// A 581 return of January 2013 of the administration, opened as the list of returns opens it.
Long abrir581(BasesAutoliquidacion& bases, const char* admcom = "20") {
  // The header row is created before the record is opened on its number, with the same
  // administration passed to both.
  const Long secdec = bases.cabecera("581", 2013, "1", "01", "S", admcom);
  AbrirRegistro(g581(), secdec, 2013, enero(), "S", admcom);
  return secdec;
}

// A tax line's epigraph as the window's list sets it: the rate first, then the binder.
void elegirEpigrafe(int linea, const char* codigo, double millonesimas) {
  // A changed code recomputes the quota from the rate held at that moment. In the opposite order,
  // a line that already had a base would keep a quota at the old rate. The rate is in millionths:
  // 431920000 is 431.92.
  Asignar(g581(), QStringLiteral("Tipo%1").arg(linea), millonesimas);
  Enlazar(15, QStringLiteral("EPI%1").arg(linea), QString::fromLatin1(codigo));
}

// Answers the value as stored, unscaled: an amount of 1000.00 comes back as 100000.
Variant columna(const BasesAutoliquidacion& bases, const QString& nombre, Long secdec) {
  return bases.valor(
      QStringLiteral("select T17_%1 from T17_TIPOLOGIA15 where T17_SECDEC = %2").arg(nombre).arg(secdec));
}

TEST(Registro581, ANewReturnIsEmptyItsRatesAreTheAdministrationsAndTheyGoByCode) {
  for (const auto& [admcom, tipo11, con99] : {std::tuple{"20", 431.92, false}, std::tuple{"01", 455.92, true}}) {
    BasesAutoliquidacion bases;
    abrir581(bases, admcom);
    cZuno581& r = g581();
    EXPECT_EQ(r.Modo(), 2);
    EXPECT_EQ(Leer(r, "Epigrafe1").toString(), "");
    Asignar(r, "Epigrafe2", "1.1");
    Asignar(r, "Epigrafe5", "7.7");
    // Code 7.7 is in neither list, so its 5000000 millionths must survive as 5.
    Asignar(r, "Tipo5", 5000000.0);
    // A quota that matches no base or rate: if the lookup recomputed the line, 123.45 would be
    // lost.
    Asignar(r, "Cuota2", 12345.0);
    Leer(r, "ObtenerTipo");
    const VariantArray& lista = r.BufferEpi().array();
    // Entries run along the second index; the first picks the datum, 3 for the code and 4 for the
    // rate in millionths.
    EXPECT_EQ(lista.ubound(2), con99 ? 9 : 8) << admcom;
    EXPECT_EQ(lista(3, 1).toString(), "1.1");
    EXPECT_DOUBLE_EQ(lista(4, 1).toDouble(), tipo11 * 1000000);
    EXPECT_DOUBLE_EQ(Leer(r, "Tipo2").toDouble(), tipo11) << admcom;
    EXPECT_EQ(Leer(r, "Epigrafe2Des").toString(), "Epígrafe 1.1");
    EXPECT_DOUBLE_EQ(Leer(r, "Tipo5").toDouble(), 5) << "a code not in the list keeps its rate";
    EXPECT_DOUBLE_EQ(Leer(r, "Cuota2").toDouble(), 123.45) << "no quota is recomputed";
  }
}

// The binder's case of 581, the worked example first: a base times the rate
// by the quota rule, headings stored as codes, the three totals.
TEST(Registro581, TheBinderRecomputesALineOnItsBaseOrCodeAndKeepsHeadingsAsCodes) {
  BasesAutoliquidacion bases;
  abrir581(bases);
  cZuno581& r = g581();
  elegirEpigrafe(1, "1.1", 371700);
  // 1234.56 at 0,3717 is 458.886, rounded to 458.89.
  EXPECT_EQ(Enlazar(15, "BASEIMP1", "123456").anterior, Variant(0.0));
  EXPECT_DOUBLE_EQ(Leer(r, "Cuota1").toDouble(), 458.89);
  // The caption is matched without regard to letter case or the trailing blank, and only its code
  // is kept.
  EXPECT_EQ(Enlazar(15, "DEDCON1", "2 - productos contaminados ").anterior, Variant(QString()));
  EXPECT_EQ(Leer(r, "DedConcep1").toString(), "2");
  // The old value is answered as the full caption of the stored code, not as the bare "2".
  EXPECT_EQ(Enlazar(15, "DEDCON1", "X").anterior.toString(), "2 - PRODUCTOS CONTAMINADOS");
  EXPECT_EQ(Leer(r, "DedConcep1").toString(), "") << "no caption: the empty code";
  Enlazar(15, "DEDCON1", "2 - PRODUCTOS CONTAMINADOS");
  Enlazar(15, "DEDCUO1", "10000");
  Enlazar(15, "DEDCUO2", "2550");
  // 100.00 and 25.50 are deducted from 458.89, which leaves 333.39 to pay.
  EXPECT_DOUBLE_EQ(Leer(r, "CuoDed").toDouble(), 125.50);
  EXPECT_DOUBLE_EQ(Leer(r, "CuoInt").toDouble(), 458.89);
  EXPECT_DOUBLE_EQ(Leer(r, "CuoIng").toDouble(), 333.39);

  // Another code recomputes the line from the base held and the new rate; the same code does not.
  Asignar(r, "Tipo1", 1000000.0);
  // The rate is now 1, but the code is the same, so the quota stays at 458.89. The change to 1.2
  // below is what brings it to 1234.56.
  Enlazar(15, "EPI1", "1.1");
  EXPECT_DOUBLE_EQ(Leer(r, "Cuota1").toDouble(), 458.89);
  EXPECT_EQ(Enlazar(15, "EPI1", "1.2").anterior.toString(), "1.1");
  EXPECT_DOUBLE_EQ(Leer(r, "Cuota1").toDouble(), 1234.56);
  Enlazar(15, "EPI1", "");
  EXPECT_DOUBLE_EQ(Leer(r, "Cuota1").toDouble(), 1234.56) << "the base is still there";
  // A quota box is no field of the binder, so no old value is answered.
  EXPECT_FALSE(Enlazar(15, "CUOTA1", "5").conAnterior);
  EXPECT_EQ(Enlazar(15, "DEDEPI21", "1.1").anterior, Variant(QString()));
  EXPECT_EQ(Leer(r, "DedEpi21").toString(), "1.1");
  Enlazar(15, "DEDCUO21", "200000");
  // The amount to pay is not cut off at zero: the result here is -890.94.
  EXPECT_DOUBLE_EQ(Leer(r, "CuoIng").toDouble(), 1234.56 - 125.5 - 2000) << "deductions beyond the gross quota";
}

TEST(Registro581, ASavedReturnLoadsBackWithItsLinesPackedAndTheHeaderTakesTheAmountToPay) {
  BasesAutoliquidacion bases;
  const Long secdec = abrir581(bases);
  elegirEpigrafe(1, "1.1", 431920000);
  Enlazar(15, "BASEIMP1", "100000");
  elegirEpigrafe(2, "1.2", 379000000);
  elegirEpigrafe(3, "2.1", 330000000);
  Enlazar(15, "BASEIMP3", "1000");
  Enlazar(15, "DEDEPI2", "1.1");
  Enlazar(15, "DEDCON2", "3 - recuperación vapores");
  Enlazar(15, "DEDCUO2", "5000");
  Leer(g581(), "GuardarDeclaracion");
  EXPECT_EQ(g581().Modo(), 0) << "a second save updates";

  EXPECT_EQ(columna(bases, "CODEPI1", secdec).toString(), "1.1");
  EXPECT_EQ(columna(bases, "BASIMP1", secdec).toDouble(), 100000);
  EXPECT_EQ(columna(bases, "TIPO1", secdec).toDouble(), 431920000);
  EXPECT_EQ(columna(bases, "CUOTA1", secdec).toDouble(), 43192000);
  EXPECT_EQ(columna(bases, "CODEPI2", secdec).toString(), "2.1") << "line 2 had no base";
  EXPECT_EQ(columna(bases, "CUOTA2", secdec).toDouble(), 330000);
  EXPECT_EQ(columna(bases, "CODEPI3", secdec).toString(), " ");
  EXPECT_EQ(columna(bases, "DEDEPI1", secdec).toString(), "1.1");
  EXPECT_EQ(columna(bases, "DEDCON1", secdec).toString(), "3");
  EXPECT_EQ(columna(bases, "DEDCUO1", secdec).toDouble(), 5000);
  EXPECT_EQ(columna(bases, "CUOTAINTEGRA", secdec).toDouble(), 43522000);
  EXPECT_EQ(columna(bases, "DEDUCCUOTA", secdec).toDouble(), 5000);
  EXPECT_EQ(columna(bases, "CUOTA", secdec).toDouble(), 43517000);
  EXPECT_EQ(bases.valor(QStringLiteral("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1").arg(secdec))
                .toDouble(),
            43517000);

  // Opening again reads the packed row into the record, and loading must not count as a
  // modification.
  AbrirRegistro(g581(), secdec, 2013, enero(), "S", "20");
  cZuno581& r = g581();
  EXPECT_EQ(r.Modo(), 0);
  EXPECT_EQ(Leer(r, "Epigrafe2").toString(), "2.1");
  EXPECT_DOUBLE_EQ(Leer(r, "BasImp2").toDouble(), 10);
  EXPECT_DOUBLE_EQ(Leer(r, "Tipo1").toDouble(), 431.92);
  EXPECT_EQ(Leer(r, "DedConcep1").toString(), "3");
  EXPECT_DOUBLE_EQ(Leer(r, "CuoIng").toDouble(), 435170);
  EXPECT_FALSE(r.Modificado());
}

// A new return saved twice in one opening is stored once, with what the second save held.
TEST(Registro581, ANewReturnSavedTwiceIsInsertedOnce) {
  BasesAutoliquidacion bases;
  const Long secdec = abrir581(bases);
  elegirEpigrafe(1, "1.1", 431920000);
  Enlazar(15, "BASEIMP1", "100");
  Leer(g581(), "GuardarDeclaracion");
  // The base goes from 1.00 to 2.00 between the saves, so the stored 200 shows that the second
  // save updated the row.
  Enlazar(15, "BASEIMP1", "200");
  Leer(g581(), "GuardarDeclaracion");
  EXPECT_EQ(bases.valor(QStringLiteral("select count(*) from T17_TIPOLOGIA15 where T17_SECDEC = %1").arg(secdec))
                .toLong(),
            1);
  EXPECT_EQ(columna(bases, "BASIMP1", secdec).toDouble(), 200);
}

// A stored row with a Null column: the load fails and changes no field, and
// no save can write the return it failed on, nor the one opened before.
TEST(Registro581, ALoadThatFailsHalfWayChangesNothingAndLetsNoSaveWrite) {
  BasesAutoliquidacion bases;
  // A good return is saved first, so there is an earlier row that a wrong save could overwrite.
  const Long buena = abrir581(bases);
  elegirEpigrafe(1, "1.1", 431920000);
  Enlazar(15, "BASEIMP1", "100");
  Leer(g581(), "GuardarDeclaracion");
  const Long mala = bases.cabecera("581", 2013, "1", "02", "S", "20");
  // The code and base are valid and only one deduction is Null, so a load that filled fields as it
  // read could leave 1.2 and 700 behind.
  bases.ejecutar({QStringLiteral("insert into T17_TIPOLOGIA15 (T17_SECDEC, T17_CODEPI1, T17_BASIMP1, T17_DEDCUO5) "
                                 "values (%1, '1.2', 700, NULL)")
                      .arg(mala)});
  // The good return is opened again so that the record holds its data when the next opening fails;
  // neither 1.1 nor 1.2 may remain.
  AbrirRegistro(g581(), buena, 2013, enero(), "S", "20");
  EXPECT_THROW(AbrirRegistro(g581(), mala, 2013, enero(), "S", "20"), plataforma::Error);
  EXPECT_EQ(Leer(g581(), "Epigrafe1").toString(), "") << "cleared, and nothing of the row that failed";
  EXPECT_DOUBLE_EQ(Leer(g581(), "BasImp1").toDouble(), 0);
  EXPECT_THROW(Leer(g581(), "GuardarDeclaracion"), plataforma::Error);
  // Both rows keep what they had, and the count shows that no third one was inserted.
  EXPECT_EQ(columna(bases, "CODEPI1", mala).toString(), "1.2");
  EXPECT_EQ(columna(bases, "BASIMP1", buena).toDouble(), 100);
  EXPECT_EQ(bases.valor(QStringLiteral("select count(*) from T17_TIPOLOGIA15")).toLong(), 2);
}

// The validation: which returns fail and with which codes, in their order.
TEST(Registro581, TheValidationListsEveryErrorInOrder) {
  // Error 26 is a clash between tax lines, 29 more than seven different codes and 28 a negative
  // amount to pay. Tax and deduction codes are counted together: in "seven epigraphs" the last
  // deduction repeats code 1, so eight filled lines give seven codes. In "all three", nine filled
  // lines hold eight codes because 1 appears twice.
  struct Caso {
    const char* que;
    std::vector<std::pair<const char*, const char*>> campos;  // property, value (amounts in hundredths)
    std::vector<Integer> errores;
  } casos[] = {
      {"nothing at all", {}, {}},
      {"one epigraph twice, one line exempt", {{"Epigrafe1", "1.1"}, {"Cuota1", "100"}, {"Epigrafe3", "1.1"}}, {}},
      {"... both with a quota", {{"Epigrafe1", "1.1"}, {"Cuota1", "100"}, {"Epigrafe3", "1.1"}, {"Cuota3", "5"}}, {26}},
      {"... both exempt", {{"Epigrafe1", "1.1"}, {"Epigrafe3", "1.1"}}, {26}},
      {"three lines", {{"Epigrafe1", "1.1"}, {"Cuota1", "1"}, {"Epigrafe2", "1.1"}, {"Epigrafe3", "1.1"}}, {26}},
      {"letter case and blanks count apart", {{"Epigrafe1", "a"}, {"Epigrafe2", "A"}, {"Epigrafe3", "b"}}, {}},
      {"... a trailing blank too", {{"Epigrafe1", "1.1"}, {"Epigrafe3", "1.1 "}}, {}},
      {"... and in the count", {{"Epigrafe1", "1"}, {"Epigrafe2", "1 "}, {"Epigrafe3", "2"}, {"Epigrafe4", "3"},
                                {"DedEpi1", "4"}, {"DedEpi2", "5"}, {"DedEpi3", "6"}, {"DedEpi4", "7"}},
       {29}},
      {"seven epigraphs",
       {{"Epigrafe1", "1"}, {"Epigrafe2", "2"}, {"Epigrafe3", "3"}, {"Epigrafe4", "4"}, {"DedEpi1", "5"},
        {"DedEpi2", "6"}, {"DedEpi21", "7"}, {"DedEpi3", "1"}},
       {}},
      {"eight", {{"Epigrafe1", "1"}, {"Epigrafe2", "2"}, {"Epigrafe3", "3"}, {"Epigrafe4", "4"}, {"DedEpi1", "5"},
                 {"DedEpi2", "6"}, {"DedEpi21", "7"}, {"DedEpi3", "8"}},
       {29}},
      {"a negative amount to pay", {{"CuoIng", "-1"}}, {28}},
      {"all three",
       {{"Epigrafe1", "1"}, {"Epigrafe2", "1"}, {"Epigrafe3", "3"}, {"Epigrafe4", "4"}, {"DedEpi1", "5"},
        {"DedEpi2", "6"}, {"DedEpi21", "7"}, {"DedEpi3", "8"}, {"DedEpi4", "9"}, {"CuoIng", "-1"}},
       {26, 29, 28}},
  };
  for (const Caso& c : casos) {
    // The record is shared by the cases, so codes and quotas of the previous one must go first.
    g581().InicializarDatos();
    for (const auto& [campo, valor] : c.campos) {
      const QString v = QString::fromLatin1(valor);
      // Amounts are the fields whose names begin with C and go in as numbers. Epigraphs stay
      // texts, even one such as "1".
      Asignar(g581(), QString::fromLatin1(campo), campo[0] == 'C' ? Variant(v.toDouble()) : Variant(v));
    }
    std::vector<Integer> errores;
    // With no errors the answer is Empty and not an empty array, so it is tested before array() is
    // used. Errors run along the second index from 0, with the code at 1 of the first.
    const Variant lista = g581().Errores();
    if (!lista.isEmpty())
      for (int k = 0; k <= lista.array().ubound(2); ++k) errores.push_back(lista.array()(1, k).toInteger());
    EXPECT_EQ(errores, c.errores) << c.que;
  }
}

}  // namespace

// The stored row as the printed form reads it: Null before the first save,
// then the row with its deductions packed, in hundredths; the fields stay.
TEST(Registro581, TheStoredDeductionsAreTheSavedRowAndReadingThemChangesNothing) {
  BasesAutoliquidacion bases;
  abrir581(bases);
  elegirEpigrafe(1, "1.1", 431920000);
  Enlazar(15, "BASEIMP1", "100000");
  EXPECT_TRUE(Leer(g581(), "CargarDeduccionesEpi").isNull());
  Enlazar(15, "DEDEPI2", "1.1");
  Enlazar(15, "DEDCON2", "4 - otras deducciones ");
  Enlazar(15, "DEDCUO2", "2550");
  Leer(g581(), "GuardarDeclaracion");
  Enlazar(15, "DEDCUO2", "9999");
  const Variant fila = Leer(g581(), "CargarDeduccionesEpi");
  // Asserted because the array is read next, and a Null answer holds none.
  ASSERT_FALSE(fila.isNull());
  const VariantArray& a = fila.array();
  EXPECT_EQ(a(29).toString(), "1.1");
  EXPECT_EQ(a(30).toString(), "4");
  EXPECT_EQ(a(31).toDouble(), 2550);
  EXPECT_DOUBLE_EQ(Leer(g581(), "DedCuota2").toDouble(), 99.99) << "the record keeps what it holds";
}
