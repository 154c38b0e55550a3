#include "selfassessment/562/frmZuno562.h"

#include "selfassessment/562/cZuno562.h"

namespace {

const Control propios[] = {
    {tipo::Etiqueta, "lblLinea1", "", 240, 2280, 300, 225, "1"},
    {tipo::Etiqueta, "lblEpigrafe562_1", "EPI1", 600, 2280, 1000, 225},
    {tipo::Etiqueta, "lblTipo562_1", "TIPO1", 1700, 2280, 1500, 225},
    {tipo::Numerica<11>, "cnuBL562_1", "BASEIMP1", 3300, 2250, 2700, 285},
    {tipo::Numerica<11>, "cnuCuota562_1", "CUOTA1", 6100, 2250, 2700, 285},
    {tipo::Etiqueta, "lblLinea2", "", 240, 2655, 300, 225, "2"},
    {tipo::Etiqueta, "lblEpigrafe562_2", "EPI2", 600, 2655, 1000, 225},
    {tipo::Etiqueta, "lblTipo562_2", "TIPO2", 1700, 2655, 1500, 225},
    {tipo::Numerica<11>, "cnuBL562_2", "BASEIMP2", 3300, 2625, 2700, 285},
    {tipo::Numerica<11>, "cnuCuota562_2", "CUOTA2", 6100, 2625, 2700, 285},
    {tipo::Etiqueta, "lblLinea3", "", 240, 3030, 300, 225, "3"},
    {tipo::Etiqueta, "lblEpigrafe562_3", "EPI3", 600, 3030, 1000, 225},
    {tipo::Etiqueta, "lblTipo562_3", "TIPO3", 1700, 3030, 1500, 225},
    {tipo::Numerica<11>, "cnuBL562_3", "BASEIMP3", 3300, 3000, 2700, 285},
    {tipo::Numerica<11>, "cnuCuota562_3", "CUOTA3", 6100, 3000, 2700, 285},
    {tipo::Etiqueta, "lblLinea4", "", 240, 3405, 300, 225, "4"},
    {tipo::Etiqueta, "lblEpigrafe562_4", "EPI4", 600, 3405, 1000, 225},
    {tipo::Etiqueta, "lblTipo562_4", "TIPO4", 1700, 3405, 1500, 225},
    {tipo::Numerica<11>, "cnuBL562_4", "BASEIMP4", 3300, 3375, 2700, 285},
    {tipo::Numerica<11>, "cnuCuota562_4", "CUOTA4", 6100, 3375, 2700, 285},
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

constexpr auto diseno = ConCabecera(propios);

}  // namespace

const DisenoAutoliquidacion frmZuno562{"frmZuno562", diseno, 9240, 5910, 172,
                                       []() -> cZunoAutoliquidacion& { return g562(); }};
