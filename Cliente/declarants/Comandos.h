#pragma once

// Gives the main window the declarant windows its commands open, and the
// binder the declarant's fields; the program calls it once at start-up.
void RegistrarDeclarantes();
