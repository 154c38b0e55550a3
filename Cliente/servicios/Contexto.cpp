/*
 * Keeps the run's single context and gives new library objects its two database paths, which must
 * be set before ObjetoLibreria is called.
 */
#include "servicios/Contexto.h"

#include "com/Biblioteca.h"

void Contexto::liberar() {
  while (!globales_.empty()) globales_.pop_back();
}

Contexto& contexto() {
  static Contexto unico;
  return unico;
}

com::Referencia ObjetoLibreria(const QString& clase) {
  com::Referencia objeto = com::Biblioteca::crearObjeto(clase);
  objeto.asignar(QStringLiteral("mdbmod"), contexto().RutaMdbMod);
  objeto.asignar(QStringLiteral("mdblec"), contexto().RutaMdbLec);
  return objeto;
}
