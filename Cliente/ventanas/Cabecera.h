#pragma once

class QLabel;
class QString;
class QWidget;

// A declarant's name on one line, clear of the controls that stand over its
// label, at the first size at which it is whole: the window's, then the
// designs' small sizes; cut as PonerDato cuts it only when even the smallest
// does not hold it. Decided again whenever the label's width changes.
void PonerNombreDeclarante(QLabel* etiqueta, const QString& nombre);

// The pictures of a return's header: the declarant's ("ImgCabecera") and
// the return's ("Image1"), where the window has them.
void PonerImagenesCabecera(QWidget* ventana);
