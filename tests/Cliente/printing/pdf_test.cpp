#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <sys/stat.h>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <random>

#include "DiscoLleno.h"
#include "Hojas.h"
#include "LecturaPdf.h"
#include "VentanasModales.h"
#include "printing/LienzoQt.h"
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
  SiSeAbre<> respuesta("frmZunoGestErrores", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(ImprimirDeclaracion(bases.opciones("cl562", r), RutinaAutoLiq()));
  EXPECT_TRUE(respuesta.vista());
  QFile anterior(bases.pdf);
  ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
  EXPECT_EQ(anterior.readAll(), "anterior");
  EXPECT_EQ(QDir(bases.ImpresionAPdf::carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"562 primer trimestre.pdf"});
}

namespace {

// A print of twenty pages to `destino`, each of them saying "Impresión n".
void imprimirVersion(const QString& destino, int n) {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(destino);
  LienzoQt lienzo(impresora);
  for (int pagina = 0; pagina < 20; ++pagina) {
    lienzo.empezarDocumento(QPageLayout::Portrait);
    for (int linea = 0; linea < 50; ++linea)
      lienzo.texto({10, 10 + 5.0 * linea}, QStringLiteral("Impresión %1").arg(n), Fuente{});
    lienzo.terminarDocumento();
  }
  lienzo.Terminar();
}

constexpr const char* VariableDestino = "ZUNO_PDF_HASTA_MORIR";
constexpr const char* VersionHecha = "version printed: ";

// Waits until the child says it has printed a whole version.
bool esperarVersion(QProcess& hijo) {
  QByteArray salida;
  while (!salida.contains(VersionHecha)) {
    if (!hijo.waitForReadyRead(120000)) return false;
    salida += hijo.readAllStandardOutput();
  }
  return true;
}

bool pdfEntero(const QString& ruta) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {ruta});
  return info.waitForFinished(30000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}

}  // namespace

// Run only by the test below, in a process of its own: prints to the file it
// is given, one version after another, until it is killed.
TEST(ImpresionPdf, DISABLED_PrintsOneVersionAfterAnotherUntilKilled) {
  const QString destino = qEnvironmentVariable(VariableDestino);
  ASSERT_FALSE(destino.isEmpty());
  for (int n = 1;; ++n) {
    imprimirVersion(destino, n);
    std::printf("%s%d\n", VersionHecha, n);
    std::fflush(stdout);
  }
}

// Prints killed at random moments: the chosen name always holds a whole PDF,
// the earlier one or a new one; the next print removes what the killed left.
TEST(ImpresionPdf, APrintKilledAtAnyMomentLeavesTheEarlierFileOrTheNewOneAndTheNextPrintClearsItsLeftovers) {
  QTemporaryDir carpeta;
  const QString destino = carpeta.filePath(QStringLiteral("562 primer trimestre.pdf"));
  imprimirVersion(destino, 0);
  QFile inicial(destino);
  ASSERT_TRUE(inicial.open(QIODevice::ReadOnly));
  const QByteArray primera = inicial.readAll();
  inicial.close();
  std::mt19937 azar(30);
  std::uniform_int_distribution<int> espera(0, 400);
  bool cambiado = false;
  bool dentro = false;
  for (int k = 0; k < 24; ++k) {
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(VariableDestino), destino);
    hijo.setProcessEnvironment(entorno);
    hijo.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_also_run_disabled_tests"),
                QStringLiteral("--gtest_filter=ImpresionPdf.DISABLED_PrintsOneVersionAfterAnotherUntilKilled")});
    ASSERT_TRUE(hijo.waitForStarted());
    // The kill falls at a random moment after a first whole version, however slow the machine.
    ASSERT_TRUE(esperarVersion(hijo)) << "kill " << k;
    QTest::qWait(espera(azar));
    hijo.kill();
    ASSERT_TRUE(hijo.waitForFinished());
    EXPECT_TRUE(pdfEntero(destino)) << "kill " << k;
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "kill " << k;
    cambiado = cambiado || f.readAll() != primera;
    // At most the passing file of this child's print: each print clears what the earlier kills left.
    const qsizetype ficheros = QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).size();
    EXPECT_LE(ficheros, 2) << "kill " << k;
    dentro = dentro || ficheros == 2;
  }
  EXPECT_TRUE(cambiado);
  EXPECT_TRUE(dentro) << "no kill fell inside a print";
  imprimirVersion(destino, 0);
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"562 primer trimestre.pdf"});
}

// A print over an earlier file on a disk full at several levels (no file may
// grow past the room left): the print fails naming the file and saying the
// disk is full, and the earlier file stays byte for byte with no part file
// beside it; once there is room, a whole new file takes its place.
TEST(ImpresionPdf, APrintOnAFullDiskKeepsTheEarlierFileAndSaysTheDiskIsFull) {
  QTemporaryDir carpeta;
  const QString destino = carpeta.filePath(QStringLiteral("553 enero.pdf"));
  imprimirVersion(destino, 0);
  const QByteArray primera = ContenidoFichero(destino);
  ASSERT_GT(primera.size(), 8192);
  for (const qint64 libre : {qint64{0}, qint64{4096}, primera.size() / 2, primera.size() * 9 / 10}) {
    SCOPED_TRACE(libre);
    QString dicho;
    try {
      const TopeFichero tope(static_cast<rlim_t>(libre));
      imprimirVersion(destino, 1);
    } catch (const plataforma::Error& e) {
      dicho = e.description();
    }
    EXPECT_EQ(dicho, "Zuno no ha podido escribir el fichero " + QDir::toNativeSeparators(destino) +
                         ": el disco está lleno. Si ya existía, queda como estaba.");
    EXPECT_EQ(ContenidoFichero(destino), primera);
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"553 enero.pdf"});
  }
  imprimirVersion(destino, 1);
  EXPECT_NE(ContenidoFichero(destino), primera);
  EXPECT_TRUE(pdfEntero(destino));
}

// A print whose PDF file is the program's database, by its name or through a
// link, is refused at the write, naming the file, and the database stays.
TEST(ImpresionPdf, APrintToTheProgramsDatabaseIsRefusedAtTheWriteAndTheDatabaseStaysWhole) {
  Con562 bases;
  const QString enlace = bases.carpeta.filePath(QStringLiteral("enlace.pdf"));
  ASSERT_TRUE(QFile::link(bases.mod, enlace));
  const QByteArray modificacion = ContenidoFichero(bases.mod);
  const Long declarantes = bases.crear("svrZuno.cZunoDeclarante").llamar("NumeroDeclarantes").toLong();
  for (const QString& destino : {bases.mod, enlace}) {
    SCOPED_TRACE(destino.toStdString());
    QString dicho;
    try {
      imprimirVersion(destino, 0);
    } catch (const plataforma::Error& e) {
      dicho = e.description();
    }
    EXPECT_EQ(dicho, "Zuno no ha podido escribir el fichero " + QDir::toNativeSeparators(destino) +
                         ": es uno de los ficheros de datos del propio programa, que Zuno no sobreescribe. "
                         "Si ya existía, queda como estaba.");
    EXPECT_EQ(ContenidoFichero(bases.mod), modificacion);
  }
  EXPECT_TRUE(QFileInfo(enlace).isSymLink());
  EXPECT_EQ(bases.crear("svrZuno.cZunoDeclarante").llamar("NumeroDeclarantes").toLong(), declarantes);
}

// A print over a PDF of mode 0600, named itself or through a link: the new
// file keeps that mode, and the link stays with the file it leads to replaced.
TEST(ImpresionPdf, APrintOverAFileOfMode0600KeepsTheModeAndALinkStays) {
  QTemporaryDir carpeta, fuera;
  const QString real = fuera.filePath(QStringLiteral("553 enero.pdf"));
  const QString enlace = carpeta.filePath(QStringLiteral("553 enero.pdf"));
  for (const bool porEnlace : {false, true}) {
    SCOPED_TRACE(porEnlace);
    const QString destino = porEnlace ? enlace : real;
    imprimirVersion(real, 0);
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0600), 0);
    if (porEnlace) {
      ASSERT_TRUE(QFile::link(real, enlace));
    }
    const QByteArray primera = ContenidoFichero(real);
    imprimirVersion(destino, 1);
    EXPECT_EQ(QFileInfo(destino).isSymLink(), porEnlace);
    EXPECT_NE(ContenidoFichero(real), primera);
    EXPECT_TRUE(pdfEntero(real));
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &estado), 0);
    EXPECT_EQ(estado.st_mode & 0777, 0600u);
    EXPECT_EQ(QDir(fuera.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"553 enero.pdf"});
  }
}
