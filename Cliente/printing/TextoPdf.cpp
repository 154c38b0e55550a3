/*
 * Turns a text into a PDF literal string, byte by byte, after converting it to Windows-1252.
 */
#include "printing/TextoPdf.h"

#include "ansi/Windows1252.h"

namespace textopdf {

QByteArray Literal(const QString& texto) {
  QByteArray literal("(");
  for (const char c : plataforma::AWindows1252(texto)) {
    // A plain char may be signed; unsigned, bytes from 0x80 up compare and print correctly.
    const auto octeto = static_cast<unsigned char>(c);
    if (c == '(' || c == ')' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (octeto < 0x20 || octeto > 0x7E) {
      literal += '\\';
      // Three digits keep a following digit out of the escape: "ñ", byte 0xF1, becomes \361.
      literal += QByteArray::number(octeto, 8).rightJustified(3, '0');
    } else {
      literal += c;
    }
  }
  return literal + ')';
}

}  // namespace textopdf
