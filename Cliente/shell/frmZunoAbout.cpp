/*
 * Lays out the modal box that shows the logo, the texts and the running version, which start-up
 * must have stored in the context beforehand.
 */
#include "shell/frmZunoAbout.h"

#include <QLabel>

#include "servicios/Contexto.h"
#include "ventanas/CajaImagen.h"
#include "ventanas/Puntero.h"

namespace {

// Same units as the fixed size below: the button ends at 4905 + 1575 = 6480, leaving 240 of the
// 6720 width.
const Control diseno[] = {
    {tipo::Imagen, "imgLogo", "", 240, 240, 480, 480},
    {tipo::Etiqueta, "lblTitulo", "", 960, 240, 5500, 600, 96},
    {tipo::Etiqueta, "lblVersion", "", 960, 900, 5500, 285},
    {tipo::Etiqueta, "lblDescripcion", "", 240, 1380, 6240, 1500, 241},
    {tipo::BotonAceptar, "picAceptar", "", 4905, 3060, 1575, 285, 28},
};

}  // namespace

frmZunoAbout::frmZunoAbout(QWidget* padre) : DialogoZuno(padre), f_(this, diseno) {
  setObjectName(QStringLiteral("frmZunoAbout"));
  setWindowTitle(QStringLiteral("Acerca de ") + TituloAplicacion);
  setFixedSize(Pixeles(6720), Pixeles(3600));
  f_.control<QLabel>(u"imgLogo")->setPixmap(Icono(Dibujo::Logo).pixmap(32));
  const QString version = contexto().VersionPrograma;
  f_.control<QLabel>(u"lblVersion")
      ->setText(contexto().BaseIdioma == 0 ? QStringLiteral("Versión ") + version : version + QStringLiteral(" bertsioa"));
  // Accepting ends the exec() that the menu command waits in.
  connect(f_.control<CajaImagen>(u"picAceptar"), &CajaImagen::pulsado, this, [this] {
    PunteroReloj();
    accept();
    PunteroNormal();
  });
}
