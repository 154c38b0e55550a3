/*
 * Lays out the raw-materials page with six amount rows, all 360 apart, and ties its controls to
 * the same code list, page buttons and focus order as the page with seven. Captions and boxes both
 * take their tops from TopFila with AltoFilaCorta, and a row left at the default spacing would
 * drift from its neighbours.
 */
#include "production/554/ctrZuno554_PM_New2009.h"

#include "production/554/Paginas554.h"

namespace {

using namespace pagina554;

// The receptions a pixel under the design's, their caption clear of the formula above it.
constexpr int TopDiferencia = TopFila(7, AltoFilaCorta) + 45, TopRecepciones = 3375;

// The page and its frame, narrower than the page before 2009.
constexpr int AnchoPagina2009 = AnchoPagina - 75;

// The entries are rows 2 to 4 here, so their letter stands exactly on row 3, at 870 + 2 * 360 =
// 1590.
constexpr Control propios[] = {
    {tipo::Forma, "Shape1", "", 0, 0, AnchoPagina2009, TopRecepciones + AltoCaja + 60},
    {tipo::Etiqueta, "lblPRODUCTOS", "", Izquierdas[0], TopTitulo, 8625, 195, 291},
    {tipo::Etiqueta, "lblCLAVE", "", IzquierdaRotulo, TopClaves + 60, AnchoRotulo, 255, 298},
    Rotulo("lblEXINI", TopFila(1, AltoFilaCorta), 245),
    Rotulo("lblEINTERPP", TopFila(2, AltoFilaCorta), 289),
    Rotulo("lblERESTO", TopFila(3, AltoFilaCorta), 249),
    Rotulo("lblEIMPOR", TopFila(4, AltoFilaCorta), 300),
    Rotulo("lblEMPL", TopFila(5, AltoFilaCorta), 311),
    Rotulo("lblEXFIN", TopFila(6, AltoFilaCorta), 256),
    {tipo::Etiqueta, "lblDIFER", "", IzquierdaRotulo, TopDiferencia - 45, AnchoRotulo, 180, 257},
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo, TopDiferencia + 135, AnchoRotulo, 180, nullptr},
    Rotulo("lblRECEP", TopRecepciones, 258),
    Letra("lblB", TopFila(1, AltoFilaCorta), "(A)"),
    Letra("lblC", TopFila(3, AltoFilaCorta), "(B)"),
    Letra("lblD", TopFila(5, AltoFilaCorta), "(C)"),
    Letra("lblE", TopFila(6, AltoFilaCorta), "(D)"),
    Letra("lblF", TopDiferencia - 60, "(E)"),
};

// The difference band runs from 15 to 11520, which still fits the page width of 11610 - 75 =
// 11535.
constexpr auto diseno =
    Unir(std::to_array<Control>({{tipo::Selector, "lsvPM_MATERIA", "", 0, 0, 0, 3855}}), Encabezados<301>,
         Columnas<TopCada<AltoFilaCorta>, "PM_MATERIA", "PM_RECEP", TopRecepciones, "PM_EXINI", "PM_EINTERPP", "PM_ERESTO", "PM_EIMPOR",
                  "PM_EMPL", "PM_EXFIN">,
         Diferencias<"PM_DIFER", TopDiferencia>, propios, std::to_array({Adelante<>, Guardar<>, Cancelar<>, Atras<>}));

// PM_EINTERPA is left out because the page has no row for it, yet the record's PM_DIFER still adds
// it: with 5 stored there, the difference shows 5 more than the visible rows give.
constexpr LetraDiferencia terminos[] = {{"lblB", {"PM_EXINI"}},
                                        {"lblC", {"PM_EINTERPP", "PM_ERESTO", "PM_EIMPOR"}},
                                        {"lblD", {"PM_EMPL"}},
                                        {"lblE", {"PM_EXFIN"}}};
constexpr FormulaDiferencia formula{"lblFormula", terminos};

// The title, the key row's caption and the row captions.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblCLAVE", "lblEXINI", "lblEINTERPP", "lblERESTO",
                                      "lblEIMPOR", "lblEMPL", "lblEXFIN", "lblDIFER", "lblRECEP"};

// The row captions in a smaller letter.
constexpr LetraRotulos menudas{std::span(mayusculas).subspan(2)};

}  // namespace

// This page and the one with seven rows share BotonesMaterias, in which picAdelante leads to page
// 1 and picAtras stands for the page shown.
const DisenoPagina ctrZuno554_PM_New2009{"ctrZuno554_PM_New2009", diseno, AnchoPagina2009, AltoPagina, {}, mayusculas,
                                         BotonesMaterias, &Materias, {}, &menudas, nullptr, &formula, &FocoMaterias};
