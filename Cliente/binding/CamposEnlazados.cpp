#include "binding/CamposEnlazados.h"

#include <QLineEdit>

namespace {

ClaseCampo claseDe(com::Tipo tipo) {
  switch (tipo) {
    case com::Tipo::Byte:
    case com::Tipo::Integer: return ClaseCampo::Entero16;
    case com::Tipo::Long: return ClaseCampo::Entero32;
    case com::Tipo::Double: return ClaseCampo::Importe;
    case com::Tipo::Columna:
    case com::Tipo::Texto:
    case com::Tipo::Codigo: break;
  }
  return ClaseCampo::Texto;
}

}  // namespace

std::vector<Enlace> EnlacesDeCampos(std::span<const com::Campo> campos) {
  std::vector<Enlace> enlaces;
  for (const com::Campo& c : campos)
    if (c.tag) enlaces.push_back({c.tag, c.nombre, claseDe(c.tipo)});
  return enlaces;
}

void PresentarCampos(const com::Valores& valores, const QList<QWidget*>& controles) {
  for (QWidget* control : controles) {
    auto* caja = qobject_cast<QLineEdit*>(control);
    if (!caja) continue;
    if (const auto campo = com::buscarTag(valores.campos(), control->property("Tag").toString()))
      caja->setText(valores.texto(*campo));
  }
}
