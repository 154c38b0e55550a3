#include "production/553/ctrZuno553_New2009.h"

#include "production/553/Paginas553.h"

namespace {

using namespace pagina553;

// The letters of the rows' groups: the entries (C) and the exits (D) one each.
constexpr Control letras[] = {
    Letra("lblA", 990, "(A)"),    Letra("lblB", 1365, "(B)"), Letra("lblC", 2085, "(C)"),
    Letra("lblD", 3525, "(D)"),   Letra("Label1", 4605, "(E)"), Letra("lblE", 4980, "(F)"),
    Letra("lblF", 5325, "(G)"),   Formula(5490, "A + B + C - D - E - F"),
};

constexpr auto diseno =
    Unir(Encabezados, Fila<"EXINI", 960, 245>, Fila<"ELAB", 1335, 299>, Fila<"EINTER", 1695, 248>,
         Fila<"ERESTO", 2055, 249>, Fila<"EIMPOR", 2415, 250>, Fila<"SCONSUM", 2775, 359>, Fila<"SINTER", 3135, 252>,
         Fila<"SRESTO", 3495, 253>, Fila<"SEXPOR", 3855, 254>, Fila<"SEXENT", 4215, 255>, Fila<"OPEPRO", 4575, 285>,
         Fila<"EXFIN", 4950, 256>, Diferencias<5295>, Fila<"RECEP", 5670, 258>, letras, Botones);

// lblPRODUCTOS and the row captions.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblEXINI",  "lblELAB",   "lblEINTER", "lblERESTO",
                                      "lblEIMPOR",    "lblSCONSUM", "lblSINTER", "lblSRESTO", "lblSEXPOR",
                                      "lblSEXENT",    "lblOPEPRO",  "lblEXFIN",  "lblDIFER",  "lblRECEP"};

}  // namespace

const DisenoPagina ctrZuno553_New2009{"ctrZuno553_New2009", diseno, 11610, 6930, Columnas, mayusculas};
