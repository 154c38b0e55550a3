#pragma once

// Gives the binder the self-assessment records and the list of returns
// their windows; the program calls it once at start-up.
void RegistrarAutoliquidaciones();
