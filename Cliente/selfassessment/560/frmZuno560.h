#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The return window of model 560 before 2009: line 0 (A) in euros, lines
// B.1 and B.2 in MWh, open while line 0 has a positive quota, total B and
// the amount to pay.
extern const DisenoAutoliquidacion frmZuno560;
