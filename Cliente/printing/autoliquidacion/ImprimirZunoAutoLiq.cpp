/*
 * Prints the copies of a self-assessment return, either drawn block by block on a page or filled
 * into the PDF forms of model 560. A drawn copy finds its page by print key, stores the copy's
 * kind in a state shared through contexto(), prints the banner and header, sets the offsets and
 * only then runs the blocks, which read that state through a Hoja. The PDF route shares the state
 * but draws nothing, and gathers from the first copy to the last the forms that no viewer could
 * show. Both routes are made known by RegistrarImpresionAutoliquidaciones.
 */
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"

#include <QFileInfo>
#include <QPrinter>
#include <array>
#include <limits>
#include <utility>

#include "printing/FormularioPdf560.h"
#include "printing/Rotulos.h"
#include "printing/TrabajoImpresion.h"
#include "variant/Error.h"

namespace {

// The offsets of each print key: identification, liquidation, no-payment
// box, date and signature, payment letter; NaN leaves the offset as it was.
constexpr double Igual = std::numeric_limits<double>::quiet_NaN();
struct Desplazamientos {
  const char* clase;
  double identificacion, liquidacion, sinIngreso, fechaFirma, cartaPago;
};
// The offsets are added to the y values of the block tables. For cl564 the liquidation frame,
// drawn from 82, starts at 75 with the offset of -7, 1 mm below the identification frame that ends
// at 74. For cl560 the payment letter has no offset because its page has no such block.
constexpr Desplazamientos desplazamientos[] = {
    {"cl560", 0, 0, 51, 51, Igual},       {"cl561", 0, 0, 10, 15, 15},       {"cl562", 0, -3, 15, 15, 15},
    {"cl563", 0, 0, 5, 5, 5},             {"cl564", 0, -7, 37, 36, 25},      {"cl566", 0, 0, 10, 15, 15},
    {"cl564Nuevo", 0, -7, 60, 59, 48},    {"cl581", 8, 15, 60, 59, 48},      {"cl582", 35, 20, 85, 160, Igual},
};

// A page: the key it prints, its banner (y and band width from x 12), its
// orientation and its blocks in order. The offsets are set before the first
// block that reads them, after the header.
using Bloque = void (*)(const Hoja&);
struct Pagina {
  const char* clase;
  double yRotulo, anchoRotulo;
  QPageLayout::Orientation orientacion;
  Bloque cabecera;
  // The array has a fixed size; pages with fewer blocks fill it with nullptr, which
  // ImprimirEjemplar skips.
  std::array<Bloque, 5> bloques;
};
// The portrait page, with its payment letter or, for model 560, without one.
constexpr std::array<Bloque, 5> ConCarta = {ImprimirIdentificacion, ImprimirLiquidacion, ImprimirSinIngreso,
                                            ImprimirFechaFirma, ImprimirCartaPago};
constexpr std::array<Bloque, 5> SinCarta = {ImprimirIdentificacion, ImprimirLiquidacion, ImprimirSinIngreso,
                                            ImprimirFechaFirma, nullptr};
// A new print key needs a row here, one in desplazamientos and a block in Liquidacion.cpp. Without
// the first, printing stops before the page begins; without the second, the page keeps the offsets
// of an earlier one; without the third, the error comes when the page is already partly drawn.
constexpr Pagina paginas[] = {
    {"cl560", 243, 180, QPageLayout::Portrait, ImprimirCabecera, SinCarta},
    {"cl561", 243, 180, QPageLayout::Portrait, ImprimirCabecera, ConCarta},
    {"cl562", 243, 180, QPageLayout::Portrait, ImprimirCabecera, ConCarta},
    {"cl563", 243, 180, QPageLayout::Portrait, ImprimirCabecera, ConCarta},
    {"cl566", 243, 180, QPageLayout::Portrait, ImprimirCabecera, ConCarta},
    {"cl564", 243, 180, QPageLayout::Portrait, ImprimirCabecera, ConCarta},
    {"cl564Nuevo", 268, 180, QPageLayout::Portrait, ImprimirCabecera, ConCarta},
    {"cl581", 268, 180, QPageLayout::Portrait, ImprimirCabecera,
     {ImprimirIdentificacion581, ImprimirLiquidacion, ImprimirFechaFirma, ImprimirCartaPago, nullptr}},
    {"cl582", 192, 276, QPageLayout::Landscape, ImprimirCabeceraApaisada,
     {ImprimirIdentificacion582, ImprimirLiquidacion, ImprimirPie582, ImprimirCartaPago582, nullptr}},
};

EstadoAutoLiq& estado() { return contexto().global<EstadoAutoLiq>(); }

void poner(double& desplazamiento, double valor) {
  // NaN is the one value that differs from itself, so this test is false for Igual and the old
  // offset stays.
  if (valor == valor) desplazamiento = valor;
}

}  // namespace

com::Objeto& Hoja::registro() const { return RegistroImpreso(o); }

com::Objeto& RegistroImpreso(const cZunoImprimir& o) {
  if (!o.ClaseModeloObjeto)
    throw plataforma::Error(plataforma::errores::UsoNoValidoDeNull, QStringLiteral("ImprimirZunoAutoLiq"),
                            QStringLiteral("No hay ninguna declaración que imprimir / Ez dago aitorpenik inprimatzeko"));
  return *o.ClaseModeloObjeto;
}

namespace {
// Checks the pointer inside a function so that the reference member of DeclaranteImpreso can be
// bound in its initialiser list. That member is just a reference, so the declarant must outlive
// the object.
com::Objeto& declaranteDe(const cZunoImprimir& o) {
  if (!o.Declarante)
    throw plataforma::Error(plataforma::errores::UsoNoValidoDeNull, QStringLiteral("ImprimirZunoAutoLiq"),
                            QStringLiteral("No hay ningún declarante que imprimir / Ez dago aitortzailerik inprimatzeko"));
  return *o.Declarante;
}
}  // namespace

DeclaranteImpreso::DeclaranteImpreso(const cZunoImprimir& opciones) : declarante_(declaranteDe(opciones)) {}

plataforma::Variant DeclaranteImpreso::leer(const char* campo) const {
  return LeerPropiedad(declarante_, QString::fromLatin1(campo));
}

void CalcularDesplazamientos(const QString& claseModelo, EstadoAutoLiq& e) {
  for (const Desplazamientos& d : desplazamientos) {
    // The comparison minds case, while the liquidation block is looked up in upper case.
    if (claseModelo != QLatin1StringView(d.clase)) continue;
    poner(e.DespIdentificacion, d.identificacion);
    poner(e.DespLiquidacion, d.liquidacion);
    poner(e.DespSinIngreso, d.sinIngreso);
    poner(e.DespFechaFirma, d.fechaFirma);
    poner(e.DespCartaPago, d.cartaPago);
  }
}

void ImprimirEjemplar(const cZunoImprimir& opciones, Ejemplar tipo, Impresora& p) {
  plataforma::conUbicacion(QStringLiteral("ImprimirZunoAutoLiq.ImprimirEjemplar\r\n"), [&] {
    const Pagina* pagina = nullptr;
    for (const Pagina& g : paginas)
      if (opciones.ClaseModelo == QLatin1StringView(g.clase)) pagina = &g;
    // An unknown key is refused before the printer or the shared state is touched.
    if (!pagina)
      throw plataforma::Error(plataforma::errores::ArgumentosIncorrectos, QStringLiteral("ImprimirZunoAutoLiq"),
                              QStringLiteral("El modelo no se puede imprimir / Eredua ezin da inprimatu: ") +
                                  opciones.ClaseModelo);
    EstadoAutoLiq& e = estado();
    p.Orientation(pagina->orientacion);
    p.FontSize(9);
    p.FontBold(false);
    e.EjemplarActual = tipo;
    // Holds a reference to the state, not a copy, so the offsets set below reach the blocks
    // although h is built first.
    const Hoja h{p, opciones, e};
    p.ImprimirCentrado(12, pagina->yRotulo, pagina->anchoRotulo, TextoEjemplar(tipo));
    pagina->cabecera(h);
    // The header has run by now and must not rely on the offsets, which could still be those of
    // another print key.
    CalcularDesplazamientos(opciones.ClaseModelo, e);
    for (const Bloque b : pagina->bloques)
      if (b) b(h);
  });
}

const QImage& Logo() { return ImagenImpreso("logo"); }

const QImage& Justificante() { return ImagenImpreso("justificante"); }

namespace {

// The filled forms of a print that no viewer could show, said once at its last copy.
struct SinVisor560 {
  QStringList ficheros;
};

// The forms go to the folder of the PDF file last chosen for a print, else to the user's folder.
QString carpetaPdf560() {
  // The chosen file only supplies its folder; its name is not used.
  const QString elegido = ImpresoraPrograma().outputFileName();
  return elegido.isEmpty() ? CarpetaPdf560() : QFileInfo(elegido).absolutePath();
}

}  // namespace

void ImprimirEjemplarPdf560(const cZunoImprimir& opciones, Ejemplar tipo, Impresora& impresora) {
  estado().EjemplarActual = tipo;
  const Hoja h{impresora, opciones, estado()};
  const QList<Ejemplar> elegidos = EjemplaresElegidos(opciones);
  QStringList& sinVisor = contexto().global<SinVisor560>().ficheros;
  // Drops what an earlier job may have left if it stopped before its last copy. The list of chosen
  // copies must not be empty here, since its first and last elements are read.
  if (tipo == elegidos.first()) sinVisor.clear();
  const CopiaPdf560 copia = ImprimirPDF560(DeclaranteImpreso(opciones).registro(), h.registro(),
                                           {CodigoEjemplar(tipo), opciones.FechaPresentacion, opciones.Periodicidad},
                                           carpetaPdf560());
  if (copia.estado == CopiaPdf560::SinVisor) sinVisor << copia.fichero;
  // The exchange empties the shared list as it hands it over. When a single copy is chosen it is
  // both first and last, so clearing, filling and warning happen in one call.
  if (tipo == elegidos.last()) AvisarSinVisor(std::exchange(sinVisor, {}));
}

QStringList FormulariosPdf560(const cZunoImprimir& opciones, const QString& nif) {
  QStringList formularios;
  for (const Ejemplar tipo : EjemplaresElegidos(opciones))
    formularios << SalidaPdf560(carpetaPdf560(), opciones.Ejercicio, opciones.Periodicidad, nif, CodigoEjemplar(tipo));
  return formularios;
}

void RegistrarImpresionAutoliquidaciones() {
  RegistrarImpresion({NombreImpresionAutoLiq, ImprimirEjemplar});
  RegistrarImpresion({NombreImpresionPdf560, ImprimirEjemplarPdf560, FormulariosPdf560});
}
