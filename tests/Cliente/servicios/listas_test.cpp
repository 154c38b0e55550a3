/*
 * Checks how pick lists are filled from query results, how they are sorted and selected, and how
 * the municipality boxes follow the province. Data goes from a query to a (column, row) Variant
 * array and from there to list rows, each of which carries a key beside its text. Routines that
 * fail put their own name in front of the error's description, so the tests read the call path
 * from its first lines. The language is shared state in contexto(): a test that changes it has to
 * set it back to 0.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "AplicacionQt.h"
#include "BasesServicios.h"
#include "servicios/Contexto.h"
#include "servicios/Periodos.h"
#include "variant/VariantArray.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Listas.h"
#include "ventanas/Selector.h"

using plataforma::Error;
using plataforma::Variant;
using plataforma::VariantArray;

namespace {

// Keys in display order, so one comparison checks both the keys and the order of the rows.
QStringList claves(const QTreeWidget& lista) {
  QStringList c;
  for (int i = 0; i < lista.topLevelItemCount(); ++i) c << Clave(lista.topLevelItem(i));
  return c;
}

QStringList textos(const QTreeWidget& lista, int columna = 0) {
  QStringList t;
  for (int i = 0; i < lista.topLevelItemCount(); ++i) t << lista.topLevelItem(i)->text(columna);
  return t;
}

// A result array as the library gives it: (column, row), rows from 0.
Variant resultado(std::initializer_list<std::pair<Variant, Variant>> filas) {
  // The second dimension is the row, with an inclusive upper bound: four rows give 0 to 3.
  VariantArray a(0, 1, 0, static_cast<int>(filas.size()) - 1);
  int r = 0;
  for (const auto& [codigo, nombre] : filas) {
    a(0, r) = codigo;
    // The row number advances only here, once both cells of the row are stored.
    a(1, r++) = nombre;
  }
  return Variant(a);
}

TEST(Listas, NumericCodesAreKeyedWithC) {
  Selector lista;
  // A numeric code gets a "c" in front, whether it comes as a number or as text, and text keeps
  // its zeros: "07" gives "c07". That differs from ClaveDeCodigo, which gives "c7" for the same
  // text. A code that is not numeric, such as "CL", is its own key.
  MostrarDatosLista(&lista, resultado({{Long{20}, "LORVENA"}, {"CL", "CALLE"}, {"07", "SIETE"}, {Integer{0}, "CERO"}}));
  EXPECT_EQ(claves(lista), (QStringList{"c20", "CL", "c07", "c0"}));
  EXPECT_EQ(textos(lista), (QStringList{"LORVENA", "CALLE", "SIETE", "CERO"}));
  // One row of empty values stands for no rows. Nothing is added and the four rows already there
  // stay, so filling a list does not clear it.
  MostrarDatosLista(&lista, resultado({{Variant(), Variant()}}));  // a query without rows
  EXPECT_EQ(lista.topLevelItemCount(), 4);
  try {
    // Null is no array, so the call must raise an error that names the routine.
    MostrarDatosLista(&lista, Variant::null());
    FAIL();
  } catch (const Error& e) {
    EXPECT_TRUE(e.description().startsWith("General.MostrarDatosLista\r\n"));
  }
}

class ListasDeLaLibreria : public ::testing::Test {
 protected:
  // Built before each test's body and destroyed after it; some tests below drop or empty tables
  // through it.
  BasesServicios bases;
};

TEST_F(ListasDeLaLibreria, ReferenceListsInTheCurrentLanguage) {
  Selector calles, provincias, municipios;
  InicializarListas(&calles, &provincias, &municipios);
  EXPECT_EQ(claves(calles), (QStringList{"AV", "CL"}));
  EXPECT_EQ(textos(provincias), (QStringList{"Araba/Álava", "Bizkaia/Vizcaya", "Lorvena"}));
  // The rows follow the names and not the codes, which is why 48 comes before 20.
  EXPECT_EQ(claves(provincias), (QStringList{"c1", "c48", "c20"}));
  EXPECT_EQ(claves(municipios), (QStringList{"c1", "c7"}));

  // 1000 selects the Basque texts for the calls that follow, up to the reset to 0 below.
  contexto().BaseIdioma = 1000;
  Selector callesEu, provinciasEu;
  // A null list is skipped, so a window can ask for just the lists it has.
  InicializarListas(&callesEu, &provinciasEu, nullptr);
  EXPECT_EQ(textos(callesEu), (QStringList{"ETORBIDEA", "KALEA"}));
  EXPECT_EQ(textos(provinciasEu), (QStringList{"Araba", "Bizkaia", "Lorvena"}));
  // The lookups by code give the name in capitals, while the list shows "Bizkaia" as stored.
  EXPECT_EQ(ObtenerNombreProvincia(48), "BIZKAIA");
  EXPECT_EQ(ObtenerNombreCalle("CL"), "KALEA");
  contexto().BaseIdioma = 0;
  EXPECT_EQ(ObtenerNombreProvincia(1), "ARABA/ÁLAVA");
  // An unknown code gives an empty name, not an error.
  EXPECT_EQ(ObtenerNombreProvincia(99), "");
  EXPECT_EQ(ObtenerNombreMunicipio(7), "ZUNBABAL");
  EXPECT_EQ(ObtenerNombreCalle("AV"), "AVENIDA");
}

TEST_F(ListasDeLaLibreria, QueriesAndFailures) {
  const Variant vacio = CargarResultado("Select TSIG_CODI, TSIG_NCAS From T03_SIGLASVIA where TSIG_CODI = 'XX'");
  // An upper bound of 0 means one row even though the query found none. MostrarDatosLista has to
  // recognise that row as empty, or the list would show a blank entry.
  EXPECT_EQ(plataforma::UBound(vacio, 2), 0);
  Selector lista;
  MostrarDatosLista(&lista, vacio);
  EXPECT_EQ(lista.topLevelItemCount(), 0);
  try {
    // This first call has to succeed, so that the failure of the second can be put down to the
    // dropped table.
    InicializarListas(nullptr, nullptr, &lista);
    bases.ejecutar(bases.lec, {"DROP TABLE T02_MUNICIPIOS"});
    InicializarListas(nullptr, nullptr, &lista);
    FAIL();
  } catch (const Error& e) {
    // The outermost routine comes first, since each one adds its name in front as the error passes
    // up.
    EXPECT_TRUE(e.description().startsWith("General.InicializarListas\r\nGeneral.CargarResultado\r\n"))
        << e.description().toStdString();
  }
}

TEST_F(ListasDeLaLibreria, FiscalYearBounds) {
  InicializarDatosGenerales();
  EXPECT_EQ(LimitesNuevasDeclaraciones().ejercicios.primero, 2003);
  EXPECT_EQ(LimitesNuevasDeclaraciones().ejercicios.ultimo, 2018);
  EXPECT_EQ(LimitesNuevasDeclaraciones().ultimoPeriodo, 12);
  // With the table empty the load has no row to read and must fail with error 13.
  bases.ejecutar(bases.lec, {"delete from T00_GENERAL"});
  try {
    InicializarDatosGenerales();
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 13);
    EXPECT_TRUE(e.description().startsWith("General.InicializarDatosGenerales\r\n"));
  }
  // A failed load leaves the limits of the earlier one in place.
  EXPECT_EQ(LimitesNuevasDeclaraciones().ejercicios.ultimo, 2018);
}

// A pick list of three items in a window, and the window's heading labels.
class ListaVisible : public ::testing::Test {
 protected:
  void SetUp() override {
    ventana.resize(3000, 800);
    lista = new QTreeWidget(&ventana);
    lista->setColumnCount(2);
    lista->setGeometry(100, 50, 300, 200);
    // The second column runs b, c, a, so sorting by it visibly changes the order of the rows.
    for (auto [clave, texto, segunda] : {std::tuple{"c7", "SIETE", "b"}, {"c20", "VEINTE", "c"}, {"CL", "CALLE", "a"}}) {
      auto* elemento = new QTreeWidgetItem(lista, QStringList{texto, segunda});
      elemento->setData(0, RolClave, QString::fromLatin1(clave));
    }
    lista->hide();
    ventana.show();
    ventana.activateWindow();
    // A fatal failure in SetUp keeps the test's body from running, so the focus checks do not run
    // in an inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  }

  // Empty when no row is current, which no row's key is.
  QString elegido() const { return lista->currentItem() ? Clave(lista->currentItem()) : QString(); }

  QWidget ventana;
  QTreeWidget* lista = nullptr;
};

// The key of a code typed is "c" and the code's leading number, so that "07"
// and "7" find one row; the pick list opened on that key selects its row,
// else its first, and its keys compare exactly.
TEST_F(ListaVisible, ACodesKeyIsItsLeadingNumberAndThePickListOpensOnIt) {
  struct Caso {
    Variant valor;
    const char* clave;
    const char* elegida;
  };
  // Blanks inside the number are skipped, so " 2 0" gives c20. "CL" has no leading number and
  // counts as 0: its key c0 is in no row, and the list opens on c7. An empty text gives an empty
  // key instead of c0.
  const Caso casos[] = {
      {QString(""), "", "c7"},        {QString("020"), "c20", "c20"}, {QString("20"), "c20", "c20"},
      {QString(" 2 0"), "c20", "c20"}, {QString("CL"), "c0", "c7"},   {QString("7abc"), "c7", "c7"},
      {QString("99"), "c99", "c7"},   {Integer{20}, "c20", "c20"},
  };
  auto* selector = new Selector(&ventana);
  selector->ponerColumnaUnica();
  for (auto [clave, texto] : {std::pair{"c7", "SIETE"}, {"c20", "VEINTE"}, {"CL", "CALLE"}})
    selector->anadirFila(QString::fromLatin1(clave), {QString::fromLatin1(texto)});
  for (const Caso& c : casos) {
    EXPECT_EQ(ClaveDeCodigo(c.valor), c.clave) << c.valor.toString().toStdString();
    selector->abrirEn({10, 20}, nullptr, "txtProvin", ClaveDeCodigo(c.valor));
    EXPECT_EQ(selector->seleccionada(), c.elegida) << c.valor.toString().toStdString();
    EXPECT_EQ(ventana.focusWidget(), selector);
    // Closed on each pass so that the next key is tried on a fresh opening.
    selector->cerrar();
  }
  EXPECT_EQ(selector->celda("c7", 0), "SIETE");
  EXPECT_EQ(selector->celda("C7", 0), "");
  EXPECT_EQ(selector->celda("CL", 0), "CALLE");
  EXPECT_EQ(selector->celda("c", 0), "");
}

TEST_F(ListaVisible, OrdenarListaSortsAndMovesTheMarker) {
  auto* col1 = new QLabel(&ventana);
  col1->setObjectName("lblCol1");
  col1->resize(1000, 20);
  auto* col2 = new QLabel(&ventana);
  // In capitals on purpose: the heading labels are found by name whatever the case. They are also
  // passed out of order below, and lblNombre must not add to the widths.
  col2->setObjectName("LBLCOL2");
  col2->resize(1500, 20);
  auto* otra = new QLabel(&ventana);
  otra->setObjectName("lblNombre");
  otra->resize(700, 20);
  auto* marcador = new QLabel(&ventana);
  marcador->setGeometry(0, 30, 200, 10);
  marcador->hide();
  lista->show();
  const QList<QWidget*> controles{otra, col2, col1, marcador};

  OrdenarLista(lista, 2, controles, marcador);
  // The marker is centred on the right edge of the sorted column's label: 1000 + 1500 less half
  // its width of 200 gives 2400. For column 1 it is 1000 - 100 = 900.
  EXPECT_EQ(marcador->x(), 2400);
  EXPECT_TRUE(marcador->isVisible());
  OrdenarLista(lista, 1, controles, marcador);
  EXPECT_EQ(marcador->x(), 900);
  EXPECT_EQ(textos(*lista, 1), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(ventana.focusWidget(), lista);
  // Column 0 has no heading label of its own, so the marker is hidden.
  OrdenarLista(lista, 0, controles, marcador);
  EXPECT_FALSE(marcador->isVisible());
  OrdenarLista(lista, 0, {}, nullptr);  // the export lists have neither labels nor marker
  OrdenarLista(lista, 1, {}, nullptr);
  EXPECT_EQ(textos(*lista, 1), (QStringList{"a", "b", "c"}));
}

TEST_F(ListaVisible, SelectionRoutines) {
  SeleccionarUltimo(lista);
  EXPECT_EQ(elegido(), "CL");
  SeleccionarPrimero(lista);
  EXPECT_EQ(elegido(), "c7");
  // Positions count from 1, so 2 is the middle row, and 4 is past the end of three rows and
  // throws.
  SeleccionarElemento(lista, 2);
  EXPECT_EQ(elegido(), "c20");
  EXPECT_THROW(SeleccionarElemento(lista, 4), Error);
  QTreeWidget vacia;
  // On an empty list both routines do nothing, unlike a position out of range.
  SeleccionarPrimero(&vacia);
  SeleccionarUltimo(&vacia);
  EXPECT_EQ(vacia.currentItem(), nullptr);
}

TEST(Listas, HabilitarMunicipioByProvince) {
  QWidget ventana;
  // HabilitarMunicipio receives just the window, so the boxes must be its children and bear these
  // object names.
  auto caja = [&](const char* nombre) {
    auto* c = new QLineEdit(&ventana);
    c->setObjectName(nombre);
    return c;
  };
  QLineEdit* provincia = caja("txtProvin");
  QLineEdit* nombre = caja("txtNombreMunicipio");
  QLineEdit* codigo = caja("txtMuni");
  auto* boton = new CajaImagen(&ventana);
  boton->setObjectName("picMuni");
  const QColor blanco(0xFF, 0xFF, 0xFF), amarillo(0xFF, 0xFF, 0xC0);

  // Province 20 is the one whose municipalities are chosen by code: code box and button are
  // enabled, and the name becomes a yellow, disabled box.
  provincia->setText("20");
  codigo->setText("07");
  nombre->setText("ZUNBABAL");
  EXPECT_TRUE(HabilitarMunicipio(&ventana));
  EXPECT_EQ(nombre->text(), "ZUNBABAL");  // kept while a code is there
  EXPECT_FALSE(nombre->isEnabled());
  EXPECT_TRUE(codigo->isEnabled());
  EXPECT_TRUE(boton->isEnabled());
  EXPECT_EQ(nombre->palette().color(QPalette::Base), amarillo);
  EXPECT_EQ(codigo->palette().color(QPalette::Base), blanco);

  codigo->clear();
  // "020" counts as 20, so the province is compared as a number. With no code left, the name is
  // cleared.
  provincia->setText("020");
  EXPECT_TRUE(HabilitarMunicipio(&ventana));
  EXPECT_EQ(nombre->text(), "");

  // For another province, or none, the roles swap: the code is cleared and disabled and the name
  // is typed by hand. "2" shows that the start of "20" is not enough. Both texts are set again on
  // each pass, so that the clearing of one and the keeping of the other are seen each time.
  for (const char* otra : {"48", "", "2"}) {
    provincia->setText(otra);
    codigo->setText("07");
    nombre->setText("BILBAO");
    EXPECT_FALSE(HabilitarMunicipio(&ventana)) << otra;
    EXPECT_EQ(codigo->text(), "");
    EXPECT_EQ(nombre->text(), "BILBAO");
    EXPECT_TRUE(nombre->isEnabled());
    EXPECT_FALSE(codigo->isEnabled());
    EXPECT_FALSE(boton->isEnabled());
    EXPECT_EQ(nombre->palette().color(QPalette::Base), blanco);
    EXPECT_EQ(codigo->palette().color(QPalette::Base), amarillo);
  }
}

}  // namespace
