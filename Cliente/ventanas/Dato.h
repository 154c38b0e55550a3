#pragma once

class QLabel;
class QString;

// A datum shown on one line: its label widens to hold it as far as its
// neighbours and its window's edge allow, measured as the form builder
// measures its controls (Formulario.cpp); where it still does not fit, it
// ends in an ellipsis and shows whole as the label's tooltip.
void PonerDato(QLabel* etiqueta, const QString& texto);

// A declarant's name on one line, clear of the controls that stand over its
// label, at the first size at which it is whole: the window's, then the
// designs' small sizes; cut as PonerDato cuts it only when even the smallest
// does not hold it. Decided again whenever the label's width changes.
void PonerNombreDeclarante(QLabel* etiqueta, const QString& nombre);
