#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The return window of model 566: six tax lines, each with the epigraph
// picked from the list in force, its rate, a base and its quota; the gross
// quota (box 7), the deductions (box 8) and the amount to pay (box 9). The
// record's six lines all show: every quota the gross quota adds is on view.
extern const DisenoAutoliquidacion frmZuno566;
