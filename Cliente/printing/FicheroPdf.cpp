/*
 * Replaces a file in one step by way of a temporary one in the same folder. A caller takes a name
 * from NombrePasajero, writes there, and PonerEnSuLugar flushes the data to disk and renames it
 * over the target. The process number inside the name lets LimpiarPasajeros tell leftovers of
 * ended processes from files still being written.
 */
#include "printing/FicheroPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The data of the file on disk, so that no crash of the system either finds the name on a file not written.
bool asentar(const QString& ruta) {
  const int descriptor = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool asentado = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return asentado;
}

// Signal 0 only asks whether the process exists; EPERM means it does, under another user. Zero and
// negative numbers are kept out because kill takes them as process groups.
bool procesoVivo(qint64 proceso) {
  return proceso > 0 && proceso <= INT32_MAX && (::kill(static_cast<pid_t>(proceso), 0) == 0 || errno == EPERM);
}

}  // namespace

QString NombrePasajero(const QString& destino) {
  const QFileInfo elegido(destino);
  // The same folder keeps both names on one file system, which rename needs.
  return elegido.absoluteDir().filePath(QStringLiteral(".%1.%2-%3.part")
                                            .arg(elegido.fileName())
                                            .arg(QCoreApplication::applicationPid())
                                            .arg(QUuid::createUuid().toString(QUuid::Id128)));
}

QString PonerEnSuLugar(const QString& pasajero, const QString& destino) {
  QString motivo;
  if (!asentar(pasajero) || ::rename(QFile::encodeName(pasajero).constData(), QFile::encodeName(destino).constData()) != 0)
    motivo = QString::fromLocal8Bit(std::strerror(errno));
  if (!motivo.isEmpty()) QFile::remove(pasajero);
  return motivo;
}

void LimpiarPasajeros(const QString& destino) {
  const QFileInfo elegido(destino);
  const QDir carpeta = elegido.absoluteDir();
  // Mirrors the format of NombrePasajero, so change both together. The name is escaped so that its
  // dots match only dots; the group captures the process number.
  const QRegularExpression nombre(QStringLiteral("^\\.%1\\.(\\d+)-[0-9a-f]{32}\\.part$")
                                      .arg(QRegularExpression::escape(elegido.fileName())));
  for (const QString& f : carpeta.entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden | QDir::System))
    if (const QRegularExpressionMatch m = nombre.match(f); m.hasMatch() && !procesoVivo(m.captured(1).toLongLong()))
      QFile::remove(carpeta.filePath(f));
}
