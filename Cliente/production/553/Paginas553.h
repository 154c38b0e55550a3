#pragma once

#include "production/PaginaProduccion.h"
#include "servicios/TablasConstantes.h"

// What the two pages of model 553 (before 2009 and from 2009) share: four
// box columns, the first two a product's real and pure-alcohol volumes and
// the last two the next product's; on column page 2 they show the record's
// columns 5 to 8.
namespace pagina553 {

inline constexpr int Izquierdas[] = {4140, 5565, 7200, 8625};
inline constexpr int AnchoCaja = 1440, AltoCaja = 285;
// The row captions take the room left of the boxes, the letters of their groups before them.
inline constexpr int IzquierdaRotulo = 540, AnchoRotulo = 3465, IzquierdaLetra = 240;

// A letter of a group of rows, left of their captions, and the difference
// row's formula under its caption: the same in both languages.
constexpr Control Letra(const char* nombre, int top, const char* letra) {
  return {tipo::Etiqueta, nombre, "", IzquierdaLetra, top, 300, 195, letra};
}
constexpr Control Formula(int top, const char* formula) {
  return {tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo, top, AnchoRotulo, 195, formula};
}

// The row of a stem at `top`: its caption (string `rotulo`) and its four boxes.
template <Patron Raiz, int Top, int Rotulo>
inline constexpr auto Fila = Unir(
    std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lbl" + Raiz, 0>, "", IzquierdaRotulo, Top + 30, AnchoRotulo,
                             AltoCaja, Rotulo}}),
    PorLinea<1, 4>([]<int C> {
      return std::to_array<Control>(
          {{tipo::Numerica<9>, ConNumero<"cnu" + Raiz + "#", C>, ConNumero<Raiz + "#", C>, Izquierdas[C - 1], Top,
            AnchoCaja, AltoCaja}});
    }));

// The difference row at `top`: its caption, the formula under it and the four difference labels.
template <int Top>
inline constexpr auto Diferencias = Unir(
    std::to_array<Control>({{tipo::Etiqueta, "lblDIFER", "", IzquierdaRotulo, Top, AnchoRotulo, 195, 257}}),
    PorLinea<1, 4>([]<int C> {
      return std::to_array<Control>(
          {{tipo::Etiqueta, ConNumero<"lblDIFER#", C>, ConNumero<"DIFER#", C>, Izquierdas[C - 1], Top, AnchoCaja,
            AltoCaja}});
    }));

// The headings over the four box columns.
inline constexpr Control Encabezados[] = {
    {tipo::Etiqueta, "lblPRODUCTOS", "", 4140, 330, 5925, 195, 259},
    {tipo::Etiqueta, "lblTitulo1", "", 4140, 525, 2865, 195, 264},
    {tipo::Etiqueta, "lblTitulo2", "", 7200, 525, 2865, 195, 265},
    {tipo::Etiqueta, "lblPro1", "", 4140, 720, 1440, 195, 262},
    {tipo::Etiqueta, "lblPro2", "", 5565, 720, 1440, 195, 263},
    {tipo::Etiqueta, "lblPro3", "", 7200, 720, 1440, 195, 262},
    {tipo::Etiqueta, "lblPro4", "", 8625, 720, 1440, 195, 263},
};

// The buttons, in their tab order: next columns, previous columns, save, cancel.
inline constexpr Partes PartesAdelante{"imgAdelante", "lblAdelante", "shpBoton2"};
inline constexpr Partes PartesAtras{"imgAtras", "lblAtras", "shpBoton1"};
inline constexpr Control Botones[] = {
    {tipo::BotonPosteriores, "picAdelante", "", 5895, 6345, 2565, 285, 261, nullptr, &PartesAdelante},
    {tipo::BotonAnteriores, "picAtras", "", 3060, 6345, 2565, 285, 260, nullptr, &PartesAtras},
    {tipo::BotonAceptar, "picGuardar", "", 960, 6345, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", 9015, 6345, 1575, 285, 29},
};

// The titles of the column pages: products 60 and 61, then 62 and 63.
inline constexpr int Titulos1[] = {264, 266}, Titulos2[] = {265, 267};
inline constexpr TituloPaginado Titulos[] = {{"lblTitulo1", Titulos1}, {"lblTitulo2", Titulos2}};
inline constexpr Paginado Columnas{4, 2, Titulos};

}  // namespace pagina553
