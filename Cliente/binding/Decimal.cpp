/*
 * Does exact decimal arithmetic on a 128-bit integer of digits and a decimal scale, which may be
 * negative. Doubles enter and leave through their decimal text, so no binary error creeps in
 * between. Sums first bring both operands to one scale, products add the scales, and powers of ten
 * only move the scale. Digits that outgrow the integer raise an error instead of wrapping.
 */
#include "binding/Decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "variant/Error.h"

namespace {

[[noreturn]] void desbordamiento() { throw plataforma::Error::runtime(plataforma::errores::Desbordamiento); }

template <class T>
T multiplicar(T a, T b) {
  T producto;
  if (__builtin_mul_overflow(a, b, &producto)) desbordamiento();
  return producto;
}

template <class T>
T sumar(T a, T b) {
  T suma;
  if (__builtin_add_overflow(a, b, &suma)) desbordamiento();
  return suma;
}

// Ten to the power of `n` (0 to 38).
template <class T>
T potenciaDeDiez(int n) {
  T p = 1;
  for (int k = 0; k < n; ++k) p = multiplicar<T>(p, 10);
  return p;
}

}  // namespace

Decimal::Decimal(double valor) {
  if (!std::isfinite(valor)) desbordamiento();
  std::array<char, 64> texto;
  // Without a precision, to_chars writes the shortest text that reads back as the same double, at
  // most 17 digits, so the buffer and `cifras_` have ample room.
  const char* fin = std::to_chars(texto.data(), texto.data() + texto.size(), valor, std::chars_format::scientific).ptr;
  // d.ddde±x: the digits before the exponent, then the exponent.
  const char* p = texto.data();
  const bool negativo = *p == '-';
  if (negativo) ++p;
  int decimales = 0;
  bool trasPunto = false;
  for (; p < fin && *p != 'e'; ++p) {
    if (*p == '.') {
      trasPunto = true;
      continue;
    }
    cifras_ = cifras_ * 10 + (*p - '0');
    if (trasPunto) ++decimales;
  }
  int exponente = 0;
  // from_chars rejects a leading plus sign, so it is skipped.
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), fin, exponente);
  // 0.3717 is written 3.717e-01: digits 3717, 3 decimals, exponent -1, scale 4. 1500 is 1.5e+03:
  // digits 15, scale -2.
  escala_ = decimales - exponente;
  if (negativo) cifras_ = -cifras_;
}

Decimal::Cifras Decimal::cifrasEn(int escala) const {
  // Zero returns before the distance check, so it can be added to a number of any scale.
  if (cifras_ == 0) return 0;
  // Ten to the 38th is the largest power of ten a signed 128-bit integer holds.
  if (escala - escala_ > 38) desbordamiento();
  return multiplicar(cifras_, potenciaDeDiez<Cifras>(escala - escala_));
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  // The larger scale loses no digits: 1.5 + 0.25 becomes 150 + 25 at scale 2.
  const int escala = std::max(a.escala_, b.escala_);
  return {sumar(a.cifrasEn(escala), b.cifrasEn(escala)), escala};
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + Decimal(-b.cifras_, b.escala_); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  return {multiplicar(a.cifras_, b.cifras_), a.escala_ + b.escala_};
}

Decimal Decimal::porPotenciaDeDiez(int potencia) const { return {cifras_, escala_ - potencia}; }

Decimal Decimal::entre(double potenciaDeDiez) const {
  const Decimal divisor(potenciaDeDiez);
  // A power of ten has the single digit 1 in its shortest form: 100 is digits 1, scale -2, and
  // that scale is the shift to apply.
  if (divisor.cifras_ != 1)
    throw plataforma::Error::runtime(5, QStringLiteral("%1 no es una potencia de diez").arg(potenciaDeDiez));
  return porPotenciaDeDiez(divisor.escala_);
}

int Decimal::signo() const { return cifras_ > 0 ? 1 : cifras_ < 0 ? -1 : 0; }

double Decimal::redondeado() const {
  if (escala_ <= 0) return static_cast<double>(cifrasEn(0));
  if (escala_ > 38) return 0;  // below 0.2 in magnitude
  const Cifras unidad = potenciaDeDiez<Cifras>(escala_);
  Cifras entero = cifras_ / unidad;
  const Cifras resto = cifras_ % unidad;
  const Cifras magnitud = resto < 0 ? -resto : resto;
  // Comparing with the rest of the unit avoids doubling `magnitud`, which could overflow. The step
  // takes the number's sign because `entero` may be 0: -0.5 leaves 0 and remainder -5, and gives
  // -1.
  if (magnitud >= unidad - magnitud) entero += signo();
  return static_cast<double>(entero);
}

double Decimal::aDouble() const {
  std::string texto;
  // The empty-text test makes zero write one "0".
  for (Cifras c = cifras_ < 0 ? -cifras_ : cifras_; c != 0 || texto.empty(); c /= 10)
    texto.insert(texto.begin(), static_cast<char>('0' + static_cast<int>(c % 10)));
  if (cifras_ < 0) texto.insert(texto.begin(), '-');
  texto += 'e' + std::to_string(-escala_);
  double valor = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}
