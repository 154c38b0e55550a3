/*
 * Fills the PDF template of a 560 return by exchanging marker strings in its page content for
 * values read from the declarant and the return. ValoresPdf560 builds the list of markers and
 * values, Rellenado swaps them while qpdf passes the pages through it, and the result is written
 * only after each marker has been found exactly once. RellenarPdf560 and ImprimirPDF560 share that
 * path and then hand the file to the `abrir` callback: the first throws when something fails, the
 * second shows the message and answers a state.
 */
#include "printing/FormularioPdf560.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <string>

#include "servicios/FicherosPrograma.h"
#include "printing/NombreImpreso.h"
#include "printing/TextoPdf.h"
#include "servicios/CarpetaPropia.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"
#include "servicios/Cadenas.h"
#include "servicios/cZunoGeneral.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

const QString PatronImporte = QStringLiteral("#,###,###,###,##0.00");
const QString PatronTipoMWh = QStringLiteral("#0.00000");
// The advance of a character of the fixed-pitch font, in thousandths of its size.
constexpr int AvanceFijo = 600;

// Error numbers of the platform's file errors.
constexpr long FicheroNoEncontrado = 53;
constexpr long ErrorAccesoFichero = 75;
constexpr long RutaNoEncontrada = 76;
constexpr long FormatoNoValido = 321;

plataforma::Error fallo(long numero, const QString& descripcion) {
  return plataforma::Error(numero, TituloAplicacion, descripcion);
}

QString nativa(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

// Members are looked up by name at run time, so a misspelt field name still compiles and shows up
// only when a form is filled.
Variant leer(com::Objeto& registro, const char* campo) {
  return registro.invocar(QString::fromLatin1(campo), com::Invocacion::Llamada, {});
}

// The value written with the pattern; the empty text when it is zero.
QString conPatron(const Variant& valor, const QString& patron) {
  const Variant v = CB(valor);
  return v.toString().isEmpty() ? QString() : Formato(v, patron);
}

QString importe(com::Objeto& declaracion, const char* campo) { return conPatron(leer(declaracion, campo), PatronImporte); }

// The rate per megawatt-hour of a base, shown only for a base above zero.
QString tipoMWh(com::Objeto& declaracion, const char* base, const char* tipo) {
  return leer(declaracion, base).toDouble() > 0 ? conPatron(leer(declaracion, tipo), PatronTipoMWh) : QString();
}

// The presentation date as "yyyy/mm/dd -- dd/mm/yyyy".
QString fechas(const QString& fecha) {
  // The date is split as a yyyymmdd number: 20240315 gives 2024, 3 and 15, printed as "2024/03/15
  // -- 15/03/2024". A day that does not exist, such as 20240230, is refused below.
  const Long numero = gGeneral().StringToLong(fecha);
  const QDate dia(numero / 10000, numero / 100 % 100, numero % 100);
  if (numero <= 0 || !dia.isValid())
    throw fallo(plataforma::errores::TiposNoCoinciden,
                IDI(QStringLiteral("La fecha de presentación %1 no es una fecha válida."),
                    QStringLiteral("%1 aurkezpen-data ez da data zuzena."))
                    .arg(fecha));
  return dia.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" -- ") + dia.toString(QStringLiteral("dd/MM/yyyy"));
}

QString domicilio(com::Objeto& declarante) {
  QStringList partes;
  for (const char* campo : {"Domicilio", "Numero", "Piso", "Mano", "Letra", "Munici", "Provin"})
    partes << leer(declarante, campo).toString();
  // An empty part still leaves its separating space.
  return partes.join(u' ');
}

QByteArray reemplazo(const ValorFicha& v, bool enArreglo) {
  // The marker's own length is the width of its field, so lengthening a marker in the template
  // widens the padding too.
  const qsizetype largo = qstrlen(v.ficha);
  // Right-aligned values are padded on the left up to that width, which lines them up because the
  // font has a fixed pitch. An empty value still replaces the marker, so the marker never stays
  // printed on the form.
  const QString texto = v.derecha ? v.valor.rightJustified(largo, u' ') : v.valor;
  QByteArray cadena = textopdf::Literal(texto);
  // In a PDF text array a positive number moves the next string left, in thousandths of the font
  // size. A value of 17 characters in a field of 15 gets 2 × 600 = 1200 before it, so its right
  // edge stays in place. Outside an array such a number is not allowed, and a long value runs on
  // to the right.
  if (v.derecha && enArreglo && texto.size() > largo)
    cadena.prepend(QByteArray::number((texto.size() - largo) * AvanceFijo) + ' ');
  return cadena;
}

// Replaces each string of the page content that is a token by its value, in
// one pass: what it writes is never read again.
class Rellenado final : public QPDFObjectHandle::TokenFilter {
 public:
  explicit Rellenado(const std::vector<ValorFicha>& valores) {
    // The map keeps pointers into `valores`, so that vector must outlive the filter and stay
    // unchanged. If a marker is listed twice, the first entry is the one used.
    for (const ValorFicha& v : valores) fichas_.emplace(v.ficha, Ficha{&v, 0});
  }

  void handleToken(const QPDFTokenizer::Token& token) override {
    // Read before `anterior_` is updated, so it tells whether this token comes straight after the
    // opening bracket, the only place where the shift can be put in front.
    const bool enArreglo = anterior_ == QPDFTokenizer::tt_array_open;
    // Spaces and comments are passed over, so "[ (marker)" counts as directly after the bracket
    // too.
    if (token.getType() != QPDFTokenizer::tt_space && token.getType() != QPDFTokenizer::tt_comment)
      anterior_ = token.getType();
    if (token.getType() == QPDFTokenizer::tt_string) {
      // The comparison is with the decoded string, and the whole of it must be the marker; a
      // marker inside a longer text is not replaced.
      if (const auto f = fichas_.find(token.getValue()); f != fichas_.end()) {
        // One filter serves all the pages, so the count covers the whole document.
        ++f->second.veces;
        write(reemplazo(*f->second.valor, enArreglo).toStdString());
        return;
      }
    }
    writeToken(token);
  }

  // The first token not found exactly once in the template; empty when each was.
  QString fichaMal() const {
    // The map is sorted, so with several wrong markers the one named is the first in byte order,
    // not the first on the page.
    for (const auto& [ficha, f] : fichas_)
      if (f.veces != 1) return QString::fromStdString(ficha);
    return {};
  }

 private:
  struct Ficha {
    const ValorFicha* valor;
    int veces;
  };
  std::map<std::string, Ficha> fichas_;
  QPDFTokenizer::token_type_e anterior_ = QPDFTokenizer::tt_bad;
};

plataforma::Error danado(const QString& plantilla, const QString& detalle) {
  return fallo(FormatoNoValido, IDI(QStringLiteral("El formulario %1 está dañado (%2)."),
                                    QStringLiteral("%1 inprimakia hondatuta dago (%2)."))
                                    .arg(nativa(plantilla), detalle));
}

plataforma::Error noEscrito(const QString& salida, const QString& causa) {
  return fallo(ErrorAccesoFichero, IDI(QStringLiteral("No se ha podido escribir el fichero %1 (%2)."),
                                       QStringLiteral("Ezin izan da %1 fitxategia idatzi (%2)."))
                                       .arg(nativa(salida), causa));
}

void comprobarPlantilla(const QString& plantilla) {
  const QFileInfo fichero(plantilla);
  // The folder is tested before the file, so that a missing year is reported as such and not as
  // one missing form.
  if (!fichero.dir().exists())
    throw fallo(RutaNoEncontrada, IDI(QStringLiteral("No está la carpeta de formularios de este ejercicio: %1"),
                                      QStringLiteral("Ez dago ekitaldi honetako inprimakien karpeta: %1"))
                                      .arg(nativa(fichero.path())));
  if (!fichero.isFile())
    throw fallo(FicheroNoEncontrado, IDI(QStringLiteral("No se encuentra el formulario %1."),
                                         QStringLiteral("Ez da aurkitu %1 inprimakia."))
                                         .arg(nativa(plantilla)));
}

// The template with its tokens replaced, as qpdf writes it.
std::shared_ptr<Buffer> rellenado(const QString& plantilla, const std::vector<ValorFicha>& valores) {
  Rellenado filtro(valores);
  std::shared_ptr<Buffer> bytes;
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(QFile::encodeName(plantilla).constData());
    for (QPDFPageObjectHelper& pagina : QPDFPageDocumentHelper(pdf).getAllPages()) {
      Pl_Buffer contenido("contenido");
      // The page's content passes through the filter into memory, and the page then receives it as
      // a single new stream.
      pagina.filterContents(&filtro, &contenido);
      const std::shared_ptr<Buffer> nuevo = contenido.getBufferSharedPointer();
      pagina.getObjectHandle().replaceKey(
          "/Contents", QPDFObjectHandle::newStream(
                           &pdf, std::string(reinterpret_cast<const char*>(nuevo->getBuffer()), nuevo->getSize())));
    }
    QPDFWriter escritor(pdf);
    // The output stays in memory, so nothing reaches the disk before the markers have been
    // checked.
    escritor.setOutputMemory();
    escritor.write();
    bytes = escritor.getBufferSharedPointer();
  } catch (const std::exception& e) {
    // Any failure of qpdf, in reading or in writing, is reported as a damaged template with its
    // own text as the detail.
    throw danado(plantilla, QString::fromLocal8Bit(e.what()));
  }
  // Counts are complete only after the last page. A marker missing or repeated rejects the whole
  // form, so no file comes out with a blank or doubled field.
  if (const QString ficha = filtro.fichaMal(); !ficha.isEmpty())
    throw danado(plantilla, IDI(QStringLiteral("la marca %1 no está una sola vez"),
                                QStringLiteral("%1 marka ez dago behin bakarrik"))
                                .arg(ficha));
  return bytes;
}

// Writes the file whole beside it and puts it in place of `salida`
// (FicheroEntero.h): a link found there is replaced, never followed.
void escribir(const QString& salida, const Buffer& bytes) {
  // The array only points at the buffer's bytes without copying them, so `bytes` must live until
  // the write ends.
  const QByteArray datos = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.getBuffer()),
                                                   static_cast<qsizetype>(bytes.getSize()));
  // Zero means written; another value is the system's error number, turned into text for the
  // message.
  if (const int error = EscribirEntero(salida, datos)) throw noEscrito(salida, MotivoSistema(error));
}

}  // namespace

QString DigitosPeriodo560(const QString& periodicidad) {
  // The answer has two characters here, because they fill the separate boxes per1 and per2: the
  // first character of the period and a "T", such as "1T".
  if (ObtenerPediodicidad(periodicidad) == u"2") return periodicidad.left(1) + u'T';
  const QString periodo = ObtenerPeriodo(periodicidad);
  if (periodo == u"Error")
    throw fallo(plataforma::errores::TiposNoCoinciden,
                IDI(QStringLiteral("El periodo %1 no es un periodo de la declaración."),
                    QStringLiteral("%1 aldia ez da aitorpenaren aldia."))
                    .arg(periodicidad));
  // Other periods are padded to two digits, 3 becoming "03".
  return Formato(periodo.toInt(), QStringLiteral("00"));
}

std::vector<ValorFicha> ValoresPdf560(com::Objeto& declarante, com::Objeto& declaracion, const OpcionesPdf560& opciones) {
  const QString ejercicio = leer(declaracion, "Ejercicio").toString();
  const QString periodo = DigitosPeriodo560(opciones.Periodicidad);
  // The third field, when true, aligns the value to the right. The order of the list does not
  // matter, since the filter looks markers up by name, but each one must be in the template. That
  // is why SINING is added only for the copy "BA". A year 2024 is split into 2, 0, 2 and 4, one
  // digit per box.
  std::vector<ValorFicha> valores = {
      {"FECHAPRESENTACION", fechas(opciones.FechaPresentacion)},
      {"DNI123DNI", leer(declarante, "NIF").toString()},
      {"Nombre", leer(declarante, "Nombre").toString()},
      {"ES000PPXXNNND", leer(declaracion, "CAE").toString()},
      {"Direccion", domicilio(declarante)},
      {"ano1", ejercicio.mid(0, 1)},
      {"ano2", ejercicio.mid(1, 1)},
      {"ano3", ejercicio.mid(2, 1)},
      {"ano4", ejercicio.mid(3, 1)},
      {"per1", periodo.mid(0, 1)},
      {"per2", periodo.mid(1, 1)},
      {"BASEIMPO12301BI", importe(declaracion, "BaseImp"), true},
      {"BASEREUCC1230BR", importe(declaracion, "Reducci"), true},
      {"BASELIQU12301BL", importe(declaracion, "BaseLiq"), true},
      {"BASETIPO12301TI", CB(leer(declaracion, "Tipo")).toString(), true},
  };
  // The no-payment mark of the bank copy: the return's total quota is zero.
  if (opciones.Ejemplar == u"BA")
    valores.push_back({"SINING", CB(leer(declaracion, "CuotaIntTotal")).toString().isEmpty() ? QStringLiteral("X")
                                                                                              : QStringLiteral(" ")});
  // The rates per megawatt-hour depend on their base: with a base of zero the field is left blank
  // even if the return holds a rate.
  valores.insert(valores.end(), {
                                    {"BASEINT123012CI", importe(declaracion, "CuoInt"), true},
                                    {"BIMWH12301BIMWH", importe(declaracion, "BaseImpInd"), true},
                                    {"CUOTAMWH1234CUM", importe(declaracion, "BaseImpOtr"), true},
                                    {"TIPWH12301BITIP", tipoMWh(declaracion, "BaseImpInd", "TipoInd"), true},
                                    {"BASEINT12301CIN", tipoMWh(declaracion, "BaseImpOtr", "TipoOtr"), true},
                                    {"CUOTAINT2301TOT", importe(declaracion, "CuotaIntInd"), true},
                                    {"CUOTAINT1234TOT", importe(declaracion, "CuotaIntOtr"), true},
                                    {"CUOTAINTTOT1234", importe(declaracion, "CuotaIntTotal"), true},
                                });
  return valores;
}

QString PlantillaPdf560(const QString& rutaPdfs, Long ejercicio, const QString& ejemplar) {
  // For 2024 and the copy "BA" this gives "2024/Lor-560_BA.pdf" under the PDF folder; cleanPath
  // removes a doubled slash when the folder already ends in one.
  return QDir::cleanPath(rutaPdfs + QStringLiteral("/%1/Lor-560_%2.pdf").arg(ejercicio).arg(ejemplar));
}

QString SalidaPdf560(const QString& carpeta, Long ejercicio, const QString& periodicidad, const QString& nif,
                     const QString& ejemplar) {
  return QDir::cleanPath(carpeta + u'/' + NombreImpreso(QStringLiteral("560"), ejercicio, periodicidad, nif, ejemplar));
}

QString CarpetaPdf560() { return CarpetaPropia(QStringLiteral("Impresos")); }

void RellenarPlantillaPDF(const QString& plantilla, const QString& salida, const std::vector<ValorFicha>& valores) {
  // Tested first, so that a form that is not there gets its own message instead of being reported
  // as damaged by qpdf.
  comprobarPlantilla(plantilla);
  // The filled buffer is complete before `escribir` starts, so a template that fails leaves an
  // earlier output file untouched.
  escribir(salida, *rellenado(plantilla, valores));
}

bool AbrirEnEscritorio(const QUrl& documento) { return QDesktopServices::openUrl(documento); }

namespace {

// Fills the copy's form from the PDF folder into `carpeta`; answers the filled file.
QString rellenarCopia(com::Objeto& declarante, com::Objeto& declaracion, const OpcionesPdf560& opciones,
                      const QString& rutaPdfs, const QString& carpeta) {
  const Long ejercicio = leer(declaracion, "Ejercicio").toLong();
  // A wrong date or period throws here, before the template is opened or anything is written.
  const std::vector<ValorFicha> valores = ValoresPdf560(declarante, declaracion, opciones);
  const QString salida =
      SalidaPdf560(carpeta, ejercicio, opciones.Periodicidad, leer(declarante, "NIF").toString(), opciones.Ejemplar);
  // Tested after the path is built, because the message gives the file's name, and before writing,
  // because with an empty folder the path would start at the root.
  if (carpeta.isEmpty())
    throw noEscrito(QFileInfo(salida).fileName(), IDI(QStringLiteral("no hay una carpeta solo del usuario"),
                                                      QStringLiteral("ez dago erabiltzailearen karpeta propiorik")));
  RellenarPlantillaPDF(PlantillaPdf560(rutaPdfs, ejercicio, opciones.Ejemplar), salida, valores);
  return salida;
}

}  // namespace

QString RellenarPdf560(com::Objeto& declarante, com::Objeto& declaracion, const OpcionesPdf560& opciones,
                       const QString& rutaPdfs, const QString& carpeta, const AbrirDocumento& abrir) {
  const QString salida = rellenarCopia(declarante, declaracion, opciones, rutaPdfs, carpeta);
  // The file is already written at this point and stays on disk although the error is thrown.
  if (!abrir(QUrl::fromLocalFile(salida)))
    throw fallo(ErrorAccesoFichero, IDI(QStringLiteral("No hay ningún visor de PDF en el escritorio para abrir el fichero %1."),
                                        QStringLiteral("Ez dago PDF ikustailerik mahaigainean %1 fitxategia irekitzeko."))
                                        .arg(nativa(salida)));
  return salida;
}

CopiaPdf560 ImprimirPDF560(com::Objeto& declarante, com::Objeto& declaracion, const OpcionesPdf560& opciones,
                           const QString& carpeta, const AbrirDocumento& abrir) {
  try {
    const QString salida = rellenarCopia(declarante, declaracion, opciones, contexto().RutaPdfs, carpeta);
    // Without a viewer the copy still counts as made: its path goes back with SinVisor, so a
    // caller can gather several and report them together through AvisarSinVisor.
    return {abrir(QUrl::fromLocalFile(salida)) ? CopiaPdf560::Abierta : CopiaPdf560::SinVisor, salida};
  } catch (const plataforma::Error& e) {
    Mensaje(e.description(), TituloAplicacion, true);
    // Only the platform's errors end here, already shown to the user, so the caller need not
    // repeat the message; other exceptions go on to the caller.
    return {CopiaPdf560::Fallida, {}};
  }
}

void AvisarSinVisor(const QStringList& ficheros) {
  if (ficheros.isEmpty()) return;
  QStringList nombres;
  for (const QString& f : ficheros) nombres << QFileInfo(f).fileName();
  // One message covers all the files. The folder shown is that of the first, so the list should
  // hold files of a single folder.
  Mensaje(IDI(QStringLiteral("No hay ningún visor de PDF en el escritorio para abrir los impresos. Se han guardado en la "
                             "carpeta %1:\n%2"),
              QStringLiteral("Ez dago PDF ikustailerik mahaigainean inprimakiak irekitzeko. %1 karpetan gorde dira:\n%2"))
              .arg(nativa(QFileInfo(ficheros.first()).absolutePath()), nombres.join(u'\n')),
          TituloAplicacion, true);
}
