/*
 * Looks the record up in contexto() by type on each call.
 */
#include "production/553/cZuno553.h"

cZuno553& g553() { return contexto().global<cZuno553>(); }
