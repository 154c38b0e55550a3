#pragma once

#include <QString>

#include "printing/cZunoImprimir.h"

// The names of the printed files.

// The period in a file's name: a quarter "2T", a month "03", the year "0A";
// empty for a caption that names no period.
QString PeriodoEnNombre(const QString& periodicidad);

// The text with the characters no file name can hold (path separators,
// control characters, and those other systems refuse) turned into "_".
QString ParteDeNombre(const QString& texto);

// The file a print of the return writes: the model, the fiscal year, the
// period and the declarant's NIF, "553_2010_1T_12345678Z.pdf".
QString NombreImpreso(const cZunoImprimir& opciones, const QString& nif);
