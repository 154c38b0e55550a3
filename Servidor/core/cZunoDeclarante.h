#pragma once

#include "core/ArraysRecordset.h"
#include "core/RutasBD.h"

// The declarants of the modify database.
class cZunoDeclarante : public com::Clase<cZunoDeclarante>, public RutasBD {
 public:
  static const com::TablaMiembros<cZunoDeclarante>& miembros();

  // A damaged declarant loads too: the slot of a column that cannot be read holds Null.
  void CargarDeclarante(Long lngCSDE, Variant& vBufferResultado);
  Long GuardarDeclarante(const Variant& vBufferResultado);
  Long ImportarDte(const Variant& vBufferResultado);
  void EliminarDeclarante(Long SecDte);
  Long NifRepetido(const QString& strNif);
  Variant ObtenerDeclarantes();
  Long NumeroDeclarantes();
  // An import stores all its declarants in one transaction.
  void IniciarImportacion();
  void TerminarImportacion(bool bConfirmar);
};
