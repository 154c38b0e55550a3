#pragma once

#include "production/PaginaProduccion.h"

// The finished-products page of a model-555 return: for five products,
// each its code and its grade, picked from their lists (a pair another
// column holds is refused), thirteen rows of stocks and movements, the
// difference and the receptions. The produced row reads "ELABORADO" before
// 2009 and "Fabricado" from 2009.
extern const DisenoPagina ctrZuno555_PE;
extern const DisenoPagina ctrZuno555_PE_New2009;
