#pragma once

#include "production/PaginaProduccion.h"

// The raw-materials page of a model-557 return, every fiscal year: for six
// raw materials, their codes, six rows of stocks and movements, the
// difference row and the receptions.
extern const DisenoPagina ctrZuno557_PM;
