#pragma once

#include <QByteArray>
#include <QString>

#include "ficheros/FicheroEntero.h"

// The program's whole files (ficheros/FicheroEntero.h), their failures told
// in the user's words.
using plataforma::EscribirEntero;
using plataforma::FicheroEntero;
using plataforma::LeerEntero;

// Why a file the user chose is not written: it is the program's own modify or
// read database. No errno value.
inline constexpr int BaseDatosPrograma = 0x20000;

// BaseDatosPrograma when `ruta`, its links followed as the system follows
// them, is the file of the modify or the read database (the same device and
// inode, so another hard link of it as well); else 0.
int DestinoVedado(const QString& ruta);
// The message refusing the choice of `ruta`, which is the program's database.
QString SobreBaseDatos(const QString& ruta);
// Writes `datos` as the whole file the user chose (FicheroEntero::ElegidoPorUsuario),
// never over the program's databases. Answers 0 when it is there, else why
// not: BaseDatosPrograma or the system's error.
int EscribirElegido(const QString& ruta, const QByteArray& datos);

// Why a file could not be written or read, in the user's words, from the
// system's error: no room, a quota, no permission, a read-only disk, no such
// file, a folder, a file larger than the system allows, no regular file, links
// in a loop, too many links, the program's database; the system's own text for the rest.
QString MotivoSistema(int error);
// The message that names the file not written and why.
QString NoEscrito(const QString& ruta, const QString& motivo);
