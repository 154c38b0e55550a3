#pragma once

#include "com/Adaptador.h"
#include "core/cZunoConexionDAO.h"
#include "variant/VariantArray.h"

using plataforma::Long;
using plataforma::Variant;
using plataforma::VariantArray;

// The library-wide state: the one connection and the two database paths.
cZunoConexionDAO& gConexion();
extern QString gMdbMod;
extern QString gMdbLec;

// The two write-only path properties of every class that touches a database.
// They store library-wide: the last value set through any class holds for all.
class RutasBD {
 public:
  void setMdbmod(const QString& ruta) { gMdbMod = ruta; }
  void setMdblec(const QString& ruta) { gMdbLec = ruta; }
  static com::Miembro<RutasBD> mdbmod() { return com::escritura("mdbmod", &RutasBD::setMdbmod); }
  static com::Miembro<RutasBD> mdblec() { return com::escritura("mdblec", &RutasBD::setMdblec); }
};

// Shapes of CargarArrayRecordset.
enum ModoArray : Long { UnaFila = 0, PrimeraColumna = 1, Tabla = 2, TablaLegible = 3 };

// The rows of a recordset as an array: one row (0 to F), the first column
// (0 to R - 1) or a table (0 to F, 0 to R) with row 0 and column F Empty;
// Null when there is no row. TablaLegible is the table of a list, each cell
// that is not Null and holds no value of its column's declared kind handed
// over as Empty, so that one damaged row hides no other. The recordset is
// left open at its end.
Variant CargarArrayRecordset(dao::Recordset& recordset, Long modo);
// The same, the recordset closed afterwards.
Variant CargarArrayYCerrar(dao::Recordset& recordset, Long modo);

// A rate table with one row per epigraph code (column 3), the first
// occurrence of each code kept, in columns 0 to `ultimaColumna`.
Variant QuitarTiposRepetidos(const Variant& tabla, int ultimaColumna = 6);

// A text a lookup is given, as it is; one holding a NUL is refused (error
// 3421) as a save refuses it, before any statement sees it.
const QString& TextoDeConsulta(const QString& texto);

// Runs `trabajo` on the database at `ruta`, opened through the shared connection and closed afterwards.
template <class F>
auto EnBase(const QString& ruta, F&& trabajo) -> decltype(trabajo()) {
  gConexion().InicializaBD(ruta);
  if constexpr (std::is_void_v<decltype(trabajo())>) {
    trabajo();
    gConexion().Cerrar();
  } else {
    auto resultado = trabajo();
    gConexion().Cerrar();
    return resultado;
  }
}

// Runs `trabajo` on the modify database in one transaction: all of it is written, or nothing.
template <class F>
void EnTransaccion(F&& trabajo) {
  EnBase(gMdbMod, [&] {
    dao::Transaccion transaccion(gConexion().actual());
    trabajo();
    transaccion.commit();
  });
}

// The year followed by the period in two digits (200510), as the rate tables'
// `EJER & format(PER,'00')` compare.
inline Long ClavePeriodo(Long ejercicio, plataforma::Integer periodo) { return ejercicio * 100 + periodo; }

// A query on the database the connection has open, its `?` marks bound to
// `parametros`, as an array of the given shape.
Variant ConsultarPreparada(const QString& sql, const dao::Parametros& parametros, Long modo);
// The same for a query without marks.
Variant Consultar(const QString& sql, Long modo);
// A cell's content as an error names it: "Null" for none, a NUL as \0.
QString TextoDeCelda(const Variant& valor);
// A cell of the current row that holds no value of its column's declared
// kind is an error that names the column (3421): in a number column a text,
// a blob, a number that is not finite or beyond its digits, a fraction in a
// whole-number column, a whole number out of its column's range; in a text
// column a blob, a text holding a NUL or one wider than the column. `clase`
// is the kind of number the column holds (No: the declared one).
void ComprobarCelda(const dao::Recordset& filas, int columna, dao::Recordset::Numero clase);
// Whether a cell of the current row is Null or passes ComprobarCelda as its column declares.
bool CeldaLegible(const dao::Recordset& filas, int columna);
// The rows of returns (a model row, the stocks carried over, a header), left open: each cell checked by ComprobarCelda, a
// Null in a number column refused as holding no number, the columns
// `enteros` as 16-bit whole numbers whatever their stored type.
std::shared_ptr<dao::Recordset> ConsultarFilasDeclaraciones(const QString& sql, const dao::Parametros& parametros,
                                                            const QStringList& enteros = {});
