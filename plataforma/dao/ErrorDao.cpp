/*
 * Turns SQLite failures into errors with DAO numbers and a Spanish message, so callers can test
 * one set of numbers. errorDeSqlite chooses by SQLite's primary code, looking further at the
 * system error for failed input or output and at the extended code for constraints.
 */
#include "dao/ErrorDao.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <cerrno>

namespace dao {

plataforma::Error errorDao(long number, const QString& description) {
  return plataforma::Error(number, QStringLiteral("DAO.Database"), description);
}

plataforma::Error errorDeSintaxis(const QString& sql) {
  return errorDao(errores::ErrorDeSintaxis, QStringLiteral("Error de sintaxis en la instrucción SQL: %1").arg(sql));
}

plataforma::Error errorDeSqlite(const SQLite::Exception& e, const QString& ruta, const QString& sql, int errorSistema) {
  const QString motor = QString::fromUtf8(e.getErrorStr());
  const QString detalle = QString::fromUtf8(e.what());
  // A write that found no room (a quota, a full disk told only at the sync) is a full disk.
  const bool sinSitio = e.getErrorCode() == SQLITE_IOERR && (errorSistema == ENOSPC || errorSistema == EDQUOT);
  // SQLITE_IOERR with ENOSPC is answered as 3026; the same code with errorSistema 0 falls to the
  // default, 3000.
  switch (sinSitio ? SQLITE_FULL : e.getErrorCode()) {
    // A caller that knows the file exists must sort this case out beforehand, as Database::abrir
    // does.
    case SQLITE_CANTOPEN:
      return errorDao(errores::ArchivoNoEncontrado, QStringLiteral("No se encuentra el archivo '%1'.").arg(ruta));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return errorDao(errores::FormatoNoReconocido,
                      QStringLiteral("Formato de base de datos no reconocido '%1'.").arg(ruta));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return errorDao(errores::ArchivoEnUso,
                      QStringLiteral("No se pudo usar '%1'; el archivo ya está en uso.").arg(ruta));
    case SQLITE_FULL:
      return errorDao(errores::DiscoLleno,
                      QStringLiteral("No hay espacio suficiente en el disco para '%1'.").arg(ruta));
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return errorDao(errores::SinPermisoDeEscritura,
                      QStringLiteral("No se puede actualizar '%1': la base de datos es de sólo lectura.").arg(ruta));
    case SQLITE_CONSTRAINT:
      // The primary code is the same for every constraint; only the extended one separates a
      // missing value, 3314, from the rest, 3022.
      if (e.getExtendedErrorCode() == SQLITE_CONSTRAINT_NOTNULL)
        return errorDao(errores::CampoRequerido, QStringLiteral("Falta un valor requerido (%1): %2").arg(detalle, sql));
      return errorDao(errores::ValoresDuplicados, QStringLiteral("Valores duplicados (%1): %2").arg(detalle, sql));
    // SQLite also uses this code for unknown tables and columns, so the message starts with the
    // engine's own text.
    case SQLITE_ERROR:
      return errorDao(errores::ErrorDeSintaxis, QStringLiteral("%1: %2").arg(detalle, sql));
    default:
      return errorDao(errores::ErrorDelMotor, QStringLiteral("%1 (%2) en '%3': %4").arg(detalle, motor, ruta, sql));
  }
}

}  // namespace dao
