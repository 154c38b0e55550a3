#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "Hojas.h"
#include "LecturaPdf.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "printing/TrabajoImpresion.h"
#include "selfassessment/581/cZuno581.h"
#include "servicios/Cadenas.h"
#include "servicios/Periodos.h"

using plataforma::Variant;

namespace {

// The rows of the deductions on the page: row r (from 0) at 102 + 4 r; a
// group's first row carries its tax line, whose values stand 0.5 mm lower.
double fila(int r) { return 102 + 4 * r; }

// A 581 return of January 2013 of administration 20, filled through the
// binder as its window fills it and, with `guardar`, saved and opened again
// as the list of returns opens it to print.
struct Con581 : BasesImpresion {
  Long secdec = cabecera("581", 2013, "1", "01", "S", "20");
  Con581() { abrir(); }
  void abrir() { AbrirRegistro(g581(), secdec, 2013, DameStringPeriodo(1, 1), "S", "20"); }
  // Tax line k: its epigraph with its rate (millionths), its base in hundredths.
  void linea(int k, const char* epigrafe, double tipo, const char* base) {
    Asignar(g581(), QStringLiteral("Tipo%1").arg(k), tipo);
    Enlazar(15, QStringLiteral("EPI%1").arg(k), QString::fromLatin1(epigrafe));
    Enlazar(15, QStringLiteral("BASEIMP%1").arg(k), QString::fromLatin1(base));
  }
  // Deduction j: its epigraph, its heading (the caption the list gives), its quota in hundredths.
  void deduccion(int j, const char* epigrafe, int concepto, const char* cuota) {
    Enlazar(15, QStringLiteral("DEDEPI%1").arg(j), QString::fromLatin1(epigrafe));
    Enlazar(15, QStringLiteral("DEDCON%1").arg(j), CadenaIdioma(354 + concepto));
    Enlazar(15, QStringLiteral("DEDCUO%1").arg(j), QString::fromLatin1(cuota));
  }
  void guardar() {
    Leer(g581(), "GuardarDeclaracion");
    abrir();
  }
  // A row stored outside the program: tax line k with the k-th epigraph
  // given, a base of 1,00, a rate of 1,000000 and no quota; the deductions in
  // slots from 1; every other text blank.
  struct Ranura {
    const char* epigrafe;
    const char* concepto;
    int cuota;
  };
  void fila(const QStringList& lineas, const std::vector<Ranura>& ranuras) {
    QMap<QString, QString> v;
    for (int k = 1; k <= 7; ++k) v[QStringLiteral("CODEPI%1").arg(k)] = QStringLiteral("''");
    for (int j = 1; j <= 21; ++j)
      v[QStringLiteral("DEDEPI%1").arg(j)] = v[QStringLiteral("DEDCON%1").arg(j)] = QStringLiteral("''");
    for (qsizetype k = 0; k < lineas.size(); ++k) {
      if (lineas[k].isEmpty()) continue;
      v[QStringLiteral("CODEPI%1").arg(k + 1)] = u'\'' + lineas[k] + u'\'';
      v[QStringLiteral("BASIMP%1").arg(k + 1)] = QStringLiteral("100");
      v[QStringLiteral("TIPO%1").arg(k + 1)] = QStringLiteral("1000000");
    }
    for (std::size_t j = 0; j < ranuras.size(); ++j) {
      const Ranura& x = ranuras[j];
      v[QStringLiteral("DEDEPI%1").arg(j + 1)] = QStringLiteral("'%1'").arg(QLatin1String(x.epigrafe));
      v[QStringLiteral("DEDCON%1").arg(j + 1)] = QStringLiteral("'%1'").arg(QLatin1String(x.concepto));
      v[QStringLiteral("DEDCUO%1").arg(j + 1)] = QString::number(x.cuota);
    }
    QStringList columnas{QStringLiteral("T17_SECDEC")}, valores{QString::number(secdec)};
    for (auto i = v.cbegin(); i != v.cend(); ++i) {
      columnas << QStringLiteral("T17_") + i.key();
      valores << i.value();
    }
    ejecutar({QStringLiteral("insert into T17_TIPOLOGIA15 (%1) values (%2)")
                  .arg(columnas.join(u','), valores.join(u','))});
    abrir();
  }
  QList<DocumentoGrabado> imprimir() {
    cZunoImprimir& o = opciones("cl581", g581());
    o.Ejercicio = 2013;
    o.Periodicidad = DameStringPeriodo(1, 1);
    Grabacion g;
    EXPECT_TRUE(ImprimirDeclaracion(o, RutinaAutoLiq(), g));
    return g.documentos();
  }
};

// Every deduction row drawn: its heading code and amount at their places, in Arial bold 6 and 7.
struct Fila {
  int r;
  const char* concepto;
  const char* cuota;
};
void VerDeducciones(const DocumentoGrabado& d, const std::vector<Fila>& filas, const std::string& caso = {}) {
  for (const Fila& f : filas) {
    const std::string donde = caso + " row " + std::to_string(f.r);
    Ver(d, QString::fromLatin1(f.concepto), Como::Centrado, 135, fila(f.r), "Arial", 6, true, donde);
    Ver(d, QString::fromLatin1(f.cuota), Como::Derecha, 190, fila(f.r), "Arial", 7, true, donde);
    EXPECT_EQ(Textos(d, QString::fromLatin1(f.cuota)).size(), 1) << caso << " " << f.cuota << " printed once";
  }
  // Nothing prints over a deduction: one amount a row.
  for (int r = 0; r < 21; ++r) {
    int n = 0;
    for (const Trazo& t : d.trazos)
      if (t.tipo == Trazo::Texto && !t.texto.isEmpty() && std::abs(XDe(t, Como::Derecha) - 190) < 0.1 &&
          std::abs(YDe(t, Como::Derecha) - fila(r)) < 0.1)
        ++n;
    EXPECT_LE(n, 1) << caso << " row " << r;
  }
}

}  // namespace

// A known return: its page, the identification of 581 at 8 mm, the
// liquidation at 15 mm without the common outer frame, the date and the
// letter; the bank's copy with the amount to pay alone.
TEST(Liquidacion581, AKnownReturnPrintsItsTextsAtTheirPlacesOnEveryCopy) {
  Con581 r;
  r.linea(1, "1.1", 431920000, "100000");
  r.linea(2, "2.1", 330000000, "1000");
  r.deduccion(1, "1.1", 3, "5000");
  r.deduccion(2, "2.1", 1, "2500");
  r.guardar();
  const QList<DocumentoGrabado> copias = r.imprimir();
  ASSERT_EQ(copias.size(), 4);
  const DocumentoGrabado& d = copias[0];
  EXPECT_TRUE(En(d, "ADMINISTRAZIOAREN ALEA / EJEMPLAR PARA LA ADMINISTRACION", Como::Centrado, 102, 268));
  Ver(d, "581", Como::Centrado, 181, 22, "Times New Roman", 30, true);
  // Identification.
  EXPECT_TRUE(Recuadro(d, 10, 52, 192, 82));
  EXPECT_TRUE(Linea(d, 19.5, 52, 19.5, 82));
  EXPECT_TRUE(Recuadro(d, 174.5, 56, 178.5, 60));
  EXPECT_TRUE(Recuadro(d, 186.5, 64, 190.5, 68));
  QList<Trazo> imagenes;
  for (const Trazo& t : d.trazos)
    if (t.tipo == Trazo::Imagen && t.desde.y() > 50 && t.desde.y() < 60) imagenes.append(t);
  ASSERT_EQ(imagenes.size(), 2);
  EXPECT_NEAR(imagenes[0].desde.x(), 10.3, 0.01);
  EXPECT_NEAR(imagenes[0].desde.y(), 52.5, 0.01);
  EXPECT_NEAR(imagenes[1].desde.x(), 155.3, 0.01);
  EXPECT_NEAR(imagenes[1].desde.y(), 52.2, 0.01);
  EXPECT_NEAR(Milimetros(imagenes[0]).height(), 110 * 25.4 / 96, 0.05);
  EXPECT_NEAR(Milimetros(imagenes[1]).width(), 30 * 25.4 / 96, 0.05);
  EXPECT_NEAR(Milimetros(imagenes[1]).height(), 19.5, 0.1) << "the accrual's caption stretched";
  Ver(d, "IZF / NIF", Como::Izquierda, 21, 53, "MS Sans Serif", 7, false);
  Ver(d, QString::fromUtf8("Zergal. / Período"), Como::Izquierda, 164, 66, "MS Sans Serif", 7, false);
  Ver(d, "11111111H", Como::Izquierda, 23, 57, "MS Sans Serif", 7, true);
  Ver(d, "ES00020AB001X", Como::Izquierda, 87, 57, "MS Sans Serif", 7, true);
  Ver(d, QString::fromUtf8("GARCÍA S.L."), Como::Izquierda, 23, 67, "MS Sans Serif", 7, true);
  for (int i = 0; i < 4; ++i) Ver(d, QString("2013").mid(i, 1), Como::Izquierda, 176 + 4 * i, 57, "MS Sans Serif", 7, true);
  Ver(d, "0", Como::Izquierda, 184, 65, "MS Sans Serif", 7, true);
  Ver(d, "1", Como::Izquierda, 188, 65, "MS Sans Serif", 7, true);
  // Liquidation: the title on the identification's offset, the headings, the grid.
  Ver(d, QString::fromUtf8("Aitorpen-likidazioa / Declaración-liquidación"), Como::Centrado, 101, 44,
      "MS Sans Serif", 9, true);
  Ver(d, "Kuotako kenkariak / Deducciones de la cuota", Como::Centrado, 153.5, 89, "MS Sans Serif", 8, true);
  Ver(d, "Epigrafea", Como::Centrado, 19, 92, "MS Sans Serif", 8, true);
  Ver(d, "Cuota deducible", Como::Centrado, 173.5, 97, "MS Sans Serif", 8, true);
  Ver(d, "GUZTIRA / TOTAL:", Como::Izquierda, 57, 187, "MS Sans Serif", 8, true);
  Ver(d, QString::fromUtf8("Ordaintzeko kuota likidoa / Cuota líquida a ingresar:"), Como::Izquierda, 85, 193,
      "MS Sans Serif", 8, true);
  EXPECT_FALSE(Recuadro(d, 10, 97, 192, 185)) << "no outer frame of the dispatch";
  EXPECT_TRUE(Recuadro(d, 10, 89, 192, 185));
  EXPECT_TRUE(Recuadro(d, 10, 101, 192, 105));
  EXPECT_TRUE(Recuadro(d, 115, 105, 192, 109));
  EXPECT_TRUE(Recuadro(d, 10, 173, 192, 177));
  EXPECT_TRUE(Recuadro(d, 85, 185, 115, 189));
  EXPECT_TRUE(Recuadro(d, 155, 191, 192, 195));
  EXPECT_TRUE(Linea(d, 115, 93, 192, 93));
  EXPECT_TRUE(Linea(d, 60, 113, 60, 117));
  EXPECT_TRUE(Linea(d, 85, 173, 85, 177));
  Ver(d, "1.1", Como::Centrado, 19, 102, "Arial", 7, true);
  Ver(d, "1.000,00", Como::Derecha, 58, 102.5, "Arial", 7, true);
  Ver(d, "431,920000", Como::Derecha, 83, 102.5, "Arial", 7, true);
  Ver(d, "431.920,00", Como::Derecha, 113, 102.5, "Arial", 7, true);
  Ver(d, "2.1", Como::Centrado, 19, 114, "Arial", 7, true);
  Ver(d, "3.300,00", Como::Derecha, 113, 114.5, "Arial", 7, true);
  VerDeducciones(d, {{0, "3", "50,00"}, {3, "1", "25,00"}});
  Ver(d, "435.220,00", Como::Derecha, 113, 186.5, "Arial", 7, true);
  Ver(d, "75,00", Como::Derecha, 190, 186, "Arial", 7, true);
  Ver(d, "435.145,00", Como::Derecha, 190, 193, "Arial", 7, true);
  // A line without an epigraph prints its zeros blank.
  EXPECT_FALSE(Buscar(d, "0,000000"));
  // The page closes with the short date frame and letter; 581 has no no-payment box.
  EXPECT_FALSE(Buscar(d, "Ordainketarik gabe"));
  EXPECT_TRUE(Recuadro(d, 10, 209, 192, 239));
  EXPECT_TRUE(Recuadro(d, 10, 240, 192, 265));

  const DocumentoGrabado& banco = copias[3];
  EXPECT_TRUE(En(banco, "BANKUAREN ALEA / EJEMPLAR PARA LA ENTIDAD BANCARIA", Como::Centrado, 102, 268));
  Ver(banco, QString::fromUtf8("Aitorpen-likidazioa / Declaración-liquidación"), Como::Centrado, 101, 44,
      "MS Sans Serif", 9, true);
  Ver(banco, QString::fromUtf8("Ordaintzeko kuota likidoa / Cuota líquida a ingresar:"), Como::Izquierda, 85, 193,
      "MS Sans Serif", 8, false);
  Ver(banco, "435.145,00", Como::Derecha, 190, 193, "Arial", 7, true);
  EXPECT_TRUE(Recuadro(banco, 10, 89, 192, 199));
  EXPECT_TRUE(Recuadro(banco, 155, 191, 192, 195));
  EXPECT_FALSE(Recuadro(banco, 10, 89, 192, 185));
  EXPECT_FALSE(Recuadro(banco, 10, 101, 192, 105));
  EXPECT_FALSE(Linea(banco, 115, 93, 192, 93));
  for (const char* ausente : {"Epigrafea", "1.1", "1.000,00", "50,00", "75,00", "435.220,00", "GUZTIRA / TOTAL:"})
    EXPECT_FALSE(Buscar(banco, QString::fromLatin1(ausente))) << ausente;
  EXPECT_FALSE(En(banco, "3", Como::Centrado, 135, fila(0)));
  EXPECT_TRUE(Recuadro(banco, 10, 209, 192, 239));
  EXPECT_TRUE(Recuadro(banco, 10, 240, 192, 265));
}

// Deductions under two tax lines, one of them in a slot before its line's
// number, and an epigraph that no tax line has: each prints once, in its
// line's group, the one without a line in the next group with its epigraph.
TEST(Liquidacion581, EveryDeductionPrintsOnceUnderItsTaxLineAndTheOthersInAGroupOfTheirOwn) {
  Con581 r;
  r.linea(1, "1.1", 431920000, "100000");
  r.linea(2, "2.1", 330000000, "1000");
  r.linea(3, "1.3", 9700000, "1000");
  r.deduccion(1, "2.1", 1, "1100");
  r.deduccion(2, "1.1", 2, "2200");
  r.deduccion(3, "1.1", 3, "3300");
  r.deduccion(4, "3.1", 4, "4400");
  r.deduccion(5, "2.1", 1, "5500");
  r.guardar();
  const DocumentoGrabado d = r.imprimir()[0];
  VerDeducciones(d, {{0, "2", "22,00"}, {1, "3", "33,00"}, {3, "1", "11,00"}, {4, "1", "55,00"}, {9, "4", "44,00"}});
  Ver(d, "1.3", Como::Centrado, 19, 126, "Arial", 7, true);
  Ver(d, "3.1", Como::Centrado, 19, fila(9), "Arial", 7, true);
  EXPECT_EQ(Textos(d, "3.1").size(), 1);
  Ver(d, "165,00", Como::Derecha, 190, 186, "Arial", 7, true);
}

// Rows not written by the program (the program stores its lines packed and
// at most three deductions of an epigraph). Each deduction stays in its own
// line's group or, past three, takes the next free row; an epigraph without
// a line takes a blank line's group or, when none is left, a free row beside
// which its epigraph prints; nothing prints over anything else.
TEST(Liquidacion581, StoredRowsTheWindowCannotMakeOverprintNothing) {
  struct Caso {
    const char* que;
    QStringList lineas;
    std::vector<Con581::Ranura> ranuras;
    std::vector<Fila> filas;
    std::vector<std::pair<const char*, int>> epigrafes;  // and the row of each
  };
  const Caso casos[] = {
      {"a blank line, five deductions of one line",
       {"1.1", "", "2.1"},
       {{"2.1", "1", 1100}, {"1.1", "1", 1200}, {"1.1", "2", 1300}, {"1.1", "3", 1400}, {"1.1", "4", 1500},
        {"3.1", "2", 1600}, {"2.1", "3", 1700}},
       {{0, "1", "12,00"}, {1, "2", "13,00"}, {2, "3", "14,00"}, {4, "4", "15,00"}, {3, "2", "16,00"},
        {6, "1", "11,00"}, {7, "3", "17,00"}},
       {{"1.1", 0}, {"3.1", 3}, {"2.1", 6}}},
      {"two lines of one epigraph",
       {"1.1", "1.1", "1.2"},
       {{"1.2", "1", 1100}, {"1.1", "2", 1200}, {"1.1", "3", 1300}},
       {{0, "2", "12,00"}, {1, "3", "13,00"}, {6, "1", "11,00"}},
       {{"1.2", 6}}},
      {"every group taken, an epigraph without a line",
       {"1.1", "1.1", "1.2", "1.3", "1.4", "2.1", "2.2"},
       {{"3.1", "4", 1100}, {"1.2", "1", 1200}, {"3.1", "2", 1300}},
       {{1, "4", "11,00"}, {6, "1", "12,00"}, {2, "2", "13,00"}},
       {{"3.1", 1}, {"1.2", 6}}},
  };
  for (const Caso& c : casos) {
    Con581 r;
    r.fila(c.lineas, c.ranuras);
    const DocumentoGrabado d = r.imprimir()[0];
    VerDeducciones(d, c.filas, c.que);
    for (const auto& [epigrafe, f] : c.epigrafes)
      Ver(d, QString::fromLatin1(epigrafe), Como::Centrado, 19, fila(f), "Arial", 7, true, c.que);
    // A line with an epigraph prints its zero quota formatted; the totals stored are zero.
    Ver(d, "0,00", Como::Derecha, 113, 102.5, "Arial", 7, true, c.que);
    EXPECT_FALSE(En(d, "0,00", Como::Derecha, 190, 186)) << c.que;
  }
}

// A return never saved has no stored row: no deduction prints, the totals
// still do from the record.
TEST(Liquidacion581, WithoutAStoredRowNoDeductionPrintsAndTheTotalsDo) {
  Con581 r;
  r.linea(1, "1.1", 431920000, "100000");
  r.deduccion(1, "1.1", 3, "5000");
  const DocumentoGrabado d = r.imprimir()[0];
  Ver(d, "1.1", Como::Centrado, 19, 102, "Arial", 7, true);
  EXPECT_FALSE(En(d, "3", Como::Centrado, 135, fila(0)));
  EXPECT_EQ(Textos(d, "50,00").size(), 1);
  Ver(d, "50,00", Como::Derecha, 190, 186, "Arial", 7, true);
  Ver(d, "431.870,00", Como::Derecha, 190, 193, "Arial", 7, true);
}

// The page printed to a PDF file and read back: one portrait A4 page with the
// deduction beside its line, its logo, captions and letter's picture at the
// printer's resolution.
TEST(Liquidacion581, APdfOfTheReturnIsOnePortraitPageWithItsDeduction) {
  Con581 r;
  r.linea(1, "1.1", 431920000, "100000");
  r.deduccion(1, "1.1", 3, "5000");
  r.guardar();
  ImpresionAPdf salida("581.pdf");
  cZunoImprimir& o = r.opciones("cl581", g581());
  o.Ejercicio = 2013;
  o.Periodicidad = DameStringPeriodo(1, 1);
  o.Administracion = o.Borrador = o.EntBank = false;
  ASSERT_TRUE(ImprimirDeclaracion(o, RutinaAutoLiq()));
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {salida.pdf});
  info.waitForFinished(30000);
  const QString datos = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(datos.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << datos.toStdString();
  EXPECT_TRUE(datos.contains(QStringLiteral("595 x 842 pts (A4)"))) << datos.toStdString();
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), salida.pdf, QStringLiteral("-")});
  texto.waitForFinished(30000);
  const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
  EXPECT_TRUE(leido.contains(QRegularExpression(QStringLiteral("1\\.1\\s+1\\.000,00\\s+431,920000\\s+431\\.920,00\\s+3\\s+50,00"))))
      << leido.toStdString();
  const std::vector<int> resoluciones = ResolucionesImagenesPdf(salida.pdf);
  EXPECT_EQ(resoluciones.size(), 4u);
  for (const int ppp : resoluciones) EXPECT_GE(ppp, 300);
}

// Every tax line and every deduction filled, three deductions under each
// line: on every copy nothing prints over another.
TEST(Liquidacion581, AFullReturnPrintsNothingOverAnotherOnEveryCopy) {
  Con581 r;
  const char* epigrafes[] = {"1.1", "1.2", "1.3", "1.4", "2.1", "2.2", "3.1"};
  for (int k = 1; k <= 7; ++k) r.linea(k, epigrafes[k - 1], 431920000, "12345678");
  for (int j = 1; j <= 21; ++j) r.deduccion(j, epigrafes[(j - 1) / 3], 1 + (j - 1) % 4, "1234567");
  r.guardar();
  const QList<DocumentoGrabado> copias = r.imprimir();
  ASSERT_EQ(copias.size(), 4);
  for (qsizetype k = 0; k < copias.size(); ++k) {
    EXPECT_EQ(Encimas(copias[k]), QStringList()) << "copy " << k;
    EXPECT_EQ(Borrosas(copias[k]), QStringList()) << "copy " << k;
  }
}
