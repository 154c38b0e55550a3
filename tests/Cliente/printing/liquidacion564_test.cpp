/*
 * Checks the liquidation block of form 564 in its two layouts: cl564 with sixteen tax lines, and
 * cl564Nuevo with twelve tax lines and eight deductions in two groups. Two tests fill the
 * program's own records as if typed and follow the computed quotas onto all four copies. The
 * others use a record held by field name, which allows blank lines, odd codes and figures that do
 * not agree, and mostly print the administration's copy alone. The coordinate helpers give the row
 * of a line or deduction, so an amount printed beside the wrong epigraph fails. The last test
 * prints to a PDF and reads its text back.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "Hojas.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "printing/TrabajoImpresion.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "selfassessment/564/cZuno564.h"
#include "selfassessment/564/cZuno564Nuevo.h"
#include "servicios/Periodos.h"

using plataforma::Variant;

namespace {

// Both layouts of model 564 print their block 7 mm higher.
constexpr double D = -7;
const QString Sans = QStringLiteral("MS Sans Serif");

// Line k of a return: its epigraph, its rate (millionths) and its base as typed (hundredths).
void poner(cZunoAutoliquidacion& r, int k, const char* epigrafe, double tipo, const char* base) {
  // The quota is not set here: it comes from the record once the base has been entered. The base
  // goes in last, under the name of its form field, when the line already has its epigraph and
  // rate.
  const QByteArray n = QByteArray::number(k);
  r.asignarCampo(("Epigrafe" + n).constData(), epigrafe);
  r.asignarCampo(("Tipo" + n).constData(), tipo);
  Enlazar(r.tipologia(), QString::fromLatin1("BASEIMP" + n), QString::fromLatin1(base));
}

// Deduction j of a return from 10/2005: its epigraph, concept code and amount as typed (hundredths).
void deduccion(cZuno564Nuevo& r, int j, const char* epigrafe, const char* concepto, const char* importe) {
  // The amount goes in as typed, so "2500" is printed as 25,00; the epigraph and the concept code
  // are set directly on the record.
  const QByteArray n = QByteArray::number(j);
  r.asignarCampo(("DedEpi" + n).constData(), epigrafe);
  r.asignarCampo(("DedConcep" + n).constData(), concepto);
  Enlazar(7, QString::fromLatin1("DEDCUO" + n), QString::fromLatin1(importe));
}

// A record by name of either layout: every tax line and deduction empty.
RegistroPrueba vacio(double cuoIng) {
  // Sixteen lines and eight deductions cover both layouts at once, so the same record can be
  // printed by either. Tests then overwrite just the lines they are about.
  RegistroPrueba r = registro(2010, cuoIng);
  for (int k = 1; k <= 16; ++k) linea(r, k, "", 0, 0, 0);
  for (int j = 1; j <= 8; ++j) {
    const QString n = QString::number(j);
    r.valores["DedEpi" + n] = QString();
    r.valores["DedConcep" + n] = QString();
    r.valores["DedCuota" + n] = 0.0;
  }
  return r;
}

// For the record held by name the amount is in euros and not in hundredths: 1.11 is printed as
// 1,11.
void deduccion(RegistroPrueba& r, int j, const QString& epigrafe, const char* concepto, double importe) {
  const QString n = QString::number(j);
  r.valores["DedEpi" + n] = epigrafe;
  r.valores["DedConcep" + n] = QString::fromLatin1(concepto);
  r.valores["DedCuota" + n] = importe;
}

// The administration's copy alone.
DocumentoGrabado administracion(BasesImpresion& bases, const char* clase, com::Objeto& r) {
  // The other three copies are switched off, so the recording holds one document at most. It is
  // returned by value because the recording ends with this function; if printing fails the
  // document is empty.
  cZunoImprimir& o = bases.opciones(clase, r);
  o.Interesado = o.Borrador = o.EntBank = false;
  Grabacion g;
  EXPECT_TRUE(ImprimirDeclaracion(o, RutinaAutoLiq(), g));
  return g.documentos().value(0);
}

// The print keys of the two layouts and the size of their tax lines' values.
struct Diseno {
  // The key chooses the layout, the size is that of the tax lines' values in points, and the flag
  // says whether the eight deductions are printed one by one.
  const char* clase;
  double tamano;
  bool deducciones;
};
constexpr Diseno disenos[] = {{"cl564", 8, false}, {"cl564Nuevo", 9, true}};
// Tax line k in both layouts: the top of its epigraph and the y of its values.
double yEpigrafe(int k) { return D + 97 + 4 * (k - 1); }
double yValores(int k) { return D + 98.5 + 4 * (k - 1); }
// The deductions of the layout from 10/2005: group 1 holds lines 1 to 4, group 2 lines 5 to 8.
double xGrupo(int j) { return j <= 4 ? 0 : 89; }
double yDeduccion(int j) { return D + 164.5 + 4 * ((j - 1) % 4); }

}  // namespace

// January 2005: line 1 over a million, line 2 blank, line 3 with its epigraph
// and zeros, line 16 the last row; deductions of 50,00.
TEST(Liquidacion564, TheFirstLayoutPrintsSixteenLinesAndItsTotalsAndTheBankCopyOnlyTheQuotaToPay) {
  BasesImpresion bases;
  cZuno564& r = g564();
  // The record is opened on its year and period before any line is filled in.
  AbrirRegistro(r, bases.cabecera("564", 2005, "1", "01"), 2005, DameStringPeriodo(1, 1));
  // 1,234,567.89 at 0.302 gives a quota of 372,839.50.
  poner(r, 1, "1A", 302000, "123456789");
  poner(r, 3, "2B", 371700, "0");
  poner(r, 16, "3C", 100000, "10000");
  Enlazar(5, "CUOTADED", "5000");
  const QList<DocumentoGrabado> copias = imprimir(bases, "cl564", r);
  ASSERT_EQ(copias.size(), 4);
  for (int i = 0; i < 4; ++i) {
    const DocumentoGrabado& d = copias[i];
    const bool banco = i == 3;
    const std::string donde = banco ? "bank" : "copy " + std::to_string(i);
    EXPECT_TRUE(Recuadro(d, 10, 75, 192, 168)) << donde;
    EXPECT_TRUE(Linea(d, 10, 80, 192, 80)) << donde;
    Ver(d, QString::fromUtf8("Likidazioa / Liquidación"), Como::Centrado, 101, 76, "MS Sans Serif", 9, true, donde);
    // The label is on all four copies, bold on the first three and plain on the bank's.
    Ver(d, QString::fromUtf8("Ordaintzeko kuota likidoa / Cuota líquida a ingresar"), Como::Izquierda, 50, 164,
        "MS Sans Serif", 8, !banco, donde);
    Ver(d, "372.799,50", Como::Derecha, 168, 163.5, "Arial", 8, true, donde);
    // The amount has a box of its own only on the bank's copy. On the others it stands at the foot
    // of the long quota column, below the line at y 162.
    EXPECT_EQ(Recuadro(d, 138, 162, 169, 166), banco) << donde;
    // These texts must be on the first three copies and missing from the bank's; the comparison
    // with !banco checks both at once.
    for (const char* ausente : {"Epígrafe", "Kuota osoa / Cuota íntegra", "1A", "1.234.567,89", "372.849,50", "50,00"})
      EXPECT_EQ(Buscar(d, QString::fromUtf8(ausente)).has_value(), !banco) << donde << " " << ausente;
    EXPECT_EQ(Recuadro(d, 30, 90, 61, 154), !banco) << donde;
    EXPECT_EQ(Linea(d, 30, 90, 61, 90), !banco) << donde;
    if (banco) continue;
    Ver(d, "Epigrafea", Como::Centrado, 45.5, 82, "MS Sans Serif", 8, false, donde);
    Ver(d, QString::fromUtf8("Epígrafe"), Como::Centrado, 45.5, 86, "MS Sans Serif", 8, false, donde);
    Ver(d, "Oinarri ezargarria", Como::Centrado, 81.5, 82, "MS Sans Serif", 8, false, donde);
    Ver(d, "Tipo Impositivo", Como::Centrado, 117.5, 86, "MS Sans Serif", 8, false, donde);
    Ver(d, "Cuota", Como::Centrado, 153.5, 86, "MS Sans Serif", 8, false, donde);
    Ver(d, QString::fromUtf8("Kuota osoa / Cuota íntegra"), Como::Izquierda, 50, 156, "MS Sans Serif", 8, true, donde);
    Ver(d, "Kuotako kenkariak / Deducciones de la cuota", Como::Izquierda, 50, 160, "MS Sans Serif", 8, true, donde);
    // The epigraph, base and rate columns are 31 mm wide and 36 mm apart. Sixteen rows of 4 mm
    // take them from 90 to 154, with the last rule at 150.
    for (const double x : {30, 66, 102}) {
      EXPECT_TRUE(Recuadro(d, x, 90, x + 31, 154)) << donde << " " << x;
      EXPECT_TRUE(Linea(d, x, 150, x + 31, 150)) << donde << " " << x;
    }
    // The quota column goes on to 166 because the three totals, at 155.5, 159.5 and 163.5, stand
    // in it under the sixteen quotas.
    EXPECT_TRUE(Recuadro(d, 138, 90, 169, 166)) << donde;
    EXPECT_TRUE(Linea(d, 138, 162, 169, 162)) << donde;
    struct Celda {
      const char* texto;
      Como como;
      double x, y;
    };
    for (const Celda& c : {Celda{"1A", Como::Centrado, 45.5, 90}, {"1.234.567,89", Como::Derecha, 96, 91.5},
                           {"0,302000", Como::Derecha, 132, 91.5}, {"372.839,50", Como::Derecha, 168, 91.5},
                           {"", Como::Centrado, 45.5, 94}, {"", Como::Derecha, 96, 95.5},
                           {"", Como::Derecha, 132, 95.5}, {"", Como::Derecha, 168, 95.5},
                           {"2B", Como::Centrado, 45.5, 98}, {"0,00", Como::Derecha, 96, 99.5},
                           {"0,371700", Como::Derecha, 132, 99.5}, {"0,00", Como::Derecha, 168, 99.5},
                           {"3C", Como::Centrado, 45.5, 150}, {"100,00", Como::Derecha, 96, 151.5},
                           {"0,100000", Como::Derecha, 132, 151.5}, {"10,00", Como::Derecha, 168, 151.5},
                           {"372.849,50", Como::Derecha, 168, 155.5}, {"50,00", Como::Derecha, 168, 159.5}})
      Ver(d, QString::fromUtf8(c.texto), c.como, c.x, c.y, "Arial", 8, true, donde);
  }
}

// October 2010: lines 1 and 12, deductions in rows 1 and 4 of both groups.
TEST(Liquidacion564, TheLayoutFrom102005PrintsTwelveLinesAndEightDeductionsInTwoGroupsInTheirFonts) {
  BasesImpresion bases;
  cZuno564Nuevo& r = g564Nuevo();
  AbrirRegistro(r, bases.cabecera("564", 2010, "1", "10"), 2010, DameStringPeriodo(10, 1));
  poner(r, 1, "1A", 400000, "123456789");
  poner(r, 12, "3C", 100000, "10000");
  // Deductions 1, 4, 5 and 8 are the first and last rows of both groups, the corners of the
  // printed grid.
  deduccion(r, 1, "1A", "1", "2500");
  deduccion(r, 4, "2B", "2", "1000");
  deduccion(r, 5, "3C", "3", "500");
  deduccion(r, 8, "4D", "4", "100");
  const QList<DocumentoGrabado> copias = imprimir(bases, "cl564Nuevo", r);
  ASSERT_EQ(copias.size(), 4);
  for (int i = 0; i < 4; ++i) {
    const DocumentoGrabado& d = copias[i];
    const bool banco = i == 3;
    const std::string donde = banco ? "bank" : "copy " + std::to_string(i);
    EXPECT_TRUE(Recuadro(d, 10, 75, 192, 191)) << donde;
    EXPECT_TRUE(Linea(d, 10, 80, 192, 80)) << donde;
    Ver(d, QString::fromUtf8("Likidazioa / Liquidación"), Como::Centrado, 101, 76, "MS Sans Serif", 9, true, donde);
    // Here the label differs by size and not by weight: 9 points on the full copies and 8 on the
    // bank's.
    Ver(d, QString::fromUtf8("Ordaintzeko kuota likidoa / Cuota líquida a ingresar"), Como::Izquierda, 57, 187,
        "MS Sans Serif", banco ? 8 : 9, false, donde);
    Ver(d, "493.796,16", Como::Derecha, 168, 187, "Arial", 8, true, donde);
    // On the bank's copy this box starts at 185. The full copies have a taller one from 181 to
    // 189, checked below, which also holds the total of the deductions and is split by a line at
    // 185.
    EXPECT_EQ(Recuadro(d, 147, 185, 169, 189), banco) << donde;
    for (const char* ausente : {"Kontzeptua", "Cuota Deducible", "1A", "PROY. PILOTO (BIOCAR.)", "25,00", "41,00"})
      EXPECT_EQ(Buscar(d, QString::fromUtf8(ausente)).has_value(), !banco) << donde << " " << ausente;
    // The rules of the breakdown, absent from the bank's copy. The one at y 185 coincides there
    // with the top of the bank's box, so a frame's edge is not taken for a line.
    for (const auto& [x1, y1, x2, y2] : {std::tuple{10, 148, 192, 148}, {10, 179, 192, 179}, {147, 185, 169, 185},
                                         {138, 138, 169, 138}, {15, 161, 35, 161}, {158, 173, 188, 173}})
      EXPECT_EQ(Linea(d, x1, y1, x2, y2), !banco) << donde << " line at " << x1 << ", " << y1;
    EXPECT_EQ(Recuadro(d, 147, 181, 169, 189), !banco) << donde;
    if (banco) continue;
    Ver(d, QString::fromUtf8("Epígrafe"), Como::Centrado, 45.5, 86, "MS Sans Serif", 8, false, donde);
    Ver(d, "Kuota", Como::Centrado, 153.5, 82, "MS Sans Serif", 8, false, donde);
    Ver(d, "Kuotako kenkariak / Deducciones de la cuota", Como::Centrado, 101, 144, "MS Sans Serif", 9, true, donde);
    // The second group repeats the headings of the first, 89 mm to the right.
    for (const double dx : {0, 89}) {
      Ver(d, "Epigrafea", Como::Centrado, 25 + dx, 149, "MS Sans Serif", 8, false, donde);
      Ver(d, "Concepto", Como::Centrado, 52 + dx, 153, "MS Sans Serif", 8, false, donde);
      Ver(d, "Kuota kenkariduna", Como::Centrado, 84 + dx, 149, "MS Sans Serif", 8, false, donde);
    }
    Ver(d, QString::fromUtf8("Kuota osoa / Cuota íntegra"), Como::Izquierda, 57, 140, "MS Sans Serif", 9, false, donde);
    Ver(d, "Kuotako kenkariak, guztira / Total Deducciones de la cuota", Como::Izquierda, 57, 183, "MS Sans Serif", 9,
        false, donde);
    // Twelve rows of 4 mm run from 90 to 138. The last rule inside these columns is at 134, and no
    // separate line is drawn on their bottom edge.
    for (const double x : {30, 66, 102}) {
      EXPECT_TRUE(Recuadro(d, x, 90, x + 31, 138)) << donde << " " << x;
      EXPECT_TRUE(Linea(d, x, 134, x + 31, 134)) << donde << " " << x;
      EXPECT_FALSE(Linea(d, x, 138, x + 31, 138)) << donde << " " << x;
    }
    // The quota column is 4 mm longer than the others, to make room under the line at 138 for the
    // total at y 140.
    EXPECT_TRUE(Recuadro(d, 138, 90, 169, 142)) << donde;
    // Three columns for each group, the second set 89 mm to the right of the first, with four rows
    // of 4 mm between 157 and 173.
    for (const auto& [x1, x2] : {std::pair{15, 35}, {37, 67}, {69, 99}, {104, 124}, {126, 156}, {158, 188}})
      EXPECT_TRUE(Recuadro(d, x1, 157, x2, 173)) << donde << " " << x1;
    // The size is part of each cell because this layout mixes three of them: 9 for tax lines and
    // epigraphs, 8 for totals and deduction amounts, 6 for the concept captions.
    struct Celda {
      const char* texto;
      Como como;
      double x, y, tamano;
    };
    // The codes 1 to 4 entered above appear as their captions. The empty texts at 161.5 and 162.5
    // are the second deduction row, left blank between filled ones.
    for (const Celda& c : {
             Celda{"1A", Como::Centrado, 45.5, 90, 9}, {"1.234.567,89", Como::Derecha, 96, 91.5, 9},
             {"0,400000", Como::Derecha, 132, 91.5, 9}, {"493.827,16", Como::Derecha, 168, 91.5, 9},
             {"3C", Como::Centrado, 45.5, 134, 9}, {"100,00", Como::Derecha, 96, 135.5, 9},
             {"0,100000", Como::Derecha, 132, 135.5, 9}, {"10,00", Como::Derecha, 168, 135.5, 9},
             {"493.837,16", Como::Derecha, 168, 140, 8},
             {"1A", Como::Centrado, 25, 157.5, 9}, {"PROY. PILOTO (BIOCAR.)", Como::Centrado, 53, 157.5, 6},
             {"25,00", Como::Derecha, 99, 158.5, 8},
             {"", Como::Centrado, 25, 161.5, 9}, {"", Como::Centrado, 53, 161.5, 6}, {"", Como::Derecha, 99, 162.5, 8},
             {"2B", Como::Centrado, 25, 169.5, 9}, {"PROD. CONTAMINADOS", Como::Centrado, 53, 169.5, 6},
             {"10,00", Como::Derecha, 99, 170.5, 8},
             {"3C", Como::Centrado, 114, 157.5, 9}, {"RECUP. VAPORES", Como::Centrado, 142, 157.5, 6},
             {"5,00", Como::Derecha, 188, 158.5, 8},
             {"4D", Como::Centrado, 114, 169.5, 9}, {"OTRAS DEDUC.", Como::Centrado, 142, 169.5, 6},
             {"1,00", Como::Derecha, 188, 170.5, 8},
             {"41,00", Como::Derecha, 168, 183, 8}})
      Ver(d, QString::fromUtf8(c.texto), c.como, c.x, c.y, "Arial", c.tamano, true, donde);
  }
}

// Lines 1 and 3 filled, line 2 blank: every value stands on the row of its
// own line, in both layouts; so do the deductions of the later one.
TEST(Liquidacion564, AfterABlankLineEveryAmountStandsBesideItsOwnEpigraph) {
  BasesImpresion bases;
  for (const Diseno& l : disenos) {
    // Each line and deduction has digits of its own, so a value found on the wrong row can be
    // traced to where it came from.
    RegistroPrueba r = vacio(433.33);
    linea(r, 1, "1A", 111.11, 0.1, 11.11);
    linea(r, 3, "3C", 3333.33, 0.3, 999.99);
    deduccion(r, 1, "1A", "A", 1.11);
    deduccion(r, 3, "3C", "B", 3.33);
    // Deduction 7 shares its row with deduction 3 in the other group, so a mix-up between the
    // groups would show.
    deduccion(r, 7, "2B", "1", 7.77);
    const DocumentoGrabado d = administracion(bases, l.clase, r);
    const std::string donde = l.clase;
    for (const auto& [k, epigrafe, base, tipo, cuota] :
         {std::tuple{1, "1A", "111,11", "0,100000", "11,11"}, {2, "", "", "", ""}, {3, "3C", "3.333,33", "0,300000", "999,99"}}) {
      const std::string en = donde + " line " + std::to_string(k);
      Ver(d, epigrafe, Como::Centrado, 45.5, yEpigrafe(k), "Arial", l.tamano, true, en);
      Ver(d, base, Como::Derecha, 96, yValores(k), "Arial", l.tamano, true, en);
      Ver(d, tipo, Como::Derecha, 132, yValores(k), "Arial", l.tamano, true, en);
      Ver(d, cuota, Como::Derecha, 168, yValores(k), "Arial", l.tamano, true, en);
    }
    EXPECT_EQ(Textos(d, "3.333,33").size(), 1) << donde;
    // The first layout prints only the total of the deductions, so there are no deduction rows to
    // check.
    if (!l.deducciones) continue;
    for (const auto& [j, epigrafe, concepto, importe] :
         {std::tuple{1, "1A", "Artículo 51.3", "1,11"}, {2, "", "", ""}, {3, "3C", "Artículo 52.d", "3,33"},
          {7, "2B", "PROY. PILOTO (BIOCAR.)", "7,77"}}) {
      const std::string en = donde + " deduction " + std::to_string(j);
      Ver(d, epigrafe, Como::Centrado, 25 + xGrupo(j), yDeduccion(j), "Arial", 9, true, en);
      Ver(d, QString::fromUtf8(concepto), Como::Centrado, 53 + xGrupo(j), yDeduccion(j), "Arial", 6, true, en);
      Ver(d, importe, Como::Derecha, 99 + xGrupo(j), yDeduccion(j) + 1, "Arial", 8, true, en);
    }
  }
}

// The zero rules of the tax lines (both layouts) and of the totals: a line
// with an epigraph prints its zeros, one without prints only what is not zero.
TEST(Liquidacion564, ALineWithAnEpigraphPrintsItsZerosOneWithoutOnlyWhatIsNotZeroAndZeroTotalsNothing) {
  BasesImpresion bases;
  // The texts are those of the base, the rate and the quota, in that order. The figures need not
  // agree, because the block prints the quota held in the record: -1234567.5 at 12.5 is shown with
  // -617.283,75, which is not their product.
  struct Caso {
    const char* epigrafe;
    double base, tipo, cuota;
    const char* textos[3];
  } casos[] = {
      {"1A", 0, 0, 0, {"0,00", "0,000000", "0,00"}},
      {"", 0, 0, 0, {"", "", ""}},
      {"  ", 500, 0, 0, {"500,00", "", ""}},  // blanks are no epigraph
      {"", -100, 0, -5, {"-100,00", "", "-5,00"}},
      {"1A", -1234567.5, 12.5, -617283.75, {"-1.234.567,50", "12,500000", "-617.283,75"}},
  };
  for (const Diseno& l : disenos)
    for (const Caso& c : casos) {
      RegistroPrueba r = vacio(0);
      linea(r, 1, c.epigrafe, c.base, c.tipo, c.cuota);
      const DocumentoGrabado d = administracion(bases, l.clase, r);
      const std::string donde = std::string(l.clase) + " '" + c.epigrafe + "' " + std::to_string(c.base);
      EXPECT_TRUE(En(d, c.epigrafe, Como::Centrado, 45.5, yEpigrafe(1))) << donde;
      // The value columns end 36 mm apart, at 96, 132 and 168.
      for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(En(d, c.textos[i], Como::Derecha, 96 + 36 * i, yValores(1))) << donde << " column " << i;
    }
  // The totals have no epigraph beside them, so zero always leaves them blank. The y values come
  // with each case because the layouts place their totals differently: 155.5, 159.5 and 163.5 in
  // the first, 140, 183 and 187 in the later one.
  struct Total {
    const char* clase;
    double cuoInt, cuoDed, cuoIng;
    double yInt, yDed, yIng;
    const char* textos[3];
  } totales[] = {
      {"cl564", 0, 0, 0, 155.5, 159.5, 163.5, {"", "", ""}},
      {"cl564", 20, 50, -30, 155.5, 159.5, 163.5, {"20,00", "50,00", "-30,00"}},
      {"cl564Nuevo", 0, 0, 0, 140, 183, 187, {"", "", ""}},
      {"cl564Nuevo", 20, 50, -30, 140, 183, 187, {"20,00", "50,00", "-30,00"}},
  };
  for (const Total& t : totales) {
    // The amount to pay enters through vacio and the other two totals are set by hand; 20 less 50
    // gives the -30 that must be printed with its sign.
    RegistroPrueba r = vacio(t.cuoIng);
    r.valores["CuoInt"] = t.cuoInt;
    r.valores["CuoDed"] = t.cuoDed;
    const DocumentoGrabado d = administracion(bases, t.clase, r);
    const std::string donde = std::string(t.clase) + " " + std::to_string(t.cuoIng);
    EXPECT_TRUE(En(d, t.textos[0], Como::Derecha, 168, t.yInt)) << donde;
    EXPECT_TRUE(En(d, t.textos[1], Como::Derecha, 168, t.yDed)) << donde;
    EXPECT_TRUE(En(d, t.textos[2], Como::Derecha, 168, t.yIng)) << donde;
  }
}

// A deduction's concept prints its caption beside an epigraph only; its
// amount prints its zero beside an epigraph, else only when it is not zero.
TEST(Liquidacion564, ADeductionPrintsItsConceptsCaptionBesideAnEpigraphAndItsAmountByTheZeroRule) {
  BasesImpresion bases;
  // Caption and amount follow separate rules. Without an epigraph, code 2 with 25 prints no
  // caption but still 25,00; with an epigraph, the unknown code 9 leaves the caption blank and
  // prints 5,00. An epigraph of blanks counts as none.
  struct Caso {
    const char* epigrafe;
    const char* concepto;
    double importe;
    const char* rotulo;
    const char* texto;
  } casos[] = {
      {"1A", "1", 0, "PROY. PILOTO (BIOCAR.)", "0,00"},
      {"1A", "A", 0, "Artículo 51.3", "0,00"},
      {"1A", "B", 2, "Artículo 52.d", "2,00"},
      {"1A", "4", -3, "OTRAS DEDUC.", "-3,00"},
      {"1A", "9", 5, "", "5,00"},  // a code of no caption
      {"", "1", 0, "", ""},
      {"", "2", 25, "", "25,00"},
      {"  ", "3", 0, "", ""},
  };
  for (const Caso& c : casos)
    for (const int j : {2, 6}) {
      RegistroPrueba r = vacio(0);
      deduccion(r, j, c.epigrafe, c.concepto, c.importe);
      const DocumentoGrabado d = administracion(bases, "cl564Nuevo", r);
      const std::string donde = std::string("'") + c.epigrafe + "' " + c.concepto + " in line " + std::to_string(j);
      EXPECT_TRUE(En(d, c.epigrafe, Como::Centrado, 25 + xGrupo(j), yDeduccion(j))) << donde;
      EXPECT_TRUE(En(d, QString::fromUtf8(c.rotulo), Como::Centrado, 53 + xGrupo(j), yDeduccion(j))) << donde;
      EXPECT_TRUE(En(d, c.texto, Como::Derecha, 99 + xGrupo(j), yDeduccion(j) + 1)) << donde;
    }
}

// The page of each layout: its banner, header, and the blocks below the
// liquidation at the offsets of its print key; nothing to pay marks the box.
TEST(Liquidacion564, EachLayoutsPageClosesWithTheNoPaymentBoxTheDateAndTheLetterAtItsOffsets) {
  BasesImpresion bases;
  // The last three figures are offsets added to the places below. In cl564 the no-payment box
  // starts at 37 + 132 = 169, right after the liquidation that ends at 168; the date box follows
  // at 186 and the letter at 217. In cl564Nuevo the same blocks start at 192, 209 and 240, as its
  // liquidation goes down to 191.
  struct Pagina {
    const char* clase;
    double banner, sinIngreso, fechaFirma, cartaPago;
  };
  for (const Pagina& g : {Pagina{"cl564", 243, 37, 36, 25}, {"cl564Nuevo", 268, 60, 59, 48}}) {
    // An amount to pay of zero is what puts the X in the no-payment box.
    RegistroPrueba r = vacio(0);
    const DocumentoGrabado d = administracion(bases, g.clase, r);
    const std::string donde = g.clase;
    Ver(d, TextoEjemplar(Ejemplar::Administracion), Como::Centrado, 102, g.banner, "Arial", 9, false, donde);
    Ver(d, "564", Como::Centrado, 181, 22, "MS Sans Serif", 30, true, donde);
    Ver(d, "Hidrokarburoen gaineko zerga", Como::Centrado, 120, 15, "MS Sans Serif", 9, true, donde);
    Ver(d, "Impuesto sobre hidrocarburos", Como::Centrado, 120, 18, "MS Sans Serif", 9, true, donde);
    EXPECT_TRUE(Recuadro(d, 10, 44, 192, 74)) << donde;
    EXPECT_TRUE(Recuadro(d, 10, g.sinIngreso + 132, 192, g.sinIngreso + 148)) << donde;
    Ver(d, "X", Como::Izquierda, 184, g.sinIngreso + 139, "Arial", 9, true, donde);
    EXPECT_TRUE(Recuadro(d, 10, g.fechaFirma + 150, 192, g.fechaFirma + 180)) << donde;
    // The date is printed twice in one text, year first for Basque and day first for Spanish.
    Ver(d, "2017/04/26an /// 26/04/2017", Como::Izquierda, 85, g.fechaFirma + 153, "Arial", 8, true, donde);
    EXPECT_TRUE(Recuadro(d, 10, g.cartaPago + 192, 192, g.cartaPago + 217)) << donde;
    Ver(d, "Ordainketa-gutuna / Carta de pago", Como::Centrado, 110, g.cartaPago + 195, "MS Sans Serif", 8, false,
        donde);
  }
}

// Lines 1 and 3 as read back, the blank row of line 2 between them.
constexpr const char* LineasUnoYTres =
    R"(1A +1\.234\.567,89 +0,302000 +372\.839,50 *\n *\n *3C +3\.333,33 +0,300000 +999,99)";

// Each layout printed to a PDF file and read back as laid out: every row
// holds its own line's values, the deductions of both groups side by side.
TEST(Liquidacion564, APdfOfEachLayoutHoldsEveryLineOnItsOwnRow) {
  // The rows are regular expressions in which " +" accepts any run of blanks, as the spacing
  // between columns is up to the reader. In cl564Nuevo, deductions 1 and 5 are looked for on one
  // row, since they stand side by side.
  struct Caso {
    const char* clase;
    std::vector<const char*> filas;
  } casos[] = {
      {"cl564", {LineasUnoYTres, R"(3C +100,00 +0,100000 +10,00)"}},
      {"cl564Nuevo",
       {LineasUnoYTres, R"(1A +PROY\. PILOTO \(BIOCAR\.\) +25,00 +2B +PROD\. CONTAMINADOS +7,77)",
        R"(3C +Artículo 52\.d +3,33)", R"(4D +OTRAS DEDUC\. +1,00)"}},
  };
  for (const Caso& c : casos) {
    BasesImpresion bases;
    RegistroPrueba r = vacio(433.33);
    linea(r, 1, "1A", 1234567.89, 0.302, 372839.50);
    linea(r, 3, "3C", 3333.33, 0.3, 999.99);
    linea(r, 16, "3C", 100, 0.1, 10);
    deduccion(r, 1, "1A", "1", 25);
    deduccion(r, 3, "3C", "B", 3.33);
    deduccion(r, 5, "2B", "2", 7.77);
    deduccion(r, 8, "4D", "4", 1);
    // Declared before printing, because ImprimirDeclaracion is called below without a recording
    // and its output has to end up in this object's PDF file.
    ImpresionAPdf salida("564.pdf");
    cZunoImprimir& o = bases.opciones(c.clase, r);
    // One copy only, so the rows read back come from a single page.
    o.Interesado = o.Borrador = o.EntBank = false;
    ASSERT_TRUE(ImprimirDeclaracion(o, RutinaAutoLiq())) << c.clase;
    QProcess texto;
    // The -layout option keeps texts of the same height on one line of output, which the row
    // patterns depend on; the final dash sends the text to standard output.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), salida.pdf, QStringLiteral("-")});
    // Waits up to 30 seconds. If pdftotext cannot be started nothing is read, and the checks fail
    // showing the empty text.
    texto.waitForFinished(30000);
    const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* fila : c.filas)
      EXPECT_TRUE(leido.contains(QRegularExpression(QString::fromUtf8(fila)))) << c.clase << " " << fila << "\n"
                                                                               << leido.toStdString();
  }
}
