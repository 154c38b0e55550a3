/*
 * Fetches the program's one model-554 record from the global context.
 */
#include "production/554/cZuno554.h"

cZuno554& g554() { return contexto().global<cZuno554>(); }
