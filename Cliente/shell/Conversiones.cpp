/*
 * Converts loosely typed values for calculation and display: blank text to zero, zero to a
 * substitute, Null to zero, and doubles to a rounded value or to text laid out by a pattern.
 * Redondear and Formato both take their digits from digitosRedondeados, so the same number rounds
 * alike in either. blancoACero and ceroA work inside enGeneral, which hands the public routine's
 * name to conUbicacion.
 */
#include "shell/Conversiones.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using plataforma::Integer;
using plataforma::Variant;

namespace {

// Trim of the platform: blanks only.
QString recortar(const QString& texto) {
  qsizetype inicio = 0;
  qsizetype fin = texto.size();
  while (inicio < fin && texto[inicio] == u' ') ++inicio;
  while (fin > inicio && texto[fin - 1] == u' ') --fin;
  return texto.mid(inicio, fin - inicio);
}

// Abs(Trim(valor)) = 0, read as a number; the empty text is a type mismatch.
bool esCero(const Variant& valor) {
  if (valor.isNumber()) return valor.toDouble() == 0;
  return Variant(recortar(valor.toString())).toDouble() == 0;
}

template <class F>
Variant enGeneral(const char* rutina, F&& trabajo) {
  return plataforma::conUbicacion(QStringLiteral("General.%1\r\n").arg(QLatin1String(rutina)), trabajo);
}

// |valor| rounded to `decimales` decimals, half away from zero, as plain digits
// with a point ("1234.50"). The double's shortest round-trip text is rounded,
// so the decimal value the user sees decides, not its binary neighbour.
QString digitosRedondeados(double valor, int decimales) {
  // The fixed notation of a finite double takes fewer than 330 characters, so the buffer has room.
  std::array<char, 400> buffer;
  const auto fin = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(valor),
                                 std::chars_format::fixed).ptr;
  const QString texto = QString::fromLatin1(buffer.data(), fin - buffer.data());
  const qsizetype punto = texto.indexOf(u'.');
  QString enteros = punto < 0 ? texto : texto.left(punto);
  QString fraccion = punto < 0 ? QString() : texto.mid(punto + 1);
  // Only the first dropped digit decides, and it must be read before the cut below: 2.345 to two
  // decimals goes up on its 5, 2.3449 stays at 2.34.
  const bool subir = fraccion.size() > decimales && fraccion[decimales] >= u'5';
  fraccion = fraccion.left(decimales).leftJustified(decimales, u'0');
  if (subir) {
    // The carry runs over whole and decimal digits as one string: 9.996 to two decimals makes
    // "999", then "1000", which splits back into 10.00.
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

Variant blancoACero(const Variant& valor, const char* rutina) {
  return enGeneral(rutina, [&] {
    // Null is tested before the text is taken and goes back as it came, as does a value holding
    // more than blanks.
    if (valor.isNull() || !recortar(valor.toString()).isEmpty()) return valor;
    return Variant(Integer{0});
  });
}

Variant ceroA(const Variant& valor, const Variant& sustituto, const char* rutina) {
  return enGeneral(rutina, [&] { return valor.isNull() || !esCero(valor) ? valor : sustituto; });
}

}  // namespace

Variant BC(const Variant& valor) { return blancoACero(valor, "BC"); }

Variant NB(const Variant& valor) { return blancoACero(valor, "NB"); }

Variant CB(const Variant& valor) { return ceroA(valor, QString(), "CB"); }

Variant C1(const Variant& valor) { return ceroA(valor, Integer{1}, "C1"); }

Variant NC(const Variant& valor) { return valor.isNull() ? Variant(Integer{0}) : valor; }

double Redondear(const Variant& valor, Integer decimales) {
  const double v = valor.toDouble();
  if (decimales > 6 || !std::isfinite(v)) return v;
  // A negative count drops the fraction towards zero: -2.7 gives -2.
  if (decimales < 0) return std::trunc(v);
  const double r = digitosRedondeados(v, decimales).toDouble();
  return v < 0 ? -r : r;
}

// With "#,##0.00", 1234.5 becomes the digits "1234.50" and then "1.234,50": point and comma swap
// roles between pattern and result.
QString Formato(const Variant& valor, const QString& patron) {
  const double v = valor.toDouble();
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
  // A whole part without "0" in the pattern hides a lone zero: 0.5 under "#.00" gives ",50".
  if (enteros == QLatin1String("0") && minimo == 0) enteros.clear();
  while (enteros.size() < minimo) enteros.prepend(u'0');
  if (entera.contains(u','))
    for (qsizetype k = enteros.size() - 3; k > 0; k -= 3) enteros.insert(k, u'.');
  QString resultado = fraccion.isEmpty() ? enteros : enteros + u',' + fraccion;
  const bool cero = std::all_of(digitos.begin(), digitos.end(), [](QChar c) { return c == u'0' || c == u'.'; });
  // The sign is judged after rounding, so -0.001 under "0.00" shows "0,00" without a minus.
  if (v < 0 && !cero) resultado.prepend(u'-');
  return resultado;
}

QString Directorio(const QString& ruta) {
  const qsizetype ultima = std::max(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\'));
  // The separator stays in the result; with none the index is -1 and the result is empty.
  return ruta.left(ultima + 1);
}
