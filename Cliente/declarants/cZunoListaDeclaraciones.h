#pragma once

#include "servicios/Contexto.h"

// The current declarant's returns, held for the list of returns.
class cZunoListaDeclaraciones {
 public:
  // The return to select when the list is next filled; 0 none.
  Long SelCSDC = 0;
  // The number of returns of the current declarant, as last counted.
  Integer NumDecla = 0;
  // Null, or the returns (field, row), rows from 1, fields 0 return code,
  // 1 declarant, 2 fiscal year, 3 periodicity, 4 period, 5 model, 6 typology,
  // 7 result in hundredths, 8 CAE, 9 TTA, 10 establishment number,
  // 11 establishment address, 12 competent administration; ordered by
  // model, fiscal year, periodicity, period and code.
  Variant BufferDeclaraciones;

  // Counts the current declarant's returns into NumDecla and loads them.
  void RellenarDeclaraciones();
  // Deletes a return, its model row with it; answers the library's answer.
  bool EliminarDeclaracion(Long CSDC, Long Tipologia);
  void NumeroDeDeclaraciones();
};

cZunoListaDeclaraciones& gListaDeclaraciones();
