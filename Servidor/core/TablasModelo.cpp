#include "core/TablasModelo.h"

#include "core/ZunoGeneral.h"

std::vector<const catalogo::Modelo*> tablasDeTipologia(Long tipologia) {
  return catalogo::DeTipologiaGuardada(tipologia);
}

const catalogo::Modelo& modeloDeTabla(const char* tabla) {
  for (const catalogo::Modelo& m : catalogo::Modelos())
    if (m.tabla == QLatin1String(tabla)) return m;
  throw plataforma::Error::runtime(5, QStringLiteral("%1 no es una tabla de modelo").arg(QLatin1String(tabla)));
}

QString claseRegistro(const catalogo::Modelo& modelo) { return QStringLiteral("cZuno") + modelo.tabla; }

void BorrarDeclaracionModelo(const catalogo::Modelo& modelo, Long secdec) {
  plataforma::conUbicacion(claseRegistro(modelo) + QStringLiteral(".BorrarDeclaracion"), [&] {
    gConexion().ejecutarPreparada(QStringLiteral("Delete from %1 WHERE %2 = ?").arg(modelo.tabla, modelo.clave()), {secdec});
  });
}
