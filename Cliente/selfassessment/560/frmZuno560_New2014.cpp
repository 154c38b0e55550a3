#include "selfassessment/560/frmZuno560_New2014.h"

#include "selfassessment/560/Liquidacion560.h"
#include "selfassessment/560/cZuno560.h"

namespace {

constexpr Control propios[] = {
    {tipo::Marco, "frm560", "", 120, 1900, 9100, 4070},
    {tipo::Etiqueta, "lblBaseLiq", "", 510, 225, 2400, 225, 23, "frm560"},
    {tipo::Etiqueta, "Label6", "", 3015, 225, 350, 225, "(€)", "frm560"},
    {tipo::Etiqueta, "Label13", "", 3375, 225, 500, 225, "(3.1)", "frm560"},
    // The rate titles 45 left of the design's, so that each shows on one line, clear of the rate below it.
    {tipo::Etiqueta, "lblTipo", "", 4320, 225, 1200, 225, 10, "frm560"},
    {tipo::Etiqueta, "Label16", "", 5595, 225, 500, 225, "(3.2)", "frm560"},
    {tipo::Etiqueta, "lblCuota", "", 7665, 225, 700, 225, 176, "frm560"},
    {tipo::Etiqueta, "Label17", "", 8415, 225, 500, 225, "(A.1)", "frm560"},
    {tipo::Numerica<13>, "cnuBL560_1", "BASEIMP0", 840, 480, 2300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTipo560_1", "TIPO", 4620, 480, 1300, 285, {}, "frm560"},
    {tipo::Numerica<13>, "cnuCuota560_1", "CUOTA", 6885, 435, 1850, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblBaseLiq_Bis", "", 270, 795, 2650, 450, 412, "frm560"},
    {tipo::Etiqueta, "Label3", "", 2955, 795, 600, 225, "(MWh)", "frm560"},
    {tipo::Etiqueta, "Label20", "", 3645, 780, 500, 225, "(3.3)", "frm560"},
    {tipo::Etiqueta, "lblTipo_Bis", "", 4380, 780, 1200, 225, 10, "frm560"},
    {tipo::Etiqueta, "Label2", "", 5580, 780, 500, 225, "(3.4)", "frm560"},
    {tipo::Etiqueta, "lblCuota_Bis", "", 7665, 780, 700, 225, 176, "frm560"},
    {tipo::Etiqueta, "Label1", "", 8415, 765, 500, 225, "(A.2)", "frm560"},
    {tipo::Numerica<13>, "cnuBL560_1_3", "BASEIMP3", 840, 1260, 2300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTipo560_1_3", "TIPO3", 4620, 1275, 1300, 285, {}, "frm560"},
    {tipo::Calculada<13>, "cnuCuota560_1_3", "CUOTA3", 6885, 1290, 1850, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTotalCuotaA1A2", "", 3045, 1665, 3700, 225, 413, "frm560"},
    {tipo::Etiqueta, "lblCuota560_1", "TOTALCUOTAN", 6885, 1620, 1850, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblBaseLiq1", "", 510, 2040, 2400, 225, 23, "frm560"},
    {tipo::Etiqueta, "Label7", "", 3015, 2025, 520, 225, "(MWh)", "frm560"},
    {tipo::Etiqueta, "Label21", "", 3645, 2040, 500, 225, "(3.5)", "frm560"},
    {tipo::Etiqueta, "lblTipo1", "", 4320, 2040, 1200, 225, 10, "frm560"},
    {tipo::Etiqueta, "Label15", "", 5595, 2040, 500, 225, "(3.6)", "frm560"},
    {tipo::Etiqueta, "lblCuota1", "", 7665, 2055, 700, 225, 176, "frm560"},
    {tipo::Etiqueta, "Label19", "", 8415, 2040, 500, 225, "(B.1)", "frm560"},
    {tipo::Numerica<13>, "cnuBL560_2", "BASEIMP1", 810, 2280, 2300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTipo560_2", "TIPO1", 4590, 2280, 1300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblCuota560_2", "CUOTA1", 6885, 2250, 1850, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblBaseLiq2", "", 510, 2580, 2400, 225, 23, "frm560"},
    {tipo::Etiqueta, "Label14", "", 3015, 2565, 520, 225, "(MWh)", "frm560"},
    {tipo::Etiqueta, "Label22", "", 3645, 2580, 500, 225, "(3.7)", "frm560"},
    {tipo::Etiqueta, "lblTipo2", "", 4320, 2580, 1200, 225, 10, "frm560"},
    {tipo::Etiqueta, "Label8", "", 5595, 2580, 500, 225, "(3.8)", "frm560"},
    {tipo::Etiqueta, "lblCuota2", "", 7665, 2580, 700, 225, 176, "frm560"},
    // (B.2) 15 above the design's, a clear pixel above the quota of line 2.
    {tipo::Etiqueta, "Label18", "", 8415, 2565, 500, 225, "(B.2)", "frm560"},
    {tipo::Numerica<13>, "cnuBL560_3", "BASEIMP2", 810, 2805, 2300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTipo560_3", "TIPO2", 4590, 2805, 1300, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblCuota560_3", "CUOTA2", 6885, 2775, 1850, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTotalCuotaB1B2", "", 4155, 3120, 2600, 225, "TOTAL CUOTA B (B.1 + B.2)", "frm560"},
    {tipo::Etiqueta, "lblCuota560_4", "TOTALCUOTAB", 6885, 3090, 1850, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTotalCuotaA", "", 3360, 3615, 3400, 225, 351, "frm560"},
    {tipo::Etiqueta, "lblCuota560_5", "TOTALCUOTAA", 6870, 3585, 1850, 285, {}, "frm560"},
    {tipo::BotonAceptar, "picGuardar", "", 5500, 6120, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7225, 6120, 1575, 345, 29},
};

constexpr auto diseno = Unir(CabeceraAutoliquidacion, propios);

// Lines B.1 and B.2 open with the window; leaving the base of line 0 or of
// line 3 opens them while either holds a base, and closes them otherwise.
constexpr const char* bases[] = {"BasImp", "BasImp3"};
constexpr LineasCondicionadas conBaseA{liquidacion560::LineasB, bases, true};
// A digit typed in the line-3 base does not force its recomputation.
constexpr const char* sinMarca[] = {"BasImp3"};

// Leaving the line-3 base, whichever way, the focus goes on to the line-1
// quantity, or to Cancelar when neither euro base is above 0.
class Ventana560_2014 : public VentanaAutoliquidacion {
 public:
  using VentanaAutoliquidacion::VentanaAutoliquidacion;

 protected:
  // Reads the bases from the record, not from the boxes, so the figure just typed must have
  // reached the record before this runs.
  void Salido(const QWidget* caja) override {
    if (caja->objectName() != u"cnuBL560_1_3") return;
    bool sinBases = true;
    // The flag stays true only if no base is above 0, and once it is false the remaining bases are
    // not read. With 0 in BasImp and 250 in BasImp3 it ends false. A negative base counts as none,
    // and since only the sign matters, the scale of the stored figure does not.
    for (const char* base : bases) sinBases = sinBases && registro().leerCampo(base).toDouble() <= 0;
    // Without a euro base the MWh lines are closed, so cnuBL560_2 would be no place to send the
    // focus.
    f_.control(sinBases ? u"picCancelar" : u"cnuBL560_2")->setFocus();
  }
};

}  // namespace

const DisenoAutoliquidacion frmZuno560_New2014{
    .nombre = "frmZuno560_New2014",
    .diseno = diseno,
    .ancho = liquidacion560::Ancho,
    .alto = 6770,
    .titulo = 89,
    .registro = []() -> cZunoAutoliquidacion& { return g560(); },
    .crear = [](const DisenoAutoliquidacion& d) -> VentanaAutoliquidacion* { return new Ventana560_2014(d); },
    .condicionadas = &conBaseA,
    .anuladasConCuota = liquidacion560::CantidadesB,
    .basesSinMarca = sinMarca,
    .ceroMarca = true,
    .presentarAlActivar = true};
