#pragma once

class QLabel;
class QString;

// A datum shown on one line: its label widens to hold it as far as its
// neighbours and its window's edge allow, measured as the form builder
// measures its controls (Formulario.cpp); where it still does not fit, it
// ends in an ellipsis and shows whole as the label's tooltip.
void PonerDato(QLabel* etiqueta, const QString& texto);
