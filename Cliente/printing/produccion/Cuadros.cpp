// The grid sections of the printed production returns, drawn from their data.
#include "printing/produccion/ImprimirZunoProd.h"

namespace {

// Draws the grid: its frame after the title, or with `recuadroAlFinal` after
// the values, over every picture and line inside it.
void DibujarCuadro(const HojaProduccion& h, const Cuadro& c, bool recuadroAlFinal) {
  Impresora& p = h.p;
  const double d = h.diseno.desp.*c.desplazamiento;
  const bool banco = h.ejemplar == Ejemplar::Banco;
  for (const Relleno& r : c.rellenos) p.DibujarRecuadroRelleno(r.x1, d + r.y1, r.x2, d + r.y2, r.color);
  p.FontBold(true);
  Rotular(p, c.titulo, d, banco);
  if (!recuadroAlFinal) p.DibujarRecuadro(c.x1, d + c.y1, c.x2, d + c.y2);
  p.FontName(QStringLiteral("MS Sans Serif"));
  for (const ImagenSeccion& i : c.imagenes) p.PintarImagen(ImagenImpreso(i.nombre), i.x, d + i.y);
  for (std::span<const Trazado> lineas : c.lineas) Trazar(p, lineas, d, banco);
  p.FontSize(5);
  for (std::span<const Rotulo> rotulos : c.rotulos) Rotular(p, rotulos, d, banco);
  p.FontSize(7);
  p.FontBold(true);
  p.FontItalic(false);
  for (std::span<const Celdas> celdas : c.celdas) ImprimirCeldas(p, h.registro(), celdas, d);
  for (std::span<const Valor> valores : c.valores) ImprimirValores(p, h.registro(), valores, d, banco);
  if (recuadroAlFinal) p.DibujarRecuadro(c.x1, d + c.y1, c.x2, d + c.y2);
}

}  // namespace

void ImprimirCuadro(const HojaProduccion& h, const Seccion& seccion) { DibujarCuadro(h, *seccion.cuadro, false); }

void ImprimirCuenta(const HojaProduccion& h, const Seccion& seccion) { DibujarCuadro(h, *seccion.cuadro, true); }
