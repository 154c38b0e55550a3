#pragma once

#include <array>

#include "printing/produccion/Secciones.h"

// The pieces the grid sections of the portrait returns are written with:
// rows 5 mm high, a caption strip from x 10, labels in 5 points, not bold,
// and value columns 21 mm wide that end at x 192. Every y is from the
// section's top edge.
namespace retrato {

using namespace seccion;

// The left edge of `columnas` value columns.
constexpr double Valores(int columnas) { return 192 - 21 * columnas; }

// A bilingual label "euskera / castellano" centred in the band; with
// `cadena`, the Spanish half ends with that entry of the string table.
constexpr Rotulo Par(double x, double y, double ancho, const char* texto, int cadena = 0) {
  return {Alineacion::BilingueCentrado, x, y, ancho, texto, 5, false, Todas, false, cadena, true};
}
// A bilingual label whose halves are `prefijo` and entry n + 1000, and `prefijo` and entry n.
constexpr Rotulo ParDeCadenas(double x, double y, double ancho, const char* prefijo, int cadena) {
  return {Alineacion::BilingueCentrado, x, y, ancho, prefijo, 5, false, Todas, false, cadena, true, false, true};
}
// One line centred in the band: the Basque in italics, the Spanish upright;
// with `cadena`, the text is followed by that entry of the string table.
constexpr Rotulo Euskera(double x, double y, double ancho, const char* texto, int cadena = 0) {
  return {Alineacion::Centrado, x, y, ancho, texto, 5, false, Todas, true, cadena, true};
}
constexpr Rotulo Castellano(double x, double y, double ancho, const char* texto, int cadena = 0) {
  return {Alineacion::Centrado, x, y, ancho, texto, 5, false, Todas, false, cadena, true};
}

// The band of a section `filas` rows high: the line that closes the caption
// strip at x 21.1, the lines of the value columns and the rows' lines across them.
constexpr std::array<Trazado, 3> Franja(int columnas, int filas) {
  const double x0 = Valores(columnas), alto = 5.0 * filas;
  return {{{Linea, 21.1, 0, 21.1, alto},
           {Verticales, x0, 0, 0, alto, Todas, columnas + 1, 21},
           {Horizontales, x0, 0, 192, 0, Todas, filas + 1, 5}}};
}
// The fills of a stock account: the darker grey of the caption strip and the
// label column, then the lighter grey of the label column.
constexpr std::array<Relleno, 2> RellenosCuenta(int columnas, int filas) {
  const double x0 = Valores(columnas), pie = 5.0 * filas - 0.1;
  return {{{10.1, 0.1, x0, pie, Gris}, {21.3, 0.3, x0, pie, GrisClaro}}};
}
// The fills of the finished products: the darker strip, the lighter label column.
constexpr std::array<Relleno, 2> RellenosElaborados(int filas) {
  const double pie = 5.0 * filas - 0.1;
  return {{{10.1, 0.1, 21, pie, Gris}, {21.3, 0.3, 66, pie, GrisClaro}}};
}

// A row of amounts, one per value column, each ending 0.5 mm inside its column.
constexpr Celdas Importes(const char* raiz, double y, int columnas = 6) {
  return {raiz, 1, columnas, Importe, Alineacion::Derecha, Valores(columnas) + 20.5, 21, y};
}
// The rows of amounts of the stems in order, the first at y, each 5 mm below the one before.
template <std::size_t N>
constexpr std::array<Celdas, N> FilasImportes(const char* const (&raices)[N], double y, int columnas = 6) {
  std::array<Celdas, N> filas{};
  for (std::size_t i = 0; i < N; ++i) filas[i] = Importes(raices[i], y + 5.0 * i, columnas);
  return filas;
}
// The heading row of codes centred in their columns at y 2, blank for 0 with
// `formato` Codigo, as held with none.
constexpr Celdas Claves(const char* raiz, const char* formato, double x = 66, int columnas = 6) {
  return {raiz, 1, columnas, formato, Alineacion::Centrado, x, 21, 2};
}

// What every finished-products section and the hydrocarbons account share:
// the produced row and the entries, the lines of the label column down to
// the exits, and their caption.
inline constexpr Rotulo entradas[] = {
    Par(21, 7, 45, "(A) Hasierako izakina / (A) Existencia inicial"),
    ParDeCadenas(21, 12, 45, "(B) ", 299),
    Euskera(27, 16, 41, "Barruko eragiketak"),
    Castellano(27, 18, 41, "", 367),
    Euskera(27, 21, 41, "EBren gainerakoak"),
    Castellano(27, 23, 41, "Resto U.E."),
    Par(27, 27, 41, "Inportazioa / Importación"),
};
inline constexpr Trazado lineasEntradas[] = {
    {Horizontales, 21.1, 5, 66, 0, Todas, 3, 5},
    {Linea, 27, 15, 27, 30},
    {Horizontales, 27, 20, 66, 0, Todas, 2, 5},
    {Linea, 21.1, 30, 66, 30},
};

// The exits of the finished products of 554 and 558: the label column's
// lines from the exits down.
inline constexpr Trazado lineasSalidas[] = {
    {Linea, 27, 30, 27, 60},
    {Linea, 33, 40, 33, 60},
    {Linea, 41, 30, 41, 55},
    {Linea, 41, 35, 66, 35},
    {Linea, 27, 40, 66, 40},
    {Horizontales, 41, 45, 66, 0, Todas, 2, 5},
    {Linea, 33, 55, 66, 55},
    {Horizontales, 21.1, 60, 66, 0, Todas, 4, 5},
};

// The raw-materials account in hectolitres of pure alcohol of 554 from 2009
// and of 557: six columns of nine rows, the entries under their caption;
// the values are each model's.
inline constexpr auto rellenosCuentaAlcohol = RellenosCuenta(6, 9);
inline constexpr ImagenSeccion imagenesCuentaAlcohol[] = {{"pic554PM", 10.2, 2}, {"picEntradasPeque", 22, 10.5}};
inline constexpr auto franjaCuentaAlcohol = Franja(6, 9);
inline constexpr Trazado lineasCuentaAlcohol[] = {
    {Horizontales, 21.1, 5, 66, 0, Todas, 2, 5},
    {Linea, 27, 10, 27, 25},
    {Horizontales, 27, 15, 66, 0, Todas, 2, 5},
    {Horizontales, 21.1, 25, 66, 0, Todas, 4, 5},
};
inline constexpr std::span<const Trazado> trazadosCuentaAlcohol[] = {franjaCuentaAlcohol, lineasCuentaAlcohol};
inline constexpr Rotulo rotulosCuentaAlcohol[] = {
    Par(21, 2, 45, "Gakoak / Claves"),
    Par(21, 7, 45, "(A) Hasierako izakina / (A) Existencia inicial"),
    Euskera(27, 11, 39, "Barruko eragiketak"),
    Castellano(27, 13, 39, "", 367),
    Par(27, 17, 40, "EBren gainerakoak / Resto U.E."),
    Par(27, 22, 40, "Inportazioa / Importación"),
    Par(21, 27, 45, "(C) Erabilia / (C) Empleado"),
    Par(21, 32, 45, "(D) Amaierako izakina / (D) Existencia final"),
    Par(21, 37, 45, "(E) Diferentzia / (E) Diferencia"),
    Par(21, 42, 45, "Jasotako produktuak / Recepciones"),
};
inline constexpr std::span<const Rotulo> etiquetasCuentaAlcohol[] = {rotulosCuentaAlcohol};
constexpr Cuadro CuentaAlcohol(std::span<const std::span<const Celdas>> celdas) {
  return {&Desplazamientos::cuentaExistencias, rellenosCuentaAlcohol, 10, 0, 192, 45, imagenesCuentaAlcohol,
          trazadosCuentaAlcohol, etiquetasCuentaAlcohol, celdas};
}

}  // namespace retrato
