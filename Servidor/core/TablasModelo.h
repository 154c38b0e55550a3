#pragma once

#include <vector>

#include "CatalogoModelos.h"
#include "variant/Variant.h"

using plataforma::Long;

// Each model table of the catalogue once, by its first entry.
std::vector<const catalogo::Modelo*> tablasModelo();
// The catalogue entry of a model table; error 5 for a table it does not name.
const catalogo::Modelo& modeloDeTabla(const char* tabla);
// The record class that error locations name: "cZuno" + the table.
QString claseRegistro(const catalogo::Modelo& modelo);

// Deletes the return's row from its model table on the database that the
// shared connection has open; no such row is no error.
void BorrarDeclaracionModelo(const catalogo::Modelo& modelo, Long secdec);
