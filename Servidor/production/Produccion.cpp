#include "production/Produccion.h"

#include <QScopeGuard>
#include <array>
#include <optional>

#include "CatalogoModelos.h"
#include "DeclaracionNombrada.h"
#include "core/CabeceraLeida.h"
#include "core/Conexion.h"
#include "core/cZunoDatosGeneral.h"
#include "dao/ErrorDao.h"

using plataforma::conUbicacion;

QStringList Posiciones(int n) {
  QStringList posiciones;
  for (int k = 1; k <= n; ++k) posiciones << QString::number(k);
  return posiciones;
}

namespace {

struct ColumnaDeOrden {
  QString raiz;
  QString nombre;  // with the table's prefix
};

std::vector<ColumnaDeOrden> columnasDe(const Orden& orden, const QString& prefijo) {
  std::vector<ColumnaDeOrden> columnas;
  const auto anadir = [&](const QString& raiz, const QString& posicion) {
    columnas.push_back({raiz, prefijo + raiz + posicion});
  };
  for (const Bloque& b : orden) {
    if (b.porPosicion) {
      for (const QString& p : b.posiciones)
        for (const QString& r : b.raices) anadir(r, p);
    } else {
      for (const QString& r : b.raices)
        for (const QString& p : b.posiciones) anadir(r, p);
    }
  }
  return columnas;
}

QStringList nombres(const std::vector<ColumnaDeOrden>& columnas) {
  QStringList lista;
  for (const ColumnaDeOrden& c : columnas) lista << c.nombre;
  return lista;
}

int posicionDe(const QStringList& nombres, const QString& nombre) {
  const auto posicion = nombres.indexOf(nombre);
  if (posicion < 0) throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo, nombre);
  return static_cast<int>(posicion);
}

// A model's columns, statements and save-buffer layout, made once from its declaration.
struct Definicion {
  explicit Definicion(const Produccion& m);

  const catalogo::Modelo& tabla;
  EscrituraModelo escritura;
  std::vector<int> columnaDeRanura;  // the record column that each save slot fills
  QStringList enteros;  // the columns held as 16-bit codes
  QString cargarSql;
  QString existenciasSql;  // the stocks of the return whose code it takes
  QString cabecerasSql;    // every other header, fields as CamposCabecera, then whether it has a row of the model

 private:
  static EscrituraModelo escrituraDe(const Produccion& m, const catalogo::Modelo& tabla);
};

EscrituraModelo Definicion::escrituraDe(const Produccion& m, const catalogo::Modelo& tabla) {
  const QString prefijo = tabla.tabla.left(4);
  const esquema::Tabla& declarada = esquema::tabla(tabla.tabla);
  std::vector<ColumnaDeOrden> orden{{QStringLiteral("SECDEC"), tabla.clave()}};
  for (const ColumnaDeOrden& c : columnasDe(m.registro, prefijo)) orden.push_back(c);
  std::vector<ColumnaModelo> columnas;
  for (const ColumnaDeOrden& c : orden) {
    const auto definida = std::find_if(declarada.columnas.begin(), declarada.columnas.end(), [&](const esquema::Columna& d) {
      return d.nombre.compare(c.nombre, Qt::CaseInsensitive) == 0;
    });
    if (definida == declarada.columnas.end())
      throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo, c.nombre);
    ColumnaModelo columna = columnaDeclarada(*definida);
    if (columnas.empty()) columna.clase = ClaseColumna::Long;
    if (m.enteros.contains(c.raiz)) columna.clase = ClaseColumna::Integer;
    columna.vacioEnBlanco = !m.textosVacios.contains(c.raiz);
    columnas.push_back(columna);
  }
  std::vector<int> cortes;
  if (!m.segundaActualizacion.isEmpty())
    cortes.push_back(posicionDe(nombres(orden), prefijo + m.segundaActualizacion));
  return EscrituraModelo(tabla, std::move(columnas), std::move(cortes));
}

Definicion::Definicion(const Produccion& m) : tabla(modeloDeTabla(m.tabla)), escritura(escrituraDe(m, tabla)) {
  const QString prefijo = tabla.tabla.left(4);
  QStringList registro;
  for (const ColumnaModelo& c : escritura.columnas()) registro << c.nombre;
  columnaDeRanura.push_back(0);
  for (const ColumnaDeOrden& c : columnasDe(m.guardado.empty() ? m.registro : m.guardado, prefijo))
    columnaDeRanura.push_back(posicionDe(registro, c.nombre));

  cargarSql = QStringLiteral("Select %1 from %2 where %2.%3 = ?").arg(registro.join(u','), tabla.tabla, tabla.clave());

  for (const ColumnaModelo& c : escritura.columnas())
    if (c.clase == ClaseColumna::Integer) enteros << c.nombre;

  QStringList existencias = nombres(columnasDe(m.existencias, prefijo));
  const QString cabecera = QStringLiteral("T02_Declaraciones.");
  if (m.conPeriodo) existencias << cabecera + QStringLiteral("T02_EJER") << cabecera + QStringLiteral("T02_PERNUM");
  existenciasSql = QStringLiteral("Select %1 from T02_Declaraciones INNER JOIN %2 ON %2.%3 = T02_Declaraciones.T02_SECDEC "
                                  "WHERE %2.%3 = ?")
                       .arg(existencias.join(u','), tabla.tabla, tabla.clave());
  cabecerasSql = QStringLiteral("Select %1, %2.%3 IS NOT NULL from T02_Declaraciones LEFT JOIN %2 ON %2.%3 = "
                                "T02_Declaraciones.T02_SECDEC WHERE T02_Declaraciones.T02_SECDEC <> ?")
                     .arg(camposCabecera(), tabla.tabla, tabla.clave());
}

const Definicion& definicionDe(const Produccion& modelo) {
  return UnaVezPorModelo<Definicion>(modelo, [](const Produccion& m) { return Definicion(m); });
}

// The values of one return's row, in the record's order, converted from a save buffer.
std::vector<Variant> valoresDe(const Definicion& d, const Variant& buffer) {
  const plataforma::VariantArray& ranuras = buffer.array();
  std::vector<Variant> valores(d.escritura.columnas().size());
  for (std::size_t ranura = 0; ranura < d.columnaDeRanura.size(); ++ranura) {
    const auto c = static_cast<std::size_t>(d.columnaDeRanura[ranura]);
    valores[c] = convertir(d.escritura.columnas()[c], ranuras(static_cast<int>(ranura)));
  }
  return valores;
}

// A header field of a return that cannot be read: field `k`.
plataforma::Error cabeceraDanada(const Definicion& d, const CabeceraLeida& c, std::size_t k) {
  catalogo::DeclaracionNombrada declaracion = nombrada(d.tabla.modelo, c);
  declaracion.campo = CamposCabecera[static_cast<qsizetype>(k)];
  declaracion.celda = c.celdas[k];
  return declaracion.en(dao::errorDao(dao::errores::ErrorDeConversion,
                                      QStringLiteral("La declaración %1 está dañada: no se puede leer su campo %2 (%3).")
                                          .arg(c.celdas[Codigo], declaracion.campo, declaracion.celda)));
}

// The period of the return being opened; none when it has no header yet.
std::optional<Long> periodoDe(const Definicion& d, Long secdec, const catalogo::Ejercicios& programa) {
  const std::optional<CabeceraLeida> c = cabeceraDe(secdec, programa);
  if (!c) return std::nullopt;
  if (!(*c)[Periodo]) throw cabeceraDanada(d, *c, Periodo);
  return (*c)[Periodo];
}

// What the previous return must share with the one being opened, and where that one stands.
struct Busqueda {
  Long declarante;
  Long tipologia;
  Long periodicidad;
  Long ejercicio;
  std::optional<Long> periodo;
};

// Whether the header may be an earlier return of the declarant, model and
// periodicity: it reads as the declarant's or its declarant cannot be read,
// as the model's (its typology, or a row of the model when its typology
// cannot be read), and none of the other fields it can read says otherwise.
bool puedeSerAnterior(const CabeceraLeida& c, bool conFila, const Busqueda& b) {
  if ((c[Declarante] && *c[Declarante] != b.declarante) || (c[Tipologia] ? *c[Tipologia] != b.tipologia : !conFila))
    return false;
  if ((c[Periodicidad] && *c[Periodicidad] != b.periodicidad) || (c[Ejercicio] && *c[Ejercicio] > b.ejercicio))
    return false;
  return c[Ejercicio] != b.ejercicio || (b.periodo && !(c[Periodo] && *c[Periodo] >= *b.periodo));
}

// The header fields of CamposCabecera that cannot be read, in their order.
std::vector<std::size_t> ilegibles(const CabeceraLeida& c) {
  std::vector<std::size_t> campos;
  for (std::size_t k = Codigo; k <= Periodo; ++k)
    if (!c[k]) campos.push_back(k);
  return campos;
}

// The header of the latest return of the declarant, model and periodicity
// whose fiscal year and period come before those searched; none when there
// is none. A header that may be such a return and cannot be read is an error
// naming it, never passed over: one whose declarant alone cannot be read when
// it stands after that latest return; so is the latest when it has no stored
// row, whose stocks no older return stands in for.
std::optional<CabeceraLeida> anteriorDe(const Definicion& d, const Busqueda& b, Long secdec,
                                        const catalogo::Ejercicios& programa) {
  const auto filas = gConexion().consultarPreparada(d.cabecerasSql, {secdec});
  const auto cierre = qScopeGuard([&] { filas->close(); });
  const int conFila = static_cast<int>(CamposCabecera.size());
  struct Clave {
    Long ejercicio, periodo, secdec;
    auto operator<=>(const Clave&) const = default;
  };
  std::optional<Clave> ultima;
  std::optional<CabeceraLeida> anterior;
  std::optional<CabeceraLeida> sinFila;  // the latest, when it has no stored row
  std::optional<std::pair<Clave, CabeceraLeida>> sinDeclarante;  // the latest whose declarant alone cannot be read
  for (; !filas->eof(); filas->moveNext()) {
    const CabeceraLeida c = leerCabecera(*filas, programa);
    const bool guardada = filas->field(conFila).toLong() != 0;
    if (!puedeSerAnterior(c, guardada, b)) continue;
    const std::vector<std::size_t> danados = ilegibles(c);
    if (!danados.empty() && danados != std::vector<std::size_t>{Declarante}) throw cabeceraDanada(d, c, danados.front());
    const Clave clave{*c[Ejercicio], *c[Periodo], *c[Codigo]};
    if (!c[Declarante]) {
      if (!sinDeclarante || clave > sinDeclarante->first) sinDeclarante.emplace(clave, c);
      continue;
    }
    if (ultima && clave <= *ultima) continue;
    ultima = clave;
    anterior = c;
    sinFila = guardada ? std::nullopt : std::optional<CabeceraLeida>(c);
  }
  if (sinDeclarante && (!ultima || sinDeclarante->first > *ultima))
    throw cabeceraDanada(d, sinDeclarante->second, Declarante);
  if (sinFila)
    throw nombrada(d.tabla.modelo, *sinFila)
        .en(dao::errorDao(dao::errores::NoHayRegistroActivo,
                          QStringLiteral("La declaración %1 no tiene existencias guardadas.").arg(*(*sinFila)[Codigo])));
  return anterior;
}

}  // namespace

QString FachadaProduccion::ubicacion(const char* miembro) const { return Ubicacion(Fachada(modelo_), miembro); }

Variant FachadaProduccion::CargarDeclaracion(Long lngSecDec) {
  return conUbicacion(ubicacion("CargarDeclaracion"), [&] {
    const Definicion& d = definicionDe(modelo_);
    return EnBase(gMdbMod, [&] {
      return nombrandoDeclaracion(d.tabla.modelo, [&] { return cabeceraDe(lngSecDec, catalogo::EjerciciosGuardados); }, [&] {
        return CargarFilaDeclaracion(d.tabla.tabla, d.cargarSql, lngSecDec, UnaFila, d.enteros);
      });
    });
  });
}

Variant FachadaProduccion::CargarExisFinales(Long lngEjercicio, const QString& strPeriodicidad, Long lngSecDec,
                                             Long lngDeclarante) {
  return conUbicacion(ubicacion("CargarExisFinales"), [&] {
    const Definicion& d = definicionDe(modelo_);
    const catalogo::Ejercicios programa = EjerciciosDelPrograma();
    return EnBase(gMdbMod, [&] {
      const Busqueda busqueda{lngDeclarante, d.tabla.guardada, strPeriodicidad.trimmed().toInt(), lngEjercicio,
                              periodoDe(d, lngSecDec, programa)};
      const std::optional<CabeceraLeida> anterior = anteriorDe(d, busqueda, lngSecDec, programa);
      if (!anterior) return Variant::null();
      return nombrandoDeclaracion(d.tabla.modelo, [&] { return anterior; }, [&] {
        return CargarFilaDeclaracion(d.tabla.tabla, d.existenciasSql, *(*anterior)[Codigo], Tabla, d.enteros);
      });
    });
  });
}

Variant FachadaProduccion::GuardarDeclaracion(const Variant& vBuffer, bool /*blnInsertar*/) {
  return conUbicacion(ubicacion("GuardarDeclaracion"), [&] {
    const Definicion& d = definicionDe(modelo_);
    const std::vector<Variant> valores = valoresDe(d, vBuffer);
    const Long secdec = valores[0].toLong();
    nombrandoDeclaracion(
        d.tabla.modelo, [&] { return EnBase(gMdbMod, [&] { return cabeceraDe(secdec, catalogo::EjerciciosGuardados); }); },
        [&] { EnTransaccion([&] { d.escritura.guardar(valores); }); });
    return Variant();
  });
}
