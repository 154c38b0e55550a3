/*
 * Writes the chosen declarants to a text file, one line for each that is accepted, from a window
 * with the destination and a progress bar. Form_Load sets the texts and the default path; Explorar
 * can replace that path, and the label lblFichero is where it is kept and read back. Aceptar runs
 * ExportarDeclarantes, which has Lineas build the whole content in memory before the file is
 * touched. Declarants left out are gathered as messages on the way and reported at the end. An
 * attempt that writes nothing leaves Aceptar and Cancelar on offer for another try.
 */
#include "declarants/frmZunoExportarFichero.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>

#include "declarants/DialogoFichero.h"
#include "declarants/Exportar.h"
#include "declarants/FilaDeclaracion.h"
#include "declarants/cZunoDeclarante.h"
#include "servicios/Cadenas.h"
#include "servicios/Conversiones.h"
#include "servicios/FicherosPrograma.h"
#include "variant/VariantArray.h"
#include "ventanas/Errores.h"
#include "ventanas/Puntero.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

// Positions and sizes are left, top, width, height; a control that names a frame is placed
// relative to it. picContinuar has the same place as picCancelar, so the two must not be visible
// together. shpBarra starts with width 0 over shpFondo and grows up to its width.
const Control diseno[] = {
    {tipo::Marco, "fraFichero", "", 240, 120, 6255, 1095, 86},
    {tipo::Etiqueta, "lblFichero", "", 120, 300, 4500, 675, {}, "fraFichero"},
    {tipo::BotonExplorar, "picExplorar", "", 4800, 300, 1335, 285, "Explorar", "fraFichero"},
    {tipo::Forma, "shpFondo", "", 240, 1380, 6255, 150},
    {tipo::Barra, "shpBarra", "", 240, 1380, 0, 150},
    {tipo::Etiqueta, "lblAviso", "", 240, 1620, 6255, 225, 174},
    {tipo::BotonAceptar, "picAceptar", "", 3120, 1980, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", 4920, 1980, 1575, 285, 29},
    {tipo::BotonContinuar, "picContinuar", "", 4920, 1980, 1575, 285, 111},
};

// The message naming the declarants left out, one a line.
QString mensajeExcluidos(const QStringList& excluidos) { return CadenaIdioma(533) + u'\n' + excluidos.join(u'\n'); }

// A declarant left out, named by what can be read of its NIF and name, else
// by its place in the list of the export (from 1), and the field that keeps it out.
QString excluido(const plataforma::VariantArray& declarante, int posicion, const CampoRechazado& rechazo) {
  // Slots 1 and 2 are tried in turn and blank ones skipped, so one readable value is enough to
  // name the declarant. simplified() also turns line breaks into spaces, which keeps the name on
  // one line of the message.
  QStringList nombre;
  for (int ranura : {1, 2})
    if (const QString texto = TextoGuardado(declarante(ranura)).simplified(); !texto.isEmpty()) nombre << texto;
  const QString quien = nombre.isEmpty() ? CadenaIdioma(536).arg(posicion) : nombre.join(u' ');
  const QString campo = RotuloDeclarante(rechazo.ranura);
  // The order of these tests matters: an unreadable value has no character to show, and front()
  // further down needs a caracter that is not empty.
  if (rechazo.ilegible) return CadenaIdioma(534).arg(quien, campo);
  if (rechazo.caracter.isEmpty()) return CadenaIdioma(535).arg(quien, campo);
  // A control character has no visible form, so this message names the field without quoting the
  // character.
  if (rechazo.caracter.front().category() == QChar::Other_Control) return CadenaIdioma(578).arg(quien, campo);
  return CadenaIdioma(579).arg(quien, campo, rechazo.caracter);
}

}  // namespace

// The widest controls end at 240 + 6255 = 6495, which leaves the same 240 on the right as on the
// left.
constexpr int Ancho = 6735;
constexpr int Alto = 2445;

void frmZunoFicheroAExportar::Abrir() { (new frmZunoFicheroAExportar)->Mostrar(Ancho, Alto); }

frmZunoFicheroAExportar::frmZunoFicheroAExportar()
    : VentanaZuno(QStringLiteral("frmZunoFicheroAExportar"), diseno) {
  alPulsar(u"picAceptar", "Aceptar", [this] { Aceptar(); });
  alPulsar(u"picCancelar", "Cancelar", [this] { Cancelar(); });
  alPulsar(u"picContinuar", "Cancelar", [this] { Cancelar(); });
  alPulsar(u"picExplorar", "Explorar", [this] { Explorar(); });
  manejar("Form_Load", [this] {
    PosicionaFormulario(this, 0, 0);
    AnadirCaptions();
    InicializarDatos();
  });
}

void frmZunoFicheroAExportar::AnadirCaptions() {
  TrasUbicacion(QStringLiteral("frmZunoFicheroAExportar.AnadirCaptions"), [this] {
    setWindowTitle(CadenaIdioma(171));
    f_.ponerTextos();
  });
}

void frmZunoFicheroAExportar::InicializarDatos() {
  TrasUbicacion(QStringLiteral("frmZunoFicheroAExportar.InicializarDatos"), [this] {
    f_.control<QLabel>(u"lblFichero")->setText(contexto().CarpetaPrograma + u'/' + NombreFicheroDeclarantes);
    volverAlInicio();
    f_.control(u"lblAviso")->hide();
  });
}

// Aceptar and Cancelar offered, no progress bar.
void frmZunoFicheroAExportar::volverAlInicio() {
  f_.control(u"picAceptar")->show();
  f_.control(u"picCancelar")->show();
  f_.control(u"picContinuar")->hide();
  f_.control(u"shpFondo")->hide();
  QWidget* barra = f_.control(u"shpBarra");
  // Back to width 0, or a second attempt would start with the bar as long as the last one left it.
  barra->resize(0, barra->height());
  barra->hide();
}

void frmZunoFicheroAExportar::Form_Unload() {
  // No setModo comes first, so InicializaDatos works under the mode the shared declarant already
  // holds.
  manejar("Form_Unload", [] { gDeclarante().InicializaDatos(); });
}

// At the end Continuar, the one button left, takes the keys.
void frmZunoFicheroAExportar::Aceptar() {
  EnBaseDatos enBase;
  const bool terminado = ExportarDeclarantes();
  f_.control(u"lblAviso")->setVisible(terminado);
  // Aceptar, which had been pressed, is hidden by now, so the focus needs a new place.
  if (terminado) f_.control(u"picContinuar")->setFocus(Qt::OtherFocusReason);
}

void frmZunoFicheroAExportar::Cancelar() {
  Reloj reloj;
  Descargar();
  QApplication::processEvents();
  // The main window is brought back only if there is one, after this window's pending events have
  // been handled.
  if (QMainWindow* principal = ventanaPrincipal()) {
    principal->show();
    principal->raise();
  }
}

// A name typed without an extension takes ".txt"; the program's database is
// refused and the path stays.
void frmZunoFicheroAExportar::Explorar() {
  auto* fichero = f_.control<QLabel>(u"lblFichero");
  const QString elegido = ElegirFicheroDeclarantes(this, QStringLiteral("Cambiar fichero de salida"), fichero->text(),
                                                   QFileDialog::AcceptSave);
  // A result without a directory part counts as no choice and keeps the current path.
  if (Directorio(elegido).isEmpty()) return;
  if (DestinoVedado(elegido)) {
    Mensaje(SobreFicheroPropio(elegido), windowTitle(), true);
    return;
  }
  fichero->setText(elegido);
}

bool frmZunoFicheroAExportar::ExportarDeclarantes() {
  const QString ruta = f_.control<QLabel>(u"lblFichero")->text();
  // Checked here as well as in Explorar, because the path may be the default one, which never went
  // through the dialog.
  if (DestinoVedado(ruta)) {
    Mensaje(SobreFicheroPropio(ruta), windowTitle(), true);
    return false;
  }
  // Asked before any button is hidden, so an answer of 2 can return with the window unchanged.
  if (QFileInfo::exists(ruta) && Mensaje(CadenaIdioma(108), windowTitle(), false) == 2) return false;
  f_.control(u"picAceptar")->hide();
  f_.control(u"picCancelar")->hide();
  f_.control(u"shpFondo")->show();
  f_.control(u"shpBarra")->show();
  QStringList excluidos;
  QStringList lineas;
  // Nothing has been written yet when Lineas throws, so a file already at the destination keeps
  // its content.
  try {
    lineas = Lineas(excluidos);
  } catch (const plataforma::Error& e) {
    ShowError(QStringLiteral("Módulo de exportación"), QStringLiteral("exportacion.ExportarDeclarantesSolo"),
              e.description());
    volverAlInicio();
    return false;
  }
  // With no accepted line the file is not created or overwritten; the reasons gathered in
  // excluidos follow the heading put in front of them.
  if (lineas.isEmpty()) {
    excluidos.prepend(CadenaIdioma(577).arg(QDir::toNativeSeparators(ruta)));
    Mensaje(excluidos.join(u'\n'), windowTitle(), true);
    volverAlInicio();
    return false;
  }
  // Every line ends in CR LF, the last one too, and is converted to Windows-1252 before it is
  // added.
  QByteArray contenido;
  for (const QString& linea : lineas) contenido += AWindows1252(linea) + "\r\n";
  // The result is a system error number, with 0 for success.
  if (const int error = EscribirElegido(ruta, contenido)) {
    Mensaje(NoEscrito(ruta, MotivoSistema(error)), windowTitle(), true);
    volverAlInicio();
    return false;
  }
  f_.control(u"picContinuar")->show();
  if (!excluidos.isEmpty()) Mensaje(mensajeExcluidos(excluidos), windowTitle(), true);
  return true;
}

// The lines of the chosen declarants, widening the progress bar after each;
// a declarant with a value that cannot be read or is too wide for its field
// is left out and named in `excluidos`.
QStringList frmZunoFicheroAExportar::Lineas(QStringList& excluidos) {
  cZunoExportaciones& exportaciones = gExportaciones();
  // UBound is the last index, so a list with indexes 0 to 4 gives a total of 5.
  const int total = plataforma::UBound(exportaciones.vBufferDtes) + 1;
  QWidget* fondo = f_.control(u"shpFondo");
  QWidget* barra = f_.control(u"shpBarra");
  QStringList lineas;
  for (int i = 0; i < total; ++i) {
    const Variant& codigo = exportaciones.vBufferDtes.array()(i);
    // Multiplying before dividing keeps the integer result exact enough: for 3 declarants over 300
    // pixels the bar takes 100, 200 and 300, and the last one fills it.
    barra->resize(fondo->width() * (i + 1) / total, barra->height());
    if (codigo.isEmpty()) {  // a code the list could not read, by which nothing can be loaded
      // An array with nothing in it makes excluido fall back on the place in the list, i + 1.
      excluidos << excluido(plataforma::VariantArray(0, 2), i + 1, {0, true, {}});
      continue;
    }
    // Loads the declarant into vBufferDeclarante, which the next lines read; each turn of the loop
    // replaces it.
    exportaciones.DeclaranteAExportar(codigo.toLong());
    CampoRechazado rechazo;
    const QString linea = LineaDeclarante(exportaciones.vBufferDeclarante, &rechazo);
    // Slot 0 means no field was rejected; otherwise the line is dropped whole and the buffer is
    // used to name the declarant.
    if (rechazo.ranura == 0)
      lineas << linea;
    else
      excluidos << excluido(exportaciones.vBufferDeclarante.array(), i + 1, rechazo);
  }
  return lineas;
}
