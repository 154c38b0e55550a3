#pragma once

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "variant/VariantArray.h"

using plataforma::Long;
using plataforma::Variant;
using plataforma::VariantArray;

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

// A query on the database the connection has open, its `?` marks bound to
// `parametros`, as an array of the given shape.
Variant ConsultarPreparada(const QString& sql, const dao::Parametros& parametros, Long modo);
// The same for a query without marks.
Variant Consultar(const QString& sql, Long modo);
