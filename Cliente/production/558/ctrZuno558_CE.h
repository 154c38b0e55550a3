#pragma once

#include "production/PaginaProduccion.h"

// The beer-movement page of a model-558 return (page 1): six columns, each
// headed by its beer epigraph, picked from the list of model 558, over the
// rows of the beer account, the differences and the receptions. The row of
// exits with duty at the mean degree Plato opens only in a column whose
// epigraph the list marks. Before 2009 the page has no row for the beer
// used in own operations; from 2009 it has, and the second row of exits
// with duty reads by volume.
extern const DisenoPagina ctrZuno558_CE;
extern const DisenoPagina ctrZuno558_CE_New2009;
