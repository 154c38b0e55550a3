#pragma once

// The library's general module: its connection, its database paths, the
// arrays of query results and the checks of the cells they read.
#include "core/ArraysRecordset.h"
#include "core/Celdas.h"
#include "core/Conexion.h"
#include "core/RutasBD.h"
#include "variant/VariantArray.h"

using plataforma::Long;
using plataforma::Variant;
using plataforma::VariantArray;

// The year followed by the period in two digits (200510), as the rate tables'
// `EJER & format(PER,'00')` compare.
inline Long ClavePeriodo(Long ejercicio, plataforma::Integer periodo) { return ejercicio * 100 + periodo; }
