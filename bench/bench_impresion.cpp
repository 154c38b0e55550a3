// Printing the four copies of a 562 return to a PDF file through the print
// job, beside drawing the same texts, lines, boxes and pictures straight onto
// a QPdfWriter with QPainter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include "BasesDeclarantes.h"
#include "Cociente.h"
#include "declarants/cZunoDeclarante.h"
#include "printing/Grabacion.h"
#include "printing/TrabajoImpresion.h"
#include "printing/autoliquidacion/ImprimirZunoAutoLiq.h"
#include "selfassessment/562/cZuno562.h"
#include "servicios/Periodos.h"

namespace {

// Prints one filled-in 562 return while recording what is drawn, then times replaying that record
// with a bare QPainter against running the print job again. The constructor fills the global
// return and print request and points the program's printer at a PDF file; the timed job reuses
// all three as they were left. RawQPainter needs only the recorded copies. The print routines must
// be registered before the first datos(), because the constructor looks one up by name.
struct Datos {
  BasesDeclarantes bases;
  QTemporaryDir carpeta;
  QString pdf = carpeta.filePath("562.pdf");
  QList<DocumentoGrabado> copias;  // what the job draws, for the baseline to draw again
  Datos() {
    cZuno562& r = g562();
    r.setCAE("ES00020AB001X");
    for (const char* base : {"BasImp1", "BasImp2", "BasImp3", "BasImp4"}) r.asignarCampo(base, 123456);
    for (const char* tipo : {"Tipo1", "Tipo2", "Tipo3", "Tipo4"}) r.asignarCampo(tipo, 61710000);
    for (const char* cuota : {"Cuota1", "Cuota2", "Cuota3", "Cuota4", "CuoInt", "CuoIng"}) r.asignarCampo(cuota, 76185);
    cZunoImprimir& o = gImprimir();
    o.ClaseModelo = "cl562";
    o.ClaseModeloObjeto = &r;
    o.Declarante = &gDeclarante();
    o.Ejercicio = 2010;
    o.Periodicidad = DameStringPeriodo(3, 2);
    o.FechaPresentacion = "26/04/2017";
    o.Administracion = o.Interesado = o.Borrador = o.EntBank = true;
    ImpresoraPrograma().setOutputFormat(QPrinter::PdfFormat);
    ImpresoraPrograma().setOutputFileName(pdf);
    Grabacion g;
    ImprimirDeclaracion(o, rutina(), g);
    copias = g.documentos();
  }
  // Dereferences the lookup directly, so the routine must already be registered under that name.
  // Being static, it does not itself build the data.
  static const RutinaImpresion& rutina() { return *ImpresionRegistrada(NombreImpresionAutoLiq); }
};

Datos& datos() {
  static Datos d;
  return d;
}

void RawQPainter(benchmark::State& state) {
  // Fetched once here, so the loop measures drawing the pictures and not getting them.
  const QImage logo = Logo(), justificante = Justificante();
  for (auto _ : state) Medido([&] {
    QPdfWriter escritor(datos().carpeta.filePath("crudo.pdf"));
    // Page size, margins and resolution are set before the painter starts, so that they hold for
    // the first page.
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setPageMargins({0, 0, 0, 0});
    escritor.setResolution(1200);
    // Declared after the writer, so it is destroyed first and ends the painting while the writer
    // still exists.
    QPainter pintor(&escritor);
    // Dots per millimetre at 1200 dpi: a mark at 25.4 lands on dot 1200.
    const double k = 1200 / 25.4;
    bool primera = true;
    for (const DocumentoGrabado& d : datos().copias) {
      // The writer already starts on a page; calling newPage() for the first document too would
      // leave a blank one in front.
      if (!primera) escritor.newPage();
      primera = false;
      for (const Trazo& t : d.trazos) {
        switch (t.tipo) {
          case Trazo::Texto: {
            const QFont f = FuenteQt(t.fuente);
            pintor.setFont(f);
            // drawText places the baseline while the recorded y is the top of the text, so the
            // ascent is added, measured on the writer to be in its dots.
            pintor.drawText(QPointF(t.desde.x() * k, t.desde.y() * k + QFontMetricsF(f, &escritor).ascent()), t.texto);
            break;
          }
          case Trazo::Linea: pintor.drawLine(t.desde * k, t.hasta * k); break;
          case Trazo::Recuadro: pintor.drawRect(QRectF(t.desde * k, t.hasta * k)); break;
          case Trazo::Relleno: pintor.fillRect(QRectF(t.desde * k, t.hasta * k), t.color); break;
          case Trazo::Imagen:
            // The record keeps pixels and not which picture they came from, so the width tells
            // them apart: 68 is the logo, anything else the receipt image.
            pintor.drawImage(QRectF(t.desde * k, t.hasta * k), t.pixeles.width() == 68 ? logo : justificante);
            break;
        }
      }
    }
  });
}

void ImpresionCuatroCopias(benchmark::State& state) {
  for (auto _ : state)
    Medido([&] {
      if (!ImprimirDeclaracion(gImprimir(), Datos::rutina())) state.SkipWithError("the print failed");
    });
}

BENCHMARK(RawQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(ImpresionCuatroCopias)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  Cociente informe({{"four copies of a 562 to PDF", "ImpresionCuatroCopias", "RawQPainter", 2, "raw QPainter"}});
  if (informe.informarInstrucciones()) return 0;
  RegistrarImpresionAutoliquidaciones();
  // The print benchmark does not call datos() itself, so without this line a run filtered to it
  // would print an unfilled request.
  datos();
  benchmark::RunSpecifiedBenchmarks(&informe);
  return 0;
}
