#pragma once

class MDIZuno;

// Gives the binder the declarant's fields; the program calls it once at start-up.
void RegistrarDeclarantes();
// Gives the main window's declarant commands and recent entries the windows they open.
void ConectarDeclarantes(MDIZuno& principal);
