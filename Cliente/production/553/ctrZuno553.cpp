/*
 * Joins the shared pieces of Paginas553.h at compile time into one array of controls, which
 * ctrZuno553 takes with the page size, the column paging and the difference formula. Row numbers
 * hold the pieces together, fixing the tops of captions, boxes, letters and rules.
 */
#include "production/553/ctrZuno553.h"

#include "production/553/Paginas553.h"

namespace {

using namespace pagina553;

// The letters of the rows' groups: the entries (C) and the exits (D) one each.
constexpr Control letras[] = {
    Letra("lblA", 1, "(A)"), Letra("lblB", 2, "(B)"),  Letra("lblC", 4, "(C)"), Letra("lblD", 8, "(D)"),
    Letra("lblE", 11, "(E)"), Letra("lblF", 12, "(F)"), Formula<12>,
};
// The difference's terms: own operations have no row before 2009.
constexpr LetraDiferencia terminos[] = {{"lblA", {"EXINI"}},
                                        {"lblB", {"ELAB"}},
                                        {"lblC", {"EINTER", "ERESTO", "EIMPOR"}},
                                        {"lblD", {"SCONSUM", "SINTER", "SRESTO", "SEXPOR", "SEXENT"}},
                                        {"lblE", {"EXFIN"}}};
constexpr FormulaDiferencia formula{"lblFormula", terminos};

// Row 13 ends at 960 + 405 × 12 + 285 = 6105, so the buttons clear it by 240.
constexpr int TopBotones = 6345;

// Moving a row also means changing letras, Formula<12> and the group ends given to Rayas.
constexpr auto diseno =
    Unir(Encabezados, Fila<"EXINI", 1, 245>, Fila<"ELAB", 2, 246>, Fila<"EINTER", 3, 248>, Fila<"ERESTO", 4, 249>,
         Fila<"EIMPOR", 5, 250>, Fila<"SCONSUM", 6, 251>, Fila<"SINTER", 7, 252>, Fila<"SRESTO", 8, 253>,
         Fila<"SEXPOR", 9, 254>, Fila<"SEXENT", 10, 255>, Fila<"EXFIN", 11, 256>, Diferencias<12>,
         Fila<"RECEP", 13, 258>, letras, Rayas<13, 1, 2, 5, 10, 11, 12>, Botones<TopBotones>);

}  // namespace

const DisenoPagina ctrZuno553{"ctrZuno553", diseno, 11610, 6690, Columnas, {}, {}, nullptr, {}, nullptr, nullptr, &formula};
