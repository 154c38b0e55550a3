#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The return window of model 581: seven tax lines (epigraph picked from the
// rates of the return's administration, description, base, rate, quota),
// twenty-one deductions (epigraph of a tax line, heading, amount) and the
// three totals. The deductions open while a tax line has a positive quota;
// an amount opens once its line has its codes.
extern const DisenoAutoliquidacion frmZuno581;
