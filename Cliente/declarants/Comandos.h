#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "variant/Variant.h"

// A command of the main window's menus: the item it is given to ("mnuNuedec"),
// the handler it runs as ("mnuNuedec_Click"), what it does.
struct OrdenMenu {
  QString nombre;
  const char* procedimiento;
  std::function<void()> orden;
};

// Gives the binder the declarant's fields; the program calls it once at start-up.
void RegistrarDeclarantes();
// The main window's declarant commands, with the windows they open.
QList<OrdenMenu> OrdenesDeclarantes();
// The declarants the recent entries show: code, NIF and name, the newest first; Null when none.
plataforma::Variant DeclarantesRecientes();
// A recent entry opens its declarant's list of returns; an entry whose
// declarant no longer exists opens nothing.
void AbrirReciente(plataforma::Long csde);
