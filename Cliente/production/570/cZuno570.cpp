/*
 * Returns by reference the hydrocarbons record held by the context.
 */
#include "production/570/cZuno570.h"

cZuno570& g570() { return contexto().global<cZuno570>(); }
