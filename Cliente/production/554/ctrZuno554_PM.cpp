/*
 * Lays out the raw-materials page with a row for other parties' products, and ties its controls to
 * the difference formula, the material codes and the page buttons. The local Top places both
 * captions and boxes, so a change of spacing there moves a whole row together. The formula, the
 * capitals and the focus order refer to the controls by name.
 */
#include "production/554/ctrZuno554_PM.h"

#include "production/554/Paginas554.h"

namespace {

using namespace pagina554;

// Rows 360 apart; the partly-made entries' caption takes three lines in
// Basque, so the rows after it stand lower.
constexpr int Top(int r) { return TopFila(r, AltoFilaCorta) + (r > 3 ? AltoFilaLarga - AltoFilaCorta : 0); }

// The receptions' caption a pixel clear of the formula above it.
constexpr int TopDiferencia = Top(8) + 45, TopRecepciones = Top(9) + 15;

// The local Top gives 870, 1230 and 1590 for rows 1 to 3, then 2130 for row 4, since the extra 180
// starts after row 3. The difference caption and the formula share one row in two lines of 180,
// from 3570 to 3930, and the receptions follow at 3945.
constexpr Control propios[] = {
    {tipo::Forma, "Shape1", "", 0, 0, AnchoPagina, TopRecepciones + AltoCaja + 60},
    {tipo::Etiqueta, "lblPRODUCTOS", "", Izquierdas[0], TopTitulo, 8625, 195, 291},
    {tipo::Etiqueta, "lblCLAVE", "", IzquierdaRotulo, TopClaves + 60, AnchoRotulo, 255, 298},
    Rotulo("lblEXINI", Top(1), 245),
    Rotulo("lblEINTERPP", Top(2), 289),
    Rotulo("lblEINTERPA", Top(3), 290),
    Rotulo("lblERESTO", Top(4), 249),
    Rotulo("lblEIMPOR", Top(5), 300),
    Rotulo("lblEMPL", Top(6), 311),
    Rotulo("lblEXFIN", Top(7), 256),
    {tipo::Etiqueta, "lblDIFER", "", IzquierdaRotulo, TopDiferencia - 45, AnchoRotulo, 180, 257},
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo, TopDiferencia + 135, AnchoRotulo, 180, nullptr},
    Rotulo("lblRECEP", TopRecepciones, 258),
    Letra("lblB", Top(1), "(A)"),
    Letra("lblC", Top(3) + AltoFilaCorta / 2, "(B)"),
    Letra("lblD", Top(6), "(C)"),
    Letra("lblE", Top(7), "(D)"),
    Letra("lblF", TopDiferencia - 60, "(E)"),
};

// The grid here is the plain one, with each key box among its column's controls, as FocoMaterias
// visits it right after the list button. The shared button top of 6345 serves, as the frame ends
// at 3945 + 375 + 60 = 4380.
constexpr auto diseno =
    Unir(std::to_array<Control>({{tipo::Selector, "lsvPM_MATERIA", "", 0, 0, 0, 3855}}), Encabezados<301>,
         Columnas<Top, "PM_MATERIA", "PM_RECEP", TopRecepciones, "PM_EXINI", "PM_EINTERPP", "PM_EINTERPA", "PM_ERESTO",
                  "PM_EIMPOR", "PM_EMPL", "PM_EXFIN">,
         Diferencias<"PM_DIFER", TopDiferencia>, propios, std::to_array({Adelante<>, Guardar<>, Cancelar<>, Atras<>}));

// Terms go by control name, not by the letter shown: lblB reads "(A)" and lblE reads "(D)", while
// lblF, the "(E)" of the result, is no term.
constexpr LetraDiferencia terminos[] = {{"lblB", {"PM_EXINI"}},
                                        {"lblC", {"PM_EINTERPP", "PM_EINTERPA", "PM_ERESTO", "PM_EIMPOR"}},
                                        {"lblD", {"PM_EMPL"}},
                                        {"lblE", {"PM_EXFIN"}}};
constexpr FormulaDiferencia formula{"lblFormula", terminos};

// The title, the key row's caption and the row captions.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblCLAVE", "lblEXINI", "lblEINTERPP", "lblEINTERPA", "lblERESTO",
                                      "lblEIMPOR", "lblEMPL", "lblEXFIN", "lblDIFER", "lblRECEP"};

// The row captions in a smaller letter.
constexpr LetraRotulos menudas{std::span(mayusculas).subspan(2)};

}  // namespace

const DisenoPagina ctrZuno554_PM{"ctrZuno554_PM", diseno, AnchoPagina, AltoPagina, {}, mayusculas,
                                 BotonesMaterias, &Materias, {}, &menudas, nullptr, &formula, &FocoMaterias};
