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
  bool DecDuplicadas(Long lngCSDE, Long lngEjercicio, plataforma::Integer intPeriodo, std::uint8_t bitPeriodicidad,
                     const QString& strModelo);
};
