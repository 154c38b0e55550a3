#pragma once

#include "core/ArraysRecordset.h"
#include "core/RutasBD.h"

// The declarant list newest first and the competent administrations.
class cZunoGeneral : public com::Clase<cZunoGeneral>, public RutasBD {
 public:
  static const com::TablaMiembros<cZunoGeneral>& miembros();

  Variant ExisteDec();
  Variant ObtenerAdmComID(const QString& strAdmComID, const QString& idioma);
  Variant ObtenerAdmCom(const QString& idioma);
};
