// The liquidation block: its outer frame and, by the print key, the model's
// captions, frames, values and lines.
#include <QApplication>

#include "printing/autoliquidacion/BloqueLiquidacion.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "servicios/Conversiones.h"
#include "variant/Error.h"

namespace {

// The first block whose key and year fit is taken. Three entries share the key CL560, and their
// year ranges must not overlap.
const BloqueLiquidacion* const bloques[] = {
    &Liquidacion560, &Liquidacion560_2009, &Liquidacion560_2014, &Liquidacion561,    &Liquidacion562,
    &Liquidacion563, &Liquidacion564,      &Liquidacion564Nuevo, &Liquidacion566, &Liquidacion581, &Liquidacion582,
};

// Builds the numbered property name of a line: "BasImp" and 3 give "BasImp3".
QString propiedad(const char* nombre, int linea) { return QString::fromLatin1(nombre) + QString::number(linea); }

bool conEpigrafe(com::Objeto& r, const Rejilla& g, int linea) {
  return !LeerPropiedad(r, propiedad(g.propiedadEpigrafe, linea)).toString().trimmed().isEmpty();
}

// Caption columns are settled first and ignore every rule but PorEpigrafe. Among the number
// columns, SinBase leaves the cell empty when the line's own base is zero and otherwise prints
// even a zero value; PorEpigrafe shows a zero only where the line has an epigraph.
QString valorLinea(com::Objeto& r, const Rejilla& g, const Columna& c, int linea) {
  const plataforma::Variant v = LeerPropiedad(r, propiedad(c.propiedad, linea));
  if (c.rotulo)
    return c.regla == Regla::PorEpigrafe && !conEpigrafe(r, g, linea) ? QString() : c.rotulo(v.toString());
  switch (c.regla) {
    case Regla::EnBlanco: return FormatoImpreso(v, c.formato, Cero::EnBlanco);
    case Regla::SinBase:
      if (LeerPropiedad(r, propiedad("BasImp", linea)).toDouble() == 0) return {};
      return FormatoImpreso(v, c.formato, Cero::Formateado);
    case Regla::PorEpigrafe:
      return FormatoImpreso(v, c.formato, conEpigrafe(r, g, linea) ? Cero::Formateado : Cero::EnBlanco);
  }
  return {};
}

// Where line k stands from the grid's first row: its group's shift and its row's.
struct Sitio {
  double dx, dy;
};
Sitio sitio(const Rejilla& g, int linea) {
  const int i = linea - 1;
  if (g.porGrupo == 0) return {0, g.paso * i};
  return {g.saltoGrupo * (i / g.porGrupo), g.paso * (i % g.porGrupo)};
}

// The lines of a grid; every line's values stand on the row of its own epigraph.
void imprimirLineas(Impresora& p, com::Objeto& r, const Rejilla& g, double d) {
  if (g.tamano != 0) p.FontSize(g.tamano);
  if (g.epigrafe)
    for (int k = 1; k <= g.lineas; ++k) {
      const Sitio s = sitio(g, k);
      p.ImprimirCentrado(g.xEpigrafe + s.dx, d + g.yEpigrafe + s.dy, g.anchoEpigrafe,
                         LeerPropiedad(r, propiedad(g.propiedadEpigrafe, k)).toString());
    }
  for (const Columna& c : g.columnas) {
    // A column without a size of its own keeps the one last set, so the order of the columns
    // matters.
    if (c.tamano != 0) p.FontSize(c.tamano);
    for (int k = 1; k <= g.lineas; ++k) {
      if (g.soloConEpigrafe && !conEpigrafe(r, g, k)) continue;
      const Sitio s = sitio(g, k);
      if (c.rotulo)
        p.ImprimirCentrado(c.x + s.dx, d + g.yEpigrafe + s.dy, c.ancho, valorLinea(r, g, c, k));
      else
        p.ImprimirDerecha(c.x + s.dx, d + g.yValores + s.dy, valorLinea(r, g, c, k));
    }
  }
}

const BloqueLiquidacion* bloque(const Hoja& h) {
  const QString clave = h.o.ClaseModelo.toUpper();
  for (const BloqueLiquidacion* b : bloques) {
    if (clave != QLatin1StringView(b->clave)) continue;
    // A hasta of 0 means that the block serves any year, and desde is not looked at. Otherwise
    // both ends count: 2013 still takes the block from 2009 to 2013, and 2014 the next one.
    if (b->hasta == 0) return b;
    const Integer ejercicio = LeerPropiedad(h.registro(), QStringLiteral("Ejercicio")).toInteger();
    if (ejercicio >= b->desde && ejercicio <= b->hasta) return b;
  }
  return nullptr;
}

void dibujar(const Hoja& h, const BloqueLiquidacion& b) {
  Impresora& p = h.p;
  const double d = h.e.DespLiquidacion;
  const bool banco = h.banco();
  if (b.fondo != 0) p.DibujarRecuadro(10, d + 82, 192, d + b.fondo);
  Rotular(p, b.rotulos, d, banco);
  p.FontName(QStringLiteral("Arial"));
  p.FontBold(true);
  p.FontSize(8);
  Trazar(p, b.recuadros, d, banco);
  // The bank's copy leaves out both line grids; the other tables receive the flag and deal with it
  // entry by entry.
  if (!banco)
    for (const Rejilla* g : {b.rejilla, b.deducciones})
      if (g) imprimirLineas(p, h.registro(), *g, d);
  // The grids may have changed the size, so it is set again for the single values.
  p.FontSize(8);
  ImprimirValores(p, h.registro(), b.valores, d, banco);
  if (b.datos) b.datos(h, d);
  Trazar(p, b.lineas, d, banco);
}

}  // namespace

void ImprimirLiquidacion(const Hoja& h) {
  // Lets waiting interface events run before the block is drawn.
  QApplication::processEvents();
  h.p.FontName(QStringLiteral("MS Sans Serif"));
  const BloqueLiquidacion* b = bloque(h);
  if (!b)
    throw plataforma::Error(plataforma::errores::ArgumentosIncorrectos, QStringLiteral("ImprimirZunoAutoLiq"),
                            QStringLiteral("El bloque de liquidación no se puede imprimir / "
                                           "Likidazio blokea ezin da inprimatu: ") +
                                h.o.ClaseModelo);
  dibujar(h, *b);
  h.p.FontBold(false);
}
