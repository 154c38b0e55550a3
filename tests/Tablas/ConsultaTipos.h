// Rate lookups of the library's model facades, made as the program makes them.
#pragma once

#include <QString>

#include "com/Biblioteca.h"
#include "variant/VariantArray.h"

namespace consulta_tipos {

// A facade created by its class name, reading the built read database.
inline com::Referencia fachada(const char* clase) {
  com::Referencia objeto = com::Biblioteca::crearObjeto(QString::fromLatin1(clase));
  objeto.asignar("mdblec", RUTA_BASE_LECTURA);
  return objeto;
}

// The rate that a rate list (column 3 the epigraph, column 4 the rate, rows from 1) gives an epigraph;
// Empty when the list has no row for it.
inline plataforma::Variant tipoDe(const plataforma::Variant& lista, const QString& epigrafe) {
  for (int fila = 1; fila <= plataforma::UBound(lista, 2); ++fila)
    if (lista.array()(3, fila).toString() == epigrafe) return lista.array()(4, fila);
  return {};
}

}  // namespace consulta_tipos
