#include <gtest/gtest.h>

#include "CatalogoModelos.h"
#include "binding/AsignarCampo.h"
#include "declarants/AperturaDeclaraciones.h"

// What the catalogue says is built is there once the program has started:
// each window with its record in the binder, each print routine; what it
// says is not built yet opens nothing. A production model prints once its
// window opens it: its print routine may come first.
TEST(CatalogoModelos, EveryBuiltWindowAndPrintRoutineIsRegisteredWithItsBinder) {
  for (const catalogo::Modelo& m : catalogo::Modelos()) {
    const std::string donde = m.modelo.toStdString() + " " + std::to_string(m.tipologia);
    EXPECT_EQ(BuscarVentana(&m) != nullptr, !m.ventana.isEmpty()) << donde;
    EXPECT_EQ(BuscarImpresion(&m) != nullptr, !m.impresion.isEmpty()) << donde;
    if (!m.impresion.isEmpty() && m.familia == catalogo::Familia::Autoliquidacion) {
      EXPECT_FALSE(m.ventana.isEmpty()) << donde;
    }
    if (!m.ventana.isEmpty()) {
      EXPECT_FALSE(m.clase.isEmpty()) << donde;
      const bool conRegistro = m.enlace != catalogo::Enlace::Autoliquidacion || TipologiaRegistrada(m.tipologia);
      EXPECT_TRUE(conRegistro) << donde;
    }
  }
}
