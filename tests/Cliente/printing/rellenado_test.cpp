#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "AplicacionQt.h"
#include "LecturaPdf.h"
#include "VentanasModales.h"
#include "Pdf560Prueba.h"
#include "printing/TextoPdf.h"
#include "servicios/cZunoGeneral.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

constexpr double PuntosPorMm = 72.0 / 25.4;

// Where a token stands in the layout: its left edge, or the right edge of a
// value aligned on the right, and its baseline, in points; a value aligned on
// the right stays right of its band's left edge.
struct Sitio {
  double x, base;
  bool derecha;
  double izquierda;
};

std::map<QString, Sitio> sitiosDelDiseno() {
  std::map<QString, Sitio> sitios;
  QFile fichero(QStringLiteral(RUTA_DISENO_PDF));
  EXPECT_TRUE(fichero.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream entrada(&fichero);
  while (!entrada.atEnd()) {
    const QStringList c = entrada.readLine().split(u'\t');
    if (c.size() != 10 || c[1] != u"ficha") continue;
    const bool derecha = c[8] == u"d";
    const double x = c[2].toDouble() + (derecha ? c[4].toDouble() : 0);
    sitios[c[9]] = {x * PuntosPorMm, c[3].toDouble() * PuntosPorMm, derecha, c[2].toDouble() * PuntosPorMm};
  }
  return sitios;
}

const std::map<QString, Sitio>& sitios() {
  static const std::map<QString, Sitio> s = sitiosDelDiseno();
  return s;
}

// The text standing at a token's place: the words on its baseline from its
// left edge, a blank apart, or the word that ends at its right edge within its
// band; "" when none stands there.
QString enSuSitio(const std::vector<PalabraPdf>& palabras, const QString& ficha) {
  const Sitio& s = sitios().at(ficha);
  std::vector<PalabraPdf> linea;
  for (const PalabraPdf& p : palabras)
    if (p.yMin < s.base && s.base <= p.yMax) linea.push_back(p);
  std::ranges::sort(linea, {}, &PalabraPdf::xMin);
  constexpr double Tolerancia = 0.8;
  if (s.derecha) {
    for (const PalabraPdf& p : linea)
      if (std::abs(p.xMax - s.x) < Tolerancia && p.xMin > s.izquierda) return p.texto;
    return {};
  }
  const auto primera = std::ranges::find_if(linea, [&](const PalabraPdf& p) { return std::abs(p.xMin - s.x) < Tolerancia; });
  if (primera == linea.end()) return {};
  QString texto = primera->texto;
  for (auto p = primera + 1; p != linea.end() && p->xMin - (p - 1)->xMax < 3 * PuntosPorMm; ++p) texto += u' ' + p->texto;
  return texto;
}

// What the known return shows at each token of the administration copy.
const std::map<QString, QString>& valoresConocidos() {
  static const std::map<QString, QString> v = {
      {"FECHAPRESENTACION", "2016/04/20 -- 20/04/2016"},
      {"DNI123DNI", "12345678Z"},
      {"Nombre", "Iñaki Pérez (Hijos) \\ Ñ"},
      {"ES000PPXXNNND", "ES00020EL001A"},
      {"Direccion", "Kale Nagusia 7 2 D B Lorbaga 20"},
      {"ano1", "2"},
      {"ano2", "0"},
      {"ano3", "1"},
      {"ano4", "6"},
      {"per1", "2"},
      {"per2", "T"},
      {"BASEIMPO12301BI", "12.345,67"},
      {"BASEREUCC1230BR", "345,67"},
      {"BASELIQU12301BL", "12.000,00"},
      {"BASETIPO12301TI", "5,11269632"},
      {"BASEINT123012CI", "613,52"},
      {"BIMWH12301BIMWH", "1.234,50"},
      {"CUOTAMWH1234CUM", "100,00"},
      {"TIPWH12301BITIP", "0,50000"},
      {"BASEINT12301CIN", "1,00000"},
      {"CUOTAINT2301TOT", "617,25"},
      {"CUOTAINT1234TOT", "100,00"},
      {"CUOTAINTTOT1234", "1.330,77"},
  };
  return v;
}

class Rellenado : public ::testing::Test {
 protected:
  void SetUp() override {
    gGeneral().setFecidioma(QStringLiteral("C"));
    contexto().BaseIdioma = 0;
    DeclaranteConocido(declarante_);
  }
  void TearDown() override { contexto().BaseIdioma = 0; }

  // Fills the copy from the build's templates into the test's folder, the viewer stubbed.
  QString rellenar(DeclaracionPrueba& declaracion, const OpcionesPdf560& opciones, const QString& rutaPdfs = RutaPdfsPrueba()) {
    return RellenarPdf560(declarante_, declaracion, opciones, rutaPdfs, salidas_.path(), [this](const QUrl& url) {
      abiertos_.push_back(url);
      return visor_;
    });
  }
  // The description of the error that filling raises; "" when it raises none.
  QString error(DeclaracionPrueba& declaracion, const OpcionesPdf560& opciones, const QString& rutaPdfs = RutaPdfsPrueba()) {
    try {
      rellenar(declaracion, opciones, rutaPdfs);
    } catch (const plataforma::Error& e) {
      return e.description();
    }
    return {};
  }
  // The filled file is sound and holds none of the tokens.
  void sano(const QString& fichero, const std::vector<PalabraPdf>& palabras) {
    std::string informe;
    EXPECT_TRUE(ComprobarPdf(fichero, informe)) << informe;
    for (const auto& [ficha, sitio] : sitios())
      for (const PalabraPdf& p : palabras) EXPECT_FALSE(p.texto.contains(ficha)) << p.texto.toStdString();
  }

  cZunoDeclarante declarante_;
  QTemporaryDir salidas_;
  std::vector<QUrl> abiertos_;
  bool visor_ = true;
};

// Each copy of a known return: a sound file, opened in the viewer, with every
// value at its token's place, accents, parentheses and backslash as typed.
TEST_F(Rellenado, KnownReturnEveryCopy) {
  DeclaracionPrueba declaracion = DeclaracionConocida();
  for (const QString& ejemplar : {QStringLiteral("BO"), QStringLiteral("AD"), QStringLiteral("IN"), QStringLiteral("BA")}) {
    SCOPED_TRACE(ejemplar.toStdString());
    const QString fichero = rellenar(declaracion, OpcionesConocidas(ejemplar));
    EXPECT_EQ(fichero, salidas_.filePath(QStringLiteral("560_2016_2T_12345678Z_%1.pdf").arg(ejemplar)));
    ASSERT_FALSE(abiertos_.empty());
    EXPECT_EQ(abiertos_.back(), QUrl::fromLocalFile(fichero));
    const std::vector<PalabraPdf> palabras = PalabrasPdf(fichero);
    sano(fichero, palabras);
    for (const auto& [ficha, valor] : valoresConocidos()) EXPECT_EQ(enSuSitio(palabras, ficha), valor) << ficha.toStdString();
    // The total quota is not zero: the bank copy's no-payment box stays empty.
    if (ejemplar == u"BA") {
      EXPECT_EQ(enSuSitio(palabras, QStringLiteral("SINING")), QString());
    }
  }
  EXPECT_EQ(abiertos_.size(), 4u);
}

// A return of zero amounts: every amount blank, the rates per megawatt-hour
// too (their bases are zero), and the no-payment box of the bank copy marked.
TEST_F(Rellenado, ZeroReturnMarksTheBankCopy) {
  DeclaracionPrueba declaracion = DeclaracionConocida();
  for (const char* campo : {"BaseImp", "Reducci", "BaseLiq", "CuoInt", "BaseImpInd", "BaseImpOtr", "CuotaIntInd",
                            "CuotaIntOtr", "CuotaIntTotal"})
    declaracion.campos[QString::fromLatin1(campo)] = 0.0;
  const QString fichero = rellenar(declaracion, OpcionesConocidas(QStringLiteral("BA")));
  const std::vector<PalabraPdf> palabras = PalabrasPdf(fichero);
  sano(fichero, palabras);
  EXPECT_EQ(enSuSitio(palabras, QStringLiteral("SINING")), QStringLiteral("X"));
  EXPECT_EQ(enSuSitio(palabras, QStringLiteral("BASETIPO12301TI")), QStringLiteral("5,11269632"));
  for (const char* ficha : {"BASEIMPO12301BI", "BASEREUCC1230BR", "BASELIQU12301BL", "BASEINT123012CI", "BIMWH12301BIMWH",
                            "CUOTAMWH1234CUM", "TIPWH12301BITIP", "BASEINT12301CIN", "CUOTAINT2301TOT", "CUOTAINT1234TOT",
                            "CUOTAINTTOT1234"})
    EXPECT_EQ(enSuSitio(palabras, QString::fromLatin1(ficha)), QString()) << ficha;
  // A quota of the first base alone is no reason for the mark: the total decides.
  declaracion.campos["CuotaIntTotal"] = 5.0;
  EXPECT_EQ(enSuSitio(PalabrasPdf(rellenar(declaracion, OpcionesConocidas(QStringLiteral("BA")))), QStringLiteral("SINING")),
            QString());
}

// Amounts of a thousand million and more are written whole, ending at the
// right of their boxes like the others.
TEST_F(Rellenado, LargeAmountsWhole) {
  DeclaracionPrueba declaracion = DeclaracionConocida();
  declaracion.campos["BaseImp"] = 1000000000.0;
  declaracion.campos["CuoInt"] = 1234567890.12;
  declaracion.campos["CuotaIntTotal"] = -98765432109.87;
  declaracion.campos["BaseImpOtr"] = -9999999999999.99;
  const QString fichero = rellenar(declaracion, OpcionesConocidas(QStringLiteral("AD")));
  const std::vector<PalabraPdf> palabras = PalabrasPdf(fichero);
  sano(fichero, palabras);
  EXPECT_EQ(enSuSitio(palabras, QStringLiteral("BASEIMPO12301BI")), QStringLiteral("1.000.000.000,00"));
  EXPECT_EQ(enSuSitio(palabras, QStringLiteral("BASEINT123012CI")), QStringLiteral("1.234.567.890,12"));
  EXPECT_EQ(enSuSitio(palabras, QStringLiteral("CUOTAINTTOT1234")), QStringLiteral("-98.765.432.109,87"));
  EXPECT_EQ(enSuSitio(palabras, QStringLiteral("CUOTAMWH1234CUM")), QStringLiteral("-9.999.999.999.999,99"));
  EXPECT_EQ(enSuSitio(palabras, QStringLiteral("BASEREUCC1230BR")), QStringLiteral("345,67"));
}

// A name or street that holds a token's text is kept as typed.
TEST_F(Rellenado, ValuesAreNeverSearchedForTokens) {
  declarante_.escribir("Nombre", QStringLiteral("Fernano1 Direccion per1 (SINING)"));
  declarante_.escribir("Domicilio", QStringLiteral("Nombre"));
  DeclaracionPrueba declaracion = DeclaracionConocida();
  const QString fichero = rellenar(declaracion, OpcionesConocidas(QStringLiteral("BA")));
  const std::vector<PalabraPdf> palabras = PalabrasPdf(fichero);
  std::string informe;
  EXPECT_TRUE(ComprobarPdf(fichero, informe)) << informe;
  EXPECT_EQ(enSuSitio(palabras, QStringLiteral("Nombre")), QStringLiteral("Fernano1 Direccion per1 (SINING)"));
  EXPECT_EQ(enSuSitio(palabras, QStringLiteral("Direccion")), QStringLiteral("Nombre 7 2 D B Lorbaga 20"));
  EXPECT_EQ(enSuSitio(palabras, QStringLiteral("ano1")), QStringLiteral("2"));
}

// The period's boxes and the file's name for a quarter, a month and the year,
// in either language; a caption of no period is refused.
TEST_F(Rellenado, PeriodDigits) {
  struct Caso {
    const char* castellano;
    const char* euskera;
    const char* digitos;
    const char* fichero;
  };
  const Caso casos[] = {
      {"2º Trimestre", "2. hiruhilekoa", "2T", "560_2016_2T_12345678Z_AD.pdf"},
      {"4º Trimestre", "4. hiruhilekoa", "4T", "560_2016_4T_12345678Z_AD.pdf"},
      {"Marzo", "Martxoa", "03", "560_2016_03_12345678Z_AD.pdf"},
      {"Diciembre", "Abendua", "12", "560_2016_12_12345678Z_AD.pdf"},
      {"Anual", "Urtekoa", "12", "560_2016_0A_12345678Z_AD.pdf"},
  };
  DeclaracionPrueba declaracion = DeclaracionConocida();
  for (int idioma : {0, 1000}) {
    contexto().BaseIdioma = idioma;
    for (const Caso& c : casos) {
      const QString caption = QString::fromUtf8(idioma ? c.euskera : c.castellano);
      EXPECT_EQ(DigitosPeriodo560(caption), QString::fromLatin1(c.digitos)) << c.castellano;
      EXPECT_EQ(SalidaPdf560(QStringLiteral("/c"), 2016, caption, QStringLiteral("12345678Z"), QStringLiteral("AD")),
                QStringLiteral("/c/") + QString::fromLatin1(c.fichero));
    }
  }
  contexto().BaseIdioma = 0;
  // The NIF made safe for a file's name as in the name of a print file.
  EXPECT_EQ(SalidaPdf560(QStringLiteral("/c"), 2016, QStringLiteral("Anual"), QStringLiteral(" ../a\\b:c "),
                         QStringLiteral("BA")),
            QStringLiteral("/c/560_2016_0A_.._a_b_c_BA.pdf"));
  OpcionesPdf560 opciones = OpcionesConocidas(QStringLiteral("IN"));
  opciones.Periodicidad = QStringLiteral("Marzo");
  const std::vector<PalabraPdf> mes = PalabrasPdf(rellenar(declaracion, opciones));
  EXPECT_EQ(enSuSitio(mes, QStringLiteral("per1")) + enSuSitio(mes, QStringLiteral("per2")), QStringLiteral("03"));
  opciones.Periodicidad = QStringLiteral("Anual");
  const std::vector<PalabraPdf> anual = PalabrasPdf(rellenar(declaracion, opciones));
  EXPECT_EQ(enSuSitio(anual, QStringLiteral("per1")) + enSuSitio(anual, QStringLiteral("per2")), QStringLiteral("12"));
  opciones.Periodicidad = QStringLiteral("Semestre");
  EXPECT_TRUE(error(declaracion, opciones).contains(QStringLiteral("Semestre")));
}

// Copies a year's templates into a folder of the test's own.
QString copiarPlantillas(const QTemporaryDir& carpeta, int ejercicio) {
  const QString destino = carpeta.filePath(QStringLiteral("pdfs/%1").arg(ejercicio));
  QDir().mkpath(destino);
  for (const QString& ejemplar : {QStringLiteral("BO"), QStringLiteral("AD"), QStringLiteral("IN"), QStringLiteral("BA")})
    QFile::copy(PlantillaPdf560(RutaPdfsPrueba(), ejercicio, ejemplar), PlantillaPdf560(carpeta.filePath("pdfs"), ejercicio, ejemplar));
  return carpeta.filePath(QStringLiteral("pdfs"));
}

// A template whose page draws its content twice: every token stands twice.
void duplicarContenido(const QString& plantilla) {
  QPDF pdf;
  pdf.processFile(QFile::encodeName(plantilla).constData());
  QPDFPageObjectHelper pagina = QPDFPageDocumentHelper(pdf).getAllPages().front();
  QPDFObjectHandle contenido = pagina.getObjectHandle().getKey("/Contents");
  pagina.getObjectHandle().replaceKey("/Contents", QPDFObjectHandle::newArray({contenido, contenido}));
  // The writer keeps the name it is given until it writes.
  const QByteArray temporal = QFile::encodeName(plantilla) + ".tmp";
  QPDFWriter escritor(pdf, temporal.constData());
  escritor.write();
  QFile::remove(plantilla);
  QFile::rename(plantilla + ".tmp", plantilla);
}

// A missing year folder or template, a damaged template and a file that
// cannot be written are said naming the file, in the user's language;
// nothing is written and nothing opened.
TEST_F(Rellenado, FailuresNameTheFile) {
  QTemporaryDir plantillas;
  const QString ruta = copiarPlantillas(plantillas, 2016);
  QFile::remove(PlantillaPdf560(ruta, 2016, QStringLiteral("BA")));
  QFile basura(PlantillaPdf560(ruta, 2016, QStringLiteral("IN")));
  ASSERT_TRUE(basura.open(QIODevice::WriteOnly | QIODevice::Truncate));
  basura.write("no PDF (ano1) per1");
  basura.close();
  duplicarContenido(PlantillaPdf560(ruta, 2016, QStringLiteral("BO")));

  DeclaracionPrueba declaracion = DeclaracionConocida();
  DeclaracionPrueba sinPlantillas = DeclaracionConocida();
  sinPlantillas.campos["Ejercicio"] = Long(2014);
  const QString nativa = QDir::toNativeSeparators(ruta);
  for (int idioma : {0, 1000}) {
    contexto().BaseIdioma = idioma;
    SCOPED_TRACE(idioma);
    const QString carpeta = error(sinPlantillas, OpcionesConocidas(QStringLiteral("AD")), ruta);
    EXPECT_TRUE(carpeta.startsWith(idioma ? QStringLiteral("Ez dago ekitaldi honetako inprimakien karpeta")
                                          : QStringLiteral("No está la carpeta de formularios de este ejercicio")))
        << carpeta.toStdString();
    EXPECT_TRUE(carpeta.contains(nativa + QStringLiteral("/2014"))) << carpeta.toStdString();
    const QString falta = error(declaracion, OpcionesConocidas(QStringLiteral("BA")), ruta);
    EXPECT_TRUE(falta.startsWith(idioma ? QStringLiteral("Ez da aurkitu") : QStringLiteral("No se encuentra el formulario")));
    EXPECT_TRUE(falta.contains(nativa + QStringLiteral("/2016/Lor-560_BA.pdf"))) << falta.toStdString();
    const QString danado = error(declaracion, OpcionesConocidas(QStringLiteral("IN")), ruta);
    EXPECT_TRUE(danado.contains(idioma ? QStringLiteral("hondatuta") : QStringLiteral("dañado"))) << danado.toStdString();
    EXPECT_TRUE(danado.contains(QStringLiteral("Lor-560_IN.pdf")));
    const QString doble = error(declaracion, OpcionesConocidas(QStringLiteral("BO")), ruta);
    EXPECT_TRUE(doble.contains(idioma ? QStringLiteral("hondatuta") : QStringLiteral("dañado"))) << doble.toStdString();
    EXPECT_TRUE(doble.contains(QStringLiteral("Lor-560_BO.pdf")));
  }
  contexto().BaseIdioma = 0;
  EXPECT_TRUE(QDir(salidas_.path()).isEmpty());
  EXPECT_TRUE(abiertos_.empty());

  // A folder that is not there to write into.
  const QString salida = salidas_.filePath(QStringLiteral("falta/560_2016_2T_AD.pdf"));
  const auto valores = ValoresPdf560(declarante_, declaracion, OpcionesConocidas(QStringLiteral("AD")));
  try {
    RellenarPlantillaPDF(PlantillaPdf560(RutaPdfsPrueba(), 2016, QStringLiteral("AD")), salida, valores);
    ADD_FAILURE() << "written";
  } catch (const plataforma::Error& e) {
    EXPECT_TRUE(e.description().startsWith(QStringLiteral("No se ha podido escribir el fichero ") +
                                           QDir::toNativeSeparators(salida)))
        << e.description().toStdString();
  }
}

// Nothing to show the file: said naming it; the file stays written.
TEST_F(Rellenado, NoViewerIsSaid) {
  visor_ = false;
  DeclaracionPrueba declaracion = DeclaracionConocida();
  const QString descripcion = error(declaracion, OpcionesConocidas(QStringLiteral("AD")));
  const QString fichero = salidas_.filePath(QStringLiteral("560_2016_2T_12345678Z_AD.pdf"));
  EXPECT_TRUE(descripcion.contains(QDir::toNativeSeparators(fichero))) << descripcion.toStdString();
  EXPECT_TRUE(QFileInfo(fichero).isFile());
}

// A link put where the filled file goes is replaced, never followed; an
// earlier file of the same copy is replaced whole.
TEST_F(Rellenado, LinkAtTheFileIsNotFollowed) {
  QTemporaryDir otra;
  const QString victima = otra.filePath(QStringLiteral("victima"));
  QFile v(victima);
  ASSERT_TRUE(v.open(QIODevice::WriteOnly));
  v.write("intacta");
  v.close();
  const QString fichero = salidas_.filePath(QStringLiteral("560_2016_2T_12345678Z_AD.pdf"));
  ASSERT_TRUE(QFile::link(victima, fichero));
  DeclaracionPrueba declaracion = DeclaracionConocida();
  rellenar(declaracion, OpcionesConocidas(QStringLiteral("AD")));
  EXPECT_FALSE(QFileInfo(fichero).isSymLink());
  ASSERT_TRUE(v.open(QIODevice::ReadOnly));
  EXPECT_EQ(v.readAll(), QByteArray("intacta"));
  declaracion.campos["BaseImp"] = 4.0;
  rellenar(declaracion, OpcionesConocidas(QStringLiteral("AD")));
  EXPECT_EQ(enSuSitio(PalabrasPdf(fichero), QStringLiteral("BASEIMPO12301BI")), QStringLiteral("4,00"));
  EXPECT_EQ(QDir(salidas_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The print job's copy: filled into the user's folder and opened; a failure is
// said in a message and the job goes on.
TEST_F(Rellenado, PrintJobCopy) {
  const QString rutaPdfs = contexto().RutaPdfs;
  contexto().RutaPdfs = RutaPdfsPrueba() + u'/';
  DeclaracionPrueba declaracion = DeclaracionConocida();
  std::vector<QUrl> abiertos;
  const auto abrir = [&](const QUrl& url) {
    abiertos.push_back(url);
    return true;
  };
  const CopiaPdf560 abierta =
      ImprimirPDF560(declarante_, declaracion, OpcionesConocidas(QStringLiteral("IN")), CarpetaPdf560(), abrir);
  EXPECT_EQ(abierta.estado, CopiaPdf560::Abierta);
  ASSERT_EQ(abiertos.size(), 1u);
  EXPECT_EQ(abiertos[0].toLocalFile(), CarpetaPdf560() + QStringLiteral("/560_2016_2T_12345678Z_IN.pdf"));
  EXPECT_EQ(abierta.fichero, abiertos[0].toLocalFile());
  EXPECT_TRUE(QFileInfo(abiertos[0].toLocalFile()).isFile());

  // No viewer: the copy is filled and answered with its file, and nothing is said yet.
  const CopiaPdf560 sinVisor = ImprimirPDF560(declarante_, declaracion, OpcionesConocidas(QStringLiteral("AD")),
                                              salidas_.path(), [](const QUrl&) { return false; });
  EXPECT_EQ(sinVisor.estado, CopiaPdf560::SinVisor);
  EXPECT_EQ(sinVisor.fichero, salidas_.path() + QStringLiteral("/560_2016_2T_12345678Z_AD.pdf"));
  EXPECT_TRUE(QFileInfo(sinVisor.fichero).isFile());

  declaracion.campos["Ejercicio"] = Long(2099);
  QString mensaje;
  SiSeAbre<> respuesta("frmZunoMsgBox", [&](QWidget* w) {
    auto* caja = static_cast<frmZunoMsgBox*>(w);
    mensaje = TextoDelMensaje(caja);
    caja->Aceptar();
  });
  EXPECT_EQ(ImprimirPDF560(declarante_, declaracion, OpcionesConocidas(QStringLiteral("IN")), CarpetaPdf560(), abrir).estado,
            CopiaPdf560::Fallida);
  EXPECT_TRUE(respuesta.vista());
  EXPECT_TRUE(mensaje.contains(QStringLiteral("2099"))) << mensaje.toStdString();
  EXPECT_EQ(abiertos.size(), 1u);

  // The forms no viewer showed: one message naming their folder and each of them.
  QString aviso;
  SiSeAbre<> otra("frmZunoMsgBox", [&](QWidget* w) {
    auto* caja = static_cast<frmZunoMsgBox*>(w);
    aviso = TextoDelMensaje(caja);
    caja->Aceptar();
  });
  AvisarSinVisor({QStringLiteral("/tmp/x/560_2016_2T_AD.pdf"), QStringLiteral("/tmp/x/560_2016_2T_IN.pdf")});
  EXPECT_TRUE(otra.vista());
  EXPECT_TRUE(aviso.contains(QStringLiteral("/tmp/x")) && aviso.contains(QStringLiteral("560_2016_2T_AD.pdf")) &&
              aviso.contains(QStringLiteral("560_2016_2T_IN.pdf")))
      << aviso.toStdString();
  contexto().RutaPdfs = rutaPdfs;
  QFile::remove(abierta.fichero);
}

// Texts in the page's fonts: accents in the code page, the string's own
// delimiters and backslash escaped.
TEST(TextoPdf, LiteralEscapesAndEncodes) {
  EXPECT_EQ(textopdf::Literal(QStringLiteral("Iñaki (Hijos) \\ €")), QByteArray("(I\\361aki \\(Hijos\\) \\\\ \\200)"));
  EXPECT_EQ(textopdf::Literal(QStringLiteral("ÁÉÍÓÚÜáéíóúü")), QByteArray("(\\301\\311\\315\\323\\332\\334\\341\\351\\355\\363\\372\\374)"));
  EXPECT_EQ(textopdf::Literal(QStringLiteral("a\nb")), QByteArray("(a\\012b)"));
  EXPECT_EQ(textopdf::Literal(QStringLiteral("Ł")), QByteArray("(?)"));
}

}  // namespace
