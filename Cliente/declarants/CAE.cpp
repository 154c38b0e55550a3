/*
 * Checks an excise code by its fixed parts and then by its check letter. ValidarCAE goes from
 * cheap to costly: length, prefix, province, activity key, and last ComprobarLetraCAE, which
 * builds a number from the code and takes it modulo 23. The helpers rely on the length check
 * having passed, since they cut the code at fixed positions.
 */
#include "declarants/CAE.h"

#include <cstdint>
#include <optional>

namespace {

constexpr int LongitudCAE = 13;
constexpr QStringView LetrasControl = u"TRWAGMYFPDXBNJZSQVHLCKE";
constexpr QStringView Alfanumerico = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The activity keys with their numbers; a key with no number in a table has
// an empty text there.
struct Clave {
  const char* clave;
  const char* antes2015;
  const char* desde2015;
};
constexpr Clave claves[] = {
    {"AC", "83", "83"}, {"AF", "76", "76"}, {"AS", "47", "47"}, {"AV", "91", "91"}, {"AW", "92", "92"},
    {"AX", "73", "73"}, {"A0", "11", "11"}, {"A1", "19", "19"}, {"A2", "66", "66"}, {"A7", "12", "12"},
    {"A9", "28", "28"}, {"B1", "36", "36"}, {"B2", "25", "25"}, {"BA", "60", "60"}, {"B9", "45", "45"},
    {"BB", "62", "62"}, {"C1", "14", "14"}, {"CG", "", ""},     {"C2", "27", "27"}, {"DB", "81", "81"},
    {"DM", "77", "77"}, {"DF", "82", "82"}, {"DP", "83", "83"}, {"DT", "19", "19"}, {"E7", "76", "76"},
    {"EC", "75", "75"}, {"ER", "70", "70"}, {"F1", "59", "59"}, {"F2", "55", "55"}, {"F7", "60", "60"},
    {"GP", "85", "85"}, {"GR", "48", "48"}, {"L0", "95", "95"}, {"L1", "96", "96"}, {"L2", "99", "99"},
    {"L3", "97", "97"}, {"HC", "31", "31"}, {"HE", "39", "39"}, {"HF", "94", "94"}, {"HG", "22", "22"},
    {"HI", "34", "34"}, {"HJ", "35", "35"}, {"HK", "37", "37"}, {"HL", "08", "08"}, {"HN", "36", "36"},
    {"HR", "88", "88"}, {"HS", "89", "89"}, {"HT", "63", "63"}, {"HU", "38", "38"}, {"HZ", "74", "74"},
    {"H0", "47", "47"}, {"H7", "17", "17"}, {"HX", "71", "71"}, {"RH", "", "66"},   {"L4", "", "05"},
    {"L7", "98", "98"}, {"LE", "99", "99"}, {"LA", "", "01"},   {"LP", "", "03"},   {"LC", "", "02"},
    {"LR", "", "04"},   {"OA", "62", "62"}, {"OB", "67", "67"}, {"OE", "78", "78"}, {"OH", "69", "69"},
    {"OR", "80", "80"}, {"PA", "74", "74"}, {"T1", "26", "26"}, {"T7", "42", "42"}, {"V1", "58", "58"},
    {"V2", "98", "98"}, {"V7", "93", "93"},
};

const Clave* buscarClave(QStringView clave) {
  for (const Clave& c : claves)
    if (clave == QLatin1String(c.clave)) return &c;
  return nullptr;
}

// Every character as its two-digit value in the alphanumeric alphabet;
// nothing when a character is not in it.
std::optional<QString> CodificarAlfanumerico(QStringView texto) {
  // Two digits per character keep the positions apart: "0" gives "00", "A" gives "10" and "Z"
  // gives "35". Lower case is not in the alphabet and yields nothing.
  QString numero;
  for (QChar c : texto) {
    const qsizetype valor = Alfanumerico.indexOf(c);
    if (valor < 0) return std::nullopt;
    numero += QStringLiteral("%1").arg(valor, 2, 10, QChar(u'0'));
  }
  return numero;
}

bool ComprobarLetraCAE(const QString& noCAE, const Clave& clave, plataforma::Long ejercicio) {
  // Positions from 0: "ES000" at 0, "20" at 5, the key at 7, these three characters at 9, the
  // check letter at 12.
  const QStringView tres = QStringView(noCAE).mid(9, 3);
  std::optional<QString> numero;
  // With digits, the key's number for the year goes in: key A1 and "005" give "20190005",
  // remainder 7, letter F, so ES00020A1005F passes. Otherwise province, key and the three
  // characters are encoded instead. A key without a number for that year simply adds no digits.
  if (EsNumerico(tres.toString()))
    numero = QStringLiteral("20") + QLatin1String(ejercicio >= 2015 ? clave.desde2015 : clave.antes2015) +
             u'0' + tres.toString();
  else
    numero = CodificarAlfanumerico(QStringView(noCAE).mid(5, 7));
  if (!numero) return false;
  // At most 14 digits reach this point (seven characters, two each), so the conversion cannot
  // overflow 64 bits.
  const std::uint64_t resto = numero->toULongLong() % LetrasControl.size();
  return noCAE.back() == LetrasControl[static_cast<qsizetype>(resto)];
}

}  // namespace

bool EsNumerico(const QString& valor) {
  // Compares with ASCII digits, so digits of other scripts are refused, which QChar::isDigit would
  // accept.
  for (QChar c : valor)
    if (c < u'0' || c > u'9') return false;
  return true;
}

bool ValidarCAE(const QString& noCAE, plataforma::Long ejercicio) {
  // Measuring the trimmed text for the minimum and the raw text for the maximum leaves exactly 13
  // characters with no blank at either end.
  if (noCAE.trimmed().size() < LongitudCAE || noCAE.size() > LongitudCAE) return false;
  if (!noCAE.startsWith(QLatin1String("ES000"))) return false;
  if (QStringView(noCAE).mid(5, 2) != u"20") return false;
  const Clave* clave = buscarClave(QStringView(noCAE).mid(7, 2));
  return clave && ComprobarLetraCAE(noCAE, *clave, ejercicio);
}
