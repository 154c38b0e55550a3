#pragma once

#include "binding/AsignarCampo.h"

// A box left with that value, bound as the change detection binds a window's
// boxes: the field of the tag, then the typology's totals.
inline CampoEnlazado Enlazar(plataforma::Long tipologia, const QString& campo, const QString& valor,
                             bool recalcular = false) {
  const CampoEnlazado enlace = EnlazarCampo(tipologia, campo, valor, recalcular);
  RecalcularTotales(tipologia);
  return enlace;
}
