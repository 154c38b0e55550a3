#include "production/554/ctrZuno554_PM.h"

#include "production/554/Paginas554.h"

namespace {

using namespace pagina554;

constexpr int TopDiferencia = 3435, TopRecepciones = 3720;

constexpr Control propios[] = {
    {tipo::Forma, "Shape1", "", 0, 0, AnchoPagina, 4095},
    {tipo::Etiqueta, "lblPRODUCTOS", "", Izquierdas[0], TopTitulo, 8625, 195, 291},
    {tipo::Etiqueta, "lblCLAVE", "", IzquierdaRotulo, TopClaves + 60, AnchoRotulo, 255, 298},
    Rotulo("lblEXINI", TopFila(1), 245),
    Rotulo("lblEINTERPP", TopFila(2), 289),
    Rotulo("lblEINTERPA", TopFila(3), 290),
    Rotulo("lblERESTO", TopFila(4), 249),
    Rotulo("lblEIMPOR", TopFila(5), 300),
    Rotulo("lblEMPL", TopFila(6), 311),
    Rotulo("lblEXFIN", TopFila(7), 256),
    {tipo::Etiqueta, "lblDIFER", "", IzquierdaRotulo, TopDiferencia - 45, AnchoRotulo, 180, 257},
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo, TopDiferencia + 120, AnchoRotulo, 180, "A + B - C - D"},
    Rotulo("lblRECEP", TopRecepciones, 258),
    Letra("lblB", TopFila(1), "(A)"),
    Letra("lblC", TopFila(3) + AltoFila / 2, "(B)"),
    Letra("lblD", TopFila(6), "(C)"),
    Letra("lblE", TopFila(7), "(D)"),
    Letra("lblF", TopDiferencia - 60, "(E)"),
};

constexpr auto diseno =
    Unir(std::to_array<Control>({{tipo::Selector, "lsvPM_MATERIA", "", 0, 0, 0, 3855}}), Encabezados<301>,
         Columnas<"PM_MATERIA", "PM_RECEP", TopRecepciones, "PM_EXINI", "PM_EINTERPP", "PM_EINTERPA", "PM_ERESTO",
                  "PM_EIMPOR", "PM_EMPL", "PM_EXFIN">,
         Diferencias<"PM_DIFER", TopDiferencia>, propios, std::to_array({Adelante, Guardar, Cancelar, Atras}));

// The title, the key row's caption and the row captions.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblCLAVE", "lblEXINI", "lblEINTERPP", "lblEINTERPA", "lblERESTO",
                                      "lblEIMPOR", "lblEMPL", "lblEXFIN", "lblDIFER", "lblRECEP"};

}  // namespace

const DisenoPagina ctrZuno554_PM{"ctrZuno554_PM", diseno, AnchoPagina, AltoPagina, {}, mayusculas,
                                 BotonesMaterias, &Materias};
