#pragma once

#include "production/ColumnasCodigos.h"
#include "production/PaginaProduccion.h"
#include "servicios/TablasConstantes.h"
#include "ventanas/Selector.h"

// What the pages of the stock accounts (570, 580 before 2009 and from 2009)
// share: one column per product, headed by its heading and its epigraph box
// with the button that opens the epigraph list, the amount boxes of the
// rows below, the difference labels, and the caption and letter of each
// row at the left.
namespace existencias {

// The places of a page's columns and captions, in twips.
struct Geometria {
  int izquierdas[6];
  int anchos[6];
  int altoCaja;
  int izquierdaRotulo, anchoRotulo, izquierdaLetra;
  int topTitulo, topEpigrafe, altoEpigrafe;
  // The lefts and top of the epigraph boxes' buttons (0: at the box's
  // right end, centred on its height).
  int izquierdasBoton[6] = {};
  int topBoton = 0;
  // The lefts of the column headings, 1320 wide.
  int izquierdasTitulo[6] = {};
  // The height of the difference labels.
  int altoDiferencia = 255;
};

template <const Geometria& G, int C>
inline constexpr int IzquierdaBoton =
    G.izquierdasBoton[C - 1] ? G.izquierdasBoton[C - 1] : G.izquierdas[C - 1] + G.anchos[C - 1] - 255;
template <const Geometria& G>
inline constexpr int TopBoton = G.topBoton ? G.topBoton : G.topEpigrafe + (G.altoEpigrafe - 195) / 2;

// A row of amounts: the stem of its fields and the top of its boxes.
using columnas::Fila;

// Column C: its heading (string 277 + C - 1), the button of its epigraph
// box, and its amount boxes row by row, in that tab order.
template <const Geometria& G, int C, Fila... F>
inline constexpr auto Columna = Unir(
    std::to_array<Control>({
        {tipo::Etiqueta, ConNumero<"lblPro#", C>, "", G.izquierdasTitulo[C - 1], G.topTitulo, 1320, 165, 276 + C},
        {tipo::BotonListaConMarco, ConNumero<"picEPIG#", C>, "", IzquierdaBoton<G, C>, TopBoton<G>, 225, 195},
    }),
    std::to_array<Control>({{tipo::Numerica<9>, ConNumero<"cnu" + F.raiz + "#", C>, ConNumero<F.raiz + "#", C>,
                             G.izquierdas[C - 1], F.top, G.anchos[C - 1], G.altoCaja}...}));

// The epigraph box of column C.
template <const Geometria& G, int C>
inline constexpr auto Epigrafe = std::to_array<Control>({{tipo::CajaTexto, ConNumero<"txtEPIG#", C>,
                                                          ConNumero<"EPIG#", C>, G.izquierdas[C - 1], G.topEpigrafe,
                                                          G.anchos[C - 1], G.altoEpigrafe}});

// Columns 1 to N.
template <const Geometria& G, int N, Fila... F>
inline constexpr auto Columnas = PorLinea<1, N>([]<int C> { return Columna<G, C, F...>; });

// The epigraph boxes of columns N back to 1, last in the page's tab order:
// Tab goes from a column's last box to the next column's button.
template <const Geometria& G, int N>
inline constexpr auto Epigrafes = PorLinea<1, N>([]<int C> { return Epigrafe<G, N + 1 - C>; });

// The caption of a row: its label "lbl" + stem, string `Id`, at `Top`, as
// high as the row's boxes unless `alto` says otherwise, `recorte` narrower
// at each end.
struct Rotulo {
  Patron raiz;
  int top;
  int id;
  int alto = 0;
  int recorte = 0;
};
template <const Geometria& G, Rotulo... R>
inline constexpr auto Rotulos = std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lbl" + R.raiz, 0>, "",
                                                         G.izquierdaRotulo + R.recorte, R.top,
                                                         G.anchoRotulo - 2 * R.recorte,
                                                         R.alto ? R.alto : G.altoCaja, R.id}...});

// The difference row at `Top`: the labels of columns 1 to N.
template <const Geometria& G, int N, int Top>
inline constexpr auto Diferencias = PorLinea<1, N>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lblDIFER#", C>, ConNumero<"DIFER#", C>,
                                  G.izquierdas[C - 1], Top, G.anchos[C - 1], G.altoDiferencia}});
});

// The width of the letters' labels, which start 45 left of the design's: the
// bracket at a label's right end keeps its place and stands two clear pixels
// from the letter centred in the label.
inline constexpr int AnchoLetra = 345;

// A letter that names a term of the difference beside the row at `top`, as
// high as the row's boxes unless `alto` says otherwise: the same in both languages.
template <const Geometria& G>
constexpr Control Letra(const char* nombre, int top, const char* letra, int alto = 0) {
  return {tipo::Etiqueta, nombre, "", G.izquierdaLetra, top, AnchoLetra, alto ? alto : G.altoCaja, letra};
}

// The captions in small bold type, grey, each centred in its label; the
// column headings dark blue.
inline constexpr LetraRotulos LetraPagina{{}, 2, "lblPro", true};

using columnas::Raya;
using columnas::Rayas;

// Tab goes down each column from its epigraph's button, then save and
// cancel, the epigraph boxes last.
inline constexpr const char* BotonesFoco[] = {"picGuardar", "picCancelar"};
inline constexpr OrdenFoco Foco{ClavesFoco::AlFinal, BotonesFoco};

// The epigraphs of the read database's list of a model.
inline constexpr const char* TiposEpigrafe[] = {"EP"};

// The columns 1 to `columnas`, each opened by an epigraph of the model's
// list picked into its box "txtEPIG" + n from the list "lsvEPIG"; an
// epigraph another column shows is refused with "Este epígrafe ya esta
// siendo usado en la declaración" (208) titled "Epígrafe duplicado" (207).
// The list's description column is `descripcion` twips wide, the list at
// most `anchoMaximo` (0: as wide as its columns).
constexpr CodigosPagina Codigos(const char* modelo, int columnas, int descripcion, int anchoMaximo = 0) {
  return {"EPIG", "EXINI", columnas, {modelo, TiposEpigrafe, false, 208, 207, descripcion, anchoMaximo}};
}

}  // namespace existencias
