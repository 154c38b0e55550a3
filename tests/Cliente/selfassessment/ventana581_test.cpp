#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>

#include "BasesAutoliquidacion.h"
#include "Modal.h"
#include "Usuario.h"
#include "binding/AsignarCampo.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "selfassessment/581/cZuno581.h"
#include "selfassessment/VentanaAutoliquidacion.h"
#include "servicios/Periodos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "ventanas/Errores.h"
#include "ventanas/frmZunoListaErrores.h"

using plataforma::Variant;

namespace {

// A 581 return of the declarant's, opened from the list of returns as a user
// opens it, inside the main window.
struct Ventana581 : ::testing::Test {
  BasesAutoliquidacion bases;
  MDIZuno principal;

  Ventana581() {
    principal.show();
    Habilitar_menu();
  }

  Long nueva(const char* admcom = "20") { return bases.cabecera("581", 2013, "1", "01", "S", admcom); }

  // A return stored by the program: line 1 "1.1" base 1.000,00, line 2 "2.1"
  // base 10,00, deduction 1 under "1.1" with heading 1 and 50,00.
  Long guardada() {
    const Long secdec = nueva();
    AbrirRegistro(g581(), secdec, 2013, DameStringPeriodo(1, 1), "S", "20");
    const std::pair<const char*, const char*> campos[] = {
        {"EPI1", "1.1"}, {"BASEIMP1", "100000"}, {"EPI2", "2.1"}, {"BASEIMP2", "1000"},
        {"DEDEPI1", "1.1"}, {"DEDCON1", "1 - proyectos pilotos (biocarburantes)"}, {"DEDCUO1", "5000"},
    };
    Asignar(g581(), "Tipo1", 431920000.0);
    Asignar(g581(), "Tipo2", 330000000.0);
    for (const auto& [tag, valor] : campos) AsignarCampoAutoliq(15, QString::fromLatin1(tag), QString::fromUtf8(valor));
    Leer(g581(), "GuardarDeclaracion");
    return secdec;
  }

  // Opens the list of returns afresh, selects the return and clicks "Datos".
  VentanaAutoliquidacion* abrir(Long secdec) {
    if (frmZunoListaDeclaraciones* abierta = frmZunoListaDeclaraciones::abierta()) {
      abierta->Descargar();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::Abrir();
    elegir(lista->formulario().control<QTreeWidget>(u"lsvDeclaraciones"), QString::number(secdec));
    pulsar(lista->formulario().control(u"picDatos"));
    QApplication::processEvents();
    auto* w = VentanaZuno::abierta<VentanaAutoliquidacion>();
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
  template <class W = QWidget>
  static W* control(VentanaAutoliquidacion* w, const QString& nombre) {
    return w->formulario().control<W>(nombre);
  }
  static QString texto(VentanaAutoliquidacion* w, const QString& nombre) {
    QWidget* c = control(w, nombre);
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    return static_cast<QLineEdit*>(c)->text();
  }
  static QString n(const char* prefijo, int linea) { return QLatin1String(prefijo) + QString::number(linea); }
  // Clicks into a box, types its new text and leaves it with Tab.
  static void teclear(VentanaAutoliquidacion* w, const QString& caja, const QString& nuevo) {
    auto* c = control<QLineEdit>(w, caja);
    pulsar(c);
    escribir(c, nuevo);
    QTest::keyClick(c, Qt::Key_Tab);
  }
  // Clicks into a code cell and presses Delete.
  static void suprimir(VentanaAutoliquidacion* w, const QString& celda) {
    pulsar(control(w, celda));
    QTest::keyClick(control(w, celda), Qt::Key_Delete);
  }
  static void boton(VentanaAutoliquidacion* w, const char16_t* nombre) {
    pulsar(control(w, QString::fromUtf16(nombre)));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Variant columna(const char* nombre, Long secdec) {
    return bases.valor(
        QStringLiteral("select T17_%1 from T17_TIPOLOGIA15 where T17_SECDEC = %2").arg(QLatin1String(nombre)).arg(secdec));
  }
};

TEST_F(Ventana581, ANewReturnShowsItsHeaderAndKeepsItsBasesAndDeductionsClosed) {
  VentanaAutoliquidacion* w = abrir(nueva());
  ASSERT_TRUE(w);
  EXPECT_FALSE(frmZunoListaDeclaraciones::abierta());
  EXPECT_EQ(w->windowTitle(), "Modelo: 581");
  const std::pair<const char*, const char*> cabecera[] = {
      {"lblDNI", "11111111H"}, {"lblDec", "GARCÍA S.L."}, {"lblEjer", "2013"}, {"lblPer", "Enero"},
      {"lblCAE", "ES00020AB001X"}, {"lblAdmComValue", "20 - Diputación Foral de Lorvena"},
      {"lblTitDeducciones", "DEDUCCIONES DE LA CUOTA"}, {"lblCuota581Ing", "0,00"}, {"lblCuota581", ""},
      {"lblTipo581_1", ""},
  };
  for (const auto& [etiqueta, caption] : cabecera) EXPECT_EQ(texto(w, etiqueta), QString::fromUtf8(caption)) << etiqueta;
  for (int k = 1; k <= 7; ++k) {
    EXPECT_FALSE(control(w, n("cnuBL581_", k))->isEnabled()) << k;
    EXPECT_TRUE(control<QLineEdit>(w, n("txtEpigrafe581_", k))->isReadOnly());
  }
  for (int j = 1; j <= 21; ++j) {
    for (const char* c : {"txtDedEpi581_", "picDedEpi", "txtDedCon581_", "picDedCon", "cnuDC581_"})
      EXPECT_FALSE(control(w, n(c, j))->isEnabled()) << c << j;
  }
  boton(w, u"picCancelar");
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
}

TEST_F(Ventana581, AStoredReturnShowsItsLinesTakesBasesAndDeductionsAndDeleteEmptiesALine) {
  const Long secdec = guardada();
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  const std::pair<const char*, const char*> mostrado[] = {
      {"txtEpigrafe581_1", "1.1"}, {"lblCon581_1", "Epígrafe 1.1"}, {"lblTipo581_1", "431,920000"},
      {"cnuBL581_1", "1.000,00"}, {"cnuCuota581_1", "431.920,00"}, {"txtEpigrafe581_2", "2.1"},
      {"cnuCuota581_2", "3.300,00"}, {"lblTipo581_3", ""}, {"txtDedEpi581_1", "1.1"},
      {"txtDedCon581_1", "1 - PROYECTOS PILOTOS (BIOCARBURANTES)"}, {"cnuDC581_1", "50,00"},
      {"lblCuota581", "435.220,00"}, {"lblCuotaDed581", "50,00"}, {"lblCuota581Ing", "435.170,00"},
  };
  for (const auto& [caja, valor] : mostrado) EXPECT_EQ(texto(w, caja), QString::fromUtf8(valor)) << caja;
  EXPECT_TRUE(control(w, "cnuBL581_2")->isEnabled());
  EXPECT_FALSE(control(w, "cnuBL581_3")->isEnabled());
  EXPECT_TRUE(control(w, "cnuDC581_1")->isEnabled());
  EXPECT_FALSE(control(w, "cnuDC581_2")->isEnabled()) << "no epigraph, no heading";
  EXPECT_TRUE(control(w, "txtDedEpi581_2")->isEnabled()) << "a tax line has a quota";
  EXPECT_FALSE(g581().Modificado());

  teclear(w, "cnuBL581_2", "20");
  EXPECT_EQ(texto(w, "cnuCuota581_2"), "6.600,00");
  teclear(w, "cnuDC581_1", "100");
  EXPECT_EQ(texto(w, "lblCuota581"), "438.520,00");
  EXPECT_EQ(texto(w, "lblCuotaDed581"), "100,00");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "438.420,00");
  EXPECT_TRUE(g581().Modificado());

  // Delete in a deduction's epigraph empties the deduction; in a tax line's, the line.
  suprimir(w, "txtDedEpi581_1");
  EXPECT_EQ(texto(w, "txtDedEpi581_1"), "");
  EXPECT_EQ(texto(w, "txtDedCon581_1"), "");
  EXPECT_EQ(texto(w, "cnuDC581_1"), "");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "438.520,00");
  suprimir(w, "txtEpigrafe581_2");
  for (const char* caja : {"txtEpigrafe581_2", "lblCon581_2", "cnuBL581_2", "cnuCuota581_2", "lblTipo581_2"})
    EXPECT_EQ(texto(w, caja), "") << caja;
  EXPECT_FALSE(control(w, "cnuBL581_2")->isEnabled());
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "431.920,00");
  QTest::keyClick(control(w, "txtEpigrafe581_1"), Qt::Key_Backspace);
  EXPECT_EQ(texto(w, "txtEpigrafe581_1"), "1.1") << "a cell takes no typing";

  boton(w, u"picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<VentanaAutoliquidacion>());
  ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
  EXPECT_EQ(columna("CODEPI1", secdec).toString(), "1.1");
  EXPECT_EQ(columna("CODEPI2", secdec).toString(), " ");
  EXPECT_EQ(columna("DEDCUO1", secdec).toDouble(), 0);
  EXPECT_EQ(columna("CUOTA", secdec).toDouble(), 43192000);
  EXPECT_EQ(bases.valor(QStringLiteral("select T02_IMPFIN from T02_DECLARACIONES where T02_SECDEC = %1").arg(secdec))
                .toDouble(),
            43192000);
  w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "cnuBL581_1"), "1.000,00");
  EXPECT_EQ(texto(w, "txtEpigrafe581_2"), "");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "431.920,00");
}

// The lines of the next validation-error list, which is then closed with its button.
QStringList erroresMostrados(const std::function<void()>& accion) {
  QStringList lineas;
  AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* w) {
    lineas = textos(w->formulario().control<QTreeWidget>(u"lstListaErrores"));
    pulsar(w->formulario().control(u"picAceptar"));
  });
  accion();
  return lineas;
}

TEST_F(Ventana581, AReturnWithErrorsIsNotSavedAndStaysOpenAsTyped) {
  const Long secdec = guardada();
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuDC581_1", "500000");
  EXPECT_EQ(texto(w, "lblCuota581Ing"), "-64.780,00");
  const QStringList errores = erroresMostrados([&] { boton(w, u"picGuardar"); });
  EXPECT_EQ(errores.join(u' '), "1- La cuota líquida a ingresar no puede ser negativa");
  ASSERT_EQ(VentanaZuno::abierta<VentanaAutoliquidacion>(), w);
  EXPECT_EQ(texto(w, "cnuDC581_1"), "500.000,00");
  EXPECT_TRUE(g581().Modificado());
  EXPECT_EQ(columna("DEDCUO1", secdec).toDouble(), 5000);
}

// A stored row with a Null column: the error is reported and no window opens.
TEST_F(Ventana581, AReturnThatCannotBeLoadedIsReportedAndNothingOpens) {
  const Long secdec = nueva();
  bases.ejecutar(
      {QStringLiteral("insert into T17_TIPOLOGIA15 (T17_SECDEC, T17_CODEPI1) values (%1, '1.1')").arg(secdec)});
  QString informe;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
    informe = e->formulario().control<QLineEdit>(u"txtError(1)")->text();
    pulsar(e->formulario().control(u"cmdAceptar"));
  });
  EXPECT_FALSE(abrir(secdec));
  EXPECT_FALSE(informe.isEmpty());
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
}

TEST_F(Ventana581, InBasqueTheCaptionsHeadingsAndDescriptionsAreTheBasqueOnes) {
  const Long secdec = guardada();
  contexto().BaseIdioma = 1000;
  VentanaAutoliquidacion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Eredua: 581");
  EXPECT_EQ(texto(w, "lblAdmComValue"), "20 - Lorvenako Foru Aldundia");
  EXPECT_EQ(texto(w, "lblAdmCom"), "Adm. Eskuduna");
  EXPECT_EQ(texto(w, "lblDedCon"), "Kontzeptua");
  EXPECT_EQ(texto(w, "lblCon581_1"), "1.1 epigrafea");
  EXPECT_EQ(texto(w, "lblTitDeducciones"), "KUOTAKO KENKARIAK");
  EXPECT_EQ(texto(w, "txtDedCon581_1"), "1 - PROIEKTU AITZINDARIAK (BIOKARBURANTEAK)");
}

}  // namespace
