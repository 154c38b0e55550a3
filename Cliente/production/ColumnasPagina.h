#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// The columns of a production page, opened and closed by their key boxes.

// A control's background filled with the colour.
void Rellenar(QWidget* w, const QColor& color);
// Opens or closes a box: white and in the tab order, or grey and out of it;
// its text stays.
void AbrirCaja(QWidget* caja, bool abrir);
// Empties the amount boxes and the grade of a column (the digit that ends their names).
void VaciarColumna(const QList<QWidget*>& controles, QChar columna);
// Opens or closes each column of a page by its key box ("txt" + key +
// column digit, grade boxes aside): the column's amount boxes are white
// and take input while its key holds a code or any of them shows an
// amount, so that nothing the record holds is hidden; the grade box and
// its button take input while the key holds a code.
void HabilitarCampos(const QList<QWidget*>& controles);
