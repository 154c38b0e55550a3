#pragma once

#include <QByteArray>
#include <QString>

namespace plataforma {

// Text in Windows-1252, one byte a character; a character the code page
// lacks is written "?".
QByteArray AWindows1252(const QString& texto);
// Whether the code page holds the character as a byte of its own.
bool EnWindows1252(char16_t caracter);
QString DeWindows1252(const QByteArray& bytes);

}  // namespace plataforma
