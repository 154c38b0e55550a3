#pragma once

#include <QByteArray>
#include <QString>

// Texts in the content of a PDF page whose fonts are the standard ones with
// WinAnsiEncoding (every letter of Spanish and Basque).
namespace textopdf {

// The text as a PDF literal string in those fonts: written in the ANSI code
// page, "(", ")" and "\" escaped, every byte outside printable ASCII in octal.
QByteArray Literal(const QString& texto);

}  // namespace textopdf
