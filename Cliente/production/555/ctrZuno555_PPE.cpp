/*
 * Lays out a page with one column of amounts and no key, all of it as compile-time constants.
 * Small helpers place the boxes, captions and letters, and the table of controls is joined with
 * the shared buttons into one design. A box is bound to its record field by its tag, while a
 * caption takes its text by string number. The formula ties the letters beside the rows to those
 * fields, and the descriptor at the end gathers the parts.
 */
#include "production/555/ctrZuno555_PPE.h"

#include "production/555/Paginas555.h"

namespace {

using namespace pagina555;

constexpr int IzquierdaCaja = 6270, AnchoCaja = 1470, AltoCaja = 375;
constexpr int IzquierdaRotuloPPE = 1740, AnchoRotuloPPE = 4380, IzquierdaLetraPPE = 1260;

constexpr Control Caja(const char* nombre, const char* tag, int top) {
  return {tipo::Numerica<9>, nombre, tag, IzquierdaCaja, top, AnchoCaja, AltoCaja};
}
constexpr Control RotuloPPE(const char* nombre, int top, int cadena) {
  return {tipo::Etiqueta, nombre, "", IzquierdaRotuloPPE, top, AnchoRotuloPPE, 255, cadena};
}
constexpr Control LetraPPE(const char* nombre, int top, const char* letra) {
  return {tipo::Etiqueta, nombre, "", IzquierdaLetraPPE, top, AnchoLetra, 255, letra};
}

// Captions start 75 or 90 below the top of their box, as 1800 for the box at 1710. The letter (C)
// stands for two rows, so its 2680 falls about midway between their captions at 2505 and 2850.
constexpr Control propios[] = {
    {tipo::Forma, "Shape1", "", 0, 0, AnchoPagina, 4290},
    {tipo::Etiqueta, "lblPRODUCTOS", "", IzquierdaRotuloPPE, 900, 6000, 195, 312},
    {tipo::Etiqueta, "lblPro1", "", IzquierdaCaja, 1410, AnchoCaja + 600, 195, 313},
    Caja("cnuPPE_EXINI", "PPE_EXINI", 1710),
    Caja("cnuPPE_ENTR", "PPE_ENTR", 2055),
    Caja("cnuPPE_SBODEG", "PPE_SBODEG", 2415),
    Caja("cnuPPE_SALMAC", "PPE_SALMAC", 2775),
    Caja("cnuPPE_EXFIN", "PPE_EXFIN", 3135),
    {tipo::Etiqueta, "lblPPE_DIFER", "PPE_DIFER", IzquierdaCaja, 3555, AnchoCaja, 255},
    RotuloPPE("lblEXINI", 1800, 245),
    RotuloPPE("lblENTR", 2145, 314),
    RotuloPPE("lblSBODEG", 2505, 296),
    RotuloPPE("lblSALMAC", 2850, 315),
    RotuloPPE("lblEXFIN", 3210, 256),
    RotuloPPE("lblDIFER", 3540, 257),
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotuloPPE, 3780, AnchoRotuloPPE, 195},
    LetraPPE("lblB", 1800, "(A)"),
    LetraPPE("Label2", 2145, "(B)"),
    LetraPPE("lblD", 2680, "(C)"),
    LetraPPE("Label3", 3210, "(D)"),
    LetraPPE("Label4", 3540, "(E)"),
};

constexpr auto diseno = Unir(propios, Botones);

// The letter (E) has no entry because it marks the difference itself. The names must match the
// letter labels and the box tags above.
constexpr LetraDiferencia terminos[] = {{"lblB", {"PPE_EXINI"}},
                                        {"Label2", {"PPE_ENTR"}},
                                        {"lblD", {"PPE_SBODEG", "PPE_SALMAC"}},
                                        {"Label3", {"PPE_EXFIN"}}};
constexpr FormulaDiferencia formula{"lblFormula", terminos};

constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblEXINI", "lblENTR", "lblSBODEG",
                                      "lblSALMAC",    "lblEXFIN", "lblDIFER"};

}  // namespace

const DisenoPagina ctrZuno555_PPE{"ctrZuno555_PPE", diseno, AnchoPagina, AltoPagina, {}, mayusculas, BotonesEnProceso,
                                  nullptr, {}, nullptr, nullptr, &formula};
