/*
 * Moves two settings between the object and T00_GENERAL through gConexion(). A setter changes
 * memory alone until its Guardar method runs, and an Obtener method replaces the field with the
 * stored value, dropping an unsaved change.
 */
#include "core/cZunoT00.h"

#include "core/Conexion.h"
#include "dao/Database.h"
#include "variant/Variant.h"

using plataforma::Variant;

namespace {

// The settings live in the table's one row: an update that finds none fails.
void actualizar(const char* columna, const Variant& valor) {
  dao::comprobarFilaAfectada(
      gConexion().ejecutarPreparada(QStringLiteral("Update T00_GENERAL Set %1 = ?").arg(QLatin1String(columna)), {valor}),
      QStringLiteral("T00_GENERAL"));
}

}  // namespace

void cZunoT00::GuardarActOnline() {
  actualizar("T00_ActOnline", actOnline_);
}

plataforma::Integer cZunoT00::ObtenerActOnline() {
  auto rs = gConexion().consultarPreparada(QStringLiteral("select T00_ActOnline from T00_GENERAL"));
  // The text is trimmed before conversion, so " -1 " reads as -1; a missing row gives 0.
  actOnline_ = rs->eof() ? 0 : Variant(rs->field(0).toString().trimmed()).toInteger();
  rs->close();
  return actOnline_;
}

QString cZunoT00::ObtenerIdioma() {
  auto rs = gConexion().consultarPreparada(QStringLiteral("select T00_Idioma from T00_GENERAL"));
  // The default "C" stands in for a missing row, not for a row whose text is empty.
  idioma_ = rs->eof() ? QStringLiteral("C") : rs->field(0).toString().trimmed();
  rs->close();
  return idioma_;
}

void cZunoT00::GuardarIdioma() {
  actualizar("T00_IDIOMA", idioma_);
}
