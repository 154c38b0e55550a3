#include "production/555/ctrZuno555_PE.h"

#include "production/555/Paginas555.h"

namespace {

using namespace pagina555;

// The code row, the grade row, then thirteen rows from the opening to the
// final stock 360 apart, a caption on two lines in the smaller letter fitting
// its row, the difference and the receptions.
constexpr int TopGrados = 870, TopPrimera = 1230, AltoFila = 360, AltoCaja = 345;
constexpr int TopFila(int r) { return TopPrimera + AltoFila * (r - 1); }
constexpr int TopDiferencia = 5910, TopRecepciones = 6195, AltoRecepciones = 330;

template <int Elaborado>
constexpr Control propios[] = {
    {tipo::Selector, "lsvPE_CLAVE", "", 0, 0, 0, 3855},
    {tipo::Selector, "lsvPE_GRADO", "", 0, 0, 0, 2580},
    // The frame ends between the receptions' boxes and the buttons, clear of both.
    {tipo::Forma, "Shape1", "", 0, 0, AnchoPagina, TopBotones - 30},
    {tipo::Etiqueta, "lblPRODUCTOS", "", IzquierdaRotulo, TopTitulo, 8625, 195, 307},
    {tipo::Etiqueta, "lblCLAVE", "", IzquierdaRotulo, TopClaves + 60, Elaborados.anchoRotulo, 255, 298},
    {tipo::Etiqueta, "lblGRADO", "", IzquierdaRotulo, TopGrados + 60, Elaborados.anchoRotulo, 255, 292},
    Rotulo(Elaborados, "lblEXINI", TopFila(1), 245, AltoFila),
    Rotulo(Elaborados, "lblELAB", TopFila(2), Elaborado, AltoFila),
    Rotulo(Elaborados, "lblEINTER", TopFila(3), 248, AltoFila),
    Rotulo(Elaborados, "lblERESTO", TopFila(4), 249, AltoFila),
    Rotulo(Elaborados, "lblEIMPOR", TopFila(5), 250, AltoFila),
    Rotulo(Elaborados, "lblSCONIMPPB", TopFila(6), 283, AltoFila),
    Rotulo(Elaborados, "lblSCONIMPC", TopFila(7), 284, AltoFila),
    Rotulo(Elaborados, "lblSINTER", TopFila(8), 252, AltoFila),
    Rotulo(Elaborados, "lblSRESTO", TopFila(9), 253, AltoFila),
    Rotulo(Elaborados, "lblSEXPOR", TopFila(10), 254, AltoFila),
    Rotulo(Elaborados, "lblSEXENT", TopFila(11), 255, AltoFila),
    Rotulo(Elaborados, "lblPROPIO", TopFila(12), 285, AltoFila),
    Rotulo(Elaborados, "lblEXFIN", TopFila(13), 256, AltoFila),
    Rotulo(Elaborados, "lblDIFER", TopDiferencia - 45, 257, 180),
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo, TopDiferencia + 135, Elaborados.anchoRotulo, 180},
    Rotulo(Elaborados, "lblRECEP", TopRecepciones, 258, AltoFila),
    Letra("lblB", TopFila(1), "(A)"),
    Letra("lblD", TopFila(2), "(B)"),
    Letra("lblC", TopFila(4), "(C)"),
    Letra("lblE", TopFila(8) + AltoFila / 2, "(D)"),
    Letra("Label13", TopFila(12), "(E)"),
    Letra("Label6", TopFila(13), "(F)"),
    Letra("Label8", TopDiferencia - 60, "(G)"),
};

template <int Elaborado>
constexpr auto diseno = Unir(Encabezados<Elaborados>, Claves<Elaborados, "PE_CLAVE", TopClaves>,
                             Claves<Elaborados, "PE_GRADO", TopGrados, BajadasGrado>,
                             Cajas<Elaborados, TopPrimera, AltoFila, AltoCaja, "PE_EXINI", "PE_ELAB", "PE_EINTER", "PE_ERESTO",
                                   "PE_EIMPOR", "PE_SCONIMPPB", "PE_SCONIMPC", "PE_SINTER", "PE_SRESTO", "PE_SEXPOR",
                                   "PE_SEXENT", "PE_PROPIO", "PE_EXFIN">,
                             Diferencias<Elaborados, "PE_DIFER", TopDiferencia>,
                             Cajas<Elaborados, TopRecepciones, AltoFila, AltoRecepciones, "PE_RECEP">, propios<Elaborado>, Botones);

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

const DisenoPagina ctrZuno555_PE{"ctrZuno555_PE",  diseno<Elaborado>, AnchoPagina, AltoPagina, {}, mayusculas,
                                 BotonesElaborados, &productos, {}, &letra, &grados, &formula};
const DisenoPagina ctrZuno555_PE_New2009{"ctrZuno555_PE", diseno<Fabricado>, AnchoPagina, AltoPagina, {}, mayusculas,
                                         BotonesElaborados, &productos, {}, &letra, &grados, &formula};
