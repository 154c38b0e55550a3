#include "variant/Variant.h"

#include "variant/VariantArray.h"

namespace plataforma {

namespace {
// Days between the platform's day zero (30/12/1899) and a date.
const QDateTime& diaCero() {
  static const QDateTime cero(QDate(1899, 12, 30), QTime(0, 0));
  return cero;
}

double serialDeFecha(const QDateTime& fecha) {
  // Whole days with the time as a fraction: noon on 31/12/1899 gives 1.5.
  return static_cast<double>(diaCero().msecsTo(fecha)) / 86400000.0;
}
}  // namespace

Variant::Variant(VariantArray array) : valor_(std::make_shared<VariantArray>(std::move(array))) {}

bool Variant::isNumber() const {
  switch (tipo()) {
    case TipoVariant::Byte:
    case TipoVariant::Integer:
    case TipoVariant::Long:
    case TipoVariant::Single:
    case TipoVariant::Double:
    case TipoVariant::Boolean: return true;
    default: return false;
  }
}

bool Variant::isNumeric() const {
  if (isNumber() || isEmpty()) return true;
  if (isString()) return numeros::leer(std::get<QString>(valor_)).has_value();
  return false;
}

double Variant::toDouble() const {
  switch (tipo()) {
    case TipoVariant::Empty: return 0;
    case TipoVariant::Null: throw Error::runtime(errores::UsoNoValidoDeNull);
    case TipoVariant::Byte: return std::get<std::uint8_t>(valor_);
    case TipoVariant::Integer: return std::get<Integer>(valor_);
    case TipoVariant::Long: return std::get<Long>(valor_);
    case TipoVariant::Single: return std::get<float>(valor_);
    case TipoVariant::Double: return std::get<double>(valor_);
    // True is -1, not 1, so toInteger gives -1 and toByte overflows.
    case TipoVariant::Boolean: return std::get<bool>(valor_) ? -1 : 0;
    case TipoVariant::Date: return serialDeFecha(std::get<QDateTime>(valor_));
    case TipoVariant::String: {
      // "1.234,5" reads as 1234.5; an empty or blank text is a type mismatch, unlike Empty, which
      // is 0.
      const auto v = numeros::leer(std::get<QString>(valor_));
      if (!v) throw Error::runtime(errores::TiposNoCoinciden);
      return *v;
    }
    case TipoVariant::Array: break;
  }
  throw Error::runtime(errores::TiposNoCoinciden);
}

std::uint8_t Variant::toByte() const {
  // Halves go to the even neighbour, and the range is checked after rounding: 2.5 gives 2, 254.5
  // gives 254, and 255.5 becomes 256 and overflows.
  return static_cast<std::uint8_t>(numeros::redondearPar(toDouble(), 0, 255));
}

Integer Variant::toInteger() const {
  return static_cast<Integer>(numeros::redondearPar(toDouble(), -32768, 32767));
}

Long Variant::toLong() const {
  return static_cast<Long>(numeros::redondearPar(toDouble(), -2147483648.0, 2147483647.0));
}

float Variant::toSingle() const { return static_cast<float>(toDouble()); }

// Text is first matched against the words for true and false in both languages, whatever their
// case. Other text must read as a number: "0" is false, "2" is true and "abc" raises a type
// mismatch.
bool Variant::toBool() const {
  if (tipo() == TipoVariant::Boolean) return std::get<bool>(valor_);
  if (isString()) {
    const QString t = std::get<QString>(valor_).trimmed();
    for (const char* verdadero : {"True", "Verdadero"})
      if (t.compare(QLatin1String(verdadero), Qt::CaseInsensitive) == 0) return true;
    for (const char* falso : {"False", "Falso"})
      if (t.compare(QLatin1String(falso), Qt::CaseInsensitive) == 0) return false;
  }
  return toDouble() != 0;
}

QString Variant::toString() const {
  switch (tipo()) {
    case TipoVariant::Empty: return {};
    case TipoVariant::Null: throw Error::runtime(errores::UsoNoValidoDeNull);
    case TipoVariant::String: return std::get<QString>(valor_);
    case TipoVariant::Boolean: return std::get<bool>(valor_) ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case TipoVariant::Byte: return QString::number(std::get<std::uint8_t>(valor_));
    case TipoVariant::Integer: return QString::number(std::get<Integer>(valor_));
    case TipoVariant::Long: return QString::number(std::get<Long>(valor_));
    case TipoVariant::Single: return numeros::texto(std::get<float>(valor_));
    case TipoVariant::Double: return numeros::texto(std::get<double>(valor_));
    case TipoVariant::Date: {
      const QDateTime& f = std::get<QDateTime>(valor_);
      // A time of exactly midnight is left out, so a date with no time shows the day alone.
      return f.time() == QTime(0, 0) ? f.toString(QStringLiteral("dd/MM/yyyy"))
                                     : f.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case TipoVariant::Array: break;
  }
  throw Error::runtime(errores::TiposNoCoinciden);
}

QDateTime Variant::toDate() const {
  switch (tipo()) {
    case TipoVariant::Date: return std::get<QDateTime>(valor_);
    case TipoVariant::String: {
      const QString t = std::get<QString>(valor_).trimmed();
      // The first format that fits wins, and day comes before month: "05/03/2024" is 5 March. Text
      // holding a serial number is not accepted here, only a numeric value is.
      for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy/MM/dd", "dd/MM/yyyy HH:mm:ss"}) {
        const QDateTime f = QDateTime::fromString(t, QLatin1String(formato));
        if (f.isValid()) return f;
      }
      throw Error::runtime(errores::TiposNoCoinciden);
    }
    default: return diaCero().addMSecs(static_cast<qint64>(toDouble() * 86400000.0));
  }
}

const VariantArray& Variant::array() const {
  if (!isArray()) throw Error::runtime(errores::TiposNoCoinciden);
  return *std::get<std::shared_ptr<VariantArray>>(valor_);
}

VariantArray& Variant::array() {
  if (!isArray()) throw Error::runtime(errores::TiposNoCoinciden);
  auto& compartido = std::get<std::shared_ptr<VariantArray>>(valor_);
  // A shared array is duplicated before it is handed out for writing, so the other holders keep
  // their contents. Calling this overload just to read costs that copy too.
  if (compartido.use_count() > 1) compartido = std::make_shared<VariantArray>(*compartido);
  return *compartido;
}

bool operator==(const Variant& a, const Variant& b) {
  // Null equals nothing, not even another Null, and arrays are never equal either. Leaving both
  // out here also keeps the conversions below from raising an error.
  if (a.isNull() || b.isNull() || a.isArray() || b.isArray()) return false;
  if (a.isEmpty() && b.isEmpty()) return true;
  if (a.isString() && b.isString()) return a.toString() == b.toString();
  // Empty equals an empty text, 0, False and day zero.
  if (a.isEmpty()) return b.isString() ? b.toString().isEmpty() : b.toDouble() == 0;
  if (b.isEmpty()) return a.isString() ? a.toString().isEmpty() : a.toDouble() == 0;
  // Text and number are never equal, even "5" and 5. The remaining types compare by value, so True
  // equals -1 and a date equals its serial number.
  if (a.isString() || b.isString()) return false;
  return a.toDouble() == b.toDouble();
}

}  // namespace plataforma
