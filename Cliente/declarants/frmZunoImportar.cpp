/*
 * Imports declarants from a chosen file and shows how many ended in each of five counts. Form_Load
 * sets the default path and zeroes the counts; Explorar can change the path held in lblFichero.
 * Aceptar passes that path and the window's controls to Import, and the results come back through
 * the shared gImportaciones rather than as a return value. After a successful import Continuar
 * replaces the two first buttons, so one window serves one completed import.
 */
#include "declarants/frmZunoImportar.h"

#include <QCheckBox>
#include <QLabel>

#include "declarants/DialogoFichero.h"
#include "declarants/Exportar.h"
#include "declarants/Importar.h"
#include "declarants/cZunoDeclarante.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "variant/VariantArray.h"
#include "ventanas/Errores.h"
#include "ventanas/Puntero.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

// The widest controls end at 240 + 5535 = 5775, which leaves 255 on the right.
constexpr int Ancho = 6030;
constexpr int Alto = 4380;

// The rows inside fraDeclarantes are placed relative to it, 240 apart, with the caption at 240 and
// its number at 2760. picContinuar lies exactly over picCancelar, so one of them has to be hidden.
// The two error labels stack without a gap: 3180 + 225 = 3405.
const Control diseno[] = {
    {tipo::Etiqueta, "lblFichero", "", 240, 120, 4200, 450},
    {tipo::BotonExplorar, "picExplorar", "", 4560, 120, 1215, 285, 112},
    {tipo::Casilla, "chkAutomatico", "", 240, 600, 3000, 255, 118},
    {tipo::Marco, "fraDeclarantes", "", 240, 900, 5535, 1680},
    {tipo::Etiqueta, "lblDeclarantes", "", 120, 60, 3000, 225, 31, "fraDeclarantes"},
    {tipo::Etiqueta, "lblImportados", "", 240, 360, 2400, 225, 114, "fraDeclarantes"},
    {tipo::Etiqueta, "lblNumImp", "", 2760, 360, 1200, 225, {}, "fraDeclarantes"},
    {tipo::Etiqueta, "lblIncorrectos", "", 240, 600, 2400, 225, 115, "fraDeclarantes"},
    {tipo::Etiqueta, "lblNumInc", "", 2760, 600, 1200, 225, {}, "fraDeclarantes"},
    {tipo::Etiqueta, "lblSustituidos", "", 240, 840, 2400, 225, 116, "fraDeclarantes"},
    {tipo::Etiqueta, "lblNumSus", "", 2760, 840, 1200, 225, {}, "fraDeclarantes"},
    {tipo::Etiqueta, "lblDecIgn", "", 240, 1080, 2400, 225, 202, "fraDeclarantes"},
    {tipo::Etiqueta, "lblNumIgn", "", 2760, 1080, 1200, 225, {}, "fraDeclarantes"},
    {tipo::Etiqueta, "lblTotal", "", 240, 1320, 2400, 225, 117, "fraDeclarantes"},
    {tipo::Etiqueta, "lblNumTot", "", 2760, 1320, 1200, 225, {}, "fraDeclarantes"},
    {tipo::Forma, "shpFondo", "", 240, 2700, 5535, 150},
    {tipo::Barra, "shpBarra", "", 240, 2700, 0, 150},
    {tipo::Etiqueta, "lblAviso", "", 240, 2940, 5535, 225, 110},
    {tipo::Etiqueta, "lblFicheroErrores", "", 240, 3180, 5535, 225, 121},
    {tipo::Etiqueta, "lblFicheroErroresFich", "", 240, 3405, 5535, 225},
    {tipo::BotonAceptar, "picAceptar", "", 2400, 3660, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", 4200, 3660, 1575, 285, 29},
    {tipo::BotonContinuar, "picContinuar", "", 4200, 3660, 1575, 285, 111},
};

// The order is that of the slots 0 to 4 of vBufferImportados, which Importar copies by index:
// imported, incorrect, replaced, ignored, total. Reordering the names would put numbers beside the
// wrong captions.
const char* const Cuentas[] = {"lblNumImp", "lblNumInc", "lblNumSus", "lblNumIgn", "lblNumTot"};

}  // namespace

void frmZunoImpDeclarantes::Abrir() { (new frmZunoImpDeclarantes)->Mostrar(Ancho, Alto); }

frmZunoImpDeclarantes::frmZunoImpDeclarantes()
    : VentanaZuno(QStringLiteral("frmZunoImpDeclarantes"), diseno, QStringLiteral("frmZelImportar")) {
  alPulsar(u"picAceptar", "Aceptar", [this] { Aceptar(); });
  // Both buttons just close the window: before the import that gives it up, after it there is
  // nothing left to undo here.
  alPulsar(u"picCancelar", "Continuar", [this] { Continuar(); });
  alPulsar(u"picContinuar", "Continuar", [this] { Continuar(); });
  alPulsar(u"picExplorar", "Explorar", [this] { Explorar(); });
  // clicked comes from the user's action and not from setChecked, so ticking the box from code
  // would show no message.
  connect(f_.control<QCheckBox>(u"chkAutomatico"), &QCheckBox::clicked, this,
          [this] { manejar("chkAutomatico_Click", [this] { chkAutomatico_Click(); }); });
  manejar("Form_Load", [this] {
    PosicionaFormulario(this, Ancho, Alto);
    AnadirCaptions();
    InicializarDatos();
  });
}

void frmZunoImpDeclarantes::AnadirCaptions() {
  plataforma::conUbicacion(QStringLiteral("frmZelImportar.AnadirCaptions\r\n"), [this] {
    setWindowTitle(CadenaIdioma(119));
    f_.ponerTextos();
  });
}

void frmZunoImpDeclarantes::InicializarDatos() {
  plataforma::conUbicacion(QStringLiteral("frmZelImportar.InicializarDatos\r\n"), [this] {
    f_.control<QLabel>(u"lblFichero")->setText(contexto().CarpetaPrograma + u'/' + NombreFicheroDeclarantes);
    // The shared declarant's code field is set to 0 as the window loads, before any import can
    // run.
    gDeclarante().escribir("CSDE", Long(0));
    f_.control(u"picAceptar")->show();
    f_.control(u"picCancelar")->show();
    f_.control(u"picContinuar")->hide();
    auto* log = f_.control<QLabel>(u"lblFicheroErroresFich");
    // The log path is prepared now but stays hidden until an import reports incorrect lines; the
    // tooltip gives it whole when the label is too narrow.
    log->setText(contexto().CarpetaPrograma + u'/' + NombreLogImportacion);
    log->setToolTip(log->text());
    log->hide();
    f_.control(u"lblFicheroErrores")->hide();
    f_.control(u"shpFondo")->hide();
    QWidget* barra = f_.control(u"shpBarra");
    barra->resize(0, barra->height());
    barra->hide();
    f_.control(u"lblAviso")->hide();
    // Text "0" and not blank, so the frame reads as a complete table before the first import.
    for (const char* cuenta : Cuentas) f_.control<QLabel>(QString::fromLatin1(cuenta))->setText(QStringLiteral("0"));
  });
}

// The frame with the counts and the tick box are made visible at each show event, before the base
// class handles it.
void frmZunoImpDeclarantes::showEvent(QShowEvent* e) {
  f_.control(u"fraDeclarantes")->show();
  f_.control(u"chkAutomatico")->show();
  QWidget::showEvent(e);
}

void frmZunoImpDeclarantes::chkAutomatico_Click() {
  // The message comes on ticking the box, not on clearing it.
  if (f_.control<QCheckBox>(u"chkAutomatico")->isChecked()) Mensaje(CadenaIdioma(120), windowTitle(), true);
}

void frmZunoImpDeclarantes::Aceptar() {
  EnBaseDatos enBase;
  Importar();
}

// An import that could not read its file leaves the window as it was, so
// that another file can be chosen and imported.
void frmZunoImpDeclarantes::Importar() {
  // Import receives f_, and with it access to this window's controls while it works. On false the
  // counts, the buttons and the path are not touched here.
  if (!Import(f_.control<QLabel>(u"lblFichero")->text(), f_)) return;
  // Valid only after Import has succeeded, since that is the run whose counts are read.
  const plataforma::VariantArray& cuentas = gImportaciones().vBufferImportados.array();
  for (int k = 0; k < 5; ++k) f_.control<QLabel>(QString::fromLatin1(Cuentas[k]))->setText(cuentas(k).toString());
  // Slot 1 is the count of incorrect lines: with 2 there the log's caption and path appear, with 0
  // both stay hidden.
  const bool conErrores = cuentas(1).toLong() > 0;
  f_.control(u"lblFicheroErrores")->setVisible(conErrores);
  f_.control(u"lblFicheroErroresFich")->setVisible(conErrores);
  // Aceptar goes away with Cancelar, so the same file cannot be imported twice from this window by
  // a second press.
  f_.control(u"picCancelar")->hide();
  f_.control(u"picAceptar")->hide();
  f_.control(u"picContinuar")->show();
  f_.control(u"lblAviso")->show();
  // Continuar, the one button left, takes the keys.
  f_.control(u"picContinuar")->setFocus(Qt::OtherFocusReason);
}

void frmZunoImpDeclarantes::Continuar() {
  Reloj reloj;
  Descargar();
}

void frmZunoImpDeclarantes::Explorar() {
  auto* fichero = f_.control<QLabel>(u"lblFichero");
  const QString elegido = ElegirFicheroDeclarantes(this, CadenaIdioma(430), fichero->text(), QFileDialog::AcceptOpen);
  // A result without a directory part keeps the path shown. No check of forbidden destinations is
  // needed as in the export, because this file is only read.
  if (!Directorio(elegido).isEmpty()) fichero->setText(elegido);
}
