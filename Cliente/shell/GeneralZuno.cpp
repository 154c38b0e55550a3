#include "shell/GeneralZuno.h"

#include <QApplication>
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
#include "dao/ErrorDao.h"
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
#include "ventanas/Imagenes.h"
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

// The language stored in the modify database, when it can be read; the
// language stays as it is otherwise.
void TomarIdiomaSiSeLee() {
  try {
    if (QFileInfo::exists(contexto().RutaMdbMod)) gGeneral().TomarIdiomaGuardado();
  } catch (const plataforma::Error&) {
  }
}

// Takes the lock of the data folder for the run; when another copy of the
// program holds it, or it cannot be taken, says so in the language stored
// there (Spanish when that cannot be read) and answers false.
bool TomarCandado() {
  auto candado = std::make_unique<Candado>(contexto().RutaCandado);
  if (candado->estado() == Candado::Estado::Tomado) {
    contexto().global<CandadoZuno>().candado = std::move(candado);
    return true;
  }
  TomarIdiomaSiSeLee();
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
    c.RutaCandado = c.RutaTablas + QStringLiteral("Zuno.lock");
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

namespace {

// Why the upgrade left the modify database as it was, in the user's words:
// a full disk, a read-only file, a damaged file; the engine's own sentence
// for the rest.
QString MotivoNoActualizada(const plataforma::Error& e) {
  switch (e.number()) {
    case dao::errores::DiscoLleno: return MotivoSistema(ENOSPC);
    case dao::errores::SinPermisoDeEscritura: return CadenaIdioma(666);
    case dao::errores::FormatoNoReconocido: return CadenaIdioma(667);
    default: {
      QString motivo = CausaError(e);
      if (motivo.endsWith(u'.')) motivo.chop(1);
      return motivo;
    }
  }
}

// The report of an upgrade that failed: the database named with the cause,
// and for a damaged file how to go on; the library's error in full behind it.
void InformarNoActualizada(const plataforma::Error& e) {
  QString texto = CadenaIdioma(665).arg(QDir::toNativeSeparators(contexto().RutaMdbMod), MotivoNoActualizada(e));
  if (e.number() == dao::errores::FormatoNoReconocido)
    texto += u' ' + CadenaIdioma(668).arg(CadenaIdioma(3), CadenaIdioma(347));
  PunteroNormal();
  frmZunoGestErrores informe;
  informe.Mostrar(QStringLiteral("MDIZuno"), QStringLiteral("MDIZuno.Traspaso"), e.description(), texto);
}

}  // namespace

bool Traspaso() {
  PunteroReloj();
  bool hecho = false;
  ManejarEvento(QStringLiteral("MDIZuno"), QStringLiteral("MDIZuno.Traspaso"), [&] {
    try {
      com::Referencia traspaso = com::Biblioteca::crearObjeto(QStringLiteral("svrZuno.cZunoTraspaso"));
      traspaso.asignar(QStringLiteral("mdbmod"), contexto().RutaMdbMod);
      traspaso.asignar(QStringLiteral("mdbPath"), contexto().RutaTablas);
      traspaso.llamar(QStringLiteral("Traspaso"));
      hecho = true;
    } catch (const plataforma::Error& e) {
      TomarIdiomaSiSeLee();
      InformarNoActualizada(e);
    }
  });
  PunteroNormal();
  return hecho;
}

// Each setting that cannot be read is reported, and the others are read all the same.
void LeerPreferencias() {
  const QString general = QStringLiteral("General"), ubicacion = QStringLiteral("General.LeerPreferencias");
  ManejarEvento(general, ubicacion, [] { gActOnline().ObtenerURLAct(); });
  ManejarEvento(general, ubicacion, [] { gGeneral().LeerIdioma(); });
  ManejarEvento(general, ubicacion, [] { gActOnline().LeerActOnline(); });
}

bool Arrancar(const QString& carpetaPrograma) {
  // Every window shows the program's icon, those without a parent too.
  QApplication::setWindowIcon(Icono(Dibujo::Logo));
  InstalarMensajero();
  InicializarTodo(carpetaPrograma);
  ObtenerVersionPrograma(QCoreApplication::applicationVersion());
  try {
    com::Biblioteca::cargar(contexto().CarpetaPrograma + QStringLiteral("/libsvrZuno.so"));
    ortulib::registrar();
    ortulib::entorno().motivo = MotivoSistema;
    ortulib::entorno().vedados = FicherosPropios;
  } catch (const plataforma::Error& e) {
    ShowError(QStringLiteral("General"), QStringLiteral("General.Main"), e.description());
    return false;
  }
  if (!TomarCandado()) return false;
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
