#include "core/TablasModelo.h"

#include "core/ZunoGeneral.h"

const std::vector<TablaModelo>& tablasModelo() {
  static const std::vector<TablaModelo> tablas = {
      {1, "T03_Tipologia1", "T03_SECDEC", "cZunoT03_Tipologia1"},
      {2, "T04_Tipologia2", "T04_SECDEC", "cZunoT04_Tipologia2"},
      {3, "T05_Tipologia3", "T05_SECDEC", "cZunoT05_Tipologia3"},
      {4, "T06_Tipologia4", "T06_SECDEC", "cZunoT06_Tipologia4"},
      {5, "T07_Tipologia5", "T07_SECDEC", "cZunoT07_Tipologia5"},
      {5, "T09_Tipologia5_Nueva", "T09_SECDEC", "cZunoT09_Tipologia5_Nueva"},
      {6, "T08_Tipologia6", "T08_SECDEC", "cZunoT08_Tipologia6"},
      {8, "T10_Tipologia8", "T10_SECDEC", "cZunoT10_Tipologia8"},
      {9, "T11_Tipologia9", "T11_SECDEC", "cZunoT11_Tipologia9"},
      {10, "T12_Tipologia10", "T12_SECDEC", "cZunoT12_Tipologia10"},
      {11, "T13_Tipologia11", "T13_SECDEC", "cZunoT13_Tipologia11"},
      {12, "T14_Tipologia12", "T14_SECDEC", "cZunoT14_Tipologia12"},
      {13, "T15_Tipologia13", "T15_SECDEC", "cZunoT15_Tipologia13"},
      {14, "T16_Tipologia14", "T16_SECDEC", "cZunoT16_Tipologia14"},
      {15, "T17_Tipologia15", "T17_SECDEC", "cZunoT17_Tipologia15"},
      {16, "T18_Tipologia16", "T18_SECDEC", "cZunoT18_Tipologia16"},
      {17, "T19_Tipologia1", "T19_SECDEC", "cZunoT19_Tipologia1"},
  };
  return tablas;
}

std::vector<const TablaModelo*> tablasDeTipologia(Long tipologia) {
  std::vector<const TablaModelo*> deLaTipologia;
  for (const TablaModelo& t : tablasModelo())
    if (t.tipologia == tipologia) deLaTipologia.push_back(&t);
  return deLaTipologia;
}

void BorrarDeclaracionModelo(const TablaModelo& tabla, Long secdec) {
  plataforma::conUbicacion(QLatin1String(tabla.claseRegistro) + QStringLiteral(".BorrarDeclaracion"), [&] {
    gConexion().execute(QStringLiteral("Delete from %1 WHERE %2 = %3")
                            .arg(QLatin1String(tabla.tabla), QLatin1String(tabla.clave), NumeroSql(secdec)));
  });
}
