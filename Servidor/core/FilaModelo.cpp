/*
 * Loads, checks and writes the one row that a return has in its model table. EscrituraModelo
 * prepares its statements in the constructor from the list of columns, and guardar counts the
 * return's rows to choose between update and insert. Values are bound by position, so a vector of
 * values must follow the order of the columns, with the key at 0.
 */
#include "core/FilaModelo.h"

#include <QStringList>

#include "DeclaracionNombrada.h"
#include "core/Conexion.h"
#include "dao/ErrorDao.h"
#include "dao/Esquema.h"

namespace {

// marcas(3) gives "?,?,?".
QString marcas(int cuantas) { return QStringList(cuantas, QStringLiteral("?")).join(u','); }
}  // namespace

plataforma::Error DeclaracionDanada(const QString& tabla, Long secdec, long long filas) {
  // All the name's parts are empty, which lets nombrandoDeclaracion add the model and header of
  // the return.
  return catalogo::DeclaracionNombrada{}.en(
      dao::errorDao(dao::errores::ValoresDuplicados, QStringLiteral("La declaración %1 está dañada: la tabla %2 tiene %3 filas suyas.")
                                                         .arg(QString::number(secdec), tabla, QString::number(filas))));
}

Variant CargarFilaDeclaracion(const QString& tabla, const QString& sql, Long secdec, Long modo,
                              const QStringList& enteros) {
  // The cells are checked before the rows are counted, so a damaged cell is reported ahead of a
  // duplicate row.
  const auto filas = ConsultarFilasDeclaraciones(sql, {secdec}, enteros);
  const long long cuantas = filas->recordCount();
  if (cuantas > 1) {
    filas->close();
    throw DeclaracionDanada(tabla, secdec, cuantas);
  }
  return CargarArrayYCerrar(*filas, modo);
}

ColumnaModelo columnaDeclarada(const esquema::Columna& declarada) {
  ColumnaModelo columna{.nombre = declarada.nombre, .tamano = declarada.tamano};
  switch (declarada.tipo) {
    case dao::TipoCampo::Texto: columna.clase = ClaseColumna::Texto; break;
    case dao::TipoCampo::Integer: columna.clase = ClaseColumna::Integer; break;
    // A counter is held as a Long, like any other 32-bit whole number.
    case dao::TipoCampo::Contador:
    case dao::TipoCampo::Long: columna.clase = ClaseColumna::Long; break;
    case dao::TipoCampo::Double: columna.clase = ClaseColumna::Double; break;
  }
  return columna;
}

Variant convertir(const ColumnaModelo& columna, const Variant& valor) {
  switch (columna.clase) {
    case ClaseColumna::Long: return valor.toLong();
    case ClaseColumna::Integer: return valor.toInteger();
    case ClaseColumna::Double: return valor.toDouble();
    case ClaseColumna::Texto: break;
  }
  QString texto = valor.toString();
  // The cut comes before the test for an empty text. With caracteres at 3, "ABCDE" is kept as
  // "ABC".
  if (columna.caracteres > 0) texto = texto.left(columna.caracteres);
  return texto.isEmpty() && columna.vacioEnBlanco ? QStringLiteral(" ") : texto;
}

// Keeps a reference to the catalogue entry, which must outlive this object. The cuts must rise
// strictly and lie above 1 and below the number of columns: an empty run would give an update that
// assigns nothing.
EscrituraModelo::EscrituraModelo(const catalogo::Modelo& tabla, std::vector<ColumnaModelo> columnas, std::vector<int> cortes)
    : tabla_(tabla), columnas_(std::move(columnas)) {
  const QString clave = tabla_.clave();
  const int n = static_cast<int>(columnas_.size());
  QStringList nombres;
  for (const ColumnaModelo& c : columnas_) nombres << c.nombre;
  existeSql_ = QStringLiteral("Select %1 from %2 WHERE %1 = ?").arg(clave, tabla_.tabla);
  cargarSql_ = QStringLiteral("Select * from %1 where %2 = ?").arg(tabla_.tabla, clave);
  insertarSql_ = QStringLiteral("insert into %1 (%2) values (%3)").arg(tabla_.tabla, nombres.join(u','), marcas(n));
  // The number of columns closes the last run, and the first starts at 1 to leave the key out. Ten
  // columns with a cut at 4 give the runs [1, 4) and [4, 10).
  cortes.push_back(n);
  int desde = 1;
  for (int hasta : cortes) {
    QStringList asignaciones;
    for (int c = desde; c < hasta; ++c) asignaciones << nombres[c] + QStringLiteral(" = ?");
    actualizaciones_.push_back({desde, hasta, QStringLiteral("Update %1 set %2 WHERE %3 = ?")
                                                  .arg(tabla_.tabla, asignaciones.join(u','), clave)});
    desde = hasta;
  }
}

QString EscrituraModelo::ubicacion(const char* miembro) const {
  return claseRegistro(tabla_) + u'.' + QLatin1String(miembro);
}

Variant EscrituraModelo::cargar(Long secdec) const { return CargarFilaDeclaracion(tabla_.tabla, cargarSql_, secdec, UnaFila); }

// A save's own lookup carries no member's location: its caller's says what failed.
long long EscrituraModelo::filas(Long secdec) const {
  auto filas = gConexion().consultarPreparada(existeSql_, {secdec});
  const long long cuantas = filas->recordCount();
  filas->close();
  return cuantas;
}

bool EscrituraModelo::existe(Long secdec) const {
  return plataforma::conUbicacion(ubicacion("ExisteDeclaracion"), [&] { return filas(secdec) > 0; });
}

// A text wider than its column, or holding a NUL, is refused naming the column.
void EscrituraModelo::comprobarAnchuras(const std::vector<Variant>& valores) const {
  for (std::size_t c = 0; c < columnas_.size(); ++c) {
    const ColumnaModelo& columna = columnas_[c];
    if (columna.clase != ClaseColumna::Texto) continue;
    dao::DefCampo definicion;
    definicion.nombre = columna.nombre;
    definicion.tipo = dao::TipoCampo::Texto;
    definicion.tamano = columna.tamano;
    // Reads valores by column position, so the vector must be at least as long as the list of
    // columns.
    dao::comprobarTexto(definicion, valores[c].toString());
  }
}

void EscrituraModelo::guardar(const std::vector<Variant>& valores) const {
  const Long secdec = valores[0].toLong();
  const long long guardadas = filas(secdec);
  // The update finds its row by the code alone and would overwrite all the duplicates, so several
  // rows stop the save here.
  if (guardadas > 1) throw DeclaracionDanada(tabla_.tabla, secdec, guardadas);
  if (guardadas == 1)
    actualizar(valores);
  else
    insertar(valores);
}

void EscrituraModelo::actualizar(const std::vector<Variant>& valores) const {
  plataforma::conUbicacion(ubicacion("GuardarDeclaracion"), [&] {
    // All widths are checked before the first run is written, so a text too wide in a later run
    // cannot leave an earlier one updated.
    comprobarAnchuras(valores);
    for (const Tramo& t : actualizaciones_) {
      dao::Parametros parametros(valores.begin() + t.desde, valores.begin() + t.hasta);
      // The key goes last, to match the WHERE at the end of the statement: the run [1, 4) binds
      // values 1, 2 and 3, then value 0.
      parametros.push_back(valores[0]);
      gConexion().ejecutarPreparada(t.sql, parametros);
      // Each run must find the row. If one does not, the runs before it are undone only by the
      // caller's transaction.
      if (gConexion().actual().recordsAffected() == 0)
        throw dao::errorDao(dao::errores::NoHayRegistroActivo, QStringLiteral("La declaración %1 no tiene fila en %2.")
                                                                   .arg(valores[0].toString(), tabla_.tabla));
    }
  });
}

void EscrituraModelo::insertar(const std::vector<Variant>& valores) const {
  plataforma::conUbicacion(ubicacion("InsertarDeclaracion"), [&] {
    comprobarAnchuras(valores);
    // The whole vector is bound, key included, since the insert names every column in the same
    // order.
    gConexion().ejecutarPreparada(insertarSql_, valores);
  });
}
