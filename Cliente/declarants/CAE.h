#pragma once

#include <QString>

#include "variant/Variant.h"

// True when every character of the text is a digit "0" to "9"; true for an
// empty text.
bool EsNumerico(const QString& valor);

// The excise code check: "ES000", province "20", one of the activity keys,
// three characters and the check letter, for a return of that fiscal year.
// A code of more or fewer than 13 characters is refused.
bool ValidarCAE(const QString& noCAE, plataforma::Long ejercicio);
