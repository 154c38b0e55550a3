#pragma once

#include <QString>

// A PDF file is written whole under a passing name beside the one chosen and
// then takes that name in one step, so that the chosen name holds the earlier
// file or the new one, never a part of either, whatever stops the program.

// A new passing name beside `destino`, hidden: ".<name>.<process>-<unique>.part".
QString NombrePasajero(const QString& destino);
// Puts the file written at `pasajero` in place of `destino` in one step (a
// link found there is replaced, never followed). Answers the system's reason
// when it cannot: `destino` then stays as it was and the passing file is gone.
QString PonerEnSuLugar(const QString& pasajero, const QString& destino);
// Removes the passing files of `destino` that prints or fills interrupted
// with their process left beside it; those of running processes stay.
void LimpiarPasajeros(const QString& destino);
