/*
 * Keeps a table from typology to its record function and page rows, and answers lookups on it.
 * Registration must come first: until then lookups give null, an empty list or nullopt.
 */
#include "production/ModelosProduccion.h"

#include <algorithm>
#include <map>

namespace {

struct ModeloRegistrado {
  cZunoProduccion& (*registro)();
  std::vector<PaginaModelo> paginas;
};

std::map<Long, ModeloRegistrado>& modelos() { return contexto().global<std::map<Long, ModeloRegistrado>>(); }

}  // namespace

void RegistrarModeloProduccion(Long tipologia, cZunoProduccion& (*registro)(), std::span<const PaginaModelo> paginas) {
  // Registering a typology again replaces its rows instead of adding to them.
  modelos()[tipologia] = {registro, {paginas.begin(), paginas.end()}};
}

cZunoProduccion* RegistroProduccionDe(Long tipologia) {
  const auto m = modelos().find(tipologia);
  return m == modelos().end() ? nullptr : &m->second.registro();
}

const DisenoPagina* PaginaDe(Long tipologia, int pagina, Long ejercicio) {
  const auto m = modelos().find(tipologia);
  if (m == modelos().end()) return nullptr;
  const DisenoPagina* elegida = nullptr;
  // The last matching row wins, so rows must stand in ascending `desde`: with rows from 0 and
  // 2009, year 2010 matches both and takes the second, 2008 only the first.
  for (const PaginaModelo& p : m->second.paginas)
    if ((p.pagina == pagina || p.pagina == PaginaModelo::TodasLasPaginas) && p.desde <= ejercicio) elegida = p.diseno;
  return elegida;
}

std::vector<const DisenoPagina*> PaginasDe(Long tipologia, Long ejercicio) {
  std::vector<const DisenoPagina*> paginas;
  const auto m = modelos().find(tipologia);
  if (m == modelos().end()) return paginas;
  const auto anadir = [&](const DisenoPagina* d) {
    if (d && std::find(paginas.begin(), paginas.end(), d) == paginas.end()) paginas.push_back(d);
  };
  for (const PaginaModelo& p : m->second.paginas) anadir(PaginaDe(tipologia, p.pagina, ejercicio));
  // Adds the layouts of other years; `anadir` skips those already listed.
  for (const PaginaModelo& p : m->second.paginas) anadir(p.diseno);
  return paginas;
}

std::optional<int> NumeroDePagina(Long tipologia, const DisenoPagina& diseno) {
  const auto m = modelos().find(tipologia);
  if (m == modelos().end()) return std::nullopt;
  // Designs match by address, so a copy is not found.
  for (const PaginaModelo& p : m->second.paginas)
    if (p.diseno == &diseno) return p.pagina;
  return std::nullopt;
}
