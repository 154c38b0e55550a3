#pragma once

#include "production/PaginaProduccion.h"

// The raw-materials page of a model-558 return (page 0): the ten fixed raw
// materials, each in kilograms and per cent of dry extract; its forward
// button shows the beer movement.
extern const DisenoPagina ctrZuno558_PM;
