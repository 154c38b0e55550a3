#pragma once

#include "production/PaginaProduccion.h"

// The products-in-process page of a model-555 return before 2009: the one
// product's stocks and movements, without a key, and its difference.
extern const DisenoPagina ctrZuno555_PPE;
