/*
 * Registers one print routine per era for the production returns and draws each copy as a single
 * page. The routine fixes the era, finds the layout for the model key in the options, and raises
 * an arguments error if there is none. The page is then driven by that layout, whose function
 * pointers draw the header, the identification and the sections in turn, before the copy banner
 * and the signature block close it.
 */
#include "printing/produccion/ImprimirZunoProd.h"

#include "printing/TrabajoImpresion.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "variant/Error.h"

namespace {

plataforma::Error noImprimible(const QString& descripcion) {
  return plataforma::Error(plataforma::errores::ArgumentosIncorrectos, QStringLiteral("ImprimirZunoProd"), descripcion);
}

// One copy of the return held in the options, in the layout of its model and era.
void imprimirEjemplar(const cZunoImprimir& o, Ejemplar tipo, Impresora& p, bool desde2009) {
  plataforma::conUbicacion(QStringLiteral("ImprimirZunoProd.ImprimirEjemplar\r\n"), [&] {
    const DisenoProduccion* diseno = DisenoImpresion(o.ClaseModelo, desde2009);
    if (!diseno)
      throw noImprimible(QStringLiteral("El modelo no se puede imprimir / Eredua ezin da inprimatu: ") + o.ClaseModelo);
    ImprimirPaginaProduccion({p, o, *diseno, tipo});
  });
}

void ejemplarAntes2009(const cZunoImprimir& o, Ejemplar tipo, Impresora& p) { imprimirEjemplar(o, tipo, p, false); }
void ejemplarDesde2009(const cZunoImprimir& o, Ejemplar tipo, Impresora& p) { imprimirEjemplar(o, tipo, p, true); }

}  // namespace

com::Objeto& HojaProduccion::registro() const { return RegistroImpreso(o); }

void ImprimirPaginaProduccion(const HojaProduccion& h) {
  const DisenoProduccion& d = h.diseno;
  Impresora& p = h.p;
  p.Orientation(d.orientacion);
  p.FontSize(9);
  p.FontBold(false);
  d.cabecera(h);
  d.identificacion(h);
  // Optional: a layout may leave it null, as when the identification block already includes the
  // establishment row.
  if (d.establecimiento) d.establecimiento(h);
  for (const Seccion& s : d.secciones) s.imprimir(h, s);
  // The sections leave their own font behind, so it is set again here for the banner and for the
  // signature labels that follow.
  p.FontName(QStringLiteral("MS Sans Serif"));
  p.FontSize(7);
  p.FontBold(true);
  p.FontItalic(false);
  const bool apaisada = d.orientacion == QPageLayout::Landscape;
  p.ImprimirCentrado(12, d.yRotulo, apaisada ? 276 : 180, TextoEjemplar(h.ejemplar));
  ImprimirFechaFirma(h);
}

void RegistrarImpresionProduccion() {
  RegistrarImpresion({NombreImpresionProd, ejemplarAntes2009});
  RegistrarImpresion({NombreImpresionProd2009, ejemplarDesde2009});
}
