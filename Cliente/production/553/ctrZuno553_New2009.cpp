#include "production/553/ctrZuno553_New2009.h"

#include "production/553/Paginas553.h"

namespace {

using namespace pagina553;

// The letters of the rows' groups: the entries (C) and the exits (D) one each.
constexpr Control letras[] = {
    Letra("lblA", 1, "(A)"),   Letra("lblB", 2, "(B)"),  Letra("lblC", 4, "(C)"),
    Letra("lblD", 8, "(D)"),   Letra("Label1", 11, "(E)"), Letra("lblE", 12, "(F)"),
    Letra("lblF", 13, "(G)"),  Formula<13>,
};
constexpr LetraDiferencia terminos[] = {{"lblA", {"EXINI"}},
                                        {"lblB", {"ELAB"}},
                                        {"lblC", {"EINTER", "ERESTO", "EIMPOR"}},
                                        {"lblD", {"SCONSUM", "SINTER", "SRESTO", "SEXPOR", "SEXENT"}},
                                        {"Label1", {"OPEPRO"}},
                                        {"lblE", {"EXFIN"}}};
constexpr FormulaDiferencia formula{"lblFormula", terminos};

constexpr int TopBotones = TopFila(15) + 60, AltoPagina = TopBotones + 585;

// The grey panels behind the grid, from the headings down to the receptions,
// and behind the difference row; first in the design, so that the rest of
// the page stands on them.
constexpr int IzquierdaPanel = IzquierdaLetra, AnchoPanel = DerechaRejilla + 105 - IzquierdaPanel;
constexpr Control paneles[] = {
    {tipo::Panel, "shpRejilla", "", IzquierdaPanel, 300, AnchoPanel, TopFila(14) + AltoCaja + 75 - 300},
    {tipo::Panel, "shpDIFER", "", IzquierdaPanel, TopFila(13) - 45, AnchoPanel, 375},
};

constexpr auto diseno =
    Unir(paneles, Encabezados, Fila<"EXINI", 1, 245>, Fila<"ELAB", 2, 299>, Fila<"EINTER", 3, 248>, Fila<"ERESTO", 4, 249>,
         Fila<"EIMPOR", 5, 250>, Fila<"SCONSUM", 6, 359>, Fila<"SINTER", 7, 252>, Fila<"SRESTO", 8, 253>,
         Fila<"SEXPOR", 9, 254>, Fila<"SEXENT", 10, 255>, Fila<"OPEPRO", 11, 285>, Fila<"EXFIN", 12, 256>,
         Diferencias<13>, Fila<"RECEP", 14, 258>, letras, Rayas<14, 1, 2, 5, 10, 11, 12, 13>, Botones<TopBotones>);

// lblPRODUCTOS and the row captions.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblEXINI",  "lblELAB",   "lblEINTER", "lblERESTO",
                                      "lblEIMPOR",    "lblSCONSUM", "lblSINTER", "lblSRESTO", "lblSEXPOR",
                                      "lblSEXENT",    "lblOPEPRO",  "lblEXFIN",  "lblDIFER",  "lblRECEP"};

}  // namespace

const DisenoPagina ctrZuno553_New2009{"ctrZuno553_New2009", diseno, 11610, AltoPagina, Columnas, mayusculas, {}, nullptr,
                                      {}, nullptr, nullptr, &formula};
