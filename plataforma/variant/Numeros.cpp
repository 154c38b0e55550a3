#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "variant/Variant.h"

namespace plataforma::numeros {

namespace {
// Up to 15 digits with an optional sign, read without the patterns below: exact in a double.
std::optional<double> cifras(const QString& t) {
  const bool negativo = t.front() == u'-';
  const qsizetype primera = negativo || t.front() == u'+' ? 1 : 0;
  if (primera == t.size() || t.size() - primera > 15) return std::nullopt;
  long long valor = 0;
  for (qsizetype k = primera; k < t.size(); ++k) {
    const char16_t c = t[k].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    valor = valor * 10 + (c - u'0');
  }
  return static_cast<double>(negativo ? -valor : valor);
}
}  // namespace

std::optional<double> leer(const QString& texto) {
  QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (const auto entero = cifras(t)) return entero;
  if (t.contains(u',')) {
    // Spanish form: points group thousands, the comma is the decimal separator.
    static const QRegularExpression grupos(QStringLiteral("^[+-]?\\d{1,3}(\\.\\d{3})*(,\\d*)?$"));
    static const QRegularExpression llano(QStringLiteral("^[+-]?\\d*,\\d*$"));
    if (!grupos.match(t).hasMatch() && !llano.match(t).hasMatch()) return std::nullopt;
    t.remove(u'.');
    t.replace(u',', u'.');
  } else {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!decimal.match(t).hasMatch()) return std::nullopt;
  }
  if (t == u'.' || t == QStringLiteral("+.") || t == QStringLiteral("-.")) return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

double redondearPar(double valor, double minimo, double maximo) {
  const double r = std::nearbyint(valor);  // the default rounding mode rounds halves to even
  if (!std::isfinite(r) || r < minimo || r > maximo) throw Error::runtime(errores::Desbordamiento);
  return r;
}

QString texto(double valor) {
  if (valor == std::floor(valor) && std::fabs(valor) < 1e15) return QString::number(static_cast<long long>(valor));
  QString t = QString::number(valor, 'g', 15);
  if (QString::number(t.toDouble(), 'g', 15) != t || t.toDouble() != valor) t = QString::number(valor, 'g', 17);
  return t.replace(u'.', u',');
}

namespace {

constexpr double potencias[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// |valor| × 10^decimales rounded half away from zero, when the binary error of
// the product cannot move it across a half: then the whole number is the one
// that rounding the decimal text gives. Empty when the text must decide.
std::optional<long long> escaladoExacto(double valor, int decimales) {
  if (decimales < 0 || decimales >= static_cast<int>(std::size(potencias))) return std::nullopt;
  const double escalado = std::fabs(valor) * potencias[decimales];
  if (!(escalado < 1e14)) return std::nullopt;
  const double entero = std::floor(escalado);
  const double fraccion = escalado - entero;
  if (std::fabs(fraccion - 0.5) <= 1e-12 + 4e-15 * escalado) return std::nullopt;
  return static_cast<long long>(entero) + (fraccion > 0.5 ? 1 : 0);
}

}  // namespace

// |valor| rounded to `decimales` decimals, half away from zero, as plain digits
// with a point ("1234.50"). The double's shortest round-trip text is rounded,
// so the decimal value the user sees decides, not its binary neighbour.
QString digitosRedondeados(double valor, int decimales) {
  if (const auto escalado = escaladoExacto(valor, decimales)) {
    QString todo = QString::number(*escalado).rightJustified(decimales + 1, u'0');
    if (decimales > 0) todo.insert(todo.size() - decimales, u'.');
    return todo;
  }
  std::array<char, 400> buffer;
  const auto fin = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(valor),
                                 std::chars_format::fixed).ptr;
  const QString texto = QString::fromLatin1(buffer.data(), fin - buffer.data());
  const qsizetype punto = texto.indexOf(u'.');
  QString enteros = punto < 0 ? texto : texto.left(punto);
  QString fraccion = punto < 0 ? QString() : texto.mid(punto + 1);
  const bool subir = fraccion.size() > decimales && fraccion[decimales] >= u'5';
  fraccion = fraccion.left(decimales).leftJustified(decimales, u'0');
  if (subir) {
    QString todo = enteros + fraccion;
    qsizetype i = todo.size() - 1;
    for (; i >= 0 && todo[i] == u'9'; --i) todo[i] = u'0';
    if (i < 0) todo.prepend(u'1');
    else todo[i] = QChar(todo[i].unicode() + 1);
    enteros = todo.left(todo.size() - decimales);
    fraccion = todo.right(decimales);
  }
  return decimales > 0 ? enteros + u'.' + fraccion : enteros;
}

double redondear(double valor, int decimales) {
  if (decimales > 6 || !std::isfinite(valor)) return valor;
  if (decimales < 0) return std::trunc(valor);
  // A whole number below 2^53 divided by a power of ten is the double nearest the decimal, as the text would read.
  const auto escalado = escaladoExacto(valor, decimales);
  const double r = escalado ? static_cast<double>(*escalado) / potencias[decimales]
                            : digitosRedondeados(valor, decimales).toDouble();
  return valor < 0 ? -r : r;
}

QString formato(double v, const QString& patron) {
  const qsizetype punto = patron.indexOf(u'.');
  const QString entera = punto < 0 ? patron : patron.left(punto);
  const QString decimal = punto < 0 ? QString() : patron.mid(punto + 1);
  const QString digitos = digitosRedondeados(v, static_cast<int>(decimal.size()));
  QString enteros = digitos.section(u'.', 0, 0);
  QString fraccion = digitos.section(u'.', 1);
  // Decimals written "#" are shown only when they are not trailing zeros.
  const qsizetype obligatorios = decimal.lastIndexOf(u'0') + 1;
  while (fraccion.size() > obligatorios && fraccion.endsWith(u'0')) fraccion.chop(1);
  const qsizetype minimo = entera.count(u'0');
  if (enteros == QLatin1String("0") && minimo == 0) enteros.clear();
  while (enteros.size() < minimo) enteros.prepend(u'0');
  if (entera.contains(u','))
    for (qsizetype k = enteros.size() - 3; k > 0; k -= 3) enteros.insert(k, u'.');
  QString resultado = fraccion.isEmpty() ? enteros : enteros + u',' + fraccion;
  const bool cero = std::all_of(digitos.begin(), digitos.end(), [](QChar c) { return c == u'0' || c == u'.'; });
  if (v < 0 && !cero) resultado.prepend(u'-');
  return resultado;
}

}  // namespace plataforma::numeros
