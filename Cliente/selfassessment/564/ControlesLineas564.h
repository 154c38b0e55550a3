#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The headings of the 564 windows' tax lines: epigraph from 600, base from
// 1750, rate from 4550, quota from 6100.
inline constexpr Control TitulosLineas564[] = {
    {tipo::Etiqueta, "lblEpigrafe", "", 600, 1950, 1100, 225, 19},
    {tipo::Etiqueta, "lblBaseLiq", "", 1750, 1950, 2700, 225, 23},
    {tipo::Etiqueta, "lblTipo", "", 4550, 1950, 1500, 225, 10},
    {tipo::Etiqueta, "lblCuota", "", 6100, 1950, 2700, 225, 176},
};

// The rows of tax lines Desde to Hasta of the 564 windows, line K at 2250 +
// 300 (K - 1) twips: the line's number, its epigraph box and the button that
// opens the epigraph list, its base, its rate and its quota. Lines 1 to 12
// stand in both windows, lines 13 to 16 in the first layout's only.
template <int Desde, int Hasta>
inline constexpr auto ControlesLineas564 = PorLinea<Desde, Hasta>([]<int K> {
  constexpr int y = 2250 + 300 * (K - 1);
  return std::to_array<Control>({
      {tipo::Etiqueta, ConNumero<"lblLinea#", K>, "", 240, y + 30, 300, 225, ConNumero<"#", K>},
      {tipo::CajaTexto, ConNumero<"txtEpigrafe564_#", K>, ConNumero<"EPI#", K>, 600, y, 840, 285},
      {tipo::BotonLista, ConNumero<"picEpi#", K>, "", 1440, y, 240, 285},
      {tipo::Numerica<13>, ConNumero<"cnuBL564_#", K>, ConNumero<"BASEIMP#", K>, 1750, y, 2700, 285},
      {tipo::Etiqueta, ConNumero<"lblTipo564_#", K>, ConNumero<"TIPO#", K>, 4550, y + 30, 1450, 225},
      {tipo::Numerica<13>, ConNumero<"cnuCuota564_#", K>, ConNumero<"CUOTA#", K>, 6100, y, 2700, 285},
  });
});

// A 564 window: the head of every return window, the tax lines' headings, then its own rows.
template <class... Partes>
constexpr auto ConCabecera564(const Partes&... propios) {
  return Unir(CabeceraAutoliquidacion, TitulosLineas564, propios...);
}

// Their epigraph cells: Delete empties the line. The list of a line below
// the seventh opens at the height of line 7, so that it ends inside the lines.
template <int Desde, int Hasta>
inline constexpr auto CeldasLineas564 = PorLinea<Desde, Hasta>([]<int K> {
  return std::to_array<CeldaCodigo>({{ConNumero<"txtEpigrafe564_#", K>, ConNumero<"picEpi#", K>, true,
                                      {ConNumero<"cnuCuota564_#", K>, ConNumero<"cnuBL564_#", K>},
                                      K > 7 ? "picEpi7" : nullptr}});
});
