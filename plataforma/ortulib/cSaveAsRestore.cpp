/*
 * Saves a SQLite database to a file the user picks and puts such a file back. Going out, the
 * source is copied into memory, stamped with a number hashed from the mark and written in one go.
 * Coming back, the picked file must carry the same number and pass a check before the user is
 * asked to confirm and its pages replace the destination's. Both ways read the mark anew, so a
 * copy is refused once the text behind it has changed. A cancel returns false, while failures are
 * raised as errors worded in idioma_.
 */
#include "ortulib/cSaveAsRestore.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <cerrno>

#include "dao/Database.h"
#include "dao/ErrorDao.h"
#include "dao/Recordset.h"
#include "ficheros/FicheroEntero.h"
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
  // Pieces are taken two by two, so a last description without a pattern is dropped, and an empty
  // filter gives an empty text.
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QString descripcion = partes[i].trimmed();
    if (const qsizetype p = descripcion.indexOf(u'('); p > 0) descripcion = descripcion.left(p).trimmed();
    QStringList patrones;
    for (const QString& patron : partes[i + 1].split(u';', Qt::SkipEmptyParts))
      if (const QString p = patron.trimmed(); p.contains(u'*') && !patrones.contains(p)) patrones << p;
    // With no usable pattern the entry shows every file, instead of an empty pair of brackets.
    if (patrones.isEmpty()) patrones << QStringLiteral("*");
    filtros << QStringLiteral("%1 (%2)").arg(descripcion, patrones.join(u' '));
  }
  return filtros.join(QStringLiteral(";;"));
}

// The mark as the 32-bit application id of the copies (FNV-1a of its UTF-8 text).
Long identificador(const QString& marca) {
  // The product wraps modulo 2^32, as unsigned arithmetic does. Any change to this calculation
  // makes the copies already written unrecognisable to CrearRestore.
  quint32 h = 2166136261u;
  for (const char c : marca.toUtf8()) {
    // Without the cast, the bytes of an accented letter would be negative where char is signed and
    // would alter the upper bits of h too.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  // SQLite keeps the application id as a signed 32-bit number, so an upper-half hash turns
  // negative here (4294967295 becomes -1) and compares equal when read back.
  return static_cast<Long>(h);
}

bool mismoArchivo(const QString& a, const QString& b) {
  // The canonical path resolves links and relative parts, and is empty for a file that does not
  // exist. Two missing files therefore do not count as the same one.
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Why the database layer failed, in the user's words when the disk is full.
QString motivoDao(const plataforma::Error& e) {
  if (e.number() == dao::errores::DiscoLleno) return ortulib::entorno().motivo(ENOSPC);
  QString motivo = e.description();
  // The reason is set inside a longer message, which brings its own punctuation.
  if (motivo.endsWith(u'.')) motivo.chop(1);
  return motivo;
}

// The bytes of a database held in memory, as its file would hold them.
QByteArray imagen(SQLite::Database& db) {
  sqlite3_int64 largo = 0;
  unsigned char* bytes = sqlite3_serialize(db.getHandle(), "main", &largo, 0);
  if (!bytes) throw SQLite::Exception(sqlite3_errstr(SQLITE_NOMEM), SQLITE_NOMEM);
  QByteArray copia(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(largo));
  // SQLite hands over the buffer to its caller, so it is released here once QByteArray holds its
  // own copy.
  sqlite3_free(bytes);
  return copia;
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
  // The handle goes through 32 unsigned bits first: a negative parent_ would otherwise fill the
  // upper half of a 64-bit WId with ones. A handle that is no widget of this program gives null,
  // as 0 does.
  return parent_ ? QWidget::find(static_cast<WId>(static_cast<quint32>(parent_))) : nullptr;
}

QString cSaveAsRestore::elegir(ortulib::PeticionArchivo::Tipo tipo, const QString& inicial) const {
  const bool guardar = tipo == ortulib::PeticionArchivo::Guardar;
  return ortulib::entorno().elegirArchivo({tipo, padre(),
                                           texto(guardar ? Texto::TituloBackup : Texto::TituloRestore, idioma_),
                                           inicial, filtroQt(filtro_)});
}

// Takes the first row only. No row, a Null or a blank text raises SinMarca, since hashing an empty
// text would give every unmarked database the same id.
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
  // QDir::filePath returns an absolute file name unchanged, in which case the folder is ignored.
  const QString origen = QDir(rutaOrigen_).filePath(archivoOrigen_);
  if (!QDir().mkpath(rutaDestino_)) throw error(texto(Texto::CarpetaNoCreada, idioma_).arg(rutaDestino_));
  const QString elegido = elegir(ortulib::PeticionArchivo::Guardar, QDir(rutaDestino_).filePath(archivoDestino_));
  if (elegido.isEmpty()) return false;
  // The copy is complete in memory before the chosen file is touched, so a failure up to here
  // leaves that file as it was.
  const QByteArray copia = copiaMarcada(origen, elegido);
  // Written whole beside the chosen file, which keeps an earlier copy until
  // then, and never over the database copied nor a file the program keeps.
  QStringList vedados{origen};
  if (ortulib::entorno().vedados) vedados += ortulib::entorno().vedados();
  if (const int fallo =
          plataforma::EscribirEntero(elegido, copia, plataforma::FicheroEntero::ElegidoPorUsuario, vedados))
    throw error(texto(Texto::CopiaNoGuardada, idioma_).arg(elegido, ortulib::entorno().motivo(fallo)));
  // Set only after a successful write; a cancel or an error keeps the name from the previous
  // operation.
  archivoCopia_ = elegido;
  return true;
}

QByteArray cSaveAsRestore::copiaMarcada(const QString& origen, const QString& elegido) const {
  // Read first, so that a missing mark stops the work before anything is copied.
  const Long id = marca();
  auto base = dao::Database::abrir(origen, true);
  try {
    SQLite::Database copia(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    const int paso = SQLite::Backup(copia, base->sqlite()).executeStep(-1);
    if (paso == SQLITE_BUSY || paso == SQLITE_LOCKED) throw error(texto(Texto::ArchivoOcupado, idioma_).arg(origen));
    // The id lives in the database header, so it travels within the serialised bytes, and the
    // source itself stays unstamped.
    copia.exec(QStringLiteral("PRAGMA application_id = %1").arg(id).toStdString());
    return imagen(copia);
  } catch (const SQLite::Exception& e) {
    throw error(texto(Texto::CopiaFallida, idioma_).arg(origen, elegido, QString::fromUtf8(e.what())));
  }
}

bool cSaveAsRestore::CrearRestore() {
  const QString destino = QDir(rutaDestino_).filePath(archivoDestino_);
  const QString elegido = elegir(ortulib::PeticionArchivo::Abrir, QDir(rutaOrigen_).filePath(archivoOrigen_));
  if (elegido.isEmpty()) return false;
  // Restoring a file onto itself is refused before any database is opened.
  if (mismoArchivo(elegido, destino)) throw error(texto(Texto::MismoArchivo, idioma_).arg(elegido));
  const Long id = marca();

  auto copia = dao::Database::abrir(elegido, true);
  bool marcada = false, sana = false;
  // An exception leaves the flags as they stand: thrown by the first query, the file is reported
  // as no copy; thrown by quick_check, as a damaged one. The check reads the whole file, so it
  // runs only when the mark fits.
  try {
    marcada = copia->sqlite().execAndGet("PRAGMA application_id").getInt() == id;
    sana = marcada && copia->sqlite().execAndGet("PRAGMA quick_check").getString() == "ok";
  } catch (const SQLite::Exception&) {
    // a damaged file: told below
  }
  if (!marcada) throw error(texto(Texto::NoEsCopia, idioma_).arg(elegido));
  if (!sana) throw error(texto(Texto::CopiaDanada, idioma_).arg(elegido));
  // Asked after the checks, so nobody agrees to lose data for an unfit file, and before the
  // destination is opened or created, so declining leaves no new file behind.
  if (!ortulib::entorno().preguntar(
          {padre(), texto(Texto::TituloRestore, idioma_), texto(Texto::ConfirmarRestore, idioma_).arg(elegido)}))
    return false;

  auto actual = QFileInfo::exists(destino) ? dao::Database::abrir(destino) : dao::Database::crear(destino);
  // Every page in one write transaction: until it commits, the database keeps what it held.
  try {
    dao::copiarContenido(*copia, *actual);
  } catch (const plataforma::Error& e) {
    if (e.number() == dao::errores::ArchivoEnUso) throw error(texto(Texto::ArchivoOcupado, idioma_).arg(destino));
    throw error(texto(Texto::RestoreNoHecho, idioma_).arg(elegido, destino, motivoDao(e)));
  }
  archivoCopia_ = elegido;
  return true;
}
