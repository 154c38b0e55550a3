#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "BasesDeclarantes.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "binding/CamposEnlazados.h"
#include "com/Campos.h"
#include "declarants/cZunoDeclarante.h"

using plataforma::Error;
using plataforma::Integer;
using plataforma::Long;
using plataforma::VariantArray;

namespace {

// A record of every kind of field: slots on save and on load that differ,
// an amount in hundredths and a rate in millionths.
class RegistroPrueba : public com::RegistroDeclarado<RegistroPrueba> {
 public:
  static constexpr com::Campo campos[] = {
      {"SECDEC", 0, com::SinRanura, com::Tipo::Long},
      {"Epigrafe1", 1, 3, com::Tipo::Texto, "EPIGRAFE1"},
      {"Lineas", 2, 1, com::Tipo::Integer, "LINEAS", nullptr, true, "1"},
      {"Unidades", 3, 2, com::Tipo::Long, "UNIDADES", "00000"},
      {"BasImp1", 4, 5, com::Tipo::Double, "BASEIMP1", "#,##0.00", true, "", {100, 2}},
      {"Tipo1", 5, 4, com::Tipo::Double, nullptr, "0.00000", true, "", {1000000, 5}},
  };
  static const com::TablaMiembros<RegistroPrueba>& miembros() {
    using R = RegistroPrueba;
    static const com::TablaMiembros<R> tabla(
        "RegistroPrueba", miembrosConCampos({com::propiedad("Modificado", &R::Modificado, &R::setModificado)}));
    return tabla;
  }
  bool Modificado() const { return modificado; }
  void setModificado(bool v) { modificado = v; }
  VariantArray Guardar() const { return valores_.arreglo(&com::Campo::guardar); }
  void Cargar(const VariantArray& a) { valores_.tomar(&com::Campo::cargar, [&](int k) { return a(k); }); }
  void InicializarDatos() { valores_.vaciar(); }

  bool modificado = false;
};

RegistroPrueba& registroPrueba() {
  static RegistroPrueba r;
  return r;
}
com::Objeto& objetoPrueba() { return registroPrueba(); }

Variant leer(com::Objeto& registro, const char* propiedad) {
  return registro.invocar(QString::fromLatin1(propiedad), com::Invocacion::Llamada, {});
}
void asignar(com::Objeto& registro, const char* propiedad, Variant valor) {
  registro.invocar(QString::fromLatin1(propiedad), com::Invocacion::Asignacion, std::span<Variant>(&valor, 1));
}

TEST(CamposDeclarados, EveryFieldGoesThroughLetAndGetByNameTheBinderTheSaveBufferTheLoadArrayAndItsBox) {
  constexpr Long tipologia = 4;
  const TipologiaEnlazada* antes = TipologiaRegistrada(tipologia);
  const TipologiaEnlazada anterior = antes ? *antes : TipologiaEnlazada{};
  RegistrarTipologia(tipologia, TipologiaDeCampos(&objetoPrueba, RegistroPrueba::campos));

  // Bound fields get their value from the binder (as a box gives it: an
  // amount as its hundredths), the others through their Let.
  struct Caso {
    const char* campo;
    Variant dado;
    Variant get;
    Variant guardado;  // as the arrays carry it
    int ranuraGuardar;
    int ranuraCargar;
    const char* caja;  // the text its box shows
  } casos[] = {
      {"SECDEC", Long(41), Long(41), Long(41), 0, -1, nullptr},
      {"Epigrafe1", "B1 ", "B1 ", "B1 ", 1, 3, "B1"},
      {"Lineas", "12", Integer(12), Integer(12), 2, 1, "12"},
      {"Unidades", "7", Long(7), Long(7), 3, 2, "00007"},
      {"BasImp1", "123456", 1234.56, 123456.0, 4, 5, "1.234,56"},
      {"Tipo1", 61710000.0000049, 61.71, 61710000.0, 5, 4, nullptr},
  };
  RegistroPrueba& r = registroPrueba();
  r.InicializarDatos();
  for (const Caso& c : casos) {
    const auto i = *com::buscarNombre(RegistroPrueba::campos, QLatin1String(c.campo));
    if (const char* tag = RegistroPrueba::campos[i].tag) Enlazar(tipologia, tag, c.dado.toString());
    else asignar(r, c.campo, c.dado);
    EXPECT_EQ(leer(r, c.campo), c.get) << c.campo;
    EXPECT_EQ(leer(r, c.campo).tipo(), c.get.tipo()) << c.campo;
  }

  const VariantArray buffer = r.Guardar();
  EXPECT_EQ(buffer.ubound(), 5);
  VariantArray carga(0, 5);
  for (const Caso& c : casos) {
    EXPECT_EQ(buffer(c.ranuraGuardar), c.guardado) << c.campo;
    if (c.ranuraCargar >= 0) carga(c.ranuraCargar) = c.guardado;
  }
  RegistroPrueba otro;
  otro.escribir("SECDEC", Long(41));
  otro.Cargar(carga);
  QWidget ventana;
  QList<QWidget*> cajas;
  for (const Caso& c : casos) {
    EXPECT_EQ(leer(otro, c.campo), c.get) << c.campo;
    const auto i = *com::buscarNombre(RegistroPrueba::campos, QLatin1String(c.campo));
    auto* caja = new QLineEdit(&ventana);
    caja->setProperty("Tag", QString::fromLatin1(RegistroPrueba::campos[i].tag).toLower());
    cajas << caja;
  }
  PresentarCampos(otro.valores(), cajas);
  for (std::size_t k = 0; k < std::size(casos); ++k)
    EXPECT_EQ(static_cast<QLineEdit*>(cajas[qsizetype(k)])->text(), QString::fromLatin1(casos[k].caja)) << casos[k].campo;

  // Cleared: every field at its initial value, a zero shown blank.
  otro.InicializarDatos();
  EXPECT_EQ(otro.leer("Lineas"), Variant(Integer(1)));
  EXPECT_EQ(otro.leer("Epigrafe1"), Variant(""));
  EXPECT_EQ(otro.leer("BasImp1"), Variant(0.0));
  EXPECT_EQ(otro.valores().texto(com::posicion(RegistroPrueba::campos, "Unidades")), "");

  if (antes) RegistrarTipologia(tipologia, anterior);
}

TEST(CamposDeclarados, AValueThatDoesNotFitItsFieldIsRefusedAndAnUnknownNameIsAnError) {
  RegistroPrueba r;
  EXPECT_THROW(asignar(r, "Lineas", Long(40000)), Error);
  EXPECT_THROW(asignar(r, "Unidades", "doce"), Error);
  EXPECT_EQ(r.leer("Lineas"), Variant(Integer(1)));
  try {
    leer(r, "Lineas2");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), plataforma::errores::MiembroNoAdmitido);
  }
  Variant argumento(1);
  EXPECT_THROW(r.invocar("Lineas", com::Invocacion::Llamada, std::span<Variant>(&argumento, 1)), Error);
}

// The declarant through the window's binder, the library and back: every field.
TEST(CamposDeclarados, EveryDeclarantFieldIsStoredByTheLibraryAndLoadedBack) {
  BasesDeclarantes bases;
  struct Caso {
    const char* campo;
    const char* tecleado;  // as the binder receives it, in capitals
    Variant esperado;
  } casos[] = {
      {"NIF", "12345678Z", "12345678Z"}, {"Nombre", "GARCÍA S.L.", "GARCÍA S.L."},
      {"Siglas", "AV", "AV"},            {"Domicilio", "MAYOR", "MAYOR"},
      {"Numero", "12", Long(12)},        {"Letra", "B", "B"},
      {"Escal", "2", "2"},               {"Piso", "3", "3"},
      {"Mano", "IZ", "IZ"},              {"Provin", "20", Integer(20)},
      {"CPost", "20001", Long(20001)},   {"CMuni", "7", Integer(7)},
      {"Munici", "ZUNBABAL", "ZUNBABAL"}, {"Telepre", "943", Integer(943)},
      {"TelNum", "123456", Long(123456)},
  };
  cZunoDeclarante& d = gDeclarante();
  for (const Caso& c : casos) {
    const auto i = *com::buscarNombre(cZunoDeclarante::campos, QLatin1String(c.campo));
    Enlazar(0, cZunoDeclarante::campos[i].tag, c.tecleado);
    EXPECT_EQ(leer(d, c.campo), c.esperado) << c.campo;
  }
  const Long codigo = d.GuardarDeclarante();
  ASSERT_GT(codigo, 0);
  bases.ejecutar({QStringLiteral("update T01_DECLARANTES set T01_NOMB = lower(T01_NOMB) where T01_CSDE = %1").arg(codigo)});

  cZunoDeclarante cargado;
  asignar(cargado, "CSDE", codigo);
  cargado.InicializaDatos();
  EXPECT_EQ(leer(cargado, "CSDE"), Variant(codigo));
  for (const Caso& c : casos) {
    EXPECT_EQ(leer(cargado, c.campo), c.esperado) << c.campo;
    EXPECT_EQ(leer(cargado, c.campo).tipo(), c.esperado.tipo()) << c.campo;
  }
}

}  // namespace
