// The header of the printed production returns: frame, logo, letterhead, the
// tax's and the declaration's titles and the model number, on the portrait
// page and, 9 mm higher and wider, on the landscape one.
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "printing/produccion/ImprimirZunoProd.h"

namespace {

struct Geometria {
  double derecha, arriba;         // the frame from (10, arriba) to (derecha, arriba + 28)
  double lineaNumero;             // the line left of the model number; that left of the titles is at x 65
  double xTitulos, anchoTitulos;  // the titles' band
  double yImpuesto, yDeclaracion; // the first line of each title, the second 4 mm lower
  double tamanoDeclaracion;
  double anchoNumero, yNumero;    // the number's band from the line left of it
};
// On the portrait page the titles are centred from x 66 to 171, on the
// landscape one between the two lines.
constexpr Geometria retrato = {192, 14, 170, 66, 105, 15, 30, 8, 22, 22};
constexpr Geometria apaisada = {276, 5, 237, 65, 172, 10, 20, 9, 37, 18};

void titulos(const HojaProduccion& h, const Geometria& g) {
  Impresora& p = h.p;
  const Titulos& t = h.diseno.titulos;
  p.FontSize(11);
  p.FontBold(true);
  if (t.enUnaLinea) {
    p.ImprimirBilingueCentrado(g.xTitulos, g.yImpuesto, g.anchoTitulos, QString::fromUtf8(t.impuestoEuskera),
                               QString::fromUtf8(t.impuestoCastellano));
  } else {
    p.FontItalic(true);
    p.ImprimirCentrado(g.xTitulos, g.yImpuesto, g.anchoTitulos, QString::fromUtf8(t.impuestoEuskera));
    p.FontItalic(false);
    p.ImprimirCentrado(g.xTitulos, g.yImpuesto + 4, g.anchoTitulos, QString::fromUtf8(t.impuestoCastellano));
  }
  p.FontSize(g.tamanoDeclaracion);
  p.FontBold(false);
  p.FontItalic(true);
  p.ImprimirCentrado(g.xTitulos, g.yDeclaracion, g.anchoTitulos, QString::fromUtf8(t.declaracionEuskera));
  p.FontItalic(false);
  p.ImprimirCentrado(g.xTitulos, g.yDeclaracion + 4, g.anchoTitulos, QString::fromUtf8(t.declaracionCastellano));
}

void cabecera(const HojaProduccion& h, const Geometria& g) {
  Impresora& p = h.p;
  const double y = g.arriba;
  p.DibujarRecuadro(10, y, g.derecha, y + 28);
  p.PintarImagen(Logo(), 10.5, y + 0.5);
  p.FontName(QStringLiteral("MS Sans Serif"));
  p.FontSize(8);
  p.DibujarLinea(65, y, 65, y + 28);
  p.DibujarLinea(g.lineaNumero, y, g.lineaNumero, y + 28);
  p.FontSize(6);
  p.ImprimirTexto(32, y + 2, QStringLiteral("Lorvenako Foru Aldundia"));
  p.ImprimirTexto(32, y + 5, QStringLiteral("Diputación Foral de Lorvena"));
  ImprimirDepartamento(p, y + 17);
  p.ImprimirTexto(12, y + 24, WebHacienda());
  titulos(h, g);
  p.FontBold(true);
  p.FontSize(30);
  p.ImprimirCentrado(g.lineaNumero, g.yNumero, g.anchoNumero, QString::fromLatin1(h.diseno.titulos.numero));
  p.FontName(QStringLiteral("Arial"));
  p.FontBold(false);
}

}  // namespace

void ImprimirCabecera(const HojaProduccion& h) { cabecera(h, retrato); }

void ImprimirCabeceraApaisada(const HojaProduccion& h) { cabecera(h, apaisada); }
