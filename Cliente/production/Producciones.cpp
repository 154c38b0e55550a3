// The production models the program has built, made known to the binder, to
// the production host and to the opening of returns.
#include "production/Producciones.h"

#include "declarants/AperturaDeclaraciones.h"
#include "printing/produccion/ImprimirZunoProd.h"
#include "production/553/cZuno553.h"
#include "production/553/ctrZuno553.h"
#include "production/553/ctrZuno553_New2009.h"
#include "production/554/cZuno554.h"
#include "production/554/ctrZuno554_MA.h"
#include "production/554/ctrZuno554_PM.h"
#include "production/554/ctrZuno554_PM_New2009.h"
#include "production/557/cZuno557.h"
#include "production/557/ctrZuno557_MB.h"
#include "production/557/ctrZuno557_PM.h"
#include "production/558/cZuno558.h"
#include "production/558/ctrZuno558_CE.h"
#include "production/558/ctrZuno558_PM.h"
#include "production/570/cZuno570.h"
#include "production/570/ctrZuno570.h"
#include "production/580/cZuno580.h"
#include "production/580/ctrZuno580.h"
#include "production/580/ctrZuno580_New2009.h"
#include "production/frmZunoProduccion.h"

namespace {

// The header values a production record takes after the period, unless its model declares its own (`cabecera`).
constexpr const char* valoresCabecera[] = {"CAE", "DIRESTAB"};

template <class T>
constexpr std::span<const char* const> cabeceraDe() {
  if constexpr (requires { T::cabecera; }) return T::cabecera;
  return valoresCabecera;
}

// A model's record (the global G of class T) to the binder, its pages to the
// host, the host to the opening of returns.
template <class T, T& (*G)()>
void registrar(std::span<const PaginaModelo> paginas) {
  constexpr auto registro = []() -> com::Objeto& { return G(); };
  T::RegistrarEnlaces(registro);
  RegistrarModeloProduccion(T::Tipologia, []() -> cZunoProduccion& { return G(); }, paginas);
  RegistrarVentanaModelo({QStringLiteral("frmZunoProduccion"), T::Tipologia, registro, cabeceraDe<T>(),
                          [](com::Objeto&) { frmZunoProduccion::Abrir(T::Tipologia); }});
}

// The page table: the page of each typology, page number and layout.
constexpr Long Desde2009 = 2009;
const PaginaModelo paginas553[] = {{8, PaginaModelo::TodasLasPaginas, 0, &ctrZuno553},
                                   {8, PaginaModelo::TodasLasPaginas, Desde2009, &ctrZuno553_New2009}};
const PaginaModelo paginas554[] = {{9, 0, 0, &ctrZuno554_PM},
                                   {9, 0, Desde2009, &ctrZuno554_PM_New2009},
                                   {9, 1, 0, &ctrZuno554_MA}};
const PaginaModelo paginas557[] = {{11, 0, 0, &ctrZuno557_PM},
                                   {11, 1, 0, &ctrZuno557_MB},
                                   {11, 1, Desde2009, &ctrZuno557_MB_New2009}};
const PaginaModelo paginas558[] = {{12, 0, 0, &ctrZuno558_PM},
                                   {12, 1, 0, &ctrZuno558_CE},
                                   {12, 1, Desde2009, &ctrZuno558_CE_New2009}};
const PaginaModelo paginas570[] = {{13, PaginaModelo::TodasLasPaginas, 0, &ctrZuno570}};
const PaginaModelo paginas580[] = {{14, PaginaModelo::TodasLasPaginas, 0, &ctrZuno580},
                                   {14, PaginaModelo::TodasLasPaginas, Desde2009, &ctrZuno580_New2009}};

}  // namespace

void RegistrarProducciones() {
  RegistrarImpresionProduccion();
  registrar<cZuno553, &g553>(paginas553);
  registrar<cZuno554, &g554>(paginas554);
  registrar<cZuno557, &g557>(paginas557);
  registrar<cZuno558, &g558>(paginas558);
  registrar<cZuno570, &g570>(paginas570);
  registrar<cZuno580, &g580>(paginas580);
}
