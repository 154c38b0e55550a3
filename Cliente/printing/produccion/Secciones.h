#pragma once

#include "printing/produccion/ImprimirZunoProd.h"
#include "ventanas/Paleta.h"

// The short names every printed section is written with.
namespace seccion {

constexpr quint32 Gris = paleta::GrisCerrado, GrisClaro = 0xE8E8E8;
constexpr const char* Importe = "###,###,##0.00";
// A code held as a whole number: blank for 0.
constexpr const char* Codigo = "0";
constexpr auto Linea = Trazado::Linea;
constexpr auto Horizontales = Trazado::Horizontales;
constexpr auto Verticales = Trazado::Verticales;
constexpr auto Todas = Copias::Todas;

}  // namespace seccion
