/*
 * Prints self-assessment returns of the excise models and checks what comes out. Most tests fill a
 * record, set the options and print into a Grabacion, then look for texts, frames and lines at
 * their places in millimetres. Others print to a real PDF file and read its words back, or work
 * the list of returns and the print dialog as a user does. The page also draws on shared objects
 * such as gDeclarante(), gGeneral() and contexto(), so these are set before the print starts.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <tuple>

#include "Hojas.h"
#include "LecturaPdf.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "printing/TrabajoImpresion.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "printing/frmZunoImp.h"
#include "selfassessment/560/cZuno560.h"
#include "selfassessment/562/cZuno562.h"
#include "selfassessment/563/cZuno563.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"
#include "servicios/cZunoGeneral.h"
#include "ventanas/Listas.h"

using plataforma::Variant;

namespace {

// Takes the expected text from the record itself, formatted with the pattern the caller gives, so
// a test need not repeat the fixture's amounts.
QString importe(com::Objeto& r, const char* propiedad, const char* formato) {
  return Formato(r.invocar(QString::fromLatin1(propiedad), com::Invocacion::Llamada, {}), QString::fromLatin1(formato));
}

// A 560 return from 2015 by name, of 2016, every amount 0.
RegistroPrueba registro2016() {
  RegistroPrueba r = registro(2016, 0);
  for (const char* p : {"BaseImp", "Reducci", "BaseLiq", "Tipo", "BaseImpInd", "BaseImpOtr", "TipoInd", "TipoOtr",
                        "CuotaIntInd", "CuotaIntOtr", "CuotaIntTotal"})
    r.valores[QString::fromLatin1(p)] = 0.0;
  return r;
}

}  // namespace

// Walks through selections of copies and expects one document for each chosen copy, in the order
// administration, declarant, draft, bank. Choosing none is still a successful print, with no
// documents.
TEST(ImpresionAutoliquidacion, EveryChosenCopyIsADocumentInOrderWithItsBanner) {
  Con562 bases;
  cZunoImprimir& o = bases.opciones("cl562", g562());
  struct Caso {
    bool administracion, interesado, borrador, banco;
    QStringList rotulos;
  };
  const QString ad = TextoEjemplar(Ejemplar::Administracion), in = TextoEjemplar(Ejemplar::Interesado),
                bo = TextoEjemplar(Ejemplar::Borrador), ba = TextoEjemplar(Ejemplar::Banco);
  // The expected banners come from TextoEjemplar, so two of them are pinned to literal text;
  // otherwise a wrong caption would agree with itself.
  EXPECT_EQ(ad, "ADMINISTRAZIOAREN ALEA / EJEMPLAR PARA LA ADMINISTRACION");
  EXPECT_EQ(bo, "ZIRRIBORROA / BORRADOR");
  for (const Caso& c : {Caso{true, true, true, true, {ad, in, bo, ba}}, Caso{false, true, true, false, {in, bo}},
                        Caso{false, false, false, true, {ba}}, Caso{false, false, false, false, {}}}) {
    // All four flags are set in each round because the options object outlives the round and would
    // carry over the previous choice.
    o.Administracion = c.administracion;
    o.Interesado = c.interesado;
    o.Borrador = c.borrador;
    o.EntBank = c.banco;
    Grabacion g;
    EXPECT_TRUE(ImprimirDeclaracion(o, RutinaAutoLiq(), g));
    ASSERT_EQ(g.documentos().size(), c.rotulos.size());
    for (int i = 0; i < c.rotulos.size(); ++i) {
      const DocumentoGrabado& d = g.documentos()[i];
      EXPECT_EQ(d.orientacion, QPageLayout::Portrait);
      // Stops the test before first() is asked of an empty list. The banner has to be the first
      // stroke of the document, drawn before the header and the blocks.
      ASSERT_FALSE(d.trazos.isEmpty());
      EXPECT_EQ(d.trazos.first().texto, c.rotulos[i]);
      Ver(d, c.rotulos[i], Como::Centrado, 102, 243, "Arial", 9, false);
    }
  }
}

TEST(ImpresionAutoliquidacion, TheHeaderCarriesLogoLetterheadTitleAndModelNumber) {
  Con562 bases;
  for (const DocumentoGrabado& d : bases.imprimir()) {
    EXPECT_TRUE(Recuadro(d, 10, 14, 192, 42));
    EXPECT_TRUE(Linea(d, 75, 14, 75, 42));
    EXPECT_TRUE(Linea(d, 170, 14, 170, 42));
    // The first picture in drawing order is the logo; the payment letter's picture comes later on
    // the page. Its corner lies half a millimetre inside the header frame, which starts at 10, 14.
    const auto logo = std::find_if(d.trazos.begin(), d.trazos.end(), [](const Trazo& t) { return t.tipo == Trazo::Imagen; });
    ASSERT_NE(logo, d.trazos.end());
    // The picture is 68 pixels wide and high, taken at 96 pixels to the inch: 68 x 25.4 / 96 =
    // 17.99 mm.
    EXPECT_NEAR(Milimetros(*logo).width(), 68 * 25.4 / 96, 0.02);
    EXPECT_NEAR(Milimetros(*logo).height(), 68 * 25.4 / 96, 0.02);
    EXPECT_NEAR(logo->desde.x(), 10.5, 1e-6);
    EXPECT_NEAR(logo->desde.y(), 14.5, 1e-6);
    Ver(d, "Lorvenako Foru Aldundia", Como::Texto, 32, 16, "MS Sans Serif", 7, false);
    Ver(d, QString::fromUtf8("Diputación Foral de Lorvena"), Como::Texto, 32, 19, "MS Sans Serif", 7, false);
    // The department, from the outside component's setting.
    Ver(d, "Lorvenako Foru Aldundia", Como::Texto, 12, 31, "MS Sans Serif", 7, false);
    Ver(d, QString::fromUtf8("Diputación Foral de Lorvena"), Como::Texto, 12, 34, "MS Sans Serif", 7, false);
    Ver(d, "www.lorvena.eus/ogasuna", Como::Centrado, 37, 38, "MS Sans Serif", 7, false);
    Ver(d, "Tarteko produktuen gaineko zerga", Como::Centrado, 120, 15, "MS Sans Serif", 9, true);
    Ver(d, "Impuesto sobre productos intermedios", Como::Centrado, 120, 18, "MS Sans Serif", 9, true);
    Ver(d, "Aitorpen-likidazioa", Como::Centrado, 120, 22.5, "MS Sans Serif", 9, true);
    Ver(d, QString::fromUtf8("Declaración - liquidación"), Como::Centrado, 120, 26.5, "MS Sans Serif", 9, true);
    Ver(d, "562", Como::Centrado, 181, 22, "MS Sans Serif", 30, true);
  }
}

TEST(ImpresionAutoliquidacion, TheIdentificationBlockShowsTheDeclarantTheExciseCodeAndTheAccrual) {
  Con562 bases;
  // The page shows the province by name, so the expected text is looked up from code 20 instead of
  // being written out.
  const QString provincia = ObtenerNombreProvincia(20);
  for (const DocumentoGrabado& d : bases.imprimir()) {
    EXPECT_TRUE(Recuadro(d, 10, 44, 192, 74));
    EXPECT_TRUE(Linea(d, 40, 54, 165, 54));
    EXPECT_TRUE(Recuadro(d, 186, 64, 190, 68));
    Ver(d, "identifikazioa", Como::Centrado, 25, 51, "MS Sans Serif", 7, true);
    Ver(d, "IZF / NIF", Como::Izquierda, 41, 46, "MS Sans Serif", 7, false);
    Ver(d, "Probintzia/Provincia", Como::Izquierda, 138, 66, "MS Sans Serif", 7, false);
    struct Dato {
      QString texto;
      double x, y;
    };
    // The last four entries are boxes of one character, in two pairs 4 mm apart. The lower pair,
    // at y 66, is the period: "1" and "T" for the first quarter.
    for (const Dato& v : {Dato{"11111111H", 41, 52}, {"ES00020AB001X", 59, 52}, {QString::fromUtf8("GARCÍA S.L."), 85, 52},
                          {"CL/ MAYOR", 41, 62}, {"5", 109, 62}, {QString::fromUtf8("2º"), 135, 62},
                          {"943 123456", 141, 62}, {"DONOSTIA", 41, 72}, {"20001", 100, 72}, {provincia, 138, 72},
                          {"1", 184, 58}, {"0", 188, 58}, {"1", 184, 66}, {"T", 188, 66}})
      Ver(d, v.texto, Como::Izquierda, v.x, v.y, "Arial", 7, true);
  }
}

TEST(ImpresionAutoliquidacion, AMonthOrTheYearFillsThePeriodBoxesWithItsNumber) {
  Con562 bases;
  struct Caso {
    int periodo, periodicidad;
    const char* primero;
    const char* segundo;
  };
  // The second number is the kind of period. Month 3 gives "0" and "3", padded to two digits; a
  // whole year, kind 4, gives its closing month 12 as "1" and "2"; a quarter, kind 2, closing in
  // month 6 gives "2" and "T".
  for (const Caso c : {Caso{3, 1, "0", "3"}, {12, 4, "1", "2"}, {6, 2, "2", "T"}}) {
    cZunoImprimir& o = bases.opciones("cl562", g562());
    o.Periodicidad = DameStringPeriodo(c.periodo, c.periodicidad);
    // The boxes are looked at on one document only, so three of the four copies are switched off
    // and index 0 is the draft.
    o.Administracion = o.Interesado = o.EntBank = false;
    Grabacion g;
    ASSERT_TRUE(ImprimirDeclaracion(o, RutinaAutoLiq(), g));
    Ver(g.documentos()[0], c.primero, Como::Izquierda, 184, 66, "Arial", 7, true, o.Periodicidad.toStdString());
    Ver(g.documentos()[0], c.segundo, Como::Izquierda, 188, 66, "Arial", 7, true, o.Periodicidad.toStdString());
  }
}

TEST(ImpresionAutoliquidacion, The562BlockStandsThreeMillimetresHigherAndTheBankCopyIsReduced) {
  Con562 bases;
  const QList<DocumentoGrabado> copias = bases.imprimir();
  com::Objeto& r = g562();
  const QString base1 = importe(r, "BasImp1", "#,###,###,###,##0.00");
  // Pins the helper to a literal before the rest of the test relies on it. The pattern is written
  // with a comma for thousands and a point for decimals, while the text comes out with them the
  // other way round.
  ASSERT_EQ(base1, "1.234,00");
  for (int i = 0; i < 4; ++i) {
    const DocumentoGrabado& d = copias[i];
    // The copies come in the order administration, declarant, draft, bank, so index 3 is the
    // bank's.
    const bool banco = i == 3;
    const std::string donde = banco ? "bank" : "copy " + std::to_string(i);
    // The block of models 561, 563 and 566 starts at 82 mm. The offset of -3 that
    // CalcularDesplazamientos gives this model brings it to 79.
    EXPECT_TRUE(Recuadro(d, 10, 79, 192, 141)) << donde;
    EXPECT_TRUE(Linea(d, 10, 84, 192, 84)) << donde;
    Ver(d, QString::fromUtf8("Likidazioa / Liquidación"), Como::Centrado, 101, 80, "MS Sans Serif", 9, true, donde);
    Ver(d, importe(r, "CuoIng", "##,###,###,##0.00"), Como::Derecha, 158, 122.5, "Arial", 8, true, donde);
    const QString aIngresar = QString::fromUtf8("Ordaintzeko kuota likidoa / Cuota líquida a ingresar");
    // The caption of the amount to pay is on all four copies, but in bold only where the rest of
    // the calculation is printed. The bank's copy instead gets a small frame round the amount
    // alone, from 121 to 125 mm.
    Ver(d, aIngresar, Como::Izquierda, 38, 123, "MS Sans Serif", 8, !banco, donde);
    EXPECT_EQ(Recuadro(d, 128, 121, 159, 125), banco) << donde;
    EXPECT_EQ(Buscar(d, "Base imponible").has_value(), !banco) << donde;
    EXPECT_EQ(Buscar(d, base1).has_value(), !banco) << donde;
    EXPECT_EQ(Linea(d, 128, 97, 159, 97), !banco) << donde;
    // What follows belongs to the detail of the calculation, which the bank's copy leaves out.
    if (banco) continue;
    Ver(d, "Base imponible", Como::Centrado, 55.5, 92, "MS Sans Serif", 8, false, donde);
    Ver(d, QString::fromUtf8("Kuota osoa / Cuota íntegra"), Como::Izquierda, 38, 115, "MS Sans Serif", 8, true, donde);
    EXPECT_TRUE(Recuadro(d, 128, 97, 159, 125)) << donde;
    EXPECT_TRUE(Linea(d, 40, 109, 71, 109)) << donde;
    Ver(d, base1, Como::Derecha, 70, 98.5, "Arial", 8, true, donde);
    Ver(d, importe(r, "Tipo1", "#0.000000"), Como::Derecha, 114, 98.5, "Arial", 8, true, donde);
    Ver(d, importe(r, "Cuota1", "##,###,###,##0.00"), Como::Derecha, 158, 98.5, "Arial", 8, true, donde);
    Ver(d, "100,00", Como::Derecha, 70, 106.5, "Arial", 8, true, donde);
    // A line without base: base, rate and quota empty.
    Ver(d, QString(), Como::Derecha, 114, 102.5, "Arial", 8, true, donde);
    Ver(d, importe(r, "CuoInt", "##,###,###,##0.00"), Como::Derecha, 158, 114.5, "Arial", 8, true, donde);
    Ver(d, "5,00", Como::Derecha, 158, 118.5, "Arial", 8, true, donde);
  }
}

TEST(ImpresionAutoliquidacion, The562PageClosesWithTheNoPaymentBoxTheDateAndThePaymentLetter) {
  Con562 bases;
  for (const DocumentoGrabado& d : bases.imprimir()) {
    EXPECT_TRUE(Recuadro(d, 10, 147, 192, 163));
    EXPECT_TRUE(Recuadro(d, 182, 152, 188, 157));
    Ver(d, "Ordainketarik gabe", Como::Centrado, 25.5, 151, "MS Sans Serif", 8, true);
    Ver(d, "ondoko laukian:", Como::Izquierda, 42, 152, "MS Sans Serif", 8, false);
    // The X stands only when the amount to pay is zero, so its absence fits a return that has
    // something to pay.
    EXPECT_FALSE(Buscar(d, "X"));
    EXPECT_TRUE(Recuadro(d, 10, 165, 192, 205));
    EXPECT_TRUE(Linea(d, 55, 172, 135, 172));
    Ver(d, "Data / Fecha", Como::Izquierda, 58, 168, "MS Sans Serif", 8, false);
    Ver(d, "2017/04/26an /// 26/04/2017", Como::Izquierda, 85, 168, "Arial", 8, true);
    Ver(d, "Firma del Sujeto Pasivo", Como::Izquierda, 77, 178, "MS Sans Serif", 8, false);
    EXPECT_TRUE(Recuadro(d, 10, 207, 192, 241));
    EXPECT_TRUE(Linea(d, 28, 207, 28, 241));
    // Searched from the end, because the first picture of the page is the header's logo and the
    // payment letter's is the last one drawn. It measures 44 by 80 pixels at 96 to the inch, or
    // 11.64 by 21.17 mm, and from y 213 it ends at about 234, inside the frame that closes at 241.
    const auto imagen = std::find_if(d.trazos.rbegin(), d.trazos.rend(), [](const Trazo& t) { return t.tipo == Trazo::Imagen; });
    EXPECT_NEAR(Milimetros(*imagen).width(), 44 * 25.4 / 96, 0.02);
    EXPECT_NEAR(Milimetros(*imagen).height(), 80 * 25.4 / 96, 0.02);
    EXPECT_NEAR(imagen->desde.y(), 213, 1e-6);
    Ver(d, "Ordainketa-gutuna / Carta de pago", Como::Centrado, 110, 210, "MS Sans Serif", 8, false);
    Ver(d, "Zigilua eta sinadura / Sello y Firma", Como::Izquierda, 30, 238, "MS Sans Serif", 8, false);
    Ver(d, "Zenbatekoa / Importe", Como::Izquierda, 160, 238, "MS Sans Serif", 8, false);
  }
}

TEST(ImpresionAutoliquidacion, The563PageTakesItsOwnOffsets) {
  BasesImpresion bases;
  // Unlike the tests that fill a RegistroPrueba, this one saves a return header and opens the
  // record from it. Both calls have to name the same period: kind 2 and month 3, the first quarter
  // of 2010.
  AbrirRegistro(g563(), bases.cabecera("563", 2010, "2", "03"), 2010, DameStringPeriodo(3, 2));
  // Amounts are bound as hundredths: "1000" is printed below as "10,00".
  Enlazar(4, "BASEIMP2", "1000");
  Grabacion g;
  ASSERT_TRUE(ImprimirDeclaracion(bases.opciones("cl563", g563()), RutinaAutoLiq(), g));
  ASSERT_EQ(g.documentos().size(), 4);
  const DocumentoGrabado& d = g.documentos()[0];
  Ver(d, "563", Como::Centrado, 181, 22, "MS Sans Serif", 30, true);
  // The space at the end is part of the caption.
  Ver(d, "Alkoholaren eta edari deribatuen gaineko zerga ", Como::Centrado, 120, 15, "MS Sans Serif", 9, true);
  EXPECT_TRUE(Recuadro(d, 10, 82, 192, 130));
  Ver(d, "10,00", Como::Derecha, 70, 105.5, "Arial", 8, true);
  Ver(d, importe(g563(), "CuoIng", "##,###,###,##0.00"), Como::Derecha, 158, 117.5, "Arial", 8, true);
  // These three frames stand 10 mm higher than the same frames of model 562, which start at 147,
  // 165 and 207.
  EXPECT_TRUE(Recuadro(d, 10, 137, 192, 153));
  EXPECT_TRUE(Recuadro(d, 10, 155, 192, 195));
  EXPECT_TRUE(Recuadro(d, 10, 197, 192, 231));
  // The bank's copy frames the amount to pay by itself, as for model 562 but 5 mm higher.
  EXPECT_TRUE(Recuadro(g.documentos()[3], 128, 116, 159, 120));
}


TEST(ImpresionAutoliquidacion, The566AmountsStandBesideTheirOwnEpigraphAlsoAfterABlankOne) {
  BasesImpresion bases;
  RegistroPrueba r = registro(2010, 30);
  linea(r, 1, "E1", 1000, 0.5, 10);
  linea(r, 2, "  ", 2000, 0, 7);  // no epigraph: nothing printed beside it
  linea(r, 3, "E3", 3000, 0.25, 20);
  for (int k = 4; k <= 6; ++k) linea(r, k, "", 0, 0, 0);
  const QList<DocumentoGrabado> copias = imprimir(bases, "cl566", r);
  const DocumentoGrabado& d = copias[0];
  Ver(d, "566", Como::Centrado, 181, 22, "MS Sans Serif", 30, true);
  Ver(d, "Tabako laboreen gaineko zerga", Como::Centrado, 120, 15, "MS Sans Serif", 9, true);
  EXPECT_TRUE(Recuadro(d, 10, 82, 192, 138));
  Ver(d, "E1", Como::Centrado, 45.5, 97, "Arial", 8, true);
  Ver(d, "E3", Como::Centrado, 45.5, 105, "Arial", 8, true);
  Ver(d, "1.000,00", Como::Derecha, 96, 98.5, "Arial", 8, true);
  Ver(d, "0,500000", Como::Derecha, 132, 98.5, "Arial", 8, true);
  Ver(d, "3.000,00", Como::Derecha, 96, 106.5, "Arial", 8, true);
  Ver(d, "20,00", Como::Derecha, 168, 106.5, "Arial", 8, true);
  EXPECT_FALSE(Buscar(d, "2.000,00"));
  EXPECT_FALSE(Buscar(d, "7,00"));
  // The same 30,00 is expected twice, as the gross quota at 122.5 and as the amount to pay at
  // 130.5. It equals the 10 and 20 of the two lines that are printed, without the 7 of the one
  // that is not.
  Ver(d, "30,00", Como::Derecha, 168, 122.5, "Arial", 8, true);
  Ver(d, "30,00", Como::Derecha, 168, 130.5, "Arial", 8, true);
  EXPECT_TRUE(Linea(d, 138, 129, 169, 129));
  // The bank's copy: the amount to pay alone.
  const DocumentoGrabado& banco = copias[3];
  EXPECT_FALSE(Buscar(banco, "E1"));
  EXPECT_FALSE(Buscar(banco, "1.000,00"));
  EXPECT_TRUE(Recuadro(banco, 138, 129, 169, 133));
  Ver(banco, "30,00", Como::Derecha, 168, 130.5, "Arial", 8, true);
  Ver(banco, QString::fromUtf8("Ordaintzeko kuota likidoa / Cuota líquida a ingresar"), Como::Izquierda, 50, 131,
      "MS Sans Serif", 8, false);
  // Offsets of 566: no-payment box at 10, date and letter at 15.
  EXPECT_TRUE(Recuadro(d, 10, 142, 192, 158));
  EXPECT_TRUE(Recuadro(d, 10, 165, 192, 205));
  EXPECT_TRUE(Recuadro(d, 10, 207, 192, 241));
}

TEST(ImpresionAutoliquidacion, The561BlockPrintsZerosOfALineWithAnEpigraphAndBlanksTheDegree) {
  BasesImpresion bases;
  RegistroPrueba r = registro(2010, 0);
  linea(r, 1, "B1", 0, 0.5, 0);
  linea(r, 2, "", 0, 0, 0);
  linea(r, 3, "", 500, 0, 0);  // without epigraph a base still prints
  for (int k = 4; k <= 6; ++k) linea(r, k, "", 0, 0, 0);
  r.valores["Grado1"] = 12.5;
  const DocumentoGrabado d = imprimir(bases, "cl561", r)[0];
  Ver(d, "561", Como::Centrado, 181, 22, "MS Sans Serif", 30, true);
  EXPECT_TRUE(Recuadro(d, 10, 82, 192, 138));
  Ver(d, "B1", Como::Centrado, 28.5, 95, "Arial", 8, true);
  Ver(d, "0,00", Como::Derecha, 79, 96.5, "Arial", 8, true);
  Ver(d, "12,50", Como::Derecha, 115, 96.5, "Arial", 8, true);
  Ver(d, "0,500000", Como::Derecha, 151, 96.5, "Arial", 8, true);
  Ver(d, "0,00", Como::Derecha, 187, 96.5, "Arial", 8, true);
  Ver(d, QString(), Como::Derecha, 79, 100.5, "Arial", 8, true);
  Ver(d, QString(), Como::Derecha, 115, 100.5, "Arial", 8, true);
  Ver(d, "500,00", Como::Derecha, 79, 104.5, "Arial", 8, true);
  EXPECT_FALSE(Linea(d, 157, 127, 188, 127));
  EXPECT_TRUE(Linea(d, 157, 123, 188, 123));
  // Nothing to pay: the mark in the no-payment box (offset 10).
  Ver(d, "X", Como::Izquierda, 184, 149, "Arial", 9, true);
}

TEST(ImpresionAutoliquidacion, The560BlockBefore2009HasNoPaymentLetterAndPrintsTheQuotaToPay) {
  BasesImpresion bases;
  RegistroPrueba r = registro(2008, 0);
  // The figures of line A follow from each other: 1000 at 4.86428 per cent is 48.64. The rate of
  // the last line is also 1000, so "1.000,00" is expected at two places, in the base column and in
  // the rate column.
  r.valores.insert({{"BasImp", 1000.0}, {"Tipo", 4.86428}, {"CuoIng", 48.64}, {"BasImp1", 0.0}, {"Tipo1", 0.5},
                    {"CuoIng1", 0.0}, {"BasImp2", 0.0}, {"Tipo2", 1000.0}, {"CuoIng2", 0.0},
                    {"TotalCuotaB", 0.0}, {"TotalCuotaA", 48.64}});
  const QList<DocumentoGrabado> copias = imprimir(bases, "cl560", r);
  const DocumentoGrabado& d = copias[0];
  Ver(d, "560", Como::Centrado, 181, 22, "MS Sans Serif", 30, true);
  EXPECT_TRUE(Recuadro(d, 10, 82, 192, 170));
  Ver(d, "Base liquidable  (€)", Como::Centrado, 45, 95, "MS Sans Serif", 8, false);
  Ver(d, "1.000,00", Como::Derecha, 55, 102, "Arial", 8, true);
  Ver(d, "4,86428", Como::Derecha, 105, 102, "Arial", 8, true);
  Ver(d, "1.000,00", Como::Derecha, 105, 142, "Arial", 8, true);
  // This is the quota to pay, which this layout prints at the foot of the block, at y 165; the
  // bank's copy below keeps it at the same spot.
  Ver(d, "48,64", Como::Derecha, 155, 165, "Arial", 8, true);
  EXPECT_TRUE(Recuadro(d, 130, 120, 160, 125));
  // The quota of line A is not the amount to pay: the box stays unmarked.
  EXPECT_FALSE(Buscar(d, "X"));
  // The no-payment frame of model 566 starts at 142 mm with an offset of 10. With the offset of 51
  // for this model it starts at 142 - 10 + 51 = 183.
  EXPECT_TRUE(Recuadro(d, 10, 183, 192, 199));
  EXPECT_TRUE(Recuadro(d, 10, 201, 192, 241));
  EXPECT_FALSE(Buscar(d, "Ordainketa-gutuna / Carta de pago"));
  const DocumentoGrabado& banco = copias[3];
  // One search covers both the base and the rate of 1000, neither of which belongs on the bank's
  // copy.
  EXPECT_FALSE(Buscar(banco, "1.000,00"));
  EXPECT_FALSE(Recuadro(banco, 130, 120, 160, 125));
  EXPECT_TRUE(Recuadro(banco, 115, 163, 160, 168));
  Ver(banco, "48,64", Como::Derecha, 155, 165, "Arial", 8, true);
  Ver(banco, QString::fromUtf8("CUOTA líquida a ingresar"), Como::Centrado, 95, 165, "MS Sans Serif", 8, false);
}

TEST(ImpresionAutoliquidacion, TheNoPaymentBoxIsMarkedExactlyWhenTheAmountToPayIsZero) {
  BasesImpresion bases;
  struct Caso {
    const char* clase;
    double cuoIng, totalCuotaA;
    bool marca;
    double y;
  };
  // The box is marked at exactly zero: one cent to pay or a refund of 5 leaves it empty. Model 560
  // goes by TotalCuotaA and ignores CuoIng, which the last two cases show by swapping 12 and 0
  // between them. Its mark is 41 mm lower, at 190 instead of 149, because its offset is 51 and not
  // 10.
  for (const Caso c : {Caso{"cl561", 0, 0, true, 149}, {"cl561", 0.01, 0, false, 149}, {"cl561", -5, 0, false, 149},
                       {"cl566", 0, 0, true, 149}, {"cl560", 12, 0, true, 190}, {"cl560", 0, 12, false, 190}}) {
    RegistroPrueba r = registro(2008, c.cuoIng);
    for (int k = 1; k <= 6; ++k) linea(r, k, "", 0, 0, 0);
    // These names are for the block of model 560. They are set in all the cases so that one loop
    // serves the three classes; a field that cannot be read would make the print fail, as the next
    // test shows.
    for (const char* p : {"BasImp", "Tipo", "BasImp1", "Tipo1", "CuoIng1", "BasImp2", "Tipo2", "CuoIng2", "TotalCuotaB"})
      r.valores[QString::fromLatin1(p)] = 0.0;
    r.valores["TotalCuotaA"] = c.totalCuotaA;
    const std::string donde = std::string(c.clase) + " " + std::to_string(c.cuoIng);
    // The mark, or its absence, is required on each of the copies, the bank's included.
    for (const DocumentoGrabado& d : imprimir(bases, c.clase, r)) {
      EXPECT_EQ(Buscar(d, "X").has_value(), c.marca) << donde;
      if (c.marca) Ver(d, "X", Como::Izquierda, 184, c.y, "Arial", 9, true, donde);
    }
  }
}

TEST(ImpresionAutoliquidacion, AFailingBlockIsReportedAndItsCopyDiscardedNothingAfterIt) {
  BasesImpresion bases;
  RegistroPrueba r = registro(2010, 0);
  for (int k = 1; k <= 6; ++k) linea(r, k, "", 0, 0, 0);
  r.valores.remove("CuoDed");  // the liquidation block cannot read it
  QString informe;
  // Set up before the print, because the error window is answered while ImprimirDeclaracion is
  // still running. The texts are gathered first and the window is then rejected, which lets the
  // print go on to its end.
  SiSeAbre<> respuesta("frmZunoGestErrores", [&](QWidget* w) {
    for (const QLineEdit* l : w->findChildren<QLineEdit*>()) informe += l->text() + u'\n';
    for (const QPlainTextEdit* l : w->findChildren<QPlainTextEdit*>()) informe += l->toPlainText() + u'\n';
    static_cast<QDialog*>(w)->reject();
  });
  Grabacion g;
  EXPECT_FALSE(ImprimirDeclaracion(bases.opciones("cl566", r), RutinaAutoLiq(), g));
  EXPECT_TRUE(respuesta.vista());
  EXPECT_TRUE(g.documentos().isEmpty());
  // One document was begun and thrown away. A higher count would mean that the remaining copies
  // were tried after the failure.
  EXPECT_EQ(g.descartados(), 1);
  EXPECT_TRUE(informe.contains("CuoDed")) << informe.toStdString();
}

// Nothing in the record is at fault here: the refusal comes from the key "cl553", for which there
// is no page to print. It is told through the same error window as a failing block and answered
// with false.
TEST(ImpresionAutoliquidacion, AReturnUnderAPrintKeyWithoutAPageIsRefusedAndNothingIsPrinted) {
  BasesImpresion bases;
  RegistroPrueba r = registro(2010, 0);
  SiSeAbre<> respuesta("frmZunoGestErrores", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  Grabacion g;
  EXPECT_FALSE(ImprimirDeclaracion(bases.opciones("cl553", r), RutinaAutoLiq(), g));
  EXPECT_TRUE(respuesta.vista());
  EXPECT_TRUE(g.documentos().isEmpty());
}

TEST(ImpresionAutoliquidacion, OffsetsFollowThePrintKeyAndAKeyWithoutOffsetsLeavesThem) {
  // One state object goes through all the calls, so their order matters: the last check expects
  // the 60 that "cl564Nuevo" left behind, because "cl553" changes nothing.
  EstadoAutoLiq e;
  CalcularDesplazamientos("cl582", e);
  EXPECT_EQ(e.DespIdentificacion, 35);
  EXPECT_EQ(e.DespCartaPago, 0);
  CalcularDesplazamientos("cl562", e);
  EXPECT_EQ(e.DespLiquidacion, -3);
  EXPECT_EQ(e.DespCartaPago, 15);
  CalcularDesplazamientos("cl560", e);
  EXPECT_EQ(e.DespSinIngreso, 51);
  EXPECT_EQ(e.DespCartaPago, 15);
  CalcularDesplazamientos("cl564Nuevo", e);
  EXPECT_EQ(e.DespSinIngreso, 60);
  EXPECT_EQ(e.DespCartaPago, 48);
  CalcularDesplazamientos("cl553", e);
  EXPECT_EQ(e.DespSinIngreso, 60);
}

TEST(ImpresionAutoliquidacion, TheLandscapeBlocksOf582StandAtTheirOffsets) {
  BasesImpresion bases;
  RegistroPrueba r = registro(2013, -12.5);  // a refund, whose account prints
  r.valores["cuenta"] = "20950000000123456789";
  cZunoImprimir& o = bases.opciones("cl582", r);
  o.Ejercicio = 2013;
  // Kind 2 with month 12 is the fourth quarter, printed further down as "4" and "T".
  o.Periodicidad = DameStringPeriodo(12, 2);
  for (const Ejemplar tipo : {Ejemplar::Administracion, Ejemplar::Banco}) {
    // The blocks are called one by one here and not through ImprimirDeclaracion, so the test
    // itself has to do what comes before them: turn the page to landscape, say which copy it is
    // and work out the offsets. The document is closed with FinDocumento before it is read back.
    Grabacion g;
    Impresora p(g);
    p.Orientation(QPageLayout::Landscape);
    EstadoAutoLiq e;
    e.EjemplarActual = tipo;
    CalcularDesplazamientos(o.ClaseModelo, e);
    const Hoja h{p, o, e};
    ImprimirCabeceraApaisada(h);
    ImprimirIdentificacion582(h);
    ImprimirPie582(h);
    ImprimirCartaPago582(h);
    p.FinDocumento();
    const DocumentoGrabado& d = g.documentos()[0];
    const bool banco = tipo == Ejemplar::Banco;
    EXPECT_EQ(d.orientacion, QPageLayout::Landscape);
    EXPECT_TRUE(Recuadro(d, 10, 5, 276, 33));
    Ver(d, "582", Como::Centrado, 255.5, 18, "MS Sans Serif", 30, true);
    // Ver is given the typeface, size and bold but not the italics, so the stroke itself is
    // fetched to look at them.
    const std::optional<Trazo> zerga = En(d, "HIDROKARBUROEN GAINEKO ZERGA", Como::Centrado, 151, 10);
    ASSERT_TRUE(zerga);
    EXPECT_TRUE(zerga->fuente.cursiva);
    Ver(d, QString::fromUtf8("Declaración-liquidación"), Como::Centrado, 151, 24, "MS Sans Serif", 9, false);
    Ver(d, "www.lorvena.eus/ogasuna", Como::Texto, 12, 29, "MS Sans Serif", 6, false);
    // Identification at 35 mm: grey cells, the year's four digits, the quarter.
    EXPECT_EQ(d.trazos[std::size_t(std::find_if(d.trazos.begin(), d.trazos.end(),
                                                 [](const Trazo& t) { return t.tipo == Trazo::Relleno; }) -
                                   d.trazos.begin())]
                  .color,
              QColor(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(Recuadro(d, 10, 35, 276, 51));
    // The digits stand 5 mm apart, at 252, 257, 262 and 267. The quarter below lines up with the
    // last two.
    for (int i = 0; i < 4; ++i)
      Ver(d, QString("2013").mid(i, 1), Como::Izquierda, 252 + 5 * i, 39, "Arial", 7, true);
    Ver(d, "4", Como::Izquierda, 262, 47, "Arial", 7, true);
    Ver(d, "T", Como::Izquierda, 267, 47, "Arial", 7, true);
    Ver(d, "11111111H", Como::Izquierda, 51, 40, "Arial", 7, true);
    // Bottom block at 85 mm: the labels on every copy, the date and account on all but the bank's.
    EXPECT_TRUE(Recuadro(d, 10, 125, 130, 150));
    EXPECT_TRUE(Recuadro(d, 130, 133, 276, 150));
    Ver(d, "Fecha " + QString(123, u'.'), Como::Izquierda, 15, 130, "MS Sans Serif", 7, true);
    Ver(d, "KD / DC", Como::Centrado, 195.7, 138, "MS Sans Serif", 6, true);
    EXPECT_EQ(En(d, "26/04/2017", Como::Centrado, 70, 127).has_value(), !banco);
    // The account has one cell of 7.3 mm for each digit, starting at x 130, with the digit in the
    // middle. The third digit of 2095..., the 9, is therefore centred at 130 + 2 x 7.3 + 3.65 =
    // 148.25.
    EXPECT_EQ(En(d, "9", Como::Centrado, 130 + 7.3 * 2 + 3.65, 145).has_value(), !banco);
    // Borders of the account cells: 130 + 7.3 = 137.3 after the first digit and 130 + 20 x 7.3 =
    // 276 after the twentieth. The one at 130 + 8 x 7.3 = 188.4 begins 2 mm higher because it also
    // bounds the "KD / DC" caption, centred at 195.7 over the ninth and tenth cells.
    EXPECT_TRUE(Linea(d, 137.3, 145, 137.3, 150));
    EXPECT_TRUE(Linea(d, 276, 145, 276, 150));
    EXPECT_TRUE(Linea(d, 188.4, 143, 188.4, 150));
    // The payment letter at the date offset, 160 mm.
    EXPECT_TRUE(Recuadro(d, 10, 160, 276, 185));
    Ver(d, "Ordainketa-gutuna / Carta de pago", Como::Centrado, 152, 163, "MS Sans Serif", 8, false);
    Ver(d, "Zenbatekoa / Importe", Como::Izquierda, 225, 181, "MS Sans Serif", 8, false);
  }
}

TEST(ImpresionAutoliquidacion, The581TitleStandsLowerAndLargerInTimesNewRoman) {
  BasesImpresion bases;
  RegistroPrueba r = registro(2013, 0);
  cZunoImprimir& o = bases.opciones("cl581", r);
  Grabacion g;
  Impresora p(g);
  EstadoAutoLiq e;
  // Only the header is drawn, with a fresh state and no offsets worked out. For the other models
  // the same caption is expected at 22.5 mm in MS Sans Serif 9; here it is at 27 in Times New
  // Roman 10.
  ImprimirCabecera(Hoja{p, o, e});
  p.FinDocumento();
  const DocumentoGrabado& d = g.documentos()[0];
  Ver(d, "Aitorpen-likidazioa", Como::Centrado, 120, 27, "Times New Roman", 10, true);
  const std::optional<Trazo> zerga = En(d, "Hidrokarburoen gaineko zerga", Como::Centrado, 120, 15);
  ASSERT_TRUE(zerga);
  // Compares the whole font, since the Basque title is also in italics.
  EXPECT_EQ(zerga->fuente, (Fuente{"Times New Roman", 13, true, true}));
  Ver(d, "Impuesto sobre hidrocarburos", Como::Centrado, 120, 20, "Times New Roman", 13, true);
  Ver(d, "581", Como::Centrado, 181, 22, "Times New Roman", 30, true);
}

TEST(ImpresionAutoliquidacion, A560ReturnFrom2015IsHandedCopyByCopyToItsPdfFormsAndNothingIsDrawn) {
  BasesImpresion bases;
  RegistroPrueba r = registro2016();
  QTemporaryDir sinPlantillas;
  // The folder of the year exists but is empty, so what each copy reports is its own missing
  // template.
  QDir(sinPlantillas.path()).mkdir(QStringLiteral("2016"));
  contexto().RutaPdfs = sinPlantillas.path() + u'/';
  const QString idioma = gGeneral().fecidioma();
  gGeneral().setFecidioma(QStringLiteral("C"));
  cZunoImprimir& o = bases.opciones("cl560", r);
  o.Ejercicio = 2016;
  o.Borrador = o.EntBank = false;
  Respuestas respuestas({1, 1});
  Grabacion g;
  // The print answers true even so: a missing template is told to the user in a message for each
  // copy and does not count as a failed print. Nothing goes to the Grabacion, neither a finished
  // document nor a discarded one, because this route fills PDF forms and does not draw.
  EXPECT_TRUE(ImprimirDeclaracion(o, *ImpresionRegistrada(NombreImpresionPdf560), g));
  // The templates are missing: each copy says so naming its own, administration first.
  ASSERT_EQ(respuestas.textos.size(), 2);
  EXPECT_TRUE(respuestas.textos[0].contains("Lor-560_AD.pdf")) << respuestas.textos[0].toStdString();
  EXPECT_TRUE(respuestas.textos[1].contains("Lor-560_IN.pdf")) << respuestas.textos[1].toStdString();
  EXPECT_TRUE(g.documentos().isEmpty());
  EXPECT_EQ(g.descartados(), 0);
  gGeneral().setFecidioma(idioma);
}

TEST(ImpresionAutoliquidacion, A560ReturnBefore2009PrintsFromItsRecordAndMarksTheBoxByTheQuotaToPay) {
  BasesImpresion bases;
  cZuno560& r = g560();
  // The record is a shared object, so it is cleared before its fields are set; clearing it
  // afterwards would lose them.
  r.InicializarDatos();
  r.setEjercicio(2008);
  r.setCAE("ES00020AB001X");
  // Whole hundredths: 100000 prints as "1.000,00" and 4864 as "48,64".
  r.asignarCampo("BasImp", 100000);
  r.asignarCampo("CuoIng", 4864);
  r.asignarCampo("TotalCuotaA", 0);
  const QList<DocumentoGrabado> copias = imprimir(bases, "cl560", r);
  ASSERT_EQ(copias.size(), 4);
  Ver(copias[0], "1.000,00", Como::Derecha, 55, 102, "Arial", 8, true);
  Ver(copias[0], "48,64", Como::Derecha, 155, 102, "Arial", 8, true);
  // Marked although CuoIng is 48.64, because TotalCuotaA, the quota to pay, is 0.
  Ver(copias[0], "X", Como::Izquierda, 184, 190, "Arial", 9, true);
  EXPECT_FALSE(Buscar(copias[3], "1.000,00"));
}

// Every line and value of the return filled to the widest: on every copy no
// text prints over another or across a line, and every picture prints sharp.
TEST(ImpresionAutoliquidacion, AReturnFilledToTheWidestPrintsNothingOverAnotherOnEveryCopy) {
  BasesImpresion bases;
  struct Caso {
    const char* clase;
    Integer ejercicio;
  };
  // Model 560 comes with three years, one of them before 2009, when its page has a layout of its
  // own. All the years stay below 2015, from which its returns go to PDF forms and not to drawn
  // pages.
  for (const Caso c : {Caso{"cl560", 2008}, {"cl560", 2010}, {"cl560", 2014}, {"cl561", 2010}, {"cl562", 2010},
                       {"cl563", 2010}, {"cl564", 2005}, {"cl564Nuevo", 2010}, {"cl566", 2010}}) {
    RegistroLleno r;
    // Only the excise code and the year are fixed; the other values are left to RegistroLleno.
    r.valores = {{"CAE", "ES00020AB001X"}, {"Ejercicio", c.ejercicio}};
    const QList<DocumentoGrabado> copias = imprimir(bases, c.clase, r);
    ASSERT_EQ(copias.size(), 4) << c.clase;
    for (qsizetype k = 0; k < copias.size(); ++k)
    {
      // Compared with an empty list, and not just tested for emptiness, so that a failure shows
      // which texts collide.
      EXPECT_EQ(Encimas(copias[k]), QStringList()) << c.clase << " " << c.ejercicio << " copy " << k;
      EXPECT_EQ(Borrosas(copias[k]), QStringList()) << c.clase << " " << c.ejercicio << " copy " << k;
    }
  }
}

// The six lines the 566 window offers, each with its epigraph, base and
// quota in a row of its own, above the gross quota's caption and value.
TEST(ImpresionAutoliquidacion, ASixLine566ReadBackFromItsPdfHoldsEveryLineInARowOfItsOwn) {
  BasesImpresion bases;
  RegistroPrueba r = registro(2010, 21);
  // Each line gets figures of its own, bases of 100 to 600 and quotas of 1 to 6, which add up to
  // the 21 of the whole return. No two numbers are alike, so a number found in the PDF tells which
  // row it came from.
  for (int k = 1; k <= 6; ++k) linea(r, k, QStringLiteral("E%1").arg(k), 100.0 * k, 0.01, k);
  ImpresionAPdf salida("566.pdf");
  cZunoImprimir& o = bases.opciones("cl566", r);
  // Leaves the administration's copy alone. The search below takes the first word that matches,
  // and with more copies a word could be found on another page.
  o.Interesado = o.Borrador = o.EntBank = false;
  ASSERT_TRUE(ImprimirDeclaracion(o, RutinaAutoLiq()));
  const std::vector<PalabraPdf> palabras = PalabrasPdf(salida.pdf);
  const auto fila = [&](const QString& texto) {
    for (const PalabraPdf& p : palabras)
      if (p.texto == texto) return p.yMin;
    ADD_FAILURE() << texto.toStdString() << " not printed";
    // A height no row can have, so that the comparisons made with it fail as well instead of
    // passing by chance.
    return -100.0;
  };
  QList<double> filas;
  for (int k = 1; k <= 6; ++k) {
    const double y = fila(QStringLiteral("E%1").arg(k));
    // Rows are about 11 points apart, so a difference of up to 1.5 still means the same row and
    // cannot be mistaken for the next one.
    EXPECT_NEAR(fila(QStringLiteral("%1,00").arg(100 * k)), y, 1.5) << "line " << k;
    EXPECT_NEAR(fila(QStringLiteral("%1,00").arg(k)), y, 1.5) << "line " << k;
    if (!filas.isEmpty()) {
      EXPECT_GT(y, filas.back() + 8) << "line " << k;  // 4 mm are 11 points
    }
    filas << y;
  }
  // The caption is looked up by one of its words, since pdftotext gives back single words and not
  // whole captions.
  EXPECT_GT(fila(QStringLiteral("osoa")), filas.back() + 8);
  EXPECT_GT(fila(QStringLiteral("21,00")), filas.back() + 8);
}

namespace {

// Keeps the files the desktop is asked to show instead of showing them.
class Visor : public QObject {
  Q_OBJECT
 public:
  // The handler is called by the name of the slot, which is why the class needs Q_OBJECT. It holds
  // for the whole process until the destructor removes it, so only one Visor should be alive at a
  // time.
  Visor() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "mostrar"); }
  ~Visor() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QStringList mostrados;
 public slots:
  void mostrar(const QUrl& url) { mostrados << url.toLocalFile(); }
};

}  // namespace

// With a PDF file chosen in the printer set-up, the filled forms of a 560
// return from 2015 go to that file's folder, each under its own name.
TEST(ImpresionAutoliquidacion, The560FormsFrom2015GoToTheFolderChosenInThePrinterSetUp) {
  BasesImpresion bases;
  RegistroPrueba r = registro2016();
  const QString rutaPdfs = contexto().RutaPdfs;
  contexto().RutaPdfs = QStringLiteral(RUTA_PDFS "/");
  ImpresionAPdf elegido("elegido.pdf");
  cZunoImprimir& o = bases.opciones("cl560", r);
  o.Ejercicio = 2016;
  o.Borrador = o.EntBank = false;
  const QString idioma = gGeneral().fecidioma();
  gGeneral().setFecidioma(QStringLiteral("C"));
  Visor visor;
  // Answers kept ready in case a message appears; the check below expects that none does.
  Respuestas mensajes({1, 1, 1});
  Grabacion g;
  EXPECT_TRUE(ImprimirDeclaracion(o, *ImpresionRegistrada(NombreImpresionPdf560), g));
  EXPECT_EQ(mensajes.textos, QStringList());
  const QString carpeta = QFileInfo(elegido.pdf).absolutePath();
  // The names are made of the model, year, quarter, NIF and copy. The name of the chosen file,
  // elegido.pdf, plays no part; only its folder does.
  EXPECT_EQ(visor.mostrados, QStringList({carpeta + QStringLiteral("/560_2016_1T_11111111H_AD.pdf"),
                                          carpeta + QStringLiteral("/560_2016_1T_11111111H_IN.pdf")}));
  // The dialog asks before replacing the very files the print fills.
  EXPECT_EQ(ImpresionRegistrada(NombreImpresionPdf560)->formularios(o, QStringLiteral("11111111H")), visor.mostrados);
  for (const QString& f : visor.mostrados) EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
  contexto().RutaPdfs = rutaPdfs;
  gGeneral().setFecidioma(idioma);
}

namespace {

// Returns of model 560 of the first quarter of 2016 printed from the list of
// returns, as a user prints them, into the folder of the PDF file last
// printed to; the viewer stubbed.
struct Formularios560 : BasesAutoliquidacion {
  Formularios560() {
    // The members below are initialised before this body runs, so rutaPdfs and idioma already hold
    // the earlier values that the destructor puts back.
    contexto().RutaPdfs = QStringLiteral(RUTA_PDFS "/");
    gGeneral().setFecidioma(QStringLiteral("C"));
  }
  ~Formularios560() {
    contexto().RutaPdfs = rutaPdfs;
    gGeneral().setFecidioma(idioma);
  }
  // Prints the current declarant's return with the three copies the dialog
  // offers, presented on `fecha`. Answers whether the dialog stayed after
  // Aceptar; it is then cancelled.
  bool imprimir(Long secdec, const char* fecha) {
    frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::Abrir();
    EXPECT_TRUE(elegir(lista->formulario().control<QTreeWidget>(u"lsvDeclaraciones"), QString::number(secdec)));
    bool sigue = false;
    // Has to be in place before picImprimir is pressed, because the dialog is opened and answered
    // within that press.
    AlAbrirse<frmZunoImp>([&](frmZunoImp* d) {
      for (const char16_t* copia : {u"chkadm", u"chkint", u"chkBor"}) pulsar(d->formulario().control(copia));
      escribir(d->formulario().control<QLineEdit>(u"txtFechaPresentacion"), QString::fromLatin1(fecha));
      pulsar(d->formulario().control(u"picAceptar"));
      // An accepted dialog closes. If it is still visible, the print was held back, and it has to
      // be cancelled for the press on picImprimir to return.
      sigue = d->isVisible();
      if (sigue) pulsar(d->formulario().control(u"picCancelar"));
    });
    pulsar(lista->formulario().control(u"picImprimir"));
    lista->Descargar();
    // Windows closed with a deferred delete are destroyed now and not at some later turn of the
    // event loop, so that the next print starts with new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return sigue;
  }
  // The declarant's forms in the order a print fills them.
  QStringList formularios(const char* nif) const {
    QStringList f;
    for (const char* copia : {"AD", "IN", "BO"})
      f << QStringLiteral("%1/560_2016_1T_%2_%3.pdf").arg(carpeta, QLatin1String(nif), QLatin1String(copia));
    return f;
  }
  QMap<QString, QByteArray> contenidos() const {
    QMap<QString, QByteArray> c;
    // Hidden files are listed too, so that a temporary file left behind by a print shows up in the
    // comparison.
    for (const QString& nombre : QDir(carpeta).entryList(QDir::Files | QDir::Hidden)) {
      QFile f(QDir(carpeta).filePath(nombre));
      EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
      // The key is the full path, the same form in which formularios() and the viewer give theirs.
      c[f.fileName()] = f.readAll();
    }
    return c;
  }

  const QString rutaPdfs = contexto().RutaPdfs;
  const QString idioma = gGeneral().fecidioma();
  ImpresionAPdf elegido{"elegido.pdf"};
  // Worked out from elegido, so it has to stay declared after it.
  const QString carpeta = QFileInfo(elegido.pdf).absolutePath();
  Visor visor;
};

}  // namespace

// Two declarants' returns of one period keep their forms apart; printing one
// again asks once before replacing its forms: No leaves every form as it was
// and says nothing more, Yes replaces them.
TEST(ImpresionAutoliquidacion, The560FormsOfTwoDeclarantsOfOnePeriodAreKeptAndReplacedOnlyWhenTheUserSaysSo) {
  Formularios560 f;
  // Kept because a second declarant becomes the current one below, and the first has to be brought
  // back for the second print.
  const Long codigoA = f.codigoDeclarante;
  const Long deA = f.cabecera("560", 2016, "2", "03");
  const QStringList formulariosA = f.formularios("11111111H"), formulariosB = f.formularios("22222222J");
  {
    Respuestas mensajes({1, 1, 1});
    EXPECT_FALSE(f.imprimir(deA, "20/04/2016"));
    f.declaranteActual(f.declarante("22222222J", "ARRIETA S.A."));
    EXPECT_FALSE(f.imprimir(f.cabecera("560", 2016, "2", "03"), "21/04/2016"));
    EXPECT_EQ(mensajes.textos, QStringList());
  }
  EXPECT_EQ(f.visor.mostrados, formulariosA + formulariosB);
  const QMap<QString, QByteArray> impresos = f.contenidos();
  QStringList todos = formulariosA + formulariosB;
  // The map gives its keys in sorted order, so the expected names are sorted before they are
  // compared.
  todos.sort();
  EXPECT_EQ(impresos.keys(), todos) << "six forms, no passing file";
  for (const auto& [formularios, nif, fecha] : {std::tuple{formulariosA, "11111111H", "20/04/2016"},
                                                std::tuple{formulariosB, "22222222J", "21/04/2016"}})
    for (const QString& formulario : formularios) {
      const QString texto = TextoPdf(formulario);
      // Each form has to carry the NIF and the date of its own declarant, which shows that the
      // second print did not reuse what the first one filled.
      EXPECT_TRUE(texto.contains(QLatin1String(nif)) && texto.contains(QLatin1String(fecha))) << formulario.toStdString();
    }

  f.declaranteActual(codigoA);
  f.visor.mostrados.clear();
  QStringList nombresA;
  for (const QString& formulario : formulariosA) nombresA << QFileInfo(formulario).fileName();
  const QString pregunta = QStringLiteral("Estos impresos ya existen en la carpeta %1:\n%2\n¿Desea sobreescribirlos?")
                               .arg(QDir::toNativeSeparators(f.carpeta), nombresA.join(u'\n'));
  {
    // The first answer, 2, is No. Two more answers are ready, but a single text is expected: after
    // No there is no further message.
    Respuestas mensajes({2, 1, 1});
    EXPECT_TRUE(f.imprimir(deA, "02/05/2016")) << "No keeps the dialog";
    EXPECT_EQ(mensajes.textos, QStringList{pregunta});
  }
  EXPECT_EQ(f.visor.mostrados, QStringList());
  // Compares the bytes of all six files, so a form that had been rewritten with other contents
  // would be noticed.
  EXPECT_EQ(f.contenidos(), impresos);

  {
    // The answer 1 is Yes, given once for the three forms together.
    Respuestas mensajes({1, 1, 1});
    EXPECT_FALSE(f.imprimir(deA, "02/05/2016"));
    EXPECT_EQ(mensajes.textos, QStringList{pregunta});
  }
  EXPECT_EQ(f.visor.mostrados, formulariosA);
  const QMap<QString, QByteArray> reimpresos = f.contenidos();
  // The same six names as before: the forms are replaced in place and nothing is added beside
  // them.
  EXPECT_EQ(reimpresos.keys(), impresos.keys());
  for (const QString& formulario : formulariosA) EXPECT_TRUE(TextoPdf(formulario).contains(u"02/05/2016"));
  // The other declarant's forms must be the same byte for byte, although they share the folder,
  // the year and the quarter.
  for (const QString& formulario : formulariosB) EXPECT_EQ(reimpresos[formulario], impresos[formulario]);
}

// A return of a declarant whose NIF or name cannot be read prints nothing:
// printing it names that field as the declarant window captions it, in the
// interface language, opens no dialog and fills no form. Once the declarant
// is corrected and saved, the return prints under its NIF.
TEST(ImpresionAutoliquidacion, AReturnOfADeclarantThatCannotBeReadPrintsNothingUntilItIsCorrected) {
  // Each case empties one column and gives the message expected for it. Language 0 is Spanish and
  // 1000 is Basque, and the field is named in that language too: "NIF" in one, "Izena" in the
  // other.
  const struct {
    const char* columna;
    Integer idioma;
    const char* dicho;
  } casos[] = {
      {"T01_NIF", 0,
       "La declaración no se imprime: no se pueden leer estos datos del declarante: NIF. Corríjalos en la ventana "
       "del declarante y vuelva a imprimirla."},
      {"T01_NOMB", 1000,
       "Aitorpena ez da inprimatzen: ezin dira aitortzailearen datu hauek irakurri: Izena. Zuzendu itzazu "
       "aitortzailearen leihoan, eta inprimatu berriro."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.columna);
    Formularios560 f;
    contexto().BaseIdioma = c.idioma;
    const Long secdec = f.cabecera("560", 2016, "2", "03");
    // The column is emptied straight in the database, after the return was saved, so the declarant
    // is still complete when its return is created.
    f.ejecutar({QStringLiteral("update T01_DECLARANTES set %1 = NULL").arg(QLatin1String(c.columna))});
    {
      Respuestas mensajes({1, 1});
      // Loads the declarant again, now with the empty column. This gives a message of its own, the
      // first of the two answered here.
      f.declaranteActual(f.codigoDeclarante);
      frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::Abrir();
      ASSERT_TRUE(elegir(lista->formulario().control<QTreeWidget>(u"lsvDeclaraciones"), QString::number(secdec)));
      // Should the dialog show, it is answered as a user prints the return.
      bool dialogo = false;
      // Armed although the dialog must not open: if it did, nobody would close it and the test
      // would hang instead of failing.
      SiSeAbre<frmZunoImp> opciones([&](frmZunoImp* d) {
        dialogo = true;
        for (const char16_t* copia : {u"chkadm", u"chkint"}) pulsar(d->formulario().control(copia));
        escribir(d->formulario().control<QLineEdit>(u"txtFechaPresentacion"), QStringLiteral("20/04/2016"));
        pulsar(d->formulario().control(u"picAceptar"));
      });
      pulsar(lista->formulario().control(u"picImprimir"));
      lista->Descargar();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(mensajes.textos.mid(1), QStringList{QString::fromUtf8(c.dicho)});  // after the load's
      EXPECT_FALSE(dialogo);
    }
    EXPECT_EQ(f.visor.mostrados, QStringList());
    // The folder must be empty altogether, so not even an unfinished form may be left in it.
    EXPECT_EQ(f.contenidos().keys(), QStringList());

    // Back to Spanish for the second half.
    contexto().BaseIdioma = 0;
    cZunoDeclarante& d = gDeclarante();
    // Both fields are written whichever of them was emptied, so one correction serves the two
    // cases. Saving comes last, since the return is printed again from the list.
    d.escribir("NIF", QStringLiteral("11111111H"));
    d.escribir("Nombre", QStringLiteral("GARCÍA S.L."));
    d.GuardarDeclarante();
    {
      Respuestas mensajes({1, 1, 1});
      // The same return as before, not a new one, now goes through without a message and its forms
      // carry the corrected NIF in their names.
      EXPECT_FALSE(f.imprimir(secdec, "20/04/2016"));
      EXPECT_EQ(mensajes.textos, QStringList());
    }
    EXPECT_EQ(f.visor.mostrados, f.formularios("11111111H"));
  }
}

TEST(ImpresionAutoliquidacion, APostalCodePrintsItsFiveDigitsAndACodeOf0PrintsTheDigit0) {
  Con562 bases;
  // The code is kept as a number and so loses its leading zero: 1001 has to come out as "01001".
  // Zero is the exception and prints as "0", not padded to five digits.
  for (const auto& [codigo, impreso] : {std::pair{1001, "01001"}, {20001, "20001"}, {0, "0"}}) {
    gDeclarante().escribir("CPost", plataforma::Long{codigo});
    const DocumentoGrabado d = bases.imprimir()[0];
    Ver(d, impreso, Como::Izquierda, 100, 72, "Arial", 7, true, impreso);
    EXPECT_FALSE(Buscar(d, "00000")) << impreso;
  }
}

#include "autoliquidacion_test.moc"
