#pragma once

#include "production/PaginaProduccion.h"
#include "servicios/TablasConstantes.h"

// What the two pages of model 553 (before 2009 and from 2009) share: four
// box columns, the first two a product's real and pure-alcohol volumes and
// the last two the next product's; on column page 2 they show the record's
// columns 5 to 8.
namespace pagina553 {

inline constexpr int Izquierdas[] = {5430, 6855, 8490, 9915};
inline constexpr int AnchoCaja = 1440, AltoCaja = 285;
// The rule left of the boxes stands MargenRaya before them; the row captions
// take the room left of it, on one line in either language; the letters of
// their groups stand before them.
inline constexpr int MargenRaya = 135;
inline constexpr int IzquierdaRotulo = 420, AnchoRotulo = Izquierdas[0] - MargenRaya - IzquierdaRotulo,
                     IzquierdaLetra = 120;
// Rows of boxes go AltoFila apart, a rule between each two.
inline constexpr int AltoFila = 405;
inline constexpr int DerechaRejilla = Izquierdas[3] + AnchoCaja;

// The top of row r (from 1).
constexpr int TopFila(int r) { return 960 + AltoFila * (r - 1); }
// The top of the rule under row r.
constexpr int TopRaya(int r) { return TopFila(r) + AltoCaja + (AltoFila - AltoCaja) / 2; }

// A letter of a group of rows, left of their captions, beside row `fila`.
constexpr Control Letra(const char* nombre, int fila, const char* letra) {
  return {tipo::Etiqueta, nombre, "", IzquierdaLetra, TopFila(fila) + 30, 300, 195, letra};
}
// The difference row's formula under its caption, spelt by the page from its letters.
template <int Fila>
inline constexpr Control Formula{tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo, TopFila(Fila) + 150, AnchoRotulo, 180};

// The row of a stem at row `Numero`: its caption (string `Rotulo`) and its four boxes.
template <Patron Raiz, int Numero, int Rotulo>
inline constexpr auto Fila = Unir(
    std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lbl" + Raiz, 0>, "", IzquierdaRotulo, TopFila(Numero) + 30,
                             AnchoRotulo, AltoCaja, Rotulo}}),
    PorLinea<1, 4>([]<int C> {
      return std::to_array<Control>({{tipo::Numerica<9>, ConNumero<"cnu" + Raiz + "#", C>, ConNumero<Raiz + "#", C>,
                                      Izquierdas[C - 1], TopFila(Numero), AnchoCaja, AltoCaja}});
    }));

// The difference row at row `Numero`: its caption (the formula goes under it) and the four difference labels.
template <int Numero>
inline constexpr auto Diferencias = Unir(
    std::to_array<Control>(
        {{tipo::Etiqueta, "lblDIFER", "", IzquierdaRotulo, TopFila(Numero) - 45, AnchoRotulo, 180, 257}}),
    PorLinea<1, 4>([]<int C> {
      return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lblDIFER#", C>, ConNumero<"DIFER#", C>,
                                      Izquierdas[C - 1], TopFila(Numero), AnchoCaja, AltoCaja}});
    }));

// The rules of a grid of `Filas` rows: one under each row but the last, those
// under the rows `Grupos` ends a group of also across the letters; one left of
// the boxes and one between the two products.
template <int Filas, int... Grupos>
inline constexpr auto Rayas = Unir(
    PorLinea<1, Filas - 1>([]<int R> {
      constexpr int izquierda = ((R == Grupos) || ...) ? IzquierdaLetra : IzquierdaRotulo;
      return std::to_array<Control>(
          {{tipo::Forma, ConNumero<"linFila#", R>, "", izquierda, TopRaya(R), DerechaRejilla - izquierda, 15}});
    }),
    std::to_array<Control>({
        {tipo::Forma, "linRotulos", "", Izquierdas[0] - MargenRaya, TopFila(1) - 60, 15, TopRaya(Filas) - TopFila(1)},
        {tipo::Forma, "linProductos", "", (Izquierdas[1] + AnchoCaja + Izquierdas[2]) / 2, TopFila(1) - 60, 15,
         TopRaya(Filas) - TopFila(1)},
    }));

// The headings over the four box columns; each product's title starts a little left of its boxes.
inline constexpr Control Encabezados[] = {
    {tipo::Etiqueta, "lblPRODUCTOS", "", Izquierdas[0], 330, DerechaRejilla - Izquierdas[0], 195, 259},
    {tipo::Etiqueta, "lblTitulo1", "", Izquierdas[0] - 60, 525, 2865, 195, 264},
    {tipo::Etiqueta, "lblTitulo2", "", Izquierdas[2] - 30, 525, 2865, 195, 265},
    {tipo::Etiqueta, "lblPro1", "", Izquierdas[0], 720, AnchoCaja, 195, 262},
    {tipo::Etiqueta, "lblPro2", "", Izquierdas[1], 720, AnchoCaja, 195, 263},
    {tipo::Etiqueta, "lblPro3", "", Izquierdas[2], 720, AnchoCaja, 195, 262},
    {tipo::Etiqueta, "lblPro4", "", Izquierdas[3], 720, AnchoCaja, 195, 263},
};

// The buttons at `Top`, in their tab order: next columns, previous columns, save, cancel.
inline constexpr Partes PartesAdelante{"imgAdelante", "lblAdelante", "shpBoton2"};
inline constexpr Partes PartesAtras{"imgAtras", "lblAtras", "shpBoton1"};
template <int Top>
inline constexpr Control Botones[] = {
    {tipo::BotonPosteriores, "picAdelante", "", 5895, Top, 2565, 285, 261, nullptr, &PartesAdelante},
    {tipo::BotonAnteriores, "picAtras", "", 3060, Top, 2565, 285, 260, nullptr, &PartesAtras},
    {tipo::BotonAceptar, "picGuardar", "", 960, Top, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", 9015, Top, 1575, 285, 29},
};

// The titles of the column pages: products 60 and 61, then 62 and 63.
inline constexpr int Titulos1[] = {264, 266}, Titulos2[] = {265, 267};
inline constexpr TituloPaginado Titulos[] = {{"lblTitulo1", Titulos1}, {"lblTitulo2", Titulos2}};
inline constexpr Paginado Columnas{4, 2, Titulos};

}  // namespace pagina553
