/*
 * Drives the program's modal windows (the message box, the list of errors and the error report)
 * the way a user does, with real clicks and key presses, and checks both what they show and what
 * they answer. Because the call that opens a window returns after it has been dealt with, each
 * window test first hands `AlAbrirse` a callback that inspects and closes the window, and then
 * makes that call. Results needed afterwards travel out through captured locals. The report tests
 * also read back the logs written to disk, and remove them so that file names stay predictable for
 * the next test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "BasesDePrueba.h"
#include "DeclaracionNombrada.h"
#include "VentanasModales.h"
#include "ortulib/Entorno.h"
#include "servicios/Cadenas.h"
#include "shell/ActOnline.h"
#include "shell/GeneralZuno.h"
#include "variant/VariantArray.h"
#include "ventanas/Errores.h"
#include "ventanas/Imagenes.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoListaErrores.h"
#include "ventanas/frmZunoMsgBox.h"

using plataforma::VariantArray;

namespace {

// The three rows cover both layouts and both ways of answering: a click on the label or the image
// of a button, and Enter on its picture box. Accepting gives 1 and cancelling gives 2, whichever
// part of the button takes the input.
TEST(Mensaje, OneOrTwoButtonsTheirIconAndTheAnswer) {
  struct Caso {
    bool soloAceptar;
    const char* pulsar;  // the control clicked, or the picture box given Enter
    bool conEnter;
    Integer respuesta;
    // The number handed to `ImagenMDI32`: 2 for the box with Aceptar alone, 3 for the one that
    // also offers Cancelar.
    int icono;
  } casos[] = {
      {true, "lblAceptar", false, 1, 2},
      {false, "picCancelar", true, 2, 3},
      {false, "imgAceptar", false, 1, 3},
  };
  for (const Caso& c : casos) {
    AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* w) {
      const Formulario& f = w->formulario();
      EXPECT_EQ(f.control<QLabel>(u"lblTitulo")->text(), "Zuno");
      EXPECT_EQ(TextoDelMensaje(w), "¿Borrar?");
      EXPECT_EQ(f.control(u"picCancelar")->isVisible(), !c.soloAceptar);
      // The position depends on the layout: with Cancelar hidden, the remaining button moves
      // right, from 1410 to 2197.5 design units.
      EXPECT_EQ(f.control(u"picAceptar")->x(), c.soloAceptar ? Pixeles(2197.5) : Pixeles(1410));
      EXPECT_EQ(f.control<QLabel>(u"lblCancelar")->text(), "&Cancelar");
      EXPECT_EQ(f.control<QLabel>(u"imgMsgBox")->pixmap().toImage(), ImagenMDI32(c.icono).toImage());
      QWidget* control = f.control(QString::fromUtf8(c.pulsar));
      if (c.conEnter) {
        // The box opens with the focus on `picAceptar`, so it has to be moved before Enter can
        // answer for Cancelar.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
      } else {
        QTest::mouseClick(control, Qt::LeftButton);
      }
    });
    EXPECT_EQ(Mensaje("¿Borrar?", "Zuno", c.soloAceptar), c.respuesta) << c.pulsar;
    // The answer is left in the shared context as well as returned, and the two must agree.
    EXPECT_EQ(contexto().RespuestaMensaje, c.respuesta);
  }
}

// A key as the user presses it: it goes to the control that has the focus.
void tecla(QWidget* ventana, Qt::Key k) {
  // The focus is looked up again for each key, since a Tab sent just before may have moved it.
  // With nothing focused, the window itself gets the key.
  QTest::keyClick(ventana->focusWidget() ? ventana->focusWidget() : ventana, k);
}

// Tab moves between the buttons and Enter answers on the focused one; Escape
// and Space on a button answer nothing, and the box stays open.
TEST(Mensaje, TheKeyboardMovesBetweenTheButtonsAndOnlyEnterAnswersWithoutTouchingTheText) {
  // Each row ends in Return or Enter, the key that must close the box. Two Tabs on two buttons go
  // from Aceptar to Cancelar and round to Aceptar, so that row answers 1; a single Tab stops on
  // Cancelar and answers 2. With one button, Tab has nowhere else to go and the answer stays 1.
  struct Caso {
    bool soloAceptar;
    std::vector<Qt::Key> teclas;
    Integer respuesta;
  } casos[] = {
      {false, {Qt::Key_Return}, 1},
      {false, {Qt::Key_Tab, Qt::Key_Return}, 2},
      {false, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter}, 1},
      {false, {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return}, 1},
      {false, {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return}, 1},
      {false, {Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return}, 2},
      {true, {Qt::Key_Tab, Qt::Key_Return}, 1},
      {true, {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return}, 1},
  };
  for (const Caso& c : casos) {
    bool abierta = false;
    AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* w) {
      const Formulario& f = w->formulario();
      auto* texto = f.control<QPlainTextEdit>(u"txtMensaje");
      EXPECT_EQ(w->focusWidget(), f.control(u"picAceptar"));
      // Typed while the button has the focus, these letters must not reach the message; the
      // comparison with "¿Seguir?" further down would show them.
      QTest::keyClicks(w->focusWidget() ? w->focusWidget() : w, "xy");
      for (Qt::Key k : c.teclas) {
        EXPECT_NE(w->focusWidget(), texto);
        // Overwritten before each key, so it ends up holding whether the box was still open just
        // before the last one. That proves Tab, Escape and Space did not close it.
        abierta = w->isVisible();
        tecla(w, k);
      }
      EXPECT_EQ(texto->toPlainText(), "¿Seguir?");
      // The closing key takes effect at once, so the box is already hidden while this callback is
      // still running.
      EXPECT_FALSE(w->isVisible());
      // A box the keys left open is closed, so that the test goes on.
      if (w->isVisible()) w->Cancelar();
    });
    EXPECT_EQ(Mensaje("¿Seguir?", "Zuno", c.soloAceptar), c.respuesta) << c.soloAceptar << " " << c.teclas.size();
    EXPECT_TRUE(abierta);
  }
}

// A text that does not fit the box shows whole, the window grown to hold it,
// as far as the screen allows; a text that fits keeps the design size.
TEST(Mensaje, ATextLongerThanTheBoxShowsWholeUpToTheScreensHeight) {
  const QString pregunta = QStringLiteral(
      "Ya existen en la carpeta los impresos:\n560_2016_1T_12345678Z_AD.pdf\n560_2016_1T_12345678Z_IN.pdf\n"
      "560_2016_1T_12345678Z_EJ.pdf\n560_2016_1T_12345678Z_BA.pdf\n¿Desea sobreescribirlos?");
  // One text for each outcome: a short question that fits the design size, a six-line question
  // that makes the window grow, and 200 lines ("x" repeated 200 times, each replaced by a line of
  // text) that exceed the screen, so the window grows and the text also has to scroll.
  struct Caso {
    QString texto;
    bool crece, desplaza;
  } casos[] = {{"¿Borrar?", false, false}, {pregunta, true, false}, {QString(200, u'x').replace(u'x', "línea\n"), true, true}};
  const QSize diseno(Pixeles(6465), Pixeles(2685));
  for (const Caso& c : casos) {
    AlAbrirse<frmZunoMsgBox>([&](frmZunoMsgBox* w) {
      const Formulario& f = w->formulario();
      auto* texto = f.control<QPlainTextEdit>(u"txtMensaje");
      // Growth is in height alone; the width stays that of the design for any of the texts.
      EXPECT_EQ(w->width(), diseno.width());
      EXPECT_EQ(w->height() > diseno.height(), c.crece) << w->height();
      EXPECT_LE(w->frameGeometry().height(), w->screen()->availableGeometry().height());
      EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
      // Whole: no scrolling, the last line inside the box; the buttons below the box, inside the window.
      EXPECT_EQ(texto->verticalScrollBar()->maximum() > 0, c.desplaza);
      // `cursorRect` is measured in viewport coordinates, so a cursor at the end of the document
      // tells whether the last line lies inside the visible height. When the text scrolls, it
      // falls below it.
      QTextCursor fin(texto->document());
      fin.movePosition(QTextCursor::End);
      EXPECT_EQ(texto->cursorRect(fin).bottom() < texto->viewport()->height(), !c.desplaza);
      const QRect aceptar = f.control(u"picAceptar")->geometry();
      EXPECT_GT(aceptar.top(), texto->geometry().bottom());
      // 2685 - 2175 - 285 leaves 225 design units, the room under the button at the design size. A
      // grown window must keep at least that much below it.
      EXPECT_LE(aceptar.bottom(), w->height() - Pixeles(2685 - 2175 - 285));
      w->Aceptar();
    });
    EXPECT_EQ(Mensaje(c.texto, "Zuno", true), 1);
  }
}

// Every message the program, its outside component and the library show is
// the program's message box, with the title and icon it was given: Escape
// leaves it open, and only its button closes it.
TEST(Mensaje, EveryMessageShownIsTheProgramsBoxThatEscapeLeavesOpen) {
  InstalarMensajero();
  const BasesDePrueba bases;
  // Makes a step of the upgrade fail for certain by putting a view where it expects the table
  // T19_TIPOLOGIA1. The failure has to show a message and also throw; the exception is absorbed
  // here, so that `mostrar` returns normally like the other cases.
  const auto pasoQueFalla = [&] {
    bases.ejecutar(bases.mod, {"DROP TABLE T19_TIPOLOGIA1", "CREATE VIEW T19_TIPOLOGIA1 AS SELECT 1"});
    com::Referencia traspaso = com::Biblioteca::crearObjeto("svrZuno.cZunoTraspaso");
    traspaso.asignar("mdbmod", bases.mod);
    traspaso.asignar("mdbPath", bases.carpeta.path() + u'/');
    EXPECT_THROW(traspaso.llamar("Traspaso"), plataforma::Error);
  };
  struct Caso {
    const char* que;
    std::function<void()> mostrar;
    QString titulo;
    // A null pixmap, as in the first row, means that the box must show no icon: its image then
    // equals a null image.
    QPixmap icono;
  } casos[] = {
      {"the standard message box", [] { Aviso(Cadena(224)); }, "Zuno", {}},
      {"the update check's warning", [] { LanzarExplorador("file:///etc/passwd"); },
       "Bertsioa eguneratu / Actualizar versión", Icono(Dibujo::Exclamacion).pixmap(32)},
      {"the version that cannot be read", [] { ObtenerVersionPrograma(""); }, "Zuno", ImagenMDI32(2)},
      {"the library's upgrade", pasoQueFalla, "Zuno", Icono(Dibujo::Error).pixmap(32)},
      {"the backup component's question",
       [] { ortulib::entorno().preguntar({nullptr, "Restaurar", "¿Restaurar la copia?"}); }, "Restaurar",
       ImagenMDI32(3)},
  };
  for (const Caso& c : casos) {
    QString clase;
    bool abierta = false;
    // Asks for a plain `QWidget` so that a window of another class is caught too, and reported by
    // its class name.
    AlAbrirse<QWidget>([&](QWidget* m) {
      clase = QString::fromLatin1(m->metaObject()->className());
      // Escape goes first to the focused control and then to the window itself, as either of them
      // could handle it.
      QTest::keyClick(m->focusWidget() ? m->focusWidget() : m, Qt::Key_Escape);
      QTest::keyClick(m, Qt::Key_Escape);
      abierta = m->isVisible();
      auto* caja = qobject_cast<frmZunoMsgBox*>(m);
      // A window of another class is closed so that the call that showed it can return; the
      // comparison of `clase` after it then fails the case.
      if (!caja) {
        m->close();
        return;
      }
      const Formulario& f = caja->formulario();
      EXPECT_EQ(f.control<QLabel>(u"lblTitulo")->text(), c.titulo) << c.que;
      EXPECT_EQ(f.control<QLabel>(u"imgMsgBox")->pixmap().toImage(), c.icono.toImage()) << c.que;
      QTest::keyClick(f.control(u"picAceptar"), Qt::Key_Return);
    });
    c.mostrar();
    EXPECT_EQ(clase, "frmZunoMsgBox") << c.que;
    EXPECT_TRUE(abierta) << c.que;
  }
}

// Builds the array that `MostrarListaErrores` takes: row 0 holds the order keys, row 1 the error
// codes, with one column for each error. {{3, 5}, {1, 0}} gives a(0,0)=3, a(1,0)=5, a(0,1)=1 and
// a(1,1)=0.
Variant errores(std::initializer_list<std::pair<int, int>> claveYCodigo) {
  VariantArray a(0, 1, 0, int(claveYCodigo.size()) - 1);
  int j = 0;
  for (auto [clave, codigo] : claveYCodigo) {
    a(0, j) = Long(clave);
    // The column advances here, after both of its cells are filled; moving the increment to the
    // line above would split a pair over two columns.
    a(1, j++) = Long(codigo);
  }
  return Variant(a);
}

// Positions count from 1 in the message, without the "1- " in front. The message of code 13 has a
// blank exactly at 50 and breaks there; its next blanks, up to 97, come too early for a second
// break. The message of code 29 breaks at 57 and at 100. Code 37 leaves the number alone, without
// its trailing blank.
TEST(ListaErrores, LongMessagesWrapAtTheBlanksFromCharacters50And100) {
  // Its blanks stand at 41 and 112. The first comes before 50 and is passed over, so the search
  // from 50 and the one from 100 both end at 112, which leaves an empty line between the two
  // parts.
  const QString sinBlancoHasta100 = QString(40, u'a') + u' ' + QString(70, u'b') + u' ' + QStringLiteral("fin");
  struct Caso {
    QString mensaje;
    QStringList lineas;
  } casos[] = {
      {QString(40, u'x'), {"1- " + QString(40, u'x')}},
      {frmZunoListaErrores::ObtenerMensajeError(29),
       {"1- El impreso de este modelo solamente permite la inclusión", "de 7 epígrafes diferentes entre devengos y",
        "deducciones."}},
      {frmZunoListaErrores::ObtenerMensajeError(13),
       {"1- Ya existe una declaración con el mismo ejercicio,",
        "periodo y número de permiso para el declarante seleccionado"}},
      {sinBlancoHasta100, {"1- " + QString(40, u'a') + u' ' + QString(70, u'b'), "", "fin"}},
      {frmZunoListaErrores::ObtenerMensajeError(37), {"1-"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(frmZunoListaErrores::LineasDeError(1, c.mensaje), c.lineas) << c.mensaje.toStdString();
}

TEST(ListaErrores, ShowsTheMessagesNumberedByOrderKeyAndClosesOnAceptar) {
  // Set inside the callback: without it the test would pass even if the window never opened, since
  // none of the checks in there would run.
  bool vista = false;
  AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* w) {
    vista = true;
    auto* lista = w->formulario().control<QTreeWidget>(u"lstListaErrores");
    QStringList lineas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) lineas << lista->topLevelItem(i)->text(0);
    // The entries passed below come out by key: the two with key 1 first, code 0 before code 1,
    // then the one with key 3. The entry with key -1 is left out, and the numbers in front are
    // counted afresh from 1.
    EXPECT_EQ(lineas, (QStringList{"1- " + Cadena(44), "2- " + Cadena(45), "3- " + Cadena(48)}));
    EXPECT_TRUE(lista->selectedItems().isEmpty());
    EXPECT_EQ(w->formulario().control<QLabel>(u"lblListaErrores")->text(), "Lista de errores");
    QTest::keyClick(w->formulario().control(u"picAceptar"), Qt::Key_Return);
  });
  MostrarListaErrores(errores({{3, 5}, {1, 0}, {-1, 7}, {1, 1}}));
  EXPECT_TRUE(vista);
}

// The list stands framed over the middle of the window the user works in,
// wherever that window is on the screen.
TEST(ListaErrores, StandsFramedOverTheMiddleOfTheActiveWindow) {
  QWidget principal;
  principal.setGeometry(40, 30, 900, 700);
  principal.show();
  principal.activateWindow();
  // The list is placed over the active window, so the test can't go on until this one really is
  // active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
  bool vista = false;
  AlAbrirse<frmZunoListaErrores>([&](frmZunoListaErrores* w) {
    vista = true;
    const QPoint centro = w->geometry().center(), debajo = principal.geometry().center();
    // Allows a few pixels for rounding in the two centres, counted as horizontal plus vertical
    // distance.
    EXPECT_LE((centro - debajo).manhattanLength(), 4) << centro.x() << "," << centro.y();
    EXPECT_EQ(w->size(), QSize(Pixeles(8580), Pixeles(4200)));
    const QImage imagen = w->grab().toImage();
    // One point on each side, away from the corners. The check after the loop looks one pixel
    // further in and must find another colour, so the frame on the left is a single pixel wide.
    for (const QPoint p : {QPoint(0, 100), QPoint(w->width() - 1, 100), QPoint(100, 0), QPoint(100, w->height() - 1)})
      EXPECT_EQ(imagen.pixelColor(p), QColor(0x80, 0x80, 0x80)) << p.x() << "," << p.y();
    EXPECT_NE(imagen.pixelColor(QPoint(1, 100)), QColor(0x80, 0x80, 0x80));
    QTest::keyClick(w->formulario().control(u"picAceptar"), Qt::Key_Return);
  });
  MostrarListaErrores(errores({{0, 11}}));
  EXPECT_TRUE(vista);
}

// Reads a log as its lines. The final line break is required and then cut off, so that the split
// adds no empty element of its own; blank lines written on purpose remain. Callers index with
// `value`, which gives an empty string when the log is shorter than expected.
QStringList lineasDe(const QString& ruta) {
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
  QString texto = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(texto.endsWith("\r\n"));
  texto.chop(2);
  return texto.split("\r\n");
}

// Two reports of one second each keep a log of their own.
TEST(InformeErrores, TheLogIsNamedByTheTimeAndLaidOutLineByLine) {
  // A fixed time makes the file name and the heading predictable, and lets both reports fall in
  // the same second: the first takes the plain name and the second gets " (2)".
  const QDateTime momento(QDate(2007, 3, 15), QTime(14, 22, 5));
  const QString desc = "General.MostrarDatosLista\r\nNo coinciden los tipos";
  const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  const QString primero = frmZunoGestErrores::ErrorADisco("primero", "x", "y", momento);
  const QString ruta = frmZunoGestErrores::ErrorADisco("MDIZuno", "MDIZuno.mnuAbrDec_Click", desc, momento);
  EXPECT_EQ(primero, carpeta + "/Error07-03-15 14-22-05.log");
  EXPECT_EQ(ruta, carpeta + "/Error07-03-15 14-22-05 (2).log");
  EXPECT_EQ(lineasDe(primero).value(5), "  Formulario           primero");
  // A log left behind would take the plain name on the next run and push the expected numbers up
  // by one.
  QFile::remove(primero);
  const QStringList lineas = lineasDe(ruta);
  const QString raya(58, u'_');
  // The line break inside the description makes it fill two lines, at positions 9 and 10; later
  // tests rely on position 9 being the first line of the description. The two empty strings at the
  // end are blank lines that belong to the log.
  const QStringList esperadas = {
      "Error generado el 15/03/07 14:22:05 por el",
      "ejecutable test_shell",
      "en la máquina " + QSysInfo::machineHostName(),
      raya,
      "",
      "  Formulario           MDIZuno",
      "  Evento                  MDIZuno.mnuAbrDec_Click",
      "  Descripción       ",
      "",
      "General.MostrarDatosLista",
      "No coinciden los tipos",
      raya,
      "",
      "",
  };
  EXPECT_EQ(lineas, esperadas);
  QFile::remove(ruta);
}

// `ManejarEvento` runs the handler it is given, turns the exception into a report window and
// returns. If the exception got through, the checks after the call would not be reached.
TEST(InformeErrores, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
  QString ruta;
  AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* w) {
    const Formulario& f = w->formulario();
    EXPECT_EQ(f.control<QLineEdit>(u"txtError(0)")->text(), "MDIZuno");
    EXPECT_EQ(f.control<QLineEdit>(u"txtError(1)")->text(), "MDIZuno.mnuAbrDec_Click");
    // The window shows the path of the log it has written; it is kept to check the file after the
    // window is gone.
    ruta = f.control<QLineEdit>(u"txtError(2)")->text();
    // The cause, without the locations on the way, beside "Mas"; the description behind it.
    EXPECT_EQ(f.control<QPlainTextEdit>(u"txtCausa")->toPlainText(), "fallo");
    EXPECT_TRUE(f.control(u"Frame1(0)")->isVisible());
    EXPECT_FALSE(f.control(u"Frame1(1)")->isVisible());
    EXPECT_FALSE(f.control(u"Frame1(1)")->isEnabled());
    // The height with the details folded. The click on `cmdMas` must enlarge the window, show and
    // enable the second frame, and disable the button itself, so the details open once.
    const int compacto = w->height();
    QTest::mouseClick(f.control(u"cmdMas"), Qt::LeftButton);
    EXPECT_GT(w->height(), compacto);
    EXPECT_FALSE(f.control(u"cmdMas")->isEnabled());
    EXPECT_TRUE(f.control(u"Frame1(1)")->isEnabled());
    EXPECT_TRUE(f.control(u"Frame1(1)")->isVisible());
    // The details keep the location that the cause leaves out. The text box gives its line breaks
    // back as "\n", although the error was built with "\r\n".
    EXPECT_EQ(f.control<QPlainTextEdit>(u"txtError(3)")->toPlainText(), "General.Mensaje\nfallo");
    QTest::mouseClick(f.control(u"cmdAceptar"), Qt::LeftButton);
  });
  ManejarEvento("MDIZuno", "MDIZuno.mnuAbrDec_Click",
                [] { throw plataforma::Error(5, "Zuno", "fallo").prefixed("General.Mensaje\r\n"); });
  ASSERT_FALSE(ruta.isEmpty());
  EXPECT_TRUE(QFile::exists(ruta));
  EXPECT_EQ(lineasDe(ruta).value(9), "General.Mensaje");
  QFile::remove(ruta);
}

// What the report shows first is the sentence alone: the library's
// locations stay in the details and the log; a return the error names reads
// as the list of returns names it.
TEST(InformeErrores, TheCauseShownIsTheSentenceAndAReturnIsNamedAsTheListNamesIt) {
  // The rows go from an error with just a location in front to errors that name their return. With
  // 2 and 6 the return reads "2º Trimestre"; without a period, model and year are enough; without
  // a field, the whole sentence changes to the one about missing stocks. The number 17 of the
  // original error must not appear in any of them.
  struct Caso {
    plataforma::Error error;
    const char* causa;
  };
  const plataforma::Error dao(3421, "Zuno", "La declaración 17 está dañada: no se puede leer su campo T02_CSDE (5.5).");
  const Caso casos[] = {
      {plataforma::Error(3421, "Zuno", "El campo T13_PM_MATERIA1 no contiene un número: Null")
           .prefixed("cZunoTipologia11.CargarDeclaracion"),
       "El campo T13_PM_MATERIA1 no contiene un número: Null"},
      {catalogo::DeclaracionNombrada{"553", 2008, 2, 6, "T02_CSDE", "5.5"}.en(dao).prefixed("cZunoTipologia8.CargarExisFinales"),
       "La declaración 553, 2008, 2º Trimestre está dañada: no se puede leer su campo T02_CSDE (5.5)."},
      {catalogo::DeclaracionNombrada{"558", 2011, 4, std::nullopt, "T02_PERNUM", "Null"}.en(dao),
       "La declaración 558, 2011 está dañada: no se puede leer su campo T02_PERNUM (Null)."},
      {catalogo::DeclaracionNombrada{"555", 2008, 2, 6, {}, {}}.en(dao).prefixed("cZunoTipologia10.CargarExisFinales"),
       "La declaración 555, 2008, 2º Trimestre no tiene existencias guardadas: guárdela o bórrela antes de abrir la "
       "siguiente."},
  };
  for (const Caso& c : casos) {
    QString causa, detalle;
    AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* w) {
      causa = w->formulario().control<QPlainTextEdit>(u"txtCausa")->toPlainText();
      detalle = w->formulario().control<QPlainTextEdit>(u"txtError(3)")->toPlainText();
      // The path of the log is known from the window, so the file is removed before the click that
      // closes it.
      QFile::remove(w->formulario().control<QLineEdit>(u"txtError(2)")->text());
      QTest::mouseClick(w->formulario().control(u"cmdAceptar"), Qt::LeftButton);
    });
    ManejarEvento("frmZunoListaDeclaraciones", "frmZunoListaDeclaraciones.picDatos_Click", [&] { throw c.error; });
    EXPECT_EQ(causa, QString::fromUtf8(c.causa));
    EXPECT_EQ(detalle, c.error.description());
  }
}

TEST(InformeErrores, TheLogGoesToTheUsersOwnFolderAndNeverThroughAPlantedLink) {
  const QDateTime momento(QDate(2009, 1, 2), QTime(3, 4, 5));
  const QString carpeta = CarpetaErrores();
  ASSERT_FALSE(carpeta.isEmpty());
  EXPECT_EQ(carpeta, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
  // Neither the group nor other users may have write permission on the folder.
  EXPECT_EQ(QFile::permissions(carpeta) & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());

  // A link in the log's place leaves its target as it was; the log takes the next name.
  QTemporaryDir otra;
  const QString victima = otra.filePath("victima.txt");
  QFile v(victima);
  ASSERT_TRUE(v.open(QIODevice::WriteOnly));
  v.write("intacto");
  v.close();
  const QString log = carpeta + "/Error09-01-02 03-04-05.log";
  // Creating a link fails if the name is already taken, so a log left by an earlier run has to go
  // first.
  QFile::remove(log);
  ASSERT_TRUE(QFile::link(victima, log));
  // A link counts as a name in use, just like a log of the same second, so the report moves on to
  // " (2)".
  const QString siguiente = carpeta + "/Error09-01-02 03-04-05 (2).log";
  EXPECT_EQ(frmZunoGestErrores::ErrorADisco("MDIZuno", "MDIZuno.mnuAbrDec_Click", "fallo", momento), siguiente);
  ASSERT_TRUE(v.open(QIODevice::ReadOnly));
  // Had the log been written through the link, this text would have been replaced or added to.
  EXPECT_EQ(v.readAll(), "intacto");
  EXPECT_EQ(lineasDe(siguiente).value(9), "fallo");
  // Removes the link itself and not the file it points to.
  QFile::remove(log);
  QFile::remove(siguiente);

  // A folder of logs that is a link is not used.
  const QString apartada = carpeta + ".apartada";
  ASSERT_TRUE(QDir().rename(carpeta, apartada));
  // Set up as soon as the real folder has been moved aside, so that it comes back even when a
  // later `ASSERT` leaves the test early. The link has to be removed first, because the rename
  // does not replace something that already has the name.
  const auto devolver = qScopeGuard([&] {
    QFile::remove(carpeta);
    EXPECT_TRUE(QDir().rename(apartada, carpeta));
  });
  ASSERT_TRUE(QFile::link(otra.path(), carpeta));
  // An empty path is how `CarpetaErrores` says that there is no folder to use; `ErrorADisco` then
  // returns an empty name and nothing is written in the folder behind the link.
  EXPECT_TRUE(CarpetaErrores().isEmpty());
  EXPECT_EQ(frmZunoGestErrores::ErrorADisco("MDIZuno", "MDIZuno.mnuAbrDec_Click", "fallo", momento), "");  // no file named
  EXPECT_FALSE(QFile::exists(otra.filePath("Error09-01-02 03-04-05.log")));
}

}  // namespace

// Leading lines of the form Name.Method are dropped, however many there are, with either kind of
// line break, and also when the name carries an index, as in "txtError(3).Cargar". A line break at
// the end goes too. A sentence that merely contains dots and slashes stays whole, and a location
// with nothing behind it is kept, so that the cause is not left empty.
TEST(InformeErrores, TheCauseIsTheDescriptionWithoutTheLocationsPutBeforeIt) {
  struct Caso {
    const char* descripcion;
    const char* causa;
  };
  for (const Caso c : {Caso{"General.MostrarDatosLista\r\nNo coinciden los tipos", "No coinciden los tipos"},
                       {"frmPQGestErrores.Mostrar\r\ncDeclarante.Guardar\r\nfallo\r\n", "fallo"},
                       {"txtError(3).Cargar\nDisco lleno", "Disco lleno"},
                       {"No se puede escribir / Ezin da idatzi: /tmp/a.pdf", "No se puede escribir / Ezin da idatzi: /tmp/a.pdf"},
                       {"General.Mensaje", "General.Mensaje"}})
    EXPECT_EQ(CausaError(QString::fromUtf8(c.descripcion)), QString::fromUtf8(c.causa)) << c.descripcion;
}
