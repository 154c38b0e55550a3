#pragma once

#include "production/ColumnasCodigos.h"
#include "production/PaginaProduccion.h"
#include "servicios/TablasConstantes.h"
#include "ventanas/Selector.h"

// What the two pages of model 557 share: the grid of six coded columns, its
// headings, the buttons below and the code lists.
namespace pagina557 {

using namespace columnas;

// Rows of boxes go AltoFila apart; a caption of two lines takes the small letter.
inline constexpr int AltoFila = 360;

// The column headings, strings `Primera` to `Primera` + 5, centred over their columns.
template <const Rejilla& R, int Primera>
inline constexpr auto Encabezados = PorLinea<1, 6>([]<int C> {
  return std::to_array<Control>({{tipo::Etiqueta, ConNumero<"lblPro#", C>, "",
                                  R.izquierdas[C - 1] + (R.anchos[C - 1] - 1320) / 2, R.topEncabezados, 1320, 195,
                                  Primera + C - 1}});
});

// The width of the letters' labels: the bracket at a label's right end
// stands two clear pixels from the letter centred in it.
inline constexpr int AnchoLetra = 330;

// The captions and letters in small bold grey type, centred; the column headings dark blue.
inline constexpr LetraRotulos Letra557{{}, 2, "lblPro", true};

// The grey band behind the difference row, from `Izquierda`, `Top` to `Alto`.
template <int Izquierda, int Top, int Ancho, int Alto>
inline constexpr Control Banda{tipo::Panel, "shpDIFER", "", Izquierda, Top, Ancho, Alto};

// The buttons at `Top`, left to right: save, the raw materials, the spirits
// movement, cancel; the one that names the page shown is disabled.
template <int Top>
inline constexpr Control Guardar{tipo::ConMarco<tipo::BotonAceptar>, "picGuardar", "", 990, Top, 1575, 285, 28};
template <int Top>
inline constexpr Control Atras{tipo::ConMarco<tipo::BotonAnteriores>, "picAtras", "", 3105, Top, 2565, 285, 287, nullptr, &PartesAtras};
template <int Top>
inline constexpr Control Adelante{tipo::ConMarco<tipo::BotonPosteriores>, "picAdelante", "", 5940, Top, 2565, 285, 288,
                                  nullptr, &PartesAdelante};
template <int Top>
inline constexpr Control Cancelar{tipo::ConMarco<tipo::BotonCancelar>, "picCancelar", "", 9060, Top, 1575, 285, 29};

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

// Tab goes down each column from its list button, then over the other
// page's button, cancel and save, the key boxes last.
inline constexpr const char* BotonesFocoMaterias[] = {"picAdelante", "picCancelar", "picGuardar", "picAtras"};
inline constexpr const char* BotonesFocoBebidas[] = {"picAtras", "picCancelar", "picGuardar", "picAdelante"};
inline constexpr OrdenFoco FocoMaterias{ClavesFoco::AlFinal, BotonesFocoMaterias};
inline constexpr OrdenFoco FocoBebidas{ClavesFoco::AlFinal, BotonesFocoBebidas};

}  // namespace pagina557
