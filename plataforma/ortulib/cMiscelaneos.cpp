/*
 * Checks Spanish tax codes and bank account numbers, pads text, and opens help pages, for callers
 * that reach these methods by name through the table of miembros(). The checks work only on their
 * arguments and answer with a value. Korvalis and the page methods go through ajuste, which looks
 * in the settings file first and falls back on a built-in text. They follow the language in
 * idioma_, so it has to be set before they are called. A page that cannot be opened ends in a
 * thrown error.
 */
#include "ortulib/cMiscelaneos.h"

#include <QSettings>

#include "ortulib/Entorno.h"
#include "ortulib/Textos.h"
#include "variant/VariantArray.h"

using plataforma::Integer;
using plataforma::Variant;

namespace {

bool digitos(QStringView texto, qsizetype longitud) {
  if (texto.size() != longitud) return false;
  // Compares with ASCII digits because QChar::isDigit would also accept those of other scripts.
  for (const QChar c : texto)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// The control letter of a DNI number.
QChar letraDni(const QString& numero) {
  // The remainder by 23 indexes the letters: 12345678 leaves 14, which is Z.
  static const QString Letras = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");
  return Letras[numero.toLongLong() % 23];
}

// A company's tax code: organisation letter, 7 digits, control digit or letter.
bool cifValido(const QString& cif) {
  // Reads up to cif[8], so the caller must already have checked for nine characters, and in upper
  // case.
  if (!QStringLiteral("ABCDEFGHJNPQRSUVW").contains(cif[0]) || !digitos(QStringView(cif).mid(1, 7), 7)) return false;
  int suma = 0;
  for (int i = 0; i < 7; ++i) {
    const int d = cif[1 + i].digitValue();
    // The first, third, fifth and seventh digits are doubled and the digits of the result added.
    // For 1234567 this gives 2+2+6+4+1+6+5 = 26.
    suma += i % 2 == 0 ? (2 * d) / 10 + (2 * d) % 10 : d;
  }
  // The outer remainder turns 10 into 0 when the sum is a multiple of ten. A sum of 26 gives 4,
  // whose letter is D.
  const int digito = (10 - suma % 10) % 10;
  const QChar letra = QLatin1StringView("JABCDEFGHI")[digito];
  const QChar numero(u'0' + digito);
  const QChar control = cif[8];
  // The organisation letter decides the form of the control: with 1234567, P needs D, A needs 4,
  // and a letter in neither group, such as J, takes either.
  if (QStringLiteral("NPQRSW").contains(cif[0])) return control == letra;
  if (QStringLiteral("ABEH").contains(cif[0])) return control == numero;
  return control == letra || control == numero;
}

// The control digit of ten digits of an account.
int digitoControl(const QString& diez) {
  static constexpr int Pesos[] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
  int suma = 0;
  for (int i = 0; i < 10; ++i) suma += diez[i].digitValue() * Pesos[i];
  // A remainder of 0 gives 11 and one of 1 gives 10; neither fits in one digit, so they become 0
  // and 1. For 1234567890 the sum is 280, the remainder 5 and the digit 6.
  const int d = 11 - suma % 11;
  return d == 11 ? 0 : d == 10 ? 1 : d;
}

bool bancoEnLista(const Variant& bancos, const QString& entidad) {
  // With no list no bank is known, so validarCta answers 2 for a well-formed account.
  if (bancos.isNull() || bancos.isEmpty()) return false;
  const plataforma::VariantArray& lista = bancos.array();
  for (int fila = lista.lbound(2); fila <= lista.ubound(2); ++fila) {
    // Rows run along the second dimension, and the code is in the first column. Codes are padded
    // to four places before comparing, so 12 matches "0012".
    const Variant& codigo = lista(lista.lbound(1), fila);
    if (!codigo.isEmpty() && !codigo.isNull() && codigo.toString().trimmed().rightJustified(4, u'0') == entidad)
      return true;
  }
  return false;
}

}  // namespace

const com::TablaMiembros<cMiscelaneos>& cMiscelaneos::miembros() {
  static const com::TablaMiembros<cMiscelaneos> tabla("cMiscelaneos", {
      com::escritura("idioma", &cMiscelaneos::setIdioma),
      com::escritura("Parent", &cMiscelaneos::setParent),
      com::metodo("ValidaNifCif", &cMiscelaneos::ValidaNifCif),
      com::metodo("validarCta", &cMiscelaneos::validarCta),
      com::metodo("rellena", &cMiscelaneos::rellena),
      com::metodo("Korvalis", &cMiscelaneos::Korvalis),
      com::metodo("AccesoAyuOnline", &cMiscelaneos::AccesoAyuOnline),
      com::metodo("MostrarOnlineInfo", &cMiscelaneos::MostrarOnlineInfo),
  });
  return tabla;
}

bool cMiscelaneos::ValidaNifCif(const QString& nif) const {
  const QString n = nif.trimmed().toUpper();
  if (n.size() != 9) return false;
  const QChar control = n[8];
  // Eight leading digits make a DNI; the codes tested after this start with a character followed
  // by seven digits.
  if (digitos(QStringView(n).left(8), 8)) return control == letraDni(n.left(8));
  const QString siete = n.mid(1, 7);
  if (!digitos(siete, 7)) return false;
  // X, Y and Z stand for a leading 0, 1 and 2: Y1234567 is checked as 11234567, which leaves 10
  // and needs X.
  if (const qsizetype x = QStringLiteral("XYZ").indexOf(n[0]); x >= 0)
    return control == letraDni(QString::number(x) + siete);
  if (QStringLiteral("KLM").contains(n[0])) return control == letraDni(siete);
  return cifValido(n);
}

Integer cMiscelaneos::validarCta(const Variant& bancos, const QString& entidad, const QString& oficina,
                                 const QString& dc, const QString& cuenta, bool, bool) const {
  // The first failing check decides the answer: 1 for a malformed part, 2 for a bank not in the
  // list, 3 for wrong control digits. The digit checks also protect the fixed indexes used below.
  if (!digitos(entidad, 4) || !digitos(oficina, 4) || !digitos(dc, 2) || !digitos(cuenta, 10)) return 1;
  if (!bancoEnLista(bancos, entidad)) return 2;
  // The first control digit covers bank and branch, eight digits brought to ten with two zeros;
  // the second covers the account number.
  if (digitoControl(QStringLiteral("00") + entidad + oficina) != dc[0].digitValue() ||
      digitoControl(cuenta) != dc[1].digitValue())
    return 3;
  return 0;
}

QString cMiscelaneos::rellena(const QString& texto, Integer longitud, const QString& relleno) const {
  if (longitud <= 0) return {};
  // Only the first character of relleno is used, and the final true cuts longer text: at length 5,
  // "abc" with "0" becomes "abc00" and "abcdef" becomes "abcde".
  return texto.leftJustified(longitud, relleno.isEmpty() ? u' ' : relleno[0], true);
}

QString cMiscelaneos::ajuste(const char* grupo, const char* cas, const char* eus) const {
  const bool castellano = idioma_ == 0;
  const QSettings ajustes(ortulib::archivoAjustes(), QSettings::IniFormat);
  // The key is the group and the language, as in "Korvalis/cas"; the built-in text serves when the
  // key is absent.
  return ajustes
      .value(QStringLiteral("%1/%2").arg(QLatin1StringView(grupo), castellano ? u"cas" : u"eus"),
             QString::fromUtf8(castellano ? cas : eus))
      .toString();
}

QString cMiscelaneos::Korvalis() const {
  return ajuste("Korvalis", "Diputación Foral de Lorvena", "Lorvenako Foru Aldundia");
}

// Only a web page is opened: the settings file is the user's to change, and
// another address (a file, a program) would run whatever it names.
void cMiscelaneos::abrir(const char* grupo, const char* cas, const char* eus) const {
  const QString direccion = ajuste(grupo, cas, eus);
  const QUrl pagina(direccion, QUrl::StrictMode);
  const QString esquema = pagina.scheme().toLower();
  // The host test also refuses an address written without its scheme, which parses as a bare path.
  if (!pagina.isValid() || pagina.host().isEmpty() || (esquema != u"http" && esquema != u"https"))
    throw ortulib::error(ortulib::texto(ortulib::Texto::DireccionNoWeb, idioma_).arg(direccion));
  if (!ortulib::entorno().abrirPagina(pagina))
    throw ortulib::error(ortulib::texto(ortulib::Texto::PaginaNoAbierta, idioma_).arg(direccion));
}

void cMiscelaneos::AccesoAyuOnline() const {
  abrir("AccesoAyuOnline", "https://asistencia.zuno.invalid/acceso?idioma=c",
        "https://asistencia.zuno.invalid/acceso?idioma=e");
}

void cMiscelaneos::MostrarOnlineInfo() const {
  abrir("MostrarOnlineInfo", "https://asistencia.zuno.invalid/servicio?idioma=c",
        "https://asistencia.zuno.invalid/servicio?idioma=e");
}
