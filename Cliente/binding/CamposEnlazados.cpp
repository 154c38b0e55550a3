#include "binding/CamposEnlazados.h"

#include <QLabel>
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

QString nombre(std::string_view n) { return QString::fromLatin1(n.data(), qsizetype(n.size())); }

}  // namespace

TipologiaEnlazada TipologiaDeCampos(com::Objeto& (*registro)(), std::span<const com::Campo> campos,
                                    std::span<const LineaImpuesto> lineas, std::span<const Total> totales) {
  TipologiaEnlazada t{registro, {}, {}};
  for (const com::Campo& c : campos) {
    if (!c.tag || !c.enlazado) continue;
    Enlace e{QLatin1String(c.tag), QLatin1String(c.nombre), claseDe(c.tipo)};
    for (const LineaImpuesto& l : lineas)
      if (std::string_view(l.base) == c.nombre) {
        e.cuota = QLatin1String(l.cuota);
        e.tipo = QLatin1String(l.tipo);
        e.divisorTipo = l.divisorTipo;
      }
    t.enlaces.push_back(std::move(e));
  }
  for (const Total& total : totales) {
    TotalEnlazado& enlazado = t.totales.emplace_back(
        TotalEnlazado{QLatin1String(total.campo), {}, QLatin1String(total.tipo), total.divisorTipo});
    sumandos(total.suma, [&](std::string_view n, double signo) { enlazado.sumandos.push_back({nombre(n), signo}); });
  }
  return t;
}

void PresentarCampos(const com::Valores& valores, const QList<QWidget*>& controles) {
  for (QWidget* control : controles) {
    const auto campo = com::buscarTag(valores.campos(), control->property("Tag").toString());
    if (!campo) continue;
    if (auto* caja = qobject_cast<QLineEdit*>(control)) caja->setText(valores.texto(*campo));
    else if (auto* etiqueta = qobject_cast<QLabel*>(control)) etiqueta->setText(valores.texto(*campo));
  }
}
