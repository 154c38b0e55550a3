/*
 * Shows the bilingual start window, looks for an update when the setting asks for it, and keeps
 * the window up for a minimum time. The constructor builds the controls and hides the search
 * caption; Cargar sets the texts, shows the window and answers whether start-up may go on. The
 * deadline is taken before the update check, so time spent checking counts towards the wait.
 */
#include "shell/frmZunoInicio.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include "servicios/Cadenas.h"
#include "shell/ActOnline.h"
#include "servicios/Contexto.h"

namespace {

// Counted from the start of the current clock second: a start 300 ms into a second waits 4000 -
// 300 = 3700 ms, so the wait lies between 3001 and 4000 ms.
constexpr int EsperaSegundos = 4;

const Control diseno[] = {
    {tipo::Imagen, "imgLogo", "", 240, 240, 480, 480},
    {tipo::Etiqueta, "lblTitulo", "", 960, 240, 6000, 600},
    {tipo::Etiqueta, "lblVersion", "", 960, 900, 6000, 285},
    {tipo::Etiqueta, "lblDescrCas", "", 240, 1380, 6720, 1200},
    {tipo::Etiqueta, "lblDescrEus", "", 240, 2640, 6720, 1200},
    {tipo::Etiqueta, "lblModelos", "", 240, 3960, 6720, 285,
     "553 · 554 · 555 · 557 · 558 · 560 · 561 · 562 · 563 · 564 · 566 · 570 · 580 · 581 · 582"},
    {tipo::Etiqueta, "LblAct", "", 240, 4380, 6720, 285, "Eguneratzen / Buscando actualización ..."},
};

}  // namespace

frmZunoInicio::frmZunoInicio() : QWidget(nullptr, Qt::SplashScreen), f_(this, diseno) {
  setObjectName(QStringLiteral("frmZunoInicio"));
  setFixedSize(Pixeles(7200), Pixeles(4800));
  f_.control<QLabel>(u"imgLogo")->setPixmap(Icono(Dibujo::Logo).pixmap(32));
  QFont titulo = f_.control(u"lblTitulo")->font();
  titulo.setBold(true);
  f_.control(u"lblTitulo")->setFont(titulo);
  f_.control(u"LblAct")->hide();
}

bool frmZunoInicio::Cargar() {
  setWindowTitle(QStringLiteral("Acerca de ") + TituloAplicacion);
  f_.control<QLabel>(u"lblVersion")->setText(QStringLiteral("Bertsioa/Versión") + contexto().VersionPrograma);
  f_.control<QLabel>(u"lblTitulo")->setText(Cadena(1096) + u'/' + Cadena(96));
  f_.control<QLabel>(u"lblDescrCas")->setText(Cadena(1241));
  f_.control<QLabel>(u"lblDescrEus")->setText(Cadena(241));
  show();
  // Until the wall clock's whole second plus 4, measured on the monotonic clock.
  const QDeadlineTimer plazo(EsperaSegundos * 1000 - QDateTime::currentMSecsSinceEpoch() % 1000);
  if (gActOnline().ActOnline == 1) {
    f_.control(u"LblAct")->show();
    const bool terminar = ComprobarActualizacion();
    f_.control(u"LblAct")->hide();
    // Answers at once, without waiting out the deadline.
    if (terminar) return false;
  }
  // Zero once the check has outlasted the deadline, and then no wait is added.
  const qint64 resto = plazo.remainingTime();
  if (resto > 0) {
    // A local loop keeps events flowing while Cargar holds back its answer.
    QEventLoop espera;
    QTimer::singleShot(resto, Qt::PreciseTimer, &espera, &QEventLoop::quit);  // a coarse timer may end early
    espera.exec();
  }
  return true;
}
