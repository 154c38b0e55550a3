#pragma once

#include "com/Campos.h"
#include "servicios/Contexto.h"

// A return header in the library's arrays: each field's slot in the header
// array (the save buffer, and each row of the list of returns) and in the one
// header the library's ObtenerDeclaracion gives.
inline constexpr com::Campo camposCabecera[] = {
    {"SECDEC", 0},    {"CSDE", 1},      {"EJER", 2, 1},  {"PERDAD", 3, 2},  {"PERNUM", 4, 3},
    {"MODELO", 5, 0}, {"TIPOL", 6},     {"IMPFIN", 7},   {"CAE", 8, 4},     {"TTA", 9, 5},
    {"NESTAB", 10, 6}, {"DIRESTAB", 11, 7}, {"ADMCOM", 12, 8},
};
// The slot of a header field in the header array and in the one header.
consteval int EnLista(std::string_view campo) { return camposCabecera[com::posicion(camposCabecera, campo)].guardar; }
consteval int EnCabecera(std::string_view campo) { return camposCabecera[com::posicion(camposCabecera, campo)].cargar; }

// The current declarant's returns, held for the list of returns.
class cZunoListaDeclaraciones {
 public:
  // The return to select when the list is next filled; 0 none.
  Long SelCSDC = 0;
  // The number of returns of the current declarant, as last counted.
  Integer NumDecla = 0;
  // Null, or the returns (field, row), rows from 1, each field in its slot
  // of the header array (EnLista); ordered by model, fiscal year,
  // periodicity, period and code.
  Variant BufferDeclaraciones;

  // Counts the current declarant's returns into NumDecla and loads them.
  void RellenarDeclaraciones();
  // Deletes a return, its model row with it; answers the library's answer.
  bool EliminarDeclaracion(Long CSDC, Long Tipologia);
  void NumeroDeDeclaraciones();
};

cZunoListaDeclaraciones& gListaDeclaraciones();
