/*
 * Converts values between blank, zero and Null, and rounds, formats and compares them. The blank
 * and zero conversions share two helpers that hand Null back unchanged. NumeroGuardado and
 * EnteroGuardado answer nullopt for a value they cannot use, a text that is no number included,
 * where Redondear and Formato let the conversion error out.
 */
#include "servicios/Conversiones.h"

#include <algorithm>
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

Variant blancoACero(const Variant& valor, const char* rutina) {
  return plataforma::conRutina("General", rutina, [&] {
    // Only the test trims: " 5 " comes back with its blanks, while "   " gives 0.
    if (valor.isNull() || !recortar(valor.toString()).isEmpty()) return valor;
    return Variant(Integer{0});
  });
}

Variant ceroA(const Variant& valor, const Variant& sustituto, const char* rutina) {
  // Null is tested first, so esCero never has to convert it.
  return plataforma::conRutina("General", rutina, [&] { return valor.isNull() || !esCero(valor) ? valor : sustituto; });
}

}  // namespace

Variant BC(const Variant& valor) { return blancoACero(valor, "BC"); }

Variant NB(const Variant& valor) { return blancoACero(valor, "NB"); }

Variant CB(const Variant& valor) { return ceroA(valor, QString(), "CB"); }

Variant C1(const Variant& valor) { return ceroA(valor, Integer{1}, "C1"); }

Variant NC(const Variant& valor) { return valor.isNull() ? Variant(Integer{0}) : valor; }

double Redondear(const Variant& valor, Integer decimales) {
  return plataforma::numeros::redondear(valor.toDouble(), decimales);
}

QString Formato(const Variant& valor, const QString& patron) { return plataforma::numeros::formato(valor.toDouble(), patron); }

QString Directorio(const QString& ruta) {
  const qsizetype ultima = std::max(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\'));
  // The separator is kept: "a/b.mdb" gives "a/". With none, lastIndexOf gives -1 and the result is
  // empty.
  return ruta.left(ultima + 1);
}

bool MismoCodigo(const QString& a, const QString& b) {
  // Unlike recortar, trimmed also drops tabs and line ends; two blank codes match.
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

std::optional<double> NumeroGuardado(const plataforma::Variant& valor, double minimo, double maximo) {
  if (valor.isNull() || valor.isEmpty()) return std::nullopt;
  double n = 0;
  try {
    n = valor.toDouble();
  } catch (const plataforma::Error&) {  // a text that is no number
    return std::nullopt;
  }
  if (!(n >= minimo && n <= maximo)) return std::nullopt;  // NaN compares false
  return n;
}

std::optional<plataforma::Long> EnteroGuardado(const plataforma::Variant& valor, double limite) {
  // The range reaches one further below zero, as signed integers do: a limit of 32767 admits
  // -32768.
  const std::optional<double> n = NumeroGuardado(valor, -limite - 1, limite);
  if (!n || *n != std::floor(*n)) return std::nullopt;
  // The cast is exact only while `limite` lies within the range of Long.
  return plataforma::Long(*n);
}
