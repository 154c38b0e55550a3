#include "production/570/ctrZuno570.h"

#include "production/stockaccount/PaginasExistencias.h"

namespace {

using existencias::Fila;
using existencias::Rotulo;

constexpr existencias::Geometria geometria{.izquierdas = {2790, 4245, 5670, 7095, 8520, 9945},
                                           .anchos = {1470, 1440, 1440, 1440, 1440, 1470},
                                           .altoCaja = 375,
                                           .izquierdaRotulo = 525,
                                           .anchoRotulo = 2250,
                                           .izquierdaLetra = 150,
                                           .topTitulo = 285,
                                           .topEpigrafe = 510,
                                           .altoEpigrafe = 375,
                                           .izquierdasBoton = {3975, 5415, 6840, 8265, 9690, 11145},
                                           .topBoton = 600,
                                           .izquierdasTitulo = {2895, 4320, 5760, 7185, 8625, 10050},
                                           .altoDiferencia = 240};

constexpr auto columnas =
    existencias::Columnas<geometria, 6, Fila{"EXINI", 870}, Fila{"ELAB", 1215}, Fila{"EINTER", 1575},
                          Fila{"ERESTO", 1935}, Fila{"EIMPOR", 2295}, Fila{"SCONIMP", 2640}, Fila{"SINTER", 3000},
                          Fila{"SRESTO", 3360}, Fila{"SEXPOR", 3720}, Fila{"SEXENT", 4065}, Fila{"AUTCIMP", 4425},
                          Fila{"AUTSIMP", 4785}, Fila{"EXFIN", 5145}, Fila{"RECEP", 5850}>;

// The exits under suspension inside and to the rest of the Union a pixel
// narrower at each end: their captions wrap so as to stand clear of the
// boxes and of the letters' column.
constexpr auto rotulos =
    existencias::Rotulos<geometria, Rotulo{"EXINI", 870, 245}, Rotulo{"ELAB", 1215, 299}, Rotulo{"EINTER", 1575, 248},
                         Rotulo{"ERESTO", 1935, 249}, Rotulo{"EIMPOR", 2295, 300}, Rotulo{"SCONIMP", 2640, 342},
                         Rotulo{"SINTER", 3000, 252, 0, 15}, Rotulo{"SRESTO", 3360, 253, 0, 15}, Rotulo{"SEXPOR", 3720, 254},
                         Rotulo{"SEXENT", 4065, 255}, Rotulo{"AUTCIMP", 4425, 334}, Rotulo{"AUTSIMP", 4785, 335},
                         Rotulo{"EXFIN", 5145, 256}, Rotulo{"DIFER", 5505, 257, 195}, Rotulo{"RECEP", 5850, 258}>;

// The frame around the grid, four pixels clear of the boxes, and the grey band behind the difference row.
constexpr Control marcos[] = {
    {tipo::Panel, "Shape2", "", 180, 5505, 11295, 360},
    {tipo::Forma, "Shape1", "", 180, 0, 11295, 6255},
};
// The rules of the caption area: a group's bounds cross the letter column,
// the bounds between rows of one group only the captions'. Then the rule
// under the title and those between the column headings, down to the
// epigraph boxes, and the rule between the buttons.
using existencias::Raya;
constexpr Raya rayas[] = {{480, 885, 5340, true},  {180, 510, 2595},        {180, 870, 2595},
                          {180, 1230, 2595},       {180, 1575, 2595},       {480, 1935, 2295},
                          {480, 2295, 2295},       {180, 2655, 2595},       {180, 3000, 2595},
                          {480, 3360, 2295},       {480, 3720, 2295},       {465, 4080, 2310},
                          {180, 4425, 2595},       {480, 4785, 2295},       {180, 5145, 2595},       {2790, 240, 8610},
                          {2790, 240, 255, true},  {4245, 240, 255, true},  {5670, 240, 255, true},
                          {7095, 240, 255, true},  {8520, 240, 255, true},  {9945, 240, 255, true},
                          {5730, 6330, 315, true}};

using existencias::Letra;
constexpr Control propios[] = {
    {tipo::Etiqueta, "lblPRODUCTOS", "", 2760, 0, 8670, 150, 333},
    {tipo::Etiqueta, "lblEPIG", "", 255, 615, 2505, 195, 19},
    Letra<geometria>("lblB", 870, "(A)"),
    Letra<geometria>("lblC", 1215, "(B)"),
    Letra<geometria>("lblD", 1935, "(C)"),
    Letra<geometria>("Label5", 2640, "(D)"),
    Letra<geometria>("lblE", 3360, "(E)"),
    Letra<geometria>("lblF", 4425, "(F)"),
    Letra<geometria>("Label13", 5145, "(G)"),
    Letra<geometria>("Label15", 5565, "(H)", 255),
    {tipo::Etiqueta, "Label18", "", 525, 5700, 2250, 165},
    {tipo::ConMarco<tipo::BotonAceptar>, "picGuardar", "", 4020, 6360, 1575, 285, 28},
    {tipo::ConMarco<tipo::BotonCancelar>, "picCancelar", "", 5880, 6360, 1575, 285, 29},
    {tipo::Selector, "lsvEPIG", "", 0, 0, 0, 3855},
};

// The exits with duty (D), under suspension (E), exempt and the own consumption (F).
constexpr LetraDiferencia terminos[] = {{"lblB", {"EXINI"}},
                                        {"lblC", {"ELAB"}},
                                        {"lblD", {"EINTER", "ERESTO", "EIMPOR"}},
                                        {"Label5", {"SCONIMP"}},
                                        {"lblE", {"SINTER", "SRESTO", "SEXPOR"}},
                                        {"lblF", {"SEXENT", "AUTCIMP", "AUTSIMP"}},
                                        {"Label13", {"EXFIN"}}};
constexpr FormulaDiferencia formula{"Label18", terminos};

constexpr auto diseno =
    Unir(marcos, existencias::Rayas<rayas>, rotulos, columnas, existencias::Diferencias<geometria, 6, 5565>, propios, existencias::Epigrafes<geometria, 6>);

// The title, the epigraph caption and the row captions.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblEPIG",   "lblEXINI",   "lblELAB",    "lblEINTER",
                                      "lblERESTO",    "lblEIMPOR", "lblSCONIMP", "lblSINTER",  "lblSRESTO",
                                      "lblSEXPOR",    "lblSEXENT", "lblAUTCIMP", "lblAUTSIMP", "lblEXFIN",
                                      "lblDIFER",     "lblRECEP"};

constexpr CodigosPagina codigos = existencias::Codigos("570", 6, 8000, 6000);

}  // namespace

const DisenoPagina ctrZuno570{"ctrZuno570", diseno, 11610, 6690, {}, mayusculas, {}, &codigos, {}, &existencias::LetraPagina,
                               nullptr, &formula, &existencias::Foco};
