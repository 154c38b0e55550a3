#pragma once

#include "production/PaginaProduccion.h"

// The page of a model-570 return: six product columns, each headed by its
// epigraph picked from the list of model 570, with thirteen rows of
// movements, the difference row and the receptions.
extern const DisenoPagina ctrZuno570;
