#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "VentanasModales.h"
#include "Enlazar.h"
#include "binding/AsignarCampo.h"
#include "binding/ComprobarCambios.h"
#include "cajanum/CajaNum.h"
#include "com/Adaptador.h"
#include "declarants/cZunoDeclarante.h"
#include "servicios/Conversiones.h"

using plataforma::Error;

namespace {

void vaciar() {
  gDeclarante().setModo(2);
  gDeclarante().InicializaDatos();
}

TEST(EnlazarCampo, DeclarantTagsStoreInTheirFieldsAndAnswerTheOldValue) {
  vaciar();
  struct Caso {
    const char* tag;
    const char* valor;
    const char* anterior;  // the old value as text
  } casos[] = {
      {"NOMBRE", "GARCÍA S.L.", ""}, {"NIF", "12345678Z", ""},  {"SIGLAS", "AV", "CL"},
      {"NUMERO", "12", ""},          {"NUMERO", "0", "12"},     {"NUMERO", "7", ""},
      {"PROVIN", "48", "20"},        {"CODMUN", "07", ""},      {"CPOST", "48001", ""},
      {"TELPRE", "943", ""},         {"TELNUM", "", ""},        {"MUNICI", "ZUNBABAL", ""},
      {"", "LIBRE", "LIBRE"},        {"Nombre", "OTRO", "OTRO"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Enlazar(0, c.tag, c.valor).anterior.toString(), QString::fromUtf8(c.anterior)) << c.tag << c.valor;
  const cZunoDeclarante& d = gDeclarante();
  EXPECT_EQ(d.leer("Nombre").toString(), "GARCÍA S.L.");
  EXPECT_EQ(d.leer("Siglas").toString(), "AV");
  EXPECT_EQ(d.leer("Numero").toLong(), 7);
  EXPECT_EQ(d.leer("Provin").toInteger(), 48);
  EXPECT_EQ(d.leer("CMuni").toInteger(), 7);
  EXPECT_EQ(d.leer("CPost").toLong(), 48001);
  EXPECT_EQ(d.leer("Telepre").toInteger(), 943);
  EXPECT_EQ(d.leer("TelNum").toLong(), 0);
  EXPECT_EQ(d.leer("Munici").toString(), "ZUNBABAL");
}

TEST(EnlazarCampo, ATooLargeNumberOverflowsAndStoresNothing) {
  vaciar();
  try {
    Enlazar(0, "TELPRE", "40000");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), plataforma::errores::Desbordamiento);
  }
  EXPECT_EQ(gDeclarante().leer("Telepre").toInteger(), 0);
}

// Each typology binds its own record: a tag of the declarant's bound on
// another typology, or on a number no record is registered under, leaves the
// declarant alone and answers no old value.
TEST(EnlazarCampo, OtherAndUnknownTypologiesLeaveTheDeclarantAlone) {
  vaciar();
  for (Long tipologia : {9, 25, -1}) EXPECT_FALSE(Enlazar(tipologia, "NOMBRE", "X").conAnterior) << tipologia;
  EXPECT_EQ(gDeclarante().leer("Nombre").toString(), "");
}

// Rounded once: a product just below a half never reaches the next hundredth.
TEST(ReglaCuota, RoundsTheProductToWholeHundredths) {
  const std::pair<double, double> casos[] = {{12.5, 13},     {12.4951, 12},   {12.4946, 12}, {12.4944, 12},
                                             {12.49, 12},    {-12.5, -13},    {0.3, 0},      {76150.14, 76150},
                                             {1234.495, 1234}, {-1234.4999, -1234}, {0.5, 1}};
  for (auto [x, cuota] : casos) EXPECT_EQ(ReglaCuota(Decimal(x)), cuota) << x;
}

// The binder's money: each double taken as the decimal it reads as, the
// arithmetic exact, one rounding at the end.
TEST(Decimal, ProductsSumsAndDifferencesOfTheDecimalValuesRoundOnceAwayFromZero) {
  struct Caso {
    const char* que;
    Decimal valor;
    double redondeado;
  } casos[] = {
      {"5000 x 0,3717 is 1858,5, not binary 1858,4999...", Decimal(5000) * Decimal(0.3717), 1859},
      {"negative halves", Decimal(-5000) * Decimal(0.3717), -1859},
      {"a rate over 100", Decimal(1234) * Decimal(5.1127).entre(100), 63},
      {"three factors", Decimal(1000) * Decimal(0.1246) * Decimal(12.5), 1558},
      {"sums of tenths", Decimal(0.1) + Decimal(0.2) - Decimal(0.3), 0},
      {"hundredths of units", Decimal(12.34).porPotenciaDeDiez(2), 1234},
      {"just below a half", Decimal(12.4999999), 12},
      {"large amounts", Decimal(9999999999999.0) * Decimal(5.11269632), 51126963199995},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.valor.redondeado(), c.redondeado) << c.que;
  EXPECT_EQ((Decimal(0.5) - Decimal(0.1)).aDouble(), 0.4);
  EXPECT_EQ(((Decimal(0.3717) - Decimal(0.302)) * Decimal(1000000)).aDouble(), 69700);
  EXPECT_EQ(Decimal(-0.0001).signo(), -1);
  EXPECT_THROW(Decimal(1).entre(3), plataforma::Error);
  const Decimal diecisieteCifras(0.12345678901234568);
  EXPECT_THROW(diecisieteCifras * diecisieteCifras * diecisieteCifras, plataforma::Error);
  EXPECT_THROW(Decimal(1e300).redondeado(), plataforma::Error);
}

// A window of the declarant: counts the calls of the change detection.
class VentanaPrueba : public QWidget {
  Q_OBJECT
 public:
  int botones = 0;
 public slots:
  void PresentaBotones() { ++botones; }
};

QLineEdit* caja(QWidget* padre, const char* nombre, const char* tag, const char* texto) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setProperty("Tag", QString::fromLatin1(tag));
  c->setText(QString::fromUtf8(texto));
  return c;
}

TEST(ComprobarCambios, ADeclarantBoxCountsAsChangedWhenItDiffersFromTheRecord) {
  struct Caso {
    const char* nombre;
    const char* tag;
    const char* texto;
    bool cambiado;
  } casos[] = {
      {"txtNombre", "Nombre", "abc", false},  // the record holds "ABC "
      {"txtNombre", "Nombre", "abd", true},
      {"txtNomVia", "", "CALLE", false},      // no tag: the text itself comes back
      {"txtNomVia", "", "0", false},          // ... a zero too
      {"txtNumero", "Numero", "0", true},     // the field's 0 comes back blank
      {"txtNumero", "Numero", "", false},
      {"txtPiso", "Piso", "0", true},         // a zero typed where the record holds nothing
      {"TxtNombre", "Nombre", "otro", false}, // not a text box's name
      {"lblNombre", "Nombre", "otro", false},
  };
  for (const Caso& c : casos) {
    vaciar();
    gDeclarante().escribir("Nombre", "ABC ");
    VentanaPrueba ventana;
    QList<QWidget*> controles{caja(&ventana, c.nombre, c.tag, c.texto)};
    ComprobarCambios(0, &ventana, controles);
    EXPECT_EQ(gDeclarante().Modificado(), c.cambiado) << c.nombre << " " << c.texto;
    EXPECT_EQ(ventana.botones, c.cambiado ? 1 : 0) << c.nombre;
  }
}

TEST(ComprobarCambios, EveryBoundBoxIsWrittenUpperCased) {
  vaciar();
  VentanaPrueba ventana;
  QList<QWidget*> controles{caja(&ventana, "txtNombre", "Nombre", "garcía s.l."),
                            caja(&ventana, "txtCPost", "CPost", "20001"), new QLabel(&ventana)};
  ComprobarCambios(0, &ventana, controles);
  EXPECT_EQ(gDeclarante().leer("Nombre").toString(), "GARCÍA S.L.");
  EXPECT_EQ(gDeclarante().leer("CPost").toLong(), 20001);
  EXPECT_EQ(ventana.botones, 2);
}

// A record of a self-assessment model with one tax line, for the frame of the binder.
class RegistroPrueba : public com::Clase<RegistroPrueba> {
 public:
  static const com::TablaMiembros<RegistroPrueba>& miembros() {
    using R = RegistroPrueba;
    static const com::TablaMiembros<R> tabla("RegistroPrueba", {
        com::propiedad("BasImp1", &R::BasImp1, &R::setBasImp1),
        com::propiedad("Tipo1", &R::Tipo1, &R::setTipo1),
        com::propiedad("Cuota1", &R::Cuota1, &R::setCuota1),
        com::propiedad("CuoInt", &R::CuoInt, &R::setCuoInt),
        com::propiedad("CuoDed", &R::CuoDed, &R::setCuoDed),
        com::propiedad("Modificado", &R::Modificado, &R::setModificado),
        com::propiedad("Nota", &R::Nota, &R::setNota),
    });
    return tabla;
  }
  double BasImp1() const { return base / 100; }
  void setBasImp1(double v) { base = Redondear(v, 2); }
  double Tipo1() const { return tipo / 1000000; }
  void setTipo1(double v) { tipo = Redondear(v, 5); }
  double Cuota1() const { return cuota / 100; }
  void setCuota1(double v) { cuota = Redondear(v, 2); }
  double CuoInt() const { return bruta / 100; }
  void setCuoInt(double v) { bruta = Redondear(v, 2); }
  double CuoDed() const { return deducciones / 100; }
  void setCuoDed(double v) { deducciones = Redondear(v, 2); }
  bool Modificado() const { return modificado; }
  void setModificado(bool v) { modificado = v; }
  // A text field that answers Empty until it is first set.
  Variant Nota() const { return nota; }
  void setNota(const QString& v) { nota = v; }

  double base = 0, cuota = 0, bruta = 0, deducciones = 0, tipo = 61710000;  // rate held in millionths
  bool modificado = false;
  Variant nota;
};

RegistroPrueba& registroPrueba() {
  static RegistroPrueba r;
  return r;
}
com::Objeto& objetoPrueba() { return registroPrueba(); }
TipologiaEnlazada tipologiaPrueba() {
  return {&objetoPrueba,
          {{"BASEIMP1", "BasImp1", ClaseCampo::Importe, "Cuota1", "Tipo1"},
           {"CUOTADED", "CuoDed", ClaseCampo::Importe},
           {"NOTA", "Nota", ClaseCampo::Texto}},
          {{"CuoInt", {{"Cuota1"}}}}};
}

cajanum::CajaNum* numerica(QWidget* padre, const char* nombre, const char* tag, const char* texto) {
  auto* c = new cajanum::CajaNum(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setProperty("Tag", QString::fromLatin1(tag));
  c->setText(QString::fromUtf8(texto));
  return c;
}

TEST(ComprobarCambios, AmountsGoInHundredthsTheQuotaFollowsItsBaseAndQuotaBoxesNeverCount) {
  constexpr Long tipologia = 3;
  const TipologiaEnlazada* antes = TipologiaRegistrada(tipologia);
  const TipologiaEnlazada anterior = antes ? *antes : TipologiaEnlazada{};
  RegistrarTipologia(tipologia, tipologiaPrueba());

  QWidget ventana;
  auto* base = numerica(&ventana, "cnuBL562_1", "BASEIMP1", "12,34");
  auto* cuota = numerica(&ventana, "CNUCuota562_1", "CUOTA1", "999,00");
  QList<QWidget*> controles{base, cuota};
  ComprobarCambios(tipologia, &ventana, controles);
  RegistroPrueba& r = registroPrueba();
  EXPECT_DOUBLE_EQ(r.BasImp1(), 12.34);
  EXPECT_DOUBLE_EQ(r.Cuota1(), 761.50);  // 1234 x 61,71 = 76150,14 hundredths
  EXPECT_DOUBLE_EQ(r.CuoInt(), 761.50);
  EXPECT_TRUE(r.Modificado());

  // The same base again leaves the quota alone, even with another rate.
  r.modificado = false;
  r.tipo = 1000000;
  ComprobarCambios(tipologia, &ventana, controles);
  EXPECT_DOUBLE_EQ(r.Cuota1(), 761.50);
  EXPECT_FALSE(r.Modificado());  // the quota box differs, yet never counts

  // The deductions box does count; an emptied base stores 0 and clears its quota.
  QList<QWidget*> otros{numerica(&ventana, "cnuCuota562_6", "CUOTADED", "1.000,50"), base};
  base->clear();
  ComprobarCambios(tipologia, &ventana, otros);
  EXPECT_DOUBLE_EQ(r.CuoDed(), 1000.50);
  EXPECT_DOUBLE_EQ(r.BasImp1(), 0);
  EXPECT_DOUBLE_EQ(r.Cuota1(), 0);
  EXPECT_TRUE(r.Modificado());

  if (antes) RegistrarTipologia(tipologia, anterior);
}

// A field the binder stores counts by what it held, even when it answered
// Empty: the first text typed in it marks the record modified.
TEST(ComprobarCambios, AStoredFieldThatAnswersEmptyStillCountsAsChanged) {
  constexpr Long tipologia = 3;
  const TipologiaEnlazada* antes = TipologiaRegistrada(tipologia);
  const TipologiaEnlazada anterior = antes ? *antes : TipologiaEnlazada{};
  RegistrarTipologia(tipologia, tipologiaPrueba());
  RegistroPrueba& r = registroPrueba();
  r.nota = Variant();
  r.modificado = false;

  QWidget ventana;
  QLineEdit* nota = caja(&ventana, "txtNota", "NOTA", "");
  const QList<QWidget*> controles{nota};
  ComprobarCambios(tipologia, &ventana, controles);
  EXPECT_FALSE(r.Modificado());  // empty as it was
  r.nota = Variant();
  nota->setText(QStringLiteral("primera"));
  ComprobarCambios(tipologia, &ventana, controles);
  EXPECT_EQ(r.Nota().toString(), "PRIMERA");
  EXPECT_TRUE(r.Modificado());

  if (antes) RegistrarTipologia(tipologia, anterior);
}

}  // namespace

#include "enlace_test.moc"
