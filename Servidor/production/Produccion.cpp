#include "production/Produccion.h"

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
  QString cargarSql;
  QString existenciasSql;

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

  QStringList existencias = nombres(columnasDe(m.existencias, prefijo));
  const QString cabecera = QStringLiteral("T02_Declaraciones.");
  if (m.conPeriodo) existencias << cabecera + QStringLiteral("T02_EJER") << cabecera + QStringLiteral("T02_PERNUM");
  existenciasSql =
      QStringLiteral(
          "Select top 1 %1 from T02_Declaraciones INNER JOIN %2 ON %2.%3 = T02_Declaraciones.T02_SECDEC "
          "WHERE T02_Declaraciones.T02_CSDE = ? AND T02_Declaraciones.T02_TIPOL = ? AND T02_Declaraciones.T02_PERDAD = ? "
          "AND (T02_Declaraciones.T02_EJER < ? OR (T02_Declaraciones.T02_EJER = ? AND T02_Declaraciones.T02_PERNUM < "
          "(Select actual.T02_PERNUM from T02_Declaraciones AS actual WHERE actual.T02_SECDEC = ?))) "
          "ORDER BY T02_Declaraciones.T02_EJER DESC, T02_Declaraciones.T02_PERNUM DESC, T02_Declaraciones.T02_SECDEC DESC")
          .arg(existencias.join(u','), tabla.tabla, tabla.clave());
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

}  // namespace

QString FachadaProduccion::ubicacion(const char* miembro) const { return Ubicacion(Fachada(modelo_), miembro); }

Variant FachadaProduccion::CargarDeclaracion(Long lngSecDec) {
  return conUbicacion(ubicacion("CargarDeclaracion"), [&] {
    const Definicion& d = definicionDe(modelo_);
    return EnBase(gMdbMod, [&] { return ConsultarDeclaraciones(d.cargarSql, {lngSecDec}, UnaFila); });
  });
}

Variant FachadaProduccion::CargarExisFinales(Long lngEjercicio, const QString& strPeriodicidad, Long lngSecDec,
                                             Long lngDeclarante) {
  return conUbicacion(ubicacion("CargarExisFinales"), [&] {
    const Definicion& d = definicionDe(modelo_);
    return EnBase(gMdbMod, [&] {
      return ConsultarDeclaraciones(
          d.existenciasSql, {lngDeclarante, d.tabla.guardada, strPeriodicidad, lngEjercicio, lngEjercicio, lngSecDec},
          Tabla);
    });
  });
}

Variant FachadaProduccion::GuardarDeclaracion(const Variant& vBuffer, bool /*blnInsertar*/) {
  return conUbicacion(ubicacion("GuardarDeclaracion"), [&] {
    const Definicion& d = definicionDe(modelo_);
    const std::vector<Variant> valores = valoresDe(d, vBuffer);
    EnTransaccion([&] { d.escritura.guardar(valores); });
    return Variant();
  });
}
