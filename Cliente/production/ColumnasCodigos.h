#pragma once

#include "production/PaginaProduccion.h"
#include "servicios/TablasConstantes.h"

// The grid of a page whose six columns each take a code: a key box with its
// list button over the column's amount boxes, in the tab order column by
// column; the row captions and the letters at the left, the difference row's
// labels. Each page gives its places in a `Rejilla`.
namespace columnas {

// The places of a page's grid, in twips.
struct Rejilla {
  int izquierdas[6];
  int anchos[6];
  int topEncabezados, topClaves, altoClave, altoCaja;
  int izquierdaRotulo, anchoRotulo, izquierdaLetra;
  int anchoLetra = 315;
  // The key boxes stand last in the tab order, column 6 first (ClavesAlFinal), not in their columns.
  bool clavesAlFinal = false;
  // How far left of its key box's right end each list button starts: the
  // button lies over the end of a box as wide as its column. 0: the box
  // stops where its button starts.
  int dentroBoton[6] = {};
};
inline constexpr int AltoEtiqueta = 255;
// The list button at the right end of its key box.
inline constexpr int AnchoBoton = 225, AltoBoton = 195;

// A row of amount boxes: the stem of its fields and the top of its boxes.
struct Fila {
  Patron raiz;
  int top;
};

// The key box of column C.
template <const Rejilla& R, Patron Clave, int C>
inline constexpr Control CajaClave{tipo::CajaTexto, ConNumero<"txt" + Clave + "#", C>, ConNumero<Clave + "#", C>,
                                   R.izquierdas[C - 1], R.topClaves,
                                   R.anchos[C - 1] - (R.dentroBoton[C - 1] ? 0 : AnchoBoton), R.altoClave};

// Column C: its list button "pic" + `Clave` + C, its key box (unless the
// grid puts the key boxes last), then an amount box for each row.
template <const Rejilla& R, Patron Clave, Fila... F>
inline constexpr auto Columnas = PorLinea<1, 6>([]<int C> {
  constexpr int x = R.izquierdas[C - 1], ancho = R.anchos[C - 1];
  constexpr int dentro = R.dentroBoton[C - 1] ? R.dentroBoton[C - 1] : AnchoBoton;
  constexpr Control boton{tipo::BotonListaConMarco, ConNumero<"pic" + Clave + "#", C>, "", x + ancho - dentro,
                          R.topClaves + (R.altoClave - AltoBoton) / 2, AnchoBoton, AltoBoton};
  constexpr auto cajas = std::to_array<Control>(
      {{tipo::Numerica<9>, ConNumero<"cnu" + F.raiz + "#", C>, ConNumero<F.raiz + "#", C>, x, F.top, ancho,
        R.altoCaja}...});
  if constexpr (R.clavesAlFinal) return Unir(std::to_array({boton}), cajas);
  else return Unir(std::to_array({boton, CajaClave<R, Clave, C>}), cajas);
});

// The key boxes of a grid that puts them last, column 6 first.
template <const Rejilla& R, Patron Clave>
inline constexpr auto ClavesAlFinal = PorLinea<1, 6>([]<int C> { return std::to_array({CajaClave<R, Clave, 7 - C>}); });

// The labels of the difference row of stem `Diferencia` at `Top`.
template <const Rejilla& R, Patron Diferencia, int Top>
inline constexpr auto Diferencias = PorLinea<1, 6>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lbl" + Diferencia + "#", C>,
                                  ConNumero<Diferencia + "#", C>, R.izquierdas[C - 1], Top, R.anchos[C - 1],
                                  AltoEtiqueta}});
});

// The caption of the row whose boxes stand at `top`: a long one takes two lines.
template <const Rejilla& R>
constexpr Control Rotulo(const char* nombre, int top, int cadena) {
  return {tipo::Etiqueta, nombre, "", R.izquierdaRotulo, top, R.anchoRotulo, R.altoCaja, cadena};
}
// The letter of a group of rows, beside the row at `top`; the same in both languages.
template <const Rejilla& R>
constexpr Control Letra(const char* nombre, int top, const char* letra) {
  return {tipo::Etiqueta, nombre, "", R.izquierdaLetra, top + (R.altoCaja - AltoEtiqueta) / 2, R.anchoLetra,
          AltoEtiqueta, letra};
}

// A thin rule of a page, in twips: from (x, y), `largo` long, across or down.
struct Raya {
  int x, y, largo;
  bool vertical = false;
};
// The rules of `R` as line shapes "linRaya1", "linRaya2" ...
template <const auto& R>
inline constexpr auto Rayas = PorLinea<1, int(std::size(R))>([]<int C> {
  constexpr Raya r = R[C - 1];
  return std::to_array<Control>({{tipo::Forma, ConNumero<"linRaya#", C>, "", r.x, r.y, r.vertical ? 15 : r.largo,
                                  r.vertical ? r.largo : 15}});
});

// The parts of the buttons that go to the page before and the page after.
inline constexpr Partes PartesAtras{"imgAtras", "lblAtras", "shpBoton1"};
inline constexpr Partes PartesAdelante{"imgAdelante", "lblAdelante", "shpBoton2"};

}  // namespace columnas
