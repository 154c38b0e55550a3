/*
 * Lays out the ten fixed raw-material lines of the beer return as constant data. One template
 * builds each line's labels and boxes from its number, which also picks the field names and
 * caption string; the rules and frame are computed from the same line spacing. There is no key
 * list or difference formula on this page.
 */
#include "production/558/ctrZuno558_PM.h"

#include "servicios/TablasConstantes.h"

namespace {

constexpr int TopPrimera = 600, AltoLinea = 420, AltoCaja = 375;
constexpr int IzquierdaNumero = 240, IzquierdaMaterial = 840, AnchoMaterial = 4200;
constexpr int IzquierdaKilos = 5280, IzquierdaExtracto = 7920, AnchoCaja = 2400;
constexpr int AnchoPagina = 11610, AltoPagina = 6930, TopBotones = 6345;

constexpr int TopLinea(int n) { return TopPrimera + AltoLinea * (n - 1); }

// Line N: its number's label and text, its material's caption (string
// 320 + N) and its two boxes.
struct Linea {
  const char* etiqueta;
  const char* numero;
  const char* material;
};
// The order matters: entry N - 1 is paired with fields PM_KILO and PM_EXTR of number N and with
// string 320 + N. The label names follow no such order, so they can't stand in for the line
// number.
constexpr Linea Lineas[] = {
    {"lblA", "01", "lblMALTA"},    {"lblB", "02", "lblCEBADA"},      {"lblC", "03", "lblARROZ"},
    {"lblD", "04", "lblMAIZ"},     {"Label4", "05", "lblFECULA"},    {"Label3", "06", "lblAZUCAR"},
    {"Label2", "07", "lblOTRAS"},  {"Label1", "08", "lblMALTACOLOR"}, {"Label6", "09", "lblLUPULO"},
    {"Label5", "10", "lblEXTRLUPULO"}};

constexpr auto lineas = PorLinea<1, 10>([]<int N> {
  constexpr int top = TopLinea(N);
  return std::to_array<Control>({
      {tipo::Etiqueta, Lineas[N - 1].etiqueta, "", IzquierdaNumero, top + 60, 400, 255, Lineas[N - 1].numero},
      {tipo::Etiqueta, Lineas[N - 1].material, "", IzquierdaMaterial, top + 60, AnchoMaterial, 255, 320 + N},
      {tipo::Numerica<9>, ConNumero<"cnuPM_KILO#", N>, ConNumero<"PM_KILO#", N>, IzquierdaKilos, top, AnchoCaja,
       AltoCaja},
      {tipo::Numerica<9>, ConNumero<"cnuPM_EXTR#", N>, ConNumero<"PM_EXTR#", N>, IzquierdaExtracto, top, AnchoCaja,
       AltoCaja},
  });
});

// The grid's rules: under the title and the headings and between the lines,
// across the frame; between the columns, from under the title down.
constexpr int TopTitulos = 300, TopRejilla = TopPrimera - 45, AnchoMarco = 11235, AltoMarco = TopLinea(11) + 120;
// Centres a 15-unit rule in the gap between boxes: 375 + (420 - 375 - 15) / 2 = 390, leaving 15
// units clear above and below it.
constexpr int EntreLineas = AltoCaja + (AltoLinea - AltoCaja - 15) / 2;
// Each rule stands left of its column's contents, at 840, 5280 and 7920.
constexpr int Columnas[] = {780, 5160, 7800};
constexpr auto rayas = Unir(
    std::to_array<Control>({{tipo::Forma, "linTitulos", "", 0, TopTitulos, AnchoMarco, 15},
                            {tipo::Forma, "linEncabezados", "", 0, TopRejilla, AnchoMarco, 15}}),
    PorLinea<1, 9>([]<int N> {
      return std::to_array<Control>(
          {{tipo::Forma, ConNumero<"linLinea#", N>, "", 0, TopLinea(N) + EntreLineas, AnchoMarco, 15}});
    }),
    PorLinea<1, 3>([]<int N> {
      return std::to_array<Control>(
          {{tipo::Forma, ConNumero<"linColumna#", N>, "", Columnas[N - 1], TopTitulos, 15, AltoMarco - TopTitulos}});
    }));

// Needs static storage, because the constant control list below keeps its address.
inline constexpr Partes PartesAdelante{"imgAdelante", "lblAdelante", "shpBoton2"};

constexpr Control propios[] = {
    {tipo::Forma, "Shape1", "", 0, 0, AnchoMarco, AltoMarco},
    {tipo::Etiqueta, "lblPRODUCTOS", "", IzquierdaMaterial, 90, 9480, 195, 320},
    {tipo::Etiqueta, "lblPro1", "", IzquierdaKilos, 330, AnchoCaja, 195, 331},
    {tipo::Etiqueta, "lblPro2", "", IzquierdaExtracto, 330, AnchoCaja, 195, 332},
    {tipo::ConMarco<tipo::BotonPosteriores>, "picAdelante", "", 2815, TopBotones, 3600, 285, 288, nullptr, &PartesAdelante},
    {tipo::ConMarco<tipo::BotonAceptar>, "picGuardar", "", 600, TopBotones, 1575, 285, 28},
    {tipo::ConMarco<tipo::BotonCancelar>, "picCancelar", "", 8880, TopBotones, 1575, 285, 29},
};

constexpr auto diseno = Unir(rayas, lineas, propios);

// Holds the title and the ten material captions; a label renamed in Lineas must be renamed here
// too.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblMALTA",  "lblCEBADA",     "lblARROZ",  "lblMAIZ",
                                      "lblFECULA",    "lblAZUCAR", "lblOTRAS",      "lblMALTACOLOR", "lblLUPULO",
                                      "lblEXTRLUPULO"};

// Page 1 is the beer movement, whose own back button names page 0.
constexpr BotonPagina Botones[] = {{"picAdelante", 1}};

// The numbers, the materials and the title grey and bold; the column headings dark blue.
constexpr LetraRotulos letra{{}, 0, "lblPro"};

}  // namespace

// The header's extern declaration gives this const object external linkage; without it other files
// could not link to it. The null pointer stands where the beer page passes its epigraph codes,
// since the materials here are fixed.
const DisenoPagina ctrZuno558_PM{"ctrZuno558_PM", diseno, AnchoPagina, AltoPagina, {}, mayusculas, Botones, nullptr, {},
                                 &letra};
