#pragma once

#include "production/PaginaProduccion.h"

// The alcohol-movement page of a model-554 return, every fiscal year: for
// six alcohol products, their keys, thirteen rows of stocks, entries and
// exits, the difference row and the receptions.
extern const DisenoPagina ctrZuno554_MA;
