#pragma once

#include <array>

#include "core/ZunoGeneral.h"

// One row of T01_DECLARANTES, on the modify database the connection has open.
// Its values follow the slots of the declarant array (0 the code, 1 the NIF ...).
class cZunoT01 {
 public:
  static constexpr int Campos = 16;

  cZunoT01();

  // Each value converted to the type of its slot (error 13 or 6 when it does not fit).
  void asignar(int slot, const Variant& valor);
  const Variant& valor(int slot) const { return valores_[static_cast<std::size_t>(slot)]; }
  Long codigo() const { return valores_[0].toLong(); }

  Long Insertar();  // the code the engine gave
  void Borrar();
  void Modificar();
  void Seleccionar();
  Variant ObtenerDeclarantes();
  Long ExisteNif();

 private:
  std::array<Variant, Campos> valores_;
};
