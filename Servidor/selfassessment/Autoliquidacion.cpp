#include "selfassessment/Autoliquidacion.h"

#include <QStringList>

#include "core/cZunoT02.h"

using plataforma::conUbicacion;
using plataforma::UBound;

namespace {

// The year followed by the period in two digits, as the rate tables' periods compare.
QString clavePeriodo(Long ejercicio, Integer periodo) {
  return QString::number(ejercicio) + QStringLiteral("%1").arg(periodo, 2, 10, QChar(u'0'));
}

// The rate column of T07_TIPOS4 that serves a competent administration.
QString columnaDeAdministracion(const QString& prefijo, const QString& admcom) {
  struct Columna {
    Integer administracion;
    int columna;
  };
  static constexpr Columna columnas[] = {{1, 2},   {2, 3},   {3, 4},   {4, 5},   {6, 6},   {7, 7},
                                         {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13},
                                         {14, 14}, {16, 15}, {17, 16}, {20, 17}, {21, 1},  {22, 18}};
  const Integer administracion = Variant(admcom).toInteger();
  for (const Columna& c : columnas)
    if (c.administracion == administracion)
      return prefijo + QStringLiteral("_TIPO%1").arg(c.columna, 2, 10, QChar(u'0'));
  throw plataforma::Error(5, QStringLiteral("Zuno"),
                          QStringLiteral("Llamada a procedimiento o argumento no válido: la administración competente "
                                         "%1 no tiene columna de tipos")
                              .arg(admcom));
}

}  // namespace

QString Fachada(const Autoliquidacion& modelo) { return modeloDeTabla(modelo.tabla).clase; }

RegistroAutoliquidacion::RegistroAutoliquidacion(const Autoliquidacion& modelo, Long secdec)
    : modelo_(modelo),
      tabla_(modeloDeTabla(modelo.tabla)),
      esquema_(esquema::tabla(QLatin1String(modelo.tabla))),
      secdec_(secdec) {
  for (int c = 0; c < columnasGuardadas(); ++c) valores_.push_back(convertir(c, Variant()));
  valores_[0] = secdec;
}

QString RegistroAutoliquidacion::ubicacion(const char* miembro) const {
  return claseRegistro(tabla_) + u'.' + QLatin1String(miembro);
}

int RegistroAutoliquidacion::columnasGuardadas() const {
  return modelo_.columnas > 0 ? modelo_.columnas : static_cast<int>(esquema_.columnas.size());
}

int RegistroAutoliquidacion::columna(const QString& nombre) const {
  for (int c = 0; c < static_cast<int>(esquema_.columnas.size()); ++c)
    if (esquema_.columnas[static_cast<std::size_t>(c)].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return c;
  throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo, nombre);
}

int RegistroAutoliquidacion::columnaDeRanura(int ranura) const {
  for (const GrupoLineas& g : modelo_.grupos) {
    const int desplazamiento = ranura - g.primera;
    if (g.columnaDeRanura.empty() || desplazamiento < 0 || desplazamiento >= g.anchura * g.lineas) continue;
    const int linea = desplazamiento / g.anchura;
    return g.primera + linea * g.anchura + g.columnaDeRanura[static_cast<std::size_t>(desplazamiento % g.anchura)];
  }
  return ranura;
}

Variant RegistroAutoliquidacion::convertir(int c, const Variant& valor) const {
  const esquema::Columna& def = esquema_.columnas[static_cast<std::size_t>(c)];
  if (c == 0) return valor.toLong();
  switch (def.tipo) {
    case dao::TipoCampo::Texto: {
      QString texto = valor.toString();
      if (modelo_.primerCaracter && def.nombre.startsWith(QLatin1String(modelo_.primerCaracter))) texto = texto.left(1);
      const bool guardaVacio = modelo_.textoVacio && def.nombre == QLatin1String(modelo_.textoVacio);
      return texto.isEmpty() && !guardaVacio ? QStringLiteral(" ") : texto;
    }
    case dao::TipoCampo::Integer: return valor.toInteger();
    case dao::TipoCampo::Contador:
    case dao::TipoCampo::Long: return valor.toLong();
    case dao::TipoCampo::Double: break;
  }
  return valor.toDouble();
}

Variant RegistroAutoliquidacion::enBlanco(int c) const {
  return esquema_.columnas[static_cast<std::size_t>(c)].tipo == dao::TipoCampo::Texto ? Variant(QStringLiteral(" "))
                                                                                      : Variant(0.0);
}

void RegistroAutoliquidacion::asignar(const Variant& buffer) {
  const plataforma::VariantArray& ranuras = buffer.array();
  for (int ranura = 0; ranura < columnasGuardadas(); ++ranura) {
    const int c = columnaDeRanura(ranura);
    valores_[static_cast<std::size_t>(c)] = convertir(c, ranuras(ranura));
  }
  secdec_ = valores_[0].toLong();
}

double RegistroAutoliquidacion::resultado() const {
  return valores_[static_cast<std::size_t>(columna(QLatin1String(modelo_.resultado)))].toDouble();
}

std::vector<Variant> RegistroAutoliquidacion::valoresGuardados() const {
  std::vector<Variant> valores = valores_;
  for (const GrupoLineas& g : modelo_.grupos) {
    int destino = 0;
    for (int linea = 0; linea < g.lineas; ++linea) {
      const int origen = g.primera + linea * g.anchura;
      if (valores_[static_cast<std::size_t>(origen + g.llena)].toDouble() == 0) continue;
      for (int k = 0; k < g.anchura; ++k)
        valores[static_cast<std::size_t>(g.primera + destino * g.anchura + k)] = valores_[static_cast<std::size_t>(origen + k)];
      ++destino;
    }
    for (; destino < g.lineas; ++destino)
      for (int k = 0; k < g.anchura; ++k) {
        const int c = g.primera + destino * g.anchura + k;
        valores[static_cast<std::size_t>(c)] = enBlanco(c);
      }
  }
  return valores;
}

QString RegistroAutoliquidacion::literal(int c, const Variant& valor) const {
  const esquema::Columna& def = esquema_.columnas[static_cast<std::size_t>(c)];
  if (def.tipo != dao::TipoCampo::Texto) return NumeroSql(valor.toDouble());
  const QString texto = valor.toString();
  dao::comprobarTexto(def, texto);
  return TextoSql(texto);
}

QString RegistroAutoliquidacion::claveSql() const {
  return tabla_.clave() + QStringLiteral(" = ") + NumeroSql(secdec_);
}

Variant RegistroAutoliquidacion::CargarDeclaracion() {
  return Consultar(QStringLiteral("Select * from %1 where %2").arg(tabla_.tabla, claveSql()), UnaFila);
}

bool RegistroAutoliquidacion::ExisteDeclaracion() {
  return conUbicacion(ubicacion("ExisteDeclaracion"), [&] {
    auto filas = gConexion().openRecordset(
        QStringLiteral("Select %1 from %2 WHERE %3").arg(tabla_.clave(), tabla_.tabla, claveSql()));
    const bool existe = !filas->eof();
    filas->close();
    return existe;
  });
}

void RegistroAutoliquidacion::GuardarDeclaracion() {
  conUbicacion(ubicacion("GuardarDeclaracion"), [&] {
    const std::vector<Variant> valores = valoresGuardados();
    QStringList asignaciones;
    for (int c = 1; c < columnasGuardadas(); ++c)
      asignaciones << esquema_.columnas[static_cast<std::size_t>(c)].nombre + QStringLiteral(" = ") +
                          literal(c, valores[static_cast<std::size_t>(c)]);
    const int filas = gConexion().execute(
        QStringLiteral("Update %1 set %2 WHERE %3").arg(tabla_.tabla, asignaciones.join(QStringLiteral(", ")), claveSql()));
    dao::comprobarFilaAfectada(filas, tabla_.tabla, tabla_.clave(), secdec_);
  });
}

void RegistroAutoliquidacion::InsertarDeclaracion() {
  conUbicacion(ubicacion("InsertarDeclaracion"), [&] {
    const std::vector<Variant> valores = valoresGuardados();
    QStringList nombres;
    QStringList literales;
    for (int c = 0; c < columnasGuardadas(); ++c) {
      nombres << esquema_.columnas[static_cast<std::size_t>(c)].nombre;
      literales << literal(c, valores[static_cast<std::size_t>(c)]);
    }
    gConexion().execute(QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(tabla_.tabla, nombres.join(QStringLiteral(", ")),
                                 literales.join(QStringLiteral(", "))));
  });
}

Variant RegistroAutoliquidacion::ObtenerTipo(Long ejercicio, Integer periodo, const QString& admcom) {
  return conUbicacion(ubicacion("ObtenerTipo"), [&] {
    const TiposModelo& t = modelo_.tipos;
    const QString tabla = QLatin1String(t.tabla);
    const QString p = tabla.left(3);
    const QString periodoEnVigor = QStringLiteral("%1_EJER & format(%1_PER,'00') <= %2").arg(p, clavePeriodo(ejercicio, periodo));
    const QString ultimoPrimero = QStringLiteral(" ORDER BY %1_EJER desc, %1_PER desc").arg(p);
    if (!t.modelo)
      return Consultar(QStringLiteral("Select top 1 %1_TIPO, %1_TIPO1, %1_TIPO2 from %2 where ").arg(p, tabla) +
                           periodoEnVigor + ultimoPrimero,
                       UnaFila);

    const QString delModelo = QStringLiteral("%1_MOD = '%2'").arg(p, QLatin1String(t.modelo));
    auto vigente = gConexion().openRecordset(QStringLiteral("Select distinct top 1 %1_EJER, %1_PER from %2 where ")
                                                 .arg(p, tabla) +
                                             delModelo + QStringLiteral(" and ") + periodoEnVigor + ultimoPrimero);
    const QString ejercicioPeriodo = QString::number(vigente->field(0).toLong()) + QString::number(vigente->field(1).toLong());
    vigente->close();

    const QString tipo = t.porAdministracion ? columnaDeAdministracion(p, admcom) : p + QStringLiteral("_TIPO");
    QStringList columnas{p + QStringLiteral("_MOD"), p + QStringLiteral("_EJER"), p + QStringLiteral("_PER"),
                         p + QStringLiteral("_EPIEXT"), tipo};
    if (t.grado) columnas << p + QStringLiteral("_GRADO");
    columnas << p + QStringLiteral("_NOMC") << p + QStringLiteral("_NOME");
    QString sql = QStringLiteral("Select distinct %1 from %2 where %3 and %4_EJER & %4_PER = %5")
                      .arg(columnas.join(QStringLiteral(", ")), tabla, delModelo, p, ejercicioPeriodo);
    if (t.sinTipoCero) sql += QStringLiteral(" AND ") + tipo + QStringLiteral(" <> 0");
    sql += QStringLiteral(" ORDER BY %1_MOD, %1_EJER desc, %1_PER desc").arg(p);
    if (t.porEpigrafe) sql += QStringLiteral(", %1_EPIEXT asc").arg(p);
    const Variant filas = Consultar(sql, Tabla);
    return QuitarTiposRepetidos(filas, t.grado ? 7 : 6);  // 561 keeps its degree band too
  });
}

Variant RegistroAutoliquidacion::cargarListaAdmCom(Long ejercicio, Integer periodo, const QString& epi,
                                                   const QString& idioma) {
  return conUbicacion(ubicacion("cargarListaAdmCom"), [&] {
    const TiposModelo& t = modelo_.tipos;
    const QString p = QLatin1String(t.tabla).left(3);
    QStringList columnas;
    for (int k = 2; k <= 18; ++k) columnas << p + QStringLiteral("_TIPO%1").arg(k, 2, 10, QChar(u'0'));
    const Variant tipos = Consultar(
        QStringLiteral("Select top 1 %1 from %2 where %3_EPIEXT = %4 and %3_MOD = '%5' and %3_EJER & "
                       "format(%3_PER,'00') <= %6 ORDER BY %3_EJER desc, %3_PER desc")
            .arg(columnas.join(QStringLiteral(", ")), QLatin1String(t.tabla), p, TextoSql(epi),
                 QLatin1String(t.modelo), clavePeriodo(ejercicio, periodo)),
        UnaFila);
    const Variant nombres = Consultar(idioma == QLatin1String("C") ? QStringLiteral("Select TADM_DESC from TAUX_ADMCOM")
                                                                    : QStringLiteral("Select TADM_DESE from TAUX_ADMCOM"),
                                      PrimeraColumna);
    const int ultima = UBound(tipos);
    VariantArray lista(0, ultima, 0, 2);
    for (int i = 0; i < ultima; ++i) {
      lista(i, 0) = nombres.array()(i);
      lista(i, 1) = tipos.array()(i);
    }
    return Variant(lista);
  });
}

QString FachadaAutoliquidacion::ubicacion(const char* miembro) const {
  return Fachada(modelo_) + u'.' + QLatin1String(miembro);
}

Variant FachadaAutoliquidacion::CargarDeclaracion(Long lngSecDec) {
  return conUbicacion(ubicacion("CargarDeclaracion"), [&] {
    RegistroAutoliquidacion registro(modelo_, lngSecDec);
    return EnBase(gMdbMod, [&] { return registro.CargarDeclaracion(); });
  });
}

Variant FachadaAutoliquidacion::GuardarDeclaracion(const Variant& vBuffer, bool /*blnInsertar*/) {
  return conUbicacion(ubicacion("GuardarDeclaracion"), [&] {
    RegistroAutoliquidacion registro(modelo_, 0);
    registro.asignar(vBuffer);
    EnBase(gMdbMod, [&] {
      dao::Transaccion transaccion(gConexion().actual());
      if (registro.ExisteDeclaracion())
        registro.GuardarDeclaracion();
      else
        registro.InsertarDeclaracion();
      cZunoT02 cabecera;
      cabecera.setDatT02_IMPFIN(registro.resultado());
      cabecera.setDatT02_SECDEC(registro.secdec());
      cabecera.GuardarDeclaracion();
      // A model row is never stored without its header.
      dao::comprobarFilaAfectada(gConexion().actual().recordsAffected(), QStringLiteral("T02_DECLARACIONES"),
                                 QStringLiteral("T02_SECDEC"), registro.secdec());
      transaccion.commit();
    });
    return Variant();
  });
}

Variant FachadaAutoliquidacion::ObtenerTipo(Long lngSecDec, Long lngEjercicio, Integer intPeriodo) {
  return conUbicacion(ubicacion("ObtenerTipo"), [&] {
    RegistroAutoliquidacion registro(modelo_, lngSecDec);
    return EnBase(gMdbLec, [&] { return registro.ObtenerTipo(lngEjercicio, intPeriodo); });
  });
}

Variant FachadaAutoliquidacion::ObtenerTipoAdministracion(Long lngSecDec, Long lngEjercicio, Integer intPeriodo,
                                                          const QString& admcom) {
  return conUbicacion(ubicacion("ObtenerTipo"), [&] {
    RegistroAutoliquidacion registro(modelo_, lngSecDec);
    return EnBase(gMdbLec, [&] { return registro.ObtenerTipo(lngEjercicio, intPeriodo, admcom); });
  });
}

bool FachadaAutoliquidacion::ExisteDeclaracion(Long lngSecDec) {
  return conUbicacion(ubicacion("ExisteDeclaracion"), [&] {
    RegistroAutoliquidacion registro(modelo_, lngSecDec);
    return EnBase(gMdbMod, [&] { return registro.ExisteDeclaracion(); });
  });
}

Variant FachadaAutoliquidacion::cargarListaAdmCom(Long lngEjercicio, Integer intPeriodo, const QString& epi,
                                                  const QString& idioma) {
  return conUbicacion(ubicacion("cargarListaAdmCom"), [&] {
    RegistroAutoliquidacion registro(modelo_, 0);
    return EnBase(gMdbLec, [&] { return registro.cargarListaAdmCom(lngEjercicio, intPeriodo, epi, idioma); });
  });
}
