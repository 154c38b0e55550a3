/*
 * Works out from the catalogue which tables hold model returns, and deletes a return's row from
 * one of them. Several catalogue entries may share a table, so lookups go by table name and the
 * first match stands for it.
 */
#include "core/TablasModelo.h"

#include <algorithm>

#include "core/ArraysRecordset.h"
#include "core/Conexion.h"

std::vector<const catalogo::Modelo*> tablasModelo() {
  std::vector<const catalogo::Modelo*> tablas;
  // Entries with no table name are skipped, and one whose table is already listed adds nothing.
  for (const catalogo::Modelo& m : catalogo::Modelos())
    if (!m.tabla.isEmpty() && std::none_of(tablas.begin(), tablas.end(), [&](const catalogo::Modelo* t) { return t->tabla == m.tabla; }))
      tablas.push_back(&m);
  return tablas;
}

const catalogo::Modelo& modeloDeTabla(const char* tabla) {
  for (const catalogo::Modelo& m : catalogo::Modelos())
    if (m.tabla == QLatin1String(tabla)) return m;
  throw plataforma::Error::runtime(5, QStringLiteral("%1 no es una tabla de modelo").arg(QLatin1String(tabla)));
}

QString claseRegistro(const catalogo::Modelo& modelo) { return QStringLiteral("cZuno") + modelo.tabla; }

void BorrarDeclaracionModelo(const catalogo::Modelo& modelo, Long secdec) {
  plataforma::conUbicacion(claseRegistro(modelo) + QStringLiteral(".BorrarDeclaracion"), [&] {
    // Table and column names cannot be bound to a mark, so they come from the catalogue; the code
    // is bound.
    gConexion().ejecutarPreparada(QStringLiteral("Delete from %1 WHERE %2 = ?").arg(modelo.tabla, modelo.clave()), {secdec});
  });
}
