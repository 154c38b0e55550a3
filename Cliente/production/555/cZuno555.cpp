/*
 * Fetches the program's one model-555 record from the global context.
 */
#include "production/555/cZuno555.h"

cZuno555& g555() { return contexto().global<cZuno555>(); }
