/*
 * Stores, counts and reads return headers in T02_DECLARACIONES. One column declaration gives a
 * column its slot in the header array, in the single header or in both, and the select lists are
 * built from it. The list, the counts and the duplicate check search by the T02_CSDE held in the
 * record, while ObtenerDeclaracion searches by the return's code, so those fields must be set
 * before the call.
 */
#include "core/CabeceraLeida.h"
#include "core/Celdas.h"
#include "core/Conexion.h"
#include "core/cZunoT02.h"

namespace {

// Each column's slot in the header array and in the one header
// ObtenerDeclaracion gives. Periodicity, period and typology travel as Bytes,
// the period is written with two digits, the five codes hold a blank for the
// empty text.
constexpr com::Campo declaracion[] = {
    {"T02_SECDEC", 0},
    {"T02_CSDE", 1},
    {"T02_EJER", 2, 1},
    {"T02_PERDAD", 3, 2, com::Tipo::Byte},
    {"T02_PERNUM", 4, 3, com::Tipo::Byte, nullptr, "00"},
    {"T02_MODELO", 5, 0},
    {"T02_TIPOL", 6, com::SinRanura, com::Tipo::Byte},
    {"T02_IMPFIN", 7},
    {"T02_CAE", 8, 4, com::Tipo::Codigo},
    {"T02_TTA", 9, 5, com::Tipo::Codigo},
    {"T02_NESTAB", 10, 6, com::Tipo::Codigo},
    {"T02_DIRESTAB", 11, 7, com::Tipo::Codigo},
    {"T02_ADMCOM", 12, 8, com::Tipo::Codigo},
};

const TablaDeclarada& declaraciones() {
  static const TablaDeclarada tabla("T02_DECLARACIONES", declaracion);
  return tabla;
}

}  // namespace

cZunoT02::cZunoT02() : RegistroTabla(declaraciones()) {}

Long cZunoT02::Insertar() {
  return insertarNombrando(true, [](catalogo::AltaDesbordada& alta, std::int64_t fila) {
    alta.declaracionDesbordada = declaracionDe(fila, catalogo::EjerciciosGuardados);
  });
}

// The statement must have a single placeholder, filled with the record's T02_CSDE. A count without
// group by gives one row even when nothing matches, so the field is read without an eof check.
Long cZunoT02::contar(const char* sql) {
  auto rs = gConexion().consultarPreparada(QLatin1String(sql), {guardado("T02_CSDE")});
  const Long n = rs->field(0).toLong();
  rs->close();
  return n;
}

Variant cZunoT02::ObtenerDeclaraciones() {
  return plataforma::conUbicacion(QStringLiteral("cZunoT02.ObtenerDeclaraciones"), [&] {
    // The guardar slots give each row the layout of the save array: T02_EJER has slot 2 here, but
    // slot 1 in the header from ObtenerDeclaracion.
    return ConsultarPreparada(QStringLiteral("Select %1 from T02_Declaraciones WHERE T02_CSDE = ? order by T02_MODELO ASC, "
                                             "T02_EJER ASC,T02_PERDAD asc,T02_PERNUM ASC,T02_SECDEC ASC")
                                  .arg(declaraciones().lista(&com::Campo::guardar)),
                              {guardado("T02_CSDE")}, TablaLegible);
  });
}

Long cZunoT02::NumeroDeclaraciones() {
  return plataforma::conUbicacion(QStringLiteral("cZunoT02.NumeroDeclaraciones "), [&] {
    return contar("Select count(*) From T02_Declaraciones WHERE T02_CSDE = ?");
  });
}

bool cZunoT02::TieneDeclaraciones() {
  return plataforma::conUbicacion(QStringLiteral("cZunoT02.TieneDeclaraciones "), [&] {
    return contar("SELECT COUNT(*) FROM T02_Declaraciones WHERE T02_CSDE = ?") >= 1;
  });
}

bool cZunoT02::DecDuplicadas() {
  // The values follow the placeholders, so T02_PERNUM comes before T02_PERDAD, unlike in the
  // declaration. T02_SECDEC is not compared: a header already stored counts as a match for itself.
  auto rs = gConexion().consultarPreparada(
      QStringLiteral("Select count(*) From T02_Declaraciones WHERE T02_CSDE = ? and T02_EJER = ? and T02_PERNUM = ? "
                     "and T02_PERDAD = ? and T02_MODELO = ?"),
      {guardado("T02_CSDE"), guardado("T02_EJER"), guardado("T02_PERNUM"), guardado("T02_PERDAD"), guardado("T02_MODELO")});
  const bool duplicada = rs->field(0).toLong() > 0;
  rs->close();
  return duplicada;
}

Long cZunoT02::Modificar() {
  // Columns outside this list keep their stored values, whatever the record holds for them.
  Actualizar({"T02_CAE", "T02_NESTAB", "T02_DIRESTAB", "T02_ADMCOM"});
  return codigo();
}

bool cZunoT02::BorrarDeclaraciones() {
  BorrarSiHay();  // a return whose header is gone still loses its model row
  return true;
}

void cZunoT02::GuardarDeclaracion() { Actualizar({"T02_IMPFIN"}); }

Variant cZunoT02::ObtenerDeclaracion() {
  // The cargar slots shape this list, so T02_TIPOL, declared with SinRanura there, has no place in
  // the result.
  const QString sql = QStringLiteral("select %1 from T02_Declaraciones where T02_SECDEC = ?")
                          .arg(declaraciones().lista(&com::Campo::cargar));
  return CargarArrayYCerrar(*ConsultarFilasDeclaraciones(sql, {codigo()}), UnaFila);
}
