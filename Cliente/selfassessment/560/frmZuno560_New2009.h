#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The return window of model 560 from 2009 to 2013: the window before 2009
// with the exempt base beside line 0.
extern const DisenoAutoliquidacion frmZuno560_New2009;
