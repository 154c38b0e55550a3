/*
 * Finds the caption of a return's field from the design of the window that shows it. Designs sit
 * in one shared table, keyed by window name in lower case. A lookup goes from type, year and
 * period to the catalogue's window name and then to that table, so a design must be registered
 * first.
 */
#include "selfassessment/RotuloCampo.h"

#include <QHash>

#include "CatalogoModelos.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "servicios/Cadenas.h"
#include "ventanas/RotuloControl.h"

namespace {

QHash<QString, const DisenoAutoliquidacion*>& disenos() {
  static QHash<QString, const DisenoAutoliquidacion*> registrados;
  return registrados;
}

const DisenoAutoliquidacion* disenoDe(plataforma::Long tipologia, plataforma::Long ejercicio, plataforma::Long periodo) {
  const catalogo::Modelo* modelo = catalogo::DeTipologia(tipologia);
  const catalogo::Modelo* diseno = modelo ? catalogo::Diseno(modelo->modelo, ejercicio, plataforma::Integer(periodo)) : nullptr;
  return diseno ? disenos().value(diseno->ventana.toLower()) : nullptr;
}

QString conRotulo(const Control& c) { return c.texto.id ? EnFrase(CadenaIdioma(c.texto.id)) : QString(); }
QString conTextoFijo(const Control& c) { return c.texto.fijo ? QString::fromUtf8(c.texto.fijo) : QString(); }

// The title of the column of `caja`: the captioned label nearest above it that starts where it starts.
const Control* tituloDeColumna(std::span<const Control> diseno, const Control& caja) {
  // With matching labels at tops 1800 and 2000 over a box at 2250, the one at 2000 wins; on equal
  // tops the first in the design stays.
  const Control* titulo = nullptr;
  for (const Control& c : diseno)
    if (c.tipo == tipo::Etiqueta && c.texto.id && c.contenedor == caja.contenedor && c.left == caja.left &&
        c.top < caja.top && (!titulo || c.top > titulo->top))
      titulo = &c;
  return titulo;
}

}  // namespace

// The table keeps the address, not a copy, so the design must outlive it; registering a name again
// replaces the earlier entry.
void RegistrarDisenoAutoliquidacion(const DisenoAutoliquidacion& diseno) {
  disenos().insert(QString::fromLatin1(diseno.nombre).toLower(), &diseno);
}

QString RotuloCampo(plataforma::Long tipologia, plataforma::Long ejercicio, plataforma::Long periodo, const QString& tag) {
  const DisenoAutoliquidacion* ventana = disenoDe(tipologia, ejercicio, periodo);
  // An empty tag would match the first control designed without one.
  if (!ventana || tag.isEmpty()) return {};
  const auto caja = std::find_if(ventana->diseno.begin(), ventana->diseno.end(), [&](const Control& c) {
    return tag.compare(QLatin1String(c.tag), Qt::CaseInsensitive) == 0;
  });
  if (caja == ventana->diseno.end()) return {};
  if (const QString fila = RotuloDeFila(ventana->diseno, *caja, conRotulo); !fila.isEmpty()) return fila;
  const Control* titulo = tituloDeColumna(ventana->diseno, *caja);
  // The second pass reads fixed texts, such as a line's number, which the first ignores.
  const QString linea = RotuloDeFila(ventana->diseno, *caja, conTextoFijo);
  if (!titulo || linea.isEmpty()) return {};
  return CadenaIdioma(801).arg(EnFrase(CadenaIdioma(titulo->texto.id)), linea);
}
