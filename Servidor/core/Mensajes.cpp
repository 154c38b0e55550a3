/*
 * Hands text and detail to the shared messenger with a fixed icon and title.
 */
#include "core/Mensajes.h"

#include "avisos/Avisos.h"

void MostrarMensajeCritico(const QString& texto, const QString& detalle) {
  avisos::mensajero().mostrar({avisos::Icono::Critico, QStringLiteral("Zuno"), texto, detalle});
}
