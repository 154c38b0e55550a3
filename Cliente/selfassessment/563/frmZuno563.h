#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The return window of model 563: two tax lines, the gross quota (box 7),
// the deductions (box 8) and the amount to pay (box 9).
extern const DisenoAutoliquidacion frmZuno563;
