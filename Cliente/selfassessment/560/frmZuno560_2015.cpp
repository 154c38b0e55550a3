/*
 * Describes the 2015 window as a table of controls and gives it a window class of its own, which
 * adds one check on the quota. The controls carry the column names of the fields in cZuno560_2015,
 * and that record works out the net base and the quotas. With a base of 1,000 euros, no reductions
 * and 200 industrial MWh, the quotas are about 51.13 and 200 x 0.5 = 100, about 151.13 in total.
 */
#include "selfassessment/560/frmZuno560_2015.h"

#include "selfassessment/560/cZuno560_2015.h"
#include "ventanas/Ventanas.h"

namespace {

// Controls that name "frm560" as parent are placed from the corner of that frame, the two buttons
// from that of the window. The frame ends at 1900 + 3000 = 4900, so the buttons start below it at
// 5050. A column name such as "BASEIND" must match the one in the record's field list. The three
// rates are labels because the record holds them as constants.
constexpr Control propios[] = {
    {tipo::Marco, "frm560", "", 120, 1900, 9100, 3000},
    {tipo::Etiqueta, "Label1", "", 120, 200, 1650, 225, "Base imponible", "frm560"},
    {tipo::Etiqueta, "Label2", "", 1900, 200, 1650, 225, "Reducciones", "frm560"},
    {tipo::Etiqueta, "Label3", "", 3680, 200, 1650, 225, "Base liquidable", "frm560"},
    {tipo::Etiqueta, "Label4", "", 5460, 200, 1650, 225, "Tipo Imp", "frm560"},
    {tipo::Etiqueta, "Label5", "", 7240, 200, 1650, 225, "Cuota", "frm560"},
    {tipo::Etiqueta, "Label6", "", 120, 430, 1650, 225, "(3.1)", "frm560"},
    {tipo::Etiqueta, "Label7", "", 1900, 430, 1650, 225, "(3.2)", "frm560"},
    {tipo::Etiqueta, "Label8", "", 3680, 430, 1650, 225, "(3.3)", "frm560"},
    {tipo::Etiqueta, "Label9", "", 5460, 430, 1650, 225, "(3.4)", "frm560"},
    {tipo::Etiqueta, "Label10", "", 7240, 430, 1650, 225, "(3.5)", "frm560"},
    {tipo::Numerica<13>, "cnuBasImp", "BASEIMP", 120, 680, 1650, 285, {}, "frm560"},
    {tipo::Numerica<13>, "cnuReducc", "REDUCC", 1900, 680, 1650, 285, {}, "frm560"},
    {tipo::Calculada<13>, "cnuBaseLiq", "BASELIQ", 3680, 680, 1650, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTipo", "TIPO", 5460, 680, 1650, 285, {}, "frm560"},
    {tipo::Calculada<13>, "cnuCuota", "CUOINT", 7240, 680, 1750, 285, {}, "frm560"},
    {tipo::Etiqueta, "Label11", "", 1900, 1150, 2600, 225, "BASE IMPONIBLE MWh (3.6)", "frm560"},
    {tipo::Etiqueta, "Label12", "", 4600, 1150, 2500, 225, "TIPO IMPOSITIVO MWh (3.7)", "frm560"},
    {tipo::Etiqueta, "Label13", "", 7240, 1150, 1750, 450, "CUOTA INTEGRA MWh (3.8)", "frm560"},
    {tipo::Etiqueta, "Label14", "", 120, 1680, 1650, 225, "INDUSTRIAL", "frm560"},
    {tipo::Numerica<13>, "cnuBaseLiqInd", "BASEIND", 1900, 1650, 2400, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTipoInd", "TIPOIND", 4600, 1650, 1500, 285, {}, "frm560"},
    {tipo::Calculada<13>, "cnuCuoInd", "CUOTAIND", 7240, 1650, 1750, 285, {}, "frm560"},
    {tipo::Etiqueta, "Label15", "", 120, 2080, 1650, 225, "OTROS USOS", "frm560"},
    {tipo::Numerica<13>, "cnuBaseLiqOtr", "BASEOTR", 1900, 2050, 2400, 285, {}, "frm560"},
    {tipo::Etiqueta, "lblTipoOtr", "TIPOOTR", 4600, 2050, 1500, 285, {}, "frm560"},
    {tipo::Calculada<13>, "cnuCuoOtr", "CUOTAOTR", 7240, 2050, 1750, 285, {}, "frm560"},
    {tipo::Etiqueta, "Label16", "", 3680, 2580, 3400, 225, "CUOTA INTEGRA TOTAL  MWh (3.9)", "frm560"},
    {tipo::Calculada<13>, "cnuCuoIntTot", "CUOTAINTTOTAL", 7240, 2550, 1750, 285, {}, "frm560"},
    {tipo::BotonAceptar, "picGuardar", "", 5500, 5050, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7225, 5050, 1575, 345, 29},
};

constexpr auto diseno = Unir(CabeceraAutoliquidacion, propios);

// Leaving the tax base checks that the quota has no more than 13 digits, the
// focus going back to the base when it has.
class Ventana560_2015 : public VentanaAutoliquidacion {
 public:
  using VentanaAutoliquidacion::VentanaAutoliquidacion;

 protected:
  void Salido(const QWidget* caja) override {
    // The boxes are told apart by object name, so renaming cnuBasImp in the table above without
    // changing it here would silently end the check.
    if (caja->objectName() == u"cnuBasImp") ValidarDigitosCuota(f_.control(u"cnuCuota"), f_.control(u"cnuBasImp"));
  }
};

}  // namespace

// Here crear is what makes the window a Ventana560_2015; without it the override of Salido would
// have no effect. The record is fetched through a function, so g560_2015() is not called while
// this constant is being set up.
const DisenoAutoliquidacion frmZuno560_2015{
    .nombre = "frmZuno560_2015",
    .diseno = diseno,
    .ancho = 9400,
    .alto = 5700,
    .titulo = 89,
    .registro = []() -> cZunoAutoliquidacion& { return g560_2015(); },
    .crear = [](const DisenoAutoliquidacion& d) -> VentanaAutoliquidacion* { return new Ventana560_2015(d); },
    .cie = true,
    .presentarAlActivar = true};
