#pragma once

#include "production/PaginaProduccion.h"

// The page of a model-580 return from 2009: the page before 2009 with the
// row of amounts used in the establishment's own operations.
extern const DisenoPagina ctrZuno580_New2009;
