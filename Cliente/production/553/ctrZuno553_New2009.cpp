#include "production/553/ctrZuno553_New2009.h"

#include "production/553/Paginas553.h"

namespace {

using namespace pagina553;

// The letters of the rows' groups, the same in both languages.
constexpr Control letras[] = {
    {tipo::Etiqueta, "lblA", "", IzquierdaLetra, 990, 300, 195, "(A)"},
    {tipo::Etiqueta, "lblB", "", IzquierdaLetra, 1365, 300, 195, "(B)"},
    {tipo::Etiqueta, "lblC", "", IzquierdaLetra, 2085, 300, 195, "(C)"},
    {tipo::Etiqueta, "lblD", "", IzquierdaLetra, 3525, 300, 195, "(D)"},
    {tipo::Etiqueta, "Label1", "", IzquierdaLetra, 4605, 300, 195, "(E)"},
    {tipo::Etiqueta, "lblE", "", IzquierdaLetra, 4980, 300, 195, "(F)"},
    {tipo::Etiqueta, "lblF", "", IzquierdaLetra, 5325, 300, 195, "(G)"},
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo, 5490, AnchoRotulo, 195, "A + B + C - D - E - F"},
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
