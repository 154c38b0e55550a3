/*
 * Asks the library for declarant lists and tidies them for display. ObtenerDeclarantes hands on
 * the library's answer as it comes, while ObtDecl and DeclaracionesSinDeclarante go through the
 * rows and replace or name what could not be read. None of them fills vBufferDeclarantes or looks
 * at Modo.
 */
#include "declarants/cZunoListaDeclarantes.h"

#include "declarants/FilaDeclaracion.h"
#include "variant/VariantArray.h"
#include "ventanas/Errores.h"

cZunoListaDeclarantes& gListaDeclarantes() { return contexto().global<cZunoListaDeclarantes>(); }

Variant cZunoListaDeclarantes::ObtenerDeclarantes() {
  return plataforma::conUbicacion(QStringLiteral("cListaDeclarantes.ObtenerDeclarantes\r\n"), [] {
    return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclarante"))
        .llamar(QStringLiteral("ObtenerDeclarantes"));
  });
}

Variant cZunoListaDeclarantes::ObtDecl() {
  return plataforma::conUbicacion(QStringLiteral("cListaDeclarantes.ObtDecl\r\n"), [] {
    Variant lista = ObjetoLibreria(QStringLiteral("svrZuno.cZunoGeneral"))
                        .llamar(QStringLiteral("ExisteDec"));
    // A Null answer holds no array, so it must leave before array() is called.
    if (lista.isNull()) return lista;
    plataforma::VariantArray& a = lista.array();
    // Fields 1 and 2 are rewritten in place in the array that is returned; field 0, the code,
    // stays as it came.
    for (int fila = 1; fila <= a.ubound(2); ++fila)
      for (int campo : {1, 2}) a(campo, fila) = TextoGuardado(a(campo, fila));
    return lista;
  });
}

QStringList cZunoListaDeclarantes::DeclaracionesSinDeclarante() {
  return plataforma::conUbicacion(QStringLiteral("cListaDeclarantes.DeclaracionesSinDeclarante\r\n"), [] {
    const Variant lista = ObjetoLibreria(QStringLiteral("svrZuno.cZunoDeclaraciones"))
                              .llamar(QStringLiteral("DeclaracionesSinDeclarante"));
    QStringList nombres;
    if (lista.isNull()) return nombres;
    const plataforma::VariantArray& a = lista.array();
    // A Null number becomes nullopt, so that NombreDeclaracion can tell an unreadable year or
    // period from a stored 0.
    const auto numero = [](const Variant& v) { return v.isNull() ? std::nullopt : std::optional<Long>(v.toLong()); };
    for (int fila = 1; fila <= a.ubound(2); ++fila)
      nombres << NombreDeclaracion({a(0, fila).toString(), numero(a(1, fila)), numero(a(2, fila)), numero(a(3, fila)), {}, {}});
    return nombres;
  });
}
