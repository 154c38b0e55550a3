/*
 * Fetches the model 562 record, intermediate products, from the context.
 */
#include "selfassessment/562/cZuno562.h"

cZuno562& g562() { return contexto().global<cZuno562>(); }
