#include "selfassessment/581/frmZuno581.h"

#include <QLabel>
#include <QLineEdit>

#include "selfassessment/581/cZuno581.h"
#include "servicios/Cadenas.h"
#include "variant/VariantArray.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Listas.h"
#include "ventanas/Selector.h"
#include "ventanas/frmZunoMsgBox.h"

using plataforma::VariantArray;

namespace {

const Control diseno[] = {
    {tipo::Etiqueta, "lblNIF", "", 660, 120, 1300, 225, 59},
    {tipo::Etiqueta, "lblDNI", "", 2025, 120, 3255, 225},
    {tipo::Etiqueta, "lblDeclarante", "", 660, 435, 1300, 225, 60},
    {tipo::Etiqueta, "lblDec", "", 2025, 435, 3255, 225},
    {tipo::Etiqueta, "lblTitCAE", "", 5445, 150, 375, 225, 215},
    {tipo::Etiqueta, "lblCAE", "", 5835, 150, 1590, 225},
    {tipo::Etiqueta, "lblEjercicio", "", 5445, 420, 900, 225, 37},
    {tipo::Etiqueta, "lblEjer", "", 6390, 420, 555, 225},
    {tipo::Etiqueta, "lblAdmCom", "", 7590, 150, 1350, 225, 378},
    {tipo::Etiqueta, "lblAdmComValue", "", 8970, 150, 3075, 225},
    {tipo::Etiqueta, "lblPeriodo", "", 7590, 420, 1000, 225, 38},
    {tipo::Etiqueta, "lblPer", "", 8610, 420, 1425, 225},
    {tipo::Forma, "shpCabecera", "", 30, 30, 12045, 630},
    {tipo::Forma, "fra581", "", 30, 675, 12045, 6885},
    {tipo::Etiqueta, "lblEpigrafe", "", 240, 705, 1200, 225, 19},
    {tipo::Etiqueta, "lblBaseLiq", "", 7170, 705, 1500, 225, 23},
    {tipo::Etiqueta, "lblTipo", "", 8565, 705, 1500, 225, 10},
    {tipo::Etiqueta, "lblCuota", "", 10710, 705, 1100, 225, 176},
    {tipo::Etiqueta, "lblLinea1", "", 225, 960, 285, 225, "1"},
    {tipo::CajaTexto, "txtEpigrafe581_1", "Epi1", 510, 945, 675, 240},
    {tipo::BotonLista, "picEpi1", "", 1185, 945, 285, 240},
    {tipo::Etiqueta, "lblCon581_1", "DESEPI1", 1485, 960, 5580, 225},
    {tipo::Numerica<13>, "cnuBL581_1", "BASEIMP1", 7125, 945, 1620, 240},
    {tipo::Etiqueta, "lblTipo581_1", "TIPO1", 8790, 960, 1260, 225},
    {tipo::Numerica<13>, "cnuCuota581_1", "CUOTA1", 10200, 945, 1620, 240},
    {tipo::Etiqueta, "lblLinea2", "", 225, 1200, 285, 225, "2"},
    {tipo::CajaTexto, "txtEpigrafe581_2", "Epi2", 510, 1185, 675, 240},
    {tipo::BotonLista, "picEpi2", "", 1185, 1185, 285, 240},
    {tipo::Etiqueta, "lblCon581_2", "DESEPI2", 1485, 1200, 5580, 225},
    {tipo::Numerica<13>, "cnuBL581_2", "BASEIMP2", 7125, 1185, 1620, 240},
    {tipo::Etiqueta, "lblTipo581_2", "TIPO2", 8790, 1200, 1260, 225},
    {tipo::Numerica<13>, "cnuCuota581_2", "CUOTA2", 10200, 1185, 1620, 240},
    {tipo::Etiqueta, "lblLinea3", "", 225, 1440, 285, 225, "3"},
    {tipo::CajaTexto, "txtEpigrafe581_3", "Epi3", 510, 1425, 675, 240},
    {tipo::BotonLista, "picEpi3", "", 1185, 1425, 285, 240},
    {tipo::Etiqueta, "lblCon581_3", "DESEPI3", 1485, 1440, 5580, 225},
    {tipo::Numerica<13>, "cnuBL581_3", "BASEIMP3", 7125, 1425, 1620, 240},
    {tipo::Etiqueta, "lblTipo581_3", "TIPO3", 8790, 1440, 1260, 225},
    {tipo::Numerica<13>, "cnuCuota581_3", "CUOTA3", 10200, 1425, 1620, 240},
    {tipo::Etiqueta, "lblLinea4", "", 225, 1680, 285, 225, "4"},
    {tipo::CajaTexto, "txtEpigrafe581_4", "Epi4", 510, 1665, 675, 240},
    {tipo::BotonLista, "picEpi4", "", 1185, 1665, 285, 240},
    {tipo::Etiqueta, "lblCon581_4", "DESEPI4", 1485, 1680, 5580, 225},
    {tipo::Numerica<13>, "cnuBL581_4", "BASEIMP4", 7125, 1665, 1620, 240},
    {tipo::Etiqueta, "lblTipo581_4", "TIPO4", 8790, 1680, 1260, 225},
    {tipo::Numerica<13>, "cnuCuota581_4", "CUOTA4", 10200, 1665, 1620, 240},
    {tipo::Etiqueta, "lblLinea5", "", 225, 1920, 285, 225, "5"},
    {tipo::CajaTexto, "txtEpigrafe581_5", "Epi5", 510, 1905, 675, 240},
    {tipo::BotonLista, "picEpi5", "", 1185, 1905, 285, 240},
    {tipo::Etiqueta, "lblCon581_5", "DESEPI5", 1485, 1920, 5580, 225},
    {tipo::Numerica<13>, "cnuBL581_5", "BASEIMP5", 7125, 1905, 1620, 240},
    {tipo::Etiqueta, "lblTipo581_5", "TIPO5", 8790, 1920, 1260, 225},
    {tipo::Numerica<13>, "cnuCuota581_5", "CUOTA5", 10200, 1905, 1620, 240},
    {tipo::Etiqueta, "lblLinea6", "", 225, 2160, 285, 225, "6"},
    {tipo::CajaTexto, "txtEpigrafe581_6", "Epi6", 510, 2145, 675, 240},
    {tipo::BotonLista, "picEpi6", "", 1185, 2145, 285, 240},
    {tipo::Etiqueta, "lblCon581_6", "DESEPI6", 1485, 2160, 5580, 225},
    {tipo::Numerica<13>, "cnuBL581_6", "BASEIMP6", 7125, 2145, 1620, 240},
    {tipo::Etiqueta, "lblTipo581_6", "TIPO6", 8790, 2160, 1260, 225},
    {tipo::Numerica<13>, "cnuCuota581_6", "CUOTA6", 10200, 2145, 1620, 240},
    {tipo::Etiqueta, "lblLinea7", "", 225, 2400, 285, 225, "7"},
    {tipo::CajaTexto, "txtEpigrafe581_7", "Epi7", 510, 2385, 675, 240},
    {tipo::BotonLista, "picEpi7", "", 1185, 2385, 285, 240},
    {tipo::Etiqueta, "lblCon581_7", "DESEPI7", 1485, 2400, 5580, 225},
    {tipo::Numerica<13>, "cnuBL581_7", "BASEIMP7", 7125, 2385, 1620, 240},
    {tipo::Etiqueta, "lblTipo581_7", "TIPO7", 8790, 2400, 1260, 225},
    {tipo::Numerica<13>, "cnuCuota581_7", "CUOTA7", 10200, 2385, 1620, 240},
    {tipo::Etiqueta, "lblTitDeducciones", "", 2895, 2895, 6090, 225, 193},
    {tipo::Etiqueta, "lblDedEpi", "", 165, 3120, 900, 225, 19},
    {tipo::Etiqueta, "lblDedCon", "", 1965, 3120, 1500, 225, 221},
    {tipo::Etiqueta, "lblDedCuo", "", 4935, 3120, 1000, 225, 176},
    {tipo::Etiqueta, "lblDedEpi1", "", 6090, 3120, 900, 225, 19},
    {tipo::Etiqueta, "lblDedCon1", "", 7890, 3120, 1500, 225, 221},
    {tipo::Etiqueta, "lblDedCuo1", "", 10860, 3120, 1000, 225, 176},
    {tipo::CajaTexto, "txtDedEpi581_1", "DedEpi1", 195, 3360, 645, 240},
    {tipo::BotonLista, "picDedEpi1", "", 840, 3360, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_1", "DedCon1", 1140, 3360, 2865, 240},
    {tipo::BotonLista, "picDedCon1", "", 4005, 3360, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_1", "DEDCUO1", 4290, 3360, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_2", "DedEpi2", 195, 3600, 645, 240},
    {tipo::BotonLista, "picDedEpi2", "", 840, 3600, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_2", "DedCon2", 1140, 3600, 2865, 240},
    {tipo::BotonLista, "picDedCon2", "", 4005, 3600, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_2", "DEDCUO2", 4290, 3600, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_3", "DedEpi3", 195, 3840, 645, 240},
    {tipo::BotonLista, "picDedEpi3", "", 840, 3840, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_3", "DedCon3", 1140, 3840, 2865, 240},
    {tipo::BotonLista, "picDedCon3", "", 4005, 3840, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_3", "DEDCUO3", 4290, 3840, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_4", "DedEpi4", 195, 4080, 645, 240},
    {tipo::BotonLista, "picDedEpi4", "", 840, 4080, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_4", "DedCon4", 1140, 4080, 2865, 240},
    {tipo::BotonLista, "picDedCon4", "", 4005, 4080, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_4", "DEDCUO4", 4290, 4080, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_5", "DedEpi5", 195, 4320, 645, 240},
    {tipo::BotonLista, "picDedEpi5", "", 840, 4320, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_5", "DedCon5", 1140, 4320, 2865, 240},
    {tipo::BotonLista, "picDedCon5", "", 4005, 4320, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_5", "DEDCUO5", 4290, 4320, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_6", "DedEpi6", 195, 4560, 645, 240},
    {tipo::BotonLista, "picDedEpi6", "", 840, 4560, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_6", "DedCon6", 1140, 4560, 2865, 240},
    {tipo::BotonLista, "picDedCon6", "", 4005, 4560, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_6", "DEDCUO6", 4290, 4560, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_7", "DedEpi7", 195, 4800, 645, 240},
    {tipo::BotonLista, "picDedEpi7", "", 840, 4800, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_7", "DedCon7", 1140, 4800, 2865, 240},
    {tipo::BotonLista, "picDedCon7", "", 4005, 4800, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_7", "DEDCUO7", 4290, 4800, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_8", "DedEpi8", 195, 5040, 645, 240},
    {tipo::BotonLista, "picDedEpi8", "", 840, 5040, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_8", "DedCon8", 1140, 5040, 2865, 240},
    {tipo::BotonLista, "picDedCon8", "", 4005, 5040, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_8", "DEDCUO8", 4290, 5040, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_9", "DedEpi9", 195, 5280, 645, 240},
    {tipo::BotonLista, "picDedEpi9", "", 840, 5280, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_9", "DedCon9", 1140, 5280, 2865, 240},
    {tipo::BotonLista, "picDedCon9", "", 4005, 5280, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_9", "DEDCUO9", 4290, 5280, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_10", "DedEpi10", 195, 5520, 645, 240},
    {tipo::BotonLista, "picDedEpi10", "", 840, 5520, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_10", "DedCon10", 1140, 5520, 2865, 240},
    {tipo::BotonLista, "picDedCon10", "", 4005, 5520, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_10", "DEDCUO10", 4290, 5520, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_11", "DedEpi11", 195, 5760, 645, 240},
    {tipo::BotonLista, "picDedEpi11", "", 840, 5760, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_11", "DedCon11", 1140, 5760, 2865, 240},
    {tipo::BotonLista, "picDedCon11", "", 4005, 5760, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_11", "DEDCUO11", 4290, 5760, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_12", "DedEpi12", 195, 6000, 645, 240},
    {tipo::BotonLista, "picDedEpi12", "", 840, 6000, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_12", "DedCon12", 1140, 6000, 2865, 240},
    {tipo::BotonLista, "picDedCon12", "", 4005, 6000, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_12", "DEDCUO12", 4290, 6000, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_13", "DedEpi13", 6135, 3360, 645, 240},
    {tipo::BotonLista, "picDedEpi13", "", 6810, 3360, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_13", "DedCon13", 7080, 3360, 2895, 240},
    {tipo::BotonLista, "picDedCon13", "", 9975, 3360, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_13", "DEDCUO13", 10245, 3360, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_14", "DedEpi14", 6135, 3600, 645, 240},
    {tipo::BotonLista, "picDedEpi14", "", 6810, 3600, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_14", "DedCon14", 7080, 3600, 2895, 240},
    {tipo::BotonLista, "picDedCon14", "", 9975, 3600, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_14", "DEDCUO14", 10245, 3600, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_15", "DedEpi15", 6135, 3840, 645, 240},
    {tipo::BotonLista, "picDedEpi15", "", 6810, 3840, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_15", "DedCon15", 7080, 3840, 2895, 240},
    {tipo::BotonLista, "picDedCon15", "", 9975, 3840, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_15", "DEDCUO15", 10245, 3840, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_16", "DedEpi16", 6135, 4080, 645, 240},
    {tipo::BotonLista, "picDedEpi16", "", 6810, 4080, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_16", "DedCon16", 7080, 4080, 2895, 240},
    {tipo::BotonLista, "picDedCon16", "", 9975, 4080, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_16", "DEDCUO16", 10245, 4080, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_17", "DedEpi17", 6135, 4320, 645, 240},
    {tipo::BotonLista, "picDedEpi17", "", 6810, 4320, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_17", "DedCon17", 7080, 4320, 2895, 240},
    {tipo::BotonLista, "picDedCon17", "", 9975, 4320, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_17", "DEDCUO17", 10245, 4320, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_18", "DedEpi18", 6135, 4560, 645, 240},
    {tipo::BotonLista, "picDedEpi18", "", 6810, 4560, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_18", "DedCon18", 7080, 4560, 2895, 240},
    {tipo::BotonLista, "picDedCon18", "", 9975, 4560, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_18", "DEDCUO18", 10245, 4560, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_19", "DedEpi19", 6135, 4800, 645, 240},
    {tipo::BotonLista, "picDedEpi19", "", 6810, 4800, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_19", "DedCon19", 7080, 4800, 2895, 240},
    {tipo::BotonLista, "picDedCon19", "", 9975, 4800, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_19", "DEDCUO19", 10245, 4800, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_20", "DedEpi20", 6135, 5040, 645, 240},
    {tipo::BotonLista, "picDedEpi20", "", 6810, 5040, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_20", "DedCon20", 7080, 5040, 2895, 240},
    {tipo::BotonLista, "picDedCon20", "", 9975, 5040, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_20", "DEDCUO20", 10245, 5040, 1620, 240},
    {tipo::CajaTexto, "txtDedEpi581_21", "DedEpi21", 6135, 5280, 645, 240},
    {tipo::BotonLista, "picDedEpi21", "", 6810, 5280, 285, 240},
    {tipo::CajaTexto, "txtDedCon581_21", "DedCon21", 7080, 5280, 2895, 240},
    {tipo::BotonLista, "picDedCon21", "", 9975, 5280, 285, 240},
    {tipo::Numerica<11>, "cnuDC581_21", "DEDCUO21", 10245, 5280, 1620, 240},
    {tipo::Etiqueta, "lblCuotaInt", "", 6135, 5685, 3250, 225, 12},
    {tipo::Etiqueta, "lblCuota581", "CUOINT", 9465, 5670, 2415, 240},
    {tipo::Etiqueta, "lblDeducciones", "", 6135, 5925, 3250, 225, 193},
    {tipo::Etiqueta, "lblCuotaDed581", "CUOTADED", 9465, 5910, 2415, 240},
    {tipo::Etiqueta, "lblCuotaIng", "", 6135, 6180, 3250, 225, 87},
    {tipo::Etiqueta, "lblCuota581Ing", "CUOING", 9465, 6165, 2415, 240},
    {tipo::BotonAceptar, "picGuardar", "", 4620, 7005, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 6225, 7005, 1575, 345, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 5740, 3855},
    {tipo::Selector, "lsvDedEpi", "", 0, 0, 5080, 1470},
    {tipo::Selector, "lsvConcepto", "", 0, 0, 5080, 1455},
};

// The code cells: a tax line's epigraph (Delete empties its line), a
// deduction's epigraph (Delete empties its deduction) and heading.
const CeldaCodigo celdas[] = {
    {"txtEpigrafe581_1", "picEpi1", true, {"cnuCuota581_1", "cnuBL581_1"}},
    {"txtEpigrafe581_2", "picEpi2", true, {"cnuCuota581_2", "cnuBL581_2"}},
    {"txtEpigrafe581_3", "picEpi3", true, {"cnuCuota581_3", "cnuBL581_3"}},
    {"txtEpigrafe581_4", "picEpi4", true, {"cnuCuota581_4", "cnuBL581_4"}},
    {"txtEpigrafe581_5", "picEpi5", true, {"cnuCuota581_5", "cnuBL581_5"}},
    {"txtEpigrafe581_6", "picEpi6", true, {"cnuCuota581_6", "cnuBL581_6"}},
    {"txtEpigrafe581_7", "picEpi7", true, {"cnuCuota581_7", "cnuBL581_7"}},
    {"txtDedEpi581_1", "picDedEpi1", true, {"txtDedCon581_1", "cnuDC581_1"}},
    {"txtDedCon581_1", "picDedCon1", false},
    {"txtDedEpi581_2", "picDedEpi2", true, {"txtDedCon581_2", "cnuDC581_2"}},
    {"txtDedCon581_2", "picDedCon2", false},
    {"txtDedEpi581_3", "picDedEpi3", true, {"txtDedCon581_3", "cnuDC581_3"}},
    {"txtDedCon581_3", "picDedCon3", false},
    {"txtDedEpi581_4", "picDedEpi4", true, {"txtDedCon581_4", "cnuDC581_4"}},
    {"txtDedCon581_4", "picDedCon4", false},
    {"txtDedEpi581_5", "picDedEpi5", true, {"txtDedCon581_5", "cnuDC581_5"}},
    {"txtDedCon581_5", "picDedCon5", false},
    {"txtDedEpi581_6", "picDedEpi6", true, {"txtDedCon581_6", "cnuDC581_6"}},
    {"txtDedCon581_6", "picDedCon6", false},
    {"txtDedEpi581_7", "picDedEpi7", true, {"txtDedCon581_7", "cnuDC581_7"}},
    {"txtDedCon581_7", "picDedCon7", false},
    {"txtDedEpi581_8", "picDedEpi8", true, {"txtDedCon581_8", "cnuDC581_8"}},
    {"txtDedCon581_8", "picDedCon8", false},
    {"txtDedEpi581_9", "picDedEpi9", true, {"txtDedCon581_9", "cnuDC581_9"}},
    {"txtDedCon581_9", "picDedCon9", false},
    {"txtDedEpi581_10", "picDedEpi10", true, {"txtDedCon581_10", "cnuDC581_10"}},
    {"txtDedCon581_10", "picDedCon10", false},
    {"txtDedEpi581_11", "picDedEpi11", true, {"txtDedCon581_11", "cnuDC581_11"}},
    {"txtDedCon581_11", "picDedCon11", false},
    {"txtDedEpi581_12", "picDedEpi12", true, {"txtDedCon581_12", "cnuDC581_12"}},
    {"txtDedCon581_12", "picDedCon12", false},
    {"txtDedEpi581_13", "picDedEpi13", true, {"txtDedCon581_13", "cnuDC581_13"}},
    {"txtDedCon581_13", "picDedCon13", false},
    {"txtDedEpi581_14", "picDedEpi14", true, {"txtDedCon581_14", "cnuDC581_14"}},
    {"txtDedCon581_14", "picDedCon14", false},
    {"txtDedEpi581_15", "picDedEpi15", true, {"txtDedCon581_15", "cnuDC581_15"}},
    {"txtDedCon581_15", "picDedCon15", false},
    {"txtDedEpi581_16", "picDedEpi16", true, {"txtDedCon581_16", "cnuDC581_16"}},
    {"txtDedCon581_16", "picDedCon16", false},
    {"txtDedEpi581_17", "picDedEpi17", true, {"txtDedCon581_17", "cnuDC581_17"}},
    {"txtDedCon581_17", "picDedCon17", false},
    {"txtDedEpi581_18", "picDedEpi18", true, {"txtDedCon581_18", "cnuDC581_18"}},
    {"txtDedCon581_18", "picDedCon18", false},
    {"txtDedEpi581_19", "picDedEpi19", true, {"txtDedCon581_19", "cnuDC581_19"}},
    {"txtDedCon581_19", "picDedCon19", false},
    {"txtDedEpi581_20", "picDedEpi20", true, {"txtDedCon581_20", "cnuDC581_20"}},
    {"txtDedCon581_20", "picDedCon20", false},
    {"txtDedEpi581_21", "picDedEpi21", true, {"txtDedCon581_21", "cnuDC581_21"}},
    {"txtDedCon581_21", "picDedCon21", false},
};

// Whether the cell is a tax line's epigraph, a deduction's epigraph or its heading; its line from 1.
enum class Clase { Epigrafe, DeduccionEpigrafe, DeduccionConcepto };
struct Celda {
  Clase clase;
  int linea;
};
Celda celdaDe(const CeldaCodigo& c) {
  const QString caja = QLatin1String(c.caja);
  const int linea = caja.mid(caja.lastIndexOf(u'_') + 1).toInt();
  if (caja.startsWith(u"txtEpigrafe")) return {Clase::Epigrafe, linea};
  return {caja.startsWith(u"txtDedEpi") ? Clase::DeduccionEpigrafe : Clase::DeduccionConcepto, linea};
}

QString n(const char* prefijo, int linea) { return QLatin1String(prefijo) + QString::number(linea); }

// The concepts of a deduction (keys "A" to "D"), from this fiscal year on.
constexpr Long EjercicioConceptos = 2009;
constexpr const char* clavesConcepto[] = {"A", "B", "C", "D"};
constexpr int PrimerConcepto = 355;
// An epigraph that this many deductions hold is offered no more.
constexpr int UsosEpigrafe = 3;

// A closed box is disabled, grey and out of the tab order.
void AbrirCaja(QWidget* caja, bool abierta) {
  caja->setEnabled(abierta);
  caja->setFocusPolicy(abierta ? Qt::StrongFocus : Qt::NoFocus);
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, abierta ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE0, 0xE0, 0xE0));
  caja->setPalette(p);
}

class Ventana581 : public VentanaAutoliquidacion {
 public:
  explicit Ventana581(const DisenoAutoliquidacion& d) : VentanaAutoliquidacion(d) {
    for (int k = 1; k <= cZuno581::Lineas; ++k) caja(n("cnuCuota581_", k))->setFocusPolicy(Qt::ClickFocus);
    alElegir(u"lsvEpigrafes", "lsvEpigrafes_Click",
             [this](int linea, const QString& clave) { ElegirEpigrafe(linea, clave); });
    alElegir(u"lsvDedEpi", "lsvDedEpi_Click",
             [this](int linea, const QString& clave) { ElegirDedEpigrafe(linea, clave); });
    alElegir(u"lsvConcepto", "lsvConcepto_Click",
             [this](int linea, const QString& clave) { ElegirConcepto(linea, clave); });
    // A deduction's epigraph refused: the list closes and its button has the focus again.
    connect(lista(u"lsvDedEpi"), &Selector::rechazada, this, [this] {
      lista(u"lsvDedEpi")->cerrar();
      if (const int linea = lineaServida(lista(u"lsvDedEpi"))) f_.control(n("picDedEpi", linea))->setFocus();
    });
    // A heading's cell opens its list when clicked.
    for (int j = 1; j <= cZuno581::Deducciones; ++j) caja(n("txtDedCon581_", j))->installEventFilter(this);
  }

 protected:
  void Cargado() override {
    auto* titulo = f_.control<QLabel>(u"lblTitDeducciones");
    titulo->setText(titulo->text().toUpper());
    CargarListaEpigrafes();
  }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonRelease && objeto->objectName().startsWith(u"txtDedCon581_"))
      for (const CeldaCodigo& c : celdas)
        if (objeto->objectName() == QLatin1String(c.caja))
          manejar((QByteArray(c.caja) + "_Click").constData(), [&] { AbrirCelda(c); });
    return VentanaAutoliquidacion::eventFilter(objeto, evento);
  }

  // A tax line emptied takes the deductions under its epigraph with it, as another epigraph does.
  void AlSuprimir(const CeldaCodigo& c) override {
    if (::celdaDe(c).clase != Clase::Epigrafe) return;
    if (const QString codigo = caja(QString::fromLatin1(c.caja))->text(); !codigo.isEmpty())
      BorrarDeduccionesEpigrafe(codigo);
  }

  void AbrirCelda(const CeldaCodigo& c) override {
    const Celda celda = ::celdaDe(c);
    QWidget* boton = f_.control(QString::fromLatin1(c.boton));
    const QString servido = QString::fromLatin1(c.caja);
    switch (celda.clase) {
      case Clase::Epigrafe:
        return lista(u"lsvEpigrafes")->abrirEn(boton->pos(), servido);
      case Clase::DeduccionEpigrafe:
        CargarListaDedEpigrafes();
        return lista(u"lsvDedEpi")->abrirEn(boton->pos(), servido, u'_' + caja(servido)->text());
      case Clase::DeduccionConcepto: {
        const QString epigrafe = caja(n("txtDedEpi581_", celda.linea))->text();
        if (epigrafe.trimmed().isEmpty()) return;
        ComprobarConceptoDeduccion(epigrafe);
        return lista(u"lsvConcepto")->abrirEn(boton->pos(), servido);
      }
    }
  }

  void Presentado() override {
    HabilitarCampos();
    HabilitarDeducciones();
  }

 private:
  QLineEdit* caja(const QString& nombre) const { return f_.control<QLineEdit>(nombre); }
  Selector* lista(const char16_t* nombre) const { return f_.control<Selector>(QStringView(nombre)); }
  // The line of the cell the list was last opened for; 0 when none.
  static int lineaServida(const Selector* l) {
    const QString& servido = l->servido();
    return servido.isEmpty() ? 0 : servido.mid(servido.lastIndexOf(u'_') + 1).toInt();
  }
  // A pick in the list, for the line of the cell it was opened for.
  void alElegir(const char16_t* nombre, const char* procedimiento, std::function<void(int, const QString&)> eleccion) {
    Selector* l = lista(nombre);
    connect(l, &Selector::elegida, this, [this, l, procedimiento, eleccion](const QString& clave) {
      manejar(procedimiento, [&] {
        if (const int linea = lineaServida(l)) eleccion(linea, clave);
      });
    });
  }

  // The tax-line epigraphs: code, description in the interface language, rate in millionths.
  void CargarListaEpigrafes() {
    static constexpr Selector::Columna columnas[] = {{{}, 500}, {471, 5000}, {{}, 0}};
    Selector* l = lista(u"lsvEpigrafes");
    l->ponerColumnas(columnas);
    const Variant& buffer = registro().BufferEpi();
    if (!buffer.isArray()) return;
    const VariantArray& b = buffer.array();
    const int descripcion = contexto().BaseIdioma != 0 ? 6 : 5;
    for (int fila = 1; fila <= b.ubound(2); ++fila) {
      const QString codigo = b(3, fila).toString();
      l->anadirFila(codigo, {codigo, b(descripcion, fila).toString(), b(4, fila).toString()});
    }
  }

  // The tax-line epigraphs as "code - description"; one that three
  // deductions hold (letter case aside) is unavailable.
  void CargarListaDedEpigrafes() {
    static constexpr Selector::Columna columnas[] = {{{}, 5000}};
    Selector* epigrafes = lista(u"lsvEpigrafes");
    Selector* l = lista(u"lsvDedEpi");
    l->ponerColumnas(columnas);
    for (int i = 0; i < epigrafes->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* e = epigrafes->topLevelItem(i);
      l->anadirFila(u'_' + e->text(0), {e->text(0) + QStringLiteral(" - ") + e->text(1)});
    }
    QMap<QString, int> usos;
    for (int j = 1; j <= cZuno581::Deducciones; ++j)
      if (const QString texto = caja(n("txtDedEpi581_", j))->text(); !texto.trimmed().isEmpty())
        ++usos[texto.toUpper()];
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
      const QString clave = Clave(l->topLevelItem(i));
      if (usos.value(clave.mid(1).toUpper()) >= UsosEpigrafe) l->marcarDisponible(clave, false);
    }
  }

  // The four headings when the return's fiscal year has them.
  void CargarListaConceptos() {
    static constexpr Selector::Columna columnas[] = {{{}, 5000}};
    Selector* l = lista(u"lsvConcepto");
    l->ponerColumnas(columnas);
    if (registro().Ejercicio() < EjercicioConceptos) return;
    for (int i = 0; i < 4; ++i) l->anadirFila(QLatin1String(clavesConcepto[i]), {CadenaIdioma(PrimerConcepto + i)});
  }

  // The headings, those already held by a deduction of that epigraph unavailable.
  void ComprobarConceptoDeduccion(const QString& epigrafe) {
    CargarListaConceptos();
    Selector* l = lista(u"lsvConcepto");
    for (int j = 1; j <= cZuno581::Deducciones; ++j) {
      if (caja(n("txtDedEpi581_", j))->text() != epigrafe) continue;
      const QString concepto = caja(n("txtDedCon581_", j))->text().toUpper();
      for (const char* clave : clavesConcepto)
        if (l->celda(QLatin1String(clave), 0).toUpper() == concepto) l->marcarDisponible(QLatin1String(clave), false);
    }
  }

  // A tax line takes the code, its description and its rate, and the
  // deductions under the code it had are emptied; line 1 refuses a code
  // another line holds.
  void ElegirEpigrafe(int linea, const QString& codigo) {
    const LineaImpuesto& l = registro().lineas()[std::size_t(linea - 1)];
    const QString anterior = registro().epigrafe(l);
    if (anterior == codigo) return;
    if (linea == 1) {
      for (const LineaImpuesto& otra : registro().lineas())
        if (registro().epigrafe(otra) == codigo) {
          Mensaje(CadenaIdioma(470), windowTitle(), true);
          return;
        }
    }
    BorrarDeduccionesEpigrafe(anterior);
    Selector* epigrafes = lista(u"lsvEpigrafes");
    caja(n("txtEpigrafe581_", linea))->setText(codigo);
    registro().asignarCampo(l.descripcion, epigrafes->celda(codigo, 1));
    registro().asignarCampo(l.tipo, Variant(epigrafes->celda(codigo, 2)).toDouble());
    Cambios();
    caja(n("cnuBL581_", linea))->setFocus();
  }

  void BorrarDeduccionesEpigrafe(const QString& codigo) {
    for (int j = 1; j <= cZuno581::Deducciones; ++j)
      if (caja(n("txtDedEpi581_", j))->text() == codigo) {
        caja(n("txtDedEpi581_", j))->clear();
        caja(n("txtDedCon581_", j))->clear();
        caja(n("cnuDC581_", j))->setText(QStringLiteral("0"));
      }
  }

  // A deduction takes the code; its heading's button has the focus.
  void ElegirDedEpigrafe(int linea, const QString& clave) {
    caja(n("txtDedEpi581_", linea))->setText(clave.mid(1));
    Cambios();
    f_.control(n("picDedCon", linea))->setFocus();
  }

  // A deduction takes the heading; its amount has the focus.
  void ElegirConcepto(int linea, const QString& clave) {
    caja(n("txtDedCon581_", linea))->setText(lista(u"lsvConcepto")->celda(clave, 0));
    Cambios();
    caja(n("cnuDC581_", linea))->setFocus();
  }

  bool vacia(const QString& nombre) const { return caja(nombre)->text().trimmed().isEmpty(); }

  // A base opens with its epigraph, a deduction's amount with its epigraph and heading.
  void HabilitarCampos() {
    for (int k = 1; k <= cZuno581::Lineas; ++k) {
      caja(n("txtEpigrafe581_", k))->setFocusPolicy(vacia(n("txtEpigrafe581_", k)) ? Qt::ClickFocus : Qt::StrongFocus);
      AbrirCaja(caja(n("cnuBL581_", k)), !vacia(n("txtEpigrafe581_", k)));
    }
    for (int j = 1; j <= cZuno581::Deducciones; ++j) {
      caja(n("txtDedEpi581_", j))->setFocusPolicy(vacia(n("txtDedEpi581_", j)) ? Qt::ClickFocus : Qt::StrongFocus);
      AbrirCaja(caja(n("cnuDC581_", j)), !vacia(n("txtDedEpi581_", j)) && !vacia(n("txtDedCon581_", j)));
    }
  }

  // The deductions' cells and buttons open while some tax line has a positive quota.
  void HabilitarDeducciones() {
    bool abiertas = false;
    for (const LineaImpuesto& l : registro().lineas()) abiertas = abiertas || registro().cuota(l) > 0;
    for (QWidget* w : f_.controles())
      if (w->objectName().startsWith(u"picDed") || w->objectName().startsWith(u"txtDed")) w->setEnabled(abiertas);
  }
};

}  // namespace

const DisenoAutoliquidacion frmZuno581{"frmZuno581", diseno, 12105, 7710, 395,
                                       []() -> cZunoAutoliquidacion& { return g581(); }, celdas,
                                       [](const DisenoAutoliquidacion& d) -> VentanaAutoliquidacion* {
                                         return new Ventana581(d);
                                       }};
