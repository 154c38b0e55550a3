#pragma once

#include "production/PaginaProduccion.h"
#include "servicios/TablasConstantes.h"
#include "ventanas/Selector.h"

// What the four pages of model 555 share: the five columns of the raw
// materials and the finished products, the row captions at the left with
// their letters, and along the bottom the save button, the tabs of the three
// pages (the one of the page shown disabled) and the cancel button.
namespace pagina555 {

// The row captions take the width their longest needs in both languages.
inline constexpr int Izquierdas[] = {4290, 5745, 7170, 8595, 10020};
inline constexpr int Anchos[] = {1470, 1440, 1440, 1440, 1440};
// The pages are AltoPagina high; the finished products' rows take a taller page.
inline constexpr int AnchoPagina = 11610, AltoPagina = 6930, AltoElaborados = 7110;
inline constexpr int IzquierdaLetra = 60, AnchoLetra = 390, IzquierdaRotulo = 450, AnchoRotulo = 3780;
inline constexpr int TopTitulo = 45, TopEncabezados = 285, TopClaves = 510;
// The list button inside the right end of its key box, a little in from the
// box's end: 315 twips from it in the wider first column, 300 in the others.
inline constexpr int AnchoBoton = 225, AltoBoton = 195;
inline constexpr int DentroBoton[] = {315, 300, 300, 300, 300};
// How far below its key box's top each column's button stands, in the code row and in the grade row.
inline constexpr int BajadasClave[] = {45, 45, 45, 45, 45}, BajadasGrado[] = {30, 30, 30, 30, 45};

// The caption of the row at `top`, `alto` high: a long one takes two lines.
constexpr Control Rotulo(const char* nombre, int top, int cadena, int alto) {
  return {tipo::Etiqueta, nombre, "", IzquierdaRotulo, top, AnchoRotulo, alto, cadena};
}
// The letter of a group of rows, beside the row at `top`.
constexpr Control Letra(const char* nombre, int top, const char* letra) {
  return {tipo::Etiqueta, nombre, "", IzquierdaLetra, top + 60, AnchoLetra, 255, letra};
}

// The key box of column C at `Top`, "txt" + `Clave` + C, as wide as its
// column, and its list button inside the box's right end, `Bajada` below its top.
template <Patron Clave, int Top, int C>
inline constexpr Control CajaClave{tipo::CajaTexto, ConNumero<"txt" + Clave + "#", C>, ConNumero<Clave + "#", C>,
                                   Izquierdas[C - 1], Top, Anchos[C - 1], 375};
template <Patron Clave, int Top, int C, int Bajada = BajadasClave[C - 1]>
inline constexpr Control BotonClave{tipo::BotonListaConMarco, ConNumero<"pic" + Clave + "#", C>, "",
                                    Izquierdas[C - 1] + Anchos[C - 1] - DentroBoton[C - 1], Top + Bajada, AnchoBoton,
                                    AltoBoton};

// Each column's key box with its list button.
template <Patron Clave, int Top, const int (&Bajadas)[5] = BajadasClave>
inline constexpr auto Claves = PorLinea<1, 5>([]<int C> {
  return std::to_array<Control>({BotonClave<Clave, Top, C, Bajadas[C - 1]>, CajaClave<Clave, Top, C>});
});

// Column C's box of each stem of `Raices`, one row after another from `Top`,
// `Paso` apart and `Alto` high.
template <int C, int Top, int Paso, int Alto, Patron... Raices>
inline constexpr auto CajasColumna = [] {
  int fila = 0;
  return std::to_array<Control>({{tipo::Numerica<9>, ConNumero<"cnu" + Raices + "#", C>, ConNumero<Raices + "#", C>,
                                  Izquierdas[C - 1], Top + Paso * fila++, Anchos[C - 1], Alto}...});
}();

// The boxes of each column in turn.
template <int Top, int Paso, int Alto, Patron... Raices>
inline constexpr auto Cajas = PorLinea<1, 5>([]<int C> { return CajasColumna<C, Top, Paso, Alto, Raices...>; });

// The labels of the difference row of stem `Diferencia` at `top`.
template <Patron Diferencia, int Top>
inline constexpr auto Diferencias = PorLinea<1, 5>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lbl" + Diferencia + "#", C>,
                                  ConNumero<Diferencia + "#", C>, Izquierdas[C - 1], Top, Anchos[C - 1], 255}});
});

// The column headings, strings 277 to 281.
inline constexpr auto Encabezados = PorLinea<1, 5>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lblPro#", C>, "", Izquierdas[C - 1], TopEncabezados,
                                  Anchos[C - 1], 195, 276 + C}});
});

// The bottom row at `Top`: save, the tabs of the raw materials, the products
// in process and the finished products, cancel.
template <int Top>
inline constexpr Control BotonGuardarEn{tipo::BotonAceptar, "picGuardar", "", 780, Top, 1575, 285, 28};
template <int Top>
inline constexpr Control PestanasEn[] = {
    {tipo::BotonDatos, "picPM", "", 2655, Top, 1950, 285, 287},
    {tipo::BotonDatos, "picPPE", "", 4650, Top, 1950, 285, 294},
    {tipo::BotonDatos, "picPE", "", 6645, Top, 1950, 285, 295},
};
template <int Top>
inline constexpr Control BotonCancelarEn{tipo::BotonCancelar, "picCancelar", "", 8955, Top, 1575, 285, 29};
template <int Top>
inline constexpr auto BotonesEn =
    Unir(std::to_array({BotonGuardarEn<Top>}), PestanasEn<Top>, std::to_array({BotonCancelarEn<Top>}));
// The bottom row of the raw materials and the products in process; the
// finished products have theirs lower, under their receptions.
inline constexpr int TopBotones = 6585, TopBotonesElaborados = 6795;
inline constexpr const Control& BotonGuardar = BotonGuardarEn<TopBotones>;
inline constexpr const Control (&Pestanas)[3] = PestanasEn<TopBotones>;
inline constexpr const Control& BotonCancelar = BotonCancelarEn<TopBotones>;
// The raw materials are page 0, the products in process page 1, the finished products page 2.
inline constexpr BotonPagina BotonesMaterias[] = {{"picPM", BotonPagina::EstaPagina}, {"picPPE", 1}, {"picPE", 2}};
inline constexpr BotonPagina BotonesEnProceso[] = {{"picPM", 0}, {"picPPE", BotonPagina::EstaPagina}, {"picPE", 2}};
inline constexpr BotonPagina BotonesElaborados[] = {{"picPM", 0}, {"picPPE", 1}, {"picPE", BotonPagina::EstaPagina}};

}  // namespace pagina555
