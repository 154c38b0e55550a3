#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <type_traits>
#include <utility>

namespace plataforma {

// Run-time error numbers shared by every layer.
namespace errores {
constexpr long Desbordamiento = 6;
constexpr long SubindiceFueraDeIntervalo = 9;
constexpr long TiposNoCoinciden = 13;
constexpr long UsoNoValidoDeNull = 94;
constexpr long NoSePuedeCrearObjeto = 429;
constexpr long MiembroNoAdmitido = 438;
constexpr long ArgumentosIncorrectos = 450;
}  // namespace errores

// An error with number, source and description. Callers that trap it and
// pass it on put their location in front of the description; the sentence it
// was raised with stays apart, for those who show it to a user.
class Error : public std::exception {
 public:
  Error(long number, QString source, QString description);

  // A run-time error with its standard description, optionally followed by a detail.
  static Error runtime(long number, const QString& detail = {});

  long number() const { return number_; }
  const QString& source() const { return source_; }
  const QString& description() const { return description_; }
  // The description it was raised with, without the locations put around it on the way.
  const QString& causa() const { return causa_; }
  // Those locations: what the description holds in front of its cause, without the line breaks after it.
  QString ubicacion() const;
  // What the cause names, for a caller that words the cause itself; empty when it names nothing.
  const QStringList& datos() const { return datos_; }

  // The same error with `location` put in front of its description.
  Error prefixed(const QString& location) const;
  // The same error, cause and data kept, with another description around its cause.
  Error conDescripcion(const QString& description) const;
  // The same error, its cause told as `causa` in its description too, the locations kept.
  Error conCausa(const QString& causa) const;
  // The same error naming `datos`.
  Error conDatos(QStringList datos) const;

  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  // Where the description holds the cause; -1 when it does not.
  qsizetype inicioCausa() const;

  long number_;
  QString source_;
  QString description_;
  QString causa_;
  QStringList datos_;
  QByteArray utf8_;
};

// Runs `work`; an Error it raises goes on with `location` in front of its
// description. `location` is a text, or what makes it, called only then.
template <class L, class F>
auto conUbicacion(const L& location, F&& work) -> decltype(work()) {
  try {
    return work();
  } catch (const Error& e) {
    if constexpr (std::is_invocable_v<const L&>) throw e.prefixed(location());
    else throw e.prefixed(location);
  }
}

// The same, with the location "clase.rutina" followed by a line break.
template <class F>
auto conRutina(const char* clase, const char* rutina, F&& work) -> decltype(work()) {
  return conUbicacion(QStringLiteral("%1.%2\r\n").arg(QLatin1String(clase), QLatin1String(rutina)), std::forward<F>(work));
}

}  // namespace plataforma
