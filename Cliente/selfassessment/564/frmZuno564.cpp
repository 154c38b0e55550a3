#include "selfassessment/564/frmZuno564.h"

#include "selfassessment/564/ControlesLineas564.h"
#include "selfassessment/564/cZuno564.h"
#include "servicios/Periodos.h"
#include "ventanas/Selector.h"

namespace {

const Control propios[] = {
    {tipo::Etiqueta, "lblCuotaInt", "", 3300, 7180, 2300, 225, 12},
    {tipo::Etiqueta, "lblLinea17", "", 5750, 7180, 300, 225, "17"},
    {tipo::Etiqueta, "lblCuota564_17", "CUOINT", 6100, 7150, 2700, 285},
    {tipo::Etiqueta, "lblDeducciones", "", 3300, 7555, 2300, 225, 193},
    {tipo::Etiqueta, "lblLinea18", "", 5750, 7555, 300, 225, "18"},
    {tipo::Numerica<11>, "cnuCuota564_17", "CUOTADED", 6100, 7525, 2700, 285},
    {tipo::Etiqueta, "lblCuotaIng", "", 3300, 7930, 2300, 225, 87},
    {tipo::Etiqueta, "lblLinea19", "", 5750, 7930, 300, 225, "19"},
    {tipo::Etiqueta, "lblCuota564_119", "CUOING", 6100, 7900, 2700, 285},
    {tipo::BotonAceptar, "picGuardar", "", 5500, 8440, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7225, 8440, 1575, 345, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 5500, 3855},
};

constexpr auto diseno = ConCabecera564(ControlesLineas564<1, 16>, propios);
constexpr auto celdas = CeldasLineas564<1, 16>;

class Ventana564 : public VentanaAutoliquidacion {
 public:
  using VentanaAutoliquidacion::VentanaAutoliquidacion;

 protected:
  // A return of a period from 10/2005 kept in this layout is shown, and not saved.
  void Cargado() override {
    const Long ejercicio = registro().Ejercicio();
    const Long periodo = Variant(ObtenerPeriodo(registro().Periodo())).toLong();
    if (ejercicio > 2005 || (ejercicio == 2005 && periodo >= 10)) f_.control(u"picGuardar")->setEnabled(false);
  }
};

}  // namespace

const DisenoAutoliquidacion frmZuno564{"frmZuno564", diseno, 9240, 9185, 204,
                                       []() -> cZunoAutoliquidacion& { return g564(); }, celdas,
                                       [](const DisenoAutoliquidacion& d) -> VentanaAutoliquidacion* {
                                         return new Ventana564(d);
                                       }};
