#pragma once

#include <vector>

#include "variant/Variant.h"

namespace plataforma {

// An array of Variants in one or two dimensions, each with its own bounds.
// A bad index, or the wrong number of indexes, is error 9.
class VariantArray {
 public:
  VariantArray(int lower, int upper);
  VariantArray(int lower1, int upper1, int lower2, int upper2);

  int dimensions() const { return dimensiones_; }
  int lbound(int dimension = 1) const;
  int ubound(int dimension = 1) const;

  const Variant& operator()(int i) const;
  Variant& operator()(int i);
  const Variant& operator()(int i, int j) const;
  Variant& operator()(int i, int j);

  // Changes the upper bound of the last dimension, keeping the contents.
  void redimPreserve(int upperLast);

 private:
  std::size_t posicion(int i) const;
  std::size_t posicion(int i, int j) const;
  void comprobarDimension(int dimension) const;

  int dimensiones_;
  int inferior_[2] = {0, 0};
  int superior_[2] = {-1, -1};
  std::vector<Variant> elementos_;
};

// LBound and UBound of a Variant holding an array (error 13 otherwise).
int LBound(const Variant& v, int dimension = 1);
int UBound(const Variant& v, int dimension = 1);

}  // namespace plataforma
