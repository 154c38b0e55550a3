#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "variant/Error.h"

namespace plataforma {

using Integer = std::int16_t;
using Long = std::int32_t;

class VariantArray;

enum class TipoVariant { Empty, Null, Integer, Long, Single, Double, String, Boolean, Date, Array, Byte };

// A value of any of the kinds the program and the library exchange.
// Conversions follow the rules of the original platform: integer conversions
// round halves to even and overflow with error 6, Null converts to nothing
// (error 94), text that is not a number is a type mismatch (error 13).
class Variant {
 public:
  Variant() = default;  // Empty
  Variant(bool v) : valor_(v) {}
  Variant(std::uint8_t v) : valor_(v) {}
  Variant(Integer v) : valor_(v) {}
  Variant(Long v) : valor_(v) {}
  Variant(float v) : valor_(v) {}
  Variant(double v) : valor_(v) {}
  Variant(const QString& v) : valor_(v) {}
  Variant(const char* v) : valor_(QString::fromUtf8(v)) {}
  Variant(const QDateTime& v) : valor_(v) {}
  Variant(VariantArray array);

  static Variant null() {
    Variant v;
    v.valor_ = NullTag{};
    return v;
  }

  TipoVariant tipo() const { return static_cast<TipoVariant>(valor_.index()); }
  bool isEmpty() const { return tipo() == TipoVariant::Empty; }
  bool isNull() const { return tipo() == TipoVariant::Null; }
  bool isArray() const { return tipo() == TipoVariant::Array; }
  bool isString() const { return tipo() == TipoVariant::String; }
  bool isNumber() const;     // Byte, Integer, Long, Single, Double or Boolean
  bool isNumeric() const;    // a number, Empty, or text that converts to one

  std::uint8_t toByte() const;  // 0 to 255, halves to even
  Integer toInteger() const;  // 16 bits, halves to even
  Long toLong() const;        // 32 bits, halves to even
  float toSingle() const;
  double toDouble() const;
  bool toBool() const;
  QString toString() const;
  QDateTime toDate() const;

  const VariantArray& array() const;
  VariantArray& array();  // the array of this value alone (copied when shared)

  // Equality as the platform's "=" gives it for Variants: Null equals nothing,
  // Empty equals 0 and "", numbers compare by value, texts exactly,
  // a number never equals a text.
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  struct NullTag {};
  std::variant<std::monostate, NullTag, Integer, Long, float, double, QString, bool, QDateTime,
               std::shared_ptr<VariantArray>, std::uint8_t>
      valor_;
};

// Numbers as text, and text as numbers, as the conversions above use them.
namespace numeros {
// Parses "12", "-3,5", "1.234,56" (Spanish) or "12.5"; nullopt when it is no number.
std::optional<double> leer(const QString& texto);
// Rounds half to even and checks the range [minimo, maximo] (error 6 outside).
double redondearPar(double valor, double minimo, double maximo);
// The shortest text that reads back as the value, with a decimal comma.
QString texto(double valor);
// |valor| rounded to `decimales` decimals, half away from zero on its decimal
// value, as plain digits with a point ("1234.50").
QString digitosRedondeados(double valor, int decimales);
// The value rounded to `decimales` decimals, half away from zero on its decimal
// value (2.345 gives 2.35); more than 6 decimals: unrounded; fewer than 0: its
// whole part.
double redondear(double valor, int decimales);
// Format(valor, patron) for the patterns of 0, # and one point, in the Spanish
// form whatever the machine's locale: ("###,###,##0.00") gives "1.234,50".
QString formato(double valor, const QString& patron);
}  // namespace numeros

}  // namespace plataforma
