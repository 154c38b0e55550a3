/*
 * Keeps the registered print routines in one vector of the program's context and finds them by
 * exact name; the first one registered wins.
 */
#include "printing/RutinasImpresion.h"

#include <vector>

namespace {
std::vector<RutinaImpresion>& rutinas() { return contexto().global<std::vector<RutinaImpresion>>(); }
}  // namespace

void RegistrarImpresion(const RutinaImpresion& rutina) { rutinas().push_back(rutina); }

// The pointer leads into the vector, so a later registration may leave it dangling.
const RutinaImpresion* ImpresionRegistrada(const QString& nombre) {
  if (nombre.isEmpty()) return nullptr;
  for (const RutinaImpresion& r : rutinas())
    if (r.nombre == nombre) return &r;
  return nullptr;
}
