#pragma once

#include "BasesDePrueba.h"

// The test bases with a read database holding a few rows of every reference table.
struct BasesServidor : BasesDePrueba {
  BasesServidor();
};
