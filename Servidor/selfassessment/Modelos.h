#pragma once

#include "com/Registro.h"

// The facades of the self-assessment models, "svrZuno.cZunoTipologia1" ...
void RegistrarAutoliquidaciones(com::Registro& clases);
