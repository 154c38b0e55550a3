/*
 * Keeps the servers' entry points in one process-wide list and creates an object by asking each in
 * turn until one answers. A server must be loaded or registered before its classes can be created.
 */
#include "com/Biblioteca.h"

#include <QLibrary>
#include <vector>

namespace com {

namespace {
std::vector<FuncionCrearObjeto>& servidores() {
  static std::vector<FuncionCrearObjeto> lista;
  return lista;
}
}  // namespace

void Biblioteca::cargar(const QString& ruta) {
  // Destroying a QLibrary does not unload the library, so the entry point stays valid after this
  // function returns.
  QLibrary biblioteca(ruta);
  biblioteca.setLoadHints(QLibrary::ExportExternalSymbolsHint);
  if (!biblioteca.load())
    throw plataforma::Error::runtime(plataforma::errores::NoSePuedeCrearObjeto,
                                     QStringLiteral("%1 (%2)").arg(ruta, biblioteca.errorString()));
  auto crear = reinterpret_cast<FuncionCrearObjeto>(biblioteca.resolve(COM_NOMBRE_FUNCION_CREAR));
  if (!crear)
    throw plataforma::Error::runtime(plataforma::errores::NoSePuedeCrearObjeto,
                                     QStringLiteral("%1 no ofrece %2").arg(ruta, QLatin1String(COM_NOMBRE_FUNCION_CREAR)));
  registrarServidor(crear);
}

void Biblioteca::registrarServidor(FuncionCrearObjeto crear) {
  // Loading the same server twice leaves a single entry.
  for (FuncionCrearObjeto f : servidores())
    if (f == crear) return;
  servidores().push_back(crear);
}

Referencia Biblioteca::crearObjeto(const QString& nombreClase) {
  const QByteArray nombre = nombreClase.toUtf8();
  // When two servers offer the same class, the one registered first wins. The Referencia takes
  // ownership of the new object.
  for (FuncionCrearObjeto crear : servidores())
    if (Objeto* objeto = crear(nombre.constData())) return Referencia(std::unique_ptr<Objeto>(objeto));
  throw plataforma::Error::runtime(plataforma::errores::NoSePuedeCrearObjeto, nombreClase);
}

}  // namespace com
