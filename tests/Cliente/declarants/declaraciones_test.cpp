#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <optional>

#include "BasesDeclarantes.h"
#include "CatalogoModelos.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "declarants/AperturaDeclaraciones.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/cZunoListaDeclaraciones.h"
#include "declarants/ctrNuevaDeclaracion.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "production/frmZunoProduccion.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "servicios/Periodos.h"
#include "ventanas/Errores.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

struct ListaDePrueba : ::testing::Test {
  BasesDeclarantes bases;
  Long declarante = bases.declarante("11111111H", "OTRO");
  // No return selected by an earlier test, whose code another return of these databases may hold.
  ListaDePrueba() { gListaDeclaraciones().SelCSDC = 0; }

  // A return header stored outside the program; answers its code.
  Long cabecera(const char* modelo, int ejercicio, const char* periodicidad, const char* periodo, int tipologia,
                double impfin = 0, const char* cae = nullptr) {
    bases.ejecutar({QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, "
                                   "T02_MODELO, T02_TIPOL, T02_IMPFIN, T02_CAE) values (%1, %2, '%3', '%4', '%5', "
                                   "%6, %7, %8)")
                        .arg(declarante)
                        .arg(ejercicio)
                        .arg(QLatin1String(periodicidad), QLatin1String(periodo), QLatin1String(modelo))
                        .arg(tipologia)
                        .arg(impfin)
                        .arg(cae ? QStringLiteral("'%1'").arg(QLatin1String(cae)) : QStringLiteral("NULL"))});
    return bases.valor("select max(T02_SECDEC) from T02_DECLARACIONES").toLong();
  }
  long cuenta(const QString& sql) { return bases.valor(sql).toLong(); }

  frmZunoListaDeclaraciones* abrir() {
    if (frmZunoListaDeclaraciones* w = frmZunoListaDeclaraciones::abierta()) {
      w->Descargar();
      QApplication::processEvents();
    }
    cZunoDeclarante& d = gDeclarante();
    d.escribir("CSDE", declarante);
    d.setModo(0);
    d.InicializaDatos();
    return frmZunoListaDeclaraciones::Abrir();
  }
  static QTreeWidget* lista(frmZunoListaDeclaraciones* w) { return w->formulario().control<QTreeWidget>(u"lsvDeclaraciones"); }
  static QWidget* control(frmZunoListaDeclaraciones* w, const char16_t* nombre) {
    return w->formulario().control(QStringView(nombre));
  }
  static QStringList fila(QTreeWidgetItem* e) {
    QStringList t;
    for (int i = 1; i <= 6; ++i) t << e->text(i);
    return t;
  }
};

// A model whose window the program does not have: its registration taken
// out while the test runs (every model of the catalogue has its window).
class SinVentana {
 public:
  explicit SinVentana(Long tipologia) {
    auto fila = std::find_if(registradas().begin(), registradas().end(),
                             [&](const VentanaModelo& v) { return v.tipologia == tipologia; });
    if (fila == registradas().end()) return;
    quitada_ = *fila;
    registradas().erase(fila);
  }
  ~SinVentana() {
    if (quitada_) registradas().push_back(*quitada_);
  }

 private:
  static std::vector<VentanaModelo>& registradas() { return contexto().global<std::vector<VentanaModelo>>(); }
  std::optional<VentanaModelo> quitada_;
};

// Column widths in pixels: 0, 900, 1400, 1500, 800, 1800, 1600, 0, 0 twips.
constexpr int AnchoColumnas = 0 + 60 + 93 + 100 + 53 + 120 + 107;

TEST_F(ListaDePrueba, TheReturnsShowInTheLibrarysOrderWithTheirColumns) {
  const Long trimestral = cabecera("561", 2010, "2", "03", 2, 123456);
  cabecera("553", 2010, "1", "01", 8, 777, "ES00020AC001M");
  cabecera("561", 2009, "2", "12", 2, 0, "C.A.R.");
  cabecera("561", 2010, "1", "02", 2, 5);
  frmZunoListaDeclaraciones* w = abrir();
  QTreeWidget* l = lista(w);
  ASSERT_EQ(l->topLevelItemCount(), 4);
  EXPECT_EQ(fila(l->topLevelItem(0)), (QStringList{"2010", "Enero", "Mensual", "553", " ", "ES00020AC001M"}));
  EXPECT_EQ(fila(l->topLevelItem(1)), (QStringList{"2009", "4º Trimestre", "Trimestral", "561", "0,00", "C.A.R."}));
  EXPECT_EQ(fila(l->topLevelItem(2)), (QStringList{"2010", "Febrero", "Mensual", "561", "0,05", " "}));
  EXPECT_EQ(fila(l->topLevelItem(3)), (QStringList{"2010", "1º Trimestre", "Trimestral", "561", "1.234,56", " "}));
  EXPECT_EQ(l->topLevelItem(3)->text(0), QString::number(trimestral));
  EXPECT_EQ(l->topLevelItem(3)->text(7), " ");
  EXPECT_EQ(l->topLevelItem(3)->text(8), " ");
  EXPECT_EQ(l->currentItem(), l->topLevelItem(3));
  for (int i : {0, 7, 8}) EXPECT_TRUE(l->isColumnHidden(i)) << i;
  EXPECT_EQ(l->width(), AnchoColumnas);
  EXPECT_EQ(l->topLevelItem(3)->textAlignment(5) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(w->formulario().control<QLabel>(u"lblEdCAE")->text(), "Editar CAE");
  for (const char16_t* boton : {u"picDatos", u"picEliminar", u"picImprimir", u"picEdCAE", u"picNueva"})
    EXPECT_TRUE(control(w, boton)->isEnabled());
  elegir(l, "553", 4);
  EXPECT_EQ(w->formulario().control<QLabel>(u"lblEdCAE")->text(), "Ed. Establ.");
  EXPECT_EQ(w->windowTitle(), "Lista de declaraciones");
}

// In Basque the edit button and the panel's excise-code captions are Basque; a
// loaded return's kind stays the kind, which opens its code box.
TEST_F(ListaDePrueba, InBasqueTheEditButtonAndTheExciseCodeCaptionsAreBasque) {
  contexto().BaseIdioma = 1000;
  cabecera("561", 2010, "2", "03", 2, 0, "ES00020AC001M");
  cabecera("553", 2010, "1", "01", 8, 0, "ES00020AC002M");
  bases.ejecutar({"update T02_DECLARACIONES set T02_TTA = '', T02_ADMCOM = '', T02_NESTAB = '', T02_DIRESTAB = ''"});
  frmZunoListaDeclaraciones* w = abrir();
  QTreeWidget* l = lista(w);
  const auto caption = [&w](const char16_t* nombre) { return w->formulario().control<QLabel>(QStringView(nombre))->text(); };
  elegir(l, "553", 4);
  EXPECT_EQ(caption(u"lblEdCAE"), "Ed. Establ.");
  elegir(l, "561", 4);
  EXPECT_EQ(caption(u"lblEdCAE"), "Editatu JEK");
  pulsar(control(w, u"picEdCAE"));
  const auto panel = [&w](const char* nombre) { return w->findChild<QWidget*>(QString::fromLatin1(nombre)); };
  EXPECT_EQ(static_cast<QLabel*>(panel("lblTipoCAE"))->text(), "JEK - CIE");
  EXPECT_EQ(static_cast<QLabel*>(panel("lblCAE"))->text(), "JEK - CIE");
  EXPECT_EQ(static_cast<QLineEdit*>(panel("txtTipoCAE"))->text(), "CAE - CIE");
  EXPECT_TRUE(panel("txtCAE")->isVisible());
  EXPECT_EQ(static_cast<QLineEdit*>(panel("txtCAE"))->text(), "ES00020AC001M");
  pulsar(panel("picCerrar"));
}

// The widest amount a return holds, 13 whole digits and its sign, shows whole.
TEST_F(ListaDePrueba, AThirteenDigitAmountShowsWholeInItsColumn) {
  const Long secdec = cabecera("561", 2010, "2", "03", 2);
  bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set T02_IMPFIN = -999999999999999 where T02_SECDEC = %1")
                      .arg(secdec)});
  QTreeWidget* l = lista(abrir());
  ASSERT_EQ(l->topLevelItemCount(), 1);
  const QString importe = l->topLevelItem(0)->text(5);
  EXPECT_EQ(importe, "-9.999.999.999.999,99");
  const int margen = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
  EXPECT_LE(l->fontMetrics().horizontalAdvance(importe) + margen, l->columnWidth(5));
}

// A header field that cannot be read marks its header as damaged, said
// when it is opened, while the good return beside it shows its amount: an
// amount that is no number the amount column shows (a text, whatever it
// reads as; infinities; a number too wide; none at all), a text holding a
// NUL, a blob where a text is declared, a text wider than its column. A
// production return has no amount of its own to damage.
TEST_F(ListaDePrueba, AFieldThatCannotBeReadMarksItsReturnAsDamaged) {
  struct Caso {
    const char* modelo;
    const char* columna;
    const char* valor;
    const char* muestra;  // the amount column
    const char* danado;   // the field named when it is opened
  } casos[] = {
      {"561", "T02_IMPFIN", "'12,5'", "DAÑADA", "importe"},
      {"561", "T02_IMPFIN", "9e999", "DAÑADA", "importe"},
      {"561", "T02_IMPFIN", "-9e999", "DAÑADA", "importe"},
      {"561", "T02_IMPFIN", "1e308", "DAÑADA", "importe"},
      {"561", "T02_IMPFIN", "NULL", "DAÑADA", "importe"},
      {"561", "T02_IMPFIN", "1000000000000000", "DAÑADA", "importe"},
      {"561", "T02_IMPFIN", "x'00ff'", "DAÑADA", "importe"},
      {"553", "T02_IMPFIN", "NULL", " ", nullptr},
      {"561", "T02_IMPFIN", "-999999999999999", "-9.999.999.999.999,99", nullptr},
      {"561", "T02_CAE", "'ES00' || char(0) || '20BB001A'", "DAÑADA", "CAE"},
      {"561", "T02_CAE", "'ES00020BB001A' || 'ES00020BB001A'", "DAÑADA", "CAE"},
      {"561", "T02_MODELO", "'56' || char(0) || '1'", "DAÑADA", "modelo"},
      {"561", "T02_TTA", "x'4e'", "DAÑADA", "TTA"},
      {"561", "T02_DIRESTAB", "replace(hex(zeroblob(150)), '0', 'x')", "DAÑADA", "domicilio del establecimiento"},
      // Numbers no return can hold, never read as others.
      {"561", "T02_EJER", "2147483647", "DAÑADA", "ejercicio"},
      {"580", "T02_EJER", "-2147483648", "DAÑADA", "ejercicio"},
      {"553", "T02_EJER", "32768", "DAÑADA", "ejercicio"},
      {"553", "T02_PERNUM", "'13'", "DAÑADA", "periodo"},
      {"553", "T02_PERDAD", "'3'", "DAÑADA", "periodicidad"},
      // Years outside the program's, 2003 to 2018, and a period its periodicity cannot hold.
      {"580", "T02_EJER", "-1", "DAÑADA", "ejercicio"},
      {"580", "T02_EJER", "0", "DAÑADA", "ejercicio"},
      {"561", "T02_EJER", "2002", "DAÑADA", "ejercicio"},
      {"553", "T02_EJER", "32767", "DAÑADA", "ejercicio"},
      {"553", "T02_PERNUM", "'05'", "DAÑADA", "periodo"},
      {"561", "T02_PERDAD", "'4'", "DAÑADA", "periodo"},
  };
  cabecera("561", 2009, "2", "12", 2, 123456);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.columna) + " = " + c.valor);
    const Long codigo = cabecera(c.modelo, 2010, "2", "03", catalogo::Diseno(QLatin1String(c.modelo), 2010)->tipologia);
    bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set %1 = %2 where T02_SECDEC = %3")
                        .arg(QLatin1String(c.columna), QLatin1String(c.valor))
                        .arg(codigo)});
    frmZunoListaDeclaraciones* w = abrir();
    QTreeWidget* l = lista(w);
    ASSERT_EQ(l->topLevelItemCount(), 2);
    ASSERT_TRUE(elegir(l, QString::number(codigo)));
    EXPECT_EQ(l->currentItem()->text(5), QString::fromUtf8(c.muestra));
    EXPECT_EQ(elemento(l, "2009", 1)->text(5), "1.234,56");
    // Neither opened nor printed.
    for (const char16_t* boton : {u"picDatos", u"picImprimir"}) {
      if (!c.danado) break;
      QString aviso;
      AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
        aviso = TextoDelMensaje(m);
        pulsar(m->formulario().control(u"picAceptar"));
      });
      pulsar(control(w, boton));
      EXPECT_EQ(aviso, QStringLiteral("La declaración seleccionada está dañada: no se puede leer su %1. No se puede "
                                      "abrir ni imprimir; puede eliminarla.")
                           .arg(QString::fromUtf8(c.danado)));
      EXPECT_EQ(frmZunoListaDeclaraciones::abierta(), w);
    }
    bases.ejecutar({QStringLiteral("delete from T02_DECLARACIONES where T02_SECDEC = %1").arg(codigo)});
  }
}

// A return whose code is past 32 bits is listed damaged with no code, and
// is neither opened, printed nor deleted as another return; the return after
// it is still selected as the one just made.
TEST_F(ListaDePrueba, AReturnCodePast32BitsIsMarkedAndNeverTakenForAnother) {
  const Long danada = cabecera("561", 2009, "2", "12", 2, 500);
  const Long buena = cabecera("561", 2010, "2", "03", 2, 123456);
  bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set T02_SECDEC = 4294967304 where T02_SECDEC = %1")
                      .arg(danada)});
  gListaDeclaraciones().SelCSDC = buena;
  frmZunoListaDeclaraciones* w = abrir();
  QTreeWidget* l = lista(w);
  ASSERT_EQ(l->topLevelItemCount(), 2);
  EXPECT_EQ(l->currentItem()->text(0), QString::number(buena));
  EXPECT_EQ(l->currentItem()->text(5), "1.234,56");
  QTreeWidgetItem* marcada = elemento(l, "2009", 1);
  ASSERT_TRUE(marcada);
  EXPECT_EQ(marcada->text(0), "");
  EXPECT_EQ(marcada->text(5), "DAÑADA");
  l->setCurrentItem(marcada);
  for (const char16_t* boton : {u"picDatos", u"picImprimir", u"picEliminar"}) {
    QString aviso;
    AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
      aviso = TextoDelMensaje(m);
      pulsar(m->formulario().control(u"picAceptar"));
    });
    pulsar(control(w, boton));
    EXPECT_EQ(aviso, "La declaración seleccionada está dañada: no se puede leer su código. No se puede abrir, "
                     "imprimir ni eliminar.");
    EXPECT_EQ(frmZunoListaDeclaraciones::abierta(), w);
    EXPECT_EQ(cuenta("select count(*) from T02_DECLARACIONES"), 2);
  }
}

TEST_F(ListaDePrueba, SeventeenReturnsWidenTheListForItsScrollBar) {
  for (int mes = 1; mes <= 12; ++mes) cabecera("564", 2007, "1", qPrintable(QString::asprintf("%02d", mes)), 5, 0, "X");
  for (int mes = 1; mes <= 4; ++mes) cabecera("564", 2008, "1", qPrintable(QString::asprintf("%02d", mes)), 5, 0, "X");
  EXPECT_EQ(lista(abrir())->width(), AnchoColumnas);
  cabecera("564", 2008, "1", "05", 5, 0, "X");
  frmZunoListaDeclaraciones* w = abrir();
  EXPECT_EQ(lista(w)->width(), AnchoColumnas + 16);
  EXPECT_EQ(control(w, u"picAtras")->x() + control(w, u"picAtras")->width(), lista(w)->x() + lista(w)->width());
}

TEST_F(ListaDePrueba, ADeclarantWithoutReturnsHasNothingToOpenPrintOrDelete) {
  frmZunoListaDeclaraciones* w = abrir();
  EXPECT_EQ(lista(w)->topLevelItemCount(), 0);
  EXPECT_EQ(lista(w)->width(), AnchoColumnas);
  for (const char16_t* boton : {u"picDatos", u"picEliminar", u"picImprimir", u"picEdCAE"})
    EXPECT_FALSE(control(w, boton)->isEnabled());
  EXPECT_TRUE(control(w, u"picNueva")->isEnabled());
  EXPECT_TRUE(control(w, u"picDeclarante")->isEnabled());
}

TEST_F(ListaDePrueba, DeletingAReturnAsksThenRemovesItsHeaderAndItsModelRow) {
  cabecera("561", 2009, "2", "12", 2);
  const Long codigo = cabecera("561", 2010, "2", "03", 2, 123456);
  bases.ejecutar({QStringLiteral("insert into T04_TIPOLOGIA2 (T04_SECDEC) values (%1)").arg(codigo)});
  frmZunoListaDeclaraciones* w = abrir();
  QString pregunta;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    pregunta = TextoDelMensaje(m);
    pulsar(m->formulario().control(u"picCancelar"));
  });
  pulsar(control(w, u"picEliminar"));
  EXPECT_EQ(pregunta, "¿Desea eliminar la declaración seleccionada?");
  EXPECT_EQ(cuenta("select count(*) from T02_DECLARACIONES"), 2);
  EXPECT_EQ(lista(w)->currentItem()->text(0), QString::number(codigo));

  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) { pulsar(m->formulario().control(u"picAceptar")); });
  QTest::keyClick(lista(w), Qt::Key_Delete);
  EXPECT_EQ(cuenta(QStringLiteral("select count(*) from T02_DECLARACIONES where T02_SECDEC = %1").arg(codigo)), 0);
  EXPECT_EQ(cuenta(QStringLiteral("select count(*) from T04_TIPOLOGIA2 where T04_SECDEC = %1").arg(codigo)), 0);
  EXPECT_EQ(cuenta("select count(*) from T02_DECLARACIONES"), 1);
  ASSERT_EQ(lista(w)->topLevelItemCount(), 1);
  EXPECT_EQ(lista(w)->currentItem(), lista(w)->topLevelItem(0));
}

TEST_F(ListaDePrueba, AFailedDeleteIsReportedAndTheReturnStays) {
  const Long codigo = cabecera("561", 2010, "2", "03", 2);
  bases.ejecutar({"drop table T04_TIPOLOGIA2"});
  frmZunoListaDeclaraciones* w = abrir();
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) { pulsar(m->formulario().control(u"picAceptar")); });
  QString informe;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
    informe = e->formulario().control<QLineEdit>(u"txtError(1)")->text();
    pulsar(e->formulario().control(u"cmdAceptar"));
  });
  pulsar(control(w, u"picEliminar"));
  EXPECT_EQ(informe, "frmZunoListaDeclaraciones.picEliminar_Click");
  EXPECT_EQ(cuenta(QStringLiteral("select count(*) from T02_DECLARACIONES where T02_SECDEC = %1").arg(codigo)), 1);
  EXPECT_EQ(frmZunoListaDeclaraciones::abierta(), w);
}

TEST_F(ListaDePrueba, AModelWithoutItsWindowSaysSoAndNothingElseHappens) {
  const SinVentana sinVentana(10);
  const Long codigo = cabecera("555", 2010, "2", "03", 10);
  frmZunoListaDeclaraciones* w = abrir();
  for (const char16_t* boton : {u"picDatos", u"picImprimir"}) {
    QString aviso;
    AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
      aviso = TextoDelMensaje(m);
      pulsar(m->formulario().control(u"picAceptar"));
    });
    pulsar(control(w, boton));
    QApplication::processEvents();
    EXPECT_EQ(aviso, "El modelo 555 todavía no se puede abrir en este programa.") << QString::fromUtf16(boton).toStdString();
    EXPECT_EQ(frmZunoListaDeclaraciones::abierta(), w);
    EXPECT_EQ(gListaDeclaraciones().SelCSDC, 0);
    EXPECT_EQ(lista(w)->currentItem()->text(0), QString::number(codigo));
  }
  EXPECT_EQ(BuscarVentana(catalogo::DeTipologia(10)), nullptr);
}

TEST_F(ListaDePrueba, TheReturnToReselectIsSelectedWithTheFocusFrameOnDatos) {
  const Long primera = cabecera("561", 2009, "2", "12", 2);
  cabecera("561", 2010, "2", "03", 2);
  gListaDeclaraciones().SelCSDC = primera;
  frmZunoListaDeclaraciones* w = abrir();
  EXPECT_EQ(lista(w)->currentItem()->text(0), QString::number(primera));
  EXPECT_EQ(gListaDeclaraciones().SelCSDC, 0);
  EXPECT_TRUE(control(w, u"shpBotonDatos")->isVisible());
  EXPECT_FALSE(control(w, u"shpBotonNueva")->isVisible());
}

TEST_F(ListaDePrueba, AModel564ReturnFromOctober2005WithoutCaeCannotBePrinted) {
  const Long septiembre = cabecera("564", 2005, "1", "09", 5);
  cabecera("564", 2005, "1", "10", 5);
  const Long primerDiseno = cabecera("564", 2006, "1", "01", 5);
  bases.ejecutar({QStringLiteral("insert into T07_TIPOLOGIA5 (T07_SECDEC) values (%1)").arg(primerDiseno)});
  frmZunoListaDeclaraciones* w = abrir();
  struct Caso {
    const char* periodo;
    const char* ejercicio;
    bool imprimir, editar;
  } casos[] = {{"Septiembre", "2005", true, true}, {"Octubre", "2005", false, true}, {"Enero", "2006", false, false}};
  for (const Caso& c : casos) {
    QTreeWidgetItem* e = nullptr;
    for (int i = 0; i < lista(w)->topLevelItemCount(); ++i)
      if (lista(w)->topLevelItem(i)->text(2) == c.periodo && lista(w)->topLevelItem(i)->text(1) == c.ejercicio)
        e = lista(w)->topLevelItem(i);
    ASSERT_TRUE(e) << c.periodo;
    elegir(lista(w), e->text(0));
    EXPECT_EQ(control(w, u"picImprimir")->isEnabled(), c.imprimir) << c.periodo;
    EXPECT_EQ(control(w, u"picEdCAE")->isEnabled(), c.editar) << c.periodo;
  }
  (void)septiembre;
}

TEST_F(ListaDePrueba, TheNewReturnPanelOpensFromNuevaAndTheReturnItSavedOpensThroughTheDispatch) {
  frmZunoListaDeclaraciones* w = abrir();
  auto* panel = w->findChild<QWidget*>("fraNuevaDeclaracion")->findChild<ctrNuevaDeclaracion*>();
  ASSERT_TRUE(panel);
  pulsar(control(w, u"picNueva"));
  EXPECT_TRUE(w->findChild<QWidget*>("txtEjercicio")->isVisible());
  EXPECT_FALSE(control(w, u"picDatos")->isEnabled());

  const SinVentana sinVentana(10);
  const Long codigo = cabecera("555", 2010, "2", "06", 10);
  QString aviso;
  AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* m) {
    aviso = TextoDelMensaje(m);
    pulsar(m->formulario().control(u"picAceptar"));
  });
  QMetaObject::invokeMethod(panel, "declaracionCreada", Q_ARG(plataforma::Long, codigo));
  EXPECT_EQ(aviso, "El modelo 555 todavía no se puede abrir en este programa.");
  EXPECT_EQ(frmZunoListaDeclaraciones::abierta(), w);
  ASSERT_TRUE(lista(w)->currentItem());
  EXPECT_EQ(lista(w)->currentItem()->text(0), QString::number(codigo));
}

TEST_F(ListaDePrueba, TheButtonsOfTheSelectedReturnFollowTheListAfterACreateAnEditAndADelete) {
  LimitesNuevasDeclaraciones() = {2003, 2018, 12};
  // The electricity rates the new return's window takes.
  bases.ejecutar(bases.lec, {"CREATE TABLE T04_TIPOS1 (T04_EJER INTEGER, T04_PER INTEGER, T04_TIPO DOUBLE, "
                             "T04_TIPO1 DOUBLE, T04_TIPO2 DOUBLE)",
                             "insert into T04_TIPOS1 values (2003, 1, 511270, 0, 0)"});
  frmZunoListaDeclaraciones* w = abrir();
  const auto habilitados = [&w] {
    QStringList encendidos;
    for (const char* boton : {"picDatos", "picEdCAE", "picEliminar", "picImprimir"})
      if (w->formulario().control(QString::fromLatin1(boton))->isEnabled()) encendidos << boton;
    return encendidos;
  };
  const QStringList todos = {"picDatos", "picEdCAE", "picEliminar", "picImprimir"};
  const auto panel = [&w](const char* nombre) { return w->findChild<QWidget*>(QString::fromLatin1(nombre)); };
  const auto aceptarPanel = [&] {
    pulsar(panel("picAceptar"));
    QApplication::processEvents();
  };
  // The return opens in its window; leaving it unchanged brings the list back.
  const auto volver = [&w] {
    if (auto* ventana = VentanaZuno::abierta<VentanaAutoliquidacion>()) {
      pulsar(ventana->formulario().control(u"picCancelar"));
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    w = frmZunoListaDeclaraciones::abierta();
    return w != nullptr;
  };
  EXPECT_EQ(habilitados(), QStringList());

  pulsar(control(w, u"picNueva"));
  QTest::keyClicks(panel("txtEjercicio"), "2010");
  pulsar(panel("picModelo"));
  ASSERT_TRUE(elegir(static_cast<QTreeWidget*>(panel("lsvModelo")), "560"));
  pulsar(panel("picPeriodo"));
  ASSERT_TRUE(elegir(static_cast<QTreeWidget*>(panel("lsvPeriodos")), "1º Trimestre"));
  pulsar(panel("picCAE"));
  ASSERT_TRUE(elegir(static_cast<QTreeWidget*>(panel("lsvCAE")), "C.A.R."));
  aceptarPanel();
  ASSERT_TRUE(volver());
  ASSERT_EQ(lista(w)->topLevelItemCount(), 1);
  EXPECT_EQ(fila(lista(w)->topLevelItem(0)).mid(0, 4), (QStringList{"2010", "1º Trimestre", "Trimestral", "560"}));
  ASSERT_EQ(habilitados(), todos);

  pulsar(control(w, u"picEdCAE"));
  EXPECT_EQ(habilitados(), QStringList());
  aceptarPanel();
  ASSERT_TRUE(volver());
  EXPECT_EQ(habilitados(), todos);

  AlAbrirse<frmZunoMsgBox>([](frmZunoMsgBox* m) { pulsar(m->formulario().control(u"picAceptar")); });
  pulsar(control(w, u"picEliminar"));
  EXPECT_EQ(lista(w)->topLevelItemCount(), 0);
  EXPECT_EQ(habilitados(), QStringList());
  EXPECT_TRUE(control(w, u"picNueva")->isEnabled());
}

TEST(DisenoApertura, TheLayoutOf564AndTheFiscalYearOf560ChooseTheRow) {
  BasesDeclarantes bases;
  struct Caso {
    const char* modelo;
    Long ejercicio;
    const char* periodo;
    Long estado;
    Long tipologia;
    const char* ventana = nullptr;  // the window of each layout of 560
  } casos[] = {
      {"560", 2008, "4º Trimestre", 1, 1, "frmZuno560"},
      {"560", 2009, "Enero", 1, 1, "frmZuno560_New2009"},
      {"560", 2013, "Diciembre", 1, 1, "frmZuno560_New2009"},
      {"560", 2014, "1º Trimestre", 1, 1, "frmZuno560_New2014"},
      {"560", 2014, "4º Trimestre", 1, 1, "frmZuno560_New2014"},
      {"560", 2015, "Anual", 1, 17, "frmZuno560_2015"},
      {"561", 2010, "Enero", 1, 2},
      {"564", 2005, "Septiembre", 1, 5},
      {"564", 2005, "Octubre", 1, 7},
      {"564", 2006, "Enero", 0, 7},
      {"553", 2009, "Enero", 1, 8},
      {"580", 2009, "Enero", 1, 14},
      {"999", 2009, "Enero", 1, -1},
  };
  for (const Caso& c : casos) {
    CabeceraDeclaracion cabecera;
    cabecera.Modelo = QString::fromLatin1(c.modelo);
    cabecera.Ejercicio = c.ejercicio;
    cabecera.Periodo = QString::fromUtf8(c.periodo);
    const catalogo::Modelo* diseno = DisenoApertura(cabecera, c.estado);
    EXPECT_EQ(diseno ? diseno->tipologia : SinTipologia, c.tipologia) << c.modelo << " " << c.ejercicio;
    if (c.ventana) {
      ASSERT_TRUE(diseno);
      EXPECT_EQ(diseno->ventana, QLatin1String(c.ventana)) << c.modelo << " " << c.ejercicio;
    }
  }
}

}  // namespace

// User data shows as the characters it holds, never as markup.
TEST_F(ListaDePrueba, ADeclarantNamedWithMarkupShowsThoseCharacters) {
  bases.ejecutar({QStringLiteral("update T01_DECLARANTES set T01_NOMB = '<H1>X</H1>' where T01_CSDE = %1").arg(declarante)});
  frmZunoListaDeclaraciones* w = abrir();
  auto* nombre = w->formulario().control<QLabel>(u"lblDec");
  EXPECT_EQ(nombre->text(), "<H1>X</H1>");
  EXPECT_EQ(nombre->textFormat(), Qt::PlainText);
  for (const QLabel* etiqueta : w->findChildren<QLabel*>()) {
    if (!etiqueta->text().isEmpty()) {
      EXPECT_EQ(etiqueta->textFormat(), Qt::PlainText) << etiqueta->objectName().toStdString();
    }
  }
}

// A key typed in an open list of the new-return panel goes through the text
// fields' filter to the list's search: a lower-case letter finds its capital,
// a character the filter drops moves nothing, and what was typed so far
// selects the first entry that begins with it.
TEST_F(ListaDePrueba, KeysTypedInTheNewReturnPanelsListsSearchThemThroughTheFieldsFilter) {
  LimitesNuevasDeclaraciones() = {2003, 2018, 12};
  frmZunoListaDeclaraciones* w = abrir();
  const auto panel = [&w](const char* nombre) { return w->findChild<QWidget*>(QString::fromLatin1(nombre)); };
  pulsar(control(w, u"picNueva"));
  QTest::keyClicks(panel("txtEjercicio"), "2010");
  pulsar(panel("picCAE"));
  auto* cae = static_cast<QTreeWidget*>(panel("lsvCAE"));
  ASSERT_TRUE(cae->isVisible());
  const QTreeWidgetItem* antes = cae->currentItem();
  QTest::keyClick(cae, '#');
  EXPECT_EQ(cae->currentItem(), antes);
  QTest::keyClick(cae, 'c');
  ASSERT_TRUE(cae->currentItem());
  EXPECT_EQ(cae->currentItem()->text(0), "C.A.R.");
  QTest::keyClick(cae, 'e');
  EXPECT_EQ(cae->currentItem()->text(0), "CENTRALIZADA");
  QTest::keyClick(cae, Qt::Key_Backspace);
  QTest::keyClick(cae, 'o');
  EXPECT_EQ(cae->currentItem()->text(0), "CODIGO CAE - CIE");
  QTest::keyClick(cae, Qt::Key_Escape);
  EXPECT_FALSE(cae->isVisible());
}

// The keys a user types in the new-return panel, sent where the focus is.
struct PanelTecleado : ListaDePrueba {
  frmZunoListaDeclaraciones* w = nullptr;
  SinModales sinPreguntas;

  // Opens the list, selects the return of that code in it (0: none), and opens the panel.
  void abrirPanel(Long seleccionada = 0) {
    LimitesNuevasDeclaraciones() = {2003, 2018, 12};
    w = abrir();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    if (seleccionada) {
      EXPECT_TRUE(elegir(lista(w), QString::number(seleccionada)));
    }
    pulsar(control(w, u"picNueva"));
  }
  QWidget* panel(const char* nombre) const { return w->findChild<QWidget*>(QString::fromLatin1(nombre)); }
  QString texto(const char* caja) const { return static_cast<QLineEdit*>(panel(caja))->text(); }
  static void teclear(const char* teclas) {
    for (const char* c = teclas; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
  }
  static void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
  // Accepts the panel with Return on its Aceptar.
  void aceptar() {
    ASSERT_EQ(QApplication::focusWidget(), panel("picAceptar"));
    tecla(Qt::Key_Return);
    QApplication::processEvents();
  }
  long nuevas(const char* modelo) {
    return cuenta(QStringLiteral("select count(*) from T02_DECLARACIONES where T02_MODELO = '%1'").arg(modelo));
  }
};

// Typed digits pick the model that begins with them, Tab and Return act on
// the panel alone, and Return on Aceptar opens the new return, never the one
// selected in the list behind the panel.
TEST_F(PanelTecleado, TheModelTypedIsTakenAndReturnOpensTheNewReturnOnly) {
  // The code lists the new return's pages read, empty.
  bases.ejecutar(bases.lec, {"CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), "
                             "T06_NOMC TEXT(255), T06_NOME TEXT(255), T06_GRADO TEXT(1))"});
  const Long otra = cabecera("561", 2016, "2", "03", 2);
  abrirPanel(otra);
  EXPECT_FALSE(lista(w)->isEnabled());
  EXPECT_EQ(texto("txtModelo"), "561");  // proposed after the last return
  pulsar(panel("txtModelo"));
  auto* modelos = static_cast<QTreeWidget*>(panel("lsvModelo"));
  ASSERT_TRUE(modelos->isVisible());
  EXPECT_EQ(modelos->geometry(), QRect(79, 106, 120, 60));  // below its box, to the button's end
  for (const char* entrada : {"560", "553", "555"}) {
    teclear("5");
    ASSERT_TRUE(modelos->currentItem());
    EXPECT_EQ(modelos->currentItem()->text(0), entrada);
  }
  tecla(Qt::Key_Tab);
  EXPECT_FALSE(modelos->isVisible());
  EXPECT_EQ(texto("txtModelo"), "555");
  EXPECT_EQ(QApplication::focusWidget(), panel("picPeriodo"));
  tecla(Qt::Key_Return);
  EXPECT_TRUE(panel("lsvPeriodos")->isVisible());
  EXPECT_EQ(panel("lsvPeriodos")->geometry(), QRect(79, 129, 120, 60));
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  teclear("1");
  tecla(Qt::Key_Return);
  EXPECT_EQ(texto("txtPeriodo"), "1º Trimestre");
  tecla(Qt::Key_Tab);
  teclear("CL MAYOR 1");
  tecla(Qt::Key_Tab);
  teclear("ES00020AC001M");
  tecla(Qt::Key_Tab);
  aceptar();
  ASSERT_EQ(nuevas("555"), 1);
  const Long nueva = bases.valor("select T02_SECDEC from T02_DECLARACIONES where T02_MODELO = '555'").toLong();
  EXPECT_EQ(bases.valor(QStringLiteral("select T02_CAE from T02_DECLARACIONES where T02_SECDEC = %1").arg(nueva))
                .toString(),
            "ES00020AC001M");
  EXPECT_TRUE(VentanaZuno::abierta<frmZunoProduccion>());
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>()) << "the 561 selected behind the panel opened";
  EXPECT_EQ(gListaDeclaraciones().SelCSDC, nueva);
}

// On the 564 panel the kind of excise code and the code are two boxes: the
// kind typed is picked in its list, which leaves the panel's buttons in
// sight, and the code typed next stays in its own box.
TEST_F(PanelTecleado, OnThe564PanelTheKindAndTheCodeTypedStayEachInItsBox) {
  // The rate the new return's window reads.
  bases.ejecutar(bases.lec, {"CREATE TABLE T05_TIPOS2 (T05_MOD TEXT(3), T05_EJER LONG, T05_PER LONG, "
                             "T05_EPIEXT TEXT(6), T05_TIPO DOUBLE, T05_GRADO TEXT(1), T05_NOMC TEXT(150), "
                             "T05_NOME TEXT(150))",
                             "insert into T05_TIPOS2 values ('564', 2005, 1, '1A', 302000, ' ', 'Producto 564 1A', "
                             "'564 1A produktua')"});
  abrirPanel();
  teclear("2010");
  tecla(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), panel("picModelo"));
  teclear("564");
  tecla(Qt::Key_Return);
  EXPECT_EQ(texto("txtModelo"), "564");
  tecla(Qt::Key_Tab);
  teclear("e");
  tecla(Qt::Key_Return);
  EXPECT_EQ(texto("txtPeriodo"), "Enero");
  tecla(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), panel("picCAE"));
  teclear("co");
  QWidget* tipos = panel("lsvCAE");
  ASSERT_TRUE(tipos->isVisible());
  // Below its box, over the buttons.
  EXPECT_EQ(tipos->geometry(), QRect(69, 216, 130, 60));
  EXPECT_EQ(tipos->y(), panel("txtTipoCAE")->geometry().bottom() + 1);
  tecla(Qt::Key_Return);
  EXPECT_EQ(texto("txtTipoCAE"), "CODIGO CAE - CIE");
  EXPECT_EQ(QApplication::focusWidget(), panel("txtCAE"));
  teclear("es00020ac001m");
  EXPECT_EQ(texto("txtCAE"), "ES00020AC001M");
  EXPECT_EQ(texto("txtTipoCAE"), "CODIGO CAE - CIE");
  tecla(Qt::Key_Tab);
  aceptar();
  ASSERT_EQ(nuevas("564"), 1);
  EXPECT_EQ(bases.valor("select T02_CAE from T02_DECLARACIONES where T02_MODELO = '564'").toString(), "ES00020AC001M");
  EXPECT_TRUE(VentanaZuno::abierta<VentanaAutoliquidacion>());
}

// A return code past 32 bits, in a header (the 553 2T whose final stocks the
// new 3T would carry over) or left in the table's counter by a deleted one:
// the next code cannot be held, so the new 553 3T typed in the panel is
// refused and told in the user's language, naming the damaged return. Nothing
// opens in its place (the 554 1T holds the code that 32 bits would cut the
// new one to), nothing is carried over, and the panel keeps what was typed.
TEST_F(ListaDePrueba, ANewReturnAfterACodePast32BitsIsRefusedAndOpensNoOther) {
  LimitesNuevasDeclaraciones() = {2003, 2018, 12};
  bases.ejecutar(bases.lec, {"CREATE TABLE T06_TIPOS3 (T06_MOD TEXT(3), T06_TIPO TEXT(2), T06_CODI TEXT(6), "
                             "T06_NOMC TEXT(255), T06_NOME TEXT(255), T06_GRADO TEXT(1))"});
  struct Caso {
    const char* que;
    bool borrada;
    int idioma;
    const char* periodo;  // the new return's, as the panel lists it
    const char* dicho;
  } casos[] = {
      {"the 2T carried over stored past 32 bits", false, 0, "3º Trimestre",
       "No se ha guardado la nueva declaración: recibiría el código 4294967299, que el programa no puede manejar, "
       "porque la declaración 553, 2010, 2º Trimestre tiene un código de más de 32 bits. No se ha cambiado nada."},
      {"the counter past 32 bits, its return deleted", true, 0, "3º Trimestre",
       "No se ha guardado la nueva declaración: recibiría el código 4294967299, que el programa no puede manejar, "
       "porque los códigos de las declaraciones ya han pasado de 32 bits. No se ha cambiado nada."},
      {"in Basque, the 2T carried over stored past 32 bits", false, 1000, "3. hiruhilekoa",
       "Aitorpen berria ez da gorde: 4294967299 kodea jasoko luke, programak erabili ezin duena, 553, 2010, 2. "
       "hiruhilekoa aitorpenak 32 bit baino gehiagoko kodea duelako. Ez da ezer aldatu."},
      {"in Basque, the counter past 32 bits, its return deleted", true, 1000, "3. hiruhilekoa",
       "Aitorpen berria ez da gorde: 4294967299 kodea jasoko luke, programak erabili ezin duena, aitorpenen kodeek "
       "32 bit gainditu dituztelako jada. Ez da ezer aldatu."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    contexto().BaseIdioma = c.idioma;
    bases.ejecutar({"delete from T02_DECLARACIONES", "delete from T10_TIPOLOGIA8",
                    "delete from sqlite_sequence where name = 'T02_DECLARACIONES'"});
    const Long anterior = cabecera("553", 2010, "2", "06", 8, 0, "ES00020AC001M");
    bases.ejecutar({QStringLiteral("insert into T10_TIPOLOGIA8 (T10_SECDEC, T10_EXFIN1) values (%1, 250)").arg(anterior)});
    const Long otra = cabecera("554", 2010, "2", "03", 9, 0, "ES00020AC001M");
    bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set T02_SECDEC = 3 where T02_SECDEC = %1").arg(otra),
                    QStringLiteral("update T02_DECLARACIONES set T02_SECDEC = 4294967298 where T02_SECDEC = %1")
                        .arg(anterior),
                    QStringLiteral("update T10_TIPOLOGIA8 set T10_SECDEC = 4294967298")});
    if (c.borrada)
      bases.ejecutar({"delete from T02_DECLARACIONES where T02_SECDEC = 4294967298", "delete from T10_TIPOLOGIA8",
                      "update sqlite_sequence set seq = 4294967298 where name = 'T02_DECLARACIONES'"});
    const long antes = cuenta("select count(*) from T02_DECLARACIONES");
    frmZunoListaDeclaraciones* w = abrir();
    pulsar(control(w, u"picNueva"));
    const auto panel = [&w](const char* nombre) { return w->findChild<QWidget*>(QString::fromLatin1(nombre)); };
    const auto caja = [&](const char* nombre) { return static_cast<QLineEdit*>(panel(nombre)); };
    escribir(caja("txtEjercicio"), "2010");
    pulsar(panel("picModelo"));
    ASSERT_TRUE(elegir(static_cast<QTreeWidget*>(panel("lsvModelo")), "553"));
    pulsar(panel("picPeriodo"));
    ASSERT_TRUE(elegir(static_cast<QTreeWidget*>(panel("lsvPeriodos")), c.periodo));
    escribir(caja("txtDomicilio"), "CL MAYOR 1");
    escribir(caja("txtCAE"), "ES00020AC001M");
    QString causa;
    AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
      causa = e->formulario().control<QPlainTextEdit>(u"txtCausa")->toPlainText();
      pulsar(e->formulario().control(u"cmdAceptar"));
    });
    pulsar(panel("picAceptar"));
    QApplication::processEvents();
    EXPECT_EQ(causa, QString::fromUtf8(c.dicho));
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    EXPECT_EQ(frmZunoListaDeclaraciones::abierta(), w);
    EXPECT_NE(gListaDeclaraciones().SelCSDC, 3);
    EXPECT_EQ(cuenta("select count(*) from T02_DECLARACIONES"), antes);
    EXPECT_EQ(cuenta("select count(*) from T02_DECLARACIONES where T02_SECDEC = 3 and T02_MODELO = '554' and "
                     "T02_PERNUM = '03'"),
              1);
    EXPECT_EQ(cuenta("select count(*) from T10_TIPOLOGIA8"), c.borrada ? 0 : 1);
    EXPECT_EQ(cuenta("select count(*) from T11_TIPOLOGIA9"), 0);
    // The panel keeps what was typed.
    EXPECT_TRUE(panel("txtEjercicio")->isVisible());
    EXPECT_EQ(caja("txtModelo")->text(), "553");
    EXPECT_EQ(caja("txtPeriodo")->text(), QString::fromUtf8(c.periodo));
    EXPECT_EQ(caja("txtCAE")->text(), "ES00020AC001M");
    pulsar(panel("picCerrar"));
  }
}

// A last return damaged in its fiscal year, period or periodicity stops no
// new return: "Nueva" opens the panel without a word, proposing the period
// after the latest return that can be read, and the new return is created.
// A year the program cannot hold or step is damage: never stepped into another.
TEST_F(PanelTecleado, ADamagedLastReturnStopsNoNewReturn) {
  // The electricity rates the new return's window takes.
  bases.ejecutar(bases.lec, {"CREATE TABLE T04_TIPOS1 (T04_EJER INTEGER, T04_PER INTEGER, T04_TIPO DOUBLE, "
                             "T04_TIPO1 DOUBLE, T04_TIPO2 DOUBLE)",
                             "insert into T04_TIPOS1 values (2010, 1, 511270, 0, 0)"});
  for (const char* danos : {"T02_PERNUM = 'x'", "T02_EJER = 'x'", "T02_PERDAD = 'x'", "T02_PERNUM = '13'",
                            "T02_PERDAD = '3'", "T02_EJER = 2147483647, T02_PERNUM = '12'",
                            "T02_EJER = 32768, T02_PERDAD = '4', T02_PERNUM = '12'", "T02_EJER = -2147483648",
                            "T02_EJER = -1", "T02_EJER = 0", "T02_EJER = 2002", "T02_EJER = 32767",
                            "T02_PERNUM = '05'"}) {
    SCOPED_TRACE(danos);
    bases.ejecutar({"delete from T02_DECLARACIONES"});
    cabecera("560", 2010, "2", "03", 1);
    const Long danada = cabecera("560", 2010, "2", "06", 1);
    bases.ejecutar({QStringLiteral("update T02_DECLARACIONES set %1 where T02_SECDEC = %2")
                        .arg(QLatin1String(danos))
                        .arg(danada)});
    abrirPanel();
    ASSERT_TRUE(panel("txtEjercicio")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), panel("txtEjercicio"));
    EXPECT_EQ(texto("txtEjercicio"), "2010");
    EXPECT_EQ(texto("txtModelo"), "560");
    EXPECT_EQ(texto("txtPeriodo"), "2º Trimestre");
    pulsar(panel("picCAE"));
    ASSERT_TRUE(elegir(static_cast<QTreeWidget*>(panel("lsvCAE")), "C.A.R."));
    pulsar(panel("picAceptar"));
    QApplication::processEvents();
    EXPECT_EQ(nuevas("560"), 3);
    auto* ventana = VentanaZuno::abierta<VentanaAutoliquidacion>();
    ASSERT_TRUE(ventana);
    pulsar(ventana->formulario().control(u"picCancelar"));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
