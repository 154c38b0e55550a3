#pragma once

#include "core/RegistroTabla.h"

// One return header of T02_DECLARACIONES, on the modify database the
// connection has open. The header array (the save buffer, and each row of the
// list of returns) and the one header ObtenerDeclaracion gives carry its columns
// in slots of their own.
class cZunoT02 : public RegistroTabla {
 public:
  cZunoT02();

  void setDatT02_SECDEC(Long codigo) { asignar("T02_SECDEC", codigo); }
  void setDatT02_IMPFIN(double importe) { asignar("T02_IMPFIN", importe); }
  Long datT02_SECDEC() const { return codigo(); }

  // A new header; a code past 32 bits is refused naming the stored return
  // whose code is past 32 bits.
  Long Insertar();
  Variant ObtenerDeclaraciones();
  Long NumeroDeclaraciones();
  bool DecDuplicadas();
  // Writes the excise code and the establishment; answers the return's code.
  Long Modificar();
  bool TieneDeclaraciones();
  bool BorrarDeclaraciones();
  // Writes the result amount of the return.
  void GuardarDeclaracion();
  // The header of the code; a cell holding no value of its column's kind is
  // an error naming it (3421).
  Variant ObtenerDeclaracion();

 private:
  Long contar(const char* sql);
};
