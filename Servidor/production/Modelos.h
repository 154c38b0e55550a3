#pragma once

#include "com/Registro.h"

// The facades of the production and stock-account models, "svrZuno.cZunoTipologia8" ...
void RegistrarProduccion(com::Registro& clases);
