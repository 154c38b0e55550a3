/*
 * Keeps the language of the program and converts dates between text and whole numbers. The
 * language decides the order of a date's text, day/month/year when castellano() holds and
 * year/month/day otherwise, so it has to be set before dates are handled. EsFecha is the one judge
 * of a date: StringToLong asks it before cutting the text up, LongToString after putting it
 * together. The stored language, the lists and the banks come from the library object
 * svrZuno.cZunoDatosGeneral.
 */
#include "servicios/cZunoGeneral.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "variant/VariantArray.h"

namespace {

void ponerBaseIdioma(const QString& codigo) { contexto().BaseIdioma = codigo == u"E" ? 1000 : 0; }

// A fixed-width part of a date read as a whole number with "0" in front.
std::optional<Long> parteFija(const QString& parte) {
  // The "0" makes an empty part read as 0, which EsFecha then refuses as a day or month, while
  // "1/" becomes "01/" and is no number.
  const QString texto = QStringLiteral("0") + parte;
  bool ok = false;
  const Long n = texto.toInt(&ok);
  if (!ok || texto.contains(u'+') || texto.contains(u'-')) return std::nullopt;
  return n;
}

// The number at the start of a text (blanks before it skipped, anything after it ignored), rounded.
Long numeroInicial(const QString& texto) {
  // Every piece of the pattern is optional, so it matches any text: "2024abc" gives 2024 and "abc"
  // an empty capture, read as 0.
  static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?\\d*(\\.\\d*)?)"));
  const double v = numero.match(texto).captured(1).toDouble();
  return Long(std::nearbyint(v));
}

}  // namespace

QString cZunoGeneral::IDI() const {
  // Reading the language also sets BaseIdioma again, so the context follows the object last asked.
  ponerBaseIdioma(idioma_);
  return idioma_;
}

void cZunoGeneral::setIDI(const QString& codigo) {
  idioma_ = codigo;
  // The library stores the code before the base changes; an error there leaves BaseIdioma as it
  // was.
  ModificarIdioma(codigo);
  ponerBaseIdioma(codigo);
}

Long cZunoGeneral::miYear(const QString& sFecha) const {
  if (idioma_ == u"E") return numeroInicial(sFecha.trimmed().left(4));
  return QDate::fromString(sFecha.trimmed(), QStringLiteral("d/M/yyyy")).year();
}

bool cZunoGeneral::EsFecha(const QString& Cadena, Long MinimoAno) const {
  // The empty date passes as a date, so a caller that needs a real one must test for it apart.
  if (Cadena == fecVacia()) return true;
  std::optional<Long> dia, mes;
  Long ano;
  if (castellano()) {
    // The parts are taken by position: in "05/11/2024" the day is at 0, the month at 3 and the
    // year from 6 on.
    dia = parteFija(Cadena.mid(0, 2));
    mes = parteFija(Cadena.mid(3, 2));
    ano = numeroInicial(Cadena.mid(6));
  } else {
    // A year that cannot be read becomes -1 and falls to the test against 1000 below.
    ano = parteFija(Cadena.mid(0, 4)).value_or(-1);
    mes = parteFija(Cadena.mid(5, 2));
    dia = numeroInicial(Cadena.mid(8));
  }
  if (!dia || !mes || ano < 1000 || ano < MinimoAno) return false;
  if (*dia < 1 || *dia > 31 || *mes < 1 || *mes > 12) return false;
  switch (*mes) {
    case 2:
      if (*dia >= 30) return false;
      // 29 February passes in 2024 and 2000 but not in 1900, a century year not divisible by 400.
      return *dia < 29 || (ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0));
    case 4:
    case 6:
    case 9:
    case 11: return *dia != 31;
    default: return true;
  }
}

Long cZunoGeneral::StringToLong(const QString& sFecha, Long MinimoAno) const {
  // This test must come first, since EsFecha accepts the empty date. So 0 means no date and -1 a
  // wrong one.
  if (sFecha == fecVacia()) return 0;
  if (!EsFecha(sFecha, MinimoAno)) return -1;
  const QString t = sFecha;
  const bool c = castellano();
  const Long ano = (c ? t.right(4) : t.left(4)).toInt();
  const Long mes = t.mid(c ? 3 : 5, 2).toInt();
  const Long dia = (c ? t.left(2) : t.right(2)).toInt();
  // "05/11/2024" gives 2024 * 10000 + 11 * 100 + 5 = 20241105, so the numbers sort as the dates
  // do.
  return ano * 10000 + mes * 100 + dia;
}

QString cZunoGeneral::LongToString(Long lFecha, bool invertido) const {
  if (lFecha < 1) return fecVacia();
  const QString t = QString::number(lFecha);
  // The digits are cut at fixed places, which needs eight of them: 20240315, or 15032024 with
  // `invertido`, is 15 March 2024.
  const QString ano = invertido ? t.right(4) : t.left(4);
  const QString mes = t.mid(invertido ? 2 : 4, 2);
  const QString dia = invertido ? t.left(2) : t.right(2);
  const QString barra = QStringLiteral("/");
  const QString texto = castellano() ? dia + barra + mes + barra + ano : ano + barra + mes + barra + dia;
  // The number itself is not checked before; 20240230 is put together as 30 February and ends here
  // as the empty date.
  return EsFecha(texto) ? texto : fecVacia();
}

QString cZunoGeneral::SufijoFecha(Long intDia) const {
  switch (intDia) {
    case 1: case 5: case 10: case 15: case 21: case 25: case 30: return QStringLiteral("ean");
    case 11: case 31: return QStringLiteral("n");
    // Days outside 1 to 31 get no suffix; 1, 30 and 31 are already taken by the cases above.
    default: return intDia >= 2 && intDia <= 29 ? QStringLiteral("an") : QString();
  }
}

void cZunoGeneral::LeerIdioma() {
  // Going through setIDI also sends the code just read back to the library; TomarIdiomaGuardado
  // takes it without that write.
  setIDI(ObjetoLibreria(QStringLiteral("svrZuno.cZunoDatosGeneral"))
             .llamar(QStringLiteral("ObtenerIdioma"))
             .toString());
}

void cZunoGeneral::TomarIdiomaGuardado() {
  idioma_ = ObjetoLibreria(QStringLiteral("svrZuno.cZunoDatosGeneral"))
                .llamar(QStringLiteral("ObtenerIdioma"))
                .toString();
  ponerBaseIdioma(idioma_);
}

void cZunoGeneral::ModificarIdioma(const QString& sIdioma) {
  ObjetoLibreria(QStringLiteral("svrZuno.cZunoDatosGeneral"))
      .llamar(QStringLiteral("CambiarIdioma"), {sIdioma});
}

Variant cZunoGeneral::CargarListasProd(const QString& strModelo, const QStringList& tipos) {
  // The array's bounds are inclusive, from 0 to the count less one: three types give 0 to 2.
  plataforma::VariantArray valores(0, static_cast<int>(tipos.size()) - 1);
  for (int i = 0; i < tipos.size(); ++i) valores(i) = tipos[i];
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDatosGeneral"))
      .llamar(QStringLiteral("CargarListasProd"), {strModelo, Variant(valores)});
}

Variant cZunoGeneral::RellenarBancos() {
  return ObjetoLibreria(QStringLiteral("svrZuno.cZunoDatosGeneral"))
      .llamar(QStringLiteral("RellenarBancos"));
}
