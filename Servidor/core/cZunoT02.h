#pragma once

#include <array>

#include "core/ZunoGeneral.h"

// One return header of T02_DECLARACIONES, on the modify database the
// connection has open. Its values follow the slots of the new-return array.
class cZunoT02 {
 public:
  static constexpr int Campos = 13;

  cZunoT02();

  // Each value converted to its slot's type; the five codes store " " for the empty text.
  void asignar(int slot, const Variant& valor);
  const Variant& valor(int slot) const { return valores_[static_cast<std::size_t>(slot)]; }

  void setDatT02_SECDEC(Long codigo) { asignar(0, codigo); }
  void setDatT02_CSDE(Long declarante) { asignar(1, declarante); }
  void setDatT02_IMPFIN(double importe) { asignar(7, importe); }
  Long datT02_SECDEC() const { return valor(0).toLong(); }

  Variant ObtenerDeclaraciones();
  Long NumeroDeclaraciones();
  bool DecDuplicadas();
  Long Insertar();  // the code the engine gave
  Long Modificar();
  bool TieneDeclaraciones();
  bool BorrarDeclaraciones();
  // Writes the result amount of the return.
  void GuardarDeclaracion();
  Variant ObtenerDeclaracion();
  // The typology stored in the header; nullopt when there is no such header.
  std::optional<Long> TipologiaGuardada();

 private:
  Long contar(const char* sql);
  std::array<Variant, Campos> valores_;
};
