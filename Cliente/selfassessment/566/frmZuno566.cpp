/*
 * Describes the model 566 window as constant tables: six tax lines, the totals with their buttons
 * and list, and the epigraph cells. ConCabecera joins the control tables into one design, which is
 * handed over with the cells and a way to reach the record. The tables are tied by control names,
 * so a box or button renamed in lineas must be renamed in celdas too.
 */
#include "selfassessment/566/frmZuno566.h"

#include "selfassessment/566/cZuno566.h"
#include "ventanas/Selector.h"

namespace {

// Line K at 2250 + 375 (K - 1) twips.
constexpr auto lineas = PorLinea<1, 6>([]<int K> {
  constexpr int y = 2250 + 375 * (K - 1);
  return std::to_array<Control>({
      {tipo::Etiqueta, ConNumero<"lblLinea#", K>, "", 240, y + 30, 300, 225, ConNumero<"#", K>},
      {tipo::CajaTexto, ConNumero<"txtAEpigrafe566_#", K>, ConNumero<"Epi#", K>, 600, y, 800, 285},
      {tipo::BotonLista, ConNumero<"picEpi#", K>, "", 1400, y, 285, 285},
      {tipo::Etiqueta, ConNumero<"lblTipo566_#", K>, ConNumero<"TIPO#", K>, 1750, y + 30, 1450, 225},
      {tipo::Numerica<13>, ConNumero<"cnuBL566_#", K>, ConNumero<"BASEIMP#", K>, 3300, y, 2700, 285},
      {tipo::Numerica<13>, ConNumero<"cnuCuota566_#", K>, ConNumero<"CUOTA#", K>, 6100, y, 2700, 285},
  });
});

// The sixth line starts at 2250 + 375 * 5 = 4125 and ends at 4410, clear of these totals, which
// begin at 4650. A seventh at 4500 would end at 4785 and run into them.
const Control propios[] = {
    {tipo::Etiqueta, "lblCuotaInt", "", 3300, 4680, 2300, 225, 12},
    {tipo::Etiqueta, "lblLinea7", "", 5750, 4680, 300, 225, "7"},
    {tipo::Etiqueta, "lblCuota566_7", "CUOINT", 6100, 4650, 2700, 285},
    {tipo::Etiqueta, "lblDeducciones", "", 3300, 5055, 2300, 225, 193},
    {tipo::Etiqueta, "lblLinea8", "", 5750, 5055, 300, 225, "8"},
    {tipo::Numerica<11>, "cnuCuota566_8", "CUOTADED", 6100, 5025, 2700, 285},
    {tipo::Etiqueta, "lblCuotaIng", "", 3300, 5430, 2300, 225, 87},
    {tipo::Etiqueta, "lblLinea9", "", 5750, 5430, 300, 225, "9"},
    {tipo::Etiqueta, "lblCuota566_9", "CUOING", 6100, 5400, 2700, 285},
    {tipo::BotonAceptar, "picGuardar", "", 5500, 5940, 1575, 345, 28},
    {tipo::BotonCancelar, "picCancelar", "", 7225, 5940, 1575, 345, 29},
    {tipo::Selector, "lsvEpigrafes", "", 0, 0, 5500, 2400},
};

// The epigraph cells: Delete empties the line.
constexpr auto celdas = PorLinea<1, 6>([]<int K> {
  return std::to_array<CeldaCodigo>({{ConNumero<"txtAEpigrafe566_#", K>, ConNumero<"picEpi#", K>, true,
                                      {ConNumero<"cnuCuota566_#", K>, ConNumero<"cnuBL566_#", K>}}});
});

constexpr auto diseno = ConCabecera(lineas, propios);

}  // namespace

// The record goes in as a lambda, so g566() runs only when the lambda is called.
const DisenoAutoliquidacion frmZuno566{"frmZuno566", diseno, 9240, 6685, 205,
                                       []() -> cZunoAutoliquidacion& { return g566(); }, celdas};
