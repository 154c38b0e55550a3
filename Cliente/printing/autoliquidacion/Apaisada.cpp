// The blocks of the landscape page of model 582 that are not its liquidation:
// the header, the identification, the bottom block and the payment letter.
#include <QApplication>

#include "printing/Rotulos.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "variant/Variant.h"
#include "ventanas/Paleta.h"

namespace {

constexpr Alineacion Centrado = Alineacion::Centrado;
constexpr Alineacion Izquierda = Alineacion::Izquierda;
constexpr Alineacion Texto = Alineacion::Texto;
constexpr Copias Todas = Copias::Todas;

// Drawn with offset 0, so these y values are measured from the top of the page.
constexpr Rotulo membrete[] = {
    {Texto, 32, 7, 0, "Lorvenako Foru Aldundia", 6, false},
    {Texto, 32, 10, 0, "Diputación Foral de Lorvena", 6, false},
};
// The band from x 65, 172 wide, ends at 237: it fills the space between the header's two vertical
// lines, and the model number stands to the right of the second.
constexpr Rotulo titulo[] = {
    {Centrado, 65, 10, 172, "HIDROKARBUROEN GAINEKO ZERGA", 11, true, Todas, true},
    {Centrado, 65, 14, 172, "IMPUESTO SOBRE HIDROCARBUROS", 11, true},
    {Centrado, 65, 20, 172, "Aitorpen-likidazioa", 9, false, Todas, true},
    {Centrado, 65, 24, 172, "Declaración-liquidación", 9, false},
    {Centrado, 237, 18, 37, "582", 30, true},
};

// The y values are relative to the block. The line at x 75 stops at y 8, because the lower row
// gives its whole width to the name. The four boxes from x 250 stand beside the year's caption and
// the two from x 260 beside the period's.
constexpr Trazado lineasIdentificacion[] = {
    {Trazado::Recuadro, 10, 0, 276, 16},     {Trazado::Linea, 50, 0, 50, 16},        {Trazado::Linea, 200, 0, 200, 16},
    {Trazado::Linea, 230, 0, 230, 16},       {Trazado::Linea, 75, 0, 75, 8},         {Trazado::Linea, 50, 8, 200, 8},
    {Trazado::Recuadro, 250, 2, 255, 7},     {Trazado::Recuadro, 255, 2, 260, 7},    {Trazado::Recuadro, 260, 2, 265, 7},
    {Trazado::Recuadro, 265, 2, 270, 7},     {Trazado::Recuadro, 260, 10, 265, 15},  {Trazado::Recuadro, 265, 10, 270, 15},
};
constexpr Rotulo rotulosIdentificacion[] = {
    {Centrado, 10, 4, 40, "Identificazioa", 9, true, Todas, true},
    {Centrado, 10, 8, 40, "Identificación", 9, true},
    {Centrado, 201, 4, 30, "Sortzapena", 9, true, Todas, true},
    {Centrado, 201, 8, 30, "Devengo", 9, true},
};
constexpr Rotulo ejercicioPeriodo[] = {
    {Izquierda, 235, 2, 0, "Ekitaldia", 7, false},
    {Izquierda, 235, 5, 0, "Ejercicio", 7, false},
    {Izquierda, 235, 10, 0, "Aldia", 7, false},
    {Izquierda, 235, 13, 0, "Periodo", 7, false},
};

// These numbers repeat the layout above: x 51 and 76 are those of the NIF and CAE captions, 252
// and 262 lie 2 mm inside the first year and period boxes, and 5 is the width of a box. Moving a
// caption or a box means changing them here too.
constexpr SitiosIdentificacion sitios = {51, 5, 76, 5, 51, 13, 252, 4, 5, 4, 262, 12, 5};

// The last four headings span whole account cells of 7.3 mm: 4 cells are 29.2, 2 are 14.6 and 10
// are 73. They start at 130, 159.2, 188.4 and 203, and end at the frame's right side, 276.
constexpr Rotulo rotulosPie[] = {
    {Izquierda, 15, 2, 0, "Data", 7, true},
    {Izquierda, 15, 5, 0,
     "Fecha ...........................................................................................................................",
     7, true},
    {Centrado, 10, 10, 120, "Aitortzailearen sinadura / Firma del declarante", 7, true},
    {Centrado, 130, 2, 145, "Bete bakarrik emaitza itzultzekoa denean", 7, true},
    {Centrado, 130, 5, 145, "Rellenar únicamente en los casos en los que resultado sea a devolver", 7, true},
    {Centrado, 130, 10, 146, "Bezero kontuaren kodea (BKK) / Código cuenta cliente (CCC):", 6, true},
    {Centrado, 130, 13, 29.2, "Entitatea / Entidad", 6, true},
    {Centrado, 159.2, 13, 29.2, "Bulegoa / Oficina", 6, true},
    {Centrado, 188.4, 13, 14.6, "KD / DC", 6, true},
    {Centrado, 203, 13, 73, "Kontu zenbakia / núm. de cuenta", 6, true},
};

constexpr Rotulo rotulosCarta[] = {
    {Centrado, 28, 3, 248, "Ordainketa-gutuna / Carta de pago", 8, false},
    {Izquierda, 50, 21, 0, "Zigilua eta sinadura / Sello y Firma", 8, false},
    {Izquierda, 104, 21, 0, "Entitatearen gakoa / Clave Entidad", 8, false},
    {Izquierda, 175, 21, 0, "Data / Fecha", 8, false},
    {Izquierda, 225, 21, 0, "Zenbatekoa / Importe", 8, false},
};

// The account of a refund, one character per 7.3 mm cell from x 130, and its cells' dividers.
constexpr double Celda = 7.3;

// The account prints only whole and only for a refund, as the return's window
// shows it; a return to pay may still hold one from before.
void datosPie(const Hoja& h, double d) {
  // The bank's copy gets the frames and captions of this block but neither the filing date nor the
  // account.
  if (h.banco()) return;
  h.p.FontSize(8);
  h.p.ImprimirCentrado(10, d + 42, 120, h.o.FechaPresentacion);
  h.p.FontSize(9);
  // A negative CuoInt marks a refund; at zero or above the cells stay empty.
  if (LeerPropiedad(h.registro(), QStringLiteral("CuoInt")).toDouble() >= 0) return;
  const QString cuenta = LeerPropiedad(h.registro(), QStringLiteral("cuenta")).toString();
  // The cells fit exactly 20 characters: 4 of entity, 4 of office, 2 check digits and 10 of
  // account number. An account of another length is left out whole.
  if (cuenta.size() != 20) return;
  // Character 8, the first check digit, is centred in the cell starting at 130 + 7.3 * 8 = 188.4,
  // under its heading.
  for (int i = 0; i < 20; ++i) h.p.ImprimirCentrado(130 + Celda * i, d + 60, Celda, cuenta.mid(i, 1));
}

// The right side of cell j; those that end the entity, the office and the check digits reach higher.
void lineasPie(Impresora& p, double d) {
  // Cells 4, 8 and 10 end at x 159.2, 188.4 and 203, where the headings change; the 20th line
  // falls on the frame's right side.
  for (int j = 1; j <= 20; ++j)
    p.DibujarLinea(130 + Celda * j, d + (j == 4 || j == 8 || j == 10 ? 58 : 60), 130 + Celda * j, d + 65);
}

}  // namespace

void ImprimirCabeceraApaisada(const Hoja& h) {
  Impresora& p = h.p;
  p.DibujarRecuadro(10, 5, 276, 33);
  p.PintarImagen(Logo(), 10.5, 5.5);
  p.FontName(QStringLiteral("MS Sans Serif"));
  p.FontSize(8);
  p.DibujarLinea(65, 5, 65, 33);
  p.DibujarLinea(237, 5, 237, 33);
  Rotular(p, membrete, 0, h.banco());
  // Prints in the font in force, the size 6 regular that the letterhead leaves. This and the web
  // address must therefore come before the title, whose last item leaves size 30 bold.
  ImprimirDepartamento(p, 22);
  p.ImprimirTexto(12, 29, WebHacienda());
  Rotular(p, titulo, 0, h.banco());
  p.FontName(QStringLiteral("Arial"));
  // The model number left bold on. The size is still 30, so whatever prints next has to set its
  // own.
  p.FontBold(false);
}

void ImprimirIdentificacion582(const Hoja& h) {
  Impresora& p = h.p;
  const double d = h.e.DespIdentificacion;
  // The grey panels go first so that the lines and captions are drawn over them; the 0.1 inset
  // keeps the fill off the outer frame.
  p.DibujarRecuadroRelleno(10.1, d + 0.1, 50, d + 15.9, paleta::GrisCerrado);
  p.DibujarRecuadroRelleno(200.1, d + 0.1, 229.9, d + 15.9, paleta::GrisCerrado);
  p.FontName(QStringLiteral("MS Sans Serif"));
  Trazar(p, lineasIdentificacion, d, h.banco());
  Rotular(p, rotulosIdentificacion, d, h.banco());
  // The headings just printed left size 9 bold, which the field captions must not inherit.
  p.FontSize(7);
  p.FontBold(false);
  p.ImprimirBilingue(51, d + 2, QStringLiteral("IZF"), QStringLiteral("NIF"));
  p.ImprimirBilingue(76, d + 2, QStringLiteral("JEK kodea"), QStringLiteral("CAE"));
  p.ImprimirBilingue(51, d + 10, QStringLiteral("Deiturak eta izena (edo enpresaren izena)"),
                     QString::fromUtf8("Apellidos y nombre (o razón social)"));
  Rotular(p, ejercicioPeriodo, d, h.banco());
  p.FontName(QStringLiteral("Arial"));
  // The declarant's data print in bold Arial to stand out from the captions; bold is switched off
  // again for the next block.
  p.FontBold(true);
  ImprimirDatosIdentificacion(h, sitios, d);
  p.FontBold(false);
}

void ImprimirPie582(const Hoja& h) {
  // Pending window events are handled here, in the middle of drawing a copy, so their handlers may
  // run before the block is drawn.
  QApplication::processEvents();
  Impresora& p = h.p;
  p.FontName(QStringLiteral("MS Sans Serif"));
  // The key is compared in capitals, so "cl582" matches. For another model the only thing done to
  // the printer is the change of face above.
  if (h.o.ClaseModelo.toUpper() != u"CL582") return;
  const double d = h.e.DespSinIngreso;
  p.DibujarRecuadro(10, d + 40, 130, d + 65);
  p.DibujarRecuadro(10, d + 40, 276, d + 65);
  // Only the captions' offset is converted to a whole number; the frames and the account keep the
  // exact d + 40, so the two can differ by a fraction of a millimetre.
  Rotular(p, rotulosPie, plataforma::Variant(d + 40).toInteger(), h.banco());
  p.DibujarRecuadro(130, d + 48, 276, d + 65);
  datosPie(h, d);
  lineasPie(p, d);
}

// Draws the payment letter as a strip 25 mm high at its own offset: the image stands left of the
// line at x 28, and the title is centred from there to the right side, 28 + 248 = 276.
void ImprimirCartaPago582(const Hoja& h) {
  Impresora& p = h.p;
  const double f = h.e.DespFechaFirma;
  p.DibujarRecuadro(10, f, 276, f + 25);
  p.PintarImagen(Justificante(), 12, f + 3);
  p.FontName(QStringLiteral("MS Sans Serif"));
  p.FontSize(8);
  p.DibujarLinea(28, f, 28, f + 25);
  p.FontBold(false);
  Rotular(p, rotulosCarta, f, h.banco());
  p.FontName(QStringLiteral("Arial"));
  p.FontBold(false);
}
