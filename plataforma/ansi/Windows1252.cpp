#include "ansi/Windows1252.h"

#include <optional>

namespace plataforma {

namespace {
// The characters of bytes 0x80 to 0x9F; the other bytes are their Latin-1 characters.
constexpr char16_t Cp1252Altos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of the character, if the code page has one.
std::optional<char> octeto(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (Cp1252Altos[i] == u) return static_cast<char>(0x80 + i);
  return std::nullopt;
}
}  // namespace

QByteArray AWindows1252(const QString& texto) {
  QByteArray bytes;
  bytes.reserve(texto.size());
  for (QChar c : texto) bytes.append(octeto(c.unicode()).value_or('?'));
  return bytes;
}

bool EnWindows1252(char16_t caracter) { return octeto(caracter).has_value(); }

QString DeWindows1252(const QByteArray& bytes) {
  // Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F.
  QString texto = QString::fromLatin1(bytes);
  for (QChar& c : texto)
    if (c.unicode() >= 0x80 && c.unicode() < 0xA0) c = QChar(Cp1252Altos[c.unicode() - 0x80]);
  return texto;
}

}  // namespace plataforma
