#include "selfassessment/566/frmZuno566.h"

#include "selfassessment/566/cZuno566.h"
#include "ventanas/Selector.h"

namespace {

const Control propios[] = {
    {tipo::Etiqueta, "lblLinea1", "", 240, 2280, 300, 225, "1"},
    {tipo::CajaTexto, "txtAEpigrafe566_1", "Epi1", 600, 2250, 800, 285},
    {tipo::BotonLista, "picEpi1", "", 1400, 2250, 285, 285},
    {tipo::Etiqueta, "lblTipo566_1", "TIPO1", 1750, 2280, 1450, 225},
    {tipo::Numerica<13>, "cnuBL566_1", "BASEIMP1", 3300, 2250, 2700, 285},
    {tipo::Numerica<13>, "cnuCuota566_1", "CUOTA1", 6100, 2250, 2700, 285},
    {tipo::Etiqueta, "lblLinea2", "", 240, 2655, 300, 225, "2"},
    {tipo::CajaTexto, "txtAEpigrafe566_2", "Epi2", 600, 2625, 800, 285},
    {tipo::BotonLista, "picEpi2", "", 1400, 2625, 285, 285},
    {tipo::Etiqueta, "lblTipo566_2", "TIPO2", 1750, 2655, 1450, 225},
    {tipo::Numerica<13>, "cnuBL566_2", "BASEIMP2", 3300, 2625, 2700, 285},
    {tipo::Numerica<13>, "cnuCuota566_2", "CUOTA2", 6100, 2625, 2700, 285},
    {tipo::Etiqueta, "lblLinea3", "", 240, 3030, 300, 225, "3"},
    {tipo::CajaTexto, "txtAEpigrafe566_3", "Epi3", 600, 3000, 800, 285},
    {tipo::BotonLista, "picEpi3", "", 1400, 3000, 285, 285},
    {tipo::Etiqueta, "lblTipo566_3", "TIPO3", 1750, 3030, 1450, 225},
    {tipo::Numerica<13>, "cnuBL566_3", "BASEIMP3", 3300, 3000, 2700, 285},
    {tipo::Numerica<13>, "cnuCuota566_3", "CUOTA3", 6100, 3000, 2700, 285},
    {tipo::Etiqueta, "lblLinea4", "", 240, 3405, 300, 225, "4"},
    {tipo::CajaTexto, "txtAEpigrafe566_4", "Epi4", 600, 3375, 800, 285},
    {tipo::BotonLista, "picEpi4", "", 1400, 3375, 285, 285},
    {tipo::Etiqueta, "lblTipo566_4", "TIPO4", 1750, 3405, 1450, 225},
    {tipo::Numerica<13>, "cnuBL566_4", "BASEIMP4", 3300, 3375, 2700, 285},
    {tipo::Numerica<13>, "cnuCuota566_4", "CUOTA4", 6100, 3375, 2700, 285},
    {tipo::Etiqueta, "lblLinea5", "", 240, 3780, 300, 225, "5"},
    {tipo::CajaTexto, "txtAEpigrafe566_5", "Epi5", 600, 3750, 800, 285},
    {tipo::BotonLista, "picEpi5", "", 1400, 3750, 285, 285},
    {tipo::Etiqueta, "lblTipo566_5", "TIPO5", 1750, 3780, 1450, 225},
    {tipo::Numerica<13>, "cnuBL566_5", "BASEIMP5", 3300, 3750, 2700, 285},
    {tipo::Numerica<13>, "cnuCuota566_5", "CUOTA5", 6100, 3750, 2700, 285},
    {tipo::Etiqueta, "lblLinea6", "", 240, 4155, 300, 225, "6"},
    {tipo::CajaTexto, "txtAEpigrafe566_6", "Epi6", 600, 4125, 800, 285},
    {tipo::BotonLista, "picEpi6", "", 1400, 4125, 285, 285},
    {tipo::Etiqueta, "lblTipo566_6", "TIPO6", 1750, 4155, 1450, 225},
    {tipo::Numerica<13>, "cnuBL566_6", "BASEIMP6", 3300, 4125, 2700, 285},
    {tipo::Numerica<13>, "cnuCuota566_6", "CUOTA6", 6100, 4125, 2700, 285},
    {tipo::Etiqueta, "lblCuotaInt", "", 3300, 4680, 2300, 225, 12},
    {tipo::Etiqueta, "lblLinea7", "", 5750, 4680, 300, 225, "7"},
    {tipo::Etiqueta, "lblCuota566_7", "CUOINT", 6100, 4650, 2700, 285},
    {tipo::Etiqueta, "lblDeducciones", "", 3300, 5055, 2300, 225, 193},
    {tipo::Etiqueta, "lblLinea8", "", 5750, 5055, 300, 225, "8"},
    {tipo::Numerica<11>, "cnuCuota566_8", "CUOTADED", 6100, 5025, 2700, 285},
    {tipo::Etiqueta, "lblCuotaIng", "", 3300, 5430, 2300, 225, 87},
    {tipo::Etiqueta, "lblLinea9", "", 5750, 5430, 300, 225, "9"},
    {tipo::Etiqueta, "lblCuota566_9", "CUOING", 6100, 5400, 2700, 285},
    {tipo::BotonAceptar, "picGuardar", "", 5500, 5940, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7225, 5940, 1575, 345, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 5500, 2400},
};

// The epigraph cells: Delete empties the line.
const CeldaCodigo celdas[] = {
    {"txtAEpigrafe566_1", "picEpi1", true, {"cnuCuota566_1", "cnuBL566_1"}},
    {"txtAEpigrafe566_2", "picEpi2", true, {"cnuCuota566_2", "cnuBL566_2"}},
    {"txtAEpigrafe566_3", "picEpi3", true, {"cnuCuota566_3", "cnuBL566_3"}},
    {"txtAEpigrafe566_4", "picEpi4", true, {"cnuCuota566_4", "cnuBL566_4"}},
    {"txtAEpigrafe566_5", "picEpi5", true, {"cnuCuota566_5", "cnuBL566_5"}},
    {"txtAEpigrafe566_6", "picEpi6", true, {"cnuCuota566_6", "cnuBL566_6"}},
};

constexpr auto diseno = ConCabecera(propios);

}  // namespace

const DisenoAutoliquidacion frmZuno566{"frmZuno566", diseno, 9240, 6685, 205,
                                       []() -> cZunoAutoliquidacion& { return g566(); }, celdas};
