#pragma once

#include "production/PaginaProduccion.h"
#include "servicios/TablasConstantes.h"
#include "ventanas/Selector.h"

// What the two pages of model 557 share: six columns, each a code (its key
// box and its list button) over its amount boxes, in the tab order column by
// column; the row captions and the letters at the left, the difference row
// and the buttons below.
namespace pagina557 {

// The places of a page's grid, in twips.
struct Rejilla {
  int izquierdas[6];
  int anchos[6];
  int topEncabezados, topClaves, altoClave, altoCaja;
  int izquierdaRotulo, anchoRotulo, izquierdaLetra;
};
inline constexpr int AnchoLetra = 315, AltoEtiqueta = 255;
// The list button at the right end of its key box.
inline constexpr int AnchoBoton = 225, AltoBoton = 195;
// Rows of boxes go AltoFila apart: a caption may take two lines.
inline constexpr int AltoFila = 405;

// A row of amount boxes: the stem of its fields and the top of its boxes.
struct Fila {
  Patron raiz;
  int top;
};

// Column C: its list button "pic" + `Clave` + C, its key box, then an amount box for each row.
template <const Rejilla& R, Patron Clave, Fila... F>
inline constexpr auto Columnas = PorLinea<1, 6>([]<int C> {
  constexpr int x = R.izquierdas[C - 1], ancho = R.anchos[C - 1];
  return std::to_array<Control>({
      {tipo::BotonLista, ConNumero<"pic" + Clave + "#", C>, "", x + ancho - AnchoBoton,
       R.topClaves + (R.altoClave - AltoBoton) / 2, AnchoBoton, AltoBoton},
      {tipo::CajaTexto, ConNumero<"txt" + Clave + "#", C>, ConNumero<Clave + "#", C>, x, R.topClaves,
       ancho - AnchoBoton, R.altoClave},
      {tipo::Numerica<9>, ConNumero<"cnu" + F.raiz + "#", C>, ConNumero<F.raiz + "#", C>, x, F.top, ancho,
       R.altoCaja}...,
  });
});

// The labels of the difference row of stem `Diferencia` at `Top`.
template <const Rejilla& R, Patron Diferencia, int Top>
inline constexpr auto Diferencias = PorLinea<1, 6>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lbl" + Diferencia + "#", C>,
                                  ConNumero<Diferencia + "#", C>, R.izquierdas[C - 1], Top, R.anchos[C - 1],
                                  AltoEtiqueta}});
});

// The column headings, strings `Primera` to `Primera` + 5, centred over their columns.
template <const Rejilla& R, int Primera>
inline constexpr auto Encabezados = PorLinea<1, 6>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lblPro#", C>, "",
                                  R.izquierdas[C - 1] + (R.anchos[C - 1] - 1320) / 2, R.topEncabezados, 1320, 195,
                                  Primera + C - 1}});
});

// The caption of the row whose boxes stand at `top`: a long one takes two lines.
template <const Rejilla& R>
constexpr Control Rotulo(const char* nombre, int top, int cadena) {
  return {tipo::Etiqueta, nombre, "", R.izquierdaRotulo, top, R.anchoRotulo, R.altoCaja, cadena};
}
// The letter of a group of rows, beside the row at `top`; the same in both languages.
template <const Rejilla& R>
constexpr Control Letra(const char* nombre, int top, const char* letra) {
  return {tipo::Etiqueta, nombre, "", R.izquierdaLetra, top + (R.altoCaja - AltoEtiqueta) / 2, AnchoLetra,
          AltoEtiqueta, letra};
}

// The buttons at `Top`, left to right: save, the raw materials, the spirits
// movement, cancel; the one that names the page shown is disabled.
inline constexpr Partes PartesAtras{"imgAtras", "lblAtras", "shpBoton1"};
inline constexpr Partes PartesAdelante{"imgAdelante", "lblAdelante", "shpBoton2"};
template <int Top>
inline constexpr Control Guardar{tipo::BotonAceptar, "picGuardar", "", 990, Top, 1575, 285, 28};
template <int Top>
inline constexpr Control Atras{tipo::BotonAnteriores, "picAtras", "", 3105, Top, 2565, 285, 287, nullptr, &PartesAtras};
template <int Top>
inline constexpr Control Adelante{tipo::BotonPosteriores, "picAdelante", "", 5940, Top, 2565, 285, 288,
                                  nullptr, &PartesAdelante};
template <int Top>
inline constexpr Control Cancelar{tipo::BotonCancelar, "picCancelar", "", 9060, Top, 1575, 285, 29};

// The raw materials' codes (kind PM) and the spirits' codes (kind BD), each
// refused with "Esta clave ya está siendo usada en la declaración" (343)
// titled "Clave duplicada" (344) when another column holds it.
inline constexpr const char* TiposMaterias[] = {"PM"};
inline constexpr const char* TiposBebidas[] = {"BD"};
inline constexpr CodigosPagina Materias{"PM_MATERIA", "PM_EXINI", 6, {"557", TiposMaterias, false, 343, 344}};
inline constexpr CodigosPagina Bebidas{"MB_CLAVE", "MB_EXINI", 6, {"557", TiposBebidas, false, 343, 344}};

// The raw materials are page 0, the spirits movement page 1.
inline constexpr BotonPagina BotonesMaterias[] = {{"picAtras", BotonPagina::EstaPagina}, {"picAdelante", 1}};
inline constexpr BotonPagina BotonesBebidas[] = {{"picAtras", 0}, {"picAdelante", BotonPagina::EstaPagina}};

}  // namespace pagina557
