#include "production/555/ctrZuno555_PM.h"

#include "production/555/Paginas555.h"

namespace {

using namespace pagina555;

// Sixteen rows under the key row, V before L: the twelve of stocks and
// movements, the two differences, the two of receptions.
constexpr int TopPrimera = 870, AltoFila = 345;
constexpr int TopFila(int r) { return TopPrimera + AltoFila * (r - 1); }

constexpr Control propios[] = {
    {tipo::Forma, "Shape1", "", 0, 0, AnchoPagina, TopFila(17) + 45},
    {tipo::Etiqueta, "lblPRODUCTOS", "", IzquierdaRotulo, TopTitulo, 11000, 195, 308},
    {tipo::Etiqueta, "lblCLAVE", "", IzquierdaRotulo, TopClaves + 60, Materias.anchoRotulo, 255, 298},
    Rotulo(Materias, "lblEXINIV", TopFila(1), 0, AltoFila),
    Rotulo(Materias, "lblEXINIL", TopFila(2), 0, AltoFila),
    Rotulo(Materias, "lblEINTERV", TopFila(3), 0, AltoFila),
    Rotulo(Materias, "lblEINTERL", TopFila(4), 0, AltoFila),
    Rotulo(Materias, "lblERESTOV", TopFila(5), 0, AltoFila),
    Rotulo(Materias, "lblERESTOL", TopFila(6), 0, AltoFila),
    Rotulo(Materias, "lblEIMPORV", TopFila(7), 0, AltoFila),
    Rotulo(Materias, "lblEIMPORL", TopFila(8), 0, AltoFila),
    Rotulo(Materias, "lblEMPLV", TopFila(9), 0, AltoFila),
    Rotulo(Materias, "lblEMPLL", TopFila(10), 0, AltoFila),
    Rotulo(Materias, "lblEXFINV", TopFila(11), 0, AltoFila),
    Rotulo(Materias, "lblEXFINL", TopFila(12), 0, AltoFila),
    Rotulo(Materias, "lblDIFERV", TopFila(13), 0, AltoFila),
    Rotulo(Materias, "lblDIFERL", TopFila(14), 0, AltoFila),
    Rotulo(Materias, "lblRECEPV", TopFila(15), 0, AltoFila),
    Rotulo(Materias, "lblRECEPL", TopFila(16), 0, AltoFila),
    Letra("lblB", TopFila(1) + AltoFila / 2, "(A)"),
    Letra("lblD", TopFila(5) + AltoFila / 2, "(B)"),
    Letra("lblC", TopFila(9) + AltoFila / 2, "(C)"),
    Letra("lblE", TopFila(11) + AltoFila / 2, "(D)"),
    Letra("Label13", TopFila(13) + AltoFila / 2, "(E)"),
};

// The Tab key goes over each column in turn: its list button, then its boxes
// from top to bottom, the receptions' last; then the tabs, save and cancel,
// and the key boxes last of all.
constexpr auto columnas = PorLinea<1, 5>([]<int C> {
  return Unir(std::to_array({BotonClave<Materias, "PM_MATERIA", TopClaves, C>}),
              CajasColumna<Materias, C, TopFila(1), AltoFila, AltoFila, "PM_EXINIV", "PM_EXINIL", "PM_EINTERV", "PM_EINTERL",
                           "PM_ERESTOV", "PM_ERESTOL", "PM_EIMPORV", "PM_EIMPORL", "PM_EMPLV", "PM_EMPLL",
                           "PM_EXFINV", "PM_EXFINL">,
              CajasColumna<Materias, C, TopFila(15), AltoFila, AltoFila, "PM_RECEPV", "PM_RECEPL">);
});
constexpr auto claves =
    PorLinea<1, 5>([]<int C> { return std::to_array({CajaClave<Materias, "PM_MATERIA", TopClaves, C>}); });

constexpr auto diseno = Unir(std::to_array<Control>({{tipo::Selector, "lsvPM_MATERIA", "", 0, 0, 0, 3195}}),
                             Encabezados<Materias>, columnas, Diferencias<Materias, "PM_DIFERV", TopFila(13) + 45>,
                             Diferencias<Materias, "PM_DIFERL", TopFila(14) + 45>, propios, Pestanas,
                             std::to_array({BotonGuardar, BotonCancelar}), claves);

// Each row caption: its row title in capitals, a blank and its measure as the table holds it.
constexpr int Volumen = 309, Litros = 310;
constexpr RotuloCompuesto compuestos[] = {
    {"lblEXINIV", 245, Volumen, " ", true, true},  {"lblEXINIL", 245, Litros, " ", true, true},
    {"lblEINTERV", 339, Volumen, " ", true, true}, {"lblEINTERL", 339, Litros, " ", true, true},
    {"lblERESTOV", 249, Volumen, " ", true, true}, {"lblERESTOL", 249, Litros, " ", true, true},
    {"lblEIMPORV", 250, Volumen, " ", true, true}, {"lblEIMPORL", 250, Litros, " ", true, true},
    {"lblEMPLV", 311, Volumen, " ", true, true},   {"lblEMPLL", 311, Litros, " ", true, true},
    {"lblEXFINV", 256, Volumen, " ", true, true},  {"lblEXFINL", 256, Litros, " ", true, true},
    {"lblDIFERV", 257, Volumen, " ", true, true},  {"lblDIFERL", 257, Litros, " ", true, true},
    {"lblRECEPV", 258, Volumen, " ", true, true},  {"lblRECEPL", 258, Litros, " ", true, true},
};

constexpr const char* mayusculas[] = {"lblCLAVE"};

// The raw materials' codes: the list of kinds PM and PE, long descriptions on continuation rows.
constexpr const char* tiposMaterias[] = {"PM", "PE"};
constexpr CodigosPagina codigosMaterias{"PM_MATERIA", "PM_EXINIV", 5, {"555", tiposMaterias, true, 343, 344}};

// After the columns: the tabs, save and cancel, then the key boxes.
constexpr const char* botonesFoco[] = {"picPM", "picPPE", "picPE", "picGuardar", "picCancelar"};
constexpr OrdenFoco foco{ClavesFoco::AlFinal, botonesFoco};

}  // namespace

const DisenoPagina ctrZuno555_PM{"ctrZuno555_PM", diseno, AnchoPagina, AltoPagina, {}, mayusculas, BotonesMaterias,
                                 &codigosMaterias, compuestos, nullptr, nullptr, nullptr, &foco};
