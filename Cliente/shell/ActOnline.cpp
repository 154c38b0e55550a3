#include "shell/ActOnline.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "servicios/Cadenas.h"
#include "servicios/FicherosPrograma.h"
#include "ventanas/Errores.h"
#include "ventanas/Puntero.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

constexpr Long SinConexion = 1;
constexpr Long Descargado = 3;
constexpr Long Ilegible = 4;
constexpr Long Excesiva = 5;  // an answer larger than a descriptor may be
constexpr qint64 TamanoMaximoDescriptor = 64 * 1024;
constexpr qsizetype LongitudMaximaValor = 1023;
constexpr long FicheroNoEncontrado = 53;

QString enCarpetaPrograma(const char* fichero) {
  return QDir(contexto().CarpetaPrograma).filePath(QString::fromLatin1(fichero));
}

com::Referencia datosGenerales() {
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDatosGeneral"));
}

// An address the program may fetch or hand on: http or https (the scheme in
// any case, as the library gives the update address in capitals) with a host.
bool esDireccionWeb(const QUrl& url) {
  const QString esquema = url.scheme();
  return url.isValid() && !url.host().isEmpty() &&
         (esquema.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ||
          esquema.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0);
}

plataforma::Error errorFichero(const QString& ruta) {
  return plataforma::Error(FicheroNoEncontrado, QStringLiteral("Zuno"),
                           QStringLiteral("No se puede usar el fichero %1").arg(ruta));
}

// Hands control to the window system until the clock, read to the whole
// second, has moved on by one.
void esperarUnSegundo() {
  const qint64 fin = (QDateTime::currentSecsSinceEpoch() + 1) * 1000;
  QEventLoop espera;
  QTimer::singleShot(static_cast<int>(std::max<qint64>(0, fin - QDateTime::currentMSecsSinceEpoch())), &espera,
                     &QEventLoop::quit);
  espera.exec();
}

// The answer of the address into `datos`, got within the whole download's
// deadline: Descargado; Excesiva when it is longer than a descriptor may be,
// else SinConexion.
Long Descargar(const QUrl& url, QByteArray& datos) {
  QNetworkAccessManager red;
  QNetworkReply* respuesta = red.get(QNetworkRequest(url));
  bool cabe = true;
  const auto leer = [&] {
    datos += respuesta->read(TamanoMaximoDescriptor + 1 - datos.size());
    if (datos.size() > TamanoMaximoDescriptor || respuesta->bytesAvailable() > 0) {
      cabe = false;
      respuesta->abort();
    }
  };
  QObject::connect(respuesta, &QNetworkReply::readyRead, respuesta, leer);
  QTimer plazo;
  plazo.setSingleShot(true);
  QObject::connect(&plazo, &QTimer::timeout, respuesta, &QNetworkReply::abort);
  QEventLoop espera;
  QObject::connect(respuesta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
  plazo.start(gActOnline().PlazoDescargaMs);
  // The user's input waits while the download lasts, at most until the deadline.
  espera.exec(QEventLoop::ExcludeUserInputEvents);
  if (respuesta->error() == QNetworkReply::NoError) leer();
  const bool recibida = cabe && respuesta->error() == QNetworkReply::NoError;
  respuesta->deleteLater();
  if (!cabe) return Excesiva;
  return recibida ? Descargado : SinConexion;
}

void aviso(const QString& texto);

// Downloads the address into the file: 3 when the server answered with the
// file and it now stands in the program folder, else 1. An answer beyond the
// deadline is no answer, one larger than a descriptor is too large (5):
// nothing is written. A file that cannot be written whole is told naming it,
// and the earlier one stays: 4.
Long DescargarFichero(const QString& direccion, const QString& destino) {
  const QUrl url(direccion);
  if (!esDireccionWeb(url)) return SinConexion;
  QByteArray datos;
  if (const Long recepcion = Descargar(url, datos); recepcion != Descargado) return recepcion;
  if (const int error = EscribirEntero(destino, datos)) {
    aviso(NoEscrito(destino, MotivoSistema(error)));
    return Ilegible;
  }
  return Descargado;
}

// Downloads the new descriptor in place of the old one: 3 arrived, 1 not, 5
// too large, 4 on an error.
Long DescargarVersion() {
  try {
    const QString descriptor = enCarpetaPrograma("version.ini");
    const QString peticion = gActOnline().URLAct + QStringLiteral("?Programa=") + QStringLiteral("Zuno") +
                             QStringLiteral("&idioma=") +
                             (contexto().BaseIdioma == 0 ? QStringLiteral("c") : QStringLiteral("e"));
    return DescargarFichero(peticion, descriptor);
  } catch (const plataforma::Error&) {
    return Ilegible;
  }
}

// Reads the descriptor into gActOnline and compares: 0, or 4 on any error
// (the parts already read stay).
Long LeerVersionDisponible() {
  cZunoActOnline& a = gActOnline();
  try {
    const QString fichero = enCarpetaPrograma("version.ini");
    const QString version = LeerIni(QStringLiteral("informacion"), QStringLiteral("currentversion"), fichero).trimmed();
    if (version.isEmpty()) return Ilegible;
    const QStringList partes = version.split(u'.');
    a.ActVer1 = partes[0];
    if (partes.size() < 2) return Ilegible;
    a.ActVer2 = partes[1];
    if (partes.size() < 3) return Ilegible;
    a.ActVer3 = partes[2];
    a.ActDownloadURL = LeerIni(QStringLiteral("informacion"), QStringLiteral("downloadurl"), fichero).trimmed();
    a.ActDescripcion = LeerIni(QStringLiteral("informacion"), QStringLiteral("descripcion"), fichero).trimmed();
    if (a.ActVer1.trimmed() != a.ProgVer1.trimmed() || a.ActVer2.trimmed() != a.ProgVer2.trimmed() ||
        a.ActVer3.trimmed() != a.ProgVer3.trimmed())
      a.ComVer = 1;
    return 0;
  } catch (const plataforma::Error&) {
    return Ilegible;
  }
}

// The text of the file: UTF-8, or one byte a character when it is not.
QString textoDe(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString texto = utf8.decode(bytes);
  return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

void aviso(const QString& texto) {
  Mensaje(texto, QStringLiteral("Bertsioa eguneratu / Actualizar versión"), true, avisos::Icono::Exclamacion);
}

// Raises `pulsado` when the control is clicked.
class Pulsacion : public QObject {
 public:
  Pulsacion(QWidget* control, std::function<void()> pulsado) : QObject(control), pulsado_(std::move(pulsado)) {
    control->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
      pulsado_();
    return false;
  }

 private:
  std::function<void()> pulsado_;
};

const Control disenoVersion[] = {
    {tipo::Etiqueta, "lblTitulo", "", 240, 150, 6960, 300, "ACTUALIZAR VERSIÓN"},
    {tipo::Marco, "fraVersion", "", 240, 540, 6960, 1020, "Bertsioa / Versión"},
    {tipo::Etiqueta, "lblActualT", "", 240, 330, 2760, 255, "Oraingoa / Actual", "fraVersion"},
    {tipo::Etiqueta, "LblActual", "", 3120, 330, 2000, 255, {}, "fraVersion"},
    {tipo::Etiqueta, "lblDisponibleT", "", 240, 660, 2760, 255, "Erabilgarria / Disponible", "fraVersion"},
    {tipo::Etiqueta, "LblDisponible", "", 3120, 660, 2000, 255, {}, "fraVersion"},
    {tipo::Etiqueta, "lblInfo", "", 240, 1680, 6960, 255, "Argibideak / Información"},
    {tipo::TextoMultilinea, "TxtInfo", "", 240, 1950, 6960, 1200},
    {tipo::Etiqueta, "lblUrl", "", 240, 3270, 6960, 255, "Deskarga helbidea / Dirección de descarga"},
    {tipo::CajaTexto, "TxtUrl", "", 240, 3540, 6960, 315},
    {tipo::Etiqueta, "lblPath", "", 240, 3975, 6960, 255, "Fitxategia / Fichero"},
    {tipo::CajaTexto, "TxtPath", "", 240, 4245, 6960, 315},
    {tipo::Boton, "CmdActualizar", "", 2640, 4770, 2160, 435, "Deskargatu Descargar"},
    {tipo::Boton, "CmdContinuar", "", 4920, 4770, 2280, 435, "Aurrera jarraitu... Continuar..."},
};

const Control disenoSinConexion[] = {
    {tipo::Etiqueta, "lblTituloC", "", 240, 240, 6240, 600},
    {tipo::Etiqueta, "lblTituloE", "", 240, 900, 6240, 600},
    {tipo::Casilla, "ChkNoPreg", "", 240, 1620, 6240, 300, "Berriro kontsulta ez egin / No volver a consultar"},
    {tipo::Boton, "CmdContinuar", "", 4200, 2040, 2280, 435, "Aurrera jarraitu... Continuar..."},
};

}  // namespace

cZunoActOnline& gActOnline() { return contexto().global<cZunoActOnline>(); }

void cZunoActOnline::ObtenerURLAct() {
  URLAct = datosGenerales().llamar(QStringLiteral("ObtenerURLAct")).toString();
}

void cZunoActOnline::LeerActOnline() {
  ActOnline = datosGenerales().llamar(QStringLiteral("ObtenerActOnline")).toInteger();
}

void cZunoActOnline::GuardarActOnline() {
  datosGenerales().llamar(QStringLiteral("GuardarActOnline"), {ActOnline});
}

bool ComprobarActualizacion(bool desdePreferencias) {
  esperarUnSegundo();
  cZunoActOnline& a = gActOnline();
  const Long descarga = DescargarVersion();
  if (descarga == Excesiva) {
    a.SitAct = Ilegible;
    frmZunoSinConexion(true).exec();
    return false;
  }
  if (descarga != SinConexion && descarga != Descargado) return false;
  if (descarga == SinConexion || LeerVersionDisponible() == Ilegible) {
    a.SitAct = descarga == SinConexion ? SinConexion : Ilegible;
    frmZunoSinConexion().exec();
    return false;
  }
  bool terminar = false;
  if (a.ComVer == 1 || desdePreferencias) {
    FrmZunoVersionCheck ventana;
    ventana.exec();
    terminar = ventana.terminarPrograma();
  }
  a.SitAct = Descargado;
  return terminar;
}

QString LeerIni(const QString& seccion, const QString& clave, const QString& fichero) {
  QFile f(fichero);
  if (!f.open(QIODevice::ReadOnly)) throw errorFichero(fichero);
  bool enSeccion = false;
  for (QString linea : textoDe(f.readAll()).split(u'\n')) {
    linea = linea.trimmed();
    if (linea.startsWith(u'[')) {
      const qsizetype cierre = linea.indexOf(u']');
      enSeccion = cierre > 0 && linea.mid(1, cierre - 1).trimmed().compare(seccion, Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype igual = linea.indexOf(u'=');
    if (!enSeccion || linea.startsWith(u';') || igual < 0) continue;
    if (linea.left(igual).trimmed().compare(clave, Qt::CaseInsensitive) != 0) continue;
    QString valor = linea.mid(igual + 1).trimmed();
    if (valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'') && valor.back() == valor.front())
      valor = valor.mid(1, valor.size() - 2);
    return valor.left(LongitudMaximaValor);
  }
  return {};
}

void LanzarExplorador(const QString& direccion) {
  const QUrl url(direccion.trimmed());
  if (!esDireccionWeb(url)) {
    aviso(QStringLiteral("Deskarga helbidea ez da baliozkoa / La dirección de descarga no es válida:\n") + direccion);
    return;
  }
  const QString pagina = enCarpetaPrograma("temphtm.HTM");
  // The address goes into the page percent-encoded and HTML-escaped: it is data.
  const QString destino = url.toString(QUrl::FullyEncoded).toHtmlEscaped().replace(u'\'', QLatin1String("&#39;"));
  const QString texto = QStringLiteral("<HTML> ") + QStringLiteral(" <BODY ONLOAD='document.formulario.submit();'> ") +
                        QStringLiteral(" <FORM NAME='formulario' action='") + destino +
                        QStringLiteral("' method=post> ") + QStringLiteral(" </FORM></BODY> </HTML>");
  if (const int error = EscribirEntero(pagina, texto.toLatin1()))
    throw plataforma::Error(FicheroNoEncontrado, QStringLiteral("Zuno"), NoEscrito(pagina, MotivoSistema(error)));
  if (!QDesktopServices::openUrl(url))
    aviso(QStringLiteral("Ez da web orriak irekitzeko programarik aurkitu / "
                         "No se ha encontrado ningún programa para abrir páginas web"));
}

FrmZunoVersionCheck::FrmZunoVersionCheck() : f_(this, disenoVersion) {
  setObjectName(QStringLiteral("FrmZunoVersionCheck"));
  setWindowTitle(QStringLiteral("Actualizar versión"));
  setFixedSize(Pixeles(7440), Pixeles(5400));
  PunteroNormal();
  const cZunoActOnline& a = gActOnline();
  auto* actualizar = f_.control<QPushButton>(u"CmdActualizar");
  actualizar->setEnabled(a.ComVer != 0);
  // The address as it will be opened, from its start, where its host stands:
  // the user sees where the download comes from before any click; the whole
  // address stands in the tooltip.
  auto* url = f_.control<QLineEdit>(u"TxtUrl");
  url->setText(a.ActDownloadURL);
  url->setCursorPosition(0);
  url->setReadOnly(true);
  // Rich text, so that no part of the address is taken for markup.
  url->setToolTip(QStringLiteral("<qt>") + a.ActDownloadURL.toHtmlEscaped() + QStringLiteral("</qt>"));
  url->setCursor(Qt::PointingHandCursor);
  f_.control<QLineEdit>(u"TxtPath")->setText(a.ActFile);
  f_.control<QLineEdit>(u"TxtPath")->setReadOnly(true);
  // The descriptor's texts are data: shown as plain text.
  for (const char16_t* nombre : {u"LblActual", u"LblDisponible"})
    f_.control<QLabel>(nombre)->setTextFormat(Qt::PlainText);
  f_.control<QLabel>(u"LblActual")->setText(a.ProgVer1 + u'.' + a.ProgVer2 + u'.' + a.ProgVer3);
  f_.control<QLabel>(u"LblDisponible")->setText(a.ActVer1 + u'.' + a.ActVer2 + u'.' + a.ActVer3);
  f_.control<QPlainTextEdit>(u"TxtInfo")->setPlainText(a.ActDescripcion);
  f_.control<QPlainTextEdit>(u"TxtInfo")->setReadOnly(true);

  connect(actualizar, &QPushButton::clicked, this, [this] {
    ManejarEvento(objectName(), QStringLiteral("FrmZunoVersionCheck.CmdActualizar_Click"), [this] {
      LanzarExplorador(gActOnline().ActDownloadURL);
      accept();
    });
  });
  new Pulsacion(url, [this] {
    ManejarEvento(objectName(), QStringLiteral("FrmZunoVersionCheck.TxtUrl_Click"), [this] {
      LanzarExplorador(gActOnline().ActDownloadURL);
      terminar_ = true;
      accept();
    });
  });
  connect(f_.control<QPushButton>(u"CmdContinuar"), &QPushButton::clicked, this, &QDialog::accept);
}

frmZunoSinConexion::frmZunoSinConexion(bool excesiva) : f_(this, disenoSinConexion) {
  setObjectName(QStringLiteral("frmZunoSinConexion"));
  setFixedSize(Pixeles(6720), Pixeles(2880));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  PunteroNormal();
  const bool conexion = gActOnline().SitAct == SinConexion;
  const int titulo = conexion ? 237 : 239;
  setWindowTitle(Cadena(titulo) + QStringLiteral(" / ") + Cadena(titulo + 1000));
  for (auto [etiqueta, base] : {std::pair(u"lblTituloC", 0), std::pair(u"lblTituloE", 1000)})
    f_.control<QLabel>(etiqueta)->setText(excesiva ? Cadena(682 + base).arg(TamanoMaximoDescriptor)
                                                   : Cadena(titulo + 1 + base));
  move(screen()->availableGeometry().center() - rect().center());

  auto* noPreguntar = f_.control<QCheckBox>(u"ChkNoPreg");
  connect(noPreguntar, &QCheckBox::toggled, this, [this](bool marcada) {
    ManejarEvento(objectName(), QStringLiteral("frmZunoSinConexion.ChkNoPreg_Click"), [marcada] {
      gActOnline().ActOnline = marcada ? 0 : 1;
      gActOnline().GuardarActOnline();
    });
  });
  noPreguntar->setChecked(gActOnline().ActOnline == 0);
  connect(f_.control<QPushButton>(u"CmdContinuar"), &QPushButton::clicked, this, &QDialog::accept);
}
