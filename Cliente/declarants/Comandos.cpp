// The main window's declarant commands: the windows they open.
#include "declarants/Comandos.h"

#include <QApplication>
#include <functional>

#include "declarants/cZunoDeclarante.h"
#include "declarants/cZunoListaDeclarantes.h"
#include "declarants/frmZunoDeclarante.h"
#include "declarants/frmZunoExportar.h"
#include "declarants/frmZunoImportar.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "declarants/frmZunoListaDeclarantes.h"
#include "shell/MDIZuno.h"
#include "variant/VariantArray.h"
#include "ventanas/Puntero.h"

namespace {

// A command that shows a window: hourglass, the window, pending events, default pointer.
std::function<void()> conReloj(std::function<void()> orden) {
  return [orden] {
    PunteroReloj();
    orden();
    QApplication::processEvents();
    PunteroNormal();
  };
}

void NuevoDeclarante() {
  cZunoDeclarante& d = gDeclarante();
  d.setModo(2);
  d.InicializaDatos();
  d.setProcedencia(0);
  frmZunoDeclarante::Abrir();
}

void ListaDeclarantes(Long modo) {
  cZunoListaDeclarantes& lista = gListaDeclarantes();
  lista.vBufferDeclarantes = lista.ObtenerDeclarantes();
  if (lista.vBufferDeclarantes.isNull()) return;
  lista.Modo = modo;
  frmZunoListaDeclarantes::Abrir();
}

bool existe(Long csde) {
  const Variant todos = gListaDeclarantes().ObtDecl();
  if (todos.isNull()) return false;
  const plataforma::VariantArray& a = todos.array();
  for (int fila = 1; fila <= a.ubound(2); ++fila)
    if (a(0, fila).toLong() == csde) return true;
  return false;
}

// A recent entry opens its declarant's list of returns; an entry whose
// declarant no longer exists opens nothing.
void ListaDeclaraciones(Long csde) {
  if (!existe(csde)) return;
  cZunoDeclarante& d = gDeclarante();
  d.escribir("CSDE", csde);
  d.setModo(0);
  d.InicializaDatos();
  frmZunoListaDeclaraciones::Abrir();
}

}  // namespace

void RegistrarDeclarantes() { RegistrarEnlacesDeclarante(); }

void ConectarDeclarantes(MDIZuno& principal) {
  principal.ordenar(QStringLiteral("mnuNuedec"), "mnuNuedec_Click", conReloj(NuevoDeclarante));
  principal.ordenar(QStringLiteral("mnuAbrDec"), "mnuAbrDec_Click", conReloj([] { ListaDeclarantes(0); }));
  principal.ordenar(QStringLiteral("mnuEliDec"), "mnuEliminarD_Click", conReloj([] { ListaDeclarantes(1); }));
  principal.ordenar(QStringLiteral("mnuExport"), "mnuExport_Click", frmZunoExpDeclarantes::Abrir);
  principal.ordenar(QStringLiteral("mnuImportDec"), "mnuImportDec_Click", conReloj(frmZunoImpDeclarantes::Abrir));
  principal.ordenarRecientes([] { return gListaDeclarantes().ObtDecl(); }, ListaDeclaraciones);
}
