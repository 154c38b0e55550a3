// The main window's declarant commands: the windows they open.
#include "declarants/Comandos.h"

#include <QApplication>

#include "declarants/cZunoDeclarante.h"
#include "declarants/cZunoListaDeclarantes.h"
#include "declarants/frmZunoDeclarante.h"
#include "declarants/frmZunoExportar.h"
#include "declarants/frmZunoImportar.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "declarants/frmZunoListaDeclarantes.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "variant/VariantArray.h"

namespace {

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
// declarant no longer exists opens nothing, and the entries are rebuilt.
void ListaDeclaraciones(Long csde) {
  if (!existe(csde)) {
    Habilitar_menu();
    return;
  }
  cZunoDeclarante& d = gDeclarante();
  d.escribir("CSDE", csde);
  d.setModo(0);
  d.InicializaDatos();
  frmZunoListaDeclaraciones::Abrir();
}

}  // namespace

void RegistrarDeclarantes() {
  VentanasDeclarantes& v = ventanasDeclarantes();
  v.NuevoDeclarante = NuevoDeclarante;
  v.ListaDeclarantes = ListaDeclarantes;
  v.ListaDeclaraciones = ListaDeclaraciones;
  v.Exportar = frmZunoExpDeclarantes::Abrir;
  v.Importar = frmZunoImpDeclarantes::Abrir;
  v.ObtDecl = [] { return gListaDeclarantes().ObtDecl(); };
  RegistrarEnlacesDeclarante();
}
