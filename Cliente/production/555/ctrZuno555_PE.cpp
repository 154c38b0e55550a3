#include "production/555/ctrZuno555_PE.h"

#include "production/555/Paginas555.h"

namespace {

using namespace pagina555;

// The code row, the grade row, then thirteen rows from the opening to the
// final stock, far enough apart for a caption on two lines, the difference
// and the receptions.
constexpr int TopGrados = 870, TopPrimera = 1230, AltoFila = 375, AltoCaja = 360;
constexpr int TopFila(int r) { return TopPrimera + AltoFila * (r - 1); }
constexpr int TopDiferencia = 6120, TopRecepciones = 6405, AltoRecepciones = 330;

template <int Elaborado>
constexpr Control propios[] = {
    {tipo::Selector, "lsvPE_CLAVE", "", 0, 0, 0, 3855},
    {tipo::Selector, "lsvPE_GRADO", "", 0, 0, 0, 2580},
    // The frame ends between the receptions' boxes and the buttons, clear of both.
    {tipo::Forma, "Shape1", "", 0, 0, AnchoPagina, TopBotonesElaborados - 30},
    {tipo::Etiqueta, "lblPRODUCTOS", "", IzquierdaRotulo, TopTitulo, 8625, 195, 307},
    {tipo::Etiqueta, "lblCLAVE", "", IzquierdaRotulo, TopClaves + 60, AnchoRotulo, 255, 298},
    {tipo::Etiqueta, "lblGRADO", "", IzquierdaRotulo, TopGrados + 60, AnchoRotulo, 255, 292},
    Rotulo("lblEXINI", TopFila(1), 245, AltoFila),
    Rotulo("lblELAB", TopFila(2), Elaborado, AltoFila),
    Rotulo("lblEINTER", TopFila(3), 248, AltoFila),
    Rotulo("lblERESTO", TopFila(4), 249, AltoFila),
    Rotulo("lblEIMPOR", TopFila(5), 250, AltoFila),
    Rotulo("lblSCONIMPPB", TopFila(6), 283, AltoFila),
    Rotulo("lblSCONIMPC", TopFila(7), 284, AltoFila),
    Rotulo("lblSINTER", TopFila(8), 252, AltoFila),
    Rotulo("lblSRESTO", TopFila(9), 253, AltoFila),
    Rotulo("lblSEXPOR", TopFila(10), 254, AltoFila),
    Rotulo("lblSEXENT", TopFila(11), 255, AltoFila),
    Rotulo("lblPROPIO", TopFila(12), 285, AltoFila),
    Rotulo("lblEXFIN", TopFila(13), 256, AltoFila),
    Rotulo("lblDIFER", TopDiferencia - 45, 257, 180),
    // The formula beside the caption: the row has no room for a second line.
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo + AnchoRotulo / 2, TopDiferencia - 45, AnchoRotulo / 2, 180},
    Rotulo("lblRECEP", TopRecepciones, 258, AltoFila),
    Letra("lblB", TopFila(1), "(A)"),
    Letra("lblD", TopFila(2), "(B)"),
    Letra("lblC", TopFila(4), "(C)"),
    Letra("lblE", TopFila(8) + AltoFila / 2, "(D)"),
    Letra("Label13", TopFila(12), "(E)"),
    Letra("Label6", TopFila(13), "(F)"),
    Letra("Label8", TopDiferencia - 60, "(G)"),
};

template <int Elaborado>
constexpr auto diseno = Unir(Encabezados, Claves<"PE_CLAVE", TopClaves>, Claves<"PE_GRADO", TopGrados, BajadasGrado>,
                             Cajas<TopPrimera, AltoFila, AltoCaja, "PE_EXINI", "PE_ELAB", "PE_EINTER", "PE_ERESTO",
                                   "PE_EIMPOR", "PE_SCONIMPPB", "PE_SCONIMPC", "PE_SINTER", "PE_SRESTO", "PE_SEXPOR",
                                   "PE_SEXENT", "PE_PROPIO", "PE_EXFIN">,
                             Diferencias<"PE_DIFER", TopDiferencia>,
                             Cajas<TopRecepciones, AltoFila, AltoRecepciones, "PE_RECEP">, propios<Elaborado>, BotonesEn<TopBotonesElaborados>);

constexpr const char* mayusculas[] = {
    "lblPRODUCTOS", "lblCLAVE",  "lblGRADO",  "lblEXINI",  "lblELAB",   "lblEINTER", "lblERESTO", "lblEIMPOR",
    "lblSCONIMPPB", "lblSCONIMPC", "lblSINTER", "lblSRESTO", "lblSEXPOR", "lblSEXENT", "lblPROPIO", "lblEXFIN",
    "lblDIFER",     "lblRECEP"};

// Each column's product code (kind PE) and its grade (kind GP), both with
// long descriptions on continuation rows: a pair another column holds is refused.
constexpr const char* tiposProductos[] = {"PE"};
constexpr const char* tiposGrados[] = {"GP"};
constexpr CodigosPagina productos{"PE_CLAVE", "PE_EXINI", 5, {"555", tiposProductos, true, 343, 344}};
constexpr CodigosPagina grados{"PE_GRADO", "PE_EXINI", 5, {"555", tiposGrados, true, 343, 344}};

constexpr int Elaborado = 246, Fabricado = 299;

// Every caption in one smaller letter, so that the exits whose captions take
// two lines in Basque fit their rows.
constexpr LetraRotulos letra{};

constexpr LetraDiferencia terminos[] = {
    {"lblB", {"PE_EXINI"}},
    {"lblD", {"PE_ELAB"}},
    {"lblC", {"PE_EINTER", "PE_ERESTO", "PE_EIMPOR"}},
    {"lblE", {"PE_SCONIMPPB", "PE_SCONIMPC", "PE_SINTER", "PE_SRESTO", "PE_SEXPOR", "PE_SEXENT"}},
    {"Label13", {"PE_PROPIO"}},
    {"Label6", {"PE_EXFIN"}}};
constexpr FormulaDiferencia formula{"lblFormula", terminos};

}  // namespace

const DisenoPagina ctrZuno555_PE{"ctrZuno555_PE",  diseno<Elaborado>, AnchoPagina, AltoElaborados, {}, mayusculas,
                                 BotonesElaborados, &productos, {}, &letra, &grados, &formula};
const DisenoPagina ctrZuno555_PE_New2009{"ctrZuno555_PE", diseno<Fabricado>, AnchoPagina, AltoElaborados, {}, mayusculas,
                                         BotonesElaborados, &productos, {}, &letra, &grados, &formula};
