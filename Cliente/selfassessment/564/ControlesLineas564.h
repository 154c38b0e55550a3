#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// Both 564 windows draw their tax lines in the frame "fra564", whose corner
// stands at (X, Y) on the window; places in twips on the window.

// The headings of the tax lines, at Arriba in the frame: epigraph from 1605,
// base from 2850, rate from 4995, quota from 7470.
template <int X, int Y, int Arriba>
inline constexpr auto TitulosLineas564 = std::to_array<Control>({
    {tipo::Etiqueta, "lblEpigrafe", "", X + 1605, Y + Arriba, 1200, 225, 19},
    {tipo::Etiqueta, "lblBaseLiq", "", X + 2850, Y + Arriba, 2100, 225, 23},
    {tipo::Etiqueta, "lblTipo", "", X + 4995, Y + Arriba, 1700, 225, 10},
    {tipo::Etiqueta, "lblCuota", "", X + 7470, Y + Arriba, 2000, 225, 176},
});

// Tax lines Desde to Hasta, line K at Primera + 240 (K - 1) in the frame: the
// line's number, its epigraph box with the button that opens the epigraph
// list over its right end, its base, its rate and its quota.
template <int X, int Y, int Primera, int Desde, int Hasta>
inline constexpr auto ControlesLineas564 = PorLinea<Desde, Hasta>([]<int K> {
  constexpr int y = Y + Primera + 240 * (K - 1);
  return std::to_array<Control>({
      {tipo::Etiqueta, ConNumero<"lblLinea#", K>, "", X + 1185, y + 15, 285, 225, ConNumero<"#", K>},
      {tipo::CajaTexto, ConNumero<"txtEpigrafe564_#", K>, ConNumero<"EPI#", K>, X + 1470, y, 1365, 240},
      {tipo::BotonLista, ConNumero<"picEpi#", K>, "", X + 2565, y + 15, 255, 210},
      {tipo::Numerica<13>, ConNumero<"cnuBL564_#", K>, ConNumero<"BASEIMP#", K>, X + 2820, y, 2190, 240},
      {tipo::Etiqueta, ConNumero<"lblTipo564_#", K>, ConNumero<"TIPO#", K>, X + 4965, y + 15, 1725, 225},
      {tipo::Numerica<13>, ConNumero<"cnuCuota564_#", K>, ConNumero<"CUOTA#", K>, X + 6705, y, 2055, 240},
  });
});

// Their epigraph cells: Delete empties the line. The list of a line below
// the seventh opens at the height of line 7, so that it ends inside the lines.
template <int Desde, int Hasta>
inline constexpr auto CeldasLineas564 = PorLinea<Desde, Hasta>([]<int K> {
  return std::to_array<CeldaCodigo>({{ConNumero<"txtEpigrafe564_#", K>, ConNumero<"picEpi#", K>, true,
                                      {ConNumero<"cnuCuota564_#", K>, ConNumero<"cnuBL564_#", K>},
                                      K > 7 ? "picEpi7" : nullptr}});
});
