#pragma once

#include "production/PaginaProduccion.h"

// The raw-materials page of a model-555 return: for five raw materials,
// their codes and eight rows of stocks and movements, each in real volume
// and in litres of absolute alcohol, the differences of both measures and
// the receptions.
extern const DisenoPagina ctrZuno555_PM;
