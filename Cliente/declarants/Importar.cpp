#include "declarants/Importar.h"

#include <QCheckBox>
#include <QFile>
#include <algorithm>

#include "com/Biblioteca.h"
#include "declarants/CAE.h"
#include "declarants/Exportar.h"
#include "declarants/cZunoDeclarante.h"
#include "servicios/Cadenas.h"
#include "variant/VariantArray.h"
#include "ventanas/Errores.h"
#include "ventanas/Formulario.h"
#include "ventanas/frmZunoMsgBox.h"

using plataforma::VariantArray;

namespace {

// The log's messages by error code: Spanish, Basque. Code 0 is ours, for a
// line too short to hold the fields of a declarant.
struct MensajeLog {
  int codigo;
  const char* castellano;
  const char* euskera;
};
constexpr MensajeLog mensajes[] = {
    {0, "La línea tiene %1 caracteres y un declarante ocupa 140: no se puede leer",
     "Lerroak %1 karaktere ditu eta aitortzaile batek 140 hartzen ditu: ezin da irakurri"},
    {1, "El NIF es erróneo o carece de dígito de control", "IFZ okerra da edo kontrol-digitua falta zaio"},
    {2, "Falta el nombre del declarante", "Aitortzailearen izena falta da"},
    {4, "Falta el nombre de la provincia", "Probintziaren izena falta da"},
    {6, "El código postal no coincide con el código de provincia",
     "Posta-kodea ez dator bat probintziaren kodearekin"},
    {7, "Falta el nombre del municipio", "Udalerriaren izena falta da"},
    {8, "Falta el nombre de la vía pública", "Kalearen izena falta da"},
    {9, "El número de la vivienda debe ser numérico", "Zenbakia eremuak zenbakizkoa izan behar du"},
    {10, "El Código de Provincia debe ser numérico", "Probintziaren Kodea eremuak zenbakizkoa izan behar du"},
    {11, "El Código Postal debe ser numérico", "Posta-Kodea eremuak zenbakizkoa izan behar du"},
    {12, "El Prefijo debe ser numérico", "Telefonoaren Aurrezenbakia eremuak zenbakizkoa izan behar du"},
    {13, "El Número de Teléfono debe ser numérico", "Telefono-Zenbakia eremuak zenbakizkoa izan behar du"},
    {15, "El código de municipio debe ser numérico.", "Udalerriaren kodea numerikoa izan behar da."},
};
constexpr int LineaCorta = 0;

QString mensajeLog(int codigo) {
  for (const MensajeLog& m : mensajes)
    if (m.codigo == codigo) return QString::fromUtf8(contexto().BaseIdioma ? m.euskera : m.castellano);
  return {};
}

// The fields of a line at their places, as read: nothing trimmed.
QStringList LeerRegistro(const QString& linea) {
  QStringList campos;
  for (const CampoFichero& c : CamposFichero) campos << linea.mid(c.inicio - 1, c.ancho);
  return campos;
}

// The error codes of a record, in the order of its fields.
QList<int> Validar(const QStringList& r, com::Referencia& miscelaneos) {
  QList<int> e;
  const auto campo = [&](std::size_t k) -> const QString& { return r[static_cast<qsizetype>(k)]; };
  const auto vacio = [&](std::size_t k) {
    return std::all_of(campo(k).begin(), campo(k).end(), [](QChar c) { return c.isSpace(); });
  };
  const auto cifras = [&](std::size_t k) { return EsNumerico(campo(k)); };
  if (!miscelaneos.llamar(QStringLiteral("ValidaNifCif"), {campo(IndiceCampo("NIF"))}).toBool()) e << 1;
  if (vacio(IndiceCampo("Nombre"))) e << 2;
  if (vacio(IndiceCampo("Siglas"))) e << 8;
  if (vacio(IndiceCampo("ViaPublica"))) e << 8;
  if (!cifras(IndiceCampo("Numero"))) e << 9;
  if (!cifras(IndiceCampo("Provincia"))) e << 10;
  if (vacio(IndiceCampo("Provincia"))) e << 4;
  if (!cifras(IndiceCampo("CP"))) e << 11;
  else if (cifras(IndiceCampo("Provincia")) && campo(IndiceCampo("CP")).left(2) != campo(IndiceCampo("Provincia")))
    e << 6;
  if (!cifras(IndiceCampo("CM"))) e << 15;
  if (vacio(IndiceCampo("Municipio"))) e << 7;
  if (!cifras(IndiceCampo("Prefijo"))) e << 12;
  if (!cifras(IndiceCampo("Telefono"))) e << 13;
  return e;
}

// The labels of the fields, the second row of the record of a line.
const std::array<QString, CamposFichero.size()>& Etiquetas() {
  static const std::array<QString, CamposFichero.size()> etiquetas = [] {
    std::array<QString, CamposFichero.size()> e;
    for (std::size_t k = 0; k < e.size(); ++k) e[k] = QString::fromLatin1(CamposFichero[k].nombre);
    return e;
  }();
  return etiquetas;
}

// The lines of the file: each ends at CR LF, a lone CR or a lone LF.
QStringList Lineas(const QByteArray& contenido) {
  QStringList lineas = DeWindows1252(contenido).replace(QLatin1String("\r\n"), QLatin1String("\n"))
                           .replace(u'\r', u'\n').split(u'\n');
  if (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.removeLast();
  return lineas;
}

struct Contadores {
  Long importados = 0, incorrectos = 0, sustituidos = 0, ignorados = 0;
};

class Importacion {
 public:
  Importacion(const Formulario& ventana, QIODevice& log, Contadores& contadores)
      : contadores(contadores),
        automatico_(ventana.control<QCheckBox>(u"chkAutomatico")->isChecked()),
        fondo_(ventana.control(u"shpFondo")),
        barra_(ventana.control(u"shpBarra")),
        log_(log),
        miscelaneos_(com::Biblioteca::crearObjeto(QStringLiteral("SvrOrtuLib.cMiscelaneos"))),
        declarantes_(ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"), BaseDatos::Modificacion)) {}

  // All the lines go in one transaction: a failure or a crash stores none of them.
  void ImportarDeclarantes(const QStringList& lineas) {
    declarantes_.llamar(QStringLiteral("IniciarImportacion"));
    try {
      for (qsizetype i = 0; i < lineas.size(); ++i) {
        importarLinea(lineas[i], static_cast<int>(i) + 1);
        barra_->resize(static_cast<int>(fondo_->width() * (i + 1) / lineas.size()), barra_->height());
      }
    } catch (...) {
      declarantes_.llamar(QStringLiteral("TerminarImportacion"), {false});
      throw;
    }
    declarantes_.llamar(QStringLiteral("TerminarImportacion"), {true});
  }

  Contadores& contadores;

 private:
  void importarLinea(const QString& linea, int numero) {
    const QStringList registro = LeerRegistro(linea);
    if (linea.size() < LongitudLinea) {
      ++contadores.incorrectos;
      escribir(numero, registro[0], mensajeLog(LineaCorta).arg(linea.size()));
      return;
    }
    const QList<int> errores = Validar(registro, miscelaneos_);
    if (!errores.isEmpty()) {
      ++contadores.incorrectos;
      for (int codigo : errores) escribir(numero, registro[0], mensajeLog(codigo));
      return;
    }
    const QString nif = registro[0].trimmed();
    const Long codigo = declarantes_.llamar(QStringLiteral("NifRepetido"), {nif}).toLong();
    if (codigo == 0) {
      ++contadores.importados;
    } else if (automatico_ || Mensaje(CadenaIdioma(122) + nif + CadenaIdioma(123), CadenaIdioma(16), false) == 1) {
      ++contadores.sustituidos;
    } else {
      ++contadores.ignorados;
      return;
    }
    VariantArray record(0, 17, 0, 1);
    for (qsizetype k = 0; k < registro.size(); ++k) {
      record(static_cast<int>(k) + 1, 0) = registro[k].trimmed();
      record(static_cast<int>(k) + 1, 1) = Etiquetas()[static_cast<std::size_t>(k)];
    }
    gImportaciones().vBufferImportados = record;
    gImportaciones().ImportarDeclarante(codigo);
  }

  void escribir(int numero, const QString& nif, const QString& mensaje) {
    const QString linea = contexto().BaseIdioma ? QStringLiteral("Lerroa %1 - IFK %2: %3\r\n")
                                                : QStringLiteral("Linea %1 - NIF %2: %3\r\n");
    log_.write(linea.arg(numero).arg(nif, mensaje).toUtf8());
  }

  bool automatico_;
  QWidget* fondo_;
  QWidget* barra_;
  QIODevice& log_;
  com::Referencia miscelaneos_;
  com::Referencia declarantes_;
};

}  // namespace

void cZunoImportaciones::ImportarDeclarante(Long codigo) {
  plataforma::conUbicacion(QStringLiteral("cDeclarante.ImportarDeclarante\r\n"), [&] {
    if (codigo != 0) vBufferImportados.array()(0, 0) = codigo;
    std::vector<Variant> argumentos{vBufferImportados};
    ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"), BaseDatos::Modificacion)
        .llamarRef(QStringLiteral("ImportarDte"), argumentos);
  });
}

bool Import(const QString& ruta, const Formulario& ventana) {
  QStringList lineas;
  QFile log(contexto().CarpetaPrograma + u'/' + NombreLogImportacion);
  try {
    QFile fichero(ruta);
    if (!fichero.exists()) {
      Mensaje(CadenaIdioma(139), CadenaIdioma(16), true);
      return false;
    }
    if (!fichero.open(QIODevice::ReadOnly))
      throw plataforma::Error(75, QStringLiteral("Importacion"), fichero.errorString() + QStringLiteral(": ") + ruta);
    lineas = Lineas(fichero.readAll());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw plataforma::Error(75, QStringLiteral("Importacion"), log.errorString() + QStringLiteral(": ") + log.fileName());
  } catch (const plataforma::Error& e) {
    ShowError(QStringLiteral("Importacion"), QStringLiteral("Importacion.Import"), e.description());
    return false;
  }
  if (!lineas.isEmpty()) {
    ventana.control(u"shpFondo")->show();
    ventana.control(u"shpBarra")->resize(0, ventana.control(u"shpBarra")->height());
    ventana.control(u"shpBarra")->show();
  }
  Contadores c;
  ManejarEvento(QStringLiteral("Importacion"), QStringLiteral("Importacion.ImportarDeclarantes"),
                [&] { Importacion(ventana, log, c).ImportarDeclarantes(lineas); });
  gDeclarante().setModificado(false);
  VariantArray resultado(0, 8);
  const Long cuentas[] = {c.importados, c.incorrectos, c.sustituidos, c.ignorados,
                          c.importados + c.incorrectos + c.sustituidos + c.ignorados, 0, 0, 0, 0};
  for (int k = 0; k <= 8; ++k) resultado(k) = cuentas[k];
  gImportaciones().vBufferImportados = resultado;
  return true;
}
