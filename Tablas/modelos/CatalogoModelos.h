#pragma once

#include <QString>
#include <vector>

#include "variant/Variant.h"

// The models of the program as `Modelos.tsv` declares them, one entry per
// model and layout. The program and the library each read it.
namespace catalogo {

using plataforma::Integer;
using plataforma::Long;

enum class Familia { Autoliquidacion, Produccion };
enum class Enlace { Autoliquidacion, Produccion, Existencias };

struct Modelo {
  QString modelo;            // "560"
  Long desde = 0;            // first year and period (yyyypp) of the layout; 0 for every period
  Long ofrecidoDesde = 0;    // the new-return list offers it from that fiscal year; 0 for no bound
  Long ofrecidoHasta = 0;    // ... up to that fiscal year; 0 for no bound
  Long tipologia = 0;        // the layout's typology
  Long guardada = 0;         // the typology its headers store
  QString periodicidades;    // "2,1"
  Familia familia = Familia::Autoliquidacion;
  Enlace enlace = Enlace::Autoliquidacion;
  QString tabla;             // "T05_Tipologia3"
  QString clase;             // "cZunoTipologia3"; empty: not built yet
  QString ventana;           // the program's window; empty: not built yet
  QString impresion;         // the program's print routine; empty: not built yet

  // The return-code column of its table: "T05_SECDEC".
  QString clave() const { return tabla.left(3) + QStringLiteral("_SECDEC"); }
  bool ofrecidoEn(Long ejercicio) const;
};

// Every entry, in the file's order.
const std::vector<Modelo>& Modelos();
// The first entry of a typology, or nullptr. The layouts of one typology
// share its record, binder, table and class; each has its window.
const Modelo* DeTipologia(Long tipologia);
// The entries whose headers store that typology, the first of each table
// (564: both layouts; 560 before 2015: one).
std::vector<const Modelo*> DeTipologiaGuardada(Long guardada);
// The layout of a model in force in a fiscal year and period: its last entry
// whose `desde` is not later. Period 0 asks by the fiscal year alone (the
// layout in force at its end). nullptr for a code no entry has.
const Modelo* Diseno(const QString& modelo, Long ejercicio, Integer periodo = 0);
// The model codes in the order of their first entry.
std::vector<QString> Codigos();

// What a return's header may hold, one check for the list of returns, the
// new-return proposal and panel, opening, printing and the carry-over of stocks: a
// fiscal year from the program's first to its last (the bounds of the read
// database); a periodicity 1 (monthly), 2 (quarterly) or 4 (annual); a
// period its periodicity holds (a month 1 to 12, a quarter's last month, the
// year's 12).
struct Ejercicios {
  Long primero = 0;
  Long ultimo = 0;
};
// The years a stored header names, whether the program knows them or not.
inline constexpr Ejercicios EjerciciosGuardados{-32768, 32767};
constexpr bool EsEjercicio(Long ejercicio, const Ejercicios& programa) {
  return ejercicio >= programa.primero && ejercicio <= programa.ultimo;
}
constexpr bool EsPeriodicidad(Long periodicidad) { return periodicidad == 1 || periodicidad == 2 || periodicidad == 4; }
constexpr bool EsPeriodoDe(Long periodicidad, Long periodo) {
  switch (periodicidad) {
    case 1: return periodo >= 1 && periodo <= 12;
    case 2: return periodo == 3 || periodo == 6 || periodo == 9 || periodo == 12;
    case 4: return periodo == 12;
    default: return false;
  }
}

// The bounds of new returns that the read database gives (T00_EJEPERMIN and
// T00_EJEPERMAX): texts that begin with a fiscal year's four digits and end
// with a period's two ("200301", "201812").
struct Limites {
  Ejercicios ejercicios;      // the program's first and last fiscal years
  Integer ultimoPeriodo = 0;  // the last period of the last year
};
// The bounds of those two texts, read from the last period to the first year;
// a part that is no number is a type mismatch (13).
Limites LeerLimites(const QString& minimo, const QString& maximo);
// A fiscal year and period that a new return may take: a year of the
// program's, a period its periodicity holds, and in the last year none after
// the last period.
constexpr bool EsPeriodoNuevo(Long ejercicio, Long periodicidad, Long periodo, const Limites& limites) {
  return EsEjercicio(ejercicio, limites.ejercicios) && EsPeriodoDe(periodicidad, periodo) &&
         (ejercicio < limites.ejercicios.ultimo || periodo <= limites.ultimoPeriodo);
}

}  // namespace catalogo
