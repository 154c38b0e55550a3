// The date and signature block that closes every printed production return.
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "printing/produccion/ImprimirZunoProd.h"

// The two label lines set no font of their own. On a page drawn by ImprimirPaginaProduccion they
// come out in the bold 7-point MS Sans Serif chosen for the copy banner.
void ImprimirFechaFirma(const HojaProduccion& h) {
  Impresora& p = h.p;
  const FechaFirma& f = h.diseno.fechaFirma;
  const double d = h.diseno.desp.fechaFirma;
  p.DibujarRecuadro(10, d, f.derecha, d + f.alto);
  // The Spanish label carries 111 dots as a leader; the date is printed separately below, at its
  // own position from the layout.
  p.ImprimirBilingueCentrado(f.xBanda, d + f.yFecha, f.anchoBanda, QStringLiteral("Data"),
                             QStringLiteral("Fecha") + QString(111, u'.'));
  p.ImprimirBilingueCentrado(f.xBanda, d + f.yFirma, f.anchoBanda, QString::fromUtf8(f.firmaEuskera),
                             QString::fromUtf8(f.firmaCastellano));
  p.FontBold(true);
  p.ImprimirIzquierda(f.xFechaTexto, d + f.yFechaTexto, FechaBilingue(h.o.FechaPresentacion));
  p.FontBold(false);
}
