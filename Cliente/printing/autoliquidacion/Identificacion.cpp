// The identification blocks of the portrait pages: the declarant, the
// return's excise code and the accrual boxes (fiscal year and period), in
// the common layout and in that of model 581.
#include "printing/Rotulos.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"
#include "variant/Error.h"
#include "ventanas/Listas.h"

namespace {

// The y values leave out the block's offset, which goes to Trazar as d, and fit the frame from 10
// to 192 and from 44 to 74. The lines at 54 and 64 cut the middle part into three rows of 10 mm,
// while the one from 165 to 192 at 54 closes just the heading of the accrual column.
constexpr Trazado lineas[] = {
    {Trazado::Linea, 40, 44, 40, 74},   {Trazado::Linea, 58, 44, 58, 54},   {Trazado::Linea, 84, 44, 84, 54},
    {Trazado::Linea, 165, 44, 165, 74}, {Trazado::Linea, 108, 54, 108, 64}, {Trazado::Linea, 124, 54, 124, 64},
    {Trazado::Linea, 140, 54, 140, 64}, {Trazado::Linea, 165, 54, 192, 54}, {Trazado::Linea, 40, 54, 165, 54},
    {Trazado::Linea, 40, 64, 165, 64},  {Trazado::Linea, 99, 64, 99, 74},   {Trazado::Linea, 137, 64, 137, 74},
};

// Each left-aligned caption stands 1 mm right of its cell's vertical line (58 gives 59, 108 gives
// 109), and the declarant's values are printed under them by sitios and domicilio. Moving a line
// therefore means moving its caption and its value too. Centred captions carry a width;
// left-aligned ones have 0 there.
constexpr Rotulo rotulos[] = {
    {Alineacion::Centrado, 10, 51, 30, "identifikazioa", 7, true},
    {Alineacion::Centrado, 10, 56, 30, "Identificación", 7, true},
    {Alineacion::Izquierda, 41, 46, 0, "IZF / NIF", 7, false},
    {Alineacion::Izquierda, 59, 46, 0, "JEK kodea / CAE", 7, false},
    {Alineacion::Izquierda, 85, 46, 0, "Deiturak eta izena edo sozietate izena ", 7, false},
    {Alineacion::Izquierda, 85, 49, 0, "Apellidos y nombre (o razón social)", 7, false},
    {Alineacion::Centrado, 166, 45, 26, "Sortzapena", 7, true},
    {Alineacion::Centrado, 166, 48, 26, "Devengo", 7, true},
    {Alineacion::Izquierda, 166, 56, 0, "Ekitaldia", 7, false},
    {Alineacion::Izquierda, 166, 59, 0, "Ejercicio", 7, false},
    {Alineacion::Izquierda, 166, 64, 0, "Zergaldia", 7, false},
    {Alineacion::Izquierda, 166, 67, 0, "Periodo", 7, false},
    {Alineacion::Izquierda, 41, 56, 0, "Zerga helbidea / Domicilio fiscal", 7, false},
    {Alineacion::Izquierda, 109, 56, 0, "Zk. / Núm.", 7, false},
    {Alineacion::Izquierda, 125, 56, 0, "Sola. / Piso", 7, false},
    {Alineacion::Izquierda, 141, 56, 0, "Telefonoa / Tel.", 7, false},
    {Alineacion::Izquierda, 41, 66, 0, "Udalerria / Municipio", 7, false},
    {Alineacion::Izquierda, 100, 66, 0, "Posta kodea / Cod. Postal", 7, false},
    {Alineacion::Izquierda, 138, 66, 0, "Probintzia/Provincia", 7, false},
};

// The digit boxes of the fiscal year and of the period.
constexpr Trazado casillas[] = {
    {Trazado::Recuadro, 182, 56, 186, 60},
    {Trazado::Recuadro, 186, 56, 190, 60},
    {Trazado::Recuadro, 182, 64, 186, 68},
    {Trazado::Recuadro, 186, 64, 190, 68},
};

QString enBlanco(const Variant& v) { return CB(v).toString(); }

// The values follow the field order of SitiosIdentificacion, so a swapped pair would compile and
// misplace the text. With two digits and a step of 4, the year 2009 prints "0" at 184 and "9" at
// 188, the middles of the boxes that start at 182 and 186.
constexpr SitiosIdentificacion sitios = {41, 52, 59, 52, 85, 52, 184, 58, 4, 2, 184, 66, 4};

// The declarant's address and telephone.
void domicilio(const Hoja& h, double d) {
  Impresora& p = h.p;
  const DeclaranteImpreso dec(h.o);
  // The slash is printed even when both fields are empty.
  p.ImprimirIzquierda(41, d + 62, dec.leer("Siglas").toString() + QStringLiteral("/ ") + dec.leer("Domicilio").toString());
  p.ImprimirIzquierda(109, d + 62, enBlanco(dec.leer("Numero")));
  p.ImprimirIzquierda(135, d + 62, dec.leer("Piso").toString());
  p.ImprimirIzquierda(141, d + 62, enBlanco(dec.leer("Telepre")) + u' ' + enBlanco(dec.leer("TelNum")));
  p.ImprimirIzquierda(41, d + 72, dec.leer("Munici").toString());
  // These last three values share the bottom row, 6 mm under their captions at 66.
  p.ImprimirIzquierda(100, d + 72, CodigoPostal(dec.leer("CPost")));
  p.ImprimirIzquierda(138, d + 72, ObtenerNombreProvincia(dec.leer("Provin").toInteger()));
}

// Model 581: the fiscal year's four digits, the competent administration's row.
constexpr Trazado lineas581[] = {
    {Trazado::Linea, 19.5, 44, 19.5, 74}, {Trazado::Linea, 84, 44, 84, 54},    {Trazado::Linea, 155, 44, 155, 64},
    {Trazado::Linea, 163.5, 44, 163.5, 64}, {Trazado::Linea, 19.5, 54, 155, 54}, {Trazado::Linea, 19.5, 64, 192, 64},
    {Trazado::Recuadro, 174.5, 48, 178.5, 52}, {Trazado::Recuadro, 178.5, 48, 182.5, 52},
    {Trazado::Recuadro, 182.5, 48, 186.5, 52}, {Trazado::Recuadro, 186.5, 48, 190.5, 52},
    {Trazado::Recuadro, 182.5, 56, 186.5, 60}, {Trazado::Recuadro, 186.5, 56, 190.5, 60},
};
// Captions stand 1 mm below the line over them. The third row, that of the administration, gets a
// caption here but no value from ImprimirDatosIdentificacion.
constexpr Rotulo rotulos581[] = {
    {Alineacion::Izquierda, 21, 45, 0, "IZF / NIF", 7, false},
    {Alineacion::Izquierda, 85, 45, 0, "JEK kodea / CAE", 7, false},
    {Alineacion::Izquierda, 21, 55, 0, "Deiturak eta izena edo sozietate izena / Apellidos y nombre (o razón social)", 7,
     false},
    {Alineacion::Izquierda, 21, 65, 0,
     "Entregak egin diren Administrazio Eskuduna / Administración Competente donde se han realizado las entregas", 7,
     false},
    {Alineacion::Izquierda, 164, 50, 0, "Ekit. / Ej.", 7, false},
    {Alineacion::Izquierda, 164, 58, 0, "Zergal. / Período", 7, false},
};

// The block's vertical captions; that of the accrual is stretched to 19.5 mm.
void leyendas581(Impresora& p, double d) {
  p.PintarImagen(ImagenImpreso("picIdentificacion"), 10.3, d + 44.5);
  const QImage devengo(QStringLiteral(":/recursos/imagenes/impresos/picDevengo.png"));
  // Converts millimetres to pixels with the picture's own vertical resolution: at 3780 dots per
  // metre, 19.5 mm gives 73.71, rounded to 74 rows. The width is kept, so the proportions change
  // on purpose. Starting at 44.2, the caption ends at 63.7, just inside the accrual cell that
  // closes at 64.
  p.PintarImagen(devengo.scaled(devengo.width(), qRound(19.5 * devengo.dotsPerMeterY() / 1000)), 155.3, d + 44.2);
}

// Four year digits stand at 176, 180, 184 and 188, each 1.5 mm inside its box of lineas581; the
// two of the period use the last two positions, one row lower. The name goes to the second row, at
// 59, under its caption at 55.
constexpr SitiosIdentificacion sitios581 = {23, 49, 87, 49, 23, 59, 176, 49, 4, 4, 184, 57, 4};

}  // namespace

// Shared by both layouts. The declarant is checked before anything is printed, the excise code
// comes from the return's record, and the year and period come from the options.
void ImprimirDatosIdentificacion(const Hoja& h, const SitiosIdentificacion& s, double d) {
  const DeclaranteImpreso dec(h.o);
  Impresora& p = h.p;
  p.ImprimirIzquierda(s.xNif, d + s.yNif, dec.leer("NIF").toString());
  p.ImprimirIzquierda(s.xCae, d + s.yCae, LeerPropiedad(h.registro(), QStringLiteral("CAE")).toString());
  p.ImprimirIzquierda(s.xNombre, d + s.yNombre, dec.leer("Nombre").toString());
  // Keeps the last digits: 2014 gives "14" with two and "2014" with four. The loop follows the
  // length of the text, so a shorter year would fill fewer boxes, from the left.
  const QString ejercicio = QString::number(h.o.Ejercicio).right(s.cifras);
  for (int i = 0; i < ejercicio.size(); ++i)
    p.ImprimirIzquierda(s.xEjercicio + s.pasoEjercicio * i, d + s.yEjercicio, ejercicio.mid(i, 1));
  // An unknown period raises its error here, when the texts above have already been sent to the
  // printer.
  const QString periodo = CaracteresPeriodo(h.o.Periodicidad);
  for (int i = 0; i < 2; ++i) p.ImprimirIzquierda(s.xPeriodo + s.pasoPeriodo * i, d + s.yPeriodo, periodo.mid(i, 1));
}

QString CaracteresPeriodo(const QString& periodicidad) {
  // Periodicity "2" takes the caption's first character, so one starting with "3" gives "3T".
  // Other captions go through their period number, where 3 becomes "03". Both ways give the two
  // characters that the caller spreads over two boxes.
  if (ObtenerPediodicidad(periodicidad) == u"2") return periodicidad.left(1) + u'T';
  const QString periodo = ObtenerPeriodo(periodicidad);
  if (periodo == u"Error")
    throw plataforma::Error(plataforma::errores::ArgumentosIncorrectos, QStringLiteral("CaracteresPeriodo"),
                            QStringLiteral("Periodo desconocido / Aldi ezezaguna: ") + periodicidad);
  return Formato(periodo, QStringLiteral("00"));
}

QString CodigoPostal(const plataforma::Variant& codigo) {
  // The code is read as a number, which drops a leading zero; padding to five digits restores it,
  // so 1001 prints "01001". Zero is treated apart, or it would come out as "00000".
  const Long postal = codigo.toLong();
  return postal == 0 ? QStringLiteral("0") : QStringLiteral("%1").arg(postal, 5, 10, QChar(u'0'));
}

void ImprimirIdentificacion(const Hoja& h) {
  const double d = h.e.DespIdentificacion;
  h.p.DibujarRecuadro(10, d + 44, 192, d + 74);
  h.p.FontName(QStringLiteral("MS Sans Serif"));
  Trazar(h.p, lineas, d, h.banco());
  Rotular(h.p, rotulos, d, h.banco());
  Trazar(h.p, casillas, d, h.banco());
  // Captions are done; the values that follow are printed in bold Arial. Bold is switched off at
  // the end so that it does not carry over into the next block.
  h.p.FontName(QStringLiteral("Arial"));
  h.p.FontBold(true);
  ImprimirDatosIdentificacion(h, sitios, d);
  domicilio(h, d);
  h.p.FontBold(false);
}

void ImprimirIdentificacion581(const Hoja& h) {
  const double d = h.e.DespIdentificacion;
  h.p.DibujarRecuadro(10, d + 44, 192, d + 74);
  h.p.FontName(QStringLiteral("MS Sans Serif"));
  Trazar(h.p, lineas581, d, h.banco());
  // Unlike the common layout, this one changes to Arial after its values, so moving that call up
  // would alter how they print.
  h.p.FontSize(7);
  leyendas581(h.p, d);
  Rotular(h.p, rotulos581, d, h.banco());
  h.p.FontBold(true);
  ImprimirDatosIdentificacion(h, sitios581, d);
  h.p.FontName(QStringLiteral("Arial"));
  h.p.FontBold(false);
}
