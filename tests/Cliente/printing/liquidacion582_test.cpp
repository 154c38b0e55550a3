#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "Hojas.h"
#include "LecturaPdf.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "printing/TrabajoImpresion.h"
#include "printing/frmZunoImp.h"
#include "selfassessment/582/CZuno582.h"
#include "servicios/Periodos.h"

using plataforma::Variant;

namespace {

constexpr double PuntosPorMilimetro = 72 / 25.4;

// A tax line as stored: amounts in hundredths, rates in millionths.
struct Linea582 {
  int k;
  const char* epigrafe;
  double base, tipoDev;
  const char* admCom;
  double tipoRex, tipoDif, cuota;
};

// The rates and administrations of the read database, a return of the first
// quarter of 2013 and the print options of the landscape page.
struct Con582 : BasesImpresion {
  Con582() { Datos582(*this); }
  const Long secdec = cabecera("582", 2013, "2", "03");

  // The return saved through its record: those lines, the gross quota split
  // into the amount to pay or to refund (hundredths), and the account.
  void guardar(std::initializer_list<Linea582> lineas, double cuoInt, const char* cuenta = "") {
    CZuno582& r = g582();
    AbrirRegistro(r, secdec, 2013, DameStringPeriodo(3, 2));
    for (const Linea582& l : lineas) {
      const auto campo = [&](const char* nombre) { return QString::fromLatin1(nombre) + QString::number(l.k); };
      Asignar(r, campo("Epigrafe"), QString::fromLatin1(l.epigrafe));
      Asignar(r, campo("BasImp"), l.base);
      Asignar(r, campo("TipoDev"), l.tipoDev);
      Asignar(r, campo("AdmCom"), QString::fromLatin1(l.admCom));
      Asignar(r, campo("TipoRex"), l.tipoRex);
      Asignar(r, campo("TipoDif"), l.tipoDif);
      Asignar(r, campo("Cuota"), l.cuota);
    }
    Asignar(r, "CuoInt", cuoInt);
    Asignar(r, "ImpIng", std::max(cuoInt, 0.0));
    Asignar(r, "ImpDev", std::min(cuoInt, 0.0));
    Asignar(r, "cuenta", QString::fromLatin1(cuenta));
    Leer(r, "GuardarDeclaracion");
  }

  // A row stored as it is, each line's columns from the line; the others blank.
  void almacenar(std::initializer_list<Linea582> lineas, double impIng, double impDev, double cuoInt) {
    ejecutar({QStringLiteral("insert into T18_TIPOLOGIA16 (T18_SECDEC, T18_CUENTA, T18_IMPING, T18_IMPDEV, T18_CUOINT) "
                             "values (%1, ' ', %2, %3, %4)")
                  .arg(secdec)
                  .arg(impIng)
                  .arg(impDev)
                  .arg(cuoInt)});
    for (int k = 1; k <= 8; ++k)
      ejecutar(
          {QStringLiteral("update T18_TIPOLOGIA16 set T18_CODEPI%1 = ' ', T18_REX_AC%1 = ' ' where T18_SECDEC = %2")
               .arg(k)
               .arg(secdec)});
    for (const Linea582& l : lineas)
      ejecutar({QStringLiteral("update T18_TIPOLOGIA16 set T18_CODEPI%1 = '%2', T18_BASIMP%1 = %3, T18_TIPODEV%1 = %4, "
                               "T18_REX_AC%1 = '%5', T18_REX_TIPO%1 = %6, T18_DIF_TIPO%1 = %7, T18_CUOTA%1 = %8 "
                               "where T18_SECDEC = %9")
                    .arg(l.k)
                    .arg(QLatin1String(l.epigrafe))
                    .arg(l.base)
                    .arg(l.tipoDev)
                    .arg(QLatin1String(l.admCom))
                    .arg(l.tipoRex)
                    .arg(l.tipoDif)
                    .arg(l.cuota)
                    .arg(secdec)});
  }

  // The options of the return opened for printing as the list of returns opens it.
  cZunoImprimir& abrir() {
    AbrirRegistro(g582(), secdec, 2013, DameStringPeriodo(3, 2));
    cZunoImprimir& o = opciones("cl582", g582());
    o.Ejercicio = 2013;
    o.Periodicidad = DameStringPeriodo(3, 2);
    return o;
  }

  // Every copy, in the order administration, taxpayer, draft, bank.
  QList<DocumentoGrabado> imprimir() {
    Grabacion g;
    EXPECT_TRUE(ImprimirDeclaracion(abrir(), RutinaAutoLiq(), g));
    return g.documentos();
  }
};

// Texts expected at their places in their face, size and weight.
// Whether any text (not empty) stands at that place as `como` places it.
bool HayTexto(const DocumentoGrabado& d, Como como, double x, double y) {
  for (const Trazo& t : d.trazos)
    if (t.tipo == Trazo::Texto && !t.texto.isEmpty() && std::abs(XDe(t, como) - x) < 0.1 &&
        std::abs(YDe(t, como) - y) < 0.1)
      return true;
  return false;
}

// The texts (not empty) whose top lies between y1 and y2 and that start between x1 and x2, in that face.
QStringList TextosEntre(const DocumentoGrabado& d, double x1, double x2, double y1, double y2, const char* cara) {
  QStringList textos;
  for (const Trazo& t : d.trazos)
    if (t.tipo == Trazo::Texto && !t.texto.isEmpty() && t.fuente.nombre == QLatin1String(cara) && t.desde.x() >= x1 &&
        t.desde.x() <= x2 && t.desde.y() >= y1 && t.desde.y() <= y2)
      textos << t.texto;
  return textos;
}

constexpr const char* MS = "MS Sans Serif";
constexpr const char* Arial = "Arial";

// Line 1: 1.000,00 of "1.3" re-forwarded to Cataluña; line 2: 2.000,00 of "1.1" to Lorvena.
constexpr Linea582 cataluna = {1, "1.3", 100000, 400000, "09", 448000, 48000, 4800};
constexpr Linea582 lorvena = {2, "1.1", 200000, 10000, "20", 30000, 20000, 4000};

TEST(ImpresionLiquidacion582, ASavedReturnPrintsOnTheLandscapePageWithItsLinesTotalsAndTheBankCopyReduced) {
  Con582 bases;
  bases.guardar({cataluna, lorvena}, 8800, CuentaBuena);
  const QList<DocumentoGrabado> copias = bases.imprimir();
  ASSERT_EQ(copias.size(), 4);
  const QString rotulos[] = {TextoEjemplar(Ejemplar::Administracion), TextoEjemplar(Ejemplar::Interesado),
                             TextoEjemplar(Ejemplar::Borrador), TextoEjemplar(Ejemplar::Banco)};
  for (int i = 0; i < 4; ++i) {
    const DocumentoGrabado& d = copias[i];
    const bool banco = i == 3;
    const std::string donde = "copy " + std::to_string(i);
    EXPECT_EQ(d.orientacion, QPageLayout::Landscape) << donde;
    const std::optional<Trazo> rotulo = En(d, rotulos[i], Como::Centrado, 12 + 276 / 2.0, 192);
    ASSERT_TRUE(rotulo) << donde;
    EXPECT_EQ(rotulo->fuente.tamano, 9);
    EXPECT_FALSE(rotulo->fuente.negrita);
    // Every copy: the title, the outer frame, the total cells and the totals.
    VerTodos(d,
             {{"Aitorpen-likidazioa / Declaración-liquidación", Como::Centrado, 148, 55, MS, 9, true},
              {"Importe a ingresar", Como::Izquierda, 10, 119, MS, 8, !banco},
              {"Itzultzeko zenbatekoa", Como::Izquierda, 92, 116, MS, 8, !banco},
              {"Total cuota íntegra", Como::Izquierda, 184, 119, MS, 8, !banco},
              {"88,00", Como::Derecha, 86, 117, Arial, 10, true},
              {"88,00", Como::Derecha, 276, 117, Arial, 10, true}},
             donde);
    EXPECT_FALSE(HayTexto(d, Como::Derecha, 178, 117)) << donde;
    EXPECT_TRUE(Recuadro(d, 10, 60, 276, 110)) << donde;
    for (const double x : {46.0, 138.0, 233.0})
      EXPECT_TRUE(Recuadro(d, x, 115, x == 233 ? 276 : x + 40, 120)) << donde << " " << x;
    // The headings, rules and lines on every copy but the bank's.
    EXPECT_EQ(Buscar(d, "Epigrafea").has_value(), !banco) << donde;
    EXPECT_EQ(Linea(d, 10, 70, 276, 70), !banco) << donde;
    EXPECT_EQ(Linea(d, 10, 105, 276, 105), !banco) << donde;
    EXPECT_FALSE(Linea(d, 10, 110, 276, 110)) << donde;
    EXPECT_EQ(Linea(d, 78, 64, 208, 64), !banco) << donde;
    EXPECT_EQ(Linea(d, 183, 64, 183, 110), !banco) << donde;
    EXPECT_EQ(Linea(d, 233, 60, 233, 110), !banco) << donde;
    EXPECT_EQ(Buscar(d, "1.000,00").has_value(), !banco) << donde;
    EXPECT_EQ(Buscar(d, "26/04/2017").has_value(), !banco) << donde;
    // The account cells' twenty separators, each drawn once; the group ends reach higher.
    int separadores = 0;
    for (const Trazo& t : d.trazos)
      separadores += t.tipo == Trazo::Linea && t.desde.x() > 130 && t.desde.x() == t.hasta.x() &&
                     std::abs(t.hasta.y() - 150) < 0.1 && t.desde.y() > 142.9;
    EXPECT_EQ(separadores, 20) << donde;
    for (const double x : {159.2, 188.4, 203.0}) EXPECT_TRUE(Linea(d, x, 143, x, 150)) << donde << " " << x;
    EXPECT_TRUE(Linea(d, 166.5, 145, 166.5, 150)) << donde;
    if (banco) continue;
    VerTodos(d,
             {{"Epigrafea", Como::Centrado, 19, 62, MS, 8, true},
              {"Adm. eskud. / Adm. comp.", Como::Centrado, 143, 66, MS, 8, true},
              {"Zerga tasen ", Como::Centrado, 220.5, 60, MS, 8, true},
              {"Cuota íntegra", Como::Centrado, 253, 65, MS, 8, true},
              {"1.3", Como::Centrado, 19, 72, Arial, 7, true},
              {"1.000,00", Como::Derecha, 77, 72, Arial, 7, true},
              {"0,400000", Como::Derecha, 102, 72, Arial, 7, true},
              {"09 - Cataluña", Como::Centrado, 143, 72, Arial, 7, true},
              {"0,448000", Como::Derecha, 207, 72, Arial, 7, true},
              {"0,048000", Como::Derecha, 232, 72, Arial, 7, true},
              {"48,00", Como::Derecha, 275, 72, Arial, 7, true},
              {"1.1", Como::Centrado, 19, 77, Arial, 7, true},
              {"2.000,00", Como::Derecha, 77, 77, Arial, 7, true},
              {"20 - Diputación Foral de Lorvena", Como::Centrado, 143, 77, Arial, 7, true},
              {"0,020000", Como::Derecha, 232, 77, Arial, 7, true},
              {"40,00", Como::Derecha, 275, 77, Arial, 7, true},
              {"26/04/2017", Como::Centrado, 70, 127, MS, 8, true}},
             donde);
  }
}

// The lines with an epigraph fill the rows from the top in their order, each
// amount beside its own epigraph; the administration's name is in the
// interface language, the stored code when the read database lacks it, and
// nothing for a line without one.
TEST(ImpresionLiquidacion582, StoredLinesFillTheRowsFromTheTopEachWithItsOwnValues) {
  Con582 bases;
  bases.almacenar({{1, "1.1", 100000, 10000, "20", 30000, 20000, 2000},
                   {3, "1.3", 50000, 400000, " ", 0, 0, 0},
                   {6, "1.3", 30000, 400000, "77", 410000, 10000, 300}},
                  2300, 0, 2300);
  for (const Integer idioma : {0, 1000}) {
    const Idioma enIdioma(idioma);
    const DocumentoGrabado d = bases.imprimir().value(0);
    const std::string donde = "language " + std::to_string(idioma);
    VerTodos(d,
             {{"1.1", Como::Centrado, 19, 72, Arial, 7, true},
              {"1.000,00", Como::Derecha, 77, 72, Arial, 7, true},
              {"0,010000", Como::Derecha, 102, 72, Arial, 7, true},
              {"0,030000", Como::Derecha, 207, 72, Arial, 7, true},
              {"20,00", Como::Derecha, 275, 72, Arial, 7, true},
              {"1.3", Como::Centrado, 19, 77, Arial, 7, true},
              {"500,00", Como::Derecha, 77, 77, Arial, 7, true},
              {"0,400000", Como::Derecha, 102, 77, Arial, 7, true},
              {"0,000000", Como::Derecha, 207, 77, Arial, 7, true},
              {"0,000000", Como::Derecha, 232, 77, Arial, 7, true},
              {"1.3", Como::Centrado, 19, 82, Arial, 7, true},
              {"300,00", Como::Derecha, 77, 82, Arial, 7, true},
              {"77", Como::Centrado, 143, 82, Arial, 7, true},
              {"3,00", Como::Derecha, 275, 82, Arial, 7, true},
              {"23,00", Como::Derecha, 86, 117, Arial, 10, true}},
             donde);
    EXPECT_TRUE(En(d,
                   idioma == 0 ? QString::fromUtf8("20 - Diputación Foral de Lorvena")
                               : QString::fromUtf8("20 - Diputación Foral de Lorvena (eu)"),
                   Como::Centrado, 143, 72))
        << donde;
    // Line 3 has no administration and no quota; rows 4 to 8 stay empty.
    EXPECT_EQ(TextosEntre(d, 103, 183, 76, 78, Arial), QStringList{}) << donde;
    EXPECT_FALSE(HayTexto(d, Como::Derecha, 275, 77)) << donde;
    EXPECT_EQ(TextosEntre(d, 0, 297, 84, 112, Arial), QStringList{}) << donde;
  }
}

// To pay: the amount to pay and the gross quota; to refund: the amount to
// refund and the gross quota with their sign, and the account one character
// a cell when it is whole. A return to pay prints no account, as its window shows none.
TEST(ImpresionLiquidacion582, APaymentOrARefundFillsItsCellAndOnlyAWholeRefundAccountPrints) {
  struct Caso {
    const char* que;
    double cuoInt;
    const char* cuenta;
    const char* ingresar;
    const char* devolver;
    const char* total;
    bool cuentaImpresa;
  } casos[] = {
      {"to pay", 4800, CuentaBuena, "48,00", nullptr, "48,00", false},
      {"to refund", -1001, CuentaBuena, nullptr, "-10,01", "-10,01", true},
      {"to refund, 19 characters", -1001, "2100041845020005133", nullptr, "-10,01", "-10,01", false},
  };
  for (const Caso& c : casos) {
    Con582 bases;
    bases.guardar({{1, "1.1", 100000, 10000, "01", 5000, -5000, c.cuoInt}}, c.cuoInt, c.cuenta);
    const DocumentoGrabado d = bases.imprimir().value(1);
    for (const auto& [texto, x] : {std::pair{c.ingresar, 86.0}, {c.devolver, 178.0}, {c.total, 276.0}}) {
      if (texto)
        VerTodos(d, {{texto, Como::Derecha, x, 117, Arial, 10, true}}, c.que);
      else
        EXPECT_FALSE(HayTexto(d, Como::Derecha, x, 117)) << c.que << " " << x;
    }
    const QStringList celdas = TextosEntre(d, 130, 276, 144.9, 145.1, MS);
    if (!c.cuentaImpresa) {
      EXPECT_EQ(celdas, QStringList{}) << c.que;
      continue;
    }
    EXPECT_EQ(celdas.join(QString()), QLatin1String(CuentaBuena)) << c.que;
    for (int j = 0; j < 20; ++j)
      Ver(d, QString(QChar::fromLatin1(CuentaBuena[j])), Como::Centrado, 130 + 7.3 * j + 3.65, 145, MS, 9, true, c.que);
    EXPECT_TRUE(En(d, "4", Como::Centrado, 130 + 7.3 * 8 + 3.65, 145)) << "check digits in cells 9 and 10";
    EXPECT_TRUE(En(d, "5", Como::Centrado, 130 + 7.3 * 9 + 3.65, 145)) << "check digits in cells 9 and 10";
  }
}

// A return whose row was never stored prints the block's frame, headings,
// rules and cells and no value.
TEST(ImpresionLiquidacion582, AReturnNeverStoredPrintsTheEmptyBlock) {
  Con582 bases;
  const QList<DocumentoGrabado> copias = bases.imprimir();
  ASSERT_EQ(copias.size(), 4);
  EXPECT_EQ(g582().Modo(), 2);
  for (const int i : {0, 3}) {
    const DocumentoGrabado& d = copias[i];
    EXPECT_TRUE(Recuadro(d, 10, 60, 276, 110));
    EXPECT_TRUE(Recuadro(d, 233, 115, 276, 120));
    EXPECT_EQ(Linea(d, 28, 60, 28, 110), i == 0);
    EXPECT_EQ(Buscar(d, "Kuota osoa").has_value(), i == 0);
    EXPECT_TRUE(Buscar(d, "Kuota osoa, guztira"));
    EXPECT_EQ(TextosEntre(d, 0, 297, 56, 122, Arial), QStringList{}) << i;
  }
}

// The page as a PDF file read back: one landscape A4 page with the amounts at their places.
TEST(ImpresionLiquidacion582, APdfOfTheReturnIsALandscapeA4PageWithItsAmountsAtTheirPlaces) {
  struct ConPdf : Con582, ImpresionAPdf {
    ConPdf() : ImpresionAPdf("582 primer trimestre.pdf") {}
  } bases;
  bases.guardar({cataluna, lorvena}, 8800);
  cZunoImprimir& o = bases.abrir();
  o.Administracion = o.Borrador = o.EntBank = false;
  ASSERT_TRUE(ImprimirDeclaracion(o, RutinaAutoLiq()));
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {bases.pdf});
  ASSERT_TRUE(pdfinfo.waitForFinished(30000));
  const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+1\b)")))) << info.toStdString();
  const QRegularExpressionMatch medida =
      QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts \(A4\))")).match(info);
  ASSERT_TRUE(medida.hasMatch()) << info.toStdString();
  EXPECT_GT(medida.captured(1).toDouble(), medida.captured(2).toDouble()) << "landscape";
  const std::vector<PalabraPdf> palabras = PalabrasPdf(bases.pdf);
  // The one word of that text across the height y (millimetres), or nullptr.
  const auto palabra = [&](const char* texto, double y) -> const PalabraPdf* {
    const PalabraPdf* hallada = nullptr;
    for (const PalabraPdf& p : palabras)
      if (p.texto == QString::fromUtf8(texto) && p.yMin / PuntosPorMilimetro < y && p.yMax / PuntosPorMilimetro > y) {
        if (hallada) return nullptr;
        hallada = &p;
      }
    return hallada;
  };
  // An amount ending at x on the height y.
  const auto fin = [&](const char* texto, double x, double y) {
    const PalabraPdf* p = palabra(texto, y);
    ASSERT_TRUE(p) << texto << " at " << y;
    EXPECT_NEAR(p->xMax / PuntosPorMilimetro, x, 0.5) << texto;
  };
  const PalabraPdf* rotulo = palabra("AITORTZAILEAREN", 193);
  ASSERT_TRUE(rotulo);
  EXPECT_NEAR(rotulo->yMin / PuntosPorMilimetro, 192, 0.5);
  fin("1.000,00", 77, 72);
  fin("0,448000", 207, 72);
  fin("48,00", 275, 72);
  fin("2.000,00", 77, 77);
  fin("40,00", 275, 77);
  // The name centred in its cell, 103 to 183.
  const PalabraPdf* codigo = palabra("09", 72);
  const PalabraPdf* nombre = palabra("Cataluña", 72);
  ASSERT_TRUE(codigo && nombre);
  EXPECT_NEAR((codigo->xMin + nombre->xMax) / 2 / PuntosPorMilimetro, 143, 0.5);
  // The totals, the gross quota both to pay and in all.
  int totales = 0;
  for (const PalabraPdf& p : palabras)
    if (p.texto == u"88,00" && p.yMin / PuntosPorMilimetro < 117 && p.yMax / PuntosPorMilimetro > 117) {
      EXPECT_NEAR(p.xMax / PuntosPorMilimetro, ++totales == 1 ? 86 : 276, 0.5);
    }
  EXPECT_EQ(totales, 2);
  const PalabraPdf* fecha = palabra("26/04/2017", 128);
  ASSERT_TRUE(fecha);
  EXPECT_NEAR((fecha->xMin + fecha->xMax) / 2 / PuntosPorMilimetro, 70, 0.5);
}

// Printed from the list of returns, the page shows the return as stored,
// not what its record held before: printing reopens it from storage.
TEST(ImpresionLiquidacion582, FromTheListOfReturnsTheReturnPrintsAsStored) {
  struct ConPdf : Con582, ImpresionAPdf {
    ConPdf() : ImpresionAPdf("582 desde la lista.pdf") {}
  } bases;
  bases.guardar({cataluna}, 4800);
  Asignar(g582(), "BasImp1", 777700.0);
  cZunoDeclarante& d = gDeclarante();
  d.escribir("CSDE", bases.codigoDeclarante);
  d.setModo(0);
  d.InicializaDatos();
  frmZunoListaDeclaraciones* w = frmZunoListaDeclaraciones::Abrir();
  ASSERT_TRUE(elegir(w->formulario().control<QTreeWidget>(u"lsvDeclaraciones"), QString::number(bases.secdec)));
  EleccionPdf eleccion({bases.pdf});
  bool visto = false;
  AlAbrirse<frmZunoImp>([&](frmZunoImp* dialogo) {
    visto = true;
    pulsar(dialogo->formulario().control(u"chkint"));
    escribir(dialogo->formulario().control<QLineEdit>(u"txtFechaPresentacion"), "02/05/2017");
    pulsar(dialogo->formulario().control(u"picAceptar"));
  });
  pulsar(w->formulario().control(u"picImprimir"));
  EXPECT_TRUE(visto);
  w->Descargar();
  const std::vector<PalabraPdf> palabras = PalabrasPdf(bases.pdf);
  const auto hay = [&](const char* texto) {
    return std::any_of(palabras.begin(), palabras.end(), [&](const PalabraPdf& p) { return p.texto == texto; });
  };
  EXPECT_TRUE(hay("AITORTZAILEAREN"));
  EXPECT_TRUE(hay("1.000,00"));
  EXPECT_FALSE(hay("7.777,00"));
  EXPECT_TRUE(hay("02/05/2017"));
  EXPECT_EQ(g582().leer("BasImp1").toDouble(), 1000);
}

}  // namespace

// Every line filled, each with its administration, and a refund with its
// account: on every copy nothing prints over another.
TEST(ImpresionLiquidacion582, AFullReturnPrintsNothingOverAnotherOnEveryCopy) {
  Con582 bases;
  const char* administraciones[] = {"01", "02", "03", "04", "05", "06", "07", "20"};
  for (const double cuoInt : {123456789.12, -123456789.12}) {
    bases.ejecutar({QStringLiteral("delete from T18_TIPOLOGIA16")});
    CZuno582& r = g582();
    AbrirRegistro(r, bases.secdec, 2013, DameStringPeriodo(3, 2));
    for (int k = 1; k <= 8; ++k) {
      const auto campo = [k](const char* nombre) { return QString::fromLatin1(nombre) + QString::number(k); };
      Asignar(r, campo("Epigrafe"), QStringLiteral("1.3"));
      Asignar(r, campo("BasImp"), 12345678912.0);
      Asignar(r, campo("TipoDev"), 400000.0);
      Asignar(r, campo("AdmCom"), QString::fromLatin1(administraciones[k - 1]));
      Asignar(r, campo("TipoRex"), 448000.0);
      Asignar(r, campo("TipoDif"), 48000.0);
      Asignar(r, campo("Cuota"), 5925925.0);
    }
    Asignar(r, "CuoInt", cuoInt);
    Asignar(r, "ImpIng", std::max(cuoInt, 0.0));
    Asignar(r, "ImpDev", std::min(cuoInt, 0.0));
    Asignar(r, "cuenta", QString::fromLatin1(CuentaBuena));
    Leer(r, "GuardarDeclaracion");
    const QList<DocumentoGrabado> copias = bases.imprimir();
    ASSERT_EQ(copias.size(), 4);
    for (qsizetype k = 0; k < copias.size(); ++k) {
      EXPECT_EQ(Encimas(copias[k]), QStringList()) << cuoInt << " copy " << k;
      EXPECT_EQ(Borrosas(copias[k]), QStringList()) << cuoInt << " copy " << k;
    }
  }
}
