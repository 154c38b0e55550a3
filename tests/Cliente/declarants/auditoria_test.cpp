/*
 * Opens the program's windows one after another on temporary databases and fails with a list of
 * what Faltas and Solapes find in them. An entry of the table aperturas stands for a window in one
 * state; its opener drives menus and controls to reach that state and hands the window to the
 * callback. Modeless windows are fetched after the command and closed by y_cerrar; modal ones
 * block, so they are audited from a callback set up before they are shown. The test runs the whole
 * table once for each language.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "BasesDeclarantes.h"
#include "Revision.h"
#include "VentanasModales.h"
#include "Usuario.h"
#include "declarants/cZunoDeclarante.h"
#include "servicios/Cadenas.h"
#include "declarants/frmZunoDeclarante.h"
#include "declarants/frmZunoExportar.h"
#include "declarants/frmZunoExportarFichero.h"
#include "declarants/frmZunoImportar.h"
#include "declarants/frmZunoListaDeclaraciones.h"
#include "declarants/frmZunoListaDeclarantes.h"
#include "declarants/Comandos.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "shell/frmZunoAbout.h"
#include "shell/frmZunoIdioma.h"
#include "variant/VariantArray.h"
#include "ventanas/Errores.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/frmZunoListaErrores.h"
#include "ventanas/frmZunoMsgBox.h"

// Every window of the program, opened as a user opens it, in Spanish and in
// Basque, is whole: each visible control lies inside its window and its
// container, a button shows a caption or a picture (a picture button also a
// tooltip), no caption is cut by its control, none runs into another caption,
// a line or a control, and no "&" shows.

namespace {

// Named ahead because Apertura's opener takes the fixture, whose definition comes later.
struct Auditoria;
using Revisar = std::function<void(QWidget*)>;

// A window of the program and how a user opens it: the opener hands the
// window, shown, to `revisar`, and closes it again.
struct Apertura {
  // Goes in front of each fault of this entry, so a window opened in several states has a name for
  // each.
  const char* nombre;
  // A plain function pointer: the table's lambdas can capture nothing and reach the fixture
  // through their first parameter.
  void (*abrir)(Auditoria& a, const Revisar& revisar);
};

// Member order matters: csde is filled by a call on bases, and principal, declared last, is
// destroyed before the databases go.
struct Auditoria : ::testing::Test {
  BasesDeclarantes bases;
  Long csde = bases.declarante("12345678Z", "IRATXE GOIKOETXEA ZUBIZARRETA ARRIZABALA");
  std::unique_ptr<MDIZuno> principal;

  Auditoria() {
    bases.declarante("87654321X", "OTRO DECLARANTE");
    bases.ejecutar({QStringLiteral("insert into T02_DECLARACIONES (T02_CSDE, T02_EJER, T02_PERDAD, T02_PERNUM, "
                                   "T02_MODELO, T02_TIPOL, T02_IMPFIN, T02_CAE) values (%1, 2013, '2', '12', '561', "
                                   "2, 123456789, 'ES00020AC001M')")
                        .arg(csde)});
  }

  void abrirPrincipal() {
    principal = std::make_unique<MDIZuno>();
    ConectarDeclarantes(*principal);
    principal->show();
    principal->PonerMenus();
  }
  void orden(const char* nombre) { principal->accion(QString::fromLatin1(nombre))->trigger(); }

  // The list of the first declarant's returns, as its recent entry opens it.
  frmZunoListaDeclaraciones* listaDeclaraciones() {
    orden("d2");
    return frmZunoListaDeclaraciones::abierta();
  }
  // The new-return panel of that list, with a fiscal year and a model chosen (none: as it opens).
  frmZunoListaDeclaraciones* panel(const char* ejercicio, const char* modelo) {
    frmZunoListaDeclaraciones* w = listaDeclaraciones();
    pulsar(w->formulario().control(u"picNueva"));
    // A null model ends here with the panel just opened, before ejercicio is read, so that may be
    // null too.
    if (!modelo) return w;
    auto* p = w->findChild<QWidget*>(QStringLiteral("ctrNuevaDeclaracion"));
    auto* caja = p->findChild<QLineEdit*>(QStringLiteral("txtEjercicio"));
    escribir(caja, QString::fromLatin1(ejercicio));
    pulsar(p->findChild<QWidget*>(QStringLiteral("picModelo")));
    elegir(p->findChild<QTreeWidget*>(QStringLiteral("lsvModelo")), QString::fromLatin1(modelo));
    return w;
  }

  template <class W>
  static void modal(const Revisar& revisar, const std::function<void()>& mostrar) {
    // The callback has to be set before mostrar, which does not return until the dialog closes;
    // reject() inside it is what lets the call end.
    AlAbrirse<W>([revisar](W* w) {
      revisar(w);
      w->reject();
    });
    mostrar();
  }
  static void y_cerrar(VentanaZuno* w, const Revisar& revisar) {
    // A failed assertion leaves only this function: the test is marked as failed and goes on with
    // the next entry.
    ASSERT_TRUE(w);
    // Pending events run first, so that layout and painting still queued are done before the
    // window is measured.
    QApplication::processEvents();
    revisar(w);
    w->Descargar();
    QApplication::processEvents();
  }
};

const Apertura aperturas[] = {
    {"MDIZuno", [](Auditoria& a, const Revisar& r) { r(a.principal.get()); }},
    {"frmZunoDeclarante",
     [](Auditoria& a, const Revisar& r) {
       a.orden("mnuNuedec");
       Auditoria::y_cerrar(frmZunoDeclarante::abierta(), r);
     }},
    {"frmZunoListaDeclarantes (abrir)",
     [](Auditoria& a, const Revisar& r) {
       a.orden("mnuAbrDec");
       Auditoria::y_cerrar(frmZunoListaDeclarantes::abierta(), r);
     }},
    {"frmZunoListaDeclarantes (borrar)",
     [](Auditoria& a, const Revisar& r) {
       a.orden("mnuEliDec");
       Auditoria::y_cerrar(frmZunoListaDeclarantes::abierta(), r);
     }},
    {"frmZunoListaDeclaraciones",
     [](Auditoria& a, const Revisar& r) { Auditoria::y_cerrar(a.listaDeclaraciones(), r); }},
    {"ctrNuevaDeclaracion", [](Auditoria& a, const Revisar& r) { Auditoria::y_cerrar(a.panel(nullptr, nullptr), r); }},
    {"ctrNuevaDeclaracion (581)",
     [](Auditoria& a, const Revisar& r) { Auditoria::y_cerrar(a.panel("2013", "581"), r); }},
    {"ctrNuevaDeclaracion (561, CODIGO CAE - CIE)",
     [](Auditoria& a, const Revisar& r) {
       // This entry goes one step further than the other models: a CAE is picked too, and the
       // panel is audited with it chosen.
       frmZunoListaDeclaraciones* w = a.panel("2013", "561");
       auto* p = w->findChild<QWidget*>(QStringLiteral("ctrNuevaDeclaracion"));
       pulsar(p->findChild<QWidget*>(QStringLiteral("picCAE")));
       elegir(p->findChild<QTreeWidget*>(QStringLiteral("lsvCAE")), QStringLiteral("CODIGO CAE - CIE"));
       Auditoria::y_cerrar(w, r);
     }},
    {"ctrNuevaDeclaracion (553)",
     [](Auditoria& a, const Revisar& r) { Auditoria::y_cerrar(a.panel("2013", "553"), r); }},
    {"frmZunoImpDeclarantes",
     [](Auditoria& a, const Revisar& r) {
       a.orden("mnuImportDec");
       Auditoria::y_cerrar(VentanaZuno::abierta<frmZunoImpDeclarantes>(), r);
     }},
    {"frmZunoImpDeclarantes (con errores)",
     [](Auditoria& a, const Revisar& r) {
       // WriteOnly empties an earlier file, so the second language starts from the same single
       // line. The file is closed before the import is accepted, so the line is on disk by then.
       QFile fichero(contexto().CarpetaPrograma + QStringLiteral("/Declaran.txt"));
       ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
       fichero.write("una linea corta\r\n");
       fichero.close();
       a.orden("mnuImportDec");
       auto* w = VentanaZuno::abierta<frmZunoImpDeclarantes>();
       ASSERT_TRUE(w);
       pulsar(w->formulario().control(u"picAceptar"));
       Auditoria::y_cerrar(w, r);
     }},
    {"frmZunoExpDeclarantes",
     [](Auditoria& a, const Revisar& r) {
       a.orden("mnuExport");
       Auditoria::y_cerrar(VentanaZuno::abierta<frmZunoExpDeclarantes>(), r);
     }},
    {"frmZunoFicheroAExportar",
     [](Auditoria& a, const Revisar& r) {
       a.orden("mnuExport");
       auto* w = VentanaZuno::abierta<frmZunoExpDeclarantes>();
       ASSERT_TRUE(w);
       // The file window is reached through the export window: two presses there come first, then
       // the window they open is fetched by its type.
       pulsar(w->formulario().control(u"picTodosF"));
       pulsar(w->formulario().control(u"picAceptar"));
       Auditoria::y_cerrar(VentanaZuno::abierta<frmZunoFicheroAExportar>(), r);
     }},
    {"copia de seguridad",
     [](Auditoria& a, const Revisar& r) { Auditoria::modal<QFileDialog>(r, [&] { a.orden("mnuBackup"); }); }},
    {"frmZunoPreferencias",
     [](Auditoria& a, const Revisar& r) { Auditoria::modal<frmZunoPreferencias>(r, [&] { a.orden("mnuPreferencias"); }); }},
    {"frmZunoAbout",
     [](Auditoria& a, const Revisar& r) { Auditoria::modal<frmZunoAbout>(r, [&] { a.orden("mnuacerca"); }); }},
    {"frmZunoIdioma",
     [](Auditoria& a, const Revisar& r) {
       // No menu command is used here: the dialog is a temporary on the main window, and exec()
       // holds it until the callback rejects it.
       Auditoria::modal<frmZunoIdioma>(r, [&] { frmZunoIdioma(a.principal.get()).exec(); });
     }},
    {"frmZunoMsgBox (Aceptar)",
     [](Auditoria&, const Revisar& r) {
       Auditoria::modal<frmZunoMsgBox>(r, [] { Mensaje(CadenaIdioma(120), CadenaIdioma(119), true); });
     }},
    {"frmZunoMsgBox (Aceptar y Cancelar)",
     [](Auditoria&, const Revisar& r) {
       Auditoria::modal<frmZunoMsgBox>(r, [] { Mensaje(CadenaIdioma(88), CadenaIdioma(206), false); });
     }},
    {"frmZunoListaErrores",
     [](Auditoria&, const Revisar& r) {
       // Two rows by three columns: row 0 takes the position and row 1 the code, so column 1 holds
       // 1 and 29.
       plataforma::VariantArray errores(0, 1, 0, 2);
       const int codigos[] = {13, 29, 2};
       for (int k = 0; k < 3; ++k) {
         errores(0, k) = k;
         errores(1, k) = codigos[k];
       }
       Auditoria::modal<frmZunoListaErrores>(r, [&] { MostrarListaErrores(Variant(errores)); });
     }},
    {"frmZunoGestErrores",
     [](Auditoria&, const Revisar& r) {
       Auditoria::modal<frmZunoGestErrores>(r, [] { ShowError("frmZunoDeclarante", "frmZunoDeclarante.Aceptar", "fallo"); });
     }},
    {"frmZunoGestErrores (Mas)",
     [](Auditoria&, const Revisar& r) {
       // The modal helper would audit the dialog as it opens; here cmdMas is pressed first and its
       // events run, so the state after the press is measured.
       AlAbrirse<frmZunoGestErrores>([r](frmZunoGestErrores* w) {
         pulsar(w->formulario().control(u"cmdMas"));
         QApplication::processEvents();
         r(w);
         w->reject();
       });
       ShowError("frmZunoDeclarante", "frmZunoDeclarante.Aceptar", "cDeclarante.GuardarDeclarante\r\nfallo");
     }},
};

TEST_F(Auditoria, EveryWindowIsWholeInBothLanguages) {
  QStringList faltas;
  for (const Integer idioma : {Integer(0), Integer(1000)}) {
    // Set before the main window is built, so the windows of this round are made with it in force.
    contexto().BaseIdioma = idioma;
    abrirPrincipal();
    for (const Apertura& apertura : aperturas) {
      const QString donde = QStringLiteral("%1 [%2]").arg(QLatin1String(apertura.nombre), idioma ? "eu" : "es");
      // Capturing by reference is enough: the openers call this before abrir returns, while donde
      // and faltas are alive.
      apertura.abrir(*this, [&](QWidget* w) {
        faltas << Faltas(w, donde);
        // Faltas puts the place in front of its lines itself; Solapes is not given it, so it is
        // added here.
        for (const QString& s : Solapes(w)) faltas << donde + ": " + s;
      });
    }
    principal.reset();
  }
  // Faults are gathered over both languages, so a single failure lists them all.
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

}  // namespace
