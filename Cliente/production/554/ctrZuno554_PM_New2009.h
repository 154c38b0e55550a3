#pragma once

#include "production/PaginaProduccion.h"

// The raw-materials page of a model-554 return from 2009: the page before
// 2009 without the row of other parties' products, which the record still
// holds and counts in the difference.
extern const DisenoPagina ctrZuno554_PM_New2009;
