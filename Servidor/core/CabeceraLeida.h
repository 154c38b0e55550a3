#pragma once

#include <QStringList>
#include <array>
#include <optional>

#include "CatalogoModelos.h"
#include "DeclaracionNombrada.h"
#include "dao/Recordset.h"

using plataforma::Long;

// A return's header as the library reads it to name the return in an error.

// The header fields it reads, in the order of CampoCabecera.
extern const QStringList CamposCabecera;
enum CampoCabecera { Codigo, Declarante, Tipologia, Periodicidad, Ejercicio, Periodo };
// CamposCabecera as a statement selects them from T02_Declaraciones.
QString camposCabecera();

// The fields of CamposCabecera of a header, each none when it cannot be
// read, and their cells as an error names them.
struct CabeceraLeida {
  std::array<std::optional<Long>, 6> valores;
  std::array<QString, 6> celdas;
  const std::optional<Long>& operator[](std::size_t k) const { return valores[k]; }
};

// The header on the current row of `filas` (fields as CamposCabecera). A
// fiscal year outside `programa`, a periodicity that is none or a period
// that its periodicity cannot hold cannot be read either.
CabeceraLeida leerCabecera(const dao::Recordset& filas, const catalogo::Ejercicios& programa);

// The header of the return `secdec` on the modify database the connection
// has open, its year read within `programa`; none when it has none.
std::optional<CabeceraLeida> cabeceraDe(Long secdec, const catalogo::Ejercicios& programa);

// The return of `modelo` with the header `c`, as an error names it.
catalogo::DeclaracionNombrada nombrada(const QString& modelo, const CabeceraLeida& c);

// The stored model on the current row of `filas`, in the field after those
// of CamposCabecera; empty when it cannot be read.
QString modeloLeido(const dao::Recordset& filas);

// The return of the code, one past 32 bits too, as an error names it by its
// stored model and header, its year read within `programa`; none when it
// has no header.
std::optional<catalogo::DeclaracionNombrada> declaracionDe(std::int64_t secdec, const catalogo::Ejercicios& programa);

// Runs `trabajo`, a load or save of a return of `modelo`: an error that
// names a cell alone, or the return's rows alone, names the return too, by
// the header `cabecera` answers.
template <class C, class F>
auto nombrandoDeclaracion(const QString& modelo, C&& cabecera, F&& trabajo) -> decltype(trabajo()) {
  try {
    return trabajo();
  } catch (const plataforma::Error& e) {
    const std::optional<catalogo::DeclaracionNombrada> celda = catalogo::DeclaracionNombrada::de(e);
    if (!celda || !celda->modelo.isEmpty()) throw;
    const std::optional<CabeceraLeida> c = cabecera();
    if (!c) throw;
    catalogo::DeclaracionNombrada declaracion = nombrada(modelo, *c);
    declaracion.campo = celda->campo;
    declaracion.celda = celda->celda;
    declaracion.posicion = celda->posicion;
    throw declaracion.en(e);
  }
}
