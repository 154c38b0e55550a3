#pragma once

#include <QString>

#include "variant/Variant.h"

struct DisenoAutoliquidacion;

// The window of a self-assessment layout, by the name the model catalogue
// gives it ("frmZuno562"); the program registers each at start-up.
void RegistrarDisenoAutoliquidacion(const DisenoAutoliquidacion& diseno);

// A field of a self-assessment return as the user knows it, in the interface
// language, by the box tagged `tag` on the window of the return's layout
// (model of `tipologia`, its fiscal year and period): the caption of the
// box's row, or, on a tax line, its column's title and the line's number
// ("Base liquidable de la línea 2"). Empty when no box of that window shows it.
QString RotuloCampo(plataforma::Long tipologia, plataforma::Long ejercicio, plataforma::Long periodo, const QString& tag);
