/*
 * Fetches the model 560 record used from 2015 on, likewise context-held.
 */
#include "selfassessment/560/cZuno560_2015.h"

cZuno560_2015& g560_2015() { return contexto().global<cZuno560_2015>(); }
