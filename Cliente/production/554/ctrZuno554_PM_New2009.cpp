#include "production/554/ctrZuno554_PM_New2009.h"

#include "production/554/Paginas554.h"

namespace {

using namespace pagina554;

constexpr int TopDiferencia = TopFila(7) + 45, TopRecepciones = TopFila(8);

constexpr Control propios[] = {
    {tipo::Forma, "Shape1", "", 0, 0, AnchoPagina - 75, TopRecepciones + AltoCaja + 60},
    {tipo::Etiqueta, "lblPRODUCTOS", "", Izquierdas[0], TopTitulo, 8625, 195, 291},
    {tipo::Etiqueta, "lblCLAVE", "", IzquierdaRotulo, TopClaves + 60, AnchoRotulo, 255, 298},
    Rotulo("lblEXINI", TopFila(1), 245),
    Rotulo("lblEINTERPP", TopFila(2), 289),
    Rotulo("lblERESTO", TopFila(3), 249),
    Rotulo("lblEIMPOR", TopFila(4), 300),
    Rotulo("lblEMPL", TopFila(5), 311),
    Rotulo("lblEXFIN", TopFila(6), 256),
    {tipo::Etiqueta, "lblDIFER", "", IzquierdaRotulo, TopDiferencia - 45, AnchoRotulo, 180, 257},
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo, TopDiferencia + 135, AnchoRotulo, 180, nullptr},
    Rotulo("lblRECEP", TopRecepciones, 258),
    Letra("lblB", TopFila(1), "(A)"),
    Letra("lblC", TopFila(3), "(B)"),
    Letra("lblD", TopFila(5), "(C)"),
    Letra("lblE", TopFila(6), "(D)"),
    Letra("lblF", TopDiferencia - 60, "(E)"),
};

constexpr auto diseno =
    Unir(std::to_array<Control>({{tipo::Selector, "lsvPM_MATERIA", "", 0, 0, 0, 3855}}), Encabezados<301>,
         Columnas<AltoFila, "PM_MATERIA", "PM_RECEP", TopRecepciones, "PM_EXINI", "PM_EINTERPP", "PM_ERESTO", "PM_EIMPOR",
                  "PM_EMPL", "PM_EXFIN">,
         Diferencias<"PM_DIFER", TopDiferencia>, propios, std::to_array({Adelante<>, Guardar<>, Cancelar<>, Atras<>}));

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

const DisenoPagina ctrZuno554_PM_New2009{"ctrZuno554_PM_New2009", diseno, AnchoPagina, AltoPagina, {}, mayusculas,
                                         BotonesMaterias, &Materias, {}, &menudas, nullptr, &formula};
