#pragma once

#include <vector>

#include "variant/Variant.h"

using plataforma::Long;

// The table that holds a return's data, by the typology of its header.
struct TablaModelo {
  Long tipologia;
  const char* tabla;
  const char* clave;          // the return-code column
  const char* claseRegistro;  // the record class, for error locations
};

const std::vector<TablaModelo>& tablasModelo();
// The model tables of a typology: two for 564, none for the declarant typology.
std::vector<const TablaModelo*> tablasDeTipologia(Long tipologia);

// Deletes the return's row from its model table on the database that the
// shared connection has open; no such row is no error.
void BorrarDeclaracionModelo(const TablaModelo& tabla, Long secdec);
