/*
 * Hands out the one model 557 record that the context holds.
 */
#include "production/557/cZuno557.h"

cZuno557& g557() { return contexto().global<cZuno557>(); }
