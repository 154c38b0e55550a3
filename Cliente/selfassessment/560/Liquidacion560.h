#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// What the windows of model 560 before 2015 share, in twips inside their
// liquidation frame "frm560".
namespace liquidacion560 {

// The liquidation frame, below the head.
inline constexpr Control Marco[] = {
    {tipo::Marco, "frm560", "", 120, 1900, 9100, 3000},
};

// Lines B.1 and B.2: their quantities, rates and quotas.
inline constexpr const char* LineasB[] = {"cnuBL560_2",  "cnuBL560_3",    "lblTipo560_2",
                                          "lblCuota560_2", "lblTipo560_3", "lblCuota560_3"};
// Their quantities, set to 0 when a typed line-0 quota makes that quota 0.
inline constexpr const char* CantidadesB[] = {"cnuBL560_2", "cnuBL560_3"};
// Before 2014 lines B.1 and B.2 are open while line 0 has a positive quota;
// closed, they keep what they held, unless the line-0 base is left at 0.
inline constexpr const char* CuotaLinea0[] = {"CuoIng"};
inline constexpr LineasCondicionadas ConCuotaA{
    .controles = LineasB, .campos = CuotaLinea0, .guardan = true, .anulaSiCero = "BasImp"};

// The exempt base (2009 to 2013), left of line 0.
inline constexpr Control BaseExenta[] = {
    {tipo::Etiqueta, "lblBaseExe", "", 120, 285, 2100, 225, 364, "frm560"},
    {tipo::Etiqueta, "Label4", "", 2265, 225, 300, 225, "(€)", "frm560"},
    {tipo::Numerica<13>, "cnuBE560_1", "BASEEXE0", 345, 525, 2200, 285, {}, "frm560"},
};

// Line 0 (A), lines B.1 and B.2 in MWh, total B and the amount to pay, then the buttons;
// the marks (3.1) to (3.3) stand clear of the rate captions, bold as the frame's captions are.
inline constexpr Control Lineas[] = {
    {tipo::Etiqueta, "lblBaseLiq", "", 2580, 285, 2200, 225, 23, "frm560"},
    {tipo::Etiqueta, "Label6", "", 4845, 225, 450, 225, "(€)", "frm560"},
    {tipo::Etiqueta, "lblTipo", "", 5370, 285, 1150, 225, 10, "frm560"},
    {tipo::Etiqueta, "Label16", "", 6720, 300, 500, 225, "(3.1)", "frm560"},
    {tipo::Etiqueta, "lblCuota", "", 7920, 300, 700, 225, 176, "frm560"},
    // (A) 15 above the design's, a clear pixel above the quota box.
    {tipo::Etiqueta, "Label17", "", 8670, 270, 400, 225, "(A)", "frm560"},
    {tipo::Numerica<13>, "cnuBL560_1", "BASEIMP0", 2940, 525, 2300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTipo560_1", "TIPO", 5610, 525, 1300, 285, {}, "frm560"},
    {tipo::Numerica<13>, "cnuCuota560_1", "CUOTA", 7140, 480, 1850, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblBaseLiq1", "", 2580, 825, 2200, 225, 23, "frm560"},
    {tipo::Etiqueta, "Label7", "", 4845, 810, 520, 225, "(MWh)", "frm560"},
    {tipo::Etiqueta, "lblTipo1", "", 5370, 825, 1150, 225, 10, "frm560"},
    {tipo::Etiqueta, "Label15", "", 6720, 840, 500, 225, "(3.2)", "frm560"},
    {tipo::Etiqueta, "lblCuota1", "", 7920, 840, 700, 225, 176, "frm560"},
    {tipo::Etiqueta, "Label19", "", 8670, 825, 400, 225, "(B.1)", "frm560"},
    {tipo::Numerica<13>, "cnuBL560_2", "BASEIMP1", 2910, 1065, 2300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTipo560_2", "TIPO1", 5625, 1065, 1300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblCuota560_2", "CUOTA1", 7140, 1035, 1850, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblBaseLiq2", "", 2580, 1380, 2200, 225, 23, "frm560"},
    {tipo::Etiqueta, "Label14", "", 4845, 1365, 520, 225, "(MWh)", "frm560"},
    {tipo::Etiqueta, "lblTipo2", "", 5370, 1380, 1150, 225, 10, "frm560"},
    {tipo::Etiqueta, "Label8", "", 6720, 1395, 500, 225, "(3.3)", "frm560"},
    {tipo::Etiqueta, "lblCuota2", "", 7920, 1395, 700, 225, 176, "frm560"},
    {tipo::Etiqueta, "Label18", "", 8670, 1380, 400, 225, "(B.2)", "frm560"},
    {tipo::Numerica<13>, "cnuBL560_3", "BASEIMP2", 2910, 1620, 2300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTipo560_3", "TIPO2", 5610, 1620, 1300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblCuota560_3", "CUOTA2", 7125, 1590, 1850, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTotalCuotaB", "", 4875, 2175, 2200, 225, 350, "frm560"},
    {tipo::Etiqueta, "lblCuota560_4", "TOTALCUOTAB", 7125, 2175, 1850, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTotalCuotaA", "", 4875, 2490, 2200, 450, 351, "frm560"},
    {tipo::Etiqueta, "lblCuota560_5", "TOTALCUOTAA", 7125, 2565, 1850, 285, {}, "frm560"},
    {tipo::BotonAceptar, "picGuardar", "", 5500, 5050, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7225, 5050, 1575, 345, 29},
};

// The size of the windows.
inline constexpr int Ancho = 9400, Alto = 5700;

}  // namespace liquidacion560
