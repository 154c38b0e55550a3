/*
 * Lays out a page of two products side by side, each with a key box, its list button, five amounts
 * and a difference. The helpers place a box by row and column, and the captions and letters at the
 * left serve both columns. Tags bind the controls to the record, the fixed list supplies the keys,
 * and the formula explains the difference by the row letters. The descriptor at the end joins
 * these parts with the shared buttons.
 */
#include "production/555/ctrZuno555_PPE_New2009.h"

#include "production/555/Paginas555.h"

namespace {

using namespace pagina555;

// Product 1 binds the fields without suffix, product 2 those of suffix 1.
constexpr int Izquierda1 = 5325, Ancho1 = 1470, Izquierda2 = 6780, Ancho2 = 1440, AltoCaja = 375;
constexpr int TopClave = 2250, TopDiferencia = 4470;
// The list buttons over the right end of the key boxes.
constexpr int IzquierdaBoton1 = 6525, IzquierdaBoton2 = 7965;
// The rows go 360 apart and the boxes are 375 high, so neighbours overlap by 15 and share a
// border; the key row at 2250 keeps the same step. The columns meet in the same way: the first
// ends at 5325 + 1470 = 6795 and the second starts at 6780.
constexpr int TopFilas[] = {2610, 2970, 3330, 3690, 4050};
constexpr int IzquierdaRotuloPPE = 1260, AnchoRotuloPPE = 3960, IzquierdaLetraPPE = 780;

// The row counts from 0 to 4 into the table of tops, while the caller picks the column by passing
// its left edge and width.
constexpr Control Caja(const char* nombre, const char* tag, int fila, int izquierda, int ancho) {
  return {tipo::Numerica<9>, nombre, tag, izquierda, TopFilas[fila], ancho, AltoCaja};
}
// The 90 added here works with the 30 that the callers take off: the first amount's caption stands
// at 2610 - 30 + 90 = 2670, which is 60 below the top of its box.
constexpr Control RotuloPPE(const char* nombre, int top, int cadena) {
  return {tipo::Etiqueta, nombre, "", IzquierdaRotuloPPE, top + 90, AnchoRotuloPPE, 255, cadena};
}
constexpr Control LetraPPE(const char* nombre, int top, const char* letra) {
  return {tipo::Etiqueta, nombre, "", IzquierdaLetraPPE, top + 90, AnchoLetra, 255, letra};
}

// Names and tags number the products differently: cnuPPE_EXINI2 carries the tag PPE_EXINI1, the
// second product's field. A tag put in the wrong column would bind one product's amount under the
// other's heading. The letter (C) stands for two rows, so it lies at 3330 + 150 + 90 = 3570,
// midway between their captions at 3390 and 3750.
constexpr Control propios[] = {
    {tipo::Selector, "lsvPPE_CLAVE", "", 0, 0, 0, 1200},
    {tipo::Forma, "Shape1", "", 0, 0, AnchoPagina, 5040},
    {tipo::Etiqueta, "lblPRODUCTOS", "", IzquierdaRotuloPPE, 1350, 7000, 195, 312},
    {tipo::Etiqueta, "lblPro1", "", Izquierda1 + 60, 1830, Ancho1 - 120, 390, 313},
    {tipo::Etiqueta, "lblPro2", "", Izquierda2 + 60, 1830, Ancho2 - 120, 390, 372},
    {tipo::BotonListaConMarco, "picPPE_CLAVE1", "", IzquierdaBoton1, TopClave + 75, AnchoBoton, AltoBoton},
    {tipo::CajaTexto, "txtPPE_CLAVE1", "PPE_CLAVE", Izquierda1, TopClave, Ancho1, AltoCaja},
    {tipo::BotonListaConMarco, "picPPE_CLAVE2", "", IzquierdaBoton2, TopClave + 75, AnchoBoton, AltoBoton},
    {tipo::CajaTexto, "txtPPE_CLAVE2", "PPE_CLAVE1", Izquierda2, TopClave, Ancho2, AltoCaja},
    Caja("cnuPPE_EXINI1", "PPE_EXINI", 0, Izquierda1, Ancho1),
    Caja("cnuPPE_ENTR1", "PPE_ENTR", 1, Izquierda1, Ancho1),
    Caja("cnuPPE_SBODEG1", "PPE_SBODEG", 2, Izquierda1, Ancho1),
    Caja("cnuPPE_SALMAC1", "PPE_SALMAC", 3, Izquierda1, Ancho1),
    Caja("cnuPPE_EXFIN1", "PPE_EXFIN", 4, Izquierda1, Ancho1),
    Caja("cnuPPE_EXINI2", "PPE_EXINI1", 0, Izquierda2, Ancho2),
    Caja("cnuPPE_ENTR2", "PPE_ENTR1", 1, Izquierda2, Ancho2),
    Caja("cnuPPE_SBODEG2", "PPE_SBODEG1", 2, Izquierda2, Ancho2),
    Caja("cnuPPE_SALMAC2", "PPE_SALMAC1", 3, Izquierda2, Ancho2),
    Caja("cnuPPE_EXFIN2", "PPE_EXFIN1", 4, Izquierda2, Ancho2),
    {tipo::Etiqueta, "lblPPE_DIFER1", "PPE_DIFER", Izquierda1, TopDiferencia, Ancho1, 255},
    {tipo::Etiqueta, "lblPPE_DIFER2", "PPE_DIFER1", Izquierda2, TopDiferencia, Ancho2, 255},
    RotuloPPE("lblCLAVE", TopClave - 30, 298),
    RotuloPPE("lblEXINI", TopFilas[0] - 30, 245),
    RotuloPPE("lblENTR", TopFilas[1] - 30, 314),
    RotuloPPE("lblSBODEG", TopFilas[2] - 30, 296),
    RotuloPPE("lblSALPP", TopFilas[3] - 30, 360),
    RotuloPPE("lblEXFIN", TopFilas[4] - 30, 256),
    RotuloPPE("lblDIFER", TopDiferencia - 90, 257),
    {tipo::Etiqueta, "lblFormula", "", IzquierdaRotuloPPE, TopDiferencia + 210, AnchoRotuloPPE, 195},
    LetraPPE("lblB", TopFilas[0] - 30, "(A)"),
    LetraPPE("Label2", TopFilas[1] - 30, "(B)"),
    LetraPPE("lblD", TopFilas[2] + 150, "(C)"),
    LetraPPE("Label3", TopFilas[4] - 30, "(D)"),
    LetraPPE("Label4", TopDiferencia - 90, "(E)"),
};

constexpr auto diseno = Unir(propios, Botones);

// The terms name the first product's fields only; the second column has the same rows beside the
// same letters.
constexpr LetraDiferencia terminos[] = {{"lblB", {"PPE_EXINI"}},
                                        {"Label2", {"PPE_ENTR"}},
                                        {"lblD", {"PPE_SBODEG", "PPE_SALMAC"}},
                                        {"Label3", {"PPE_EXFIN"}}};
constexpr FormulaDiferencia formula{"lblFormula", terminos};

// The column headings, with the unit, in a letter two pixels smaller, so
// that each stands over its own column apart from the other.
constexpr const char* encabezados[] = {"lblPro1", "lblPro2"};
constexpr LetraRotulos letra{encabezados, 2};

// The two column headings are left out, so their text is not put in capitals.
constexpr const char* mayusculas[] = {"lblPRODUCTOS", "lblCLAVE", "lblEXINI", "lblENTR",
                                      "lblSBODEG",    "lblSALPP", "lblEXFIN", "lblDIFER"};

// The two keys the page offers, each for one product at most, in a list
// without headings that, closed, leads to the product's first amount.
constexpr CodigoFijo claves[] = {{"OC", 361}, {"CV", 362}};
// The list of kinds is empty because the choices come from the fixed keys above. The 2 is the
// number of key columns, and 343 and 344 are the text and title shown when the other column
// already holds the key.
constexpr CodigosPagina enProceso{
    "PPE_CLAVE", "PPE_EXINI", 2, {"555", {}, true, 343, 344, 5000, 0, claves, false, true}};

}  // namespace

const DisenoPagina ctrZuno555_PPE_New2009{"ctrZuno555_PPE_New2009", diseno, AnchoPagina, AltoPagina, {}, mayusculas,
                                          BotonesEnProceso, &enProceso, {}, &letra, nullptr, &formula};
