#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ficheros/FicheroEntero.h"

// The program's whole files (ficheros/FicheroEntero.h), their failures told
// in the user's words.
using plataforma::EscribirEntero;
using plataforma::FicheroEntero;
using plataforma::LeerEntero;

// The program's own files, which no file the user chooses is written over:
// the modify and the read database and the lock of the data folder.
QStringList FicherosPropios();
// plataforma::FicheroVedado when `ruta`, its links followed as the system
// follows them, is one of the program's own files (the same device and inode,
// so another hard link of it as well); else 0.
int DestinoVedado(const QString& ruta);
// The message refusing the choice of `ruta`, which is one of the program's own files.
QString SobreFicheroPropio(const QString& ruta);
// Writes `datos` as the whole file the user chose (FicheroEntero::ElegidoPorUsuario),
// never over the program's own files. Answers 0 when it is there, else why
// not: plataforma::FicheroVedado or the system's error.
int EscribirElegido(const QString& ruta, const QByteArray& datos);

// Why a file could not be written or read, in the user's words, from the
// system's error: no room, a quota, no permission, a read-only disk, no such
// file, a folder, a file larger than the system allows, no regular file, links
// in a loop, too many links, one of the program's own files; the system's own text for the rest.
QString MotivoSistema(int error);
// The message that names the file not written and why.
QString NoEscrito(const QString& ruta, const QString& motivo);
