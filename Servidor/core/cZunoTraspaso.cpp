#include "core/cZunoTraspaso.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/EsquemaModificacion.h"
#include "core/Mensajes.h"
#include "dao/ErrorDao.h"
#include "dao/Esquema.h"

namespace {

enum class Marcador { Tabla, Columna };

// The first value a column step gives a column it adds, in the rows that
// are there already.
struct PrimerValor {
  const char* columna;
  const char* valor;
};

// One check of the upgrade: a missing marker runs its step.
struct Comprobacion {
  int numero;
  Marcador clase;
  const char* tabla;
  const char* columna;  // the marker of a column check
  std::vector<PrimerValor> primerosValores;
  const char* filaInicial = nullptr;  // the row a table step writes into its new table
};

// The checks in their order, with the first values of the columns they add.
const std::vector<Comprobacion>& comprobaciones() {
  static const std::vector<Comprobacion> lista = {
      {1, Marcador::Tabla, "T09_TIPOLOGIA5_NUEVA", nullptr, {}},
      {2, Marcador::Columna, "T08_TIPOLOGIA6", "T08_CODEPI6",
       {{"T08_CODEPI6", "' '"}, {"T08_BASIMP6", "0"}, {"T08_TIPO6", "0"}, {"T08_CUOTA6", "0"}}},
      {3, Marcador::Columna, "T02_DECLARACIONES", "T02_CAE",
       {{"T02_CAE", "' '"}, {"T02_TTA", "' '"}, {"T02_ADMCOM", "' '"}}},
      {4, Marcador::Columna, "T02_DECLARACIONES", "T02_ADMCOM", {{"T02_ADMCOM", "' '"}}},
      {5, Marcador::Tabla, "T00_GENERAL", nullptr, {}, "insert into T00_GENERAL (T00_ACTONLINE,T00_IDIOMA) values (-1,'C')"},
      {6, Marcador::Columna, "T02_DECLARACIONES", "T02_NESTAB", {{"T02_NESTAB", "' '"}, {"T02_DIRESTAB", "' '"}}},
      {7, Marcador::Columna, "T03_TIPOLOGIA1", "T03_TOTALCUOTA_A",
       {{"T03_TOTALCUOTA_A", "T03_CUOTA"}, {"T03_BASEIMP1", "0"}, {"T03_TIPO1", "0"}, {"T03_CUOTA1", "0"},
        {"T03_BASEIMP2", "0"}, {"T03_TIPO2", "0"}, {"T03_CUOTA2", "0"}, {"T03_TOTALCUOTA_B", "0"}}},
      {8, Marcador::Tabla, "T10_TIPOLOGIA8", nullptr, {}},
      {9, Marcador::Tabla, "T11_TIPOLOGIA9", nullptr, {}},
      {10, Marcador::Tabla, "T12_TIPOLOGIA10", nullptr, {}},
      {11, Marcador::Tabla, "T13_TIPOLOGIA11", nullptr, {}},
      {12, Marcador::Tabla, "T14_TIPOLOGIA12", nullptr, {}},
      {13, Marcador::Tabla, "T15_TIPOLOGIA13", nullptr, {}},
      {14, Marcador::Tabla, "T16_TIPOLOGIA14", nullptr, {}},
      {15, Marcador::Columna, "T03_TIPOLOGIA1", "T03_BASEEXENTA", {{"T03_BASEEXENTA", "0"}}},
      {16, Marcador::Columna, "T10_TIPOLOGIA8", "T10_OPEPRO1",
       {{"T10_OPEPRO1", "0"}, {"T10_OPEPRO2", "0"}, {"T10_OPEPRO3", "0"}, {"T10_OPEPRO4", "0"},
        {"T10_OPEPRO5", "0"}, {"T10_OPEPRO6", "0"}, {"T10_OPEPRO7", "0"}, {"T10_OPEPRO8", "0"}}},
      {17, Marcador::Columna, "T12_TIPOLOGIA10", "T12_PPE_CLAVE1",
       {{"T12_PPE_CLAVE", "'00'"}, {"T12_PPE_CLAVE1", "'00'"}, {"T12_PPE_EXINI1", "0"}, {"T12_PPE_ENTR1", "0"},
        {"T12_PPE_SBODEG1", "0"}, {"T12_PPE_SALMAC1", "0"}, {"T12_PPE_EXFIN1", "0"}, {"T12_PPE_DIFER1", "0"}}},
      {18, Marcador::Columna, "T14_TIPOLOGIA12", "T14_CE_OPEPRO1",
       {{"T14_CE_OPEPRO1", "0"}, {"T14_CE_OPEPRO2", "0"}, {"T14_CE_OPEPRO3", "0"}, {"T14_CE_OPEPRO4", "0"},
        {"T14_CE_OPEPRO5", "0"}, {"T14_CE_OPEPRO6", "0"}}},
      {19, Marcador::Columna, "T16_TIPOLOGIA14", "T16_OPEPRO1",
       {{"T16_OPEPRO1", "0"}, {"T16_OPEPRO2", "0"}, {"T16_OPEPRO3", "0"}, {"T16_OPEPRO4", "0"}}},
      {20, Marcador::Tabla, "T17_TIPOLOGIA15", nullptr, {}},
      {21, Marcador::Tabla, "T18_TIPOLOGIA16", nullptr, {}},
      {22, Marcador::Columna, "T03_TIPOLOGIA1", "T03_BASEIMP3",
       {{"T03_BASEIMP3", "0"}, {"T03_TIPO3", "0"}, {"T03_CUOTA3", "0"}, {"T03_TOTALCUOTA_N", "0"}}},
      {23, Marcador::Tabla, "T19_TIPOLOGIA1", nullptr, {}},
  };
  return lista;
}

const QString MensajeCopia = QStringLiteral(
    "Se ha producido un error en la copia de seguridad. La aplicación no puede ser utilizada ya que de lo "
    "contrario podría perderse información");

QString mensajeDeFallo(const Comprobacion& c) {
  return c.clase == Marcador::Tabla
             ? QStringLiteral("Se ha producido un error la creación de la tabla %1").arg(QLatin1String(c.tabla))
             : QStringLiteral("Se ha producido un error la creación de los campos de la tabla %1").arg(QLatin1String(c.tabla));
}

// The engine knows a table or column by its name in any letter case, so a
// marker in another case is there: its step could only fail.
bool contiene(const QStringList& nombres, const QString& nombre) { return nombres.contains(nombre, Qt::CaseInsensitive); }

QStringList nombresDe(const std::vector<dao::DefCampo>& campos) {
  QStringList nombres;
  for (const dao::DefCampo& campo : campos) nombres << campo.nombre;
  return nombres;
}

bool falta(dao::Database& db, const Comprobacion& c) {
  if (c.clase == Marcador::Tabla) return !contiene(dao::tablas(db), QLatin1String(c.tabla));
  return !contiene(nombresDe(dao::campos(db, QLatin1String(c.tabla))), QLatin1String(c.columna));
}

// The columns a column check adds: those declared with its number, or its
// marker alone, that the table lacks (a step that once stopped half-way left
// the others).
std::vector<esquema::Columna> columnasDelPaso(const esquema::Tabla& t, const Comprobacion& c,
                                              const std::vector<dao::DefCampo>& existentes) {
  std::vector<esquema::Columna> delPaso;
  for (const esquema::Columna& col : t.columnas)
    if (col.paso == c.numero) delPaso.push_back(col);
  if (delPaso.empty())
    for (const esquema::Columna& col : t.columnas)
      if (col.nombre == QLatin1String(c.columna)) delPaso.push_back(col);
  const QStringList tiene = nombresDe(existentes);
  std::vector<esquema::Columna> nuevas;
  for (const esquema::Columna& col : delPaso)
    if (!contiene(tiene, col.nombre)) nuevas.push_back(col);
  return nuevas;
}

// The table's columns with the new ones placed before the first declared
// column that follows them and exists already (or at the end).
std::vector<dao::DefCampo> conColumnasNuevas(const esquema::Tabla& t, std::vector<dao::DefCampo> existentes,
                                             const std::vector<esquema::Columna>& nuevas) {
  auto posicionDeclarada = [&](const QString& nombre) {
    for (std::size_t k = 0; k < t.columnas.size(); ++k)
      if (t.columnas[k].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return static_cast<int>(k);
    return -1;
  };
  for (const esquema::Columna& nueva : nuevas) {
    const int suya = posicionDeclarada(nueva.nombre);
    auto destino = std::find_if(existentes.begin(), existentes.end(),
                                [&](const dao::DefCampo& e) { return posicionDeclarada(e.nombre) > suya; });
    existentes.insert(destino, nueva);
  }
  return existentes;
}

// The declared columns of a table as its indexes can stand: a column that
// should hold each value once and holds one twice keeps a plain index, and
// its repeated values are added to `repetidos`.
std::vector<dao::DefCampo> indicesPosibles(dao::Database& db, const esquema::Tabla& t, QStringList* repetidos = nullptr) {
  std::vector<dao::DefCampo> columnas = t.definiciones([](const esquema::Columna&) { return true; });
  for (dao::DefCampo& c : columnas) {
    if (!c.unico) continue;
    const QStringList valores = dao::repetidos(db, t.nombre, c.nombre);
    if (valores.isEmpty()) continue;
    c.unico = false;
    if (repetidos)
      *repetidos << QStringLiteral("Hay filas de %1 que repiten %2: %3.")
                        .arg(t.nombre, c.nombre, valores.join(QStringLiteral(", ")));
  }
  return columnas;
}

// The indexes of the existing tables that are missing or not as they can be.
bool faltanIndices(dao::Database& db, QStringList& repetidos) {
  const QStringList existentes = dao::tablas(db);
  bool faltan = false;
  for (const esquema::Tabla& t : esquema::tablasModificacion()) {
    if (!existentes.contains(t.nombre, Qt::CaseInsensitive)) continue;
    const auto actuales = dao::campos(db, t.nombre);
    for (const dao::DefCampo& c : indicesPosibles(db, t, &repetidos))
      if (c.indexado && std::none_of(actuales.begin(), actuales.end(), [&](const dao::DefCampo& a) {
            return a.indexado && a.unico == c.unico && a.nombre.compare(c.nombre, Qt::CaseInsensitive) == 0;
          }))
        faltan = true;
  }
  return faltan;
}

void asegurarIndices(dao::Database& db) {
  const QStringList existentes = dao::tablas(db);
  for (const esquema::Tabla& t : esquema::tablasModificacion())
    if (existentes.contains(t.nombre, Qt::CaseInsensitive)) dao::asegurarIndices(db, t.nombre, indicesPosibles(db, t));
}

const QString ComoRecuperar = QStringLiteral(
    "Para seguir, cierre el programa, mueva ese archivo a otra carpeta y vuelva a abrir el programa: creará una "
    "base de datos vacía, en la que puede restaurar una copia de seguridad (Utilidades, Restaurar copia de "
    "seguridad).");

// The modify database opened for the checks; a file that is no database is
// an error that says how to go on.
std::shared_ptr<dao::Database> abrirBase(const QString& ruta) {
  try {
    return dao::Database::abrir(ruta);
  } catch (const plataforma::Error& e) {
    if (e.number() != dao::errores::FormatoNoReconocido) throw;
    throw dao::errorDao(e.number(), QStringLiteral("El archivo '%1' está dañado o no es una base de datos de Zuno. ")
                                        .arg(ruta) +
                                        ComoRecuperar);
  }
}

// The baseline tables (those no check creates) that the database lacks.
QStringList faltanTablasIniciales(const QStringList& existentes) {
  QStringList faltan;
  for (const esquema::Tabla& t : esquema::tablasModificacion())
    if (t.paso == 0 && !existentes.contains(t.nombre, Qt::CaseInsensitive)) faltan << t.nombre;
  return faltan;
}

// The statement that gives the columns `nuevas` of the existing rows their
// first values; a column the table had keeps its values. Empty when none has one.
QString primerosValores(const Comprobacion& c, const std::vector<esquema::Columna>& nuevas) {
  QStringList asignaciones;
  for (const PrimerValor& p : c.primerosValores)
    if (std::any_of(nuevas.begin(), nuevas.end(), [&](const esquema::Columna& n) {
          return n.nombre.compare(QLatin1String(p.columna), Qt::CaseInsensitive) == 0;
        }))
      asignaciones << QStringLiteral("%1 = %2").arg(QLatin1String(p.columna), QLatin1String(p.valor));
  if (asignaciones.isEmpty()) return {};
  return QStringLiteral("update %1 SET %2").arg(QLatin1String(c.tabla), asignaciones.join(QStringLiteral(", ")));
}

void ejecutarPaso(dao::Database& db, const Comprobacion& c) {
  const esquema::Tabla& t = esquema::tabla(QLatin1String(c.tabla));
  if (c.clase == Marcador::Tabla) {
    dao::crearTabla(db, t.nombre, t.definiciones([](const esquema::Columna&) { return true; }));
    if (c.filaInicial) db.ejecutarPreparada(QLatin1String(c.filaInicial), {});
    return;
  }
  const auto existentes = dao::campos(db, QLatin1String(c.tabla));
  const std::vector<esquema::Columna> nuevas = columnasDelPaso(t, c, existentes);
  dao::reconstruirTabla(db, QLatin1String(c.tabla), conColumnasNuevas(t, existentes, nuevas));
  if (const QString sql = primerosValores(c, nuevas); !sql.isEmpty()) db.ejecutarPreparada(sql, {});
}

}  // namespace

const com::TablaMiembros<cZunoTraspaso>& cZunoTraspaso::miembros() {
  static const com::TablaMiembros<cZunoTraspaso> tabla("cZunoTraspaso", {
      com::escritura("mdblec", &cZunoTraspaso::setMdblec),
      com::escritura("mdbmod", &cZunoTraspaso::setMdbmod),
      com::escritura("mdbPath", &cZunoTraspaso::setMdbPath),
      com::metodo("Traspaso", &cZunoTraspaso::Traspaso),
  });
  return tabla;
}

QString cZunoTraspaso::rutaCopia() const { return carpetaCopia_ + QStringLiteral("CopSegZunoMod.mdb"); }

// Deletes the safety copy, also when it is read-only.
void cZunoTraspaso::borrarCopia() const {
  QFile::setPermissions(rutaCopia(), QFile::ReadOwner | QFile::WriteOwner);
  QFile::remove(rutaCopia());
}

// Built under a temporary name and put in place once committed: the modify
// database is there whole or not at all.
void CrearBaseModificacion(const QString& ruta) {
  const QString temporal = ruta + QStringLiteral(".nueva");
  for (const QString& resto : {temporal, temporal + QStringLiteral("-journal")}) QFile::remove(resto);
  auto db = dao::Database::crear(temporal);
  dao::Transaccion transaccion(*db);
  for (const esquema::Tabla& t : esquema::tablasModificacion())
    if (t.paso == 0) dao::crearTabla(*db, t.nombre, t.definiciones([](const esquema::Columna& c) { return c.paso == 0; }));
  transaccion.commit();
  db->close();
  std::error_code error;
  std::filesystem::rename(temporal.toStdString(), ruta.toStdString(), error);
  if (error)
    throw dao::errorDao(dao::errores::NoSePuedeAbrir, QStringLiteral("No se puede crear '%1': %2")
                                                          .arg(ruta, QString::fromStdString(error.message())));
}

// A missing file, or one without a single table (a zero-byte file, a first
// start that an older release left unfinished) holds nothing: it is built
// anew. A file that lacks a baseline table cannot be brought up to date.
void cZunoTraspaso::prepararBase() const {
  if (QFileInfo::exists(rutaModificacion_)) {
    auto db = abrirBase(rutaModificacion_);
    const QStringList existentes = dao::tablas(*db);
    db->close();
    if (!existentes.isEmpty()) {
      const QStringList faltan = faltanTablasIniciales(existentes);
      if (!faltan.isEmpty())
        throw dao::errorDao(dao::errores::FormatoNoReconocido,
                            QStringLiteral("A la base de datos '%1' le faltan las tablas %2: está dañada o no es de "
                                           "Zuno. ")
                                    .arg(rutaModificacion_, faltan.join(QStringLiteral(", "))) +
                                ComoRecuperar);
      return;
    }
  }
  CrearBaseModificacion(rutaModificacion_);
}

void cZunoTraspaso::Traspaso() {
  plataforma::conUbicacion(QStringLiteral("cTraspaso.Traspaso "), [&] {
    prepararBase();
    bool hayQueCambiar = false;
    QStringList repetidos;
    {
      auto db = dao::Database::abrir(rutaModificacion_);
      for (const Comprobacion& c : comprobaciones()) hayQueCambiar = hayQueCambiar || falta(*db, c);
      hayQueCambiar = faltanIndices(*db, repetidos) || hayQueCambiar;
      db->close();
    }
    if (hayQueCambiar) {
      hacerCopia();
      ejecutarPasos();
    }
    borrarCopia();
    if (!repetidos.isEmpty())
      MostrarMensajeCritico(repetidos.join(u'\n') + QStringLiteral("\nSe conservan todas las filas; hasta que se corrijan "
                                                                   "o se borren las que sobran, la base de datos no "
                                                                   "puede impedir nuevos valores repetidos."));
  });
}

// A consistent copy of the database as it is before this run, whatever an
// earlier run left. When it cannot be made, says so and raises the cause.
void cZunoTraspaso::hacerCopia() const {
  borrarCopia();
  try {
    auto copia = dao::Database::crear(rutaCopia());
    auto base = dao::Database::abrir(rutaModificacion_, true);
    dao::copiarContenido(*base, *copia);
  } catch (const plataforma::Error&) {
    borrarCopia();
    MostrarMensajeCritico(MensajeCopia);
    throw;
  }
}

// Puts the safety copy's content back into the modify database; the copy stays.
void cZunoTraspaso::restaurarCopia() const {
  try {
    auto copia = dao::Database::abrir(rutaCopia(), true);
    auto base = dao::Database::abrir(rutaModificacion_);
    dao::copiarContenido(*copia, *base);
  } catch (const plataforma::Error& e) {
    MostrarMensajeCritico(e.description());
  }
}

// Runs every check whose marker is missing, all in one transaction. A failed
// step is rolled back, then told, and its cause raised; only when the engine
// cannot roll back is the file restored from the safety copy.
void cZunoTraspaso::ejecutarPasos() {
  auto db = dao::Database::abrir(rutaModificacion_);
  const Comprobacion* actual = nullptr;
  std::optional<plataforma::Error> error;  // told and raised once the transaction is over
  db->beginTrans();
  try {
    for (const Comprobacion& c : comprobaciones()) {
      actual = &c;
      if (falta(*db, c)) ejecutarPaso(*db, c);
    }
    actual = nullptr;
    asegurarIndices(*db);
    db->commitTrans();
    db->close();
    return;
  } catch (const plataforma::Error& e) {
    error = e;
  }
  bool deshecho = true;
  try {
    db->rollback();
  } catch (const plataforma::Error&) {
    deshecho = false;
  }
  db->close();
  if (actual) MostrarMensajeCritico(mensajeDeFallo(*actual), error->description());
  if (!deshecho) restaurarCopia();
  throw *error;
}
