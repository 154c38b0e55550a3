#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The return window of model 560 from 2015: the tax base, its reductions and
// the net base with its quota at the fixed rate; the MWh of industrial and
// of other uses with their quotas; the total quota.
extern const DisenoAutoliquidacion frmZuno560_2015;
