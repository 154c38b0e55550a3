#pragma once

#include "production/PaginaProduccion.h"

// The page of a model-553 return before 2009: twelve rows of movements, the
// difference row and the receptions, for four columns of the record at a
// time (products 60 and 61, then 62 and 63). Used in own operations has no
// row on it: what the record holds still counts in the difference.
extern const DisenoPagina ctrZuno553;
