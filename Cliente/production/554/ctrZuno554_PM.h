#pragma once

#include "production/PaginaProduccion.h"

// The raw-materials page of a model-554 return before 2009: for six raw
// materials, their codes, seven rows of stocks and movements (own and other
// parties' products entered apart), the difference row and the receptions.
extern const DisenoPagina ctrZuno554_PM;
