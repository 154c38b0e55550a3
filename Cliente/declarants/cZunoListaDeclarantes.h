#pragma once

#include "servicios/Contexto.h"

// The list of all declarants and the mode the declarant list window works in.
// Lists are two-dimensional arrays (field, row), rows from 1; Null when there
// is no declarant.
class cZunoListaDeclarantes {
 public:
  // 0 open mode, 1 delete mode.
  Long Modo = 0;
  // Fields 0 code, 1 NIF, 2 name, 3 municipality name, 4 province code; by NIF.
  Variant vBufferDeclarantes;

  // The list of all declarants from the library (not stored).
  Variant ObtenerDeclarantes();
  // Code, NIF and name of all declarants, the newest first; a NIF or a name
  // that cannot be read (Null) is the empty text.
  Variant ObtDecl();
  // The returns whose declarant cannot be read, named as the list of returns
  // names them (model, fiscal year, period), by model, year and period.
  QStringList DeclaracionesSinDeclarante();
};

cZunoListaDeclarantes& gListaDeclarantes();
