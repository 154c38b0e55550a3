#include "production/580/ctrZuno580.h"

#include "production/580/Paginas580.h"

namespace {

using namespace pagina580;

constexpr Control propios[] = {
    Letra<Geometria>("Label13", 5565, "(F)"),
    Letra<Geometria>("Label15", 5910, "(G)"),
    {tipo::Etiqueta, "Label18", "", 1815, 6015, 2250, 165, "A + B + C - D - E - F"},
};

constexpr auto diseno = Unir(Encabezados, Rotulos<246, Rotulo{"EXFIN", 5565, 256}, Rotulo{"DIFER", 5850, 257},
                                                  Rotulo{"RECEP", 6255, 258}>,
                             propios, Columnas<Fila{"EXFIN", 5505}, Fila{"RECEP", 6195}>,
                             existencias::Diferencias<Geometria, 4, 5910>, Botones<6570>);

constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblEPIG",  "lblEXINI",  "lblELAB",  "lblEINTER", "lblERESTO",
                                      "lblEIMPOR",    "lblSEXENT", "lblEXFIN", "lblDIFER", "lblRECEP"};

}  // namespace

const DisenoPagina ctrZuno580{"ctrZuno580", diseno, 11610, 6930, {}, mayusculas, {}, &Codigos, Compuestos};
