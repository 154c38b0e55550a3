/*
 * Builds the table that ties each class name to its C++ type, from which comCrearObjeto creates
 * objects by name.
 */
#include "Clases.h"

#include "core/cZunoDatosGeneral.h"
#include "core/cZunoDeclaraciones.h"
#include "core/cZunoDeclarante.h"
#include "core/cZunoGeneral.h"
#include "core/cZunoTraspaso.h"
#include "production/Modelos.h"
#include "selfassessment/Modelos.h"

namespace {

com::Registro clases() {
  com::Registro r;
  r.clase<cZunoGeneral>("svrZuno.cZunoGeneral");
  r.clase<cZunoDatosGeneral>("svrZuno.cZunoDatosGeneral");
  r.clase<cZunoDeclarante>("svrZuno.cZunoDeclarante");
  r.clase<cZunoDeclaraciones>("svrZuno.cZunoDeclaraciones");
  r.clase<cZunoTraspaso>("svrZuno.cZunoTraspaso");
  RegistrarAutoliquidaciones(r);
  RegistrarProduccion(r);
  return r;
}

}  // namespace

const com::Registro& ClasesSvrZuno() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const com::Registro registro = clases();
  return registro;
}
