#pragma once

#include "core/ArraysRecordset.h"
#include "core/RutasBD.h"

// The return headers of the modify database.
class cZunoDeclaraciones : public com::Clase<cZunoDeclaraciones>, public RutasBD {
 public:
  static const com::TablaMiembros<cZunoDeclaraciones>& miembros();

  Long NumeroDeclaraciones(Long NumSec);
  bool EliminarDeclaraciones(Long lngNumCSDC, std::uint8_t btTipologia);
  bool TieneDeclaraciones(Long SecDte);
  Variant ObtenerDeclaraciones(Long lngNumSec);
  Variant ObtenerDeclaracion(Long lngNumSec);
  Long GuardarDeclaracion(const Variant& vBuffer);
  // The returns whose header names no declarant that can be read, which no
  // declarant's list holds: a(field, row), rows from 1, fields 0 model (empty
  // when it cannot be read), 1 fiscal year, 2 periodicity, 3 period (each
  // Null when it cannot be read), by model, year and period; Null when none.
  Variant DeclaracionesSinDeclarante();
  bool DecDuplicadas(Long lngCSDE, Long lngEjercicio, plataforma::Integer intPeriodo, std::uint8_t bitPeriodicidad,
                     const QString& strModelo);
};
