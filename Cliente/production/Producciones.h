#pragma once

// Gives the binder the production and stock-account records, the host their
// pages, the list of returns the host and the print routines; the program
// calls it once at start-up.
void RegistrarProducciones();
