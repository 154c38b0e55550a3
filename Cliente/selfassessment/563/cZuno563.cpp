/*
 * Fetches the model 563 record, alcohol and spirits, from the context.
 */
#include "selfassessment/563/cZuno563.h"

cZuno563& g563() { return contexto().global<cZuno563>(); }
