/*
 * Describes the window as data: the common header joined to the shared model 560 frame and tax
 * lines, tied to the record of g560(). The lambda fetches that record when called, not while this
 * constant is being set up.
 */
#include "selfassessment/560/frmZuno560.h"

#include "selfassessment/560/Liquidacion560.h"
#include "selfassessment/560/cZuno560.h"

namespace {

constexpr auto diseno = Unir(CabeceraAutoliquidacion, liquidacion560::Marco, liquidacion560::Lineas);

}  // namespace

const DisenoAutoliquidacion frmZuno560{"frmZuno560",
                                       diseno,
                                       liquidacion560::Ancho,
                                       liquidacion560::Alto,
                                       89,
                                       []() -> cZunoAutoliquidacion& { return g560(); },
                                       &liquidacion560::ConCuotaA};
