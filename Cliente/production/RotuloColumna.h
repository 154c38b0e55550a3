#pragma once

#include <QString>
#include <optional>

#include "variant/Variant.h"

// A column of a production return's stored row or of its header as the
// user knows it, in the interface language: a header column as the list of
// returns names it ("ejercicio"); a model column by the caption of its row
// on the page that shows it in that fiscal year (none: the first layout),
// else on a page of another layout, and, in a row of boxes, its place among
// them on every column page, after the page's name when the model has
// several ("Primeras Materias: Existencia final, 1ª columna"). A column that
// no box shows but whose line does is named by the line's row; any other
// column stays as it is named.
QString RotuloColumna(plataforma::Long tipologia, std::optional<plataforma::Long> ejercicio, const QString& columna);
