/*
 * Runs a print job: it takes the copies chosen in the options, has the routine draw each as its
 * own document, and turns the outcome into a bool. One table ties each kind of copy to its option,
 * banner and code, and its order is the printing order. The job draws either on a canvas the
 * caller gives or on the program's printer, which is held in the program's context.
 */
#include "printing/TrabajoImpresion.h"

#include <QPrinter>
#include <exception>

#include "printing/LienzoQt.h"
#include "ventanas/Errores.h"

namespace {

struct DatosEjemplar {
  Ejemplar tipo;
  // Pointer to the bool option that selects this copy; EjemplaresElegidos reads it through the
  // options object.
  bool cZunoImprimir::*elegido;
  const char* rotulo;
  const char* codigo;
};

// In the order a print makes them.
constexpr DatosEjemplar ejemplares[] = {
    {Ejemplar::Administracion, &cZunoImprimir::Administracion,
     "ADMINISTRAZIOAREN ALEA / EJEMPLAR PARA LA ADMINISTRACION", "AD"},
    {Ejemplar::Interesado, &cZunoImprimir::Interesado, "AITORTZAILEAREN ALEA / EJEMPLAR PARA EL INTERESADO", "IN"},
    {Ejemplar::Borrador, &cZunoImprimir::Borrador, "ZIRRIBORROA / BORRADOR", "BO"},
    {Ejemplar::Banco, &cZunoImprimir::EntBank, "BANKUAREN ALEA / EJEMPLAR PARA LA ENTIDAD BANCARIA", "BA"},
};

const DatosEjemplar& datos(Ejemplar tipo) {
  for (const DatosEjemplar& d : ejemplares)
    if (d.tipo == tipo) return d;
  return ejemplares[0];
}

struct ImpresoraSistema {
  ImpresoraSistema() {
    impresora.setPageSize(QPageSize(QPageSize::A4));
    // Coordinates then start at the paper's edge, not at the printable area's.
    impresora.setFullPage(true);
  }
  QPrinter impresora{QPrinter::HighResolution};
};

const QString Evento = QStringLiteral("ImprimirZunoAutoLiq.ImprimirDeclaracion");

// Runs the print; a failure is reported.
template <class F>
bool informando(const cZunoImprimir& opciones, F&& imprimir) {
  // Becomes true only once the print has returned, so an exception on the way leaves it false.
  bool bien = false;
  ManejarEvento(QStringLiteral("frmZunoImp"), Evento + QStringLiteral(" (%1)").arg(opciones.ClaseModelo), [&] {
    imprimir();
    bien = true;
  });
  return bien;
}

void imprimirEjemplares(const cZunoImprimir& opciones, const RutinaImpresion& rutina, Lienzo& lienzo) {
  // With no copy chosen nothing is drawn and the job still answers true.
  for (const Ejemplar tipo : EjemplaresElegidos(opciones)) {
    // A new Impresora for each copy; if the routine throws, FinDocumento is not reached and the
    // remaining copies are skipped.
    Impresora impresora(lienzo);
    rutina.ejemplar(opciones, tipo, impresora);
    impresora.FinDocumento();
  }
}

}  // namespace

QList<Ejemplar> EjemplaresElegidos(const cZunoImprimir& opciones) {
  QList<Ejemplar> elegidos;
  for (const DatosEjemplar& d : ejemplares)
    if (opciones.*d.elegido) elegidos.append(d.tipo);
  return elegidos;
}

QString TextoEjemplar(Ejemplar tipo) { return QString::fromUtf8(datos(tipo).rotulo); }

QString CodigoEjemplar(Ejemplar tipo) { return QString::fromLatin1(datos(tipo).codigo); }

bool ImprimirDeclaracion(const cZunoImprimir& opciones, const RutinaImpresion& rutina, Lienzo& lienzo) {
  return informando(opciones, [&] { imprimirEjemplares(opciones, rutina, lienzo); });
}

bool ImprimirDeclaracion(const cZunoImprimir& opciones, const RutinaImpresion& rutina) {
  return informando(opciones, [&] {
    LienzoQt lienzo(ImpresoraPrograma());
    imprimirEjemplares(opciones, rutina, lienzo);
    // Reached only after every chosen copy is drawn; an exception leaves the canvas to its
    // destructor without this call.
    lienzo.Terminar();
  });
}

QPrinter& ImpresoraPrograma() { return contexto().global<ImpresoraSistema>().impresora; }

bool ImpresoraElegida() {
  const QPrinter& p = ImpresoraPrograma();
  return !p.outputFileName().isEmpty() || !p.printerName().isEmpty();
}
