#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "Hojas.h"
#include "Modales.h"
#include "printing/TrabajoImpresion.h"
#include "selfassessment/562/cZuno562.h"

namespace {

constexpr double PuntosPorMilimetro = 72 / 25.4;

QString ejecutar(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A word of a page of `pdftotext -bbox`, in millimetres.
struct Palabra {
  QString texto;
  double xMin, yMin, xMax, yMax;
};
using Pagina = QList<Palabra>;

QList<Pagina> leer(const QString& pdf) {
  const QString html = ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  QList<Pagina> paginas;
  static const QRegularExpression elemento(QStringLiteral(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (auto i = elemento.globalMatch(html); i.hasNext();) {
    const QRegularExpressionMatch m = i.next();
    if (m.captured(0) == u"<page ") {
      paginas.append(Pagina());
      continue;
    }
    const auto mm = [&](int n) { return m.captured(n).toDouble() / PuntosPorMilimetro; };
    paginas.last().append({m.captured(5), mm(1), mm(2), mm(3), mm(4)});
  }
  return paginas;
}

// The word on the page, ending at x (or starting there) and on the line of y; nullopt when none.
std::optional<Palabra> palabra(const Pagina& p, const QString& texto) {
  for (const Palabra& w : p)
    if (w.texto == texto) return w;
  return std::nullopt;
}

// A printed line from its first word to its last: starting at x, ending at
// x, or centred on x, across the height y.
enum class Lugar { Inicio, Fin, Centro };
void Ver(const Pagina& p, const QString& primera, const QString& ultima, Lugar lugar, double x, double y,
         const std::string& donde) {
  const std::optional<Palabra> a = palabra(p, primera), b = palabra(p, ultima);
  ASSERT_TRUE(a && b) << donde << " " << primera.toStdString();
  const double medida = lugar == Lugar::Inicio ? a->xMin : lugar == Lugar::Fin ? b->xMax : (a->xMin + b->xMax) / 2;
  EXPECT_NEAR(medida, x, 0.3) << donde << " " << primera.toStdString();
  EXPECT_LT(a->yMin, y) << donde << " " << primera.toStdString();
  EXPECT_GT(a->yMax, y) << donde << " " << primera.toStdString();
}

struct ConPdf : Con562, ImpresionAPdf {
  ConPdf() : ImpresionAPdf("562 primer trimestre.pdf") {}
};

}  // namespace

TEST(ImpresionPdf, A562ReturnGivesFourA4PagesInCopyOrderWithItsAmountsAndCaptionsAtTheirPlaces) {
  ConPdf bases;
  ASSERT_TRUE(ImprimirDeclaracion(bases.opciones("cl562", g562()), RutinaAutoLiq()));
  const QString info = ejecutar(QStringLiteral("pdfinfo"), {bases.pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+4\b)")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
  const QString fuentes = ejecutar(QStringLiteral("pdffonts"), {bases.pdf});
  const QStringList filas = fuentes.split(u'\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(filas.isEmpty()) << fuentes.toStdString();
  for (const QString& f : filas) {
    EXPECT_TRUE(f.contains(QRegularExpression(QStringLiteral(R"(^(\S+\+)?LiberationSans(-\S+)?\s)")))) << f.toStdString();
    EXPECT_TRUE(f.contains(QRegularExpression(QStringLiteral(R"(\byes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)"))))
        << "embedded: " << f.toStdString();
  }
  const QList<Pagina> paginas = leer(bases.pdf);
  ASSERT_EQ(paginas.size(), 4);
  const char* rotulos[] = {"ADMINISTRAZIOAREN", "AITORTZAILEAREN", "ZIRRIBORROA", "BANKUAREN"};
  for (int i = 0; i < 4; ++i) {
    const Pagina& p = paginas[i];
    const std::string donde = "page " + std::to_string(i + 1);
    const std::optional<Palabra> rotulo = palabra(p, QString::fromLatin1(rotulos[i]));
    ASSERT_TRUE(rotulo) << donde;
    EXPECT_NEAR(rotulo->yMin, 243, 0.5) << donde;
    Ver(p, "562", "562", Lugar::Centro, 181, 26, donde);
    Ver(p, "11111111H", "11111111H", Lugar::Inicio, 41, 52, donde);
    Ver(p, "ES00020AB001X", "ES00020AB001X", Lugar::Inicio, 59, 52, donde);
    Ver(p, "Likidazioa", QString::fromUtf8("Liquidación"), Lugar::Centro, 101, 81.5, donde);
    Ver(p, "2017/04/26an", "26/04/2017", Lugar::Inicio, 85, 168, donde);
    Ver(p, "Ordainketa-gutuna", "pago", Lugar::Centro, 110, 211, donde);
    EXPECT_EQ(palabra(p, "1.234,00").has_value(), i != 3) << donde;
    if (i != 3) Ver(p, "1.234,00", "1.234,00", Lugar::Fin, 70, 98.5, donde);
  }
}

TEST(ImpresionPdf, AFailingCopyLeavesNoFileHalfWrittenAndAnEarlierFileAsItWas) {
  ConPdf bases;
  {
    QFile anterior(bases.pdf);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior");
  }
  RegistroPrueba r;
  r.valores = {{"CAE", "ES00020AB001X"}, {"Ejercicio", Integer{2010}}};  // no line, no total: the liquidation fails
  RespuestaModal respuesta("frmZunoGestErrores", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(ImprimirDeclaracion(bases.opciones("cl562", r), RutinaAutoLiq()));
  EXPECT_TRUE(respuesta.vista());
  QFile anterior(bases.pdf);
  ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
  EXPECT_EQ(anterior.readAll(), "anterior");
  EXPECT_EQ(QDir(bases.ImpresionAPdf::carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"562 primer trimestre.pdf"});
}
