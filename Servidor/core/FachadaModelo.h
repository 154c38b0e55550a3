#pragma once

#include "com/Adaptador.h"
#include "com/Registro.h"
#include "core/TablasModelo.h"

// The facade classes of the model families, one class per model: `F` is the
// family's facade, `M` the model's declaration, whose `tabla` names its
// catalogue entry.

// The facade's class name, from the catalogue: "cZunoTipologia3".
template <class M>
QString Fachada(const M& modelo) {
  return modeloDeTabla(modelo.tabla).clase;
}

// "clase.miembro", the location a member puts in front of the errors it passes on.
inline QString Ubicacion(const QString& clase, const char* miembro) { return clase + u'.' + QLatin1String(miembro); }

template <class F, const auto& M>
class cZunoTipologia final : public com::Clase<cZunoTipologia<F, M>>, public F {
 public:
  cZunoTipologia() : F(M) {}
  static const com::TablaMiembros<cZunoTipologia>& miembros() {
    static const com::TablaMiembros<cZunoTipologia> tabla = F::template tablaMiembros<cZunoTipologia>(M);
    return tabla;
  }
};

// Registers the facades of the models under "svrZuno." + their catalogue class.
template <class F, const auto&... M>
void RegistrarFachadas(com::Registro& clases) {
  (clases.clase<cZunoTipologia<F, M>>(QStringLiteral("svrZuno.") + Fachada(M)), ...);
}
