#include "DeclaracionNombrada.h"

namespace catalogo {

namespace {

// The markers that open the data of a named return and of a refused new code.
const QString Marca = QStringLiteral("DeclaracionNombrada");
const QString MarcaAlta = QStringLiteral("AltaDesbordada");

QString texto(const std::optional<Long>& n) { return n ? QString::number(*n) : QString(); }

std::optional<Long> numero(const QString& t) {
  bool es = false;
  const Long n = t.toInt(&es);
  return es ? std::optional<Long>(n) : std::nullopt;
}

constexpr qsizetype CamposNombrada = 8;

QStringList datosDe(const DeclaracionNombrada& d) {
  return {Marca, d.modelo, texto(d.ejercicio), texto(d.periodicidad), texto(d.periodo), d.campo, d.celda, texto(d.posicion)};
}

std::optional<DeclaracionNombrada> nombradaDe(const QStringList& d) {
  if (d.size() != CamposNombrada || d[0] != Marca) return std::nullopt;
  return DeclaracionNombrada{d[1], numero(d[2]), numero(d[3]), numero(d[4]), d[5], d[6], numero(d[7])};
}

}  // namespace

plataforma::Error DeclaracionNombrada::en(const plataforma::Error& e) const { return e.conDatos(datosDe(*this)); }

std::optional<DeclaracionNombrada> DeclaracionNombrada::de(const plataforma::Error& e) { return nombradaDe(e.datos()); }

// The data: the marker, the kind, the code, whether a declarant is named and
// its name, then the named return's data, if any.
plataforma::Error AltaDesbordada::en(const plataforma::Error& e) const {
  QStringList d{MarcaAlta, declaracion ? QStringLiteral("1") : QStringLiteral("0"), codigo,
                declarante ? QStringLiteral("1") : QStringLiteral("0"), declarante.value_or(QString())};
  if (declaracionDesbordada) d += datosDe(*declaracionDesbordada);
  return e.conDatos(d);
}

std::optional<AltaDesbordada> AltaDesbordada::de(const plataforma::Error& e) {
  const QStringList& d = e.datos();
  constexpr qsizetype Propios = 5;
  if ((d.size() != Propios && d.size() != Propios + CamposNombrada) || d[0] != MarcaAlta) return std::nullopt;
  AltaDesbordada alta{d[1] == u'1', d[2], std::nullopt, nombradaDe(d.mid(Propios))};
  if (d[3] == u'1') alta.declarante = d[4];
  return alta;
}

}  // namespace catalogo
