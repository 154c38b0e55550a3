#include "variant/Error.h"

namespace plataforma {

namespace {
QString descripcionEstandar(long number) {
  switch (number) {
    case errores::Desbordamiento: return QStringLiteral("Desbordamiento");
    case errores::SubindiceFueraDeIntervalo: return QStringLiteral("El subíndice está fuera del intervalo");
    case errores::TiposNoCoinciden: return QStringLiteral("No coinciden los tipos");
    case errores::UsoNoValidoDeNull: return QStringLiteral("Uso no válido de Null");
    case errores::NoSePuedeCrearObjeto: return QStringLiteral("No se puede crear el objeto");
    case errores::MiembroNoAdmitido: return QStringLiteral("El objeto no admite esta propiedad o método");
    case errores::ArgumentosIncorrectos:
      return QStringLiteral("Número de argumentos incorrecto o asignación de propiedad no válida");
    default: return QStringLiteral("Error %1").arg(number);
  }
}
}  // namespace

Error::Error(long number, QString source, QString description)
    : number_(number), source_(std::move(source)), description_(std::move(description)),
      utf8_(description_.toUtf8()) {}

Error Error::runtime(long number, const QString& detail) {
  QString text = descripcionEstandar(number);
  if (!detail.isEmpty()) text += QStringLiteral(": ") + detail;
  return Error(number, QStringLiteral("Zuno"), text);
}

Error Error::prefixed(const QString& location) const {
  return Error(number_, source_, location + description_);
}

}  // namespace plataforma
