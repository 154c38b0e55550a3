/*
 * Fetches the pre-2015 model 560 record from the program context.
 */
#include "selfassessment/560/cZuno560.h"

cZuno560& g560() { return contexto().global<cZuno560>(); }
