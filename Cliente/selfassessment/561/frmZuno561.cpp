/*
 * Describes the beer return window: six generated tax lines, then the totals, tied to the g561()
 * record. A quota is the product of base, rate and degree, with degree 0 counting as 1: a base of
 * 100 at rate 2 gives 1,000 for degree 5 but 200 for degree 0. The record adds up the quotas and
 * takes off the deductions.
 */
#include "selfassessment/561/frmZuno561.h"

#include "selfassessment/561/cZuno561.h"
#include "ventanas/Selector.h"

namespace {

// The lines read: epigraph, base, degree Plato, rate, quota.
const Control encabezados[] = {
    {tipo::Etiqueta, "lblEpigrafe", "", 600, 1950, 1000, 225, 19},
    {tipo::Etiqueta, "lblBaseLiq", "", 1650, 1950, 2300, 225, 23},
    {tipo::Etiqueta, "lblGRADO", "", 4050, 1950, 1000, 225, 8},
    {tipo::Etiqueta, "lblTipo", "", 5150, 1950, 1300, 225, 10},
    {tipo::Etiqueta, "lblCuota", "", 6550, 1950, 2450, 225, 176},
};

// Line K from 2250 twips down, 375 apart.
constexpr auto lineas = PorLinea<1, 6>([]<int K> {
  constexpr int y = 2250 + 375 * (K - 1);
  return std::to_array<Control>({
      {tipo::Etiqueta, ConNumero<"lblLinea#", K>, "", 240, y + 30, 300, 225, ConNumero<"#", K>},
      {tipo::CajaTexto, ConNumero<"txtEpigrafe561_#", K>, ConNumero<"Epi#", K>, 600, y, 700, 285},
      {tipo::BotonLista, ConNumero<"picEpi#", K>, "", 1300, y, 285, 285},
      {tipo::Numerica<13>, ConNumero<"cnuBL561_#", K>, ConNumero<"BASEIMP#", K>, 1650, y, 2300, 285},
      {tipo::Numerica<2>, ConNumero<"cnuGrado#", K>, ConNumero<"GRADO#", K>, 4050, y, 1000, 285},
      {tipo::Etiqueta, ConNumero<"lblTipo561_#", K>, ConNumero<"TIPO#", K>, 5150, y + 30, 1300, 225},
      {tipo::Numerica<13>, ConNumero<"cnuCuota561_#", K>, ConNumero<"CUOTA#", K>, 6550, y, 2450, 285},
  });
});

// Boxes 7 to 9 go on from the six tax lines, 375 twips apart. Only box 8 takes typing; 7 and 9 are
// labels that show what the record works out, so quotas adding up to 300 less deductions of 50
// show 250. The six list buttons have a single epigraph list, lsvEpigrafes, declared here.
const Control propios[] = {
    {tipo::Etiqueta, "lblCuotaInt", "", 3300, 4680, 2950, 225, 12},
    {tipo::Etiqueta, "lblLinea7", "", 6250, 4680, 300, 225, "7"},
    {tipo::Etiqueta, "lblCuota561_7", "CUOINT", 6550, 4650, 2450, 285},
    {tipo::Etiqueta, "lblDeducciones", "", 3300, 5055, 2950, 225, 193},
    {tipo::Etiqueta, "lblLinea8", "", 6250, 5055, 300, 225, "8"},
    {tipo::Numerica<11>, "cnuCuota561_8", "CUOTADED", 6550, 5025, 2450, 285},
    {tipo::Etiqueta, "lblCuotaIng", "", 3300, 5430, 2950, 225, 87},
    {tipo::Etiqueta, "lblLinea9", "", 6250, 5430, 300, 225, "9"},
    {tipo::Etiqueta, "lblCuota561_9", "CUOING", 6550, 5400, 2450, 285},
    {tipo::BotonAceptar, "picGuardar", "", 5700, 5940, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7425, 5940, 1575, 345, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 5500, 2400},
};

// The epigraph cells: Delete empties the line.
constexpr auto celdas = PorLinea<1, 6>([]<int K> {
  return std::to_array<CeldaCodigo>(
      {{ConNumero<"txtEpigrafe561_#", K>, ConNumero<"picEpi#", K>, true,
        {ConNumero<"cnuCuota561_#", K>, ConNumero<"cnuGrado#", K>, ConNumero<"cnuBL561_#", K>}}});
});

// The epigraph cells refer to the controls joined here by name, so a box or button renamed in the
// tax lines must be renamed in celdas too.
constexpr auto diseno = Unir(CabeceraAutoliquidacion, encabezados, lineas, propios);

}  // namespace

// The six epigraph cells must be passed along with the controls, since they alone link a box to
// its list button and to the boxes of its line.
const DisenoAutoliquidacion frmZuno561{.nombre = "frmZuno561",
                                       .diseno = diseno,
                                       .ancho = 9240,
                                       .alto = 6685,
                                       .titulo = 90,
                                       .registro = []() -> cZunoAutoliquidacion& { return g561(); },
                                       .celdas = celdas,
                                       .cuota = CuotaTecleada::SoloCero};
