/*
 * Turns a record's field declaration into the table of tags and totals that EnlazarCampo and
 * RecalcularTotales work from, and shows a record's values in widgets. TipologiaDeCampos walks the
 * fields in order, so the order of declaration is the order in which tags are compared. The two
 * caption conversions serve both directions: the binder uses them to store and answer codes,
 * PresentarCampos to show them.
 */
#include "binding/CamposEnlazados.h"

#include <QLabel>
#include <QLineEdit>

#include "servicios/Cadenas.h"

namespace {

// Yields only the kinds that follow from a storage type; Rotulo and Diferencia are set by
// TipologiaDeCampos and `diferencia`.
ClaseCampo claseDe(com::Tipo tipo) {
  switch (tipo) {
    case com::Tipo::Byte:
    case com::Tipo::Integer: return ClaseCampo::Entero16;
    case com::Tipo::Long: return ClaseCampo::Entero32;
    case com::Tipo::Double: return ClaseCampo::Importe;
    case com::Tipo::Columna:
    case com::Tipo::Texto:
    case com::Tipo::Codigo:
    case com::Tipo::Boolean: break;
  }
  return ClaseCampo::Texto;
}

QString nombre(std::string_view n) { return QString::fromLatin1(n.data(), qsizetype(n.size())); }

// Whether the field is one of the line's that its quota follows.
bool deLinea(const LineaImpuesto& l, const char* campo) {
  // Names are compared by their text, not by pointer. The code and the degree may be null, so each
  // is tested before it is compared; the base must be present.
  const std::string_view c(campo);
  return c == l.base || (l.epigrafe && c == l.epigrafe) || (l.grado && c == l.grado);
}

// The rate difference of a line, bound by the tag of its minuend, in the scale of its rate.
Enlace diferencia(const com::Campo& minuendo, const LineaImpuesto& l, std::span<const com::Campo> campos) {
  // The tag is the minuend's but the property is the line's rate: binding the minuend's box writes
  // the rate.
  Enlace e{QLatin1String(minuendo.tag), QLatin1String(l.tipo), ClaseCampo::Diferencia};
  e.minuendo = QLatin1String(l.minuendo);
  e.sustraendo = QLatin1String(l.sustraendo);
  // The rate must be one of `campos`, as Declarados demands, since the result of the search is
  // dereferenced without a test.
  e.escala = campos[*com::buscarNombre(campos, e.propiedad)].escala.divisor;
  return e;
}

const RotuloCodigo* rotuloDe(std::span<const RotuloCodigo> rotulos, const char* campo) {
  for (const RotuloCodigo& r : rotulos)
    if (std::string_view(r.campo) == campo) return &r;
  return nullptr;
}

}  // namespace

QString RotuloDeCodigo(const RotuloCodigo& rotulo, const QString& codigo) {
  if (rotulo.rotulo) return rotulo.rotulo(codigo);
  // With `cadena` 100 and `codigos` 3, code "2" gives string 101. Codes are compared as text, so
  // "02" gives the empty text.
  for (int n = 1; n <= rotulo.codigos; ++n)
    if (codigo == QString::number(n)) return CadenaIdioma(rotulo.cadena + n - 1).toUpper();
  return {};
}

QString CodigoDeRotulo(const RotuloCodigo& rotulo, const QString& texto) {
  if (rotulo.codigo) return rotulo.codigo(texto);
  const QString buscado = texto.trimmed().toUpper();
  for (int n = 1; n <= rotulo.codigos; ++n)
    if (CadenaIdioma(rotulo.cadena + n - 1).trimmed().toUpper() == buscado) return QString::number(n);
  return {};
}

TipologiaEnlazada TipologiaDeCampos(com::Objeto& (*registro)(), std::span<const com::Campo> campos,
                                    std::span<const LineaImpuesto> lineas, std::span<const Total> totales,
                                    std::span<const RotuloCodigo> rotulos, std::span<const char* const> porUnidad) {
  TipologiaEnlazada t{registro, {}, {}};
  for (const char* codigo : porUnidad) t.porUnidad << QString::fromLatin1(codigo);
  for (const com::Campo& c : campos) {
    if (!c.tag) continue;
    // Comes before the `enlazado` test, so a minuend that is not itself bound still gets its
    // difference row. EnlazarCampo stops at the first row with the tag, which makes this one
    // answer.
    for (const LineaImpuesto& l : lineas)
      if (l.minuendo && std::string_view(l.minuendo) == c.nombre) t.enlaces.push_back(diferencia(c, l, campos));
    if (!c.enlazado) continue;
    Enlace e{QLatin1String(c.tag), QLatin1String(c.nombre), claseDe(c.tipo)};
    // There is no early exit: for a field shared by several lines, the last one sets the quota
    // rule.
    for (const LineaImpuesto& l : lineas)
      if (deLinea(l, c.nombre)) {
        e.cuota = QLatin1String(l.cuota);
        e.tipo = QLatin1String(l.tipo);
        e.base = QLatin1String(l.base);
        e.divisorTipo = l.divisorTipo;
        e.grado = l.grado ? QString::fromLatin1(l.grado) : QString();
        e.epigrafe = l.epigrafe ? QString::fromLatin1(l.epigrafe) : QString();
      }
    // A caption replaces the kind taken from the field's type, whatever that was.
    if (const RotuloCodigo* r = rotuloDe(rotulos, c.nombre)) {
      e.clase = ClaseCampo::Rotulo;
      e.rotulo = *r;
    }
    t.enlaces.push_back(std::move(e));
  }
  for (const Total& total : totales) {
    // A null rate becomes an empty name, which recalcularTotales reads as a plain sum without a
    // rate.
    TotalEnlazado& enlazado = t.totales.emplace_back(
        TotalEnlazado{QLatin1String(total.campo), {}, QLatin1String(total.tipo), total.divisorTipo, total.parte});
    // "CuoInt-CuoDed" gives CuoInt with sign 1 and CuoDed with sign -1.
    sumandos(total.suma, [&](std::string_view n, double signo) { enlazado.sumandos.push_back({nombre(n), signo}); });
  }
  return t;
}

void PresentarCampos(const com::Valores& valores, const QList<QWidget*>& controles,
                     std::span<const RotuloCodigo> rotulos) {
  for (QWidget* control : controles) {
    const auto campo = com::buscarTag(valores.campos(), control->property("Tag").toString());
    if (!campo) continue;
    // The caption is looked up from the raw value, because the code is what the table knows; other
    // fields use the record's own text form.
    const RotuloCodigo* r = rotuloDe(rotulos, valores.campos()[*campo].nombre);
    const QString texto = r ? RotuloDeCodigo(*r, valores.valor(*campo).toString()) : valores.texto(*campo);
    if (auto* caja = qobject_cast<QLineEdit*>(control)) {
      caja->setText(texto);
      // A box the user cannot type into shows its text from the start.
      if (caja->isReadOnly()) caja->setCursorPosition(0);
    } else if (auto* etiqueta = qobject_cast<QLabel*>(control)) etiqueta->setText(texto);
  }
}
