/*
 * Fetches the current declarant's returns through the library and holds them in one shared object.
 * RellenarDeclaraciones counts first and then loads the rows; both calls take CSDE from
 * gDeclarante(), so the right declarant must be current beforehand.
 */
#include "declarants/cZunoListaDeclaraciones.h"

#include "declarants/cZunoDeclarante.h"

namespace {
com::Referencia declaraciones() {
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclaraciones"));
}
}  // namespace

cZunoListaDeclaraciones& gListaDeclaraciones() { return contexto().global<cZunoListaDeclaraciones>(); }

void cZunoListaDeclaraciones::NumeroDeDeclaraciones() {
  plataforma::conUbicacion(QStringLiteral("cListaDeclaraciones.NumeroDeDeclaraciones\r\n"), [&] {
    NumDecla =
        declaraciones().llamar(QStringLiteral("NumeroDeclaraciones"), {gDeclarante().leer("CSDE")}).toInteger();
  });
}

void cZunoListaDeclaraciones::RellenarDeclaraciones() {
  plataforma::conUbicacion(QStringLiteral("cPQListaDeclaraciones.RellenarDeclaraciones\r\n"), [&] {
    NumeroDeDeclaraciones();
    // With a count below 1 the rows are not asked for and the buffer becomes Null, which also
    // drops an earlier declarant's rows. Test for Null before indexing.
    BufferDeclaraciones =
        NumDecla < 1 ? Variant::null()
                     : declaraciones().llamar(QStringLiteral("ObtenerDeclaraciones"), {gDeclarante().leer("CSDE")});
  });
}

bool cZunoListaDeclaraciones::EliminarDeclaracion(Long CSDC, Long Tipologia) {
  return plataforma::conUbicacion(QStringLiteral("cListaDeclaraciones.EliminarDeclaracion\r\n"), [&] {
    return declaraciones()
        .llamar(QStringLiteral("EliminarDeclaraciones"), {CSDC, Variant(Tipologia).toByte()})
        .toBool();
  });
}
