#include "selfassessment/564/frmZuno564.h"

#include "selfassessment/564/ControlesLineas564.h"
#include "selfassessment/564/cZuno564.h"
#include "servicios/Periodos.h"
#include "ventanas/Selector.h"

namespace {

// The header's two blocks, then the frame "fra564" at (345, 1500) that holds
// the lines, the totals and the buttons; places in twips on the window.
constexpr int X = 345, Y = 1500;
constexpr int Lineas = 16;

const Control cabecera[] = {
    {tipo::Imagen, "ImgCabecera", "", 345, 345, 390, 585},
    {tipo::Etiqueta, "lblDatosDte", "", 7545, 90, 3000, 285, 74},
    {tipo::Etiqueta, "lblNIF", "", 1005, 345, 1300, 225, 59},
    {tipo::Etiqueta, "lblDNI", "", 2370, 345, 5220, 225},
    {tipo::Etiqueta, "lblDeclarante", "", 1005, 630, 1300, 225, 60},
    {tipo::Etiqueta, "lblDec", "", 2370, 630, 5220, 225},
    {tipo::Imagen, "Image1", "", 345, 1035, 390, 435},
    {tipo::Etiqueta, "lblDatosDeclaracion", "", 7515, 1110, 3000, 285, 103},
    {tipo::Etiqueta, "lblEjercicio", "", 960, 1215, 900, 225, 37},
    {tipo::Etiqueta, "lblEjer", "", 1875, 1215, 495, 225},
    {tipo::Etiqueta, "lblPeriodo", "", 2385, 1215, 1035, 225, 38},
    {tipo::Etiqueta, "lblPer", "", 3435, 1215, 1455, 225},
    {tipo::Etiqueta, "lblTitCAE", "", 4905, 1215, 555, 225, 215},
    {tipo::Etiqueta, "lblCAE", "", 5475, 1215, 1860, 225},
    {tipo::Forma, "fra564", "", X, Y, 9585, 5880},
};

// The totals under the quotas, the deductions typed as one amount; the buttons.
const Control propios[] = {
    {tipo::Etiqueta, "lblCuotaInt", "", X + 3735, Y + 4395, 2625, 225, 12},
    {tipo::Etiqueta, "lblLinea17", "", X + 6390, Y + 4395, 285, 225, "17"},
    {tipo::Etiqueta, "lblCuota564_17", "CUOINT", X + 6675, Y + 4365, 2055, 240},
    {tipo::Etiqueta, "lblDeducciones", "", X + 3735, Y + 4605, 2625, 225, 193},
    {tipo::Etiqueta, "lblLinea18", "", X + 6390, Y + 4605, 285, 225, "18"},
    {tipo::Numerica<11>, "cnuCuota564_17", "CUOTADED", X + 6705, Y + 4605, 2055, 240},
    {tipo::Etiqueta, "lblCuotaIng", "", X + 3735, Y + 4875, 2625, 225, 87},
    {tipo::Etiqueta, "lblLinea19", "", X + 6390, Y + 4875, 285, 225, "19"},
    {tipo::Etiqueta, "lblCuota564_119", "CUOING", X + 6675, Y + 4860, 2055, 240},
    {tipo::BotonAceptar, "picGuardar", "", X + 3150, Y + 5460, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", X + 4890, Y + 5460, 1575, 285, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 5500, 3855},
};

constexpr auto diseno =
    Unir(cabecera, TitulosLineas564<X, Y, 225>, ControlesLineas564<X, Y, 525, 1, Lineas>, propios);
constexpr auto celdas = CeldasLineas564<1, Lineas>;

class Ventana564 : public VentanaAutoliquidacion {
 public:
  explicit Ventana564(const DisenoAutoliquidacion& d) : VentanaAutoliquidacion(d) {
    RotulosDeMarco("fra564");
    // The deductions box, flat on the white window, shows its edge as the totals beside it do.
    f_.control(u"cnuCuota564_17")->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(window-text); }"));
  }

 protected:
  // A return of a period from 10/2005 kept in this layout is shown, and not saved.
  void Cargado() override {
    const Long ejercicio = registro().Ejercicio();
    const Long periodo = Variant(ObtenerPeriodo(registro().Periodo())).toLong();
    if (ejercicio > 2005 || (ejercicio == 2005 && periodo >= 10)) f_.control(u"picGuardar")->setEnabled(false);
  }
};

}  // namespace

const DisenoAutoliquidacion frmZuno564{"frmZuno564", diseno, 11310, 8550, 204,
                                       []() -> cZunoAutoliquidacion& { return g564(); }, celdas,
                                       [](const DisenoAutoliquidacion& d) -> VentanaAutoliquidacion* {
                                         return new Ventana564(d);
                                       }};
