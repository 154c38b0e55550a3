#pragma once

#include "production/PaginaProduccion.h"
#include "servicios/TablasConstantes.h"
#include "ventanas/Selector.h"

// What the four pages of model 555 share: the five columns of the raw
// materials and the finished products, the row captions at the left with
// their letters, and along the bottom the save button, the tabs of the three
// pages (the one of the page shown disabled) and the cancel button.
namespace pagina555 {

// The places of a page's five columns and of its row captions, in twips.
struct Rejilla555 {
  int izquierdas[5];
  int anchos[5];
  int anchoRotulo;
};
// The raw materials' captions take one line in either language, so their
// columns stand further right; the finished products' columns stand where
// their design puts them, their captions taking two lines.
inline constexpr Rejilla555 Materias{{4290, 5745, 7170, 8595, 10020}, {1470, 1440, 1440, 1440, 1440}, 3780};
inline constexpr Rejilla555 Elaborados{{3390, 4845, 6270, 7695, 9120}, {1470, 1440, 1440, 1440, 1440}, 2880};
inline constexpr int AnchoPagina = 11610, AltoPagina = 6930;
inline constexpr int IzquierdaLetra = 60, AnchoLetra = 390, IzquierdaRotulo = 450;
inline constexpr int TopTitulo = 45, TopEncabezados = 285, TopClaves = 510;
// The list button inside the right end of its key box, a little in from the
// box's end: 315 twips from it in the wider first column, 300 in the others.
inline constexpr int AnchoBoton = 225, AltoBoton = 195;
inline constexpr int DentroBoton[] = {315, 300, 300, 300, 300};
// How far below its key box's top each column's button stands, in the code row and in the grade row.
inline constexpr int BajadasClave[] = {45, 45, 45, 45, 45}, BajadasGrado[] = {30, 30, 30, 30, 45};

// The caption of the row at `top`, `alto` high, left of the columns of `R`: a long one takes two lines.
constexpr Control Rotulo(const Rejilla555& R, const char* nombre, int top, int cadena, int alto) {
  return {tipo::Etiqueta, nombre, "", IzquierdaRotulo, top, R.anchoRotulo, alto, cadena};
}
// The letter of a group of rows, beside the row at `top`.
constexpr Control Letra(const char* nombre, int top, const char* letra) {
  return {tipo::Etiqueta, nombre, "", IzquierdaLetra, top + 60, AnchoLetra, 255, letra};
}

// The key box of column C of `R` at `Top`, "txt" + `Clave` + C, as wide as its
// column, and its list button inside the box's right end, `Bajada` below its top.
template <const Rejilla555& R, Patron Clave, int Top, int C>
inline constexpr Control CajaClave{tipo::CajaTexto, ConNumero<"txt" + Clave + "#", C>, ConNumero<Clave + "#", C>,
                                   R.izquierdas[C - 1], Top, R.anchos[C - 1], 375};
template <const Rejilla555& R, Patron Clave, int Top, int C, int Bajada = BajadasClave[C - 1]>
inline constexpr Control BotonClave{tipo::BotonListaConMarco, ConNumero<"pic" + Clave + "#", C>, "",
                                    R.izquierdas[C - 1] + R.anchos[C - 1] - DentroBoton[C - 1], Top + Bajada,
                                    AnchoBoton, AltoBoton};

// Each column's key box with its list button.
template <const Rejilla555& R, Patron Clave, int Top, const int (&Bajadas)[5] = BajadasClave>
inline constexpr auto Claves = PorLinea<1, 5>([]<int C> {
  return std::to_array<Control>({BotonClave<R, Clave, Top, C, Bajadas[C - 1]>, CajaClave<R, Clave, Top, C>});
});

// Column C's box of each stem of `Raices`, one row after another from `Top`,
// `Paso` apart and `Alto` high.
template <const Rejilla555& R, int C, int Top, int Paso, int Alto, Patron... Raices>
inline constexpr auto CajasColumna = [] {
  int fila = 0;
  return std::to_array<Control>({{tipo::Numerica<9>, ConNumero<"cnu" + Raices + "#", C>, ConNumero<Raices + "#", C>,
                                  R.izquierdas[C - 1], Top + Paso * fila++, R.anchos[C - 1], Alto}...});
}();

// The boxes of each column in turn.
template <const Rejilla555& R, int Top, int Paso, int Alto, Patron... Raices>
inline constexpr auto Cajas =
    PorLinea<1, 5>([]<int C> { return CajasColumna<R, C, Top, Paso, Alto, Raices...>; });

// The labels of the difference row of stem `Diferencia` at `top`.
template <const Rejilla555& R, Patron Diferencia, int Top>
inline constexpr auto Diferencias = PorLinea<1, 5>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lbl" + Diferencia + "#", C>,
                                  ConNumero<Diferencia + "#", C>, R.izquierdas[C - 1], Top, R.anchos[C - 1], 255}});
});

// The column headings, strings 277 to 281.
template <const Rejilla555& R>
inline constexpr auto Encabezados = PorLinea<1, 5>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lblPro#", C>, "", R.izquierdas[C - 1], TopEncabezados,
                                  R.anchos[C - 1], 195, 276 + C}});
});

// The bottom row of every page: save, the tabs of the raw materials, the
// products in process and the finished products, cancel.
inline constexpr int TopBotones = 6585;
inline constexpr Control BotonGuardar{tipo::BotonAceptar, "picGuardar", "", 780, TopBotones, 1575, 285, 28};
inline constexpr Control Pestanas[] = {
    {tipo::BotonDatos, "picPM", "", 2655, TopBotones, 1950, 285, 287},
    {tipo::BotonDatos, "picPPE", "", 4650, TopBotones, 1950, 285, 294},
    {tipo::BotonDatos, "picPE", "", 6645, TopBotones, 1950, 285, 295},
};
inline constexpr Control BotonCancelar{tipo::BotonCancelar, "picCancelar", "", 8955, TopBotones, 1575, 285, 29};
inline constexpr auto Botones = Unir(std::to_array({BotonGuardar}), Pestanas, std::to_array({BotonCancelar}));
// The raw materials are page 0, the products in process page 1, the finished products page 2.
// The raw materials' own tab takes the focus and does nothing.
inline constexpr BotonPagina BotonesMaterias[] = {{"picPM", BotonPagina::SoloFoco}, {"picPPE", 1}, {"picPE", 2}};
inline constexpr BotonPagina BotonesEnProceso[] = {{"picPM", 0}, {"picPPE", BotonPagina::EstaPagina}, {"picPE", 2}};
inline constexpr BotonPagina BotonesElaborados[] = {{"picPM", 0}, {"picPPE", 1}, {"picPE", BotonPagina::EstaPagina}};

}  // namespace pagina555
