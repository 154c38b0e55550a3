#pragma once

#include "production/PaginaProduccion.h"

// The products-in-process page of a model-555 return from 2009: two
// products side by side, each with its key ("OC" or "CV", picked from a list
// of the two), its stocks and movements and its difference.
extern const DisenoPagina ctrZuno555_PPE_New2009;
