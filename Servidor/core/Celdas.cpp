/*
 * Reads rows of returns and refuses a cell that holds no value of its column's kind, with an error
 * that names the column and shows the content. ConsultarFilasDeclaraciones runs a statement,
 * passes each cell of the result through ComprobarCelda and hands the recordset back open on its
 * first row, so the caller has to close it. CeldaLegible puts the same question about one cell and
 * turns the error into a false.
 */
#include "core/Celdas.h"

#include <cstdint>
#include <limits>

#include "DeclaracionNombrada.h"
#include "core/Conexion.h"
#include "dao/ErrorDao.h"


const QString& TextoDeConsulta(const QString& texto) {
  if (texto.contains(QChar(u'\0')))
    throw dao::errorDao(dao::errores::ErrorDeConversion,
                        QStringLiteral("El texto buscado contiene un carácter nulo, que no se puede buscar."));
  return texto;
}

QString TextoDeCelda(const Variant& valor) {
  if (valor.isNull()) return QStringLiteral("Null");
  QString texto = valor.toString();
  // The replacement works on a local copy, so the cell itself keeps its NUL.
  return texto.replace(QChar(u'\0'), QLatin1String("\\0"));
}

namespace {

// The error names the cell, for a caller that knows its return to name that too.
plataforma::Error celdaDanada(const dao::Recordset& filas, int columna, const QString& falta) {
  // The model is left empty: nombrandoDeclaracion takes that as the sign that the return still has
  // to be named.
  const catalogo::DeclaracionNombrada celda{{}, {}, {}, {}, filas.fieldName(columna), TextoDeCelda(filas.field(columna)), columna};
  return celda.en(dao::errorDao(dao::errores::ErrorDeConversion,
                                QStringLiteral("El campo %1 %2: %3").arg(celda.campo, falta, celda.celda)));
}

void comprobarTexto(const dao::Recordset& filas, int columna) {
  const Variant& valor = filas.field(columna);
  if (valor.isNull()) return;
  // A blob is refused before toString is tried on it.
  if (filas.binaria(columna)) throw celdaDanada(filas, columna, QStringLiteral("no contiene un texto"));
  const QString texto = valor.toString();
  if (texto.contains(QChar(u'\0'))) throw celdaDanada(filas, columna, QStringLiteral("contiene un carácter nulo"));
  // A width of 0 or less sets no limit. With a width of 5, a text of 7 is refused as "contiene 7
  // caracteres, caben 5".
  const int anchura = filas.anchura(columna);
  if (anchura > 0 && texto.size() > anchura)
    throw celdaDanada(filas, columna, QStringLiteral("contiene %1 caracteres, caben %2")
                                          .arg(QString::number(texto.size()), QString::number(anchura)));
}

QString entre(double menor, double mayor) {
  // Format 'f' with no decimals writes the bounds in full, without an exponent: "entre -32768 y
  // 32767".
  return QStringLiteral("entre %1 y %2").arg(QString::number(menor, 'f', 0), QString::number(mayor, 'f', 0));
}

}  // namespace

void ComprobarCelda(const dao::Recordset& filas, int columna, dao::Recordset::Numero clase) {
  if (clase == dao::Recordset::Numero::No) {
    if (filas.esTexto(columna)) comprobarTexto(filas, columna);
    return;
  }
  const Variant& valor = filas.field(columna);
  if (dao::EsDeSuClase(valor, clase)) return;
  if (!valor.isNumber()) throw celdaDanada(filas, columna, QStringLiteral("no contiene un número"));
  if (clase == dao::Recordset::Numero::Decimal)
    throw celdaDanada(filas, columna, QStringLiteral("no contiene un número ") + entre(-dao::MayorDecimal, dao::MayorDecimal));
  // What is left here is a number that failed a whole-number kind, so only the range to quote
  // differs: 16 bits for Integer, 32 for the rest.
  const bool corto = clase == dao::Recordset::Numero::Integer;
  const double menor = corto ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int32_t>::min();
  const double mayor = corto ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<std::int32_t>::max();
  throw celdaDanada(filas, columna, QStringLiteral("no contiene un número entero ") + entre(menor, mayor));
}

bool CeldaLegible(const dao::Recordset& filas, int columna) {
  // Null is answered first because ComprobarCelda refuses it in a number column, while here it
  // counts as readable.
  if (filas.field(columna).isNull()) return true;
  try {
    ComprobarCelda(filas, columna, filas.numero(columna));
    return true;
  } catch (const plataforma::Error&) {
    return false;
  }
}

namespace {
void comprobarCeldas(dao::Recordset& filas, const QStringList& enteros) {
  for (filas.moveFirst(); !filas.eof(); filas.moveNext())
    for (int k = 0; k < filas.fieldCount(); ++k) {
      const bool entero = enteros.contains(filas.fieldName(k), Qt::CaseInsensitive);
      ComprobarCelda(filas, k, entero ? dao::Recordset::Numero::Integer : filas.numero(k));
    }
  filas.moveFirst();
}
}  // namespace

std::shared_ptr<dao::Recordset> ConsultarFilasDeclaraciones(const QString& sql, const dao::Parametros& parametros,
                                                            const QStringList& enteros) {
  const auto filas = gConexion().consultarPreparada(sql, parametros);
  try {
    comprobarCeldas(*filas, enteros);
  } catch (const plataforma::Error&) {
    // The caller never receives the recordset when a check fails, so it is closed here before the
    // error goes on.
    filas->close();
    throw;
  }
  return filas;
}
