#include "production/553/ctrZuno553.h"

#include "production/553/Paginas553.h"

namespace {

using namespace pagina553;

// The letters of the rows' groups, the same in both languages.
constexpr Control letras[] = {
    {tipo::Etiqueta, "lblA", "", IzquierdaLetra, 990, 300, 195, "(A)"},
    {tipo::Etiqueta, "lblB", "", IzquierdaLetra, 1365, 300, 195, "(B)"},
    {tipo::Etiqueta, "lblC", "", IzquierdaLetra, 2085, 300, 195, "(C)"},
    {tipo::Etiqueta, "lblD", "", IzquierdaLetra, 3525, 300, 195, "(D)"},
    {tipo::Etiqueta, "lblE", "", IzquierdaLetra, 4605, 300, 195, "(E)"},
    {tipo::Etiqueta, "lblF", "", IzquierdaLetra, 4950, 300, 195, "(F)"},
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotulo, 5130, AnchoRotulo, 195, "A + B + C - D - E"},
};

constexpr auto diseno =
    Unir(Encabezados, Fila<"EXINI", 960, 245>, Fila<"ELAB", 1335, 246>, Fila<"EINTER", 1695, 248>,
         Fila<"ERESTO", 2055, 249>, Fila<"EIMPOR", 2415, 250>, Fila<"SCONSUM", 2775, 251>, Fila<"SINTER", 3135, 252>,
         Fila<"SRESTO", 3495, 253>, Fila<"SEXPOR", 3855, 254>, Fila<"SEXENT", 4215, 255>, Fila<"EXFIN", 4575, 256>,
         Diferencias<4920>, Fila<"RECEP", 5295, 258>, letras, Botones);

}  // namespace

const DisenoPagina ctrZuno553{"ctrZuno553", diseno, 11610, 6690, Columnas};
