/*
 * Finds the label beside a box by comparing their places in the design, and rewords captions to
 * fit inside a sentence.
 */
#include "ventanas/RotuloControl.h"

#include <algorithm>

QString EnFrase(const QString& rotulo) {
  QString t = SinMnemonico(rotulo).simplified();
  while (t.endsWith(u'.') || t.endsWith(u':')) t.chop(1);
  if (t == t.toUpper()) t = t.left(1) + t.mid(1).toLower();
  return t;
}

namespace {
// The height two controls share, in twips; 0 or less when they only touch or stand apart.
int solape(const Control& a, const Control& b) {
  return std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
}
}  // namespace

QString RotuloDeFila(std::span<const Control> diseno, const Control& caja,
                     const std::function<QString(const Control&)>& rotulo) {
  const Control* fila = nullptr;
  QString texto;
  for (const Control& c : diseno) {
    if (c.tipo != tipo::Etiqueta || c.contenedor != caja.contenedor || c.left >= caja.left || solape(c, caja) <= 0)
      continue;
    // On a tie the label that comes first in the design stays.
    if (fila && solape(c, caja) <= solape(*fila, caja)) continue;
    const QString r = rotulo(c);
    if (r.isEmpty()) continue;
    fila = &c;
    texto = r;
  }
  return texto;
}
