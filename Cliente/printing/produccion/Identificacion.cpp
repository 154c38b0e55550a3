// The identification blocks of the printed production returns: the
// declarant and the accrual boxes, on the portrait page in a grid of cells
// followed by the establishment block, on the landscape page in two rows with
// a third for the establishment.
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "printing/produccion/ImprimirZunoProd.h"
#include "servicios/Conversiones.h"
#include "ventanas/Listas.h"
#include "ventanas/Paleta.h"

namespace {

constexpr quint32 Gris = paleta::GrisCerrado;
constexpr auto Linea = Trazado::Linea;

// Three rows of 10 mm, cut at y 44, 54, 64 and 74. The row lines at 54 and 64 stop at x 140, so
// the accrual part to their right stays undivided for the layout's own lineasIdentificacion.
constexpr Trazado lineas[] = {
    {Linea, 21.1, 44, 21.1, 74}, {Linea, 40, 44, 40, 54},   {Linea, 117, 44, 117, 54}, {Linea, 140, 44, 140, 74},
    {Linea, 151, 44, 151, 74},   {Linea, 111, 54, 111, 64}, {Linea, 125, 54, 125, 64}, {Linea, 81, 64, 81, 74},
    {Linea, 105, 64, 105, 74},   {Linea, 21.1, 54, 140, 54}, {Linea, 21.1, 64, 140, 64},
};

// Here y counts from the block's top edge: three rows of 8 mm, from 0 to 24. The four small boxes
// are 5 mm squares at x 255 and 260, the upper pair for the year's digits and the lower pair for
// the period's characters. devengo advances 5 mm per character, so its step and these boxes must
// change together.
constexpr Trazado lineasApaisada[] = {
    {Linea, 50, 0, 50, 24},   {Linea, 200, 0, 200, 16},  {Linea, 230, 0, 230, 16},
    {Linea, 75, 0, 75, 8},    {Linea, 130, 8, 130, 16},  {Linea, 230, 16, 230, 24},
    {Linea, 50, 8, 200, 8},   {Linea, 10, 16, 276, 16},  {Trazado::Recuadro, 255, 2, 260, 7},
    {Trazado::Recuadro, 260, 2, 265, 7}, {Trazado::Recuadro, 255, 10, 260, 15}, {Trazado::Recuadro, 260, 10, 265, 15},
};

constexpr Alineacion Izquierda = Alineacion::Izquierda;
constexpr Alineacion Bilingue = Alineacion::Bilingue;
constexpr Alineacion Centrado = Alineacion::Centrado;
constexpr bool Cursiva = true;

// The labels every era prints; the layout adds its era's and its model's.
constexpr Rotulo rotulos[] = {
    {Izquierda, 22, 45, 0, "IZF", 7, false},
    {Izquierda, 22, 48, 0, "NIF", 7, false},
    {Izquierda, 118, 45, 0, "Telefonoa", 7, false, Copias::Todas, Cursiva},
    {Izquierda, 118, 48, 0, "Telefono", 7, false},
    {Bilingue, 22, 55, 0, "Zerga helbidea / Domicilio fiscal", 7, false},
    {Bilingue, 112, 55, 0, "Zk. / Núm.", 7, false},
    {Bilingue, 22, 65, 0, "Udalerria / Municipio", 7, false},
    {Bilingue, 82, 65, 0, "P.Kod. / Cod.Pos.", 7, false},
    {Bilingue, 106, 65, 0, "Probintzia / Provincia", 7, false},
};
// The captions 40 mm wide are centred in the left grey band, x 10 to 50, and those 30 mm wide in
// the accrual band, with Basque 4 mm above Spanish.
constexpr Rotulo rotulosApaisada[] = {
    {Centrado, 10, 4, 40, "Identificazioa", 9, true, Copias::Todas, Cursiva},
    {Centrado, 10, 8, 40, "Identificación", 9, true},
    {Centrado, 10, 16, 40, "Establezimendua", 9, true, Copias::Todas, Cursiva},
    {Centrado, 10, 20, 40, "Establecimiento", 9, true},
    {Centrado, 201, 4, 30, "Sortzapena", 9, true, Copias::Todas, Cursiva},
    {Centrado, 201, 8, 30, "Devengo", 9, true},
    {Bilingue, 51, 2, 0, "IZF / NIF", 7, false},
    {Bilingue, 51, 10, 0, "Zerga helbidea / Domicilio fiscal", 7, false},
    {Bilingue, 131, 10, 0, "Udalerria eta probintzia / Municipio y provincia", 7, false},
    {Bilingue, 231, 18, 0, "JEK kodea / CAE", 7, false},
    {Izquierda, 235, 2, 0, "Ekitaldia", 7, false},
    {Izquierda, 235, 5, 0, "Ejercicio", 7, false},
    {Izquierda, 235, 10, 0, "Aldia", 7, false},
    {Izquierda, 235, 13, 0, "Periodo", 7, false},
};

// The labels: those of every era, the era's and the model's.
void rotular(const HojaProduccion& h, std::span<const Rotulo> comunes, double d) {
  // All three tables are shifted by the same d, so the layout's labels must use the same origin as
  // the common ones: the block's top edge in landscape, and y 44 as the block's top in portrait.
  Rotular(h.p, comunes, d, false);
  Rotular(h.p, h.diseno.rotulosIdentificacion, d, false);
  Rotular(h.p, h.diseno.rotulosModelo, d, false);
}

QString enBlanco(const Variant& v) { return CB(v).toString(); }
// The province is held as a number, so its name has to be looked up.
QString provincia(const DeclaranteImpreso& dec) { return ObtenerNombreProvincia(dec.leer("Provin").toInteger()); }
QString codigoPostal(const DeclaranteImpreso& dec) { return CodigoPostal(dec.leer("CPost")); }

// The year's last two digits and the period's two characters in their boxes.
void devengo(const HojaProduccion& h, double d) {
  const SitiosDevengo& s = h.diseno.devengo;
  // Relies on a four-digit year: 2009 gives "09", so "0" goes in the first box and "9" in the
  // second.
  const QString ejercicio = QString::number(h.o.Ejercicio).mid(2, 2);
  const QString periodo = CaracteresPeriodo(h.o.Periodicidad);
  // Taking one character at a time keeps each one in its box whatever its width. If the period has
  // a single character, mid(1, 1) yields an empty string and the second box stays empty.
  for (int i = 0; i < 2; ++i) {
    h.p.ImprimirIzquierda(s.x + 5 * i, d + s.yEjercicio, ejercicio.mid(i, 1));
    h.p.ImprimirIzquierda(s.x + 5 * i, d + s.yPeriodo, periodo.mid(i, 1));
  }
}

// Each value sits 7 mm below the top of its row (51, 61 and 71 for rows starting at 44, 54 and
// 64), which leaves room for the label above it, and about 1 mm right of the line that opens its
// cell. Moving a line in lineas therefore means moving its label and its value too.
void datos(const HojaProduccion& h, double d) {
  Impresora& p = h.p;
  const DeclaranteImpreso dec(h.o);
  p.ImprimirIzquierda(22, d + 51, dec.leer("NIF").toString());
  p.ImprimirIzquierda(41, d + 51, dec.leer("Nombre").toString());
  p.ImprimirIzquierda(118, d + 51, enBlanco(dec.leer("Telepre")) + u' ' + enBlanco(dec.leer("TelNum")));
  p.ImprimirIzquierda(22, d + 61,
                      dec.leer("Siglas").toString() + QStringLiteral("/ ") + dec.leer("Domicilio").toString());
  p.ImprimirIzquierda(112, d + 61, enBlanco(dec.leer("Numero")));
  p.ImprimirIzquierda(126, d + 61, dec.leer("Piso").toString());
  p.ImprimirIzquierda(22, d + 71, dec.leer("Munici").toString());
  p.ImprimirIzquierda(82, d + 71, codigoPostal(dec));
  p.ImprimirIzquierda(106, d + 71, provincia(dec));
  devengo(h, d);
}

// The landscape rows have fewer cells, so street, number and floor share one text, as do town,
// province and postcode.
void datosApaisada(const HojaProduccion& h, double d) {
  Impresora& p = h.p;
  const DeclaranteImpreso dec(h.o);
  p.ImprimirIzquierda(51, d + 5, dec.leer("NIF").toString());
  p.ImprimirIzquierda(76, d + 5, dec.leer("Nombre").toString());
  QStringList domicilio = {dec.leer("Siglas").toString() + QStringLiteral("/ ") + dec.leer("Domicilio").toString(),
                           enBlanco(dec.leer("Numero")), dec.leer("Piso").toString()};
  // Drops the empty parts so that join leaves no doubled blanks: "CL/ Mayor", "12" and an empty
  // floor give "CL/ Mayor 12". The first part is never dropped, because it contains at least the
  // "/ " separator.
  domicilio.removeAll(QString());
  p.ImprimirIzquierda(51, d + 13, domicilio.join(u' '));
  p.ImprimirIzquierda(131, d + 13, dec.leer("Munici").toString() + u' ' + provincia(dec) + u' ' + codigoPostal(dec));
  // Fills the third row from the return's record rather than from the declarant. The layout names
  // the properties, so a model can show different ones without a change here.
  for (const TextoRegistro& t : h.diseno.establecimientoApaisado) {
    QString valor = LeerPropiedad(h.registro(), QString::fromLatin1(t.propiedad)).toString();
    if (t.siguiente) valor += u' ' + LeerPropiedad(h.registro(), QString::fromLatin1(t.siguiente)).toString();
    p.ImprimirIzquierda(t.x, d + t.y, valor);
  }
  devengo(h, d);
}

// The values in bold Arial, in the size the labels leave.
template <class F>
void enNegrita(Impresora& p, F&& imprimir) {
  // Only bold is undone afterwards; Arial stays selected. A section title prints in the face left
  // by the block before it, so changing the face here can also change that title.
  p.FontName(QStringLiteral("Arial"));
  p.FontBold(true);
  imprimir();
  p.FontBold(false);
}

}  // namespace

void ImprimirIdentificacion(const HojaProduccion& h) {
  Impresora& p = h.p;
  // This is a shift, not the top edge itself: the portrait tables already place the block at y 44,
  // so an offset of 0 draws the frame from 44 to 74.
  const double d = h.diseno.desp.identificacion;
  p.DibujarRecuadroRelleno(10.1, 44.1, 21, 73.9, Gris);
  p.DibujarRecuadro(10, d + 44, 192, d + 74);
  p.FontName(QStringLiteral("MS Sans Serif"));
  Trazar(p, lineas, d, false);
  p.DibujarRecuadroRelleno(140.1, 44.1, 150.9, 73.9, Gris);
  Trazar(p, h.diseno.lineasIdentificacion, d, false);
  p.FontSize(7);
  p.PintarImagen(ImagenImpreso("picIdentificacion"), 10.5, 44.5);
  p.PintarImagen(ImagenImpreso("picDevengo"), 141.5, 47);
  rotular(h, rotulos, d);
  enNegrita(p, [&] { datos(h, d); });
}

void ImprimirIdentificacionApaisada(const HojaProduccion& h) {
  Impresora& p = h.p;
  // In landscape the offset is the block's top edge, since the tables start at y 0.
  const double d = h.diseno.desp.identificacion;
  // The fills go down before the frame and the lines, and keep 0.1 mm inside the frame, so that
  // they do not cover the strokes.
  p.DibujarRecuadroRelleno(10.1, d + 0.1, 50, d + 23.9, Gris);
  p.DibujarRecuadroRelleno(200.1, d + 0.1, 229.9, d + 15.9, Gris);
  p.DibujarRecuadro(10, d, 276, d + 24);
  p.FontName(QStringLiteral("MS Sans Serif"));
  Trazar(p, lineasApaisada, d, false);
  Trazar(p, h.diseno.lineasIdentificacion, d, false);
  rotular(h, rotulosApaisada, d);
  enNegrita(p, [&] { datosApaisada(h, d); });
}

void ImprimirEstablecimiento(const HojaProduccion& h) {
  Impresora& p = h.p;
  // Shares the identification block's offset, so both move together; the frame starts at y 76, 2
  // mm under the end of the other at 74.
  const double d = h.diseno.desp.identificacion;
  p.DibujarRecuadroRelleno(10.1, 76.1, 21, 98.9, Gris);
  p.PintarImagen(ImagenImpreso("picEstablecimiento"), 12, 76.5);
  p.DibujarRecuadro(10, d + 76, 192, d + 99);
  p.FontName(QStringLiteral("MS Sans Serif"));
  p.DibujarLinea(21.1, d + 76, 21.1, d + 99);
  p.DibujarLinea(140, d + 76, 140, d + 99);
  p.FontBold(false);
  // No size is set in this block, so labels and values keep the one in force after the
  // identification block, which has to be drawn first.
  p.ImprimirBilingue(22, d + 77, QStringLiteral("Establezimenduaren helbidea, udalerria eta probintzia"),
                     QStringLiteral("Domicilio, localidad y provincia del establecimiento"));
  p.ImprimirBilingue(141, d + 77, QStringLiteral("JEK kodea"), QStringLiteral("CAE"));
  enNegrita(p, [&] {
    p.ImprimirIzquierda(22, d + 95, LeerPropiedad(h.registro(), QStringLiteral("DIRESTAB")).toString());
    p.ImprimirIzquierda(141, d + 95, LeerPropiedad(h.registro(), QStringLiteral("CAE")).toString());
  });
}
