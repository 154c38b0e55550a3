#include "servicios/Contexto.h"

#include "com/Biblioteca.h"

void Contexto::liberar() {
  while (!globales_.empty()) globales_.pop_back();
}

Contexto& contexto() {
  static Contexto unico;
  return unico;
}

com::Referencia ObjetoLibreria(const QString& clase, BaseDatos base) {
  com::Referencia objeto = com::Biblioteca::crearObjeto(clase);
  if (base == BaseDatos::Modificacion)
    objeto.asignar(QStringLiteral("mdbmod"), contexto().RutaMdbMod);
  else
    objeto.asignar(QStringLiteral("mdblec"), contexto().RutaMdbLec);
  return objeto;
}
