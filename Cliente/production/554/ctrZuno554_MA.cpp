/*
 * Lays out, entirely in constants, the controls of the alcohol-movement page and joins them with
 * its difference formula, code list and focus order in one descriptor. The captions in propios and
 * the boxes in diseno line up only because both take their tops from TopFila with the same row
 * numbers. The lists refer to controls by name, so a renamed label or button has to change in each
 * of them.
 */
#include "production/554/ctrZuno554_MA.h"

#include "production/554/Paginas554.h"

namespace {

using namespace pagina554;

// With rows 405 apart, TopFila(14) is 870 + 13 * 405 = 6135, which puts the difference at 6180 and
// the receptions at 6540.
constexpr int TopDiferencia = TopFila(14) + 45, TopRecepciones = TopFila(15);
// The receptions already lie below the shared button top of 6345, so the buttons move down to 6540
// + 405 + 180 = 7125 and the page grows to 7500.
constexpr int TopBotones = TopRecepciones + AltoFila + 180, AltoAlcohol = TopBotones + 375;

// Each group's letter stands level with its middle: (C) on row 4 for rows 3 to 5, (D) half a row
// under row 8 for rows 6 to 11.
constexpr Control propios[] = {
    {tipo::Forma, "Shape1", "", 0, 0, AnchoPagina, TopRecepciones + AltoFila + 60},
    {tipo::Etiqueta, "lblPRODUCTOS", "", Izquierdas[0], TopTitulo, 8625, 195, 286},
    {tipo::Etiqueta, "lblCLAVE", "", IzquierdaRotulo, TopClaves + 60, AnchoRotulo, 255, 298},
    Rotulo("lblEXINI", TopFila(1), 245),
    Rotulo("lblFABR", TopFila(2), 299),
    Rotulo("lblEINTER", TopFila(3), 248),
    Rotulo("lblERESTO", TopFila(4), 249),
    Rotulo("lblEIMPOR", TopFila(5), 300),
    Rotulo("lblSCONIMPPB", TopFila(6), 283),
    Rotulo("lblSCONIMPC", TopFila(7), 284),
    Rotulo("lblSINTER", TopFila(8), 252),
    Rotulo("lblSRESTO", TopFila(9), 253),
    Rotulo("lblSEXPOR", TopFila(10), 254),
    Rotulo("lblSEXENT", TopFila(11), 255),
    Rotulo("lblPROPIO", TopFila(12), 285),
    Rotulo("lblEXFIN", TopFila(13), 256),
    {tipo::Etiqueta, "lblDIFER", "", IzquierdaRotulo, TopDiferencia - 45, AnchoRotulo, 180, 257},
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo, TopDiferencia + 135, AnchoRotulo, 180, nullptr},
    Rotulo("lblRECEP", TopRecepciones, 258),
    Letra("lblA", TopFila(1), "(A)"),
    Letra("lblB", TopFila(2), "(B)"),
    Letra("lblC", TopFila(4), "(C)"),
    Letra("lblD", TopFila(8) + AltoFila / 2, "(D)"),
    Letra("lblE", TopFila(12), "(E)"),
    Letra("lblF", TopFila(13), "(F)"),
    Letra("lblG", TopDiferencia - 60, "(G)"),
};

// The order of the stems sets the rows, MA_EXINI in row 1 to MA_EXFIN in row 13, and has to match
// the captions above.
constexpr auto diseno =
    Unir(std::to_array<Control>({{tipo::Selector, "lsvMA_CLAVE", "", 0, 0, 0, 3855}}), Encabezados<277>,
         ColumnasDe<rejillaClavesAlFinal, TopCada<AltoFila>, "MA_CLAVE", "MA_RECEP", TopRecepciones, "MA_EXINI", "MA_FABR", "MA_EINTER", "MA_ERESTO", "MA_EIMPOR",
                  "MA_SCONIMPPB", "MA_SCONIMPC", "MA_SINTER", "MA_SRESTO", "MA_SEXPOR", "MA_SEXENT", "MA_PROPIO",
                  "MA_EXFIN">,
         Diferencias<"MA_DIFER", TopDiferencia>, propios, std::to_array({Atras<TopBotones>, Guardar<TopBotones>, Cancelar<TopBotones>, Adelante<TopBotones>}),
         columnas::ClavesAlFinal<rejillaClavesAlFinal, "MA_CLAVE">);

// The six letters cover the thirteen fields of the record's MA_DIFER formula: (A) to (C) add, (D)
// to (F) subtract. (G) marks the result, so it is no term.
constexpr LetraDiferencia terminos[] = {
    {"lblA", {"MA_EXINI"}},
    {"lblB", {"MA_FABR"}},
    {"lblC", {"MA_EINTER", "MA_ERESTO", "MA_EIMPOR"}},
    {"lblD", {"MA_SCONIMPPB", "MA_SCONIMPC", "MA_SINTER", "MA_SRESTO", "MA_SEXPOR", "MA_SEXENT"}},
    {"lblE", {"MA_PROPIO"}},
    {"lblF", {"MA_EXFIN"}}};
constexpr FormulaDiferencia formula{"lblFormula", terminos};

// The title, the key row's caption and the row captions.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblCLAVE",  "lblEXINI",     "lblFABR",     "lblEINTER",
                                      "lblERESTO",    "lblEIMPOR", "lblSCONIMPPB", "lblSCONIMPC", "lblSINTER",
                                      "lblSRESTO",    "lblSEXPOR", "lblSEXENT",    "lblPROPIO",   "lblEXFIN",
                                      "lblDIFER",     "lblRECEP"};

// The row captions in a smaller letter.
constexpr LetraRotulos menudas{std::span(mayusculas).subspan(2)};

}  // namespace

const DisenoPagina ctrZuno554_MA{"ctrZuno554_MA", diseno, AnchoPagina, AltoAlcohol, {}, mayusculas,
                                 BotonesAlcohol, &Alcohol, {}, &menudas, nullptr, &formula, &FocoAlcohol};
