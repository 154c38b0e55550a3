#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The return window of model 564 from period 10/2005: twelve tax lines whose
// epigraph is picked from the rates in force, eight deduction lines whose
// epigraph and concept are picked, the gross quota (box 17), the sum of the
// deductions (box 18) and the amount to pay (box 19).
extern const DisenoAutoliquidacion frmZuno564Nuevo;
