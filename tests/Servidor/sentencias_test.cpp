#include <gtest/gtest.h>

#include "BasesServidor.h"
#include "CatalogoModelos.h"
#include "variant/VariantArray.h"

using plataforma::Long;
using plataforma::Variant;
using plataforma::VariantArray;

namespace {

// A header of the declarant for the model, and the save buffer of its return
// whose every slot holds one digit that changes with the return.
// A fiscal year of the program, 2003 to 2018.
Long ejercicio(int numero) { return 2003 + numero % 16; }

Variant cabecera(Long declarante, const catalogo::Modelo& m, int numero) {
  VariantArray c(0, 12);
  const Variant valores[] = {Long(0), declarante, ejercicio(numero), 2, (numero % 4 + 1) * 3, m.modelo, m.guardada,
                             0, "ES00020AB001X", "", "", "", ""};
  for (int k = 0; k <= 12; ++k) c(k) = valores[k];
  return c;
}

Variant buffer(Long codigo, int numero) {
  VariantArray a(0, 399);
  a(0) = codigo;
  for (int s = 1; s <= 399; ++s) a(s) = Long((numero + s) % 9 + 1);
  return a;
}

// Stores `cuantas` returns of every model with their headers, loads them
// back, lists and deletes them, in one transaction as an import holds it.
void guardarYCargar(int cuantas) {
  BasesServidor b;
  b.ejecutar(b.lec, {"insert into T00_GENERAL values ('200301', '201812', '')"});
  VariantArray declarante(0, 15);
  declarante(1) = "11111111H";
  com::Referencia declarantes = b.crear("svrZuno.cZunoDeclarante");
  declarantes.llamar("IniciarImportacion");
  const Long csde = declarantes.llamar("GuardarDeclarante", {Variant(declarante)}).toLong();
  com::Referencia declaraciones = b.crear("svrZuno.cZunoDeclaraciones");
  for (const catalogo::Modelo& m : catalogo::Modelos()) {
    if (m.clase.isEmpty()) continue;
    com::Referencia fachada = b.crear(("svrZuno." + m.clase).toLatin1().constData());
    for (int n = 1; n <= cuantas; ++n) {
      const Long codigo = declaraciones.llamar("GuardarDeclaracion", {cabecera(csde, m, n)}).toLong();
      fachada.llamar("GuardarDeclaracion", {buffer(codigo, n), true});
      fachada.llamar("GuardarDeclaracion", {buffer(codigo, n + 1), false});
      ASSERT_TRUE(fachada.llamar("CargarDeclaracion", {codigo}).isArray()) << m.clase.toStdString();
      if (m.familia == catalogo::Familia::Produccion)
        fachada.llamar("CargarExisFinales", {ejercicio(n), "2", codigo, csde});
      declaraciones.llamar("ObtenerDeclaracion", {codigo});
    }
  }
  const Variant lista = declaraciones.llamar("ObtenerDeclaraciones", {csde});
  for (int fila = 1; fila <= plataforma::UBound(lista, 2); ++fila)
    declaraciones.llamar("EliminarDeclaraciones", {lista.array()(0, fila), std::uint8_t(lista.array()(6, fila).toLong())});
  EXPECT_EQ(declaraciones.llamar("NumeroDeclaraciones", {csde}).toLong(), 0);
  declarantes.llamar("TerminarImportacion", {true});
}

}  // namespace

// Values reach the statements only bound: fifty returns of each model prepare
// no statement text that two did not.
TEST(Sentencias, FiftyReturnsOfEachModelPrepareTheStatementsOfTwo) {
  guardarYCargar(2);
  const std::size_t conDos = dao::textosPreparados();
  guardarYCargar(50);
  EXPECT_EQ(dao::textosPreparados(), conDos);
}
