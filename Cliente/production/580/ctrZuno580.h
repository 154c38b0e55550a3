#pragma once

#include "production/PaginaProduccion.h"

// The page of a model-580 return before 2009: four product columns, each
// headed by its epigraph picked from the list of model 580, with fifteen
// rows of movements, the difference row and the receptions. Used in own
// operations has no row on it: what the record holds still counts in the
// difference.
extern const DisenoPagina ctrZuno580;
