/*
 * Drives the production window for model 553 over a test database, from opening a return to
 * reading back what was stored. A test inserts a return header, sometimes with a stored row, opens
 * it, types into boxes and presses buttons, then compares captions, the shared record behind
 * g553() and the database columns. Boxes show units with two decimals while the columns hold
 * hundredths, so 12,00 on screen is 1200 in the table. The return list and the window alternate:
 * opening a return leaves no list, and saving or cancelling brings it back. Handlers for modal
 * windows must be set up before the action that opens them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include "VentanaProduccion.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "declarants/cZunoDeclarante.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "production/553/cZuno553.h"
#include "production/frmZunoProduccion.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "ventanas/Errores.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

using Ventana553 = VentanaProduccion;

// What each layout shows and types.
struct Diseno {
  int ejercicio;
  // Name of the page design the window must choose for that year. For the 2010 layout it is also
  // the prefix of the handler names in error reports.
  const char* pagina;
  const char* elaborado;     // the caption of the row of what was produced
  const char* diferencia1;   // column 1's difference once typed
};
// Both years type the same amounts in column 1, except that 2010 adds 0,25 of OPEPRO. For 2008 the
// difference is 1000 + 250,50 - 300,25 - 900 = 50,25, and the extra outgoing amount brings 2010
// down to 50,00.
const Diseno disenos[] = {
    {2008, "ctrZuno553", "ELABORADO", "50,25"},
    {2010, "ctrZuno553_New2009", "FABRICADO", "50,00"},
};

TEST_F(Ventana553, AReturnOfEachLayoutIsTypedColumnByColumnPagedSavedAndOpenedAgain) {
  for (const Diseno& d : disenos) {
    SCOPED_TRACE(d.ejercicio);
    const Long secdec = bases.cabecera("553", d.ejercicio, "2", "03");
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    EXPECT_FALSE(frmZunoListaDeclaraciones::abierta());
    ASSERT_TRUE(w->pagina());
    EXPECT_EQ(QLatin1String(w->pagina()->diseno().nombre), QLatin1String(d.pagina));
    EXPECT_EQ(w->windowTitle(), "Modelo 553");
    EXPECT_EQ(texto(w, "lblDNI"), "11111111H");
    EXPECT_EQ(texto(w, "lblDec"), "GARCÍA S.L.");
    EXPECT_TRUE(control(w, "lblEstablecimientoDato")->isVisible());
    EXPECT_EQ(texto(w, "lblEstablecimientoDato"), "BODEGAS ARANA");
    EXPECT_EQ(texto(w, "lblDomicilioDato"), "CL MAYOR 3 LORBONDO");
    EXPECT_EQ(texto(w, "lblEjer"), QString::number(d.ejercicio));
    EXPECT_EQ(texto(w, "lblPer"), "1º Trimestre");
    EXPECT_EQ(texto(w, "lblCAE"), "ES00020AC001M");
    EXPECT_EQ(texto(w, "lblEstablecimiento"), "Establecimiento");
    EXPECT_EQ(texto(w, "lblELAB"), d.elaborado);
    EXPECT_EQ(texto(w, "lblTitulo1"), "60 VINOS TRANQUILOS (hl)");
    EXPECT_FALSE(control(w, "picAtras")->isEnabled());
    EXPECT_TRUE(control(w, "picAdelante")->isEnabled());

    // Leaving a box reformats its text and recomputes the difference of its column at once, so the
    // label can be checked after each entry without saving.
    teclear(w, "cnuEXINI1", "1000");
    EXPECT_EQ(texto(w, "cnuEXINI1"), "1.000,00");
    EXPECT_EQ(texto(w, "lblDIFER1"), "1.000,00");
    teclear(w, "cnuELAB1", "250,5");
    teclear(w, "cnuSCONSUM1", "300,25");
    teclear(w, "cnuEXFIN1", "900");
    if (d.ejercicio >= 2009) teclear(w, "cnuOPEPRO1", "0,25");
    EXPECT_EQ(texto(w, "lblDIFER1"), d.diferencia1);
    teclear(w, "cnuEXINI2", "10");
    // Outgoing amounts are subtracted, so a negative one raises the difference: 10 - (-2) = 12.
    teclear(w, "cnuSEXENT2", "-2");
    EXPECT_EQ(texto(w, "lblDIFER2"), "12,00");
    // Receptions take no part in the difference, so a column holding nothing else leaves its cell
    // blank. A typed zero is shown as an empty box too.
    teclear(w, "cnuRECEP3", "7");
    EXPECT_EQ(texto(w, "lblDIFER3"), "");
    teclear(w, "cnuEXINI3", "0");
    EXPECT_EQ(texto(w, "cnuEXINI3"), "");
    EXPECT_TRUE(g553().Modificado());

    // Columns 5 to 8: the same boxes bind the record's later columns.
    boton(w, "picAdelante");
    EXPECT_EQ(texto(w, "lblTitulo1"), "62 Bebidas fermentadas tranquilas (hl)");
    EXPECT_EQ(texto(w, "lblTitulo2"), "63 Bebidas fermentadas espumosas (hl)");
    EXPECT_TRUE(control(w, "picAtras")->isEnabled());
    EXPECT_FALSE(control(w, "picAdelante")->isEnabled());
    // The tag holds the name of the record field a box is bound to. The second page adds 4 to the
    // column number, so box 1 serves EXINI5 and box 4 serves RECEP8.
    EXPECT_EQ(tag(w, "cnuEXINI1"), "EXINI5");
    EXPECT_EQ(tag(w, "cnuRECEP4"), "RECEP8");
    EXPECT_EQ(texto(w, "cnuEXINI1"), "");
    EXPECT_EQ(texto(w, "lblDIFER1"), "");
    // Typed and left by the previous-columns button's caption: stored in column 5 first.
    auto* caja = static_cast<QLineEdit*>(control(w, "cnuEXINI1"));
    pulsar(caja);
    escribir(caja, "5");
    // The box still has the focus here, so its text has not been committed by leaving it. Paging
    // must store it before rebinding the boxes; otherwise the 5 would be lost or land in column 1.
    boton(w, "lblAtras");
    EXPECT_EQ(Leer(g553(), "EXINI5").toDouble(), 5);
    EXPECT_EQ(Leer(g553(), "DIFER5").toDouble(), 5);
    EXPECT_EQ(tag(w, "cnuEXINI1"), "EXINI1");
    EXPECT_EQ(texto(w, "cnuEXINI1"), "1.000,00");
    EXPECT_EQ(texto(w, "lblDIFER1"), d.diferencia1);

    boton(w, "picGuardar");
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    ASSERT_TRUE(frmZunoListaDeclaraciones::abierta());
    // Expected values are in hundredths: 250,50 is stored as 25050 and the differences 50,25 and
    // 50,00 as 5025 and 5000. EXINI5 proves the second page is saved as well, and EXINI6, never
    // typed, is stored as 0.
    const std::pair<const char*, double> guardados[] = {
        {"EXINI1", 100000}, {"ELAB1", 25050}, {"SCONSUM1", 30025}, {"EXFIN1", 90000},
        {"DIFER1", d.ejercicio >= 2009 ? 5000 : 5025}, {"SEXENT2", -200}, {"DIFER2", 1200}, {"RECEP3", 700},
        {"EXINI5", 500}, {"DIFER5", 500}, {"EXINI6", 0}};
    for (const auto& [columna, valor] : guardados)
      EXPECT_EQ(bases.columna553(secdec, QLatin1String(columna)).toDouble(), valor) << columna;

    w = abrir(secdec);
    ASSERT_TRUE(w);
    // Mode 0 is what a return with a stored row opens in.
    EXPECT_EQ(g553().Modo(), 0);
    EXPECT_EQ(texto(w, "cnuEXINI1"), "1.000,00");
    EXPECT_EQ(texto(w, "cnuELAB1"), "250,50");
    EXPECT_EQ(texto(w, "lblDIFER1"), d.diferencia1);
    EXPECT_EQ(texto(w, "cnuSEXENT2"), "-2,00");
    boton(w, "picAdelante");
    EXPECT_EQ(texto(w, "cnuEXINI1"), "5,00");
    boton(w, "picCancelar");  // nothing changed: no question
    EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
    EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
  }
}

// A declarant's name as long as the declarant file holds (40 characters)
// shows whole on one line in the header of every production return, in
// both languages, at its size or a smaller one, before the picture beside it.
TEST_F(Ventana553, ANameAsLongAsTheDeclarantFileHoldsShowsWholeInTheHeader) {
  const QString nombre = QStringLiteral("PEÑA NÚÑEZ DESTILERÍAS SOCIEDAD LIMITADA");
  ASSERT_EQ(nombre.size(), 40);
  principal.resize(1280, 1024);
  bases.ejecutar({QStringLiteral("update T01_DECLARANTES set T01_NOMB = '%1' where T01_CSDE = %2")
                      .arg(nombre)
                      .arg(bases.codigoDeclarante)});
  // Comes after the update and before a return is opened, so that the header is checked against
  // the new name.
  gDeclarante().InicializaDatos();
  // An ASSERT that fails returns from the test at once; the guard still puts the language back, so
  // later tests do not run in Basque.
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  for (const Integer idioma : {Integer(0), Integer(1000)})
    for (const Diseno& d : disenos) {
      contexto().BaseIdioma = idioma;
      SCOPED_TRACE(QStringLiteral("%1 [%2]").arg(d.ejercicio).arg(idioma).toStdString());
      const Long secdec = bases.cabecera("553", d.ejercicio, "2", "03");
      bases.fila553(secdec, {});  // stored: no carry-over to tell
      frmZunoProduccion* w = abrir(secdec);
      ASSERT_TRUE(w);
      const auto* l = control<QLabel>(w, "lblDec");
      EXPECT_EQ(l->text().toStdString(), nombre.toStdString());
      // An empty tooltip goes with a name shown whole.
      EXPECT_EQ(l->toolTip().toStdString(), "");
      // Where the text ends, in the page's coordinates: the label's position, plus its inner left
      // margin, plus the width of the name in the font the label ended up with. Measuring with
      // that font allows for a reduced size.
      const int fin = l->x() + l->contentsRect().left() + l->fontMetrics().horizontalAdvance(nombre);
      // QRect::right() is the last pixel inside the rectangle, one less than left plus width,
      // hence the 1 added.
      EXPECT_LE(fin, l->x() + l->contentsRect().right() + 1);
      EXPECT_LE(fin, control(w, "Image1")->x());
      boton(w, "picCancelar");
    }
}

TEST_F(Ventana553, ANewReturnShowsThePreviousFinalStocksAndSavedUnchangedStoresThem) {
  const Long anterior = bases.cabecera("553", 2010, "2", "03");
  // Final stocks of the first quarter, in hundredths: positive, negative and one on the second
  // page. Each must become the initial stock of the same column in the next return, so 123456
  // shows as 1.234,56 and EXFIN6 appears in box 2 after paging.
  bases.fila553(anterior, {"EXFIN1=123456", "EXFIN2=-500", "EXFIN6=300"});
  const Long nueva = bases.cabecera("553", 2010, "2", "06");
  frmZunoProduccion* w = abrir(nueva);
  ASSERT_TRUE(w);
  EXPECT_EQ(texto(w, "cnuEXINI1"), "1.234,56");
  EXPECT_EQ(texto(w, "lblDIFER1"), "1.234,56");
  EXPECT_EQ(texto(w, "cnuEXINI2"), "-5,00");
  EXPECT_EQ(texto(w, "lblDIFER2"), "-5,00");
  EXPECT_EQ(texto(w, "cnuEXFIN1"), "");
  boton(w, "picAdelante");
  EXPECT_EQ(texto(w, "cnuEXINI2"), "3,00");
  EXPECT_EQ(texto(w, "lblDIFER2"), "3,00");
  // The amounts carried over do not count as a change by the user, yet saving must still write
  // them because the new return has no row. A return that is already stored behaves the other way
  // and writes nothing when unchanged.
  EXPECT_FALSE(g553().Modificado());
  boton(w, "picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  const std::pair<const char*, double> guardados[] = {{"EXINI1", 123456}, {"DIFER1", 123456}, {"EXINI2", -500},
                                                      {"DIFER2", -500},   {"EXINI6", 300},    {"EXFIN1", 0}};
  for (const auto& [columna, valor] : guardados)
    EXPECT_EQ(bases.columna553(nueva, QLatin1String(columna)).toDouble(), valor) << columna;
}

TEST_F(Ventana553, CancelOrCloseAfterAChangeAsksAndKeepsTheEditsOrDropsThem) {
  const Long secdec = bases.cabecera("553", 2010, "2", "03");
  bases.fila553(secdec, {"EXINI1=100"});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuEXINI1", "2");
  QStringList preguntas;
  // Sets up the answer to the next message box, and so is called again before each action that
  // asks. The answer is captured by value because the handler runs after this call has returned;
  // the questions go by reference to the list checked below.
  const auto responder = [&](bool aceptar) {
    AlAbrirse<frmZunoMsgBox>([&preguntas, aceptar](frmZunoMsgBox* m) {
      preguntas << m->formulario().control<QLabel>(u"lblTitulo")->text() + u'|' +
                       TextoDelMensaje(m);
      aceptar ? m->Aceptar() : m->Cancelar();
    });
  };
  responder(false);
  boton(w, "picCancelar");
  ASSERT_EQ(VentanaZuno::abierta<frmZunoProduccion>(), w);
  EXPECT_EQ(texto(w, "cnuEXINI1"), "2,00");
  // Closed by its frame's close button, the window asks too.
  responder(false);
  w->marco()->close();
  QApplication::processEvents();
  ASSERT_EQ(VentanaZuno::abierta<frmZunoProduccion>(), w);
  // Cancel and the frame's close button must ask the very same question, so the list holds two
  // equal entries of title and text.
  EXPECT_EQ(preguntas, QStringList(2, QStringLiteral(
                                          "Cambios pendientes de guardar|Si cierra el formulario perderá los cambios "
                                          "realizados. ¿Desea continuar?")));
  responder(true);
  boton(w, "picCancelar");
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  EXPECT_TRUE(frmZunoListaDeclaraciones::abierta());
  // Dropping the edits also clears the record's changed mark, and the row keeps its 100 (1,00)
  // instead of the 200 that was typed.
  EXPECT_FALSE(g553().Modificado());
  EXPECT_EQ(bases.columna553(secdec, "EXINI1").toDouble(), 100);
}

// The close box of the window goes back to the list of returns, as Cancel
// does: at once when nothing changed, after the question when something did.
TEST_F(Ventana553, TheCloseBoxGoesBackToTheListOfReturnsAskingFirstAfterAChange) {
  const Long secdec = bases.cabecera("553", 2010, "2", "03");
  bases.fila553(secdec, {"EXINI1=100"});
  // processEvents does not carry out deferred deletions, so they are sent explicitly. Without
  // that, a closed window waiting for deletion could still be there when the next check looks for
  // it.
  const auto cerrar = [](frmZunoProduccion* w) {
    w->marco()->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  const auto listaMostrada = [] {
    const frmZunoListaDeclaraciones* lista = frmZunoListaDeclaraciones::abierta();
    return lista && lista->isVisible();
  };
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_FALSE(frmZunoListaDeclaraciones::abierta());
  {
    // No answers are supplied because no question is expected; the empty list of texts confirms
    // it.
    Respuestas respuestas({});
    cerrar(w);
    EXPECT_TRUE(respuestas.textos.isEmpty());
  }
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  EXPECT_TRUE(listaMostrada());

  w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuEXINI1", "2");
  {
    // Answers are used in order, one for each question: 2 cancels the closing and 1 accepts it.
    Respuestas respuestas({2, 1});
    cerrar(w);  // Cancelar: the window stays with what was typed
    ASSERT_EQ(VentanaZuno::abierta<frmZunoProduccion>(), w);
    EXPECT_FALSE(frmZunoListaDeclaraciones::abierta());
    EXPECT_EQ(texto(w, "cnuEXINI1"), "2,00");
    cerrar(w);  // Aceptar
    EXPECT_EQ(respuestas.textos,
              QStringList(2, QStringLiteral("Si cierra el formulario perderá los cambios realizados. "
                                            "¿Desea continuar?")));
  }
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  EXPECT_TRUE(listaMostrada());
  EXPECT_FALSE(g553().Modificado());
  EXPECT_EQ(bases.columna553(secdec, "EXINI1").toDouble(), 100);
}

TEST_F(Ventana553, AStoredReturnSavedUnchangedWritesNothing) {
  const Long secdec = bases.cabecera("553", 2010, "2", "03");
  bases.fila553(secdec, {"EXINI1=100"});
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  // Changes the row behind the open window, which still holds 100. If saving wrote the record
  // anyway, the 777 would be overwritten, so finding it afterwards proves nothing was written.
  bases.ejecutar({QStringLiteral("update T10_TIPOLOGIA8 set T10_EXINI1 = 777 where T10_SECDEC = %1").arg(secdec)});
  teclear(w, "cnuEXINI1", "1");  // the value it held
  EXPECT_FALSE(g553().Modificado());
  boton(w, "picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  EXPECT_EQ(bases.columna553(secdec, "EXINI1").toDouble(), 777);
}

TEST_F(Ventana553, ErrorsAreReportedAndTheWindowStaysWithWhatWasTyped) {
  const Long secdec = bases.cabecera("553", 2010, "2", "03");
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  teclear(w, "cnuEXINI1", "12");
  QStringList informes;
  // Sets up one error window: notes the place it reports and accepts it. It must be called before
  // each step expected to fail.
  const auto informar = [&] {
    AlAbrirse<frmZunoGestErrores>([&](frmZunoGestErrores* e) {
      informes << e->formulario().control<QLineEdit>(u"txtError(1)")->text();
      pulsar(e->formulario().control(u"cmdAceptar"));
    });
  };
  // A box whose text is no number: the walk stops there and says so.
  static_cast<QLineEdit*>(control(w, "cnuELAB2"))->setText("12A");
  informar();
  // Leaving EXINI2 starts the walk over the boxes, which stops at ELAB2. The report therefore
  // names the handler of the box that was left, not the box with the bad text.
  teclear(w, "cnuEXINI2", "3");
  EXPECT_EQ(texto(w, "cnuELAB2"), "12A");
  EXPECT_EQ(texto(w, "cnuEXINI1"), "12,00");
  // Removes the bad text so that the next failure can only come from the database.
  static_cast<QLineEdit*>(control(w, "cnuELAB2"))->clear();
  // A save the library refuses.
  bases.ejecutar({"alter table T10_TIPOLOGIA8 rename to T10_APARTE"});
  informar();
  boton(w, "picGuardar");
  ASSERT_EQ(VentanaZuno::abierta<frmZunoProduccion>(), w);
  EXPECT_EQ(informes, (QStringList{"ctrZuno553_New2009.cnuEXINI2_LostFocus", "ctrZuno553_New2009.PulsarGuardar"}));
  EXPECT_EQ(texto(w, "cnuEXINI1"), "12,00");
  EXPECT_TRUE(g553().Modificado());
  bases.ejecutar({"alter table T10_APARTE rename to T10_TIPOLOGIA8"});
  // With the table back under its name, the same window saves without retyping, which shows that
  // the failed attempt kept the record and its changed mark.
  boton(w, "picGuardar");
  EXPECT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  EXPECT_EQ(bases.columna553(secdec, "EXINI1").toDouble(), 1200);
}

TEST_F(Ventana553, InBasqueEveryCaptionComesFromTheBasqueStrings) {
  const Long secdec = bases.cabecera("553", 2010, "2", "03");
  // Set before the window opens, so the captions are checked as they are first shown.
  contexto().BaseIdioma = 1000;
  const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
  frmZunoProduccion* w = abrir(secdec);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Eredua: 553");
  EXPECT_EQ(texto(w, "lblNIF"), "IFZ");
  EXPECT_EQ(texto(w, "lblEstablecimiento"), "Establezimendua");
  EXPECT_EQ(texto(w, "lblEXINI"), "HASIERAKO IZAKINA");
  EXPECT_EQ(texto(w, "lblELAB"), "FABRIKATUA");
  EXPECT_EQ(texto(w, "lblTitulo1"), "60 ardo bareak");
  EXPECT_EQ(texto(w, "lblPro2"), "Bol. alkohol puru");
  EXPECT_EQ(texto(w, "lblAdelante"), "Ondokoak");
  EXPECT_EQ(texto(w, "lblFormula"), "A + B + C - D - E - F");
  // The titles of the second page are written on paging, so they are checked separately.
  boton(w, "picAdelante");
  EXPECT_EQ(texto(w, "lblTitulo2"), "63 hartzitatutako edari apardunak");
}

// The page's filled shapes, in the order the page stacks them.
QList<QWidget*> paneles(QWidget* pagina) {
  QList<QWidget*> r;
  for (QObject* o : pagina->children())
    if (auto* f = qobject_cast<QWidget*>(o); f && f->property("forma").toBool() && f->autoFillBackground())
      r << f;
  return r;
}

TEST_F(Ventana553, TheGridAndTheDifferenceRowStandOnLightGreyPanelsInEitherLanguage) {
  const Long secdec = bases.cabecera("553", 2010, "2", "03");
  for (const int idioma : {0, 1000}) {
    SCOPED_TRACE(idioma);
    contexto().BaseIdioma = idioma;
    const auto castellano = qScopeGuard([] { contexto().BaseIdioma = 0; });
    frmZunoProduccion* w = abrir(secdec);
    ASSERT_TRUE(w);
    QWidget* pagina = w->pagina();
    const QList<QWidget*> grises = paneles(pagina);
    // The checks below index both panels, the grid's first and the difference row's second, so any
    // other count must end the test here.
    ASSERT_EQ(grises.size(), 2);
    for (QWidget* f : grises) {
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(f->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
      // Behind every other control of the page.
      for (QObject* o : pagina->children())
        if (auto* v = qobject_cast<QWidget*>(o); v && !grises.contains(v)) {
          // Qt paints sibling widgets in the order of the children list, so a lower index means
          // the panel lies underneath.
          EXPECT_LT(pagina->children().indexOf(f), pagina->children().indexOf(v)) << v->objectName().toStdString();
        }
    }
    const QRect rejilla = grises[0]->geometry(), diferencia = grises[1]->geometry();
    const QRect primera = control(w, "cnuEXINI1")->geometry(), ultima = control(w, "cnuRECEP4")->geometry();
    const QRect letra = control(w, "lblA")->geometry(), celda = control(w, "lblDIFER1")->geometry();
    // From the letters to 105 twips past the last column, from 300 twips down to 75 past the receptions.
    EXPECT_EQ(rejilla.left(), letra.left());
    // Geometry is in pixels at 15 twips each: 300 twips are 20, 105 are 7, 75 are 5 and 45 are 3.
    EXPECT_EQ(rejilla.top(), 20);
    EXPECT_EQ(rejilla.x() + rejilla.width(), ultima.x() + ultima.width() + 7);
    EXPECT_EQ(rejilla.y() + rejilla.height(), ultima.y() + ultima.height() + 5);
    // Every heading, caption, letter, box and cell of the grid stands on it, the Basque captions too.
    for (const char* nombre : {"lblPRODUCTOS", "lblTitulo1", "lblTitulo2", "lblPro1", "lblPro4", "lblA", "lblF",
                               "lblEXINI", "lblSRESTO", "lblSEXPOR", "lblOPEPRO", "lblDIFER", "lblFormula", "lblRECEP",
                               "cnuEXINI1", "cnuEXINI4", "lblDIFER1", "lblDIFER4", "cnuRECEP1", "cnuRECEP4"})
      EXPECT_TRUE(rejilla.contains(control(w, QLatin1String(nombre))->geometry())) << nombre;
    EXPECT_LT(rejilla.left(), primera.left());
    // The difference row's panel: as wide as the grid's, 45 twips above and below its cells.
    EXPECT_EQ(diferencia.left(), rejilla.left());
    EXPECT_EQ(diferencia.width(), rejilla.width());
    EXPECT_EQ(diferencia.top(), celda.top() - 3);
    // 3 pixels above the cells, 19 for the cells and 3 below.
    EXPECT_EQ(diferencia.height(), 25);
    EXPECT_TRUE(diferencia.contains(control(w, "lblDIFER")->geometry()));
    // Nothing was typed, so this closes without asking, and the next language starts with a newly
    // opened window.
    boton(w, "picCancelar");
    ASSERT_FALSE(VentanaZuno::abierta<frmZunoProduccion>());
  }
}

}  // namespace
