// Builds one PDF template of model 560 from its layout: every row of the
// layout that serves the copy becomes a box, a band, a line, a caption or a
// token in the page's content. The content is left uncompressed.
//
//   construir_plantilla <layout.tsv> <copy code> <fiscal year> <template.pdf>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

#include "printing/TextoPdf.h"

namespace {

constexpr double PuntosPorMm = 72.0 / 25.4;
constexpr double AltoA4 = 297.0, AnchoA4 = 210.0;

// The page's fonts: resource name, standard font, and the metric twin that measures it.
struct Letra {
  const char* recurso;
  const char* estandar;
  const char* familia;
  bool negrita;
};
const std::map<QString, Letra> letras = {
    {"S", {"/F1", "Helvetica", "Liberation Sans", false}},
    {"SN", {"/F2", "Helvetica-Bold", "Liberation Sans", true}},
    {"M", {"/F3", "Courier", "Liberation Mono", false}},
    {"MN", {"/F4", "Courier-Bold", "Liberation Mono", true}},
};

// One row of the layout. Lengths in millimetres from the page's top-left
// corner; a text's y is its baseline, its width the band it is aligned in.
struct Fila {
  QStringList ejemplares;
  QString tipo;
  double x = 0, y = 0, ancho = 0, alto = 0;
  QString letra;
  double cuerpo = 0;
  QString ajuste, texto;
};

[[noreturn]] void fallar(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

double numero(const QString& texto, int linea) {
  bool bien = false;
  const double valor = texto.isEmpty() ? 0 : texto.toDouble(&bien);
  if (!texto.isEmpty() && !bien) fallar(QStringLiteral("line %1: \"%2\" is no number").arg(linea).arg(texto));
  return valor;
}

std::vector<Fila> leerDiseno(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text)) fallar(QStringLiteral("cannot read ") + ruta);
  QTextStream entrada(&fichero);
  entrada.setEncoding(QStringConverter::Utf8);
  std::vector<Fila> filas;
  for (int linea = 1; !entrada.atEnd(); ++linea) {
    const QString texto = entrada.readLine();
    if (texto.trimmed().isEmpty() || texto.startsWith(u'#')) continue;
    const QStringList c = texto.split(u'\t');
    if (c.size() != 10) fallar(QStringLiteral("line %1: 10 columns expected").arg(linea));
    Fila f{c[0].split(u','), c[1], numero(c[2], linea), numero(c[3], linea), numero(c[4], linea),
           numero(c[5], linea), c[6], numero(c[7], linea), c[8], c[9]};
    if ((f.tipo == u"texto" || f.tipo == u"ficha") && !letras.contains(f.letra))
      fallar(QStringLiteral("line %1: unknown font \"%2\"").arg(linea).arg(f.letra));
    filas.push_back(f);
  }
  return filas;
}

QByteArray pt(double mm) { return QByteArray::number(mm * PuntosPorMm, 'f', 2); }
QByteArray ptY(double mm) { return pt(AltoA4 - mm); }

// The width of the text in the font, in millimetres.
double medir(const QString& texto, const Letra& letra, double cuerpo) {
  QFont fuente(QString::fromLatin1(letra.familia));
  fuente.setBold(letra.negrita);
  fuente.setPixelSize(1000);
  const QRawFont raw = QRawFont::fromFont(fuente);
  if (!raw.isValid()) fallar(QStringLiteral("font %1 not found").arg(fuente.family()));
  double unidades = 0;
  for (const QPointF& avance : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(texto))) unidades += avance.x();
  return unidades / 1000.0 * cuerpo / PuntosPorMm;
}

QByteArray dibujar(const Fila& f) {
  if (f.tipo == u"recuadro") return pt(f.x) + ' ' + ptY(f.y + f.alto) + ' ' + pt(f.ancho) + ' ' + pt(f.alto) + " re S\n";
  if (f.tipo == u"banda")
    return "0.85 g " + pt(f.x) + ' ' + ptY(f.y + f.alto) + ' ' + pt(f.ancho) + ' ' + pt(f.alto) + " re B 0 g\n";
  if (f.tipo == u"linea")
    return pt(f.x) + ' ' + ptY(f.y) + " m " + pt(f.x + f.ancho) + ' ' + ptY(f.y + f.alto) + " l S\n";
  if (f.tipo != u"texto" && f.tipo != u"ficha") fallar(QStringLiteral("unknown row kind \"%1\"").arg(f.tipo));
  const Letra& letra = letras.at(f.letra);
  double x = f.x;
  if (f.ajuste == u"c") x += (f.ancho - medir(f.texto, letra, f.cuerpo)) / 2;
  else if (f.ajuste == u"d") x += f.ancho - medir(f.texto, letra, f.cuerpo);
  // A token stands alone in its text array, where the filling may put a shift before its value.
  const QByteArray cadena = f.tipo == u"ficha" ? '[' + textopdf::Literal(f.texto) + "] TJ" : textopdf::Literal(f.texto) + " Tj";
  return "BT " + QByteArray(letra.recurso) + ' ' + QByteArray::number(f.cuerpo) + " Tf " + pt(x) + ' ' + ptY(f.y) +
         " Td " + cadena + " ET\n";
}

// The page's resources: each font an object of its own, as every PDF reader looks fonts up.
QPDFObjectHandle recursos(QPDF& pdf) {
  QPDFObjectHandle fuentes = QPDFObjectHandle::newDictionary();
  for (const auto& [codigo, letra] : letras)
    fuentes.replaceKey(letra.recurso, pdf.makeIndirectObject(QPDFObjectHandle::parse(
                                          std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + letra.estandar +
                                          " /Encoding /WinAnsiEncoding >>")));
  QPDFObjectHandle r = QPDFObjectHandle::parse("<< /ProcSet [/PDF /Text] >>");
  r.replaceKey("/Font", fuentes);
  return r;
}

void construir(const QString& diseno, const QString& ejemplar, const QString& ejercicio, const QString& salida) {
  QByteArray contenido = "0.4 w 0 G 0 g\n";
  for (const Fila& f : leerDiseno(diseno))
    if (f.ejemplares.contains(u"*") || f.ejemplares.contains(ejemplar)) contenido += dibujar(f);

  QPDF pdf;
  pdf.emptyPDF();
  QPDFObjectHandle pagina = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
  pagina.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
  pagina.replaceKey("/MediaBox", QPDFObjectHandle::parse("[0 0 " + pt(AnchoA4).toStdString() + ' ' +
                                                         pt(AltoA4).toStdString() + ']'));
  pagina.replaceKey("/Resources", recursos(pdf));
  pagina.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, contenido.toStdString()));
  QPDFPageDocumentHelper(pdf).addPage(pagina, false);
  const QString titulo = QStringLiteral("Lor-560 %1 %2").arg(ejercicio, ejemplar);
  pdf.getTrailer().replaceKey(
      "/Info", pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Title " + textopdf::Literal(titulo).toStdString() +
                                                              " /Producer (Zuno) >>")));

  QDir().mkpath(QFileInfo(salida).path());
  // The writer keeps the name it is given until it writes.
  const QByteArray nombre = QFile::encodeName(salida);
  QPDFWriter escritor(pdf, nombre.constData());
  escritor.setDeterministicID(true);
  escritor.setCompressStreams(false);
  escritor.write();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication aplicacion(argc, argv);  // the fonts that measure the captions
  const QStringList argumentos = aplicacion.arguments();
  if (argumentos.size() != 5) {
    std::fprintf(stderr, "usage: construir_plantilla <layout.tsv> <copy code> <fiscal year> <template.pdf>\n");
    return 2;
  }
  try {
    construir(argumentos[1], argumentos[2], argumentos[3], argumentos[4]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "construir_plantilla: %s\n", e.what());
    QFile::remove(argumentos[4]);
    return 1;
  }
  return 0;
}
