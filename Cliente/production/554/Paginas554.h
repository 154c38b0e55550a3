#pragma once

#include "production/PaginaProduccion.h"
#include "servicios/TablasConstantes.h"
#include "ventanas/Selector.h"

// What the three pages of model 554 share: six columns, each a code (its key
// box and its list button) over its amount boxes, in the tab order column by
// column; the row captions at the left, the difference row and the buttons.
namespace pagina554 {

inline constexpr int Izquierdas[] = {2790, 4245, 5670, 7095, 8520, 9945};
inline constexpr int Anchos[] = {1470, 1440, 1440, 1440, 1440, 1470};
// Rows of boxes go AltoFila apart: a caption may take two lines; AltoFilaLarga for three.
inline constexpr int AltoCaja = 375, AltoFila = 405, AltoFilaLarga = 540;
inline constexpr int IzquierdaRotulo = 120, AnchoRotulo = 2280, IzquierdaLetra = 2430, AnchoLetra = 330;
inline constexpr int TopTitulo = 45, TopEncabezados = 285, TopClaves = 510;
// The list button at the right end of its key box.
inline constexpr int AnchoBoton = 225, AltoBoton = 195;
inline constexpr int AnchoPagina = 11610, AltoPagina = 6690;

// The top of amount row r (from 1) under the key row, rows `alto` apart.
constexpr int TopFila(int r, int alto = AltoFila) { return TopClaves + 360 + alto * (r - 1); }

// Column C: its list button "pic" + `Clave` + C, its key box, then an amount
// box for each stem of `Raices` in rows 1, 2 ... (`Alto` apart) and the receptions at `TopRecepciones`.
template <int Alto, Patron Clave, Patron Recepciones, int TopRecepciones, Patron... Raices>
inline constexpr auto Columnas = PorLinea<1, 6>([]<int C> {
  constexpr int x = Izquierdas[C - 1], ancho = Anchos[C - 1];
  int fila = 0;
  return std::to_array<Control>({
      {tipo::BotonLista, ConNumero<"pic" + Clave + "#", C>, "", x + ancho - AnchoBoton, TopClaves + 90, AnchoBoton,
       AltoBoton},
      {tipo::CajaTexto, ConNumero<"txt" + Clave + "#", C>, ConNumero<Clave + "#", C>, x, TopClaves, ancho - AnchoBoton,
       AltoCaja},
      {tipo::Numerica<9>, ConNumero<"cnu" + Raices + "#", C>, ConNumero<Raices + "#", C>, x, TopFila(++fila, Alto), ancho,
       AltoCaja}...,
      {tipo::Numerica<9>, ConNumero<"cnu" + Recepciones + "#", C>, ConNumero<Recepciones + "#", C>, x, TopRecepciones,
       ancho, AltoCaja},
  });
});

// The difference row of stem `Diferencia` at `top`: a grey band across the
// page, its caption and letter standing on it, and the row's labels.
template <Patron Diferencia, int Top>
inline constexpr auto Diferencias = Unir(
    std::to_array<Control>({{tipo::Panel, "shpDIFER", "", 15, Top - 45, Izquierdas[5] + Anchos[5] + 90, 345}}),
    PorLinea<1, 6>([]<int C> {
      return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lbl" + Diferencia + "#", C>,
                                      ConNumero<Diferencia + "#", C>, Izquierdas[C - 1], Top, Anchos[C - 1], 255}});
    }));

// The column headings, strings `Primera` to `Primera` + 5.
template <int Primera>
inline constexpr auto Encabezados = PorLinea<1, 6>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lblPro#", C>, "", Izquierdas[C - 1], TopEncabezados,
                                  Anchos[C - 1], 195, Primera + C - 1}});
});

// The caption of the row at `top`, over the row's height: a long one takes two lines.
constexpr Control Rotulo(const char* nombre, int top, int cadena) {
  return {tipo::Etiqueta, nombre, "", IzquierdaRotulo, top, AnchoRotulo, AltoCaja, cadena};
}
// The letter of a group of rows, beside the row at `top`.
constexpr Control Letra(const char* nombre, int top, const char* letra) {
  return {tipo::Etiqueta, nombre, "", IzquierdaLetra, top + 60, AnchoLetra, 255, letra};
}

// The buttons at `Top`, left to right: save, the raw materials, the alcohol movement,
// cancel; the one that names the page shown is disabled.
inline constexpr Partes PartesAtras{"imgAtras", "lblAtras", "shpBoton1"};
inline constexpr Partes PartesAdelante{"imgAdelante", "lblAdelante", "shpBoton2"};
template <int Top = 6345>
inline constexpr Control Guardar{tipo::BotonAceptar, "picGuardar", "", 960, Top, 1575, 285, 28};
template <int Top = 6345>
inline constexpr Control Atras{tipo::BotonAnteriores, "picAtras", "", 3060, Top, 2565, 285, 287, nullptr, &PartesAtras};
template <int Top = 6345>
inline constexpr Control Adelante{tipo::BotonPosteriores, "picAdelante",  "", 5895, Top, 2565, 285, 288,
                                  nullptr,         &PartesAdelante};
template <int Top = 6345>
inline constexpr Control Cancelar{tipo::BotonCancelar, "picCancelar", "", 9015, Top, 1575, 285, 29};

// The raw materials' codes (kind PM) and the alcohol products' keys (kind MA,
// long descriptions on continuation rows), each refused with its own message
// when another column holds it.
inline constexpr const char* TiposMaterias[] = {"PM"};
inline constexpr const char* TiposAlcohol[] = {"MA"};
inline constexpr CodigosPagina Materias{"PM_MATERIA", "PM_EXINI", 6, {"554", TiposMaterias, false, 343, 344}};
inline constexpr CodigosPagina Alcohol{"MA_CLAVE", "MA_EXINI", 6, {"554", TiposAlcohol, true, 208, 207}};

// The raw-materials pages are page 0, the alcohol movement page 1.
inline constexpr BotonPagina BotonesMaterias[] = {{"picAtras", BotonPagina::EstaPagina}, {"picAdelante", 1}};
inline constexpr BotonPagina BotonesAlcohol[] = {{"picAtras", 0}, {"picAdelante", BotonPagina::EstaPagina}};

}  // namespace pagina554
