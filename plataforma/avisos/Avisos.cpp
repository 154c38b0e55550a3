/*
 * Holds the process's one message handler, built on first use with defaults that write messages
 * out and answer questions with false.
 */
#include "avisos/Avisos.h"

namespace avisos {

namespace {
void enLaSalidaDeErrores(const Aviso& a) {
  qWarning("%s", qUtf8Printable(a.detalle.isEmpty() ? a.texto : a.texto + u'\n' + a.detalle));
}
}  // namespace

Mensajero& mensajero() {
  static Mensajero m{enLaSalidaDeErrores, [](const Aviso& a) {
                       enLaSalidaDeErrores(a);
                       return false;
                     }};
  return m;
}

}  // namespace avisos
