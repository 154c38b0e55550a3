/*
 * Describes the model 563 window: two generated tax lines above the totals, tied to the g563()
 * record, which computes the gross quota and the amount to pay.
 */
#include "selfassessment/563/frmZuno563.h"

#include "selfassessment/LineasEpigrafeFijo.h"
#include "selfassessment/563/cZuno563.h"

namespace {

// Two controls share the number 3 and differ only in prefix: lblCuota563_3 is the gross quota,
// cnuCuota563_3 the deductions.
const Control propios[] = {
    {tipo::Etiqueta, "lblCuotaInt", "", 3300, 3150, 2300, 225, 12},
    {tipo::Etiqueta, "lblLinea7", "", 5750, 3150, 300, 225, "7"},
    {tipo::Etiqueta, "lblCuota563_3", "CUOINT", 6100, 3120, 2700, 285},
    {tipo::Etiqueta, "lblDeducciones", "", 3300, 3525, 2300, 225, 193},
    {tipo::Etiqueta, "lblLinea8", "", 5750, 3525, 300, 225, "8"},
    {tipo::Numerica<11>, "cnuCuota563_3", "CUOTADED", 6100, 3495, 2700, 285},
    {tipo::Etiqueta, "lblCuotaIng", "", 3300, 3900, 2300, 225, 87},
    {tipo::Etiqueta, "lblLinea9", "", 5750, 3900, 300, 225, "9"},
    {tipo::Etiqueta, "lblCuota563_4", "CUOING", 6100, 3870, 2700, 285},
    {tipo::BotonAceptar, "picGuardar", "", 5500, 4440, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7225, 4440, 1575, 345, 29},
};

// The 2 must agree with the two lines of cZuno563.
constexpr auto diseno = ConCabecera(ControlesLineasFijas<"563", 2, tipo::Numerica<13>>, propios);

}  // namespace

const DisenoAutoliquidacion frmZuno563{"frmZuno563", diseno, 9240, 5160, 203,
                                       []() -> cZunoAutoliquidacion& { return g563(); }};
