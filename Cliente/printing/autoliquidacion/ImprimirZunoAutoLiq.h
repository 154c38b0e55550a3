#pragma once

#include <QImage>

#include "printing/Impresora.h"
#include "printing/RutinasImpresion.h"

// The printed self-assessment returns: one page per copy, its blocks placed
// by the offsets of the return's print key.

// What the blocks of one page read: the offsets (millimetres) and the kind of
// the copy being printed.
struct EstadoAutoLiq {
  Ejemplar EjemplarActual = Ejemplar::Borrador;
  double DespIdentificacion = 0;
  double DespLiquidacion = 0;
  double DespSinIngreso = 0;
  double DespFechaFirma = 0;
  double DespCartaPago = 0;
};

// A page being drawn: the printer, the print options and the state.
struct Hoja {
  Impresora& p;
  const cZunoImprimir& o;
  const EstadoAutoLiq& e;
  bool banco() const { return e.EjemplarActual == Ejemplar::Banco; }
  // The record of the return being printed.
  com::Objeto& registro() const;
};

// Sets the offsets of a print key; a key without offsets leaves them as they are.
void CalcularDesplazamientos(const QString& claseModelo, EstadoAutoLiq& estado);

// Prints one copy of the return held in the options: banner, header,
// identification, liquidation and the blocks that close the page.
void ImprimirEjemplar(const cZunoImprimir& opciones, Ejemplar tipo, Impresora& impresora);

// The blocks of a portrait page.
void ImprimirCabecera(const Hoja& h);
void ImprimirIdentificacion(const Hoja& h);
void ImprimirIdentificacion581(const Hoja& h);
void ImprimirLiquidacion(const Hoja& h);
void ImprimirSinIngreso(const Hoja& h);
void ImprimirFechaFirma(const Hoja& h);
void ImprimirCartaPago(const Hoja& h);

// The blocks of the landscape page of model 582 but its liquidation.
void ImprimirCabeceraApaisada(const Hoja& h);
void ImprimirIdentificacion582(const Hoja& h);
void ImprimirPie582(const Hoja& h);
void ImprimirCartaPago582(const Hoja& h);

// Shared by the blocks of every printed return: the department's name from
// the outside component, in Basque at (12, y) and in Spanish 3 mm lower; the
// treasury's web address; the two characters of the period boxes (a
// quarter's digit and "T", or the period number in two digits; an error for a
// caption that names no period); the postal code in its five digits (a code of
// 0, none given, prints "0"); the presentation date in its Basque form with the
// day's suffix, " /// " and its Spanish form ("2009/05/12an /// 12/05/2009").
void ImprimirDepartamento(Impresora& p, double y);
QString WebHacienda();
QString CaracteresPeriodo(const QString& periodicidad);
QString CodigoPostal(const plataforma::Variant& codigo);
QString FechaBilingue(const QString& fechaPresentacion);
// The record of the return the options hold; an error when they hold none.
com::Objeto& RegistroImpreso(const cZunoImprimir& opciones);

// The declarant of the return the options hold, its fields read by name; an
// error when they hold none.
class DeclaranteImpreso {
 public:
  explicit DeclaranteImpreso(const cZunoImprimir& opciones);
  plataforma::Variant leer(const char* campo) const;
  com::Objeto& registro() const { return declarante_; }

 private:
  com::Objeto& declarante_;
};

// Where an identification block prints, left-aligned, the declarant's NIF
// and name, the return's excise code, the last `cifras` digits of the fiscal
// year and the two characters of the period, each digit `paso` mm after the
// one before; every y is the block's offset plus the value given.
struct SitiosIdentificacion {
  double xNif, yNif, xCae, yCae, xNombre, yNombre;
  double xEjercicio, yEjercicio, pasoEjercicio;
  int cifras;
  double xPeriodo, yPeriodo, pasoPeriodo;
};
void ImprimirDatosIdentificacion(const Hoja& h, const SitiosIdentificacion& sitios, double d);

// The pictures of the printed forms: the logo (68 by 68 pixels) and the
// payment letter's caption (44 by 80).
const QImage& Logo();
const QImage& Justificante();

// The names of the print routines in the model catalogue: the drawn forms,
// and the filled PDF forms of model 560 from fiscal year 2015.
inline const QString NombreImpresionAutoLiq = QStringLiteral("ImprimirZunoAutoLiq");
inline const QString NombreImpresionPdf560 = QStringLiteral("ImprimirZunoAutoLiq2015");
// One copy of a 560 return from 2015: its PDF form filled into the folder of
// the PDF file chosen in the printer set-up (none chosen: the user's folder)
// and opened; nothing is drawn. A failure is said naming the file and the
// job goes on; the forms no viewer could show are said once, at the last copy.
void ImprimirEjemplarPdf560(const cZunoImprimir& opciones, Ejemplar tipo, Impresora& impresora);
// The forms a print of the chosen copies fills, in the order it fills them.
QStringList FormulariosPdf560(const cZunoImprimir& opciones, const QString& nif);
// Makes the routines known to the printing from the list of returns.
void RegistrarImpresionAutoliquidaciones();
