/*
 * Maps a declarant between its array and its row in T01_DECLARANTES. One column declaration serves
 * both directions: RegistroTabla receives it, and SeleccionarLegible matches the result columns
 * against it. That read needs the code set first, since codigo() is its search key. The list and
 * the NIF lookup leave the record's values alone.
 */
#include "core/Celdas.h"
#include "core/Conexion.h"
#include "core/cZunoT01.h"

#include <QScopeGuard>

namespace {

// The slot of each column in the declarant array, the same on save and on
// load; the province travels as a Byte.
constexpr com::Campo declaracion[] = {
    {"T01_CSDE", 0, 0},     {"T01_NIF", 1, 1},     {"T01_NOMB", 2, 2},
    {"T01_SIGLDOM", 3, 3},  {"T01_NOMDOM", 4, 4},  {"T01_NUMDOM", 5, 5},
    {"T01_LETDOM", 6, 6},   {"T01_ESCDOM", 7, 7},  {"T01_PISDOM", 8, 8},
    {"T01_MANDOM", 9, 9},   {"T01_PRODOM", 10, 10, com::Tipo::Byte},
    {"T01_CPODOM", 11, 11}, {"T01_MUNDOM", 12, 12}, {"T01_NMUDOM", 13, 13},
    {"T01_PRETEL", 14, 14}, {"T01_NUMTEL", 15, 15},
};

const TablaDeclarada& declarantes() {
  static const TablaDeclarada tabla("T01_DECLARANTES", declaracion);
  return tabla;
}

// The declarant of the code, one past 32 bits too, by its NIF and name as far as they read; none when there is none.
std::optional<QString> nombreDe(std::int64_t csde) {
  // The code is bound as a double because it may not fit a 32-bit integer; a double holds whole
  // numbers exactly up to 2^53.
  auto rs = gConexion().consultarPreparada(QStringLiteral("Select T01_NIF, T01_NOMB from T01_DECLARANTES where T01_CSDE = ?"),
                                           {static_cast<double>(csde)});
  const auto cierre = qScopeGuard([&] { rs->close(); });
  if (rs->eof()) return std::nullopt;
  QStringList nombre;
  for (int k = 0; k < rs->fieldCount(); ++k)
    if (CeldaLegible(*rs, k) && !rs->field(k).isNull()) nombre << rs->field(k).toString().trimmed();
  // Blank parts go before the join: an empty NIF with the name "Ana" gives "Ana", without a
  // leading space.
  nombre.removeAll(QString());
  return nombre.join(u' ');
}

}  // namespace

cZunoT01::cZunoT01() : RegistroTabla(declarantes()) {}

Long cZunoT01::Insertar() {
  return insertarNombrando(false, [](catalogo::AltaDesbordada& alta, std::int64_t fila) { alta.declarante = nombreDe(fila); });
}

plataforma::VariantArray cZunoT01::SeleccionarLegible() {
  auto rs = gConexion().consultarPreparada(declarantes().seleccionarSql(), {codigo()});
  const auto cierre = qScopeGuard([&] { rs->close(); });
  // Filled from the record first, as this is the answer when no row matches.
  plataforma::VariantArray a = valores().arreglo(&com::Campo::cargar);
  if (rs->eof()) return a;
  for (int k = 0; k < rs->fieldCount(); ++k) {
    const std::optional<std::size_t> i = com::buscarNombre(declarantes().campos(), rs->fieldName(k));
    if (!i) continue;
    const int ranura = declarantes().campos()[*i].cargar;
    // Null goes in first, so a Null cell or a failed check leaves it there. The try covers one
    // column: if slot 10 cannot be read, slots 11 to 15 still load. A failed check also skips
    // asignar, so the record keeps its earlier value for that column.
    a(ranura) = Variant::null();
    try {
      if (rs->field(k).isNull()) continue;
      ComprobarCelda(*rs, k, rs->numero(k));
      valores().asignar(*i, rs->field(k));
      a(ranura) = valores().valor(*i);
    } catch (const plataforma::Error&) {  // unreadable: it stays Null
    }
  }
  return a;
}

Variant cZunoT01::ObtenerDeclarantes() {
  return plataforma::conUbicacion(QStringLiteral("cZunoT01.ObtenerDeclarantes "), [] {
    return Consultar(QStringLiteral("Select T01_CSDE, T01_NIF, T01_NOMB, T01_NMUDOM, T01_PRODOM From T01_DECLARANTES "
                                    "order by T01_NIF asc"),
                     TablaLegible);
  });
}

Long cZunoT01::ExisteNif(const QString& nif) {
  // An empty NIF is answered without a query, so declarants stored with a blank one do not count
  // as a match.
  if (nif.isEmpty()) return 0;
  auto rs = gConexion().consultarPreparada(QStringLiteral("Select T01_CSDE from T01_DECLARANTES where T01_NIF = ?"), {nif});
  const Long codigo = rs->eof() ? 0 : rs->field(0).toLong();
  rs->close();
  return codigo;
}
