/*
 * The program's modal message box and the function that runs it. Mensaje builds a new window for
 * each message, fills in text, title and icon, lets it grow to the text and blocks until a button
 * is pressed. The buttons leave their answer in the shared context, from where Mensaje returns it.
 * InstalarMensajero routes the notices and questions of other components through the same box.
 */
#include "ventanas/frmZunoMsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include "ventanas/CajaImagen.h"
#include "ventanas/Errores.h"
#include "ventanas/Puntero.h"
#include "ventanas/Ventanas.h"
#include "ventanas/Paleta.h"

namespace {

constexpr int ImagenInformacion = 2;
constexpr int ImagenPregunta = 3;

const Control diseno[] = {
    {tipo::Forma, "Shape1", "", 120, 120, 6225, 2445},
    {tipo::Forma, "Shape2", "", 1395, 825, 4935, 1170},
    {tipo::Forma, "Line1", "", 180, 2055, 6105, 15},
    {tipo::Etiqueta, "lblTitulo", "", 180, 240, 3435, 735},
    {tipo::Imagen, "imgMsgBox", "", 450, 1050, 480, 480},
    {tipo::TextoMultilinea, "txtMensaje", "", 1455, 885, 4815, 1050},
    {tipo::BotonAceptar, "picAceptar", "", 1410, 2175, 1575, 285, 28},
    {tipo::BotonCancelar, "picCancelar", "", 3450, 2175, 1575, 285, 29},
};

constexpr int Ancho = 6465, Alto = 2685;

QPixmap imagenDe(avisos::Icono icono) {
  constexpr int Lado = 32;
  switch (icono) {
    case avisos::Icono::Ninguno: return {};
    case avisos::Icono::Informacion: return ImagenMDI32(ImagenInformacion);
    case avisos::Icono::Pregunta: return ImagenMDI32(ImagenPregunta);
    case avisos::Icono::Exclamacion: return Icono(Dibujo::Exclamacion).pixmap(Lado);
    case avisos::Icono::Critico: return Icono(Dibujo::Error).pixmap(Lado);
  }
  // A value the switch does not name gives a null pixmap, as Ninguno does, and so no picture.
  return {};
}

}  // namespace

frmZunoMsgBox::frmZunoMsgBox() : f_(this, diseno) {
  setObjectName(QStringLiteral("frmZunoMsgBox"));
  setWindowTitle(QStringLiteral("MsgBox"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(Pixeles(Ancho), Pixeles(Alto));
  setStyleSheet(QStringLiteral("frmZunoMsgBox { background-color: %1; }").arg(QColor(paleta::Gris).name()));
  setAttribute(Qt::WA_StyledBackground);
  f_.control(u"lblTitulo")->setFont(QFont(QStringLiteral("Verdana")));
  // The message is read, not edited: the keyboard stays with the buttons.
  auto* mensaje = f_.control<QPlainTextEdit>(u"txtMensaje");
  mensaje->setReadOnly(true);
  mensaje->setFocusPolicy(Qt::NoFocus);
  connect(f_.control<CajaImagen>(u"picAceptar"), &CajaImagen::pulsado, this, &frmZunoMsgBox::Aceptar);
  connect(f_.control<CajaImagen>(u"picCancelar"), &CajaImagen::pulsado, this, &frmZunoMsgBox::Cancelar);
}

void frmZunoMsgBox::Aceptar() {
  PunteroReloj();
  contexto().RespuestaMensaje = 1;
  // Set before accept(), because closeEvent refuses to close the window while no answer has been
  // given.
  respondido_ = true;
  accept();
  PunteroNormal();
  // Lets pending events run, such as repainting what the box covered, before Mensaje goes back to
  // its caller.
  QApplication::processEvents();
}

void frmZunoMsgBox::Cancelar() {
  PunteroReloj();
  // The answer is 2 here and 1 in Aceptar; callers tell the buttons apart by this value, not by
  // the dialog's result code.
  contexto().RespuestaMensaje = 2;
  respondido_ = true;
  reject();
  PunteroNormal();
}

void frmZunoMsgBox::closeEvent(QCloseEvent* e) {
  // Closing the window by other means, such as a system shortcut, would leave RespuestaMensaje
  // with the answer to an earlier message.
  if (!respondido_) e->ignore();
}

Integer Mensaje(const QString& texto, const QString& titulo, bool soloAceptar, std::optional<avisos::Icono> icono) {
  return plataforma::conUbicacion(QStringLiteral("General.Mensaje\r\n"), [&] {
    PunteroNormal();
    frmZunoMsgBox ventana;
    const Formulario& f = ventana.f_;
    f.control<QPlainTextEdit>(u"txtMensaje")->setPlainText(texto);
    f.control<QLabel>(u"lblTitulo")->setText(titulo);
    if (soloAceptar) {
      // Alone, the button moves right by half its own width, from 1410 to 2197.5, and keeps its
      // height in the window.
      f.control(u"picAceptar")->move(Pixeles(1410 + 1575 / 2.0), Pixeles(2175));
      f.control(u"picCancelar")->hide();
    }
    // No icon given and Ninguno are different cases: the first falls back to the information or
    // question icon, the second shows none.
    f.control<QLabel>(u"imgMsgBox")
        ->setPixmap(imagenDe(icono.value_or(soloAceptar ? avisos::Icono::Informacion : avisos::Icono::Pregunta)));
    // Applies the style to the window and its children now, so the text is measured with the font
    // it will be shown in.
    ventana.ensurePolished();
    // Must follow setting the text, which it measures, and moving the button above, whose fixed
    // height would undo the shift downwards.
    CrecerAlTexto(&ventana, f, f.control<QPlainTextEdit>(u"txtMensaje"), ventana.screen()->availableGeometry().height());
    f.control(u"picAceptar")->setFocus();
    ventana.exec();
    return contexto().RespuestaMensaje;
  });
}

void InstalarMensajero() {
  avisos::mensajero() = {
      [](const avisos::Aviso& a) {
        // The detail is logged before the box opens, since Mensaje does not return until the user
        // answers.
        if (!a.detalle.isEmpty()) frmZunoGestErrores::ErrorADisco(a.titulo, a.texto, a.detalle);
        Mensaje(a.texto, a.titulo, true, a.icono);
      },
      [](const avisos::Aviso& a) { return Mensaje(a.texto, a.titulo, false, a.icono) == 1; },
  };
}
