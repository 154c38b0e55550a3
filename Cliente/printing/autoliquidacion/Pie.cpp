// The blocks that close a portrait page: the no-payment box, the date and
// signature, and the payment letter.
#include <QApplication>

#include "printing/Rotulos.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "printing/frmZunoImp.h"
#include "servicios/cZunoGeneral.h"

namespace {

// These short names keep the label tables below to one line per label.
constexpr Alineacion Centrado = Alineacion::Centrado;
constexpr Alineacion Izquierda = Alineacion::Izquierda;

// The y values are counted from the block's offset, which Rotular adds. The two centred captions
// fill a band 31 wide from x 10, so they end at 41, beside the vertical line at x 40; the
// instructions start at 42, to its right.
constexpr Rotulo rotulosSinIngreso[] = {
    {Centrado, 10, 136, 31, "Ordainketarik gabe", 8, true},
    {Centrado, 10, 140, 31, "Sin ingreso", 8, true},
    {Izquierda, 42, 134, 0,
     "Zerga honen likidazioak ZERO KUOTA LIKIDOA eman badu zergaldi eta ekitaldian , \"X\" bat jarri behar da ", 8,
     false},
    {Izquierda, 42, 137, 0, "ondoko laukian:", 8, false},
    {Izquierda, 42, 142, 0,
     "Si la liquidación correspondiente a este tributo, por el ejercicio y periodo considerado resulta CON CUOTA ", 8,
     false},
    {Izquierda, 42, 145, 0, "LIQUIDA CERO marque con una \"X\" el recuadro al efecto:", 8, false},
};
// The small box, x 182 to 188 and y 137 to 142, frames the "X" that ImprimirSinIngreso prints at
// 184, 139. Move both together.
constexpr Trazado lineasSinIngreso[] = {
    {Trazado::Linea, 40, 132, 40, 148},
    {Trazado::Recuadro, 182, 137, 188, 142},
};

constexpr Rotulo rotulosFechaFirma[] = {
    {Izquierda, 58, 153, 0, "Data / Fecha", 8, false},
    {Izquierda, 73, 160, 0, "Subjektu pasiboaren sinadura", 8, false},
    {Izquierda, 77, 163, 0, "Firma del Sujeto Pasivo", 8, false},
};

// The captions of the bank's fields of the tall letter; the short letter has them 9 mm higher.
constexpr Rotulo camposCartaPago[] = {
    {Izquierda, 30, 223, 0, "Zigilua eta sinadura / Sello y Firma", 8, false},
    {Izquierda, 78, 223, 0, "Entitatearen gakoa / Clave Entidad", 8, false},
    {Izquierda, 128, 223, 0, "Data / Fecha", 8, false},
    {Izquierda, 160, 223, 0, "Zenbatekoa / Importe", 8, false},
};

// The property holding a return's amount to pay: the quota to pay of model
// 560 before 2015, the amount to pay of every other model.
QString aIngresar(const QString& claseModelo) {
  // The key is compared whole, so a suffixed key does not match "cl560" and takes the second
  // property.
  return claseModelo == u"cl560" ? QStringLiteral("TotalCuotaA") : QStringLiteral("CuoIng");
}

// The short frames of models 564 and 581.
bool corto(const QString& claseModelo) {
  // Both the signature frame and the payment letter ask this, so a key added here shortens the two
  // blocks at once.
  return claseModelo == u"cl581" || claseModelo == u"cl564Nuevo" || claseModelo == u"cl564";
}

}  // namespace

// The text is turned into a yyyymmdd number and split by division: 20240315 gives 2024, then
// 202403 % 100 = 3, then 15. It needs a real date, as the empty one reads 0 and would print zeros;
// the dialog refuses an empty date while its date box is enabled.
QString FechaBilingue(const QString& fechaPresentacion) {
  const Long n = frmZunoImp::StringToLong(fechaPresentacion);
  const QString ano = QStringLiteral("%1").arg(n / 10000, 4, 10, QChar(u'0'));
  const QString mes = QStringLiteral("%1").arg(n / 100 % 100, 2, 10, QChar(u'0'));
  const QString dia = QStringLiteral("%1").arg(n % 100, 2, 10, QChar(u'0'));
  // The year-first date carries the suffix chosen by the day number; the day-first date follows
  // the slashes without one.
  return ano + u'/' + mes + u'/' + dia + gGeneral().SufijoFecha(n % 100) + QStringLiteral(" /// ") + dia + u'/' + mes +
         u'/' + ano;
}

void ImprimirSinIngreso(const Hoja& h) {
  Impresora& p = h.p;
  const double d = h.e.DespSinIngreso;
  p.DibujarRecuadro(10, d + 132, 192, d + 148);
  p.FontName(QStringLiteral("MS Sans Serif"));
  Trazar(p, lineasSinIngreso, d, h.banco());
  Rotular(p, rotulosSinIngreso, d, h.banco());
  p.FontSize(9);
  p.FontName(QStringLiteral("Arial"));
  p.FontBold(true);
  // Just an amount of exactly zero gets the mark; a negative one leaves the box empty.
  if (LeerPropiedad(h.registro(), aIngresar(h.o.ClaseModelo)).toDouble() == 0) p.ImprimirIzquierda(184, d + 139, QStringLiteral("X"));
  p.FontBold(false);
}

void ImprimirFechaFirma(const Hoja& h) {
  // Pending events are handled here, so the windows can repaint in the middle of a page.
  QApplication::processEvents();
  Impresora& p = h.p;
  const double f = h.e.DespFechaFirma;
  p.DibujarRecuadro(10, f + 150, 192, f + (corto(h.o.ClaseModelo) ? 180 : 190));
  p.FontName(QStringLiteral("MS Sans Serif"));
  p.FontSize(8);
  p.DibujarLinea(55, f + 157, 135, f + 157);
  Rotular(p, rotulosFechaFirma, f, h.banco());
  p.FontName(QStringLiteral("Arial"));
  p.FontBold(true);
  p.ImprimirIzquierda(85, f + 153, FechaBilingue(h.o.FechaPresentacion));
  p.FontBold(false);
}

// The tall letter runs from 192 to 226 and the short one from 192 to 217, both moved by the
// block's offset.
void ImprimirCartaPago(const Hoja& h) {
  Impresora& p = h.p;
  const double c = h.e.DespCartaPago;
  const bool bajo = !corto(h.o.ClaseModelo);
  const double fondo = c + (bajo ? 226 : 217);
  p.DibujarRecuadro(10, c + 192, 192, fondo);
  p.PintarImagen(Justificante(), 12, c + (bajo ? 198 : 193));
  p.FontName(QStringLiteral("MS Sans Serif"));
  p.FontSize(8);
  p.DibujarLinea(28, c + 192, 28, fondo);
  p.FontBold(false);
  p.ImprimirCentrado(28, c + 195, 164, QStringLiteral("Ordainketa-gutuna / Carta de pago"));
  // The 9 mm taken off equal the difference in height, 226 - 217, so the captions stay 3 mm above
  // the lower edge in both: 223 of 226, 214 of 217.
  Rotular(p, camposCartaPago, bajo ? c : c - 9, h.banco());
  p.FontName(QStringLiteral("Arial"));
  p.FontBold(false);
}
