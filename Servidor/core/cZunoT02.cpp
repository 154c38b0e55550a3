#include "core/cZunoT02.h"

#include <QStringList>

namespace {

enum Slot { Secdec, Csde, Ejer, Perdad, Pernum, Modelo, Tipol, Impfin, Cae, Tta, Nestab, Direstab, Admcom };

enum class Clase { Long, Byte, Double, Texto, Codigo };

struct Campo {
  const char* columna;
  Clase clase;
};

constexpr std::array<Campo, cZunoT02::Campos> campos{{
    {"T02_SECDEC", Clase::Long},  {"T02_CSDE", Clase::Long},    {"T02_EJER", Clase::Long},
    {"T02_PERDAD", Clase::Byte},  {"T02_PERNUM", Clase::Byte},  {"T02_MODELO", Clase::Texto},
    {"T02_TIPOL", Clase::Byte},   {"T02_IMPFIN", Clase::Double}, {"T02_CAE", Clase::Codigo},
    {"T02_TTA", Clase::Codigo},   {"T02_NESTAB", Clase::Codigo}, {"T02_DIRESTAB", Clase::Codigo},
    {"T02_ADMCOM", Clase::Codigo},
}};

const Campo& campo(int slot) { return campos[static_cast<std::size_t>(slot)]; }

}  // namespace

cZunoT02::cZunoT02() {
  for (int k = 0; k < Campos; ++k)
    asignar(k, campo(k).clase == Clase::Texto || campo(k).clase == Clase::Codigo ? Variant("") : Variant(0));
}

void cZunoT02::asignar(int slot, const Variant& v) {
  Variant& destino = valores_[static_cast<std::size_t>(slot)];
  switch (campo(slot).clase) {
    case Clase::Long: destino = v.toLong(); break;
    case Clase::Byte: destino = v.toByte(); break;
    case Clase::Double: destino = v.toDouble(); break;
    case Clase::Texto: destino = v.toString(); break;
    case Clase::Codigo: destino = v.toString().isEmpty() ? QStringLiteral(" ") : v.toString(); break;
  }
}

// The value as the statements write it: periodicity as its digits, period as two digits.
static QString literal(int slot, const Variant& v) {
  if (slot == Perdad) return TextoSql(QString::number(v.toLong()));
  if (slot == Pernum) return TextoSql(QStringLiteral("%1").arg(v.toLong(), 2, 10, QChar(u'0')));
  return v.isString() ? TextoSql(v.toString()) : NumeroSql(v.toDouble());
}

Long cZunoT02::contar(const char* sql) {
  auto rs = gConexion().openRecordset(QLatin1String(sql) + NumeroSql(valor(Csde).toLong()));
  const Long n = rs->field(0).toLong();
  rs->close();
  return n;
}

Variant cZunoT02::ObtenerDeclaraciones() {
  return plataforma::conUbicacion(QStringLiteral("cZunoT02.ObtenerDeclaraciones"), [&] {
    return Consultar(QStringLiteral("Select T02_SECDEC,T02_CSDE,T02_EJER, T02_PERDAD,T02_PERNUM,T02_MODELO,T02_TIPOL,"
                                    "T02_IMPFIN, T02_CAE, T02_TTA, T02_NESTAB, T02_DIRESTAB, T02_ADMCOM  from "
                                    "T02_Declaraciones WHERE T02_CSDE = %1 order by T02_MODELO ASC, T02_EJER ASC,"
                                    "T02_PERDAD asc,T02_PERNUM ASC,T02_SECDEC ASC")
                         .arg(NumeroSql(valor(Csde).toLong())),
                     Tabla);
  });
}

Long cZunoT02::NumeroDeclaraciones() {
  return plataforma::conUbicacion(QStringLiteral("cZunoT02.NumeroDeclaraciones "), [&] {
    return contar("Select count(*) From T02_Declaraciones WHERE T02_CSDE = ");
  });
}

bool cZunoT02::TieneDeclaraciones() {
  return plataforma::conUbicacion(QStringLiteral("cZunoT02.TieneDeclaraciones "), [&] {
    return contar("SELECT COUNT(*) FROM T02_Declaraciones WHERE T02_CSDE = ") >= 1;
  });
}

bool cZunoT02::DecDuplicadas() {
  auto rs = gConexion().openRecordset(
      QStringLiteral("Select count(*) From T02_Declaraciones WHERE T02_CSDE = %1 and T02_EJER = %2 and T02_PERNUM = %3 "
                     "and T02_PERDAD = %4 and T02_MODELO = %5")
          .arg(NumeroSql(valor(Csde).toLong()), NumeroSql(valor(Ejer).toLong()), literal(Pernum, valor(Pernum)),
               literal(Perdad, valor(Perdad)), TextoSql(valor(Modelo).toString())));
  const bool duplicada = rs->field(0).toLong() > 0;
  rs->close();
  return duplicada;
}

Long cZunoT02::Insertar() {
  QStringList columnas, valores;
  for (int k = Csde; k < Campos; ++k) {
    columnas << QLatin1String(campo(k).columna);
    valores << literal(k, valor(k));
  }
  gConexion().execute(QStringLiteral("insert into T02_DECLARACIONES (%1) values (%2)")
                          .arg(columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
  return gConexion().actual().ultimoCodigo();
}

Long cZunoT02::Modificar() {
  QStringList asignaciones;
  for (int k : {Cae, Nestab, Direstab, Admcom})
    asignaciones << QStringLiteral("%1 = %2").arg(QLatin1String(campo(k).columna), literal(k, valor(k)));
  gConexion().execute(QStringLiteral("update T02_DECLARACIONES set %1 where T02_SECDEC = %2")
                          .arg(asignaciones.join(QStringLiteral(", ")), NumeroSql(datT02_SECDEC())));
  return datT02_SECDEC();
}

bool cZunoT02::BorrarDeclaraciones() {
  gConexion().execute(QStringLiteral("DELETE FROM T02_Declaraciones WHERE T02_SECDEC =") + NumeroSql(datT02_SECDEC()));
  return true;
}

void cZunoT02::GuardarDeclaracion() {
  gConexion().execute(QStringLiteral("Update T02_Declaraciones set T02_IMPFIN = %1 where T02_SECDEC =%2")
                          .arg(NumeroSql(valor(Impfin).toDouble()), NumeroSql(datT02_SECDEC())));
}

Variant cZunoT02::ObtenerDeclaracion() {
  return Consultar(QStringLiteral("select T02_MODELO,T02_EJER,T02_PERDAD,T02_PERNUM,T02_CAE,T02_TTA, T02_NESTAB,"
                                  "T02_DIRESTAB,T02_ADMCOM from T02_Declaraciones where T02_SECDEC =") +
                       NumeroSql(datT02_SECDEC()),
                   UnaFila);
}

std::optional<Long> cZunoT02::TipologiaGuardada() {
  auto rs = gConexion().openRecordset(QStringLiteral("select T02_TIPOL from T02_Declaraciones where T02_SECDEC =") +
                                      NumeroSql(datT02_SECDEC()));
  std::optional<Long> tipologia;
  if (!rs->eof() && !rs->field(0).isNull()) tipologia = rs->field(0).toLong();
  rs->close();
  return tipologia;
}
