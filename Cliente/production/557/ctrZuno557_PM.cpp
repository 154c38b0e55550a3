/*
 * Lays out the raw-materials page as constant data: a grid of six columns, the captions and
 * letters beside it, the rules between rows and the buttons. The row constants give each amount
 * its field stem and top, and captions, boxes and rules take their positions from them, so moving
 * a row moves everything on it. The final page object joins that control list with the key codes,
 * the difference formula and the focus order.
 */
#include "production/557/ctrZuno557_PM.h"

#include "production/557/Paginas557.h"

namespace {

using namespace pagina557;

// Each column overlaps the next by 15 units so that adjoining boxes share a border: 2805 + 1470 =
// 4275, while the second column starts at 4260. The key row meets the first amount row the same
// way, 510 + 375 = 885 against 870.
constexpr Rejilla rejilla{.izquierdas = {2805, 4260, 5685, 7110, 8535, 9960},
                          .anchos = {1470, 1440, 1440, 1440, 1440, 1470},
                          .topEncabezados = 285,
                          .topClaves = 510,
                          .altoClave = 375,
                          .altoCaja = 375,
                          .izquierdaRotulo = 540,
                          .anchoRotulo = 2250,
                          .izquierdaLetra = 210,
                          .anchoLetra = AnchoLetra,
                          .clavesAlFinal = true,
                          .dentroBoton = {AnchoBoton, AnchoBoton, AnchoBoton, AnchoBoton, AnchoBoton, AnchoBoton}};

// The top of amount row r (from 1) under the key row.
constexpr int TopFila(int r) { return 870 + AltoFila * (r - 1); }
// The difference takes the seventh row's place, after six amount rows, and the receptions follow
// it near the eighth.
constexpr int TopDiferencia = TopFila(7) + 45, TopRecepciones = TopFila(8) - 30, TopBotones = 6345;
// The frame ends four pixels right of the sixth column and under the receptions.
constexpr int AnchoMarco = rejilla.izquierdas[5] + rejilla.anchos[5] + 60 - 195;
// Shape1 starts at top 0, so this height is also the frame's bottom edge.
constexpr int AltoMarco = TopRecepciones + rejilla.altoCaja + 60;
constexpr Fila Exini{"PM_EXINI", TopFila(1)}, Einter{"PM_EINTER", TopFila(2)}, Eresto{"PM_ERESTO", TopFila(3)},
    Eimpor{"PM_EIMPOR", TopFila(4)}, Empl{"PM_EMPL", TopFila(5)}, Exfin{"PM_EXFIN", TopFila(6)},
    Recep{"PM_RECEP", TopRecepciones};

// lblFormula has no string here; the page's formula names it as its target. The difference caption
// ends at TopDiferencia + 120 and the formula starts at + 135, so both lines fit inside the band.
constexpr Control propios[] = {
    {tipo::Forma, "Shape1", "", 195, 0, AnchoMarco, AltoMarco},
    {tipo::Etiqueta, "lblPRODUCTOS", "", 2775, 0, 8670, 195, 317},
    {tipo::Etiqueta, "lblCLAVE", "", rejilla.izquierdaRotulo, 570, rejilla.anchoRotulo, AltoEtiqueta, 298},
    Rotulo<rejilla>("lblEXINI", Exini.top, 245),
    Rotulo<rejilla>("lblEINTER", Einter.top, 248),
    Rotulo<rejilla>("lblERESTO", Eresto.top, 249),
    Rotulo<rejilla>("lblEIMPOR", Eimpor.top, 300),
    Rotulo<rejilla>("lblEMPL", Empl.top, 311),
    Rotulo<rejilla>("lblEXFIN", Exfin.top, 256),
    {tipo::Etiqueta, "lblDIFER", "", rejilla.izquierdaRotulo, TopDiferencia - 45, rejilla.anchoRotulo, 165, 257},
    {tipo::Etiqueta, "lblFormula", "", rejilla.izquierdaRotulo, TopDiferencia + 135, rejilla.anchoRotulo, 165},
    Rotulo<rejilla>("lblRECEP", TopRecepciones, 258),
    Letra<rejilla>("lblB", Exini.top, "(A)"),
    // (B) on the middle one of its three entry rows.
    Letra<rejilla>("lblC", Eresto.top, "(B)"),
    Letra<rejilla>("lblD", Empl.top, "(C)"),
    Letra<rejilla>("lblE", Exfin.top, "(D)"),
    Letra<rejilla>("lblF", TopDiferencia - 60, "(E)"),
};
// The rules of the caption area: a group's bounds cross the letter column,
// the bounds between rows of one group only the captions'.
constexpr int IzquierdaLetras = 195, IzquierdaRotulos = 555, FinRotulos = rejilla.izquierdas[0] - 15;
constexpr Raya Grupo(int y) { return {IzquierdaLetras, y, FinRotulos - IzquierdaLetras}; }
constexpr Raya EnGrupo(int y) { return {IzquierdaRotulos, y, FinRotulos - IzquierdaRotulos}; }
// The three entry rows share the letter (B), so the two bounds inside that group stop short of the
// letter column.
constexpr Raya rayas[] = {Grupo(rejilla.topClaves), Grupo(Exini.top), Grupo(Einter.top), EnGrupo(Eresto.top),
                          EnGrupo(Eimpor.top),     Grupo(Empl.top),  Grupo(Exfin.top)};

// The letters of the printed form: employed (C), final stock (D).
constexpr LetraDiferencia terminos[] = {{"lblB", {"PM_EXINI"}},
                                        {"lblC", {"PM_EINTER", "PM_ERESTO", "PM_EIMPOR"}},
                                        {"lblD", {"PM_EMPL"}},
                                        {"lblE", {"PM_EXFIN"}}};
// Terms are found by control name, not by the letter shown: lblB shows (A), lblC shows (B).
// Receptions are not a term.
constexpr FormulaDiferencia formula{"lblFormula", terminos};

// The band runs from TopDiferencia - 45 for 345 units, ending exactly at the bottom of the formula
// label.
constexpr auto diseno = Unir(std::to_array<Control>({{tipo::Selector, "lsvPM_MATERIA", "", 0, 0, 0, 3855},
                                                    Banda<195, TopDiferencia - 45, AnchoMarco, 345>}),
                             Rayas<rayas>, Encabezados<rejilla, 301>,
                             Columnas<rejilla, "PM_MATERIA", Exini, Einter, Eresto, Eimpor, Empl, Exfin, Recep>,
                             Diferencias<rejilla, "PM_DIFER", TopDiferencia>, propios,
                             std::to_array({Adelante<TopBotones>, Cancelar<TopBotones>, Guardar<TopBotones>,
                                            Atras<TopBotones>}),
              ClavesAlFinal<rejilla, "PM_MATERIA">);

// The title, the key row's caption and the row captions.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblCLAVE", "lblEXINI", "lblEINTER", "lblERESTO",
                                      "lblEIMPOR",    "lblEMPL",  "lblEXFIN", "lblDIFER",  "lblRECEP"};

}  // namespace

const DisenoPagina ctrZuno557_PM{"ctrZuno557_PM", diseno, 11610, 6930, {}, mayusculas,
                                 BotonesMaterias, &Materias, {}, &Letra557, nullptr, &formula, &FocoMaterias};
