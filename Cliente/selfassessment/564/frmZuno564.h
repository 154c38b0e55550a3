#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The return window of model 564 in its first layout: sixteen tax lines whose
// epigraph is picked from the rates in force, the gross quota (box 17), the
// deductions typed as one amount (box 18) and the amount to pay (box 19).
// A return of a period from 10/2005 kept in this layout opens without Aceptar.
extern const DisenoAutoliquidacion frmZuno564;
