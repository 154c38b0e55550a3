#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

// Constant tables (fields, controls, lines) written in parts, or as the rows
// of one line repeated for every line.

namespace tablas {
template <class P>
constexpr std::size_t Filas = std::tuple_size_v<P>;
template <class T, std::size_t N>
constexpr std::size_t Filas<T[N]> = N;
template <class P>
using Fila = std::remove_cvref_t<decltype(*std::begin(std::declval<const P&>()))>;
}  // namespace tablas

// The parts (arrays of one row type) joined in their order.
template <class Primera, class... Resto>
constexpr auto Unir(const Primera& primera, const Resto&... resto) {
  using T = tablas::Fila<Primera>;
  std::array<T, (tablas::Filas<std::remove_cv_t<Primera>> + ... + tablas::Filas<std::remove_cv_t<Resto>>)> tabla{};
  std::size_t i = 0;
  const auto copiar = [&](const auto& parte) {
    for (const T& fila : parte) tabla[i++] = fila;
  };
  copiar(primera);
  (copiar(resto), ...);
  return tabla;
}

// A text of up to 31 characters given as a template argument.
struct Patron {
  char texto[32]{};
  template <std::size_t N>
  consteval Patron(const char (&t)[N]) {
    static_assert(N <= sizeof texto, "a pattern holds up to 31 characters");
    for (std::size_t i = 0; i < N; ++i) texto[i] = t[i];
  }
  // The two texts one after the other.
  friend consteval Patron operator+(Patron a, const Patron& b) {
    std::size_t n = 0;
    while (a.texto[n] != 0) ++n;
    for (std::size_t i = 0; b.texto[i] != 0; ++i) a.texto[n++] = b.texto[i];
    return a;
  }
};

namespace tablas {
template <Patron P, int K>
inline constexpr auto Numerado = [] {
  char cifras[8]{};
  int n = 0;
  for (int k = K; k > 0 || n == 0; k /= 10) cifras[n++] = static_cast<char>('0' + k % 10);
  std::array<char, sizeof(P.texto) + 8 * 4> t{};
  std::size_t j = 0;
  for (std::size_t i = 0; P.texto[i] != 0; ++i) {
    if (P.texto[i] != '#') {
      t[j++] = P.texto[i];
      continue;
    }
    for (int c = n - 1; c >= 0; --c) t[j++] = cifras[c];
  }
  return t;
}();
}  // namespace tablas

// The pattern with line number K in place of every "#": ConNumero<"cnuBL_#", 3> is "cnuBL_3".
template <Patron P, int K>
inline constexpr const char* ConNumero = tablas::Numerado<P, K>.data();

namespace tablas {
template <Patron P, int Desde, int Hasta>
inline constexpr auto Sumandos = [] {
  std::array<char, (Hasta - Desde + 1) * (sizeof(P.texto) + 8)> t{};
  std::size_t j = 0;
  [&]<int... I>(std::integer_sequence<int, I...>) {
    const auto poner = [&](const char* sumando) {
      if (j > 0) t[j++] = '+';
      for (std::size_t i = 0; sumando[i] != 0; ++i) t[j++] = sumando[i];
    };
    (poner(ConNumero<P, Desde + I>), ...);
  }(std::make_integer_sequence<int, Hasta - Desde + 1>{});
  return t;
}();
}  // namespace tablas

// The sum of the pattern's lines Desde to Hasta as the binder reads it:
// Suma<"Cuota#", 1, 3> is "Cuota1+Cuota2+Cuota3".
template <Patron P, int Desde, int Hasta>
inline constexpr const char* Suma = tablas::Sumandos<P, Desde, Hasta>.data();

// The rows `fila.template operator()<K>()` gives for each line K from Desde to Hasta, joined in order.
template <int Desde, int Hasta, class F>
constexpr auto PorLinea(F fila) {
  return [&]<int... I>(std::integer_sequence<int, I...>) {
    return Unir(fila.template operator()<Desde + I>()...);
  }(std::make_integer_sequence<int, Hasta - Desde + 1>{});
}
