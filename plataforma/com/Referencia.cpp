/*
 * Forwards calls, reads and property writes by name to the single object it owns, passing the
 * arguments on as a span.
 */
#include "com/Referencia.h"

namespace com {

Referencia::Referencia(std::unique_ptr<Objeto> objeto) : objeto_(std::move(objeto)) {}

Variant Referencia::llamar(const QString& miembro, std::initializer_list<Variant> argumentos) {
  std::vector<Variant> copia(argumentos);
  return llamarRef(miembro, copia);
}

Variant Referencia::llamarRef(const QString& miembro, std::vector<Variant>& argumentos) {
  return objeto_->invocar(miembro, Invocacion::Llamada, argumentos);
}

void Referencia::asignar(const QString& propiedad, const Variant& valor) {
  // invocar takes its arguments by writable reference, so a copy protects the caller's constant
  // value.
  Variant argumento = valor;
  objeto_->invocar(propiedad, Invocacion::Asignacion, std::span<Variant>(&argumento, 1));
}

}  // namespace com
