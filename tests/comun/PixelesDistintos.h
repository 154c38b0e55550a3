#pragma once

#include <QColor>
#include <QImage>
#include <cstdlib>

// The share of the pixels of two pictures of one size that are clearly
// another colour, told apart at a glance.
inline double PixelesDistintos(const QImage& antes, const QImage& ahora) {
  int distintos = 0;
  for (int y = 0; y < antes.height(); ++y)
    for (int x = 0; x < antes.width(); ++x) {
      const QColor a = antes.pixelColor(x, y), b = ahora.pixelColor(x, y);
      if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 150)
        ++distintos;
    }
  return double(distintos) / (antes.width() * antes.height());
}
