/*
 * Reports an error to the user in a modal window and leaves a log of it on disk. ShowError
 * restores the pointer, builds the window and calls Mostrar, which writes the log, fills the boxes
 * and runs the dialog. The cause shown comes from CausaError: from plain text it strips the
 * leading location lines, and from an error object it prefers a message naming the return
 * concerned. The window opens compact, and cmdMas_Click reveals the full description. A log that
 * can't be written leaves its path box empty and does not stop the report.
 */
#include "ventanas/Errores.h"

#include <QFileInfo>
#include <QPushButton>
#include <QStringEncoder>
#include <QSysInfo>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QRegularExpression>
#include <QScreen>
#include <cerrno>
#include <sys/stat.h>

#include "DeclaracionNombrada.h"
#include "dao/ErrorDao.h"
#include "servicios/Cadenas.h"
#include "servicios/CarpetaPropia.h"
#include "servicios/Periodos.h"
#include "servicios/FicherosPrograma.h"
#include "ventanas/Puntero.h"
#include "ventanas/Ventanas.h"

namespace {

// Client heights of the report, compact and opened by "Mas": the design's
// 2040 and 4965 less its frame (4965 high around a client area 4575 high).
constexpr int AltoCompacto = 1650;
constexpr int AltoCompleto = 4575;
constexpr int Ancho = 6045;

// The error's cause, in the user's words, beside "Mas": a longer cause takes
// more lines, the window growing with it.
const Control diseno[] = {
    {tipo::Imagen, "Image1", "", 30, 105, 480, 480},
    {tipo::Etiqueta, "lblFormulario", "", 570, 180, 1050, 285, "Formulario:"},
    {tipo::Etiqueta, "lblEvento", "", 570, 510, 1050, 285, "Evento:"},
    {tipo::Etiqueta, "lblFichero", "", 570, 840, 1050, 285, "Fichero:"},
    {tipo::Marco, "Frame1(0)", "", 1620, 90, 4410, 1065},
    {tipo::CajaTexto, "txtError(0)", "", 60, 60, 4335, 285, {}, "Frame1(0)"},
    {tipo::CajaTexto, "txtError(1)", "", 60, 390, 4335, 285, {}, "Frame1(0)"},
    {tipo::CajaTexto, "txtError(2)", "", 60, 720, 4335, 285, {}, "Frame1(0)"},
    {tipo::TextoMultilinea, "txtCausa", "", 570, 1275, 4320, 300},
    {tipo::Boton, "cmdMas", "", 4950, 1275, 960, 300, "Mas"},
    {tipo::Etiqueta, "lblDescripcion", "", 675, 1650, 3000, 195, "Descripción del Error"},
    {tipo::Contenedor, "Frame1(1)", "", 675, 1845, 5280, 2235},
    {tipo::Marco, "Frame2", "", 0, 0, 5280, 2235, {}, "Frame1(1)"},
    {tipo::TextoMultilinea, "txtError(3)", "", 45, 45, 5190, 2145, {}, "Frame2"},
    {tipo::Boton, "cmdAceptar", "", 4410, 4140, 1530, 285, "&Aceptar"},
};

// The parts the compact report leaves out.
constexpr const char16_t* detalles[] = {u"lblDescripcion", u"Frame1(1)", u"cmdAceptar"};

// A location that a routine on the way put in front of the description, on
// a line of its own ("General.MostrarDatosLista").
bool esUbicacion(const QString& linea) {
  // Matches names joined by dots, with an optional index after the first, such as
  // "Frame1(0).Click"; a line with spaces inside it, or a single word without a dot, is kept as
  // text.
  static const QRegularExpression forma(QStringLiteral(R"(^[A-Za-z_]\w*(\(\d+\))?(\.[A-Za-z_]\w*)+$)"));
  return forma.match(linea.trimmed()).hasMatch();
}

QString lineaBaja() { return QString(58, u'_'); }

// Writes a new log whole in `carpeta` (FicheroEntero.h): "<nombre>.log", or
// "<nombre> (2).log" and on when that name is taken, never over another file
// nor through a link. Answers its path, or the empty text when none can be written.
QString escribirLog(const QString& carpeta, const QString& nombre, const QByteArray& bytes) {
  // Tries the plain name first, then " (2)" to " (1000)", and gives up with the empty text.
  for (int n = 1; n <= 1000; ++n) {
    const QString ruta = carpeta + u'/' + nombre + (n == 1 ? QString() : QStringLiteral(" (%1)").arg(n)) +
                         QStringLiteral(".log");
    // Created readable and writable by the owner alone.
    FicheroEntero fichero(ruta, FicheroEntero::SinReemplazar, {}, S_IRUSR | S_IWUSR);
    if (!fichero.open(QIODevice::WriteOnly)) return {};
    fichero.write(bytes);
    if (fichero.Terminar()) return ruta;
    // Only a name already taken is worth another number; another failure would repeat with each
    // name.
    if (fichero.errorSistema() != EEXIST) return {};
  }
  return {};
}

}  // namespace

QString CarpetaErrores() { return CarpetaPropia(); }

// "General.MostrarDatosLista\r\nNo hay datos" gives "No hay datos". The last line is never
// removed, so a description made of locations alone still yields some text.
QString CausaError(const QString& DescError) {
  QStringList lineas = QString(DescError).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
  while (lineas.size() > 1 && esUbicacion(lineas.front())) lineas.removeFirst();
  return lineas.join(u'\n').trimmed();
}

// Model, year and period joined by commas, each left out when absent: model "570" with year 2010
// and no period gives "570, 2010".
QString NombreDeclaracion(const catalogo::DeclaracionNombrada& d) {
  // Checked before the conversion to Integer below: a value such as 40000, a negative one or an
  // absent one leaves the period out.
  const auto corto = [](const std::optional<plataforma::Long>& n) { return n && *n >= 0 && *n <= 32767; };
  QStringList nombre{d.modelo};
  if (d.ejercicio) nombre << QString::number(*d.ejercicio);
  if (corto(d.periodicidad) && corto(d.periodo))
    nombre << DameStringPeriodo(plataforma::Integer(*d.periodo), plataforma::Integer(*d.periodicidad));
  // Drops empty pieces, so that the join leaves no stray comma.
  nombre.removeAll(QString());
  return nombre.join(QStringLiteral(", "));
}

namespace {

// A new declarant or return refused because its code would be past 32 bits.
QString altaDesbordada(const catalogo::AltaDesbordada& a) {
  // From the most specific message to the least: the return that overflowed, then the declarant,
  // then only whether it was a return.
  if (a.declaracionDesbordada) return CadenaIdioma(622).arg(a.codigo, NombreDeclaracion(*a.declaracionDesbordada));
  if (a.declarante) return CadenaIdioma(620).arg(a.codigo, *a.declarante);
  return CadenaIdioma(a.declaracion ? 623 : 621).arg(a.codigo);
}

}  // namespace

// An overflowing new code is looked for first, then a return named in the error; without either,
// or with an empty model, the error's own cause is used.
QString CausaError(const plataforma::Error& e) {
  if (const std::optional<catalogo::AltaDesbordada> a = catalogo::AltaDesbordada::de(e)) return altaDesbordada(*a);
  const std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
  if (!d || d->modelo.isEmpty()) return e.causa().trimmed();
  const QString declaracion = NombreDeclaracion(*d);
  // A known field gives the most exact message; failing that, duplicate values have a text of
  // their own and other errors share one.
  if (!d->campo.isEmpty()) return CadenaIdioma(488).arg(declaracion, d->campo, d->celda);
  return CadenaIdioma(e.number() == dao::errores::ValoresDuplicados ? 800 : 489).arg(declaracion);
}

void ShowError(const QString& formulario, const QString& Evento, const QString& DescError) {
  // The report is modal, so a busy pointer left by the interrupted work is put back before it
  // opens.
  PunteroNormal();
  frmZunoGestErrores ventana;
  ventana.Mostrar(formulario, Evento, DescError);
}

// Passes the full description for the log and the details, and the cause apart, as it can be more
// exact than one drawn from the text.
void ShowError(const QString& formulario, const QString& Evento, const plataforma::Error& e) {
  PunteroNormal();
  frmZunoGestErrores ventana;
  ventana.Mostrar(formulario, Evento, e.description(), CausaError(e));
}

frmZunoGestErrores::frmZunoGestErrores() : f_(this, diseno) {
  setWindowTitle(QStringLiteral("Error..."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(Pixeles(Ancho), Pixeles(AltoCompacto));
  QFont verdana(QStringLiteral("Verdana"));
  for (QWidget* w : f_.controles())
    if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) w->setFont(verdana);
  const QPixmap icono(QStringLiteral(":/recursos/imagenes/error.png"));
  setWindowIcon(icono);
  f_.control<QLabel>(u"Image1")->setPixmap(icono);
  // Disabled as well as hidden until cmdMas_Click enables and shows it.
  f_.control(u"Frame1(1)")->setEnabled(false);
  auto* causa = f_.control<QPlainTextEdit>(u"txtCausa");
  causa->setReadOnly(true);
  causa->setFrameShape(QFrame::NoFrame);
  causa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  causa->viewport()->setAutoFillBackground(false);
  causa->document()->setDocumentMargin(0);  // a line of text as a label shows it
  // The buttons keep the design's size, which holds their captions: the
  // style's least width of a button would widen the window.
  for (const char16_t* boton : {u"cmdMas", u"cmdAceptar"}) {
    QWidget* b = f_.control(QStringView(boton));
    b->setFixedSize(b->size());
  }
  // Compact, the window leaves the details out.
  for (const char16_t* parte : detalles) f_.control(QStringView(parte))->hide();
  connect(f_.control<QPushButton>(u"cmdMas"), &QPushButton::clicked, this, [this] {
    ManejarEvento(objectName(), QStringLiteral("frmPQGestErrores.cmdMas_Click"), [this] { cmdMas_Click(); });
  });
  connect(f_.control<QPushButton>(u"cmdAceptar"), &QPushButton::clicked, this, [this] {
    PunteroReloj();
    accept();
    PunteroNormal();
  });
  setObjectName(QStringLiteral("frmZunoGestErrores"));
}

void frmZunoGestErrores::cmdMas_Click() {
  PunteroReloj();
  // Adds the difference, 4575 - 1650 = 2925 design units, to the present height instead of setting
  // a fixed one, because Mostrar may already have made the window taller for a long cause.
  setFixedSize(width(), height() + Pixeles(AltoCompleto) - Pixeles(AltoCompacto));
  // The button works once; a second press would add the height again.
  f_.control(u"cmdMas")->setEnabled(false);
  f_.control(u"Frame1(1)")->setEnabled(true);
  for (const char16_t* parte : detalles) f_.control(QStringView(parte))->show();
  PunteroNormal();
}

void frmZunoGestErrores::Mostrar(const QString& formulario, const QString& Evento, const QString& DescError,
                                 const std::optional<QString>& causa) {
  plataforma::conUbicacion(QStringLiteral("frmPQGestErrores.Mostrar\r\n"), [&] {
    f_.control<QLineEdit>(u"txtError(0)")->setText(formulario);
    f_.control<QLineEdit>(u"txtError(1)")->setText(Evento);
    // The log is written before the window opens, so its path can be shown; the box stays empty
    // when there is none.
    f_.control<QLineEdit>(u"txtError(2)")->setText(ErrorADisco(formulario, Evento, DescError));
    f_.control<QPlainTextEdit>(u"txtError(3)")->setPlainText(DescError);
    // Only a missing cause falls back to the description; an empty one passed in is shown as it
    // is.
    f_.control<QPlainTextEdit>(u"txtCausa")->setPlainText(causa.value_or(CausaError(DescError)));
  });
  // Applies the style and its fonts first, so that the text is measured as it will be drawn. The
  // screen's available height is passed as the limit.
  ensurePolished();
  CrecerAlTexto(this, f_, f_.control<QPlainTextEdit>(u"txtCausa"), screen()->availableGeometry().height());
  f_.control(u"cmdMas")->setFocus();
  // Returns only when the window is closed, so the caller's ShowError blocks until then.
  exec();
  PunteroNormal();
}

// Builds the log text with the moment, executable, machine, form, event and description, and
// answers the path written, or the empty text.
QString frmZunoGestErrores::ErrorADisco(const QString& formulario, const QString& Evento, const QString& DescError,
                                        const QDateTime& momento) {
  const QString carpeta = CarpetaErrores();
  const QString lineas[] = {
      QStringLiteral("Error generado el ") + momento.toString(QStringLiteral("dd/MM/yy hh:mm:ss")) +
          QStringLiteral(" por el"),
      QStringLiteral("ejecutable ") + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
      QStringLiteral("en la máquina ") + QSysInfo::machineHostName(),
      lineaBaja(),
      QString(),
      QStringLiteral("  Formulario           ") + formulario,
      QStringLiteral("  Evento                  ") + Evento,
      QStringLiteral("  Descripción       "),
      QString(),
      DescError,
      lineaBaja(),
      QString(),
      QString(),
  };
  QString texto;
  for (const QString& l : lineas) texto += l + QStringLiteral("\r\n");
  // Without a folder there is nowhere to write, and the report goes on without a log.
  if (carpeta.isEmpty()) return {};
  // The name goes down to the second, so two errors within the same second ask for the same one
  // and escribirLog numbers the later. The text is written in the system's encoding.
  return escribirLog(carpeta, QStringLiteral("Error") + momento.toString(QStringLiteral("yy-MM-dd hh-mm-ss")),
                     QStringEncoder(QStringEncoder::System).encode(texto));
}
