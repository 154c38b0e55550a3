/*
 * Holds a record's values and converts them as its field table says. Each value is stored through
 * asignar, so it is held in its field's type; escribir rounds before that and leer divides
 * afterwards. texto shows numbers as leer gives them, while arreglo hands over the held values
 * unscaled.
 */
#include "com/Campos.h"

#include <cmath>

namespace com {

namespace {

// A field without a tag gives a null name and is skipped; the first match wins.
template <class F>
std::optional<std::size_t> buscar(std::span<const Campo> campos, const QString& texto, F nombreDe) {
  for (std::size_t i = 0; i < campos.size(); ++i)
    if (const char* n = nombreDe(campos[i]); n && texto.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return i;
  return std::nullopt;
}

bool esTexto(Tipo tipo) { return tipo == Tipo::Texto || tipo == Tipo::Codigo; }

}  // namespace

std::optional<std::size_t> buscarNombre(std::span<const Campo> campos, const QString& nombre) {
  return buscar(campos, nombre, [](const Campo& c) { return c.nombre; });
}

std::optional<std::size_t> buscarTag(std::span<const Campo> campos, const QString& tag) {
  return buscar(campos, tag, [](const Campo& c) { return c.tag; });
}

Variant convertir(Tipo tipo, const Variant& valor) {
  switch (tipo) {
    case Tipo::Columna: return valor;
    case Tipo::Texto: return valor.toString();
    case Tipo::Codigo: {
      const QString texto = valor.toString();
      return texto.isEmpty() ? QStringLiteral(" ") : texto;
    }
    case Tipo::Byte: return valor.toByte();
    case Tipo::Integer: return valor.toInteger();
    case Tipo::Long: return valor.toLong();
    case Tipo::Double: return valor.toDouble();
    case Tipo::Boolean: return valor.toBool();
  }
  return valor;
}

// Only a span is kept, so the field table must outlive this object.
Valores::Valores(std::span<const Campo> campos) : campos_(campos), valores_(campos.size()) { vaciar(); }

void Valores::asignar(std::size_t i, const Variant& valor) { valores_[i] = convertir(campos_[i].tipo, valor); }

Variant Valores::leer(std::size_t i) const {
  const Escala& e = campos_[i].escala;
  // With divisor 100, a held 1250 reads as 12.5. Divisor 1 answers the value in its own type,
  // without a pass through double.
  return e.divisor == 1 ? valores_[i] : Variant(valores_[i].toDouble() / e.divisor);
}

void Valores::escribir(std::size_t i, const Variant& valor) {
  const int decimales = campos_[i].escala.decimales;
  // The divisor plays no part here: what is given is already in the held scale.
  asignar(i, decimales < 0 ? valor : Variant(plataforma::numeros::redondear(valor.toDouble(), decimales)));
}

QString Valores::texto(std::size_t i) const {
  const Campo& c = campos_[i];
  if (esTexto(c.tipo)) return valores_[i].toString().trimmed();
  Variant v = leer(i);
  if (c.sinSigno) v = std::fabs(v.toDouble());
  // The test looks at the number, not at its formatted text, so a small nonzero value is not
  // blanked.
  if (c.ceroEnBlanco && v.toDouble() == 0) return {};
  return c.formato ? plataforma::numeros::formato(v.toDouble(), QLatin1String(c.formato)) : v.toString();
}

void Valores::vaciar() {
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    const char* inicial = campos_[i].inicial;
    // An empty initial text means an Empty Variant, which asignar then converts to the field's
    // type.
    asignar(i, *inicial ? Variant(QString::fromLatin1(inicial)) : Variant());
  }
}

VariantArray Valores::arreglo(Ranura ranura, int ultimo) const {
  // `ultimo` must reach the highest slot in use.
  VariantArray a(0, ultimo);
  for (std::size_t i = 0; i < campos_.size(); ++i)
    if (campos_[i].*ranura != SinRanura) a(campos_[i].*ranura) = valores_[i];
  return a;
}

}  // namespace com
