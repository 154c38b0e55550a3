#pragma once

#include "production/ColumnasCodigos.h"
#include "production/PaginaProduccion.h"
#include "servicios/TablasConstantes.h"
#include "ventanas/Selector.h"

// What the three pages of model 554 share: the grid of six coded columns with
// the receptions last, the difference band, the headings, the buttons and the code lists.
namespace pagina554 {

// Rows of boxes go AltoFila apart: a caption may take two lines; AltoFilaLarga
// for three; AltoFilaCorta where the captions fit.
inline constexpr int AltoCaja = 375, AltoFila = 405, AltoFilaLarga = 540, AltoFilaCorta = 360;
inline constexpr int IzquierdaRotulo = 120, AnchoRotulo = 2280, IzquierdaLetra = 2430, AnchoLetra = 330;
inline constexpr int TopTitulo = 45, TopEncabezados = 285, TopClaves = 510;
inline constexpr int AnchoPagina = 11610, AltoPagina = 6690;

// The top of amount row r (from 1) under the key row, rows `alto` apart.
constexpr int TopFila(int r, int alto = AltoFila) { return TopClaves + 360 + alto * (r - 1); }
template <int Alto>
constexpr int TopCada(int r) {
  return TopFila(r, Alto);
}

inline constexpr columnas::Rejilla rejilla{.izquierdas = {2790, 4245, 5670, 7095, 8520, 9945},
                                          .anchos = {1470, 1440, 1440, 1440, 1440, 1470},
                                          .topEncabezados = TopEncabezados,
                                          .topClaves = TopClaves,
                                          .altoClave = AltoCaja,
                                          .altoCaja = AltoCaja,
                                          .izquierdaRotulo = IzquierdaRotulo,
                                          .anchoRotulo = AnchoRotulo,
                                          .izquierdaLetra = IzquierdaLetra,
                                          .anchoLetra = AnchoLetra,
                                          .dentroBoton = {315, 300, 300, 300, 300, 315}};
inline constexpr const int (&Izquierdas)[6] = rejilla.izquierdas;
inline constexpr const int (&Anchos)[6] = rejilla.anchos;

// The grid whose key boxes stand last in the tab order: Tab goes from a key's button to its column's boxes.
inline constexpr columnas::Rejilla rejillaClavesAlFinal = [] {
  columnas::Rejilla r = rejilla;
  r.clavesAlFinal = true;
  return r;
}();

// The columns of grid `R` with an amount box for each stem of `Raices` in
// rows 1, 2 ... (row r at `Top`(r)) and the receptions at `TopRecepciones`.
template <const columnas::Rejilla& R, int (*Top)(int), Patron Clave, Patron Recepciones, int TopRecepciones,
          Patron... Raices>
inline constexpr auto ColumnasDe = []<std::size_t... I>(std::index_sequence<I...>) {
  return columnas::Columnas<R, Clave, columnas::Fila{Raices, Top(int(I) + 1)}...,
                            columnas::Fila{Recepciones, TopRecepciones}>;
}(std::make_index_sequence<sizeof...(Raices)>());
template <int (*Top)(int), Patron Clave, Patron Recepciones, int TopRecepciones, Patron... Raices>
inline constexpr auto Columnas = ColumnasDe<rejilla, Top, Clave, Recepciones, TopRecepciones, Raices...>;

// The difference row of stem `Diferencia` at `top`: a grey band across the
// page, its caption and letter standing on it, and the row's labels.
template <Patron Diferencia, int Top>
inline constexpr auto Diferencias = Unir(
    std::to_array<Control>({{tipo::Panel, "shpDIFER", "", 15, Top - 45, Izquierdas[5] + Anchos[5] + 90, 345}}),
    columnas::Diferencias<rejilla, Diferencia, Top>);

// The column headings, strings `Primera` to `Primera` + 5.
template <int Primera>
inline constexpr auto Encabezados = PorLinea<1, 6>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lblPro#", C>, "", Izquierdas[C - 1], TopEncabezados,
                                  Anchos[C - 1], 195, Primera + C - 1}});
});

// The caption of the row at `top` and the letter of a group of rows beside it.
constexpr Control Rotulo(const char* nombre, int top, int cadena) {
  return columnas::Rotulo<rejilla>(nombre, top, cadena);
}
constexpr Control Letra(const char* nombre, int top, const char* letra) {
  return columnas::Letra<rejilla>(nombre, top, letra);
}

using columnas::PartesAdelante;
using columnas::PartesAtras;
// The buttons at `Top`, left to right: save, the raw materials, the alcohol movement,
// cancel; the one that names the page shown is disabled.
template <int Top = 6345>
inline constexpr Control Guardar{tipo::ConMarco<tipo::BotonAceptar>, "picGuardar", "", 960, Top, 1575, 285, 28};
template <int Top = 6345>
inline constexpr Control Atras{tipo::ConMarco<tipo::BotonAnteriores>, "picAtras", "", 3060, Top, 2565, 285, 287, nullptr, &PartesAtras};
template <int Top = 6345>
inline constexpr Control Adelante{tipo::ConMarco<tipo::BotonPosteriores>, "picAdelante",  "", 5895, Top, 2565, 285, 288,
                                  nullptr,         &PartesAdelante};
template <int Top = 6345>
inline constexpr Control Cancelar{tipo::ConMarco<tipo::BotonCancelar>, "picCancelar", "", 9015, Top, 1575, 285, 29};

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

// Tab goes down each column from its list button; on the raw materials
// through its key box first. Then the raw materials' buttons: the alcohol
// movement, save, cancel; the alcohol movement's: the raw materials, save,
// cancel, its key boxes never.
inline constexpr const char* BotonesFocoMaterias[] = {"picAdelante", "picGuardar", "picCancelar"};
inline constexpr const char* BotonesFocoAlcohol[] = {"picAtras", "picGuardar", "picCancelar"};
inline constexpr OrdenFoco FocoMaterias{ClavesFoco::TrasBoton, BotonesFocoMaterias};
inline constexpr OrdenFoco FocoAlcohol{ClavesFoco::Fuera, BotonesFocoAlcohol};

}  // namespace pagina554
