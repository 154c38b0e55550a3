#include <gtest/gtest.h>

#include "BasesServidor.h"
#include "CatalogoModelos.h"
#include "Clases.h"
#include "core/EsquemaModificacion.h"

// The catalogue and the library agree: every table is declared, keyed by its
// return code, and every class the catalogue names is served by name.
TEST(CatalogoModelos, EveryTableAndClassOfTheCatalogueIsTheLibrarys) {
  BasesServidor bases;
  for (const catalogo::Modelo& m : catalogo::Modelos()) {
    const std::string donde = m.modelo.toStdString() + " " + std::to_string(m.tipologia);
    const esquema::Tabla& tabla = esquema::tabla(m.tabla);
    EXPECT_EQ(tabla.columnas.front().nombre.toUpper(), m.clave().toUpper()) << donde;
    if (m.clase.isEmpty()) continue;
    com::Referencia fachada = bases.crear(("svrZuno." + m.clase).toLatin1().constData());
    EXPECT_TRUE(fachada.llamar("CargarDeclaracion", {plataforma::Long(1)}).isNull()) << donde;
  }
}

TEST(CatalogoModelos, EveryModelClassOfTheLibraryIsInTheCatalogue) {
  for (const QString& nombre : ClasesSvrZuno().nombres()) {
    if (!nombre.startsWith(QLatin1String("svrzuno.czunotipologia"))) continue;
    bool nombrada = false;
    for (const catalogo::Modelo& m : catalogo::Modelos()) nombrada |= ("svrZuno." + m.clase).toLower() == nombre;
    EXPECT_TRUE(nombrada) << nombre.toStdString();
  }
}

// Each model's layouts follow one another, the layouts of one typology
// share its model, table, class and binder but each opens its own window
// (the production models all open the production host, which shows each
// layout's pages) or prints with its own routine, and the periodicity codes
// are those the new-return panel knows.
TEST(CatalogoModelos, LayoutsTypologiesAndPeriodicitiesAreConsistent) {
  QStringList ventanas;
  for (const catalogo::Modelo& m : catalogo::Modelos()) {
    const std::string donde = m.modelo.toStdString() + " " + std::to_string(m.tipologia);
    const catalogo::Modelo& primera = *catalogo::DeTipologia(m.tipologia);
    EXPECT_EQ(primera.modelo, m.modelo) << donde;
    EXPECT_EQ(primera.tabla, m.tabla) << donde;
    EXPECT_EQ(primera.clase, m.clase) << donde;
    EXPECT_EQ(primera.guardada, m.guardada) << donde;
    EXPECT_EQ(primera.enlace, m.enlace) << donde;
    EXPECT_EQ(primera.familia, m.familia) << donde;
    if (&primera != &m) {
      EXPECT_TRUE(!m.ventana.isEmpty() || m.impresion != primera.impresion) << donde;
    }
    if (!m.ventana.isEmpty() && m.familia == catalogo::Familia::Produccion) {
      EXPECT_EQ(m.ventana, "frmZunoProduccion") << donde;
    } else if (!m.ventana.isEmpty()) {
      EXPECT_FALSE(ventanas.contains(m.ventana)) << donde;
      ventanas << m.ventana;
    }
    EXPECT_EQ(catalogo::DeTipologia(m.guardada)->modelo, m.modelo) << donde;
    EXPECT_FALSE(m.periodicidades.isEmpty()) << donde;
    for (const QString& codigo : m.periodicidades.split(u','))
      EXPECT_TRUE(codigo == u"1" || codigo == u"2" || codigo == u"4") << donde;
    if (m.desde != 0) {
      EXPECT_EQ(catalogo::Diseno(m.modelo, m.desde / 100, m.desde % 100), &m) << donde;
    }
  }
  EXPECT_EQ(catalogo::Diseno("564", 2005, 9)->tipologia, 5);
  EXPECT_EQ(catalogo::Diseno("564", 2005, 10)->tipologia, 7);
  EXPECT_EQ(catalogo::Diseno("560", 2014, 12)->tipologia, 1);
  EXPECT_EQ(catalogo::Diseno("560", 2015, 1)->tipologia, 17);
  // The return headers of a typology name each of its tables once.
  for (plataforma::Long guardada : {1, 5}) {
    QStringList tablas;
    for (const catalogo::Modelo* m : catalogo::DeTipologiaGuardada(guardada)) tablas << m->tabla;
    EXPECT_EQ(tablas, guardada == 1 ? QStringList{"T03_Tipologia1"}
                                    : QStringList({"T07_Tipologia5", "T09_Tipologia5_Nueva"}));
  }
  EXPECT_EQ(catalogo::Diseno("999", 2015, 1), nullptr);
}
