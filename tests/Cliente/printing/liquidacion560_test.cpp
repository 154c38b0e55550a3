/*
 * Checks where the liquidation block of form 560 prints its headings, amounts and frames, and how
 * that layout changes with the fiscal year. A record is filled, imprimir turns it into four
 * recorded copies, and the helpers look for texts and boxes at given millimetres. Copies 0 to 2
 * carry the full breakdown, copy 3 is the bank's and carries just the amount to pay. Years 2008,
 * 2009 to 2013 and from 2014 on lead to different headings and positions. The last test feeds the
 * program's own record instead of one held by field name.
 */
#include <gtest/gtest.h>

#include "Hojas.h"
#include "selfassessment/560/cZuno560.h"

namespace {

// A 560 return of that fiscal year with a value in every field the blocks print.
RegistroPrueba registro560(plataforma::Integer ejercicio) {
  // The figures agree with each other, so a misplaced one shows up. Group A takes its rates as
  // percentages: 1000 at 4.864278 % is 48.64 and 2000 at 0.5 % is 10, together 58.64. Group B
  // multiplies directly: 1234.5 by 0.5 is 617.25 and 10 by 1000 is 10000, together 10617.25. Both
  // totals add up to 10675.89.
  RegistroPrueba r = registro(ejercicio, 0);
  r.valores.insert({{"BasExe", 250.0},      {"BasImp", 1000.0},      {"Tipo", 4.864278},   {"CuoIng", 48.64},
                    {"BasImp3", 2000.0},    {"Tipo3", 0.5},          {"CuoIng3", 10.0},    {"TotalCuotaN", 58.64},
                    {"BasImp1", 1234.5},    {"Tipo1", 0.5},          {"CuoIng1", 617.25},  {"BasImp2", 10.0},
                    {"Tipo2", 1000.0},      {"CuoIng2", 10000.0},    {"TotalCuotaB", 10617.25},
                    {"TotalCuotaA", 10675.89}});
  return r;
}

}  // namespace

TEST(ImpresionLiquidacion560, From2009To2013TheExemptBaseLineAndTheMegawattHourLinesPrintAtTheirPlaces) {
  BasesImpresion bases;
  // The first and last year of this layout, to hold both ends of its range.
  for (const plataforma::Integer ejercicio : {2009, 2013}) {
    RegistroPrueba r = registro560(ejercicio);
    const QList<DocumentoGrabado> copias = imprimir(bases, "cl560", r);
    ASSERT_EQ(copias.size(), 4);
    const std::string donde = std::to_string(ejercicio);
    for (int k = 0; k < 3; ++k) {
      const DocumentoGrabado& d = copias[k];
      EXPECT_TRUE(Recuadro(d, 10, 82, 192, 170)) << donde;
      Ver(d, QString::fromUtf8("Likidazioa / Liquidación"), Como::Centrado, 101, 83, "MS Sans Serif", 9, true, donde);
      // Each row gives the text, its alignment, x, y, face, size and bold. The rate of 4.864278 is
      // printed with five decimals, while the rates of the lines below it have two.
      VerTodos(d,
               {{"Oinarri salb.", Como::Centrado, 35, 91, "MS Sans Serif", 8, false},
                {"Base Exenta (€)", Como::Centrado, 35, 95, "MS Sans Serif", 8, false},
                {"Base Imponible  (€)", Como::Centrado, 80, 95, "MS Sans Serif", 8, false},
                {"Tipo Impositivo (3.3)", Como::Centrado, 125, 135, "MS Sans Serif", 8, false},
                {"B KUOTA. GUSTIRA (B.1 + B.2)", Como::Centrado, 115, 151, "MS Sans Serif", 8, false},
                {"Ordaintzeko KUOTA likidoa", Como::Centrado, 120, 161, "MS Sans Serif", 8, false},
                {"250,00", Como::Derecha, 49, 102, "Arial", 8, true},
                {"1.000,00", Como::Derecha, 93, 102, "Arial", 8, true},
                {"4,86428", Como::Derecha, 138, 102, "Arial", 8, true},
                {"48,64", Como::Derecha, 183, 102, "Arial", 8, true},
                {"1.234,50", Como::Derecha, 93, 122, "Arial", 8, true},
                {"0,50", Como::Derecha, 138, 122, "Arial", 8, true},
                {"617,25", Como::Derecha, 183, 122, "Arial", 8, true},
                {"1.000,00", Como::Derecha, 138, 142, "Arial", 8, true},
                {"10.000,00", Como::Derecha, 183, 142, "Arial", 8, true},
                {"10.617,25", Como::Derecha, 183, 155, "Arial", 8, true},
                {"10.675,89", Como::Derecha, 183, 165, "Arial", 8, true}},
               donde);
      // Frames of the exempt base, of the last quota line and of the two totals. Each amount
      // stands just inside its frame: 250,00 ends at x 49 in the box that ends at x 50.
      for (const QRectF c : {QRectF(QPointF(20, 100), QPointF(50, 105)), QRectF(QPointF(155, 140), QPointF(185, 145)),
                             QRectF(QPointF(140, 153), QPointF(185, 158)), QRectF(QPointF(140, 163), QPointF(185, 168))})
        EXPECT_TRUE(Recuadro(d, c.left(), c.top(), c.right(), c.bottom())) << donde;
      // The lines of 2014 are not printed.
      EXPECT_FALSE(Buscar(d, "2.000,00")) << donde;
      // The record does hold BasImp3 and TotalCuotaN, so their absence comes from the layout and
      // not from empty fields.
      EXPECT_FALSE(Buscar(d, "58,64")) << donde;
    }
    // The bank's copy keeps the block's heading rule at y 87 and the frame of the amount to pay,
    // but neither the column headings nor the breakdown.
    const DocumentoGrabado& banco = copias[3];
    EXPECT_TRUE(Linea(banco, 10, 87, 192, 87));
    EXPECT_TRUE(Recuadro(banco, 140, 163, 185, 168));
    EXPECT_FALSE(Recuadro(banco, 20, 100, 50, 105));
    EXPECT_FALSE(Buscar(banco, "Oinarri salb."));
    EXPECT_FALSE(Buscar(banco, "1.000,00"));
    VerTodos(banco,
             {{"CUOTA líquida a ingresar", Como::Centrado, 120, 165, "MS Sans Serif", 8, false},
              {"10.675,89", Como::Derecha, 183, 165, "Arial", 8, true}},
             donde + " bank");
  }
}

TEST(ImpresionLiquidacion560, From2014TheTwoEuroLinesTotalAAndTheBasqueHeadingsInBoldPrintAtTheirPlaces) {
  BasesImpresion bases;
  RegistroPrueba r = registro560(2014);
  const QList<DocumentoGrabado> copias = imprimir(bases, "cl560", r);
  ASSERT_EQ(copias.size(), 4);
  // One of the three full copies is enough here; the bank's is checked on its own below.
  const DocumentoGrabado& d = copias[1];
  // Basque headings are bold with the plain Spanish one 3 mm lower, as at 88.5 and 91.5. The same
  // stored rate of 0.5 prints as 0,50000 in group A and as 0,50 in group B, so the decimals depend
  // on the line and not on the value.
  VerTodos(d,
           {{"Salbuespenik gabeko zerga oinarria", Como::Centrado, 50, 88.5, "MS Sans Serif", 8, true},
            {"Base Imponible sin exención (3.1)", Como::Centrado, 50, 91.5, "MS Sans Serif", 8, false},
            {"Partzialki salbuetsitako zerga oinarria", Como::Centrado, 50, 100.5, "MS Sans Serif", 8, true},
            {"A KUOTA. GUZTIRA (A.1 + A.2)", Como::Centrado, 116, 116, "MS Sans Serif", 8, true},
            {"TOTAL KUOTA B (B.1 + B.2)", Como::Centrado, 116, 154, "MS Sans Serif", 8, false},
            {"1.000,00", Como::Derecha, 73, 97, "Arial", 8, true},
            {"4,86428", Como::Derecha, 138, 97, "Arial", 8, true},
            {"48,64", Como::Derecha, 183, 97, "Arial", 8, true},
            {"2.000,00", Como::Derecha, 73, 109, "Arial", 8, true},
            {"0,50000", Como::Derecha, 138, 109, "Arial", 8, true},
            {"10,00", Como::Derecha, 183, 109, "Arial", 8, true},
            {"58,64", Como::Derecha, 183, 119, "Arial", 8, true},
            {"1.234,50", Como::Derecha, 73, 132, "Arial", 8, true},
            {"0,50", Como::Derecha, 138, 132, "Arial", 8, true},
            {"1.000,00", Como::Derecha, 138, 144, "Arial", 8, true},
            {"10.617,25", Como::Derecha, 183, 154, "Arial", 8, true},
            {"10.675,89", Como::Derecha, 183, 165, "Arial", 8, true}},
           "2014");
  // The frame around total A, whose amount stands 2 mm below the frame's top, at y 119.
  EXPECT_TRUE(Recuadro(d, 140, 117, 185, 122));
  EXPECT_TRUE(Recuadro(d, 25, 142, 75, 147));
  // No exempt base in this layout.
  EXPECT_FALSE(Buscar(d, "250,00"));
  const DocumentoGrabado& banco = copias[3];
  EXPECT_FALSE(Buscar(banco, "Zerga Tasa"));
  EXPECT_FALSE(Recuadro(banco, 140, 117, 185, 122));
  // The heading of the amount to pay is the part of the headings the bank also gets, still bold in
  // Basque and plain in Spanish.
  VerTodos(banco,
           {{"Ordaintzeko KUOTA likidoa", Como::Centrado, 116, 162, "MS Sans Serif", 8, true},
            {"CUOTA líquida a ingresar", Como::Centrado, 116, 165, "MS Sans Serif", 8, false},
            {"10.675,89", Como::Derecha, 183, 165, "Arial", 8, true}},
           "2014 bank");
}

TEST(ImpresionLiquidacion560, ZerosPrintNothingANegativeAmountKeepsItsSignAndTheLayoutFollowsTheFiscalYear) {
  BasesImpresion bases;
  struct Caso {
    plataforma::Integer ejercicio;
    const char* cabecera;
  };
  // The years stand on both sides of each change of layout: 2008 and 2009, then 2013 and 2014. The
  // heading tells which layout was printed.
  for (const Caso c : {Caso{2008, "Base liquidable  (€)"}, {2009, "Oinarri salb."}, {2013, "Oinarri salb."},
                       {2014, "Salbuespenik gabeko zerga oinarria"}}) {
    RegistroPrueba r = registro(c.ejercicio, 0);
    for (const char* p : {"BasExe", "BasImp", "Tipo", "CuoIng", "BasImp1", "Tipo1", "CuoIng1", "BasImp2", "Tipo2",
                          "CuoIng2", "BasImp3", "Tipo3", "CuoIng3", "TotalCuotaN", "TotalCuotaB"})
      r.valores[QString::fromLatin1(p)] = 0.0;
    // The one amount that is not zero, so the page must show it with its sign while the other
    // fields stay blank.
    r.valores["TotalCuotaA"] = -12.5;
    // value(0) gives an empty document if nothing was printed, so a failure shows in the checks
    // below instead of as a bad index.
    const DocumentoGrabado d = imprimir(bases, "cl560", r).value(0);
    const std::string donde = std::to_string(c.ejercicio);
    EXPECT_TRUE(Buscar(d, QString::fromUtf8(c.cabecera))) << donde;
    EXPECT_TRUE(Buscar(d, "-12,50")) << donde;
    // Zero is looked for with two, five and six decimals, so that a zero rate is caught as well as
    // a zero amount.
    for (const char* cero : {"0,00", "0,00000", "0,000000"}) EXPECT_FALSE(Buscar(d, cero)) << donde << " " << cero;
  }
}

TEST(ImpresionLiquidacion560, TheStringTableHeadingsOf2009AreTheSameInABasqueInterface) {
  BasesImpresion bases;
  RegistroPrueba r = registro560(2010);
  const DocumentoGrabado d = [&] {
    // The language object lives only inside the lambda: it covers the printing and is gone before
    // the checks run.
    const Idioma euskera(1000);
    return imprimir(bases, "cl560", r).value(0);
  }();
  EXPECT_TRUE(En(d, "Oinarri salb.", Como::Centrado, 35, 91));
  EXPECT_TRUE(En(d, QString::fromUtf8("Base Exenta (€)"), Como::Centrado, 35, 95));
}

TEST(ImpresionLiquidacion560, TheBlocksOf2009And2014PrintFromTheProgramsRecord) {
  BasesImpresion bases;
  struct Caso {
    plataforma::Integer ejercicio;
    const char* campo;
    double centesimas;
    const char* texto;
    double x, y;
  };
  // Amounts are in hundredths here, unlike in registro560: 25000 prints as 250,00. TotalCuotaN and
  // TotalCuotaA share the amount 5864, so only their y, 119 or 165, tells them apart.
  for (const Caso c : {Caso{2010, "BasExe", 25000, "250,00", 49, 102}, {2010, "TotalCuotaB", 1234, "12,34", 183, 155},
                       {2014, "BasImp3", 200000, "2.000,00", 73, 109}, {2014, "CuoIng3", 1000, "10,00", 183, 109},
                       {2014, "TotalCuotaN", 5864, "58,64", 183, 119}, {2014, "TotalCuotaA", 5864, "58,64", 183, 165}}) {
    cZuno560& r = g560();
    // The record is handed out by reference, so each case initialises it before setting its own
    // year and single amount; the text found can then be put down to that one field.
    r.InicializarDatos();
    r.setEjercicio(c.ejercicio);
    r.setCAE("ES00020AB001X");
    r.asignarCampo(c.campo, c.centesimas);
    const DocumentoGrabado d = imprimir(bases, "cl560", r).value(0);
    Ver(d, QString::fromLatin1(c.texto), Como::Derecha, c.x, c.y, "Arial", 8, true, c.campo);
  }
}
