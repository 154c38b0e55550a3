/*
 * Starts the program and wraps event delivery so that errors thrown by handlers are reported. main
 * makes the application, runs the registration calls, and opens the main window only if Arrancar
 * succeeds.
 */
#include <QApplication>
#include <memory>

#include "declarants/Comandos.h"
#include "production/Producciones.h"
#include "selfassessment/Autoliquidaciones.h"
#include "shell/GeneralZuno.h"
#include "shell/MDIZuno.h"
#include "ventanas/Errores.h"

namespace {

// No error leaves an event handler: one that reaches the event loop is reported there.
class AplicacionZuno : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receptor, QEvent* evento) override {
    // Stays false when an error cuts the handler short, so the event then counts as not handled.
    bool hecho = false;
    const QString ventana =
        receptor->isWidgetType() ? static_cast<QWidget*>(receptor)->window()->objectName() : TituloAplicacion;
    ManejarEvento(ventana, ventana + u'.' + receptor->objectName(),
                  [&] { hecho = QApplication::notify(receptor, evento); });
    return hecho;
  }
};

}  // namespace

int main(int argc, char** argv) {
  AplicacionZuno aplicacion(argc, argv);
  QCoreApplication::setApplicationName(TituloAplicacion);
  QCoreApplication::setApplicationVersion(QStringLiteral(ZUNO_VERSION_FICHERO));
  RegistrarDeclarantes();
  RegistrarAutoliquidaciones();
  RegistrarProducciones();
  // The exit code when Arrancar fails; otherwise the event loop's result replaces it.
  int resultado = 1;
  if (Arrancar(QCoreApplication::applicationDirPath())) {
    auto principal = std::make_unique<MDIZuno>();
    ConectarDeclarantes(*principal);
    principal->show();
    resultado = aplicacion.exec();
  }
  // The main window has already been destroyed with its block, so it does not outlive this
  // release.
  contexto().liberar();
  return resultado;
}
