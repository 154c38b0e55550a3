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

// Whether the field is one of the line's that its quota follows.
bool deLinea(const LineaImpuesto& l, const char* campo) {
  const std::string_view c(campo);
  return c == l.base || c == l.epigrafe || (l.grado && c == l.grado);
}

QString nombreOVacio(const char* n) { return n ? QString::fromLatin1(n) : QString(); }

}  // namespace

TipologiaEnlazada TipologiaDeCampos(com::Objeto& (*registro)(), std::span<const com::Campo> campos,
                                    std::span<const LineaImpuesto> lineas, std::span<const Total> totales,
                                    std::span<const char* const> porUnidad) {
  TipologiaEnlazada t{registro, {}, {}};
  for (const char* codigo : porUnidad) t.porUnidad << QString::fromLatin1(codigo);
  for (const com::Campo& c : campos) {
    if (!c.tag || !c.enlazado) continue;
    Enlace e{QLatin1String(c.tag), QLatin1String(c.nombre), claseDe(c.tipo)};
    for (const LineaImpuesto& l : lineas)
      if (deLinea(l, c.nombre)) {
        e.cuota = QLatin1String(l.cuota);
        e.tipo = QLatin1String(l.tipo);
        e.base = QLatin1String(l.base);
        e.grado = nombreOVacio(l.grado);
        e.epigrafe = QLatin1String(l.epigrafe);
      }
    t.enlaces.push_back(std::move(e));
  }
  for (const Total& total : totales) {
    TotalEnlazado& enlazado = t.totales.emplace_back(TotalEnlazado{QLatin1String(total.campo), {}});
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
