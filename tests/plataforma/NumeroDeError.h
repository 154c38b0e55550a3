#pragma once

#include <functional>

#include "variant/Error.h"

// The number of the error that `accion` raises, or 0.
inline long numeroDeError(const std::function<void()>& accion) {
  try {
    accion();
  } catch (const plataforma::Error& e) {
    return e.number();
  }
  return 0;
}
