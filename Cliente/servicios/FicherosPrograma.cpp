/*
 * Binds the shared whole-file writer to this program: the paths held in the run's context are what
 * a user's choice may not overwrite, and the early check and the write itself both work from that
 * one list. Failures travel as error numbers and turn into text of the current language only in
 * MotivoSistema, whose answer can serve as the reason in NoEscrito.
 */
#include "servicios/FicherosPrograma.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "servicios/Cadenas.h"
#include "servicios/Contexto.h"

QStringList FicherosPropios() {
  const Contexto& c = contexto();
  return {c.RutaMdbMod, c.RutaMdbLec, c.RutaCandado};
}

int DestinoVedado(const QString& ruta) { return plataforma::Vedado(ruta, FicherosPropios()); }

QString SobreFicheroPropio(const QString& ruta) { return CadenaIdioma(680).arg(QDir::toNativeSeparators(ruta)); }

int EscribirElegido(const QString& ruta, const QByteArray& datos) {
  // The list goes along with the write, so the refusal does not depend on the caller having asked
  // DestinoVedado before.
  return EscribirEntero(ruta, datos, FicheroEntero::ElegidoPorUsuario, FicherosPropios());
}

QString MotivoSistema(int error) {
  // The platform's two codes share this switch with the errno values, so the labels must all stay
  // different numbers.
  switch (error) {
    case ENOSPC: return CadenaIdioma(572);
    case EDQUOT: return CadenaIdioma(610);
    case EACCES:
    case EPERM: return CadenaIdioma(573);
    case EROFS: return CadenaIdioma(611);
    case ENOENT:
    case ENOTDIR: return CadenaIdioma(612);
    case EISDIR: return CadenaIdioma(613);
    case EFBIG: return CadenaIdioma(614);
    case ENXIO: return CadenaIdioma(615);
    case ELOOP: return CadenaIdioma(650);
    case plataforma::DemasiadosEnlaces: return CadenaIdioma(660);
    case plataforma::FicheroVedado: return CadenaIdioma(681);
    default: return CadenaIdioma(574).arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

QString NoEscrito(const QString& ruta, const QString& motivo) {
  // Both texts go in with one call to arg: chained calls would take a "%2" inside the path for the
  // place of the reason.
  return CadenaIdioma(571).arg(QDir::toNativeSeparators(ruta), motivo);
}
