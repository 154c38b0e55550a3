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

// The rate difference of a line, bound by the tag of its minuend, in the scale of its rate.
Enlace diferencia(const com::Campo& minuendo, const LineaImpuesto& l, std::span<const com::Campo> campos) {
  Enlace e{QLatin1String(minuendo.tag), QLatin1String(l.tipo), ClaseCampo::Diferencia};
  e.minuendo = QLatin1String(l.minuendo);
  e.sustraendo = QLatin1String(l.sustraendo);
  e.escala = campos[*com::buscarNombre(campos, e.propiedad)].escala.divisor;
  return e;
}

}  // namespace

TipologiaEnlazada TipologiaDeCampos(com::Objeto& (*registro)(), std::span<const com::Campo> campos,
                                    std::span<const LineaImpuesto> lineas, std::span<const Total> totales) {
  TipologiaEnlazada t{registro, {}, {}};
  for (const com::Campo& c : campos) {
    if (!c.tag) continue;
    for (const LineaImpuesto& l : lineas)
      if (l.minuendo && std::string_view(l.minuendo) == c.nombre)
        t.enlaces.push_back(diferencia(c, l, campos));
    if (!c.enlazado) continue;
    Enlace e{QLatin1String(c.tag), QLatin1String(c.nombre), claseDe(c.tipo)};
    for (const LineaImpuesto& l : lineas) {
      const bool base = std::string_view(l.base) == c.nombre, codigo = std::string_view(l.epigrafe) == c.nombre;
      if (!base && !codigo) continue;
      e.cuota = QLatin1String(l.cuota);
      e.tipo = QLatin1String(l.tipo);
      if (codigo) e.base = QLatin1String(l.base);
    }
    t.enlaces.push_back(std::move(e));
  }
  for (const Total& total : totales) {
    TotalEnlazado& enlazado =
        t.totales.emplace_back(TotalEnlazado{QLatin1String(total.campo), {}, total.parte});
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
