/*
 * Turns query results into arrays. Consultar and ConsultarPreparada run the query,
 * CargarArrayRecordset copies its rows in the shape asked for, and the recordset is closed.
 * QuitarTiposRepetidos works on a table already loaded.
 */
#include "core/ArraysRecordset.h"

#include "core/Celdas.h"
#include "core/Conexion.h"

using plataforma::VariantArray;

Variant CargarArrayRecordset(dao::Recordset& recordset, Long modo) {
  if (recordset.recordCount() < 1) return Variant::null();
  // As in DAO, the count is sure to cover every row only once the last has been visited; the array
  // is sized from it.
  recordset.moveLast();
  recordset.moveFirst();
  const int columnas = recordset.fieldCount();
  const int filas = recordset.recordCount();
  if (modo == PrimeraColumna) {
    VariantArray a(0, filas - 1);
    for (int posicion = 0; !recordset.eof(); recordset.moveNext()) a(posicion++) = recordset.field(0);
    return a;
  }
  if (modo == UnaFila) {
    // Sized from the columns alone, so this shape is for queries that yield one row.
    VariantArray a(0, columnas);
    for (int posicion = 0; !recordset.eof(); recordset.moveNext())
      for (int k = 0; k < columnas; ++k) a(posicion++) = recordset.field(k);
    return a;
  }
  const bool legible = modo == TablaLegible;
  VariantArray a(0, columnas, 0, filas);
  for (int fila = 1; !recordset.eof(); recordset.moveNext(), ++fila)
    for (int k = 0; k < columnas; ++k)
      a(k, fila) = !legible || CeldaLegible(recordset, k) ? recordset.field(k) : Variant();
  return a;
}

Variant QuitarTiposRepetidos(const Variant& tabla, int ultimaColumna) {
  constexpr int ColumnaEpigrafe = 3;
  const VariantArray& origen = tabla.array();
  VariantArray resultado(0, ultimaColumna, 0, 1);
  int guardadas = 0;
  // Rows start at 1, as row 0 of a table is unused. Codes A, B, A keep the first two rows.
  for (int i = 1; i <= origen.ubound(2); ++i) {
    bool repetida = false;
    for (int j = 1; j <= resultado.ubound(2) && !repetida; ++j)
      repetida = origen(ColumnaEpigrafe, i) == resultado(ColumnaEpigrafe, j);
    if (repetida) continue;
    resultado.redimPreserve(++guardadas);
    for (int k = 0; k <= ultimaColumna; ++k) resultado(k, guardadas) = origen(k, i);
  }
  return resultado;
}

Variant CargarArrayYCerrar(dao::Recordset& recordset, Long modo) {
  // The rows must be copied before closing.
  Variant resultado = CargarArrayRecordset(recordset, modo);
  recordset.close();
  return resultado;
}

Variant ConsultarPreparada(const QString& sql, const dao::Parametros& parametros, Long modo) {
  return CargarArrayYCerrar(*gConexion().consultarPreparada(sql, parametros), modo);
}

Variant Consultar(const QString& sql, Long modo) { return ConsultarPreparada(sql, {}, modo); }
