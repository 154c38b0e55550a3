#pragma once

#include <QString>

#include "ficheros/FicheroEntero.h"

// The program's whole files (ficheros/FicheroEntero.h), their failures told
// in the user's words.
using plataforma::EscribirEntero;
using plataforma::FicheroEntero;
using plataforma::LeerEntero;

// Why a file could not be written or read, in the user's words, from the
// system's error: no room, a quota, no permission, a read-only disk, no such
// file, a folder, a file larger than the system allows, no regular file, links
// in a loop, too many links; the system's own text for the rest.
QString MotivoSistema(int error);
// The message that names the file not written and why.
QString NoEscrito(const QString& ruta, const QString& motivo);
