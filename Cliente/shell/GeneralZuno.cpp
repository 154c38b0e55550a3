#include "shell/GeneralZuno.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QUrl>
#include <cerrno>
#include <memory>

#include "com/Biblioteca.h"
#include "ortulib/Entorno.h"
#include "ortulib/Ortulib.h"
#include "servicios/Cadenas.h"
#include "servicios/FicherosPrograma.h"
#include "servicios/SinEnlace.h"
#include "shell/ActOnline.h"
#include "shell/Candado.h"
#include "servicios/cZunoGeneral.h"
#include "shell/frmZunoInicio.h"
#include "ventanas/Errores.h"
#include "ventanas/Puntero.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

// The program's lock on its data folder, held for the run.
struct CandadoZuno {
  std::unique_ptr<Candado> candado;
};

// The message that tells why the lock of the data folder was not taken.
QString DichoCandado(const Candado& c) {
  const QString fichero = QDir::toNativeSeparators(c.fichero());
  if (c.estado() == Candado::Estado::Ocupado)
    return CadenaIdioma(437).arg(QDir::toNativeSeparators(contexto().RutaTablas));
  if (c.error() == EISDIR) return CadenaIdioma(438).arg(fichero);
  if (const QString rechazo = RechazoSinEnlace(c.fichero(), c.error()); !rechazo.isEmpty()) return rechazo;
  if (c.error() == EACCES || c.error() == EPERM) return CadenaIdioma(439).arg(fichero);
  return CadenaIdioma(440).arg(fichero, MotivoSistema(c.error()));
}

// Takes the lock of the data folder for the run; when another copy of the
// program holds it, or it cannot be taken, says so in the language stored
// there (Spanish when that cannot be read) and answers false.
bool TomarCandado(const QString& carpetaDatos) {
  auto candado = std::make_unique<Candado>(carpetaDatos + QStringLiteral("Zuno.lock"));
  if (candado->estado() == Candado::Estado::Tomado) {
    contexto().global<CandadoZuno>().candado = std::move(candado);
    return true;
  }
  try {
    if (QFileInfo::exists(contexto().RutaMdbMod)) gGeneral().TomarIdiomaGuardado();
  } catch (const plataforma::Error&) {
  }
  Mensaje(DichoCandado(*candado), TituloAplicacion, true);
  return false;
}

// The translator of Qt's own texts, installed while the program runs.
struct TraductorQt {
  QTranslator traductor;
};

}  // namespace

QString CarpetaBase(const QString& carpetaPrograma) {
  QStringList partes = QDir::fromNativeSeparators(carpetaPrograma).split(u'/');
  for (qsizetype i = 0; i < partes.size(); ++i)
    if (partes[i].startsWith(QStringLiteral("cliente"), Qt::CaseInsensitive)) {
      partes.resize(i);
      return partes.join(u'/');
    }
  return QDir::fromNativeSeparators(carpetaPrograma);
}

void InicializarTodo(const QString& carpetaPrograma) {
  plataforma::conUbicacion(QStringLiteral("General.InicializarTodo\r\n"), [&] {
    Contexto& c = contexto();
    c.CarpetaPrograma = QDir::fromNativeSeparators(carpetaPrograma);
    const QString base = CarpetaBase(carpetaPrograma);
    c.RutaTablas = base + QStringLiteral("/Tablas/");
    c.RutaPdfs = base + QStringLiteral("/pdfs/");
    c.RutaMdbMod = c.RutaTablas + QStringLiteral("ZunoMOD.mdb");
    c.RutaMdbLec = c.RutaTablas + QStringLiteral("ZunoLEC.mdb");
  });
}

void ObtenerVersionPrograma(const QString& versionFichero) {
  const QStringList partes = versionFichero.split(u'.');
  bool numeros = partes.size() == 4;
  QStringList v;
  for (const QString& p : partes) {
    bool ok = false;
    v << QString::number(p.toUInt(&ok));
    numeros = numeros && ok;
  }
  cZunoActOnline& act = gActOnline();
  act.ActFile = contexto().CarpetaPrograma + QStringLiteral("/Zuno");
  if (!numeros) {
    Mensaje(Cadena(242 + contexto().BaseIdioma), TituloAplicacion, true);
    return;
  }
  contexto().VersionPrograma = v[0] + u'.' + v[1] + u'.' + v[3];
  act.ProgVer1 = v[0];
  act.ProgVer2 = v[1];
  act.ProgVer3 = v[3];
}

bool Traspaso() {
  PunteroReloj();
  bool fallo = true;
  ManejarEvento(QStringLiteral("MDIZuno"), QStringLiteral("MDIZuno.Traspaso"), [&] {
    com::Referencia traspaso = com::Biblioteca::crearObjeto(QStringLiteral("svrZuno.cZunoTraspaso"));
    traspaso.asignar(QStringLiteral("mdbmod"), contexto().RutaMdbMod);
    traspaso.asignar(QStringLiteral("mdbPath"), contexto().RutaTablas);
    fallo = traspaso.llamar(QStringLiteral("Traspaso")).toBool();
    if (fallo)
      ShowError(QStringLiteral("MDIZuno"), QStringLiteral("MDIZuno.Traspaso"),
                QStringLiteral("No se ha podido actualizar la base de datos %1; queda como estaba. "
                               "El programa se cerrará.")
                    .arg(QDir::toNativeSeparators(contexto().RutaMdbMod)));
  });
  PunteroNormal();
  return !fallo;
}

// Each setting that cannot be read is reported, and the others are read all the same.
void LeerPreferencias() {
  const QString general = QStringLiteral("General"), ubicacion = QStringLiteral("General.LeerPreferencias");
  ManejarEvento(general, ubicacion, [] { gActOnline().ObtenerURLAct(); });
  ManejarEvento(general, ubicacion, [] { gGeneral().LeerIdioma(); });
  ManejarEvento(general, ubicacion, [] { gActOnline().LeerActOnline(); });
}

bool Arrancar(const QString& carpetaPrograma) {
  InstalarMensajero();
  InicializarTodo(carpetaPrograma);
  ObtenerVersionPrograma(QCoreApplication::applicationVersion());
  try {
    com::Biblioteca::cargar(contexto().CarpetaPrograma + QStringLiteral("/libsvrZuno.so"));
    ortulib::registrar();
    ortulib::entorno().motivo = MotivoSistema;
  } catch (const plataforma::Error& e) {
    ShowError(QStringLiteral("General"), QStringLiteral("General.Main"), e.description());
    return false;
  }
  if (!TomarCandado(contexto().RutaTablas)) return false;
  if (!Traspaso()) return false;
  LeerPreferencias();
  frmZunoInicio inicio;
  return inicio.Cargar();
}

void TraduccionesQt() {
  QTranslator& t = contexto().global<TraductorQt>().traductor;
  QCoreApplication::removeTranslator(&t);
  const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QStringList idiomas = contexto().BaseIdioma == 0 ? QStringList{QStringLiteral("es")}
                                                         : QStringList{QStringLiteral("eu"), QStringLiteral("es")};
  for (const QString& idioma : idiomas)
    if (t.load(QStringLiteral("qtbase_") + idioma, carpeta)) {
      QCoreApplication::installTranslator(&t);
      return;
    }
}

void EjecutarAyuda(const QString& tema, QWidget*) {
  plataforma::conUbicacion(QStringLiteral("General.EjecutarAyuda\r\n"), [&] {
    const QString pagina = contexto().CarpetaPrograma + QStringLiteral("/Ayuda/") + tema;
    int aviso = 0;
    if (!QFileInfo::exists(pagina)) aviso = 139;
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pagina))) aviso = 431;
    if (aviso) Mensaje(CadenaIdioma(aviso) + u'\n' + QDir::toNativeSeparators(pagina), TituloAplicacion, true);
  });
}
