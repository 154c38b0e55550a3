#include "DeclaracionNombrada.h"

namespace catalogo {

namespace {

// The marker that opens the data of a named return.
const QString Marca = QStringLiteral("DeclaracionNombrada");

QString texto(const std::optional<Long>& n) { return n ? QString::number(*n) : QString(); }

std::optional<Long> numero(const QString& t) {
  bool es = false;
  const Long n = t.toInt(&es);
  return es ? std::optional<Long>(n) : std::nullopt;
}

}  // namespace

plataforma::Error DeclaracionNombrada::en(const plataforma::Error& e) const {
  return e.conDatos({Marca, modelo, texto(ejercicio), texto(periodicidad), texto(periodo), campo, celda, texto(posicion)});
}

std::optional<DeclaracionNombrada> DeclaracionNombrada::de(const plataforma::Error& e) {
  const QStringList& d = e.datos();
  if (d.size() != 8 || d[0] != Marca) return std::nullopt;
  return DeclaracionNombrada{d[1], numero(d[2]), numero(d[3]), numero(d[4]), d[5], d[6], numero(d[7])};
}

}  // namespace catalogo
