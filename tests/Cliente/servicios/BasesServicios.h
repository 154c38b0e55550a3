#pragma once

#include "BasesDePrueba.h"

// A current modify database and a small read database in a folder of their
// own, the library loaded and the run's paths and program folder set to them.
struct BasesServicios : BasesDePrueba {
  BasesServicios();
  ~BasesServicios();
};
