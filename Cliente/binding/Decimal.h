#pragma once

// An exact decimal number, `cifras` times ten to the power of -`escala`: the
// binder's money. Amounts come in as the hundredths or units a record holds,
// rates as their Gets, and every product, sum and difference is exact; only
// `redondeado` rounds, once, half away from zero. Error 6 when a result
// outgrows 38 digits.
class Decimal {
 public:
  Decimal() = default;
  // The decimal value of a double: the shortest decimal text that reads back
  // as it (0.3717 is 3717 ten-thousandths, not its binary neighbour).
  explicit Decimal(double valor);

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  // The number times ten to the power of `potencia` (-2: divided by 100).
  Decimal porPotenciaDeDiez(int potencia) const;
  // The number divided by a power of ten (1, 100, 1000000); error 5 for any other divisor.
  Decimal entre(double potenciaDeDiez) const;

  // -1, 0 or 1.
  int signo() const;
  // Rounded to a whole number, halves away from zero (1858.5 gives 1859, -0.5 gives -1).
  double redondeado() const;
  // The value as the nearest double.
  double aDouble() const;

 private:
  __extension__ typedef __int128 Cifras;
  Decimal(Cifras cifras, int escala) : cifras_(cifras), escala_(escala) {}
  // The same number written with `escala` decimals (`escala` not below its own).
  Cifras cifrasEn(int escala) const;

  Cifras cifras_ = 0;
  int escala_ = 0;
};
