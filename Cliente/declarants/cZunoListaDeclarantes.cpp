#include "declarants/cZunoListaDeclarantes.h"

cZunoListaDeclarantes& gListaDeclarantes() { return contexto().global<cZunoListaDeclarantes>(); }

Variant cZunoListaDeclarantes::ObtenerDeclarantes() {
  return plataforma::conUbicacion(QStringLiteral("cListaDeclarantes.ObtenerDeclarantes\r\n"), [] {
    return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"), BaseDatos::Modificacion)
        .llamar(QStringLiteral("ObtenerDeclarantes"));
  });
}

Variant cZunoListaDeclarantes::ObtDecl() {
  return plataforma::conUbicacion(QStringLiteral("cListaDeclarantes.ObtDecl\r\n"), [] {
    return ObjetoLibreria(QStringLiteral("svrZuno.cZunoGeneral"), BaseDatos::Modificacion)
        .llamar(QStringLiteral("ExisteDec"));
  });
}
