#pragma once

#include <QString>
#include <span>

#include "com/Objeto.h"
#include "servicios/Contexto.h"

// A return header as the list of returns hands it on to be opened.
struct CabeceraDeclaracion {
  QString Modelo;
  Long Ejercicio = 0;
  QString Periodo;  // the period's caption, as the list shows it
  Long SECDEC = 0;
  QString CAE, TTA, ADMCOM, NESTAB, DIRESTAB;
};

// What a model's print routine is given.
struct Impresion {
  Integer Ejercicio = 0;
  Integer Periodo = 0;      // the period number
  QString Periodicidad;     // the period's caption
  QString ClaseModelo;      // the print key, "cl561"
  com::Objeto* ClaseModeloObjeto = nullptr;
};

// What opening a return of one typology does: the model's record (created on
// first use), the header values it takes after the period, by property name
// and in order, the window that shows it (or the production host), the print
// key and the print routine.
struct AperturaModelo {
  Long tipologia;
  com::Objeto& (*registro)();
  std::span<const char* const> valores;
  void (*mostrar)(com::Objeto& registro);
  const char* claveImpresion;
  void (*imprimir)(const Impresion& impresion);
};

// The dispatch: one row per model whose window exists.
std::span<const AperturaModelo> Aperturas();

// The typology whose row opens the header: the model's in its fiscal year;
// for 564 from period 10/2005 the first layout (5) only for a return stored in
// it and not being created now (`estado` 0), otherwise the later one (7).
// -1 for a model the program does not know.
Long TipologiaApertura(const CabeceraDeclaracion& c, Long estado);
// The row of a typology, or nullptr when its model cannot be opened yet.
const AperturaModelo* BuscarApertura(std::span<const AperturaModelo> tabla, Long tipologia);
// Gives the row's record the header, in the record's order, and loads the
// return into it: SECDEC, InicializarDatos, Ejercicio, Periodo, the row's
// values, CargarDeclaracion.
com::Objeto& PrepararRegistro(const AperturaModelo& fila, const CabeceraDeclaracion& c);
// Whether a record of the first layout of model 564 is stored for the return.
bool ExisteDeclaracion564(Long secdec);
