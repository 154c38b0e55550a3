#include "production/553/ctrZuno553.h"

#include "production/553/Paginas553.h"

namespace {

using namespace pagina553;

// The letters of the rows' groups: the entries (C) and the exits (D) one each.
constexpr Control letras[] = {
    Letra("lblA", 990, "(A)"),  Letra("lblB", 1365, "(B)"), Letra("lblC", 2085, "(C)"),
    Letra("lblD", 3525, "(D)"), Letra("lblE", 4605, "(E)"), Letra("lblF", 4950, "(F)"),
    Formula(5130, "A + B + C - D - E"),
};

constexpr auto diseno =
    Unir(Encabezados, Fila<"EXINI", 960, 245>, Fila<"ELAB", 1335, 246>, Fila<"EINTER", 1695, 248>,
         Fila<"ERESTO", 2055, 249>, Fila<"EIMPOR", 2415, 250>, Fila<"SCONSUM", 2775, 251>, Fila<"SINTER", 3135, 252>,
         Fila<"SRESTO", 3495, 253>, Fila<"SEXPOR", 3855, 254>, Fila<"SEXENT", 4215, 255>, Fila<"EXFIN", 4575, 256>,
         Diferencias<4920>, Fila<"RECEP", 5295, 258>, letras, Botones);

}  // namespace

const DisenoPagina ctrZuno553{"ctrZuno553", diseno, 11610, 6690, Columnas};
