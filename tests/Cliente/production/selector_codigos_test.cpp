#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "BasesDePrueba.h"
#include "VentanasModales.h"
#include "production/picker/SelectorCodigos.h"
#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Formulario.h"
#include "ventanas/Listas.h"
#include "ventanas/Selector.h"

namespace {

const QString Rectificado =
    "Alcohol etílico sin desnaturalizar de grado igual o superior a 96 % vol. (alcohol rectificado)";
const QString Zuzendua =
    "96 % vol.-ko edo gehiagoko gradua duen alkohol etiliko desnaturalizatu gabea (alkohol zuzendua)";

// A cut description: its first part and what goes on the continuation row.
struct Corte {
  QString descripcion, primera, resto;
};

TEST(PartirDescripcion, CutsOnceAtTheLastBlankOfTheFirstFifty) {
  const QString cuarenta(40, u'a'), cincuenta(50, u'b'), sesenta(60, u'c');
  const QString larga = QString(46, u'd') + " " + QString(83, u'e');  // 130, its last blank at 47
  const Corte casos[] = {
      {"Alcohol y destilados empleados como materia prima", "Alcohol y destilados empleados como materia prima", ""},
      {QString(29, u'x') + " " + QString(20, u'y'), QString(29, u'x') + " ", QString(20, u'y')},  // 50, blank at 30
      {QString(49, u'z') + " ", QString(49, u'z') + " ", ""},  // its only blank is the 50th
      {sesenta, sesenta.left(50), sesenta.mid(50)},
      {larga, larga.left(47), larga.mid(47)},
      {cuarenta + " " + QString(9, u'f') + "     ", cuarenta + " ", QString(9, u'f') + "     "},
      {cincuenta + "   ", cincuenta, ""},  // only blanks after the cut
      {Rectificado, "Alcohol etílico sin desnaturalizar de grado igual ",
       "o superior a 96 % vol. (alcohol rectificado)"},
  };
  for (const Corte& c : casos) {
    const auto [primera, resto] = PartirDescripcion(c.descripcion);
    EXPECT_EQ(primera, c.primera) << c.descripcion.toStdString();
    EXPECT_EQ(resto, c.resto) << c.descripcion.toStdString();
  }
}

// A page of three columns, each a key box, its button and a first amount
// box, beside a pick list, over a read database with codes of 554 and 555.
class PaginaConCodigos : public ::testing::Test {
 protected:
  void SetUp() override {
    bases.ejecutar(
        bases.lec,
        {
            "CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), T06_NOMC TEXT(255), "
            "T06_NOME TEXT(255), T06_GRADO TEXT(1))",
            "insert into T06_TIPOS3 values ('554', 'MA', '3', 'Alcohol totalmente desnaturalizado', "
            "'Alkohol guztiz desnaturalizatua', 'N')",
            "insert into T06_TIPOS3 values ('554', 'MA', '1', '" + Rectificado + "', '" + Zuzendua + "', 'N')",
            "insert into T06_TIPOS3 values ('554', 'MA', '6', 'Otros productos alcohólicos', "
            "'Beste produktu alkoholdun batzuk', 'N')",
            "insert into T06_TIPOS3 values ('554', 'PM', '1', 'Melazas', 'Melazak', 'N')",
            "insert into T06_TIPOS3 values ('554', 'PM', '2', 'Cereales', 'Zerealak', 'N')",
            "insert into T06_TIPOS3 values ('555', 'MA', '9', 'De otro modelo', 'Beste eredu batena', 'N')",
            "insert into T06_TIPOS3 values ('555', 'PE', '7', '" + Rectificado + "', '" + Zuzendua + "', 'N')",
            "insert into T06_TIPOS3 values ('555', 'PM', '1', 'Melazas', 'Melazak', 'N')",
        });
    contexto().RutaMdbLec = bases.lec;
    contexto().RutaMdbMod = bases.mod;
    pagina.setObjectName("ctrPrueba");
    pagina.resize(Pixeles(11535), Pixeles(6690));
    for (int n = 1; n <= 3; ++n) {
      const int x = Pixeles(n == 3 ? 9945 : 2790 + 1440 * (n - 1));
      auto* clave = new QLineEdit(&pagina);
      clave->setObjectName(QString("txtMA_CLAVE%1").arg(n));
      clave->setGeometry(x, Pixeles(510), Pixeles(1440), Pixeles(375));
      auto* boton = new CajaImagen(&pagina);
      boton->setObjectName(QString("picMA_CLAVE%1").arg(n));
      boton->setGeometry(x + Pixeles(1200), Pixeles(540), Pixeles(225), Pixeles(195));
      auto* primera = new QLineEdit(&pagina);
      primera->setObjectName(QString("cnuMA_EXINI%1").arg(n));
      primera->setGeometry(x, Pixeles(870), Pixeles(1440), Pixeles(375));
      columnas.push_back({clave, boton, primera});
    }
    lista = static_cast<Selector*>(tipo::Selector(&pagina));
    lista->setObjectName("lsvMA_CLAVE");
    lista->resize(10, Pixeles(3855));
  }
  void TearDown() override { contexto().BaseIdioma = 0; }

  // The alcohol movement of 554 ("MA"), its raw materials ("PM") or those of 555 ("PM PE").
  SelectorCodigos& selector(const QString& codigos = "MA") {
    static constexpr const char* movimiento[] = {"MA"};
    static constexpr const char* materias[] = {"PM"};
    static constexpr const char* materias555[] = {"PM", "PE"};
    if (codigos == "MA") ajustes = {"554", movimiento, true, 208, 207};
    else if (codigos == "PM") ajustes = {"554", materias};
    else ajustes = {"555", materias555, true};
    selector_ = std::make_unique<SelectorCodigos>(lista, ajustes, columnas);
    selector_->Rellenar();
    pagina.show();
    pagina.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&pagina));
    return *selector_;
  }
  QStringList columna(int c) const {
    QStringList textos;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) textos << lista->topLevelItem(i)->text(c);
    return textos;
  }
  // The key of every row, in order.
  QStringList claves() const {
    QStringList todas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) todas << Clave(lista->topLevelItem(i));
    return todas;
  }
  QPoint centroDe(int fila) const { return lista->visualItemRect(lista->topLevelItem(fila)).center(); }
  void clic(int fila) { QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centroDe(fila)); }
  QLineEdit* clave(int n) const { return columnas[n - 1].clave; }

  BasesDePrueba bases;
  QWidget pagina;
  std::vector<ColumnaCodigo> columnas;
  Selector* lista = nullptr;
  ListaCodigos ajustes{};
  std::unique_ptr<SelectorCodigos> selector_;
};

TEST_F(PaginaConCodigos, ListWithContinuationRowsOfTheModelsKindInBothLanguages) {
  selector();
  ASSERT_EQ(lista->columnCount(), 2);
  for (int c = 0; c < lista->columnCount(); ++c) EXPECT_FALSE(lista->isColumnHidden(c)) << c;
  EXPECT_EQ(lista->columnWidth(0), Pixeles(500));
  EXPECT_EQ(lista->columnWidth(1), Pixeles(5000));
  EXPECT_EQ(lista->headerItem()->text(1), "Descripción");
  // Code 1's long description goes on over a continuation row that shows no code and carries it as its key.
  EXPECT_EQ(claves(), QStringList({"1", "1", "3", "6"}));
  EXPECT_EQ(columna(0), QStringList({"1", "", "3", "6"}));
  EXPECT_EQ(columna(1), QStringList({"Alcohol etílico sin desnaturalizar de grado igual ",
                                     "o superior a 96 % vol. (alcohol rectificado)",
                                     "Alcohol totalmente desnaturalizado", "Otros productos alcohólicos"}));
  contexto().BaseIdioma = 1000;
  selector();
  EXPECT_EQ(lista->headerItem()->text(1), "Descripción");  // the same in both languages
  EXPECT_EQ(columna(0), QStringList({"1", "", "3", "6"}));
  EXPECT_EQ(columna(1), QStringList({"96 % vol.-ko edo gehiagoko gradua duen alkohol ",
                                     "etiliko desnaturalizatu gabea (alkohol zuzendua)",
                                     "Alkohol guztiz desnaturalizatua", "Beste produktu alkoholdun batzuk"}));
}

TEST_F(PaginaConCodigos, TwoColumnListOfRawMaterials) {
  selector("PM");
  EXPECT_EQ(lista->columnCount(), 2);
  EXPECT_EQ(columna(0), QStringList({"1", "2"}));
  EXPECT_EQ(columna(1), QStringList({"Melazas", "Cereales"}));
}

TEST_F(PaginaConCodigos, OpensAtTheButtonAndToTheLeftWhereItWouldNotFit) {
  selector();
  QTest::mouseClick(clave(1), Qt::LeftButton);
  ASSERT_TRUE(lista->isVisible());
  EXPECT_EQ(lista->pos(), columnas[0].boton->pos());
  EXPECT_EQ(lista->servido(), "txtMA_CLAVE1");
  EXPECT_EQ(lista->seleccionada(), "1");
  EXPECT_EQ(QApplication::focusWidget(), lista);
  QTest::keyClick(lista, Qt::Key_Escape);  // Escape gives the button the focus
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), columnas[0].boton);
  QTest::keyClick(columnas[2].boton, Qt::Key_Return);  // Enter on the last button
  ASSERT_TRUE(lista->isVisible());
  EXPECT_EQ(lista->x() + lista->width(), columnas[2].boton->x());
  EXPECT_EQ(lista->servido(), "txtMA_CLAVE3");
}

TEST_F(PaginaConCodigos, AClickOnAnyRowOfAnEntryPicksItsCodeAndTheFocusGoesToTheColumn) {
  SelectorCodigos& s = selector();
  QSignalSpy elegidas(&s, &SelectorCodigos::elegida);
  QTest::mouseClick(columnas[1].boton, Qt::LeftButton);
  clic(1);  // the continuation row of code 1
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(clave(2)->text(), "1");
  ASSERT_EQ(elegidas.size(), 1);
  EXPECT_EQ(elegidas[0][0].toInt(), 2);
  EXPECT_EQ(QApplication::focusWidget(), columnas[1].primera);
  QTest::mouseClick(clave(1), Qt::LeftButton);
  clic(3);  // an entry of one row
  EXPECT_EQ(clave(1)->text(), "6");
  EXPECT_EQ(elegidas.size(), 2);
  EXPECT_EQ(QApplication::focusWidget(), columnas[0].primera);
  // Enter picks too.
  columnas[1].boton->setFocus();
  QTest::keyClick(columnas[1].boton, Qt::Key_Return);
  QTest::keyClick(lista, Qt::Key_Down);
  QTest::keyClick(lista, Qt::Key_Down);
  QTest::keyClick(lista, Qt::Key_Return);
  EXPECT_EQ(clave(2)->text(), "3");
  EXPECT_EQ(elegidas.size(), 3);
}

// A list without headings that, closed without a pick, leads to the column's
// first amount box while it takes input; without, Escape leads to the button.
TEST_F(PaginaConCodigos, AListThatClosesOnTheFirstAmountBox) {
  static constexpr CodigoFijo fijos[] = {{"OC", 361}, {"CV", 362}};
  ajustes = {"555", {}, true, 343, 344, 5000, 0, fijos, false, true};
  SelectorCodigos s(lista, ajustes, columnas);
  s.Rellenar();
  pagina.show();
  pagina.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pagina));
  EXPECT_TRUE(lista->isHeaderHidden());
  EXPECT_EQ(columna(0), QStringList({"OC", "CV"}));
  QTest::mouseClick(clave(1), Qt::LeftButton);
  QTest::keyClick(lista, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), columnas[0].primera);
  QTest::mouseClick(clave(2), Qt::LeftButton);
  ASSERT_TRUE(lista->isVisible());
  columnas[2].primera->setFocus(Qt::MouseFocusReason);  // the user leaves the list for another box
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), columnas[1].primera);
  columnas[0].primera->setEnabled(false);
  QTest::mouseClick(clave(1), Qt::LeftButton);
  QTest::keyClick(lista, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), columnas[0].boton);
}

// A code another column holds, clicked on a row of the list: the code, the row
// clicked and the row the list opens again on, with the page's message.
struct Rechazo {
  const char* lista;  // "MA": three columns; "PM": two; "PM PE" of 555: three
  const char* otra;
  int clicada, seleccionada, mensaje;
  std::vector<int> entrada;  // the rows of its entry, all selected
};

TEST_F(PaginaConCodigos, ACodeOfAnotherColumnIsRefusedAndTheListOpensAgainOnItsRow) {
  const Rechazo casos[] = {
      {"MA", " 6 ", 3, 3, 208, {3}},
      {"MA", "1", 1, 0, 208, {0, 1}},  // the continuation row: its entry's first row
      {"MA", "1", 0, 0, 208, {0, 1}},  // the entry's first row
      {"PM", "2", 1, 1, 343, {1}},
      {"PM PE", "7", 2, 1, 343, {1, 2}},  // a continuation row below another entry
  };
  EXPECT_EQ(CadenaIdioma(208), "Este epígrafe ya está siendo usado en la declaración");
  EXPECT_EQ(CadenaIdioma(343), "Esta clave ya está siendo usada en la declaración");
  for (const int idioma : {0, 1000}) {
    contexto().BaseIdioma = idioma;
    for (const Rechazo& c : casos) {
      SCOPED_TRACE(std::string(c.lista) + " " + c.otra + " " + std::to_string(idioma));
      SelectorCodigos& s = selector(QString(c.lista));
      QSignalSpy elegidas(&s, &SelectorCodigos::elegida);
      clave(1)->setText(c.otra);
      QTest::mouseClick(clave(3), Qt::LeftButton);
      Respuestas respuestas({1});
      clic(c.clicada);
      ASSERT_EQ(respuestas.textos, QStringList({CadenaIdioma(c.mensaje)}));
      EXPECT_TRUE(lista->isVisible());  // open again for another choice
      EXPECT_EQ(pagina.focusWidget(), lista);
      EXPECT_EQ(lista->servido(), "txtMA_CLAVE3");
      EXPECT_EQ(lista->indexOfTopLevelItem(lista->currentItem()), c.seleccionada);
      QList<QTreeWidgetItem*> entrada;
      for (const int fila : c.entrada) entrada << lista->topLevelItem(fila);
      EXPECT_EQ(lista->selectedItems(), entrada);
      EXPECT_EQ(clave(3)->text(), "");
      EXPECT_EQ(elegidas.size(), 0);
      pagina.activateWindow();  // the page active again after the message, the list keeps the focus
      ASSERT_TRUE(QTest::qWaitForWindowActive(&pagina));
      EXPECT_TRUE(lista->isVisible());
      EXPECT_EQ(QApplication::focusWidget(), lista);
      lista->cerrar();
    }
  }
  EXPECT_EQ(CadenaIdioma(208), "Dagoeneko, badago epigrafe hau, aitorpen honetan");  // in Basque now
}

// The code the column itself shows is refused as another column's is.
TEST_F(PaginaConCodigos, TheColumnsOwnCodeIsRefusedToo) {
  SelectorCodigos& s = selector("PM");
  QSignalSpy elegidas(&s, &SelectorCodigos::elegida);
  clave(2)->setText("2");
  QTest::mouseClick(clave(2), Qt::LeftButton);
  Respuestas respuestas({1});
  clic(1);
  ASSERT_EQ(respuestas.textos, QStringList({CadenaIdioma(343)}));
  EXPECT_TRUE(lista->isVisible());
  EXPECT_EQ(lista->seleccionada(), "2");
  EXPECT_EQ(clave(2)->text(), "2");
  EXPECT_EQ(elegidas.size(), 0);
}

// A letter no code begins with, then a key that closes the list without a
// pick: the focus is on the button of the column served, and the digits
// typed next go to that column's first box.
TEST_F(PaginaConCodigos, ClosedWithoutAPickTheFocusStaysInTheColumn) {
  selector("PM");
  for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape}) {
    SCOPED_TRACE(tecla);
    columnas[2].boton->setFocus();
    QTest::keyClick(columnas[2].boton, Qt::Key_Return);
    ASSERT_TRUE(lista->isVisible());
    QTest::keyClicks(lista, "E");
    EXPECT_EQ(lista->seleccionada(), "");
    QTest::keyClick(lista, tecla);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), columnas[2].boton);
    EXPECT_EQ(clave(3)->text(), "");
  }
  QTest::mouseClick(clave(3), Qt::LeftButton);
  QTest::mouseClick(columnas[0].primera, Qt::LeftButton);  // the user clicks another box
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), columnas[0].primera);
}

TEST_F(PaginaConCodigos, DeleteClearsAKey) {
  SelectorCodigos& s = selector();
  QSignalSpy vaciadas(&s, &SelectorCodigos::vaciada);
  clave(2)->setText("3");
  QTest::keyClick(clave(1), Qt::Key_Delete);  // an empty key: nothing
  EXPECT_EQ(vaciadas.size(), 0);
  columnas[1].boton->setFocus();
  QTest::keyClick(columnas[1].boton, Qt::Key_Delete);
  EXPECT_EQ(clave(2)->text(), "");
  ASSERT_EQ(vaciadas.size(), 1);
  EXPECT_EQ(vaciadas[0][0].toInt(), 2);
  EXPECT_TRUE(clave(2)->isReadOnly());
}

}  // namespace
