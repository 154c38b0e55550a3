#pragma once

#include "variant/Variant.h"

// The year followed by the period in two digits (200510), as the rate tables'
// `EJER & format(PER,'00')` compare.
inline plataforma::Long ClavePeriodo(plataforma::Long ejercicio, plataforma::Integer periodo) {
  return ejercicio * 100 + periodo;
}
