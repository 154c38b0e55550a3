#pragma once

#include "core/RegistroTabla.h"

// One row of T01_DECLARANTES, on the modify database the connection has open.
// The declarant array gives its columns in their order (0 the code, 1 the NIF ...).
class cZunoT01 : public RegistroTabla {
 public:
  cZunoT01();

  // A new declarant; a code past 32 bits is refused naming the stored
  // declarant whose code is past 32 bits.
  Long Insertar();
  // Writes every column of the row.
  void Modificar() { Actualizar(); }
  // The declarant array of the stored row of the key, as far as it reads: a
  // column holding Null, or no value of its field (a text or a blob in a
  // number column, a number out of its range, a text holding a NUL or wider
  // than its column), travels as Null. No row: the record's own values.
  plataforma::VariantArray SeleccionarLegible();
  Variant ObtenerDeclarantes();
  // The code of the declarant holding that NIF; 0 when none does.
  static Long ExisteNif(const QString& nif);
};
