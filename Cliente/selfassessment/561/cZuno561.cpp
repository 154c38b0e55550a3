/*
 * Fetches the model 561 record, the beer return, from the context.
 */
#include "selfassessment/561/cZuno561.h"

cZuno561& g561() { return contexto().global<cZuno561>(); }
