#pragma once

#include "production/PaginaProduccion.h"

// The page of a model-553 return from 2009: thirteen rows of movements (used
// in own operations among them), the difference row and the receptions,
// for four columns of the record at a time; its row captions show in capitals.
extern const DisenoPagina ctrZuno553_New2009;
