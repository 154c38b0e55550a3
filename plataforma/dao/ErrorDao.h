#pragma once

#include "variant/Error.h"

namespace SQLite {
class Exception;
}

namespace dao {

// Error numbers of the database layer.
namespace errores {
constexpr long NoHayRegistroActivo = 3021;
constexpr long ArchivoNoEncontrado = 3024;
constexpr long DiscoLleno = 3026;
constexpr long ArchivoEnUso = 3045;
constexpr long NoSePuedeAbrir = 3051;
constexpr long SinPermisoDeEscritura = 3027;
constexpr long ValoresDuplicados = 3022;
constexpr long ErrorDeSintaxis = 3075;
constexpr long CampoDemasiadoPequeno = 3163;
constexpr long ElementoNoEncontrado = 3265;
constexpr long CampoRequerido = 3314;
constexpr long FormatoNoReconocido = 3343;
constexpr long ObjetoCerrado = 3420;
constexpr long ErrorDeConversion = 3421;
constexpr long ErrorDelMotor = 3000;
}  // namespace errores

plataforma::Error errorDao(long number, const QString& description);
plataforma::Error errorDeSintaxis(const QString& sql);
// The error of an SQLite failure on the file `ruta`, running `sql` when given;
// `errorSistema` is the system's error (errno) behind a failed read or write.
plataforma::Error errorDeSqlite(const SQLite::Exception& e, const QString& ruta, const QString& sql = {},
                                int errorSistema = 0);

}  // namespace dao
