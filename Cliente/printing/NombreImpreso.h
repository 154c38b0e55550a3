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

// The file a print of a return writes: the model, the fiscal year, the
// period, the declarant's NIF and, for a filled form, its copy's code:
// "553_2010_1T_12345678Z.pdf", "560_2016_2T_12345678Z_AD.pdf".
QString NombreImpreso(const QString& modelo, Long ejercicio, const QString& periodicidad, const QString& nif,
                      const QString& ejemplar = {});
// The file a print of the return the options hold writes.
QString NombreImpreso(const cZunoImprimir& opciones, const QString& nif);
