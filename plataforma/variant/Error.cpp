/*
 * Builds run-time errors and rewords them on their way up. Each rewording returns a new Error and
 * leaves the original alone. The cause is located inside the description by searching for its
 * text, and both ubicacion and conCausa cut the description at that point.
 */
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
    : number_(number), source_(std::move(source)), description_(std::move(description)), causa_(description_),
      utf8_(description_.toUtf8()) {}

Error Error::runtime(long number, const QString& detail) {
  // Number 13 with detail "x" reads "No coinciden los tipos: x".
  QString text = descripcionEstandar(number);
  if (!detail.isEmpty()) text += QStringLiteral(": ") + detail;
  return Error(number, QStringLiteral("Zuno"), text);
}

qsizetype Error::inicioCausa() const {
  // Locations go in front, so the last match is the cause: in "A.b\r\nFallo" with cause "Fallo" it
  // starts at 5, and ubicacion gives "A.b". An empty cause sits at the end.
  return causa_.isEmpty() ? description_.size() : description_.lastIndexOf(causa_);
}

QString Error::ubicacion() const {
  const qsizetype inicio = inicioCausa();
  if (inicio < 0) return {};
  QString delante = description_.left(inicio);
  while (delante.endsWith(u'\n') || delante.endsWith(u'\r')) delante.chop(1);
  return delante;
}

Error Error::prefixed(const QString& location) const { return conDescripcion(location + description_); }

Error Error::conDescripcion(const QString& description) const {
  // The constructor takes the new text as the cause and renews what() with it, so cause and data
  // are put back afterwards.
  Error e(number_, source_, description);
  e.causa_ = causa_;
  e.datos_ = datos_;
  return e;
}

Error Error::conCausa(const QString& causa) const {
  const qsizetype inicio = inicioCausa();
  // When the description no longer holds the cause it stays unchanged, and only causa_ takes the
  // new text.
  Error e = conDescripcion(inicio < 0 ? description_ : QString(description_).replace(inicio, causa_.size(), causa));
  e.causa_ = causa;
  return e;
}

Error Error::conDatos(QStringList datos) const {
  Error e = *this;
  e.datos_ = std::move(datos);
  return e;
}

}  // namespace plataforma
