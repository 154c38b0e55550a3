#pragma once

#include <QString>
#include <functional>

namespace avisos {

enum class Icono { Ninguno, Informacion, Exclamacion, Critico, Pregunta };

// A message for the user; `detalle`, when given, goes to the log alone.
struct Aviso {
  Icono icono = Icono::Informacion;
  QString titulo;
  QString texto;
  QString detalle;
};

// The program's message box, installed at start. Until then, and in a
// process that shows no windows, a message goes to the error output and a
// question is answered no.
struct Mensajero {
  std::function<void(const Aviso&)> mostrar;
  // True when the user answers yes.
  std::function<bool(const Aviso&)> preguntar;
};

// One for the process: the library and the components see the one the program sets.
Mensajero& mensajero();

}  // namespace avisos
