#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The return window of model 560 for 2014: line 0 (A.1) and line 3, the base
// with partial exemption (A.2), in euros, and their total A; lines B.1 and
// B.2 in MWh, open while line 0 or line 3 has a base, and their total B; the
// amount to pay.
extern const DisenoAutoliquidacion frmZuno560_New2014;
