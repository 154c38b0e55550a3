// The self-assessment models the program has built, made known to the binder
// and to the opening of returns.
#include "selfassessment/Autoliquidaciones.h"

#include "declarants/AperturaDeclaraciones.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "selfassessment/560/cZuno560.h"
#include "selfassessment/560/cZuno560_2015.h"
#include "selfassessment/560/frmZuno560.h"
#include "selfassessment/560/frmZuno560_2015.h"
#include "selfassessment/560/frmZuno560_New2009.h"
#include "selfassessment/560/frmZuno560_New2014.h"
#include "selfassessment/561/cZuno561.h"
#include "selfassessment/561/frmZuno561.h"
#include "selfassessment/562/cZuno562.h"
#include "selfassessment/562/frmZuno562.h"
#include "selfassessment/563/cZuno563.h"
#include "selfassessment/563/frmZuno563.h"
#include "selfassessment/564/cZuno564.h"
#include "selfassessment/564/cZuno564Nuevo.h"
#include "selfassessment/564/frmZuno564.h"
#include "selfassessment/564/frmZuno564Nuevo.h"
#include "selfassessment/566/cZuno566.h"
#include "selfassessment/566/frmZuno566.h"
#include "selfassessment/581/cZuno581.h"
#include "selfassessment/581/frmZuno581.h"
#include "selfassessment/582/CZuno582.h"
#include "selfassessment/582/frmZuno582.h"
#include "selfassessment/RotuloCampo.h"

namespace {

// The header values a self-assessment record takes after the period; a
// model whose rates go by the return's administration takes its competent
// administration too, and a model that declares its own (`cabecera`) takes those.
constexpr const char* valoresCabecera[] = {"CAE", "TTA", "ADMCOM"};

template <class T>
constexpr std::span<const char* const> cabeceraDe() {
  if constexpr (requires { T::cabecera; }) return T::cabecera;
  if constexpr (requires { T::tarifa; } && !requires { T::AdministracionTipos; })
    if (T::tarifa == Tarifa::PorAdministracion) return valoresCabecera;
  return std::span(valoresCabecera).first(2);
}

// A model's window: its record (the global G of class T) to the binder, the window to the opening of returns.
template <class T, T& (*G)(), const DisenoAutoliquidacion& V>
void registrar() {
  constexpr auto registro = []() -> com::Objeto& { return G(); };
  T::RegistrarEnlaces(registro);
  RegistrarDisenoAutoliquidacion(V);
  RegistrarVentanaModelo({QString::fromLatin1(V.nombre), T::Tipologia, registro, cabeceraDe<T>(),
                          [](com::Objeto&) { VentanaAutoliquidacion::Abrir(V); }});
}

}  // namespace

void RegistrarAutoliquidaciones() {
  RegistrarImpresionAutoliquidaciones();
  registrar<cZuno560, &g560, frmZuno560>();
  registrar<cZuno560, &g560, frmZuno560_New2009>();
  registrar<cZuno560, &g560, frmZuno560_New2014>();
  registrar<cZuno560_2015, &g560_2015, frmZuno560_2015>();
  registrar<cZuno561, &g561, frmZuno561>();
  registrar<cZuno562, &g562, frmZuno562>();
  registrar<cZuno563, &g563, frmZuno563>();
  registrar<cZuno564, &g564, frmZuno564>();
  registrar<cZuno564Nuevo, &g564Nuevo, frmZuno564Nuevo>();
  registrar<cZuno566, &g566, frmZuno566>();
  registrar<cZuno581, &g581, frmZuno581>();
  registrar<CZuno582, &g582, frmZuno582Diseno>();
}
