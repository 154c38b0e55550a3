/*
 * Answers lookups of reference data from the read database, and reads and stores the program's
 * settings in the modify database. Each method runs its work through EnBase with one of the two
 * library-wide paths, so those paths must be set first. Lookups bind their values to marks and
 * hand back texts or arrays, while the settings go through a short-lived cZunoT00 record.
 */
#include "core/cZunoDatosGeneral.h"

#include "core/ClavePeriodo.h"
#include "core/Conexion.h"
#include "core/cZunoT00.h"

#include <QScopeGuard>
#include <QStringList>
#include <optional>
#include <utility>

#include "dao/ErrorDao.h"

namespace {

// The first column of the first row, as upper-cased text; empty when there is no row.
QString nombreEnMayusculas(const QString& sql, const Variant& codigo) {
  return EnBase(gMdbLec, [&] {
    auto rs = gConexion().consultarPreparada(sql, {codigo});
    // The end test comes first because without a row there is no field to read. An unknown code
    // therefore gives an empty text, not an error.
    const QString nombre = rs->eof() ? QString() : rs->field(0).toString().toUpper();
    rs->close();
    return nombre;
  });
}

// The bounds row of the read database (T00_EJEPERMIN, T00_EJEPERMAX), the
// last of several; none when it has none.
std::optional<std::pair<Variant, Variant>> filaDeLimites() {
  return EnBase(gMdbLec, [] {
    auto rs = gConexion().consultarPreparada(QStringLiteral("Select T00_EJEPERMIN,T00_EJEPERMAX from T00_GENERAL"));
    // The guard closes the recordset on the way out, also when reading a field throws.
    const auto cierre = qScopeGuard([&] { rs->close(); });
    std::optional<std::pair<Variant, Variant>> fila;
    // Each pass replaces the pair before it, so with three rows the third one's bounds remain.
    for (; !rs->eof(); rs->moveNext()) fila.emplace(rs->field(0), rs->field(1));
    return fila;
  });
}
}  // namespace

// The table is built on the first call and shared by all objects of the class. The names are texts
// of their own, so renaming a C++ method does not change the name it is listed under.
const com::TablaMiembros<cZunoDatosGeneral>& cZunoDatosGeneral::miembros() {
  static const com::TablaMiembros<cZunoDatosGeneral> tabla("cZunoDatosGeneral", {
      RutasBD::mdbmod(),
      RutasBD::mdblec(),
      com::metodo("CargarResultado", &cZunoDatosGeneral::CargarResultado),
      com::metodo("ObtenerNombreProvincia", &cZunoDatosGeneral::ObtenerNombreProvincia),
      com::metodo("ObtenerNombreMunicipio", &cZunoDatosGeneral::ObtenerNombreMunicipio),
      com::metodo("ObtenerNombreCalle", &cZunoDatosGeneral::ObtenerNombreCalle),
      com::metodo("CargarDatosGenerales", &cZunoDatosGeneral::CargarDatosGenerales),
      com::metodo("CargarTipImp", &cZunoDatosGeneral::CargarTipImp),
      com::metodo("ObtenerIdioma", &cZunoDatosGeneral::ObtenerIdioma),
      com::metodo("ObtenerActOnline", &cZunoDatosGeneral::ObtenerActOnline),
      com::metodo("CambiarIdioma", &cZunoDatosGeneral::CambiarIdioma),
      com::metodo("GuardarActOnline", &cZunoDatosGeneral::GuardarActOnline),
      com::metodo("ObtenerURLAct", &cZunoDatosGeneral::ObtenerURLAct),
      com::metodo("CargarListasProd", &cZunoDatosGeneral::CargarListasProd),
      com::metodo("RellenarBancos", &cZunoDatosGeneral::RellenarBancos),
  });
  return tabla;
}

// Fills an array indexed (column, row) from the first two columns of the statement, which must
// therefore give at least two. Rows count from 0, so three records give rows 0 to 2. The array
// starts with one row, so an empty result still hands back row 0, unfilled. The caller's variant
// is set only at the end and keeps its old value if the query throws.
void cZunoDatosGeneral::CargarResultado(const QString& strCadena, Variant& vBufferResultado) {
  VariantArray lista(0, 1, 0, 0);
  EnBase(gMdbLec, [&] {
    auto rs = gConexion().consultarPreparada(strCadena);
    for (int n = 0; !rs->eof(); rs->moveNext(), ++n) {
      // Row 0 exists from the start; from the second record on, the last dimension grows by one
      // and keeps what was read.
      if (n > 0) lista.redimPreserve(n);
      lista(0, n) = rs->field(0);
      lista(1, n) = rs->field(1);
    }
    rs->close();
  });
  vBufferResultado = lista;
}

QString cZunoDatosGeneral::ObtenerNombreProvincia(plataforma::Integer intCod, plataforma::Integer lngIdioma) {
  // Language 0 takes the first column and any other value the second. A column name cannot be
  // bound to a mark, so it is chosen from two fixed texts.
  const char* columna = lngIdioma == 0 ? "TPRO_NCAS" : "TPRO_NEUS";
  return nombreEnMayusculas(QStringLiteral("SELECT %1 FROM T01_PROVINCIAS WHERE TPRO_CODI = ?").arg(QLatin1String(columna)),
                            intCod);
}

// The language is accepted but not used: the name comes from the same column for every language.
QString cZunoDatosGeneral::ObtenerNombreMunicipio(plataforma::Integer intCod, plataforma::Integer) {
  return nombreEnMayusculas(QStringLiteral("SELECT TMUN_NOMB FROM T02_MUNICIPIOS WHERE TMUN_CODI = ?"), intCod);
}

QString cZunoDatosGeneral::ObtenerNombreCalle(const QString& strCodVia, plataforma::Integer lngIdioma) {
  const char* columna = lngIdioma == 0 ? "TSIG_NCAS" : "TSIG_NEUS";
  return nombreEnMayusculas(QStringLiteral("SELECT %1 FROM T03_SIGLASVIA WHERE TSIG_CODI = ?").arg(QLatin1String(columna)),
                            strCodVia);
}

void cZunoDatosGeneral::CargarDatosGenerales(Variant& vBufferResultado) {
  const auto fila = filaDeLimites();
  // With a bounds row the array runs from 0 to 1 and holds the two values; without one it runs
  // from 0 to 3 and stays unfilled. No row is thus no error here, unlike in EjerciciosDelPrograma.
  VariantArray datos(0, fila ? 1 : 3);
  if (fila) {
    datos(0) = fila->first;
    datos(1) = fila->second;
  }
  vBufferResultado = datos;
}

catalogo::Ejercicios EjerciciosDelPrograma() {
  const auto fila = filaDeLimites();
  // Without bounds there is no range of years to give, so a missing row is an error for the
  // caller.
  if (!fila)
    throw dao::errorDao(dao::errores::NoHayRegistroActivo, QStringLiteral("La tabla T00_GENERAL no tiene fila."));
  return catalogo::LeerLimites(fila->first.toString(), fila->second.toString()).ejercicios;
}

// Works in two steps: it finds the latest year and period not after the one asked for, then lists
// the kinds of that period by product code. Asked for period 10 of 2005, with rows for 2005/7 and
// 2006/1, it takes 2005/7, since 200507 is not above 200510 and 200601 is. The two-digit period
// matters: unpadded, 2005/7 would read 20057 and lose its place in the order.
Variant cZunoDatosGeneral::CargarTipImp(plataforma::Integer intEjercicio, plataforma::Integer intPeriodo) {
  return EnBase(gMdbLec, [&] {
    auto vigente = gConexion().consultarPreparada(
        QStringLiteral("Select top 1 T01_EJERCICIO, T01_PERIODO from T01_TIPOS where T01_EJERCICIO & "
                       "format(T01_PERIODO,'00') <= ? ORDER BY T01_EJERCICIO desc, T01_PERIODO desc"),
        {ClavePeriodo(intEjercicio, intPeriodo)});
    // No rates had begun by that period, so the answer is Null.
    if (vigente->eof()) return Variant::null();
    // The values are taken out while the row is still current; the second query needs them after
    // this recordset closes.
    const dao::Parametros ejercicioYPeriodo{vigente->field(0), vigente->field(1)};
    vigente->close();
    return ConsultarPreparada(QStringLiteral("Select T01_TIPIMP from T01_TIPOS where T01_EJERCICIO = ? and T01_PERIODO = ? "
                                             "order by T01_CODPROD"),
                              ejercicioYPeriodo, PrimeraColumna);
  });
}

QString cZunoDatosGeneral::ObtenerIdioma() {
  return EnBase(gMdbMod, [] { return cZunoT00().ObtenerIdioma(); });
}

plataforma::Integer cZunoDatosGeneral::ObtenerActOnline() {
  return EnBase(gMdbMod, [] { return cZunoT00().ObtenerActOnline(); });
}

void cZunoDatosGeneral::CambiarIdioma(const QString& sidioma) {
  EnBase(gMdbMod, [&] {
    // The setter and the save must act on the same object, because GuardarIdioma takes no argument
    // and stores what the record holds.
    cZunoT00 ajustes;
    ajustes.setIdioma(sidioma);
    ajustes.GuardarIdioma();
  });
}

Variant cZunoDatosGeneral::GuardarActOnline(plataforma::Integer intActOnline) {
  EnBase(gMdbMod, [&] {
    cZunoT00 ajustes;
    ajustes.setActOnline(intActOnline);
    ajustes.GuardarActOnline();
  });
  // The result carries no information, being an Empty value; a failed save shows as an exception.
  return Variant();
}

QString cZunoDatosGeneral::ObtenerURLAct() {
  return EnBase(gMdbLec, [] {
    auto rs = gConexion().consultarPreparada(QStringLiteral("SELECT T00_URLACT FROM T00_GENERAL "));
    const QString direccion = rs->field(0).toString().toUpper();
    rs->close();
    return direccion;
  });
}

// The kinds travel as values (a text, or an array of texts) and are bound, never
// joined into the statement: only the model's rows of those kinds come back.
Variant cZunoDatosGeneral::CargarListasProd(const QString& strModelo, const Variant& vTipos) {
  // The model goes first because its mark is the first in the statement; the kinds follow in the
  // array's order.
  dao::Parametros valores{strModelo.toUpper()};
  if (vTipos.isArray()) {
    const VariantArray& tipos = vTipos.array();
    for (int i = tipos.lbound(); i <= tipos.ubound(); ++i) valores.push_back(tipos(i).toString());
  } else {
    valores.push_back(vTipos.toString());
  }
  // Only the model is there, which happens when the array of kinds has no elements. An empty `in
  // ()` is not valid SQL, so the answer is Null without a query.
  if (valores.size() == 1) return Variant::null();
  QStringList marcas;
  // Counting starts at 1 because the model has its own mark: two kinds give `?,?` and three bound
  // values.
  for (std::size_t i = 1; i < valores.size(); ++i) marcas << QStringLiteral("?");
  return EnBase(gMdbLec, [&] {
    return ConsultarPreparada(
        QStringLiteral("Select * from T06_TIPOS3 where T06_MOD = ? and T06_TIPO in (%1) order by T06_CODI")
            .arg(marcas.join(u',')),
        valores, Tabla);
  });
}

Variant cZunoDatosGeneral::RellenarBancos() {
  // The location wraps EnBase as well, so that an error in opening the database also carries it.
  return plataforma::conUbicacion(QStringLiteral("cZunoDatosGenerales.RellenarBancos "), [] {
    return EnBase(gMdbLec, [] {
      return Consultar(QStringLiteral("Select TBAN_CODI, TBAN_COLA From TBANCOS order by TBAN_CODI asc"), Tabla);
    });
  });
}
