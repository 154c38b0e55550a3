/*
 * Reads finished PDF files back so that tests can check them, partly with poppler's command line
 * tools run as child processes and partly with the qpdf library inside the process. Each function
 * takes a path, reads the file afresh and shares no state with the others. Only ComprobarPdf looks
 * at how a tool ended; in the others a tool that does not start gives no output, and so an empty
 * result.
 */
#include "LecturaPdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFJob.hh>
#include <qpdf/QPDFLogger.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <sstream>

namespace {

// The final "-" makes pdftotext write to standard output, which is read here, instead of to a text
// file beside the PDF. The wait lasts 30 seconds at most.
QString pdftotext(const QStringList& opciones, const QString& fichero) {
  QProcess proceso;
  proceso.start(QStringLiteral("pdftotext"), opciones + QStringList{fichero, QStringLiteral("-")});
  proceso.waitForFinished(30000);
  return QString::fromUtf8(proceso.readAllStandardOutput());
}

QString desescapar(QString texto) {
  // The ampersand goes last. A word printed as "&lt;" arrives as "&amp;lt;"; with the ampersand
  // first it would become "&lt;" and then, wrongly, "<".
  return texto.replace(QLatin1String("&lt;"), QLatin1String("<"))
      .replace(QLatin1String("&gt;"), QLatin1String(">"))
      .replace(QLatin1String("&quot;"), QLatin1String("\""))
      .replace(QLatin1String("&apos;"), QLatin1String("'"))
      .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

class Cadenas final : public QPDFObjectHandle::TokenFilter {
 public:
  explicit Cadenas(std::vector<std::string>& cadenas) : cadenas_(cadenas) {}
  // Only collects: no token is written on. The vector belongs to the caller and must outlive the
  // filter.
  void handleToken(const QPDFTokenizer::Token& token) override {
    if (token.getType() == QPDFTokenizer::tt_string) cadenas_.push_back(token.getValue());
  }

 private:
  std::vector<std::string>& cadenas_;
};

}  // namespace

std::vector<PalabraPdf> PalabrasPdf(const QString& fichero) {
  // The text group can stop at the next "<" because a "<" inside a word arrives escaped. The text
  // is the fifth group but the first member of PalabraPdf.
  static const QRegularExpression palabra(QStringLiteral(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
  std::vector<PalabraPdf> palabras;
  const QString html = pdftotext({QStringLiteral("-bbox")}, fichero);
  for (const QRegularExpressionMatch& m : palabra.globalMatch(html))
    palabras.push_back({desescapar(m.captured(5)), m.captured(1).toDouble(), m.captured(2).toDouble(),
                        m.captured(3).toDouble(), m.captured(4).toDouble()});
  return palabras;
}

QString TextoPdf(const QString& fichero) { return pdftotext({QStringLiteral("-layout")}, fichero); }

bool ComprobarPdf(const QString& fichero, std::string& informe) {
  std::ostringstream salida;
  QPDFJob trabajo;
  // A logger of its own, since a job otherwise shares qpdf's default one and redirecting that
  // would reach beyond this check.
  trabajo.setLogger(QPDFLogger::create());
  trabajo.getLogger()->setOutputStreams(&salida, &salida);
  const std::string nombre = QFile::encodeName(fichero).toStdString();
  // Laid out like the arguments of main: program name first, null pointer last.
  const char* argumentos[] = {"qpdf", "--check", nombre.c_str(), nullptr};
  try {
    trabajo.initializeFromArgv(argumentos);
    trabajo.run();
  } catch (const std::exception& e) {
    informe = salida.str() + e.what();
    return false;
  }
  informe = salida.str();
  // A warning is enough to fail the file, even without an error.
  if (trabajo.getExitCode() != qpdf_exit_success || trabajo.hasWarnings()) return false;
  // Poppler's tools read it without a complaint too.
  QProcess fuentes;
  fuentes.start(QStringLiteral("pdffonts"), {fichero});
  fuentes.waitForFinished(30000);
  const QByteArray quejas = fuentes.readAllStandardError();
  informe += quejas.toStdString();
  return fuentes.exitStatus() == QProcess::NormalExit && fuentes.exitCode() == 0 && quejas.isEmpty();
}

std::vector<int> ResolucionesImagenesPdf(const QString& fichero) {
  QProcess lista;
  lista.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), fichero});
  lista.waitForFinished(30000);
  // Two heading lines, then one line per picture with x-ppi and y-ppi as
  // the 13th and 14th columns.
  const QStringList lineas = QString::fromUtf8(lista.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  std::vector<int> resoluciones;
  for (qsizetype i = 2; i < lineas.size(); ++i) {
    const QStringList c = lineas[i].simplified().split(u' ');
    // Indexes 12 and 13 need at least 14 columns; shorter lines are skipped. A picture at 300 by
    // 299 gives 299.
    if (c.size() > 13) resoluciones.push_back(std::min(c[12].toInt(), c[13].toInt()));
  }
  return resoluciones;
}

std::vector<std::string> CadenasContenido(const QString& fichero) {
  std::vector<std::string> cadenas;
  QPDF pdf;
  pdf.processFile(QFile::encodeName(fichero).constData());
  Cadenas filtro(cadenas);
  // Without an output pipeline the tokens just run past the filter, so the strings gather in page
  // order.
  for (QPDFPageObjectHelper& pagina : QPDFPageDocumentHelper(pdf).getAllPages()) pagina.filterContents(&filtro);
  return cadenas;
}

QByteArray ContenidoFichero(const QString& fichero) {
  QFile f(fichero);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
