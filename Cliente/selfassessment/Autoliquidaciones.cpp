// The self-assessment models the program has built, made known to the binder
// and to the opening of returns.
#include "selfassessment/Autoliquidaciones.h"

#include "selfassessment/562/cZuno562.h"
#include "selfassessment/563/cZuno563.h"

void RegistrarAutoliquidaciones() {
  cZuno562::RegistrarEnlaces([]() -> com::Objeto& { return g562(); });
  cZuno563::RegistrarEnlaces([]() -> com::Objeto& { return g563(); });
}
