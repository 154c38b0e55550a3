#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "variant/Variant.h"

using plataforma::Variant;

// A text a lookup is given, as it is; one holding a NUL is refused (error
// 3421) as a save refuses it, before any statement sees it.
const QString& TextoDeConsulta(const QString& texto);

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
