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
#include "variant/VariantArray.h"
#include "ventanas/Puntero.h"

namespace {

// A command that shows a window: hourglass, the window, pending events, default pointer.
std::function<void()> conReloj(std::function<void()> orden) {
  return [orden] {
    PunteroReloj();
    orden();
    // Pending events run before the pointer goes back, so the hourglass stays while the new window
    // handles them.
    QApplication::processEvents();
    PunteroNormal();
  };
}

void NuevoDeclarante() {
  // Abrir takes no arguments, so the shared declarant is prepared before the window opens; mode 2
  // here contrasts with 0 in AbrirReciente.
  cZunoDeclarante& d = gDeclarante();
  d.setModo(2);
  d.InicializaDatos();
  d.setProcedencia(0);
  frmZunoDeclarante::Abrir();
}

void ListaDeclarantes(Long modo) {
  cZunoListaDeclarantes& lista = gListaDeclarantes();
  lista.vBufferDeclarantes = lista.ObtenerDeclarantes();
  // A Null list opens no window and leaves Modo as it was, though the shared buffer has already
  // been replaced.
  if (lista.vBufferDeclarantes.isNull()) return;
  lista.Modo = modo;
  frmZunoListaDeclarantes::Abrir();
}

bool existe(Long csde) {
  const Variant todos = gListaDeclarantes().ObtDecl();
  if (todos.isNull()) return false;
  const plataforma::VariantArray& a = todos.array();
  // Rows are read from 1 and column 0 holds the code; an upper bound of 0 finds nothing.
  for (int fila = 1; fila <= a.ubound(2); ++fila)
    if (a(0, fila).toLong() == csde) return true;
  return false;
}

}  // namespace

void AbrirReciente(Long csde) {
  // Checked before the shared declarant is touched, so a stale entry leaves it unchanged.
  if (!existe(csde)) return;
  cZunoDeclarante& d = gDeclarante();
  // The code is written before InicializaDatos, which receives no argument of its own.
  d.escribir("CSDE", csde);
  d.setModo(0);
  d.InicializaDatos();
  frmZunoListaDeclaraciones::Abrir();
}

void RegistrarDeclarantes() { RegistrarEnlacesDeclarante(); }

QList<OrdenMenu> OrdenesDeclarantes() {
  // Opening and deleting share one list window, told apart by mode 0 or 1. Export alone runs
  // without the hourglass wrapper.
  return {
      {QStringLiteral("mnuNuedec"), "mnuNuedec_Click", conReloj(NuevoDeclarante)},
      {QStringLiteral("mnuAbrDec"), "mnuAbrDec_Click", conReloj([] { ListaDeclarantes(0); })},
      {QStringLiteral("mnuEliDec"), "mnuEliminarD_Click", conReloj([] { ListaDeclarantes(1); })},
      {QStringLiteral("mnuExport"), "mnuExport_Click", frmZunoExpDeclarantes::Abrir},
      {QStringLiteral("mnuImportDec"), "mnuImportDec_Click", conReloj(frmZunoImpDeclarantes::Abrir)},
  };
}

Variant DeclarantesRecientes() { return gListaDeclarantes().ObtDecl(); }
