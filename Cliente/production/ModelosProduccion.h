#pragma once

#include <optional>
#include <span>
#include <vector>

#include "servicios/Contexto.h"

struct DisenoPagina;
class cZunoProduccion;

// A page of the host's page table: the page `diseno` shows page `pagina` of
// the typology's return (TodasLasPaginas: every page number) for the
// fiscal years from `desde` (0: every year) until a later row of the same
// typology and page takes over.
struct PaginaModelo {
  static constexpr int TodasLasPaginas = -1;
  Long tipologia;
  int pagina;
  Long desde;
  const DisenoPagina* diseno;
};

// What a production model makes known to the host when the program starts:
// its record, and its pages' rows of the page table.
void RegistrarModeloProduccion(Long tipologia, cZunoProduccion& (*registro)(), std::span<const PaginaModelo> paginas);
// The record of a typology, or nullptr for one no model registered.
cZunoProduccion* RegistroProduccionDe(Long tipologia);
// The page that shows page `pagina` of the typology in that fiscal year, or nullptr when none does.
const DisenoPagina* PaginaDe(Long tipologia, int pagina, Long ejercicio);
// Every page of the typology, those that show it in that fiscal year first.
std::vector<const DisenoPagina*> PaginasDe(Long tipologia, Long ejercicio);
// The page of the typology that a page design shows: its number, or
// PaginaModelo::TodasLasPaginas for a model of one page; nullopt for a design the typology lacks.
std::optional<int> NumeroDePagina(Long tipologia, const DisenoPagina& diseno);
