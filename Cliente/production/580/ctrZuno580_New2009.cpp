/*
 * Builds the layout with the OPEPRO row at 5505, which pushes the rows after it down by 345: EXFIN
 * from 5505 to 5850, DIFER to 6195, RECEP to 6540. The frame, band and column rule move by the
 * same step, while the shared pieces above stay as they are.
 */
#include "production/580/ctrZuno580_New2009.h"

#include "production/580/Paginas580.h"

namespace {

using namespace pagina580;

// Line18 draws the bound between OPEPRO and EXFIN at 5850, since the shared rules end at 5505.
constexpr Control propios[] = {
    Letra<Geometria>("Label2", 5505, "(F)"),
    Letra<Geometria>("Label13", 5850, "(G)"),
    Letra<Geometria>("Label15", 6255, "(H)", 255),
    {tipo::Etiqueta, "Label18", "", 1815, 6360, 2250, 195, nullptr},
    {tipo::Forma, "Line18", "", 1455, 5850, 2610, 15},
};

constexpr auto diseno = Unir(
    Marcos<6930, 6195>, existencias::Rayas<Rayas<6540>>, Encabezados,
    Rotulos<299, Rotulo{"OPEPRO", 5505, 285}, Rotulo{"EXFIN", 5850, 256}, Rotulo{"DIFER", 6195, 257, 165},
            Rotulo{"RECEP", 6540, 258}>,
    propios, Columnas<Fila{"OPEPRO", 5505}, Fila{"EXFIN", 5850}, Fila{"RECEP", 6540}>,
    existencias::Diferencias<Geometria, 4, 6255>, Botones<6975>, existencias::Epigrafes<Geometria, 4>);

// OPEPRO takes the letter (F), so EXFIN, still on Label13, becomes (G); each name here must match
// its label in propios.
constexpr LetraDiferencia terminos[] = {TerminoExistencia, TerminoElaborado,    TerminoEntradas,     TerminoSalidas,
                                        TerminoExentas, {"Label2", {"OPEPRO"}}, {"Label13", {"EXFIN"}}};
constexpr FormulaDiferencia formula{"Label18", terminos};

constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblEPIG",   "lblEXINI",  "lblELAB",  "lblEINTER",
                                      "lblERESTO",    "lblEIMPOR", "lblSEXENT", "lblOPEPRO", "lblEXFIN",
                                      "lblDIFER",     "lblRECEP"};

}  // namespace

const DisenoPagina ctrZuno580_New2009{"ctrZuno580_New2009", diseno, 11610, 7395, {}, mayusculas, {}, &Codigos, Compuestos,
                                        &Letra580, nullptr, &formula, &existencias::Foco};
