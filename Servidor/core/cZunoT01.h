#pragma once

#include "core/RegistroTabla.h"

// One row of T01_DECLARANTES, on the modify database the connection has open.
// The declarant array gives its columns in their order (0 the code, 1 the NIF ...).
class cZunoT01 : public RegistroTabla {
 public:
  cZunoT01();

  // Writes every column of the row.
  void Modificar() { Actualizar(); }
  Variant ObtenerDeclarantes();
  // The code of the declarant holding that NIF; 0 when none does.
  static Long ExisteNif(const QString& nif);
};
