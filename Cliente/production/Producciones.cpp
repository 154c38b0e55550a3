// The production models the program has built, made known to the binder, to
// the production host and to the opening of returns.
#include "production/Producciones.h"

#include "declarants/AperturaDeclaraciones.h"
#include "production/553/cZuno553.h"
#include "production/553/ctrZuno553.h"
#include "production/553/ctrZuno553_New2009.h"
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

}  // namespace

void RegistrarProducciones() { registrar<cZuno553, &g553>(paginas553); }
