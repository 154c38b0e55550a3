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

// What a return's header may hold, as the program holds and steps it: a
// fiscal year of 16 bits (the print and the year bounds hold it so); a
// periodicity 1 (monthly), 2 (quarterly) or 4 (annual); a period numbered
// by a month (a quarter's by its last month, the year's 12).
inline constexpr Long EjercicioMayor = 32767;
constexpr bool EsEjercicio(Long ejercicio) { return ejercicio >= -EjercicioMayor - 1 && ejercicio <= EjercicioMayor; }
constexpr bool EsPeriodicidad(Long periodicidad) { return periodicidad == 1 || periodicidad == 2 || periodicidad == 4; }
constexpr bool EsPeriodo(Long periodo) { return periodo >= 1 && periodo <= 12; }

}  // namespace catalogo
