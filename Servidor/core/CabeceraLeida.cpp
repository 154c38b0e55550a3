#include "core/CabeceraLeida.h"

#include <QScopeGuard>

#include "core/Celdas.h"
#include "core/Conexion.h"

const QStringList CamposCabecera{"T02_SECDEC", "T02_CSDE", "T02_TIPOL", "T02_PERDAD", "T02_EJER", "T02_PERNUM"};

QString camposCabecera() {
  const QString cabecera = QStringLiteral("T02_Declaraciones.");
  return cabecera + CamposCabecera.join(u',' + cabecera);
}

namespace {

// A header field as a whole number; none when it cannot be read: Null, or
// a cell that the list of returns cannot read either (ComprobarCelda), or a
// text that is no whole number.
std::optional<Long> enteroDe(const dao::Recordset& filas, int campo) {
  const Variant& v = filas.field(campo);
  if (v.isNull() || !CeldaLegible(filas, campo)) return std::nullopt;
  if (filas.numero(campo) != dao::Recordset::Numero::No) return v.toLong();
  bool numero = false;
  const int n = v.toString().trimmed().toInt(&numero);
  return numero ? std::optional<Long>(n) : std::nullopt;
}

}  // namespace

CabeceraLeida leerCabecera(const dao::Recordset& filas, const catalogo::Ejercicios& programa) {
  CabeceraLeida c;
  for (std::size_t k = 0; k < c.valores.size(); ++k) {
    c.valores[k] = enteroDe(filas, static_cast<int>(k));
    c.celdas[k] = TextoDeCelda(filas.field(static_cast<int>(k)));
  }
  auto& v = c.valores;
  if (v[Ejercicio] && !catalogo::EsEjercicio(*v[Ejercicio], programa)) v[Ejercicio].reset();
  if (v[Periodicidad] && !catalogo::EsPeriodicidad(*v[Periodicidad])) v[Periodicidad].reset();
  if (v[Periodo] && !(v[Periodicidad] && catalogo::EsPeriodoDe(*v[Periodicidad], *v[Periodo]))) v[Periodo].reset();
  return c;
}

namespace {

// What `leer` reads of the header of the code (a Long, or a Double past 32
// bits), selecting CamposCabecera and then `mas`; none when it has none.
template <class F>
auto leerCabeceraDe(const Variant& secdec, const QString& mas, F leer)
    -> std::optional<decltype(leer(std::declval<const dao::Recordset&>()))> {
  const auto filas = gConexion().consultarPreparada(
      QStringLiteral("Select %1%2 from T02_Declaraciones where T02_SECDEC = ?").arg(camposCabecera(), mas), {secdec});
  const auto cierre = qScopeGuard([&] { filas->close(); });
  if (filas->eof()) return std::nullopt;
  return leer(*filas);
}

}  // namespace

std::optional<CabeceraLeida> cabeceraDe(Long secdec, const catalogo::Ejercicios& programa) {
  return leerCabeceraDe(secdec, {}, [&](const dao::Recordset& filas) { return leerCabecera(filas, programa); });
}

catalogo::DeclaracionNombrada nombrada(const QString& modelo, const CabeceraLeida& c) {
  return {modelo, c[Ejercicio], c[Periodicidad], c[Periodo], {}, {}};
}

QString modeloLeido(const dao::Recordset& filas) {
  const int modelo = static_cast<int>(CamposCabecera.size());
  return CeldaLegible(filas, modelo) ? filas.field(modelo).toString().trimmed() : QString();
}

std::optional<catalogo::DeclaracionNombrada> declaracionDe(std::int64_t secdec, const catalogo::Ejercicios& programa) {
  return leerCabeceraDe(static_cast<double>(secdec), QStringLiteral(", T02_MODELO"), [&](const dao::Recordset& filas) {
    return nombrada(modeloLeido(filas), leerCabecera(filas, programa));
  });
}
