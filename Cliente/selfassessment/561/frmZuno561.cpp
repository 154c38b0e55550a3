#include "selfassessment/561/frmZuno561.h"

#include "selfassessment/561/cZuno561.h"
#include "ventanas/Selector.h"

namespace {

// The lines read: epigraph, base, degree Plato, rate, quota.
const Control encabezados[] = {
    {tipo::Etiqueta, "lblEpigrafe", "", 600, 1950, 1000, 225, 19},
    {tipo::Etiqueta, "lblBaseLiq", "", 1650, 1950, 2300, 225, 23},
    {tipo::Etiqueta, "lblGRADO", "", 4050, 1950, 1000, 225, 8},
    {tipo::Etiqueta, "lblTipo", "", 5150, 1950, 1300, 225, 10},
    {tipo::Etiqueta, "lblCuota", "", 6550, 1950, 2450, 225, 176},
};

const Control propios[] = {
    {tipo::Etiqueta, "lblLinea1", "", 240, 2280, 300, 225, "1"},
    {tipo::CajaTexto, "txtEpigrafe561_1", "Epi1", 600, 2250, 700, 285},
    {tipo::BotonLista, "picEpi1", "", 1300, 2250, 285, 285},
    {tipo::Numerica<13>, "cnuBL561_1", "BASEIMP1", 1650, 2250, 2300, 285},
    {tipo::Numerica<2>, "cnuGrado1", "GRADO1", 4050, 2250, 1000, 285},
    {tipo::Etiqueta, "lblTipo561_1", "TIPO1", 5150, 2280, 1300, 225},
    {tipo::Numerica<13>, "cnuCuota561_1", "CUOTA1", 6550, 2250, 2450, 285},
    {tipo::Etiqueta, "lblLinea2", "", 240, 2655, 300, 225, "2"},
    {tipo::CajaTexto, "txtEpigrafe561_2", "Epi2", 600, 2625, 700, 285},
    {tipo::BotonLista, "picEpi2", "", 1300, 2625, 285, 285},
    {tipo::Numerica<13>, "cnuBL561_2", "BASEIMP2", 1650, 2625, 2300, 285},
    {tipo::Numerica<2>, "cnuGrado2", "GRADO2", 4050, 2625, 1000, 285},
    {tipo::Etiqueta, "lblTipo561_2", "TIPO2", 5150, 2655, 1300, 225},
    {tipo::Numerica<13>, "cnuCuota561_2", "CUOTA2", 6550, 2625, 2450, 285},
    {tipo::Etiqueta, "lblLinea3", "", 240, 3030, 300, 225, "3"},
    {tipo::CajaTexto, "txtEpigrafe561_3", "Epi3", 600, 3000, 700, 285},
    {tipo::BotonLista, "picEpi3", "", 1300, 3000, 285, 285},
    {tipo::Numerica<13>, "cnuBL561_3", "BASEIMP3", 1650, 3000, 2300, 285},
    {tipo::Numerica<2>, "cnuGrado3", "GRADO3", 4050, 3000, 1000, 285},
    {tipo::Etiqueta, "lblTipo561_3", "TIPO3", 5150, 3030, 1300, 225},
    {tipo::Numerica<13>, "cnuCuota561_3", "CUOTA3", 6550, 3000, 2450, 285},
    {tipo::Etiqueta, "lblLinea4", "", 240, 3405, 300, 225, "4"},
    {tipo::CajaTexto, "txtEpigrafe561_4", "Epi4", 600, 3375, 700, 285},
    {tipo::BotonLista, "picEpi4", "", 1300, 3375, 285, 285},
    {tipo::Numerica<13>, "cnuBL561_4", "BASEIMP4", 1650, 3375, 2300, 285},
    {tipo::Numerica<2>, "cnuGrado4", "GRADO4", 4050, 3375, 1000, 285},
    {tipo::Etiqueta, "lblTipo561_4", "TIPO4", 5150, 3405, 1300, 225},
    {tipo::Numerica<13>, "cnuCuota561_4", "CUOTA4", 6550, 3375, 2450, 285},
    {tipo::Etiqueta, "lblLinea5", "", 240, 3780, 300, 225, "5"},
    {tipo::CajaTexto, "txtEpigrafe561_5", "Epi5", 600, 3750, 700, 285},
    {tipo::BotonLista, "picEpi5", "", 1300, 3750, 285, 285},
    {tipo::Numerica<13>, "cnuBL561_5", "BASEIMP5", 1650, 3750, 2300, 285},
    {tipo::Numerica<2>, "cnuGrado5", "GRADO5", 4050, 3750, 1000, 285},
    {tipo::Etiqueta, "lblTipo561_5", "TIPO5", 5150, 3780, 1300, 225},
    {tipo::Numerica<13>, "cnuCuota561_5", "CUOTA5", 6550, 3750, 2450, 285},
    {tipo::Etiqueta, "lblLinea6", "", 240, 4155, 300, 225, "6"},
    {tipo::CajaTexto, "txtEpigrafe561_6", "Epi6", 600, 4125, 700, 285},
    {tipo::BotonLista, "picEpi6", "", 1300, 4125, 285, 285},
    {tipo::Numerica<13>, "cnuBL561_6", "BASEIMP6", 1650, 4125, 2300, 285},
    {tipo::Numerica<2>, "cnuGrado6", "GRADO6", 4050, 4125, 1000, 285},
    {tipo::Etiqueta, "lblTipo561_6", "TIPO6", 5150, 4155, 1300, 225},
    {tipo::Numerica<13>, "cnuCuota561_6", "CUOTA6", 6550, 4125, 2450, 285},
    {tipo::Etiqueta, "lblCuotaInt", "", 3300, 4680, 2950, 225, 12},
    {tipo::Etiqueta, "lblLinea7", "", 6250, 4680, 300, 225, "7"},
    {tipo::Etiqueta, "lblCuota561_7", "CUOINT", 6550, 4650, 2450, 285},
    {tipo::Etiqueta, "lblDeducciones", "", 3300, 5055, 2950, 225, 193},
    {tipo::Etiqueta, "lblLinea8", "", 6250, 5055, 300, 225, "8"},
    {tipo::Numerica<11>, "cnuCuota561_8", "CUOTADED", 6550, 5025, 2450, 285},
    {tipo::Etiqueta, "lblCuotaIng", "", 3300, 5430, 2950, 225, 87},
    {tipo::Etiqueta, "lblLinea9", "", 6250, 5430, 300, 225, "9"},
    {tipo::Etiqueta, "lblCuota561_9", "CUOING", 6550, 5400, 2450, 285},
    {tipo::BotonAceptar, "picGuardar", "", 5700, 5940, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7425, 5940, 1575, 345, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 5500, 2400},
};

// The epigraph cells: Delete empties the line.
const CeldaCodigo celdas[] = {
    {"txtEpigrafe561_1", "picEpi1", true, {"cnuCuota561_1", "cnuGrado1", "cnuBL561_1"}},
    {"txtEpigrafe561_2", "picEpi2", true, {"cnuCuota561_2", "cnuGrado2", "cnuBL561_2"}},
    {"txtEpigrafe561_3", "picEpi3", true, {"cnuCuota561_3", "cnuGrado3", "cnuBL561_3"}},
    {"txtEpigrafe561_4", "picEpi4", true, {"cnuCuota561_4", "cnuGrado4", "cnuBL561_4"}},
    {"txtEpigrafe561_5", "picEpi5", true, {"cnuCuota561_5", "cnuGrado5", "cnuBL561_5"}},
    {"txtEpigrafe561_6", "picEpi6", true, {"cnuCuota561_6", "cnuGrado6", "cnuBL561_6"}},
};

constexpr auto diseno = Unir(CabeceraAutoliquidacion, encabezados, propios);

}  // namespace

const DisenoAutoliquidacion frmZuno561{"frmZuno561", diseno, 9240, 6685, 90,
                                       []() -> cZunoAutoliquidacion& { return g561(); }, celdas};
