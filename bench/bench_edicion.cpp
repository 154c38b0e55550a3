// One edit on the 562 return window: a base typed and left, which walks every
// box into the record, recomputes the line and the totals and shows the record
// again; beside showing the record alone, the least that any edit redraws.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include "BasesAutoliquidacion.h"
#include "Cociente.h"
#include "declarants/Comandos.h"
#include "selfassessment/Autoliquidaciones.h"
#include "selfassessment/562/cZuno562.h"
#include "selfassessment/562/frmZuno562.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "servicios/Periodos.h"
#include "shell/MDIZuno.h"

namespace {

// A stored 562 return of the first quarter of 2010, open in its window.
struct Edicion {
  BasesAutoliquidacion bases;
  MDIZuno principal;
  VentanaAutoliquidacion* ventana = nullptr;
  QLineEdit* base1 = nullptr;
  QLineEdit* base2 = nullptr;

  Edicion() {
    principal.show();
    const Long secdec = bases.cabecera("562", 2010, "2", "03");
    AbrirRegistro(g562(), secdec, 2010, DameStringPeriodo(3, 2));
    ventana = VentanaAutoliquidacion::Abrir(frmZuno562);
    if (!QTest::qWaitForWindowActive(ventana)) qFatal("the return window did not come up");
    base1 = ventana->formulario().control<QLineEdit>(u"cnuBL562_1");
    base2 = ventana->formulario().control<QLineEdit>(u"cnuBL562_2");
    base2->setFocus();
    QApplication::processEvents();
    if (!base1->hasFocus() && !base2->hasFocus()) qFatal("the return window took no focus");
  }
};

Edicion* abierta = nullptr;  // the run's, made by main once the application exists

Edicion& edicion() { return *abierta; }

// A new amount in the first base, which is then left for the second one.
void EditarBase(benchmark::State& state) {
  Edicion& e = edicion();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    e.base1->setFocus();
    e.base1->setText(QString::number(1000 + (n++ % 500)) + QStringLiteral(",00"));
    state.ResumeTiming();
    Medido([&] { e.base2->setFocus(); });
  }
}
BENCHMARK(EditarBase);

void PresentarDatos(benchmark::State& state) {
  Edicion& e = edicion();
  for (auto _ : state) Medido([&] { e.ventana->PresentarDatos(); });
}
BENCHMARK(PresentarDatos);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication aplicacion(argc, argv);
  RegistrarDeclarantes();
  RegistrarAutoliquidaciones();
  benchmark::Initialize(&argc, argv);
  Cociente informe({{"one edit (leave, walk, recompute, show)", "EditarBase", "PresentarDatos", 2,
                     "showing the record alone"}});
  if (informe.informarInstrucciones()) return 0;
  Edicion e;
  abierta = &e;
  benchmark::RunSpecifiedBenchmarks(&informe);
  return 0;
}
