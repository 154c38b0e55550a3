/*
 * Checks the tax lines and the deductions separately, so errors 26 and 27 can come back together,
 * in that order.
 */
#include "selfassessment/564/cZuno564Nuevo.h"

#include <QStringList>

namespace {

bool DeduccionesRepetidas(const cZunoAutoliquidacion& r) {
  // Epigraphs are compared trimmed but with letter case: "A1 " repeats "A1", "a1" does not, and
  // empty ones are skipped.
  QStringList vistos;
  for (int j = 1; j <= cZuno564Nuevo::Deducciones; ++j) {
    const QString epigrafe = r.leerCampo(QByteArray("DedEpi" + QByteArray::number(j)).constData()).toString().trimmed();
    if (epigrafe.isEmpty()) continue;
    if (vistos.contains(epigrafe)) return true;
    vistos << epigrafe;
  }
  return false;
}

}  // namespace

std::vector<Integer> cZuno564Nuevo::Validacion(const cZunoAutoliquidacion& registro) {
  std::vector<Integer> errores;
  if (registro.LineasRepetidas(false, false)) errores.push_back(26);
  if (DeduccionesRepetidas(registro)) errores.push_back(27);
  return errores;
}

cZuno564Nuevo& g564Nuevo() { return contexto().global<cZuno564Nuevo>(); }
