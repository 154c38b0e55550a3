#pragma once

#include <QString>

// A critical message of the library's own, in a message box when the
// program shows windows, else on the error output.
void MostrarMensajeCritico(const QString& texto);
