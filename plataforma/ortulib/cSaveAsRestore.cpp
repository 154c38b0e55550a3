#include "ortulib/cSaveAsRestore.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QWidget>
#include <filesystem>

#include "dao/Database.h"
#include "dao/ErrorDao.h"
#include "dao/Recordset.h"
#include "ortulib/Entorno.h"
#include "ortulib/Textos.h"

using ortulib::error;
using ortulib::Texto;
using ortulib::texto;
using plataforma::Long;

namespace {

// A filter of description and pattern pairs ("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb")
// as a Qt name filter ("archivos mdb (*.mdb)"); only patterns with a wildcard count.
QString filtroQt(const QString& filtro) {
  const QStringList partes = filtro.split(u'|');
  QStringList filtros;
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QString descripcion = partes[i].trimmed();
    if (const qsizetype p = descripcion.indexOf(u'('); p > 0) descripcion = descripcion.left(p).trimmed();
    QStringList patrones;
    for (const QString& patron : partes[i + 1].split(u';', Qt::SkipEmptyParts))
      if (const QString p = patron.trimmed(); p.contains(u'*') && !patrones.contains(p)) patrones << p;
    if (patrones.isEmpty()) patrones << QStringLiteral("*");
    filtros << QStringLiteral("%1 (%2)").arg(descripcion, patrones.join(u' '));
  }
  return filtros.join(QStringLiteral(";;"));
}

// The mark as the 32-bit application id of the copies (FNV-1a of its UTF-8 text).
Long identificador(const QString& marca) {
  quint32 h = 2166136261u;
  for (const char c : marca.toUtf8()) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<Long>(h);
}

bool mismoArchivo(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Puts every page of `origen` into `destino` in one write transaction of
// `destino`: until it commits, `destino` keeps what it held. `enUso` is the
// file named when another connection holds it locked too long.
void copiar(dao::Database& origen, dao::Database& destino, const QString& enUso, plataforma::Integer idioma) {
  try {
    dao::copiarContenido(origen, destino);
  } catch (const plataforma::Error& e) {
    if (e.number() == dao::errores::ArchivoEnUso) throw error(texto(Texto::ArchivoOcupado, idioma).arg(enUso));
    throw error(texto(Texto::CopiaFallida, idioma).arg(origen.nombre(), destino.nombre(), e.description()));
  }
}

}  // namespace

const com::TablaMiembros<cSaveAsRestore>& cSaveAsRestore::miembros() {
  static const com::TablaMiembros<cSaveAsRestore> tabla("cSaveAsRestore", {
      com::escritura("ArchivoOrigen", &cSaveAsRestore::setArchivoOrigen),
      com::escritura("ArchivoDestino", &cSaveAsRestore::setArchivoDestino),
      com::escritura("RutaOrigen", &cSaveAsRestore::setRutaOrigen),
      com::escritura("RutaDestino", &cSaveAsRestore::setRutaDestino),
      com::escritura("Filtro", &cSaveAsRestore::setFiltro),
      com::escritura("idioma", &cSaveAsRestore::setIdioma),
      com::escritura("Parent", &cSaveAsRestore::setParent),
      com::escritura("BDLectura", &cSaveAsRestore::setBDLectura),
      com::escritura("BDTabla", &cSaveAsRestore::setBDTabla),
      com::escritura("BDCampo", &cSaveAsRestore::setBDCampo),
      com::metodo("CrearBackup", &cSaveAsRestore::CrearBackup),
      com::metodo("CrearRestore", &cSaveAsRestore::CrearRestore),
      com::metodo("ArchivoCopia", &cSaveAsRestore::ArchivoCopia),
  });
  return tabla;
}

QWidget* cSaveAsRestore::padre() const {
  return parent_ ? QWidget::find(static_cast<WId>(static_cast<quint32>(parent_))) : nullptr;
}

QString cSaveAsRestore::elegir(ortulib::PeticionArchivo::Tipo tipo, const QString& inicial) const {
  const bool guardar = tipo == ortulib::PeticionArchivo::Guardar;
  return ortulib::entorno().elegirArchivo({tipo, padre(),
                                           texto(guardar ? Texto::TituloBackup : Texto::TituloRestore, idioma_),
                                           inicial, filtroQt(filtro_)});
}

Long cSaveAsRestore::marca() const {
  auto lectura = dao::Database::abrir(bdLectura_, true);
  QString valor;
  if (!bdTabla_.isEmpty() && !bdCampo_.isEmpty()) {
    auto filas = lectura->openRecordset(QStringLiteral("SELECT %1 FROM %2").arg(bdCampo_, bdTabla_));
    if (!filas->eof() && !filas->field(0).isNull()) valor = filas->field(0).toString().trimmed();
  }
  if (valor.isEmpty()) throw error(texto(Texto::SinMarca, idioma_).arg(bdLectura_, bdTabla_, bdCampo_));
  return identificador(valor);
}

bool cSaveAsRestore::CrearBackup() {
  const QString origen = QDir(rutaOrigen_).filePath(archivoOrigen_);
  if (!QDir().mkpath(rutaDestino_)) throw error(texto(Texto::CarpetaNoCreada, idioma_).arg(rutaDestino_));
  const QString elegido = elegir(ortulib::PeticionArchivo::Guardar, QDir(rutaDestino_).filePath(archivoDestino_));
  if (elegido.isEmpty()) return false;
  if (mismoArchivo(elegido, origen)) throw error(texto(Texto::MismoArchivo, idioma_).arg(elegido));
  const Long id = marca();

  // The copy is made under a new name beside the chosen one and then takes
  // its place, so an earlier copy of that name stays whole until then.
  QTemporaryFile nuevo(elegido + QStringLiteral(".XXXXXX"));
  if (!nuevo.open())
    throw error(texto(Texto::CopiaFallida, idioma_).arg(origen, elegido, nuevo.errorString()));
  nuevo.close();
  {
    auto base = dao::Database::abrir(origen, true);
    auto copia = dao::Database::abrir(nuevo.fileName());
    copiar(*base, *copia, origen, idioma_);
    try {
      copia->sqlite().exec(QStringLiteral("PRAGMA application_id = %1").arg(id).toStdString());
    } catch (const SQLite::Exception& e) {
      throw error(texto(Texto::CopiaFallida, idioma_).arg(origen, elegido, QString::fromUtf8(e.what())));
    }
  }
  std::error_code fallo;
  std::filesystem::rename(nuevo.fileName().toStdString(), elegido.toStdString(), fallo);
  if (fallo)
    throw error(texto(Texto::CopiaFallida, idioma_).arg(origen, elegido, QString::fromStdString(fallo.message())));
  nuevo.setAutoRemove(false);
  archivoCopia_ = elegido;
  return true;
}

bool cSaveAsRestore::CrearRestore() {
  const QString destino = QDir(rutaDestino_).filePath(archivoDestino_);
  const QString elegido = elegir(ortulib::PeticionArchivo::Abrir, QDir(rutaOrigen_).filePath(archivoOrigen_));
  if (elegido.isEmpty()) return false;
  if (mismoArchivo(elegido, destino)) throw error(texto(Texto::MismoArchivo, idioma_).arg(elegido));
  const Long id = marca();

  auto copia = dao::Database::abrir(elegido, true);
  bool marcada = false, sana = false;
  try {
    marcada = copia->sqlite().execAndGet("PRAGMA application_id").getInt() == id;
    sana = marcada && copia->sqlite().execAndGet("PRAGMA quick_check").getString() == "ok";
  } catch (const SQLite::Exception&) {
    // a damaged file: told below
  }
  if (!marcada) throw error(texto(Texto::NoEsCopia, idioma_).arg(elegido));
  if (!sana) throw error(texto(Texto::CopiaDanada, idioma_).arg(elegido));
  if (!ortulib::entorno().preguntar(
          {padre(), texto(Texto::TituloRestore, idioma_), texto(Texto::ConfirmarRestore, idioma_).arg(elegido)}))
    return false;

  auto actual = QFileInfo::exists(destino) ? dao::Database::abrir(destino) : dao::Database::crear(destino);
  copiar(*copia, *actual, destino, idioma_);
  archivoCopia_ = elegido;
  return true;
}
