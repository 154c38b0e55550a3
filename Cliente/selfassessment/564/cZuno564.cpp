/*
 * Reports error 26 for repeated tax lines and gives access to the record.
 */
#include "selfassessment/564/cZuno564.h"

std::vector<Integer> cZuno564::Validacion(const cZunoAutoliquidacion& registro) {
  if (registro.LineasRepetidas(false, false)) return {26};
  return {};
}

cZuno564& g564() { return contexto().global<cZuno564>(); }
