/*
 * Checks a model-580 record column by column. Validacion calls Errores, which loads the epigraph
 * list on each call and stops at the first column that breaks the rule. An empty result passes;
 * otherwise the errors are shown and the answer is false.
 */
#include "production/580/cZuno580.h"

#include "servicios/cZunoGeneral.h"
#include "variant/VariantArray.h"
#include "ventanas/frmZunoListaErrores.h"

namespace {

// What a column without an epigraph may hold besides a blank.
const QString SinEpigrafe = QStringLiteral("0");

// The epigraphs of the read database's list of model 580.
QStringList epigrafes580() {
  const Variant lista = gGeneral().CargarListasProd(QStringLiteral("580"), {QStringLiteral("EP")});
  QStringList codigos;
  // With no list loaded the result is empty, so a column with any epigraph other than "0" then
  // fails.
  if (lista.isNull() || lista.isEmpty()) return codigos;
  const plataforma::VariantArray& a = lista.array();
  for (int fila = 1; fila <= a.ubound(2); ++fila) codigos << a(2, fila).toString().trimmed();
  return codigos;
}

bool conImportes(const cZunoProduccion& registro, const QString& columna) {
  // DIFER is skipped because it is derived from other rows; negative amounts count too.
  for (const char* raiz : cZuno580::importes)
    if (QLatin1String(raiz) != QLatin1String("DIFER") &&
        registro.leerCampo(QLatin1String(raiz) + columna).toDouble() != 0)
      return true;
  return false;
}

}  // namespace

std::vector<Integer> cZuno580::Errores(const cZunoProduccion& registro) {
  const QStringList lista = epigrafes580();
  for (const char* columna : posiciones) {
    const QString c = QLatin1String(columna);
    const QString epigrafe = registro.leerCampo(QStringLiteral("EPIG") + c).toString().trimmed();
    const bool sinEpigrafe = epigrafe.isEmpty() || epigrafe == SinEpigrafe;
    // With epigraph "0" and ELAB at 12 the column fails; with "0" and every amount zero it passes.
    const bool valido = sinEpigrafe ? !conImportes(registro, c) : lista.contains(epigrafe, Qt::CaseInsensitive);
    // One bad column or four give the same single code.
    if (!valido) return {ErrorEpigrafes};
  }
  return {};
}

bool cZuno580::Validacion(cZunoProduccion& registro) {
  return plataforma::conRutina("cZuno580", "ValidarDatos", [&] {
    const std::vector<Integer> errores = Errores(registro);
    if (errores.empty()) return true;
    MostrarListaErrores(ListaDeErrores(errores));
    return false;
  });
}

cZuno580& g580() { return contexto().global<cZuno580>(); }
