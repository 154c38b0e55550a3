/*
 * Returns by reference the beer record held by the context.
 */
#include "production/558/cZuno558.h"

cZuno558& g558() { return contexto().global<cZuno558>(); }
