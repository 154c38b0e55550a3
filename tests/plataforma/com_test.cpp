/*
 * Checks calls by name on a small class made for the purpose. `crearPrueba` is registered as the
 * server that creates it, and the tests then ask `Biblioteca` for an object by its full name and
 * reach its members through a `Referencia`. Each test registers the server itself, so it can run
 * alone. Failures are checked by error number and, for unknown names, by the name in the
 * description.
 */
#include <gtest/gtest.h>

#include "NumeroDeError.h"
#include "com/Adaptador.h"
#include "com/Biblioteca.h"
#include "com/Registro.h"

using namespace plataforma;

namespace {

class Base {
 public:
  void setRuta(const QString& r) { ruta = r; }
  // The entry is typed on `Base`, yet `cZunoContador` lists it in its own table, so an inherited
  // member is reached like the others.
  static com::Miembro<Base> miembroRuta() { return com::escritura("ruta", &Base::setRuta); }
  QString ruta;
};

class cZunoContador : public com::Clase<cZunoContador>, public Base {
 public:
  static const com::TablaMiembros<cZunoContador>& miembros() {
    static const com::TablaMiembros<cZunoContador> tabla("cZunoContador", {
        Base::miembroRuta(),
        com::propiedad("Valor", &cZunoContador::Valor, &cZunoContador::setValor),
        com::metodo("Sumar", &cZunoContador::Sumar),
        com::metodo("Duplicar", &cZunoContador::Duplicar),
        com::metodo("Describir", &cZunoContador::Describir),
    });
    return tabla;
  }
  Long Valor() const { return valor_; }
  void setValor(Long v) { valor_ = v; }
  // The sum is cut to a whole number before it is added: 2 + 3.4 is 5.4, so 5 goes onto the 10
  // already held and gives 15.
  Long Sumar(Integer a, double b) { return valor_ += static_cast<Long>(a + b); }
  void Duplicar(Long& n, QString& texto) {
    n *= 2;
    texto += texto;
  }
  QString Describir(const Variant& v) const { return v.isNull() ? QStringLiteral("nulo") : v.toString(); }

 private:
  Long valor_ = 0;
};

// The registry is built on the first call and kept; `release` hands the new object to the caller,
// who must own it.
com::Objeto* crearPrueba(const char* nombre) {
  static const com::Registro registro = [] {
    com::Registro r;
    r.clase<cZunoContador>("pruebaCom.cZunoContador");
    return r;
  }();
  return registro.crear(QString::fromUtf8(nombre)).release();
}

}  // namespace

TEST(Com, MembersAreCalledByNameWithoutRegardToCase) {
  com::Biblioteca::registrarServidor(crearPrueba);
  com::Referencia objeto = com::Biblioteca::crearObjeto("PRUEBACOM.czunocontador");
  objeto.asignar("valor", Variant(static_cast<Long>(10)));
  EXPECT_EQ(objeto.llamar("SUMAR", {Variant(2), Variant("3,4")}).toLong(), 15);
  EXPECT_EQ(objeto.leer("Valor").toLong(), 15);
  EXPECT_EQ(objeto.llamar("Describir", {Variant::null()}).toString(), "nulo");
  objeto.asignar("Ruta", Variant("/tmp/x"));
}

TEST(Com, ReferenceArgumentsAreWrittenBack) {
  com::Biblioteca::registrarServidor(crearPrueba);
  com::Referencia objeto = com::Biblioteca::crearObjeto("pruebaCom.cZunoContador");
  std::vector<Variant> argumentos{Variant(21), Variant("ab")};
  // The vector is passed by name because the results come back in it: 21 becomes 42 and "ab"
  // becomes "abab".
  objeto.llamarRef("Duplicar", argumentos);
  EXPECT_EQ(argumentos[0].toLong(), 42);
  EXPECT_EQ(argumentos[1].toString(), "abab");
}

TEST(Com, UnknownClassMemberOrArgumentsRaiseErrorsThatNameThem) {
  com::Biblioteca::registrarServidor(crearPrueba);
  try {
    com::Biblioteca::crearObjeto("pruebaCom.cZunoNoExiste");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 429);
    EXPECT_TRUE(e.description().contains("pruebaCom.cZunoNoExiste"));
  }
  com::Referencia objeto = com::Biblioteca::crearObjeto("pruebaCom.cZunoContador");
  try {
    objeto.llamar("Restar");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 438);
    EXPECT_TRUE(e.description().contains("cZunoContador.Restar"));
  }
  // A missing argument gives 450, assigning to a method 438 as for an unknown member, and a text
  // that is no number 13.
  EXPECT_EQ(numeroDeError([&] { objeto.llamar("Sumar", {Variant(1)}); }), 450);
  EXPECT_EQ(numeroDeError([&] { objeto.asignar("Sumar", Variant(1)); }), 438);
  EXPECT_EQ(numeroDeError([&] { objeto.llamar("Sumar", {Variant("x"), Variant(1)}); }), 13);
}
