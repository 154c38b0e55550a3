/*
 * Gives access to the one model 566 record kept by contexto().
 */
#include "selfassessment/566/cZuno566.h"

cZuno566& g566() { return contexto().global<cZuno566>(); }
