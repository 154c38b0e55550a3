/*
 * Runs the print dialog of a return, from the choice of copies to the start of the print. Imprimir
 * opens the dialog and waits; Aceptar checks the date, the printer, the output file and the forms
 * in that order, and closes the dialog only when all of them pass. The choices travel through
 * gImprimir, which must already hold the return because the proposed file name is built from it,
 * and the output file travels through the program's one printer. Date texts follow the interface
 * language and are compared as yyyymmdd numbers.
 */
#include "printing/frmZunoImp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <utility>

#include "printing/NombreImpreso.h"
#include "printing/TrabajoImpresion.h"
#include "servicios/Cadenas.h"
#include "servicios/FicherosPrograma.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Errores.h"
#include "ventanas/Puntero.h"
#include "ventanas/Ventanas.h"
#include "ventanas/frmZunoMsgBox.h"

namespace {

// Enter on a focused button of the printer set-up presses it, as Space does
// (its "..." opens the file choice); Enter elsewhere reaches the dialog's
// default button. Push buttons of dialogs answer Enter by themselves; check
// and option buttons leave Enter to the default button.
class BotonConIntro : public QObject {
 public:
  using QObject::QObject;
  // Returning false lets the key go on to the dialog; true ends it here, so that the dialog does
  // not press its default button as well.
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(e);
    // Return and the keypad's Enter both count. The keypad modifier is masked out because Qt sets
    // it for the keypad's key; with Ctrl, Shift or Alt the key is left alone.
    if ((tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) ||
        (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
    auto* boton = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    // The filter's object is the dialog, not the button, so the button is found through the focus
    // and must lie inside that dialog.
    if (!boton || !static_cast<QWidget*>(objeto)->isAncestorOf(boton) || qobject_cast<QCheckBox*>(boton) ||
        qobject_cast<QRadioButton*>(boton))
      return false;
    // These are the push buttons QDialog presses by itself.
    if (const auto* p = qobject_cast<QPushButton*>(boton); p && (p->autoDefault() || p->isDefault())) return false;
    boton->click();
    return true;
  }
};

// The code below finds these controls by name, so a name changed here must be changed there too.
const Control diseno[] = {
    {tipo::Casilla, "chkBor", "", 240, 180, 6200, 285, 147},
    {tipo::Casilla, "chkint", "", 240, 540, 6200, 285, 146},
    {tipo::Casilla, "chkadm", "", 240, 900, 6200, 285, 145},
    {tipo::Casilla, "chkEntBan", "", 240, 1260, 6200, 285, 148},
    {tipo::CajaTexto, "txtFechaPresentacion", "", 2760, 1680, 1500, 315},
    {tipo::Etiqueta, "lblFechaPresentacion", "", 240, 1710, 2400, 285, 78},
    {tipo::BotonAceptar, "picAceptar", "", 240, 2280, 1800, 405, 28},
    {tipo::BotonImprimir, "picOpcImp", "", 2280, 2280, 2160, 405, 140},
    {tipo::BotonCancelar, "picCancelar", "", 4680, 2280, 1800, 405, 29},
};

// A box missing from this list would neither enable Aceptar nor refresh the date when clicked.
constexpr const char* casillas[] = {"chkadm", "chkBor", "chkint", "chkEntBan"};

// Written as yyyymmdd, so a plain comparison of numbers is a comparison of dates.
constexpr Long FechaMinima = 20030101;

bool castellano() { return contexto().BaseIdioma == 0; }

// A piece of a date text read as a whole number, "0" put in front (an empty
// piece reads 0); nullopt when it is no number.
std::optional<int> numero(QStringView pieza) {
  // The "0" in front also refuses signs and the mask's blanks: "5" becomes "05" and reads 5, while
  // "-3" becomes "0-3" and "__" becomes "0__", which are no numbers.
  bool bien = false;
  const int n = (QStringLiteral("0") + pieza.toString()).toInt(&bien);
  return bien ? std::optional<int>(n) : std::nullopt;
}

// The number that starts the text, up to its first character that is no digit.
std::optional<int> numeroInicial(QStringView cola) {
  qsizetype fin = 0;
  while (fin < cola.size() && cola[fin].isDigit()) ++fin;
  // With no digit at the start the piece is empty and reads 0, which EsFecha then refuses as a day
  // or a year.
  return numero(cola.left(fin));
}

// By this rule 2024 and 2000 are leap years, 1900 and 2023 are not.
bool bisiesto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

}  // namespace

frmZunoImp::frmZunoImp(QWidget* padre) : DialogoZuno(padre), f_(this, diseno) {
  setObjectName(QStringLiteral("frmZunoImp"));
  setModal(true);
  // The box is hidden but must exist, since HabilitarControles and GuardarOpciones still read it.
  f_.control(u"chkEntBan")->hide();
  PosicionaFormulario(this, 6735, 3135);
  AnadirCaptions();
  // The signal clicked comes from the user's action; a box ticked by code with setChecked does not
  // refresh the controls.
  for (const char* c : casillas)
    connect(f_.control<QCheckBox>(QString::fromLatin1(c)), &QCheckBox::clicked, this, [this] { HabilitarControles(); });
  // The action is a plain function pointer, so the lambdas given below capture nothing and receive
  // the dialog as their argument. ManejarEvento gets the form's and the event's names along with
  // the action to run.
  const auto boton = [this](const char16_t* nombre, const char* evento, void (*accion)(frmZunoImp*)) {
    connect(f_.control<CajaImagen>(nombre), &CajaImagen::pulsado, this, [this, evento, accion] {
      ManejarEvento(objectName(), QString::fromLatin1(evento), [this, accion] { accion(this); });
    });
  };
  boton(u"picAceptar", "frmZunoImp.picAceptar_Click", [](frmZunoImp* d) { d->Aceptar(); });
  boton(u"picOpcImp", "frmZunoImp.picOpcImp_Click", [](frmZunoImp* d) { d->OpcionesImpresora(); });
  connect(f_.control<CajaImagen>(u"picCancelar"), &CajaImagen::pulsado, this, &QDialog::reject);
}

void frmZunoImp::Imprimir(const RutinaImpresion& rutina, const QString& nif, bool validar) {
  frmZunoImp dialogo(QApplication::activeWindow());
  dialogo.rutina_ = rutina;
  dialogo.nif_ = nif;
  if (dialogo.exec() != QDialog::Accepted) return;
  // The check runs after the dialog has been accepted, so gImprimir already holds the choices. Any
  // answer other than True ends here without printing. With validar set, ClaseModeloObjeto must
  // not be null.
  if (validar && gImprimir().ClaseModeloObjeto->invocar(QStringLiteral("ValidarDatos"), com::Invocacion::Llamada, {}) !=
                     Variant(true))
    return;
  // Lets the closed dialog disappear and the windows under it repaint before the print takes over
  // the thread.
  QApplication::processEvents();
  bool impreso = false;
  {
    // The inner block ends Reloj before the message below can open.
    Reloj reloj;
    impreso = ImprimirDeclaracion(gImprimir(), rutina);
  }
  const QString fichero = ImpresoraPrograma().outputFileName();
  // A real printer leaves the file name empty, and a routine that does not draw has not used the
  // printer, so neither shows this message.
  if (impreso && rutina.dibuja() && !fichero.isEmpty())
    Mensaje(CadenaIdioma(455) + u'\n' + QDir::toNativeSeparators(fichero), CadenaIdioma(140), true);
}

void frmZunoImp::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Sets the date and the buttons from the boxes as they stand each time the dialog is shown.
  HabilitarControles();
}

void frmZunoImp::AnadirCaptions() {
  setWindowTitle(CadenaIdioma(140));
  f_.ponerTextos();
}

QString frmZunoImp::FechaVacia() { return castellano() ? QStringLiteral("__/__/____") : QStringLiteral("____/__/__"); }

// The pieces are cut at fixed places: day 0, month 3, year 6 in Spanish; year 0, month 5, day 8 in
// Basque. The last piece runs to the end of the text, so only its leading digits are read.
bool frmZunoImp::EsFecha(const QString& texto, Integer minimo) {
  if (texto == FechaVacia()) return true;
  const QStringView t(texto);
  // The start is held within the text, so a text that is too short gives an empty piece. That
  // reads 0 and fails the checks below.
  const auto pieza = [&](qsizetype desde, qsizetype n) { return t.mid(std::min(desde, t.size()), n); };
  const std::optional<int> dia = castellano() ? numero(pieza(0, 2)) : numeroInicial(pieza(8, -1));
  const std::optional<int> mes = castellano() ? numero(pieza(3, 2)) : numero(pieza(5, 2));
  const std::optional<int> ano = castellano() ? numeroInicial(pieza(6, -1)) : numero(pieza(0, 4));
  if (!dia || !mes || !ano) return false;
  const int d = *dia, m = *mes, a = *ano;
  // The year needs four digits once read as a number: "0024" reads 24 and is refused. The minimum
  // is a year, not a yyyymmdd number.
  if (QString::number(a).size() < 4 || a < minimo) return false;
  if (d == 0 || d > 31 || m == 0 || m > 12) return false;
  if ((m == 4 || m == 6 || m == 9 || m == 11) && d == 31) return false;
  if (m == 2 && (d >= 30 || (d == 29 && !bisiesto(a)))) return false;
  return true;
}

// The pieces are padded and joined, year first: "05/03/2024" in Spanish gives "2024", "03", "05"
// and so 20240305. Without the padding it would give 202435, which no longer sorts by date.
Long frmZunoImp::StringToLong(const QString& texto, Integer minimo) {
  if (texto == FechaVacia()) return 0;
  if (!EsFecha(texto, minimo)) return -1;
  const QString ano = castellano() ? texto.right(4) : texto.left(4);
  const QString mes = texto.mid(castellano() ? 3 : 5, 2);
  const QString dia = castellano() ? texto.left(2) : texto.right(2);
  bool bien = false;
  const Long n = QStringLiteral("%1%2%3")
                     .arg(ano.toInt(), 4, 10, QChar(u'0'))
                     .arg(mes.toInt(), 2, 10, QChar(u'0'))
                     .arg(dia.toInt(), 2, 10, QChar(u'0'))
                     .toInt(&bien);
  return bien ? n : 0;
}

// The digits are cut by place: 20240305 gives 2024, 03 and 05, put in the language's order.
// EsFecha has the last word, so 20240230 comes back as the empty date.
QString frmZunoImp::LongToString(Long fecha, bool invertido) {
  if (fecha < 1) return FechaVacia();
  const QString cifras = QString::number(fecha).trimmed();
  const QString ano = invertido ? cifras.right(4) : cifras.left(4);
  const QString mes = cifras.mid(invertido ? 2 : 4, 2);
  const QString dia = invertido ? cifras.left(2) : cifras.right(2);
  const QString texto = castellano() ? dia + u'/' + mes + u'/' + ano : ano + u'/' + mes + u'/' + dia;
  return EsFecha(texto) ? texto : FechaVacia();
}

// With no copy ticked the date is emptied and the date box and both buttons are disabled.
// Otherwise the date becomes today's at every click on a box, replacing what had been typed.
void frmZunoImp::HabilitarControles() {
  bool elegida = false;
  for (const char* c : casillas) elegida = elegida || f_.control<QCheckBox>(QString::fromLatin1(c))->isChecked();
  auto* fecha = f_.control<QLineEdit>(u"txtFechaPresentacion");
  fecha->setText(elegida ? QDate::currentDate().toString(castellano() ? u"dd/MM/yyyy" : u"yyyy/MM/dd") : FechaVacia());
  fecha->setEnabled(elegida);
  f_.control(u"lblFechaPresentacion")->setEnabled(elegida);
  HabilitarBoton(f_.control(u"picAceptar"), f_.control<QLabel>(u"imgAceptar"), Icono(Dibujo::Aceptar).pixmap(16),
                 f_.control(u"lblAceptar"), elegida);
  HabilitarBoton(f_.control(u"picOpcImp"), f_.control<QLabel>(u"imgOpcImp"), Icono(Dibujo::Imprimir).pixmap(16),
                 f_.control(u"lblOpcImp"), elegida);
}

bool frmZunoImp::FechaIncorrecta() {
  auto* fecha = f_.control<QLineEdit>(u"txtFechaPresentacion");
  if (!EsFecha(fecha->text())) {
    Mensaje(CadenaIdioma(168), CadenaIdioma(169), true);
    return true;
  }
  // The empty date passes EsFecha but reads 0, below the minimum, so it is refused here while the
  // box is enabled. A disabled box may stay empty.
  if (StringToLong(fecha->text()) < FechaMinima && fecha->isEnabled()) {
    const QString minima = LongToString(FechaMinima);
    Mensaje(castellano() ? QStringLiteral("La Fecha de presentación no puede ser anterior al ") + minima
                         : QStringLiteral("Aurkezpen data ezin da ") + minima + QStringLiteral("\r\n baino lehenagokoa izan"),
            CadenaIdioma(169), true);
    return true;
  }
  return false;
}

// Writes just the copies and the date; the fields that identify the return keep their values.
void frmZunoImp::GuardarOpciones(cZunoImprimir& o) const {
  o.Administracion = f_.control<QCheckBox>(u"chkadm")->isChecked();
  o.Interesado = f_.control<QCheckBox>(u"chkint")->isChecked();
  o.Borrador = f_.control<QCheckBox>(u"chkBor")->isChecked();
  o.EntBank = f_.control<QCheckBox>(u"chkEntBan")->isChecked();
  o.FechaPresentacion = f_.control<QLineEdit>(u"txtFechaPresentacion")->text();
}

void frmZunoImp::Aceptar() {
  if (FechaIncorrecta()) {
    f_.control(u"txtFechaPresentacion")->setFocus();
    return;
  }
  // The printer comes first because choosing it may set an output file, which FicheroListo then
  // looks at.
  if (!ImpresoraLista() || !FicheroListo()) return;
  // The choices go into a copy, so that a "no" to replacing the forms leaves gImprimir as it was.
  cZunoImprimir elegidas = gImprimir();
  GuardarOpciones(elegidas);
  if (!FormulariosListos(elegidas)) return;
  // Must come before accept, as Imprimir reads gImprimir once exec returns.
  gImprimir() = elegidas;
  accept();
}

QString frmZunoImp::FicheroPropuesto() const {
  return QFileInfo(ImpresoraPrograma().outputFileName()).absoluteDir().filePath(NombreImpreso(gImprimir(), nif_));
}

// The set-up proposes the return's name, for a file as for a printer's job.
bool frmZunoImp::OpcionesImpresora() {
  QPrinter& impresora = ImpresoraPrograma();
  const QString anterior = impresora.outputFileName();
  impresora.setDocName(QFileInfo(NombreImpreso(gImprimir(), nif_)).completeBaseName());
  // Done only when the printer already writes a file: giving QPrinter a file name would turn a
  // real printer's job into a file.
  if (!anterior.isEmpty()) impresora.setOutputFileName(FicheroPropuesto());
  QPrintDialog dialogo(&impresora, this);
  dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
  // The keys its controls leave reach the dialog.
  dialogo.installEventFilter(new BotonConIntro(&dialogo));
  if (dialogo.exec() != QDialog::Accepted) {
    // Undoes the name proposed above, so that cancelling does not change where the printer writes.
    impresora.setOutputFileName(anterior);
    return false;
  }
  // Remembered so that FicheroListo does not ask again for a file just chosen.
  ficheroAjustes_ = impresora.outputFileName();
  return true;
}

// With no printer chosen yet the first print offers the choice; the dialog
// stays, as ticked, when none is made or none can be printed on.
bool frmZunoImp::ImpresoraLista() {
  // A routine that does not draw needs no printer.
  if (!rutina_.dibuja() || ImpresoraElegida()) return true;
  if (!OpcionesImpresora()) return false;
  if (ImpresoraElegida()) return true;
  Mensaje(CadenaIdioma(434), CadenaIdioma(140), true);
  return false;
}

// A printer that writes a file asks at every print where: the file chosen in
// this dialog's printer set-up, else the file choice; a file that exists is
// replaced only when the user says so, else the choice opens again, as it
// does after the program's database is refused.
bool frmZunoImp::FicheroListo() {
  QPrinter& impresora = ImpresoraPrograma();
  if (!rutina_.dibuja() || impresora.outputFileName().isEmpty()) return true;
  // A name left by an earlier print differs from the one chosen in this dialog and is dropped, so
  // the choice opens.
  QString fichero = impresora.outputFileName() == ficheroAjustes_ ? ficheroAjustes_ : QString();
  QString propuesto = FicheroPropuesto();
  // Leaves with false when the user cancels the choice, and by break once the file is new or may
  // be replaced.
  while (true) {
    if (fichero.isEmpty()) fichero = ElegirFichero(propuesto);
    if (fichero.isEmpty()) return false;
    if (DestinoVedado(fichero)) {
      Mensaje(SobreFicheroPropio(fichero), windowTitle(), true);
      fichero.clear();
      continue;
    }
    if (!QFileInfo::exists(fichero) ||
        Mensaje(CadenaIdioma(108) + u'\n' + QDir::toNativeSeparators(fichero), windowTitle(), false) == 1)
      break;
    // The refused name becomes the next proposal, and emptying fichero makes the loop ask again.
    propuesto = std::exchange(fichero, QString());
  }
  // Set only once the file is settled; a cancelled choice leaves the printer's name untouched.
  impresora.setOutputFileName(fichero);
  return true;
}

// A print that fills forms of its own replaces those of the same names only
// when the user says so, once for them all; else the dialog stays.
bool frmZunoImp::FormulariosListos(const cZunoImprimir& elegidas) {
  if (rutina_.dibuja()) return true;
  QStringList existentes;
  QString carpeta;
  // The forms are looked up with the new choices, not with those still in gImprimir. The message
  // has room for one folder, that of the last existing form found.
  for (const QString& formulario : rutina_.formularios(elegidas, nif_)) {
    const QFileInfo fichero(formulario);
    if (!fichero.exists()) continue;
    existentes << fichero.fileName();
    carpeta = fichero.absolutePath();
  }
  // With nothing to replace, no question is asked.
  return existentes.isEmpty() ||
         Mensaje(CadenaIdioma(494).arg(QDir::toNativeSeparators(carpeta), existentes.join(u'\n')), windowTitle(),
                 false) == 1;
}

QString frmZunoImp::ElegirFichero(const QString& propuesto) {
  QFileDialog dialogo(this, CadenaIdioma(86), QFileInfo(propuesto).absolutePath(), QStringLiteral("PDF (*.pdf)"));
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  // FicheroListo asks about replacing by itself; without this option the user would be asked
  // twice.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite);
  dialogo.setDefaultSuffix(QStringLiteral("pdf"));
  dialogo.selectFile(propuesto);
  // An empty name tells FicheroListo that the user gave up.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().first();
}
