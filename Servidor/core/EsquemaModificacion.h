#pragma once

#include <vector>

#include "dao/Esquema.h"

// The schema of the modify database, declared once in Tablas/modificacion:
// every table with its columns in their order, and the upgrade check that
// brings each table and column (0: the baseline of a new file).
namespace esquema {

struct Columna : dao::DefCampo {
  int paso = 0;
};

struct Tabla {
  QString nombre;
  int paso = 0;
  std::vector<Columna> columnas;

  // The definitions of the columns for which `incluir` holds, in order.
  template <class F>
  std::vector<dao::DefCampo> definiciones(F incluir) const {
    std::vector<dao::DefCampo> d;
    for (const Columna& c : columnas)
      if (incluir(c)) d.push_back(c);
    return d;
  }
};

const std::vector<Tabla>& tablasModificacion();
// The declared table of that name (letter case ignored); an error when there is none.
const Tabla& tabla(const QString& nombre);

}  // namespace esquema
