#pragma once

// Gives the binder the production and stock-account records, the host their
// pages and the list of returns the host; the program calls it once at start-up.
void RegistrarProducciones();
