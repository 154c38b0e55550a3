/*
 * Describes the model 562 window: four generated tax lines above the totals, tied to the g562()
 * record, which computes the gross quota and the amount to pay.
 */
#include "selfassessment/562/frmZuno562.h"

#include "selfassessment/LineasEpigrafeFijo.h"
#include "selfassessment/562/cZuno562.h"

namespace {

// The control numbers go on from the four lines, not from the box numbers: lblCuota562_5 is box 7.
const Control propios[] = {
    {tipo::Etiqueta, "lblCuotaInt", "", 3300, 3900, 2300, 225, 12},
    {tipo::Etiqueta, "lblLinea7", "", 5750, 3900, 300, 225, "7"},
    {tipo::Etiqueta, "lblCuota562_5", "CUOINT", 6100, 3870, 2700, 285},
    {tipo::Etiqueta, "lblDeducciones", "", 3300, 4275, 2300, 225, 193},
    {tipo::Etiqueta, "lblLinea8", "", 5750, 4275, 300, 225, "8"},
    {tipo::Numerica<11>, "cnuCuota562_6", "CUOTADED", 6100, 4245, 2700, 285},
    {tipo::Etiqueta, "lblCuotaIng", "", 3300, 4650, 2300, 225, 87},
    {tipo::Etiqueta, "lblLinea9", "", 5750, 4650, 300, 225, "9"},
    {tipo::Etiqueta, "lblCuota562_7", "CUOING", 6100, 4620, 2700, 285},
    {tipo::BotonAceptar, "picGuardar", "", 5500, 5190, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7225, 5190, 1575, 345, 29},
};

// The 4 must agree with the four lines of cZuno562.
constexpr auto diseno = ConCabecera(ControlesLineasFijas<"562", 4, tipo::Numerica<11>>, propios);

}  // namespace

const DisenoAutoliquidacion frmZuno562{"frmZuno562", diseno, 9240, 5910, 172,
                                       []() -> cZunoAutoliquidacion& { return g562(); }};
