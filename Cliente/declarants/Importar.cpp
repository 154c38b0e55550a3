#include "declarants/Importar.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "com/Biblioteca.h"
#include "declarants/CAE.h"
#include "declarants/Exportar.h"
#include "declarants/cZunoDeclarante.h"
#include "servicios/Cadenas.h"
#include "servicios/FicherosPrograma.h"
#include "servicios/SinEnlace.h"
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
constexpr long ValorRepetido = 3022;  // the database's own number for a NIF stored twice

QString mensajeLog(int codigo) {
  for (const MensajeLog& m : mensajes)
    if (m.codigo == codigo) return QString::fromUtf8(contexto().BaseIdioma ? m.euskera : m.castellano);
  return {};
}

// The fields of a line at their places, as read: nothing trimmed.
QStringList LeerRegistro(const QString& linea) {
  QStringList campos;
  campos.reserve(static_cast<qsizetype>(CamposFichero.size()));
  for (const CampoFichero& c : CamposFichero) campos << linea.mid(c.inicio - 1, c.ancho);
  return campos;
}

// The value of a field handed to the library: as read, without the blanks
// that pad it to its width. The NIF and the street-type code, which are
// looked up, lose the blanks in front as well.
QString valorGuardado(std::size_t campo, const QString& leido) {
  if (campo == IndiceCampo("NIF") || campo == IndiceCampo("Siglas")) return leido.trimmed();
  qsizetype fin = leido.size();
  while (fin > 0 && leido[fin - 1] == u' ') --fin;
  return leido.left(fin);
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

// A line that passed its checks, to be stored.
struct LineaRevisada {
  int numero;            // in the file, from 1
  QStringList registro;  // its fields as read
  bool sustituir;        // may replace the declarant that holds its NIF
};

// The start of a log line: line number and NIF field as read.
QString principioLog(int numero, const QString& nif) {
  return (contexto().BaseIdioma ? QStringLiteral("Lerroa %1 - IFK %2: ") : QStringLiteral("Linea %1 - NIF %2: "))
      .arg(numero)
      .arg(nif);
}

QString nadaImportado() {
  return contexto().BaseIdioma ? QStringLiteral("Ez da aitortzailerik inportatu; datu-basea zegoen bezala dago.")
                               : QStringLiteral("No se ha importado ningún declarante; la base de datos queda como estaba.");
}

class Importacion {
 public:
  Importacion(const Formulario& ventana, QIODevice& log)
      : automatico_(ventana.control<QCheckBox>(u"chkAutomatico")->isChecked()),
        fondo_(ventana.control(u"shpFondo")),
        barra_(ventana.control(u"shpBarra")),
        log_(log),
        miscelaneos_(com::Biblioteca::crearObjeto(QStringLiteral("SvrOrtuLib.cMiscelaneos"))),
        declarantes_(ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"))) {}

  // Checks every line and logs the wrong ones. Whether a NIF that the
  // database or an earlier line holds may be replaced is asked here, before
  // any transaction holds the database. Answers the lines to store.
  std::vector<LineaRevisada> Revisar(const QStringList& lineas) {
    QSet<QString> conocidos = automatico_ ? QSet<QString>() : nifsGuardados();
    std::vector<LineaRevisada> revisadas;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
      const int numero = static_cast<int>(i) + 1;
      const QStringList registro = LeerRegistro(lineas[i]);
      plataforma::conUbicacion([&] { return principioLog(numero, registro[0]); }, [&] {
        if (!valida(lineas[i], registro, numero)) return;
        const QString nif = registro[0].trimmed();
        const bool conocido = conocidos.contains(nif.toUpper());
        if (conocido && !automatico_ && Mensaje(CadenaIdioma(122) + nif + CadenaIdioma(123), CadenaIdioma(16), false) != 1) {
          ++contadores.ignorados;
          return;
        }
        conocidos.insert(nif.toUpper());
        revisadas.push_back({numero, registro, automatico_ || conocido});
      });
    }
    return revisadas;
  }

  // Stores the lines in one transaction: a failure or a crash stores none of them.
  void ImportarDeclarantes(const std::vector<LineaRevisada>& lineas, qsizetype total) {
    declarantes_.llamar(QStringLiteral("IniciarImportacion"));
    try {
      for (const LineaRevisada& l : lineas) {
        plataforma::conUbicacion([&] { return principioLog(l.numero, l.registro[0]); }, [&] { guardar(l); });
        barra_->resize(static_cast<int>(fondo_->width() * l.numero / total), barra_->height());
      }
      declarantes_.llamar(QStringLiteral("TerminarImportacion"), {true});
    } catch (...) {
      deshacer();
      throw;
    }
    barra_->resize(fondo_->width(), barra_->height());
  }

  Contadores contadores;

 private:
  // The NIFs the database holds, in capitals as the database compares them.
  QSet<QString> nifsGuardados() {
    QSet<QString> nifs;
    const Variant lista = declarantes_.llamar(QStringLiteral("ObtenerDeclarantes"));
    if (lista.isNull()) return nifs;
    const VariantArray& a = lista.array();
    for (int fila = 1; fila <= a.ubound(2); ++fila) nifs.insert(a(1, fila).toString().toUpper());
    return nifs;
  }

  // Whether a line can be stored; its errors go to the log.
  bool valida(const QString& linea, const QStringList& registro, int numero) {
    if (linea.size() < LongitudLinea) {
      ++contadores.incorrectos;
      escribir(numero, registro[0], mensajeLog(LineaCorta).arg(linea.size()));
      return false;
    }
    const QList<int> errores = Validar(registro, miscelaneos_);
    if (errores.isEmpty()) return true;
    ++contadores.incorrectos;
    for (int codigo : errores) escribir(numero, registro[0], mensajeLog(codigo));
    return false;
  }

  void guardar(const LineaRevisada& l) {
    const QString nif = l.registro[0].trimmed();
    const Long codigo = declarantes_.llamar(QStringLiteral("NifRepetido"), {nif}).toLong();
    if (codigo != 0 && !l.sustituir)
      throw plataforma::Error(ValorRepetido, QStringLiteral("Importacion"),
                              IDI(QStringLiteral("Otra copia del programa ha dado de alta el declarante %1 durante la "
                                                 "importación."),
                                  QStringLiteral("Programaren beste kopia batek %1 aitortzailea sortu du "
                                                 "inportazioan."))
                                  .arg(nif));
    VariantArray record(0, 17, 0, 1);
    for (std::size_t k = 0; k < CamposFichero.size(); ++k) {
      record(static_cast<int>(k) + 1, 0) = valorGuardado(k, l.registro[static_cast<qsizetype>(k)]);
      record(static_cast<int>(k) + 1, 1) = Etiquetas()[k];
    }
    gImportaciones().vBufferImportados = record;
    gImportaciones().ImportarDeclarante(codigo, declarantes_);
    ++(codigo == 0 ? contadores.importados : contadores.sustituidos);
  }

  // Rolls back; a failure of the rollback itself must not hide the cause.
  void deshacer() noexcept {
    try {
      declarantes_.llamar(QStringLiteral("TerminarImportacion"), {false});
    } catch (...) {
      // The connection is closed: the engine has rolled back.
    }
  }

  void escribir(int numero, const QString& nif, const QString& mensaje) {
    log_.write(AWindows1252(principioLog(numero, nif) + mensaje + QStringLiteral("\r\n")));
  }

  bool automatico_;
  QWidget* fondo_;
  QWidget* barra_;
  QIODevice& log_;
  com::Referencia miscelaneos_;
  com::Referencia declarantes_;
};

// Why the file to import was not read (LeerEntero's error), naming it.
QString noLeido(const QString& ruta, int error) {
  const QString nombre = QDir::toNativeSeparators(ruta);
  switch (error) {
    case ENXIO: return CadenaIdioma(581).arg(nombre);
    case EFBIG: return CadenaIdioma(575).arg(nombre).arg(TopeFicheroDeclarantes);
    default: return CadenaIdioma(576).arg(nombre, MotivoSistema(error));
  }
}

// Writes the import's log whole; a failure is told naming it.
void guardarLog(const QString& ruta, const QByteArray& contenido) {
  if (const int error = EscribirEntero(ruta, contenido))
    Mensaje(NoEscrito(ruta, MotivoSistema(error)), CadenaIdioma(16), true);
}

}  // namespace

void cZunoImportaciones::ImportarDeclarante(Long codigo, com::Referencia& declarantes) {
  plataforma::conUbicacion(QStringLiteral("cDeclarante.ImportarDeclarante\r\n"), [&] {
    if (codigo != 0) vBufferImportados.array()(0, 0) = codigo;
    std::vector<Variant> argumentos{vBufferImportados};
    declarantes.llamarRef(QStringLiteral("ImportarDte"), argumentos);
  });
}

bool Import(const QString& ruta, const Formulario& ventana) {
  QStringList lineas;
  const QString rutaLog = contexto().CarpetaPrograma + u'/' + NombreLogImportacion;
  QBuffer log;  // written whole at the end
  log.open(QIODevice::WriteOnly);
  try {
    QFile fichero(ruta);
    if (!fichero.exists()) {
      Mensaje(CadenaIdioma(139) + u'\n' + QDir::toNativeSeparators(ruta), CadenaIdioma(16), true);
      return false;
    }
    QByteArray contenido;
    if (const int error = LeerEntero(ruta, TopeFicheroDeclarantes, contenido)) {
      Mensaje(noLeido(ruta, error), CadenaIdioma(16), true);
      return false;
    }
    lineas = Lineas(contenido);
    // Something other than a file of its own in the log's place is told before anything is imported.
    if (const int sitio = AbrirSinEnlace(rutaLog, O_WRONLY | O_CREAT); sitio >= 0) {
      ::close(sitio);
    } else {
      const int error = errno;
      if (const QString rechazo = RechazoSinEnlace(rutaLog, error); !rechazo.isEmpty()) {
        Mensaje(rechazo, CadenaIdioma(16), true);
        return false;
      }
      throw plataforma::Error(75, QStringLiteral("Importacion"),
                              MotivoSistema(error) + QStringLiteral(": ") + rutaLog);
    }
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
  try {
    Importacion importacion(ventana, log);
    const std::vector<LineaRevisada> revisadas = importacion.Revisar(lineas);
    importacion.ImportarDeclarantes(revisadas, lineas.size());
    c = importacion.contadores;
  } catch (const plataforma::Error& e) {
    const QString causa = e.conCausa(CausaError(e)).description() + QStringLiteral("\r\n") + nadaImportado();
    log.write(AWindows1252(QString(causa).replace(QLatin1String("\r\n"), QLatin1String(" ")) + QStringLiteral("\r\n")));
    guardarLog(rutaLog, log.data());
    ShowError(QStringLiteral("Importacion"), QStringLiteral("Importacion.ImportarDeclarantes"), causa);
    return false;
  }
  guardarLog(rutaLog, log.data());
  gDeclarante().setModificado(false);
  VariantArray resultado(0, 8);
  const Long cuentas[] = {c.importados, c.incorrectos, c.sustituidos, c.ignorados,
                          c.importados + c.incorrectos + c.sustituidos + c.ignorados, 0, 0, 0, 0};
  for (int k = 0; k <= 8; ++k) resultado(k) = cuentas[k];
  gImportaciones().vBufferImportados = resultado;
  return true;
}
