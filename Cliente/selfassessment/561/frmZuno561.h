#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The return window of model 561: six tax lines, each with the epigraph
// picked from the list in force, a base, a degree Plato (for the epigraphs
// taxed by degree), its rate and quota; the gross quota (box 7), the
// deductions (box 8) and the amount to pay (box 9).
extern const DisenoAutoliquidacion frmZuno561;
