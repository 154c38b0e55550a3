#pragma once

#include "selfassessment/VentanaAutoliquidacion.h"

// The rows of tax lines 1 to N whose epigraph the record holds, line K at
// 2250 + 375 (K - 1) twips: the line's number, its epigraph and rate as
// labels, its base and its quota in amount boxes of kind `Caja`. The names
// carry the model: "cnuBL562_1".
template <Patron Modelo, int N, Fabrica Caja>
inline constexpr auto ControlesLineasFijas = PorLinea<1, N>([]<int K> {
  constexpr int y = 2250 + 375 * (K - 1);
  return std::to_array<Control>({
      {tipo::Etiqueta, ConNumero<"lblLinea#", K>, "", 240, y + 30, 300, 225, ConNumero<"#", K>},
      {tipo::Etiqueta, ConNumero<Patron("lblEpigrafe") + Modelo + "_#", K>, ConNumero<"EPI#", K>, 600, y + 30, 1000,
       225},
      {tipo::Etiqueta, ConNumero<Patron("lblTipo") + Modelo + "_#", K>, ConNumero<"TIPO#", K>, 1700, y + 30, 1500, 225},
      {Caja, ConNumero<Patron("cnuBL") + Modelo + "_#", K>, ConNumero<"BASEIMP#", K>, 3300, y, 2700, 285},
      {Caja, ConNumero<Patron("cnuCuota") + Modelo + "_#", K>, ConNumero<"CUOTA#", K>, 6100, y, 2700, 285},
  });
});
