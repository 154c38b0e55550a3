#pragma once

#include <QImage>

// Whether a button's picture shows a dotted frame along its edge: its top
// row changes colour every few pixels.
inline bool MarcoPunteado(const QImage& imagen) {
  int cambios = 0;
  for (int x = 3; x < imagen.width() - 3; ++x) cambios += imagen.pixel(x, 0) != imagen.pixel(x - 1, 0);
  return cambios > imagen.width() / 4;
}
