#pragma once

#include <QPageLayout>
#include <span>

#include "printing/Impresora.h"
#include "printing/Rotulos.h"
#include "printing/RutinasImpresion.h"

// The printed production and stock-account returns (553 to 580): one page per
// copy, drawn by one set of blocks from the layout of the return's model and
// era (fiscal years before 2009, and from 2009).

struct DisenoProduccion;

// A page being drawn: the printer, the print options, the layout and the copy.
struct HojaProduccion {
  Impresora& p;
  const cZunoImprimir& o;
  const DisenoProduccion& diseno;
  Ejemplar ejemplar;
  // The record of the return being printed.
  com::Objeto& registro() const;
};

// The top edges (millimetres) of the blocks that hang from an offset.
struct Desplazamientos {
  double identificacion, materiasPrimas, cuentaExistencias, productosElaborados, fechaFirma;
};

// A section drawn from data at the layout's offset `desplazamiento`: its
// grey fills, its title, its frame, its caption pictures, its lines, its
// labels, its rows of value cells and its single values; lines, labels and
// values come in lists, those every era shares and the era's own.
struct Relleno {
  double x1, y1, x2, y2;
  quint32 color;
};
struct ImagenSeccion {
  const char* nombre;
  double x, y;
};
struct Cuadro {
  double Desplazamientos::*desplazamiento;
  std::span<const Relleno> rellenos;
  double x1, y1, x2, y2;
  std::span<const ImagenSeccion> imagenes;
  std::span<const std::span<const Trazado>> lineas;
  std::span<const std::span<const Rotulo>> rotulos;
  std::span<const std::span<const Celdas>> celdas;
  // Printed over the fills in the face the block before left.
  std::span<const Rotulo> titulo = {};
  std::span<const std::span<const Valor>> valores = {};
};

// A model's section: the routine that draws it and, for a grid, its data.
struct Seccion {
  void (*imprimir)(const HojaProduccion& h, const Seccion& seccion);
  const Cuadro* cuadro = nullptr;
};
// Draws the grid of `seccion.cuadro`: fills, title, frame, pictures and
// lines, the labels in 5 points and the values in bold 7-point "MS Sans Serif".
void ImprimirCuadro(const HojaProduccion& h, const Seccion& seccion);
// Draws the stock account of a portrait return the same way, its frame last.
void ImprimirCuenta(const HojaProduccion& h, const Seccion& seccion);

// The sections of model 553 from 2009 and before.
extern const Seccion Secciones553[1];
extern const Seccion Secciones553Antes[1];
// The sections of model 555 from 2009 and before: raw materials, products in
// process and finished products.
extern const Seccion Secciones555[3];
extern const Seccion Secciones555Antes[3];
// The sections of the portrait models from 2009 and before: the stock
// account and, for 554, 557 and 558, the finished products.
extern const Seccion Secciones554[2];
extern const Seccion Secciones554Antes[2];
extern const Seccion Secciones557[2];
extern const Seccion Secciones557Antes[2];
extern const Seccion Secciones558[2];
extern const Seccion Secciones558Antes[2];
extern const Seccion Secciones570[1];
extern const Seccion Secciones570Antes[1];
extern const Seccion Secciones580[1];
extern const Seccion Secciones580Antes[1];

// The header's titles: the tax, in two lines or in one bilingual line
// (`enUnaLinea`), the declaration, and the model number.
struct Titulos {
  const char* impuestoEuskera;
  const char* impuestoCastellano;
  const char* declaracionEuskera;
  const char* declaracionCastellano;
  const char* numero;
  bool enUnaLinea = false;
};

// A text of the return's record printed left-aligned at (x, y + offset); with
// `siguiente`, that property follows it after one blank.
struct TextoRegistro {
  double x, y;
  const char* propiedad;
  const char* siguiente = nullptr;
};

// Where the accrual boxes print the fiscal year's last two digits and the
// period's two characters, each 5 mm after the one before.
struct SitiosDevengo {
  double x, yEjercicio, yPeriodo;
};

// The date and signature block: its frame's height, the band its two label
// lines are centred in, their y, the signature caption and where the date starts.
struct FechaFirma {
  double derecha, alto;
  double xBanda, anchoBanda, yFecha, yFirma;
  const char* firmaEuskera;
  const char* firmaCastellano;
  double xFechaTexto, yFechaTexto;
};

// The page of one model in one era.
using Bloque = void (*)(const HojaProduccion&);
struct DisenoProduccion {
  const char* clase;
  bool desde2009;
  QPageLayout::Orientation orientacion;
  Desplazamientos desp;
  Titulos titulos;
  Bloque cabecera;
  // The identification block and, on the portrait page, the establishment's.
  Bloque identificacion;
  Bloque establecimiento;
  // The model's own lines and boxes of the identification block.
  std::span<const Trazado> lineasIdentificacion;
  // The era's labels of the block, and the model's own: the accrual's on the
  // portrait page, the establishment row's on the landscape one.
  std::span<const Rotulo> rotulosIdentificacion;
  std::span<const Rotulo> rotulosModelo;
  SitiosDevengo devengo;
  std::span<const TextoRegistro> establecimientoApaisado;
  // The model's sections in the order drawn.
  std::span<const Seccion> secciones;
  double yRotulo;
  const FechaFirma& fechaFirma;
};

// The layout of a print key in the era before 2009 or from 2009; nullptr for
// a key that is no production model.
const DisenoProduccion* DisenoImpresion(const QString& claseModelo, bool desde2009);

// Prints one copy in that layout: orientation, header, identification and
// establishment, the sections, the banner and the date and signature block.
void ImprimirPaginaProduccion(const HojaProduccion& h);

// The blocks.
void ImprimirCabecera(const HojaProduccion& h);
void ImprimirCabeceraApaisada(const HojaProduccion& h);
void ImprimirIdentificacion(const HojaProduccion& h);
void ImprimirIdentificacionApaisada(const HojaProduccion& h);
void ImprimirEstablecimiento(const HojaProduccion& h);
void ImprimirFechaFirma(const HojaProduccion& h);

// The names of the print routines in the model catalogue: before 2009 and from 2009.
inline const QString NombreImpresionProd = QStringLiteral("ImprimirZunoProd");
inline const QString NombreImpresionProd2009 = QStringLiteral("ImprimirZunoProd_New2009");
void RegistrarImpresionProduccion();
