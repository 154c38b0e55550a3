#include "declarants/FilaDeclaracion.h"

#include <optional>

#include "declarants/cZunoListaDeclaraciones.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"
#include "shell/GeneralZuno.h"

using plataforma::Variant;

namespace {

// The number the field holds; nullopt for a text that is no number.
std::optional<double> numero(const Variant& v) {
  try {
    return v.toDouble();
  } catch (const plataforma::Error&) {
    return std::nullopt;
  }
}

}  // namespace

QString TextoLista(const Variant& v) { return v.isNull() ? QStringLiteral(" ") : v.toString(); }

FilaDeclaracion LeerFilaDeclaracion(const plataforma::VariantArray& buffer, int fila) {
  const auto campo = [&](int ranura) { return buffer(ranura, fila); };
  QStringList danados;
  const QString modelo = campo(EnLista("MODELO")).isNull() ? QString() : campo(EnLista("MODELO")).toString();
  if (modelo.trimmed().isEmpty()) danados << IDI(QStringLiteral("modelo"), QStringLiteral("eredua"));
  if (!EnteroGuardado(campo(EnLista("TIPOL")), 32767)) danados << CadenaIdioma(486);
  const std::optional<Long> ejercicio = EnteroGuardado(campo(EnLista("EJER")));
  if (!ejercicio) danados << IDI(QStringLiteral("ejercicio"), QStringLiteral("ekitaldia"));
  const std::optional<Long> periodicidad = EnteroGuardado(campo(EnLista("PERDAD")));
  const QString textoPeriodicidad = periodicidad ? DameStringPeriodicidad(Integer(*periodicidad)) : QString();
  if (textoPeriodicidad.isEmpty()) danados << IDI(QStringLiteral("periodicidad"), QStringLiteral("aldizkakotasuna"));
  const std::optional<Long> periodo = EnteroGuardado(campo(EnLista("PERNUM")));
  const QString textoPeriodo =
      periodo && !textoPeriodicidad.isEmpty() ? DameStringPeriodo(Integer(*periodo), Integer(*periodicidad)) : QString();
  if (textoPeriodo.isEmpty() && !textoPeriodicidad.isEmpty()) danados << IDI(QStringLiteral("periodo"), QStringLiteral("aldia"));
  const std::optional<double> importeFinal = numero(NC(campo(EnLista("IMPFIN"))));
  if (!importeFinal) danados << IDI(QStringLiteral("importe"), QStringLiteral("zenbatekoa"));

  FilaDeclaracion f;
  f.danado = danados.join(QStringLiteral(", "));
  QString importe = QStringLiteral(" ");
  if (!f.danado.isEmpty())
    importe = IDI(QStringLiteral("DAÑADA"), QStringLiteral("HONDATUTA"));
  else if (EsModeloProduccion(modelo) != 1)
    importe = BC(Formato(*importeFinal / 100, QStringLiteral("##,###,###,##0.00"))).toString();
  f.textos = {campo(EnLista("SECDEC")).toString(),
              ejercicio ? QString::number(*ejercicio) : QString(),
              textoPeriodo,
              textoPeriodicidad,
              modelo,
              importe,
              TextoLista(campo(EnLista("CAE"))),
              TextoLista(campo(EnLista("TTA"))),
              TextoLista(campo(EnLista("ADMCOM")))};
  return f;
}
