#include "core/cZunoT01.h"

#include <QStringList>

namespace {

enum class Clase { Long, Texto, Byte, Integer };

struct Campo {
  const char* columna;
  Clase clase;
};

// The columns by slot of the declarant array.
constexpr std::array<Campo, cZunoT01::Campos> campos{{
    {"T01_CSDE", Clase::Long},    {"T01_NIF", Clase::Texto},    {"T01_NOMB", Clase::Texto},
    {"T01_SIGLDOM", Clase::Texto}, {"T01_NOMDOM", Clase::Texto}, {"T01_NUMDOM", Clase::Long},
    {"T01_LETDOM", Clase::Texto}, {"T01_ESCDOM", Clase::Texto}, {"T01_PISDOM", Clase::Texto},
    {"T01_MANDOM", Clase::Texto}, {"T01_PRODOM", Clase::Byte},  {"T01_CPODOM", Clase::Long},
    {"T01_MUNDOM", Clase::Integer}, {"T01_NMUDOM", Clase::Texto}, {"T01_PRETEL", Clase::Integer},
    {"T01_NUMTEL", Clase::Long},
}};

Variant convertir(const Variant& v, Clase clase) {
  switch (clase) {
    case Clase::Long: return Variant(v.toLong());
    case Clase::Texto: return Variant(v.toString());
    case Clase::Byte: return Variant(v.toByte());
    case Clase::Integer: return Variant(v.toInteger());
  }
  return v;
}

// The column list of the statements, joined by `separador`, each column followed by `tras`.
QString columnas(const QString& tras, const QString& separador) {
  QStringList lista;
  for (int k = 1; k < cZunoT01::Campos; ++k) lista << QLatin1String(campos[static_cast<std::size_t>(k)].columna) + tras;
  return lista.join(separador);
}

}  // namespace

cZunoT01::cZunoT01() {
  static const std::array<Variant, Campos> vacios = [] {
    std::array<Variant, Campos> v;
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = convertir(campos[k].clase == Clase::Texto ? Variant("") : Variant(0), campos[k].clase);
    return v;
  }();
  valores_ = vacios;
}

void cZunoT01::asignar(int slot, const Variant& valor) {
  valores_[static_cast<std::size_t>(slot)] = convertir(valor, campos[static_cast<std::size_t>(slot)].clase);
}

Long cZunoT01::Insertar() {
  static const QString sql = QStringLiteral("insert into T01_DECLARANTES (%1) values (%2)")
                                 .arg(columnas({}, QStringLiteral(", ")), QStringList(Campos - 1, QStringLiteral("?")).join(u','));
  gConexion().ejecutarPreparada(sql, dao::Parametros(valores_.begin() + 1, valores_.end()));
  return gConexion().actual().ultimoCodigo();
}

void cZunoT01::Modificar() {
  static const QString sql = QStringLiteral("update T01_DECLARANTES set %1 where T01_CSDE = ?")
                                 .arg(columnas(QStringLiteral(" = ?"), QStringLiteral(", ")));
  dao::Parametros parametros(valores_.begin() + 1, valores_.end());
  parametros.push_back(valores_[0]);
  gConexion().ejecutarPreparada(sql, parametros);
}

void cZunoT01::Borrar() {
  gConexion().execute(QStringLiteral("DELETE FROM T01_DECLARANTES WHERE T01_CSDE = ") + NumeroSql(codigo()));
}

void cZunoT01::Seleccionar() {
  auto rs = gConexion().openRecordset(QStringLiteral("Select * from T01_DECLARANTES where T01_CSDE = ") + NumeroSql(codigo()));
  if (!rs->eof())
    for (int k = 0; k < Campos; ++k) asignar(k, rs->field(QLatin1String(campos[static_cast<std::size_t>(k)].columna)));
  rs->close();
}

Variant cZunoT01::ObtenerDeclarantes() {
  return plataforma::conUbicacion(QStringLiteral("cZunoT01.ObtenerDeclarantes "), [] {
    return Consultar(QStringLiteral("Select T01_CSDE, T01_NIF, T01_NOMB, T01_NMUDOM, T01_PRODOM From T01_DECLARANTES "
                                    "order by T01_NIF asc"),
                     Tabla);
  });
}

Long cZunoT01::ExisteNif() {
  const QString nif = valor(1).toString();
  if (nif.isEmpty()) return 0;
  auto rs = gConexion().consultarPreparada(QStringLiteral("Select T01_CSDE from T01_DECLARANTES where T01_NIF = ?"), {nif});
  const Long codigo = rs->eof() ? 0 : rs->field(0).toLong();
  rs->close();
  return codigo;
}
