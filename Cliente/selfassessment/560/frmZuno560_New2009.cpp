/*
 * Describes the 2009 to 2013 window by joining the shared model 560 blocks with two pictures and
 * the exempt base. It works on the same g560() record as the windows before 2009 and for 2014.
 */
#include "selfassessment/560/frmZuno560_New2009.h"

#include "selfassessment/560/Liquidacion560.h"
#include "selfassessment/560/cZuno560.h"

namespace {

// The declarant's and the return's pictures at the right end of their blocks.
const Control imagenes[] = {
    {tipo::Imagen, "ImgCabecera", "", 8550, 435, 390, 390},
    {tipo::Imagen, "Image1", "", 8550, 1315, 390, 390},
};

constexpr auto diseno = Unir(CabeceraAutoliquidacion, imagenes, liquidacion560::Marco, liquidacion560::BaseExenta,
                             liquidacion560::Lineas);
constexpr const char* tipos[] = {"lblTipo560_1", "lblTipo560_2", "lblTipo560_3"};

}  // namespace

const DisenoAutoliquidacion frmZuno560_New2009{
    .nombre = "frmZuno560_New2009",
    .diseno = diseno,
    .ancho = liquidacion560::Ancho,
    .alto = liquidacion560::Alto,
    .titulo = 89,
    .registro = []() -> cZunoAutoliquidacion& { return g560(); },
    .condicionadas = &liquidacion560::ConCuotaA,
    .anuladasConCuota = liquidacion560::CantidadesB,
    .ceroMarca = true,
    .presentarAlActivar = true,
    .enmarcadas = tipos};
