#pragma once

#include <QString>

// A critical message of the library's own, through the program's message
// box (avisos::mensajero()); `detalle` goes to the log alone.
void MostrarMensajeCritico(const QString& texto, const QString& detalle = {});
