/*
 * Builds the page layout as constant data from the shared pieces plus the rows below the exempt
 * exits. The tops 5505, 5850 and 6195 recur in captions, boxes, letters, band and rules, so moving
 * a row means changing them together. Labels are tied to the difference formula by name.
 */
#include "production/580/ctrZuno580.h"

#include "production/580/Paginas580.h"

namespace {

using namespace pagina580;

// The letter (G) takes 5910, the top also given to the difference labels, 60 below the band's
// 5850.
constexpr Control propios[] = {
    Letra<Geometria>("Label13", 5505, "(F)"),
    Letra<Geometria>("Label15", 5910, "(G)", 255),
    {tipo::Etiqueta, "Label18", "", 1815, 6015, 2250, 195, nullptr},
};

// The buttons stand clear under the frame, which keeps clear of the receptions.
constexpr auto diseno = Unir(Marcos<6585, 5850>, existencias::Rayas<Rayas<6195>>, Encabezados, Rotulos<246, Rotulo{"EXFIN", 5505, 256}, Rotulo{"DIFER", 5850, 257, 165},
                                                  Rotulo{"RECEP", 6195, 258}>,
                             propios, Columnas<Fila{"EXFIN", 5505}, Fila{"RECEP", 6195}>,
                             existencias::Diferencias<Geometria, 4, 5910>, Botones<6600>, existencias::Epigrafes<Geometria, 4>);

constexpr LetraDiferencia terminos[] = {TerminoExistencia, TerminoElaborado, TerminoEntradas,
                                        TerminoSalidas, TerminoExentas, {"Label13", {"EXFIN"}}};
constexpr FormulaDiferencia formula{"Label18", terminos};

// The composed captions are left out: Compuestos carries their own capitals flag.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblEPIG",  "lblEXINI",  "lblELAB",  "lblEINTER", "lblERESTO",
                                      "lblEIMPOR",    "lblSEXENT", "lblEXFIN", "lblDIFER", "lblRECEP"};

}  // namespace

const DisenoPagina ctrZuno580{"ctrZuno580", diseno, 11610, 6930, {}, mayusculas, {}, &Codigos, Compuestos, &Letra580,
                              nullptr, &formula, &existencias::Foco};
