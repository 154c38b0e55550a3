/*
 * Stores one or two dimensions of Variants in a single flat vector, with the first index varying
 * fastest. Bounds are inclusive, and an upper bound one below the lower makes an empty dimension.
 * Element access goes through posicion, which checks the number of indexes and their bounds before
 * it computes an offset, so a bad index throws and never reaches the vector.
 */
#include "variant/VariantArray.h"

namespace plataforma {

namespace {
[[noreturn]] void fueraDeIntervalo() { throw Error::runtime(errores::SubindiceFueraDeIntervalo); }
}  // namespace

VariantArray::VariantArray(int lower, int upper) : dimensiones_(1) {
  if (upper < lower - 1) fueraDeIntervalo();
  inferior_[0] = lower;
  superior_[0] = upper;
  // Bounds 0 and -1 give 0 elements, bounds 1 to 3 give 3; the new ones are Empty.
  elementos_.resize(static_cast<std::size_t>(upper - lower + 1));
}

VariantArray::VariantArray(int lower1, int upper1, int lower2, int upper2) : dimensiones_(2) {
  if (upper1 < lower1 - 1 || upper2 < lower2 - 1) fueraDeIntervalo();
  inferior_[0] = lower1;
  superior_[0] = upper1;
  inferior_[1] = lower2;
  superior_[1] = upper2;
  elementos_.resize(static_cast<std::size_t>(upper1 - lower1 + 1) * static_cast<std::size_t>(upper2 - lower2 + 1));
}

void VariantArray::comprobarDimension(int dimension) const {
  if (dimension < 1 || dimension > dimensiones_) fueraDeIntervalo();
}

int VariantArray::lbound(int dimension) const {
  comprobarDimension(dimension);
  return inferior_[dimension - 1];
}

int VariantArray::ubound(int dimension) const {
  comprobarDimension(dimension);
  return superior_[dimension - 1];
}

std::size_t VariantArray::posicion(int i) const {
  if (dimensiones_ != 1 || i < inferior_[0] || i > superior_[0]) fueraDeIntervalo();
  return static_cast<std::size_t>(i - inferior_[0]);
}

std::size_t VariantArray::posicion(int i, int j) const {
  if (dimensiones_ != 2 || i < inferior_[0] || i > superior_[0] || j < inferior_[1] || j > superior_[1])
    fueraDeIntervalo();
  // With bounds 0 to 1 and 0 to 2 the width is 2, so (1, 2) lands at 1 + 2 * 2 = 5, the last of
  // six.
  const auto ancho = static_cast<std::size_t>(superior_[0] - inferior_[0] + 1);
  return static_cast<std::size_t>(i - inferior_[0]) + static_cast<std::size_t>(j - inferior_[1]) * ancho;
}

const Variant& VariantArray::operator()(int i) const { return elementos_[posicion(i)]; }
Variant& VariantArray::operator()(int i) { return elementos_[posicion(i)]; }
const Variant& VariantArray::operator()(int i, int j) const { return elementos_[posicion(i, j)]; }
Variant& VariantArray::operator()(int i, int j) { return elementos_[posicion(i, j)]; }

void VariantArray::redimPreserve(int upperLast) {
  const int d = dimensiones_ - 1;
  if (upperLast < inferior_[d] - 1) fueraDeIntervalo();
  superior_[d] = upperLast;
  // The offset depends on the first dimension's width alone, so growing or cutting the last
  // dimension leaves the kept elements in place.
  std::size_t ancho = 1;
  if (dimensiones_ == 2) ancho = static_cast<std::size_t>(superior_[0] - inferior_[0] + 1);
  elementos_.resize(ancho * static_cast<std::size_t>(upperLast - inferior_[d] + 1));
}

int LBound(const Variant& v, int dimension) { return v.array().lbound(dimension); }
int UBound(const Variant& v, int dimension) { return v.array().ubound(dimension); }

}  // namespace plataforma
