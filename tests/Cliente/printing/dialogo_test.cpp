/*
 * Exercises the print options dialog frmZunoImp by pressing its controls and typing in its date
 * box, then checks what reaches the stored options, the messages and the files on disk. The first
 * tests build the dialog directly; the later ones go through frmZunoImp::Imprimir, where a handler
 * registered with AlAbrirse works the dialog once it opens. Handlers, canned answers and file
 * choices must therefore exist before the call or press that needs them. The interface language,
 * the stored options and the program's printer are state outside the dialog, so each test sets up
 * what it depends on first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>

#include "Hojas.h"
#include "LecturaPdf.h"
#include "PixelesDistintos.h"
#include "VentanasModales.h"
#include "Teclas.h"
#include "Usuario.h"
#include "printing/NombreImpreso.h"
#include "printing/TrabajoImpresion.h"
#include "printing/frmZunoImp.h"
#include "servicios/Cadenas.h"
#include "servicios/Periodos.h"
#include "shell/MDIZuno.h"
#include "ventanas/Errores.h"
#include "selfassessment/562/cZuno562.h"

namespace {

// The dialog as a user finds it, in the language of `base` (0 Spanish, 1000 Basque).
struct Dialogo {
  explicit Dialogo(Integer base) : idioma(base) {
    d.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
  }
  QCheckBox* casilla(const char16_t* nombre) { return d.formulario().control<QCheckBox>(nombre); }
  QLineEdit* fecha() { return d.formulario().control<QLineEdit>(u"txtFechaPresentacion"); }
  QWidget* aceptar() { return d.formulario().control(u"picAceptar"); }
  // Declared before the dialog because members are built in this order and destroyed in reverse:
  // the language object exists during the whole life of the dialog, whose captions and date mask
  // depend on it.
  Idioma idioma;
  frmZunoImp d;
};

}  // namespace

// Each language gets a fresh dialog, walked from no copy ticked, through one and two, back to
// none. The date box and Aceptar must follow the number of ticked copies, not the last press
// alone.
TEST(DialogoImpresion, NoCopyChosenLeavesTheDateMaskedAndAceptarDisabledAndTodayIsProposedInTheLanguagesOrder) {
  BasesImpresion bases;
  for (const Integer base : {Integer{0}, Integer{1000}}) {
    Dialogo u(base);
    const bool castellano = base == 0;
    EXPECT_FALSE(u.casilla(u"chkEntBan")->isVisible());
    EXPECT_EQ(u.fecha()->text(), castellano ? "__/__/____" : "____/__/__");
    EXPECT_FALSE(u.fecha()->isEnabled());
    EXPECT_FALSE(u.aceptar()->isEnabled());
    EXPECT_FALSE(u.d.formulario().control(u"picOpcImp")->isEnabled());
    EXPECT_EQ(u.d.windowTitle(), castellano ? "Imprimir - Opciones " : "Inprimatu - Aukerak");
    pulsar(u.casilla(u"chkint"));
    const QString hoy = QDate::currentDate().toString(castellano ? u"dd/MM/yyyy" : u"yyyy/MM/dd");
    EXPECT_EQ(u.fecha()->text(), hoy);
    EXPECT_TRUE(u.fecha()->isEnabled());
    EXPECT_TRUE(u.aceptar()->isEnabled());
    // Checking another copy replaces a typed date by today's.
    escribir(u.fecha(), castellano ? "01/02/2016" : "2016/02/01");
    pulsar(u.casilla(u"chkBor"));
    EXPECT_EQ(u.fecha()->text(), hoy);
    // These two presses untick the boxes ticked above. With no copy left, the date box and Aceptar
    // must be disabled again.
    pulsar(u.casilla(u"chkBor"));
    pulsar(u.casilla(u"chkint"));
    EXPECT_FALSE(u.aceptar()->isEnabled());
    EXPECT_FALSE(u.fecha()->isEnabled());
  }
}

// The dialog opens on the draft's box, which shows its focus mark at once,
// ticked or not, as any box does once the focus reaches it.
TEST(DialogoImpresion, AFocusedCopyBoxShowsItsFocusMarkTickedOrNot) {
  BasesImpresion bases;
  Dialogo u(0);
  u.d.activateWindow();
  // Qt gives keyboard focus to widgets of the active window, so the focus checks mean nothing
  // until activation has happened.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&u.d));
  QCheckBox* borrador = u.casilla(u"chkBor");
  EXPECT_TRUE(borrador->hasFocus());
  for (QCheckBox* casilla : {borrador, u.casilla(u"chkint")})
    for (const bool marcada : {false, true}) {
      SCOPED_TRACE(casilla->objectName().toStdString() + (marcada ? " ticked" : ""));
      casilla->setChecked(marcada);
      casilla->setFocus(Qt::OtherFocusReason);
      const QImage conFoco = casilla->grab().toImage();
      // The date box is disabled while no copy is ticked and a disabled widget cannot take the
      // focus, so it is enabled by hand to draw the focus away from the check box.
      u.fecha()->setEnabled(true);
      u.fecha()->setFocus(Qt::OtherFocusReason);
      ASSERT_FALSE(casilla->hasFocus());
      // Both images show the box in the same ticked state, so the difference measured comes from
      // the focus alone.
      EXPECT_GT(PixelesDistintos(conFoco, casilla->grab().toImage()), 0.01);
      // Leaves the box unticked, so the draft's tick does not carry over into the passes for the
      // second box.
      casilla->setChecked(false);
    }
}

TEST(DialogoImpresion, ADateThatIsNoneOrEarlierThan2003IsRefusedWithItsMessageAndTheDialogStays) {
  BasesImpresion bases;
  struct Caso {
    Integer base;
    const char* fecha;
    const char* mensaje;
  };
  const char* incorrecta = "La Fecha de presentación introducida no es correcta";
  // The table separates two refusals. 30/02/2005, 31/04/2005 and 29/02/2100 are not real days
  // (2100 is divisible by 100 but not by 400, so it is no leap year), and 2004/02/29 is a real day
  // in the wrong order for Spanish. The untouched mask gets the "too early" message instead, in
  // line with the 0 that StringToLong returns for it in the next test.
  for (const Caso c : {Caso{0, "31/12/2002", "La Fecha de presentación no puede ser anterior al 01/01/2003"},
                       {0, "30/02/2005", incorrecta}, {0, "31/04/2005", incorrecta}, {0, "29/02/2100", incorrecta},
                       {0, "01/01/205", incorrecta}, {0, "2004/02/29", incorrecta}, {0, "hoy", incorrecta},
                       {0, "__/__/____", "La Fecha de presentación no puede ser anterior al 01/01/2003"},
                       {1000, "29/02/2004", "Aurkezpen data okerra da"},
                       {1000, "2002/12/31", "Aurkezpen data ezin da 2003/01/01\r\n baino lehenagokoa izan"}}) {
    Dialogo u(c.base);
    // A copy has to be ticked first: without one, the date box and Aceptar are disabled and the
    // date could be neither typed nor submitted.
    pulsar(u.casilla(u"chkadm"));
    escribir(u.fecha(), QString::fromUtf8(c.fecha));
    Respuestas respuestas({1});
    pulsar(u.aceptar());
    // Stops here if the count is wrong, since the next line indexes the first text.
    ASSERT_EQ(respuestas.textos.size(), 1) << c.fecha;
    // Carriage returns are dropped from both sides, so the two-line Basque message compares equal
    // with either style of line break.
    EXPECT_EQ(respuestas.textos[0].remove(u'\r').toStdString(), QString::fromUtf8(c.mensaje).remove(u'\r').toStdString())
        << c.fecha;
    EXPECT_TRUE(u.d.isVisible()) << c.fecha;
    // The refused text must stay in the box, for the user to correct it.
    EXPECT_EQ(u.fecha()->text(), QString::fromUtf8(c.fecha));
  }
}

TEST(DialogoImpresion, DateTextsAreReadInTheInterfaceLanguagesOrder) {
  struct Caso {
    Integer base;
    const char* texto;
    Long numero;
  };
  // A date becomes the number yyyymmdd: 29/02/2004 gives 2004 * 10000 + 2 * 100 + 29 = 20040229,
  // whichever order the language uses. The empty mask gives 0 and a text that is no date in the
  // current order gives -1, so callers must tell these two apart.
  for (const Caso c : {Caso{0, "29/02/2004", 20040229}, {0, "01/01/2003", 20030101}, {0, "29/02/2100", -1},
                       {0, "__/__/____", 0}, {1000, "2004/02/29", 20040229}, {1000, "29/02/2004", -1},
                       {1000, "____/__/__", 0}}) {
    contexto().BaseIdioma = c.base;
    EXPECT_EQ(frmZunoImp::StringToLong(QString::fromLatin1(c.texto)), c.numero) << c.texto;
    // Only real dates can make the round trip; 0 and -1 have no date text to return to.
    if (c.numero > 0) {
      EXPECT_EQ(frmZunoImp::LongToString(c.numero), QString::fromLatin1(c.texto));
    }
  }
  // The last row left the language at Basque; the formats below, and whatever runs later, expect
  // Spanish.
  contexto().BaseIdioma = 0;
  EXPECT_EQ(frmZunoImp::LongToString(0), "__/__/____");
  // 20050230 would be 30 February, which does not exist, so it is shown as the empty mask just as
  // 0 is.
  EXPECT_EQ(frmZunoImp::LongToString(20050230), "__/__/____");
  // With the second argument true the digits are read as ddmmyyyy: 26042017 splits into 26, 04 and
  // 2017.
  EXPECT_EQ(frmZunoImp::LongToString(26042017, true), "26/04/2017");
}

TEST(DialogoImpresion, AceptarStoresTheChoicesAndPrintsTheChosenCopiesOnceTheDialogHasGone) {
  Con562 bases;
  bases.opciones("cl562", g562());
  ImpresionAPdf salida("copia.pdf");
  const QString& pdf = salida.pdf;
  EleccionPdf eleccion({pdf});
  bool visto = false;
  // Registered before Imprimir because this handler is what fills in and closes the dialog. The
  // flag it sets proves that it ran, so the checks on the options cannot pass merely because they
  // already held those values.
  AlAbrirse<frmZunoImp>([&](frmZunoImp* d) {
    visto = true;
    pulsar(d->formulario().control(u"chkint"));
    escribir(d->formulario().control<QLineEdit>(u"txtFechaPresentacion"), "02/05/2017");
    pulsar(d->formulario().control(u"picAceptar"));
  });
  frmZunoImp::Imprimir(RutinaAutoLiq(), QStringLiteral("11111111H"));
  EXPECT_TRUE(visto);
  EXPECT_EQ(eleccion.avisos, QStringList{CadenaIdioma(455) + u'\n' + pdf});
  const cZunoImprimir& o = gImprimir();
  EXPECT_TRUE(o.Interesado);
  EXPECT_FALSE(o.Administracion || o.Borrador || o.EntBank);
  EXPECT_EQ(o.FechaPresentacion, "02/05/2017");
  QProcess texto;
  // Needs the external pdftotext program on the path; the "-" argument sends the extracted text to
  // standard output, where it is read after a wait of at most 30 seconds.
  texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  texto.waitForFinished(30000);
  const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
  EXPECT_TRUE(leido.contains("AITORTZAILEAREN ALEA")) << leido.toStdString();
  // The single date typed, 02/05/2017, must be printed in both orders, year first for Basque and
  // day first for Spanish.
  EXPECT_TRUE(leido.contains("2017/05/02an /// 02/05/2017")) << leido.toStdString();
  EXPECT_FALSE(leido.contains("ZIRRIBORROA"));
}

TEST(DialogoImpresion, CancellingTheDialogOrThePrinterSetUpPrintsNothingAndSaysNothing) {
  Con562 bases;
  cZunoImprimir& o = bases.opciones("cl562", g562());
  o.FechaPresentacion = QStringLiteral("01/01/2010");
  ImpresionAPdf salida("copia.pdf");
  const QString& pdf = salida.pdf;
  int ajustes = 0;
  AlAbrirse<frmZunoImp>([&](frmZunoImp* d) {
    pulsar(d->formulario().control(u"chkadm"));
    // The handler for the printer set-up is registered inside the one for the options dialog, just
    // before the press that opens it.
    AlAbrirse<QPrintDialog>([&](QPrintDialog* p) {
      ++ajustes;
      p->reject();
    });
    pulsar(d->formulario().control(u"picOpcImp"));
    EXPECT_TRUE(d->isVisible());
    // Space and Escape on each focused button neither press it, move the
    // focus nor change the dialog; a set-up they opened is counted and closed.
    {
      // Lives just for this block. If a key did open the set-up, it would be closed instead of
      // blocking the test, and the count checked at the end would rise above 1.
      SiSeAbre<QPrintDialog> otroAjuste([&](QPrintDialog* p) {
        ++ajustes;
        p->reject();
      });
      d->activateWindow();
      EXPECT_EQ(BotonesQueActuanSinEnter(d, [d](Qt::Key k) {
        // The key goes to the focused widget, as it would for a user, and to the dialog itself
        // when nothing has the focus, because keyClick needs a target.
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : d, k);
      }),
                QStringList());
    }
    pulsar(d->formulario().control(u"picCancelar"));
  });
  frmZunoImp::Imprimir(RutinaAutoLiq(), QStringLiteral("11111111H"));
  EXPECT_EQ(ajustes, 1);
  EXPECT_EQ(ImpresoraPrograma().outputFileName(), pdf);
  EXPECT_FALSE(QFile::exists(pdf));
  // Still the date stored before the dialog opened: whatever date the dialog showed after the tick
  // must not reach the options on Cancelar.
  EXPECT_EQ(o.FechaPresentacion, "01/01/2010");
  EXPECT_TRUE(o.Administracion);  // as it was: Cancelar leaves the options
}

// Enter on a focused button presses it: the printer set-up's "..." opens the
// file choice and the set-up stays; in a box Enter takes the default button,
// and the set-up closes, accepted.
TEST(DialogoImpresion, EnterOnThePrinterSetUpsFileButtonOpensTheFileChoice) {
  Con562 bases;
  MDIZuno principal;
  bases.opciones("cl562", g562());
  ImpresionAPdf salida("copia.pdf");
  EleccionPdf eleccion;
  // Sends Enter to the widget holding the focus after setFocus rather than to the control passed
  // in, so a control that hands its focus on to another widget is still tested as a user would
  // meet it.
  const auto enter = [](QPrintDialog* p, QWidget* control) {
    p->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(p));
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  };
  int aceptados = 0;
  AlAbrirse<frmZunoImp>([&](frmZunoImp* d) {
    pulsar(d->formulario().control(u"chkadm"));
    AlAbrirse<QPrintDialog>([&](QPrintDialog* p) {
      // A failed ASSERT returns from this lambda alone, which would leave the set-up open with
      // nobody to close it. The guard rejects it on every way out, unless it has already closed.
      const auto cerrar = qScopeGuard([p] {
        if (p->isVisible()) p->reject();
      });
      QToolButton* fichero = nullptr;
      // The button has no name to look up, so it is found by its "..." text; hidden or disabled
      // ones are passed over because Enter could not reach them.
      for (QToolButton* b : p->findChildren<QToolButton*>())
        if (b->text() == u"..." && b->isVisible() && b->isEnabled()) fichero = b;
      ASSERT_TRUE(fichero);
      enter(p, fichero);
      EXPECT_EQ(eleccion.propuestos.size(), 1);
      EXPECT_TRUE(p->isVisible());
      // The box of the file's name shows the file chosen; Enter there accepts the set-up.
      QLineEdit* nombre = nullptr;
      // The file name's box is recognised by its contents, the first proposed path. value(0)
      // returns an empty string instead of failing when nothing was proposed.
      for (QLineEdit* c : p->findChildren<QLineEdit*>())
        if (c->text() == eleccion.propuestos.value(0) && c->isVisible() && c->isEnabled()) nombre = c;
      ASSERT_TRUE(nombre);
      // A closed window alone does not tell acceptance from rejection; this count does.
      QObject::connect(p, &QDialog::accepted, [&] { ++aceptados; });
      enter(p, nombre);
      EXPECT_FALSE(p->isVisible());
    });
    pulsar(d->formulario().control(u"picOpcImp"));
    // The options dialog is cancelled after the set-up was accepted, so no file may exist at the
    // end: choosing where to print must not print.
    pulsar(d->formulario().control(u"picCancelar"));
  });
  frmZunoImp::Imprimir(RutinaAutoLiq(), QStringLiteral("11111111H"));
  EXPECT_EQ(aceptados, 1);
  EXPECT_EQ(eleccion.propuestos.size(), 1);
  EXPECT_FALSE(QFile::exists(salida.pdf));
}

TEST(DialogoImpresion, WithNoPrinterChosenTheFirstPrintOffersTheChoiceOrSaysSoPlainlyAndKeepsTheTickedCopies) {
  Con562 bases;
  bases.opciones("cl562", g562());
  ImpresionAPdf salida("elegido.pdf");
  // Both the output file and the printer name are cleared, since either could count as a choice.
  // The assertion below confirms that the test starts with no printer chosen.
  ImpresoraPrograma().setOutputFileName(QString());
  ImpresoraPrograma().setPrinterName(QString());
  ASSERT_FALSE(ImpresoraElegida());
  int informes = 0;
  // Watches for the error report window throughout both prints. It is closed if it appears, so the
  // test can finish, and the count must stay at 0.
  SiSeAbre<frmZunoGestErrores> informe([&](frmZunoGestErrores* e) {
    ++informes;
    e->reject();
  });
  int elecciones = 0;
  AlAbrirse<frmZunoImp>([&](frmZunoImp* d) {
    pulsar(d->formulario().control(u"chkadm"));
    pulsar(d->formulario().control(u"chkint"));
    const auto marcadas = [d] {
      return d->isVisible() && d->formulario().control<QCheckBox>(u"chkadm")->isChecked() &&
             d->formulario().control<QCheckBox>(u"chkint")->isChecked();
    };
    // The choice given up: the options stay as ticked.
    AlAbrirse<QPrintDialog>([&](QPrintDialog* p) {
      ++elecciones;
      // Printing to a file has to be on offer here, or a user with no printer would have nothing
      // to choose.
      EXPECT_TRUE(p->testOption(QAbstractPrintDialog::PrintToFile));
      p->reject();
    });
    pulsar(d->formulario().control(u"picAceptar"));
    EXPECT_TRUE(marcadas());
    // Accepted with nothing to print on: a plain message, the options stay.
    AlAbrirse<QPrintDialog>([&](QPrintDialog* p) {
      ++elecciones;
      // done closes the dialog with the accepted result without going through accept, so the
      // printer stays unset and the dialog's caller has to notice that itself.
      p->done(QDialog::Accepted);
    });
    Respuestas mensaje({1});
    pulsar(d->formulario().control(u"picAceptar"));
    ASSERT_EQ(mensaje.textos.size(), 1);
    EXPECT_EQ(mensaje.textos[0], CadenaIdioma(434));
    EXPECT_TRUE(marcadas());
    // A PDF file chosen: the copies print there, with no file choice after it.
    AlAbrirse<QPrintDialog>([&](QPrintDialog* p) {
      ++elecciones;
      p->printer()->setOutputFileName(salida.pdf);
      p->done(QDialog::Accepted);
    });
    pulsar(d->formulario().control(u"picAceptar"));
  });
  EleccionPdf eleccion;
  frmZunoImp::Imprimir(RutinaAutoLiq(), QStringLiteral("11111111H"));
  // One choice given up, one accepted with nothing set and one with a PDF file. The next print
  // must leave this count at 3.
  EXPECT_EQ(elecciones, 3);
  EXPECT_EQ(informes, 0);
  EXPECT_TRUE(QFile::exists(salida.pdf));
  EXPECT_EQ(eleccion.propuestos, QStringList());
  EXPECT_EQ(eleccion.avisos, QStringList{CadenaIdioma(455) + u'\n' + salida.pdf});
  // The printer chosen, the next print asks no more for it, only where its file goes.
  AlAbrirse<frmZunoImp>([&](frmZunoImp* d) {
    pulsar(d->formulario().control(u"chkBor"));
    pulsar(d->formulario().control(u"picAceptar"));
  });
  frmZunoImp::Imprimir(RutinaAutoLiq(), QStringLiteral("11111111H"));
  EXPECT_EQ(elecciones, 3);
  EXPECT_EQ(informes, 0);
  EXPECT_EQ(eleccion.propuestos, QStringList{salida.carpeta.filePath(QStringLiteral("562_2010_1T_11111111H.pdf"))});
}

namespace {

// A print of the return from the dialog, the copy ticked, the date as proposed.
void imprimirCopia(const char16_t* copia) {
  AlAbrirse<frmZunoImp>([copia](frmZunoImp* d) {
    pulsar(d->formulario().control(copia));
    pulsar(d->formulario().control(u"picAceptar"));
  });
  frmZunoImp::Imprimir(RutinaAutoLiq(), QStringLiteral("11111111H"));
}

}  // namespace

TEST(DialogoImpresion, EveryPrintToAFileAsksWhereAndReplacesAFileOnlyWhenTheUserSaysSo) {
  Con562 bases;
  cZunoImprimir& o = bases.opciones("cl562", g562());
  ImpresionAPdf salida("anterior.pdf");
  const QDir carpeta(salida.carpeta.path());
  ASSERT_TRUE(carpeta.mkdir(QStringLiteral("otra")));
  const QString primero = carpeta.filePath(QStringLiteral("562_2010_1T_11111111H.pdf"));
  const QString segundo = carpeta.filePath(QStringLiteral("562_2010_2T_11111111H.pdf"));
  const QString otro = carpeta.filePath(QStringLiteral("otra/otro.pdf"));
  const auto aviso = [](const QString& f) { return CadenaIdioma(455) + u'\n' + f; };
  // Two returns printed in a row: each asks, proposing its own name, and each leaves its file.
  {
    // With no files listed, the choice takes the name proposed, so each print lands on its own
    // default file.
    EleccionPdf eleccion;
    imprimirCopia(u"chkint");
    // Moves the return from the first quarter to the second, which alone changes the proposed name
    // from 1T to 2T.
    o.Periodicidad = DameStringPeriodo(6, 2);
    imprimirCopia(u"chkBor");
    EXPECT_EQ(eleccion.propuestos, (QStringList{primero, segundo}));
    EXPECT_EQ(eleccion.avisos, (QStringList{aviso(primero), aviso(segundo)}));
  }
  EXPECT_TRUE(TextoPdf(primero).contains("AITORTZAILEAREN ALEA"));
  EXPECT_TRUE(TextoPdf(segundo).contains("ZIRRIBORROA"));
  const QByteArray borrador = ContenidoFichero(segundo);
  // The same return again: the file it proposes is there, and kept when the user says no.
  {
    // The empty entry accepts the proposed file, which already exists; answer 2 declines to
    // replace it and the choice opens again, this time taking the other file. That gives two
    // proposals but one question, because the other file does not exist yet.
    EleccionPdf eleccion({QString(), otro});
    Respuestas respuestas({2});
    imprimirCopia(u"chkadm");
    EXPECT_EQ(eleccion.propuestos, (QStringList{segundo, segundo}));
    EXPECT_EQ(respuestas.textos, QStringList{CadenaIdioma(108) + u'\n' + segundo});
    EXPECT_EQ(eleccion.avisos, QStringList{aviso(otro)});
  }
  EXPECT_EQ(ContenidoFichero(segundo), borrador);
  EXPECT_TRUE(TextoPdf(otro).contains("ADMINISTRAZIOAREN ALEA"));
  // The next print proposes the folder of the last file; an existing file chosen is replaced when the user says yes.
  {
    EleccionPdf eleccion({otro});
    Respuestas respuestas({1});
    imprimirCopia(u"chkint");
    EXPECT_EQ(eleccion.propuestos,
              QStringList{carpeta.filePath(QStringLiteral("otra/562_2010_2T_11111111H.pdf"))});
    EXPECT_EQ(respuestas.textos, QStringList{CadenaIdioma(108) + u'\n' + otro});
    EXPECT_EQ(eleccion.avisos, QStringList{aviso(otro)});
  }
  EXPECT_TRUE(TextoPdf(otro).contains("AITORTZAILEAREN ALEA"));
  // Hidden files are listed too, so any temporary file left behind by the replacement would show
  // up here.
  EXPECT_EQ(QDir(carpeta.filePath(QStringLiteral("otra"))).entryList(QDir::Files | QDir::Hidden),
            QStringList{"otro.pdf"});
}

// The program's databases chosen as the PDF file, by their names or through
// a link, are refused before any overwrite question and the choice opens
// again; the print goes to the next file chosen, and the databases stay whole.
TEST(DialogoImpresion, APrintToTheProgramsDatabaseByItsNameOrALinkIsRefusedAndTheChoiceOpensAgain) {
  Con562 bases;
  bases.opciones("cl562", g562());
  ImpresionAPdf salida("anterior.pdf");
  const QDir carpeta(salida.carpeta.path());
  const QString enlace = carpeta.filePath(QStringLiteral("enlace.pdf"));
  ASSERT_TRUE(QFile::link(bases.mod, enlace));
  const QString otro = carpeta.filePath(QStringLiteral("otro.pdf"));
  // Read before printing, so the contents can be compared byte for byte afterwards.
  const QByteArray modificacion = ContenidoFichero(bases.mod), lectura = ContenidoFichero(bases.lec);
  {
    EleccionPdf eleccion({bases.mod, enlace, bases.lec, otro});
    Respuestas respuestas({1, 1, 1});
    imprimirCopia(u"chkint");
    QStringList rechazos;
    // The message for the link names the link, as the user chose it, not the database behind it.
    // Matching the whole list of texts also shows that no overwrite question was asked.
    for (const QString& f : {bases.mod, enlace, bases.lec})
      rechazos << "El fichero " + QDir::toNativeSeparators(f) +
                      " es uno de los ficheros de datos del propio programa: Zuno no lo sobreescribe. Elija otro fichero.";
    EXPECT_EQ(respuestas.textos, rechazos);
    EXPECT_EQ(eleccion.propuestos.size(), 4);
    EXPECT_EQ(eleccion.avisos, QStringList{CadenaIdioma(455) + u'\n' + otro});
  }
  EXPECT_TRUE(TextoPdf(otro).contains("AITORTZAILEAREN ALEA"));
  EXPECT_EQ(ContenidoFichero(bases.mod), modificacion);
  EXPECT_EQ(ContenidoFichero(bases.lec), lectura);
  // The link must survive as a link, not be replaced by an ordinary file of the same name.
  EXPECT_TRUE(QFileInfo(enlace).isSymLink());
}

TEST(DialogoImpresion, TheFileOfAPrintIsNamedByModelYearPeriodAndNifMadeSafeForAFileName) {
  BasesImpresion bases;
  struct Caso {
    const char* clase;
    Integer ejercicio;
    QString periodicidad;
    const char* nif;
    const char* nombre;
  };
  // The rows show how each part is derived. Just the digits of the class are kept, so cl564Nuevo
  // gives 564. Period kind 2 turns month 3 into 1T and month 12 into 4T, kind 1 keeps the month as
  // 03, and kind 4 gives 0A. In the NIF, outer spaces are trimmed and slashes, the other reserved
  // characters and the tab each become an underscore, while dots stay. An empty NIF drops its
  // separator as well.
  const Caso casos[] = {
      {"cl553", 2010, DameStringPeriodo(3, 2), "12345678Z", "553_2010_1T_12345678Z.pdf"},
      {"cl564Nuevo", 2006, DameStringPeriodo(3, 1), "12345678Z", "564_2006_03_12345678Z.pdf"},
      {"cl560", 2016, DameStringPeriodo(12, 4), "12345678Z", "560_2016_0A_12345678Z.pdf"},
      {"cl554", 2010, DameStringPeriodo(12, 2), " ../a\\b:c*d?e\"f<g>h|i\tj ", "554_2010_4T_.._a_b_c_d_e_f_g_h_i_j.pdf"},
      {"cl561", 2010, DameStringPeriodo(6, 2), "", "561_2010_2T.pdf"},
  };
  for (const Caso& c : casos) {
    cZunoImprimir o;
    o.ClaseModelo = QString::fromLatin1(c.clase);
    o.Ejercicio = c.ejercicio;
    o.Periodicidad = c.periodicidad;
    EXPECT_EQ(NombreImpreso(o, QString::fromUtf8(c.nif)), c.nombre) << c.nif;
  }
}
