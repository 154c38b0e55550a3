/*
 * Loads and saves the self-assessment models and looks up their tax rates, with an Autoliquidacion
 * description supplying what differs between models. Each facade call builds a short-lived
 * RegistroAutoliquidacion and runs it on the modify database for returns or on the read database
 * for rates. A save goes from buffer slots to converted columns, then closes the gaps between
 * detail lines, and stores the row and its header in one transaction. The buffer must be assigned
 * before the key, the result or the row to store is asked for.
 */
#include "selfassessment/Autoliquidacion.h"

#include <QStringList>

#include "core/CabeceraLeida.h"
#include "core/ClavePeriodo.h"
#include "core/Conexion.h"
#include "core/cZunoT02.h"

using plataforma::conUbicacion;
using plataforma::UBound;

namespace {

// The rate column of T07_TIPOS4 that serves a competent administration.
QString columnaDeAdministracion(const QString& prefijo, const QString& admcom) {
  // Pairs an administration's code with the number that ends the name of its rate column.
  struct Columna {
    Integer administracion;
    int columna;
  };
  // The codes do not follow the column numbers, so no formula replaces this table: 1 to 4 are
  // shifted by one, 6 to 14 match, and 21 goes back to column 1. Codes 5, 15, 18 and 19 have no
  // entry.
  static constexpr Columna columnas[] = {{1, 2},   {2, 3},   {3, 4},   {4, 5},   {6, 6},   {7, 7},
                                         {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13},
                                         {14, 14}, {16, 15}, {17, 16}, {20, 17}, {21, 1},  {22, 18}};
  // The code is compared as a number. With prefix T07, administration 3 finds column 4 and gives
  // T07_TIPO04; the two-digit padding is part of the column name.
  const Integer administracion = Variant(TextoDeConsulta(admcom)).toInteger();
  for (const Columna& c : columnas)
    if (c.administracion == administracion)
      return prefijo + QStringLiteral("_TIPO%1").arg(c.columna, 2, 10, QChar(u'0'));
  // An unknown code is an error, because falling back to some column would return another
  // administration's rate.
  throw plataforma::Error(5, QStringLiteral("Zuno"),
                          QStringLiteral("Llamada a procedimiento o argumento no válido: la administración competente "
                                         "%1 no tiene columna de tipos")
                              .arg(admcom));
}

// The columns a save writes, the key first, as the record holds them.
EscrituraModelo escrituraDe(const Autoliquidacion& modelo) {
  const esquema::Tabla& declarada = esquema::tabla(QLatin1String(modelo.tabla));
  // A positive `columnas` keeps only that many leading columns of the declared table; zero keeps
  // them all. Any column the model names elsewhere, such as its result, must lie within them.
  const std::size_t guardadas = modelo.columnas > 0 ? static_cast<std::size_t>(modelo.columnas) : declarada.columnas.size();
  std::vector<ColumnaModelo> columnas;
  for (std::size_t c = 0; c < guardadas; ++c) {
    ColumnaModelo columna = columnaDeclarada(declarada.columnas[c]);
    // The first column is the return's key and is held as a Long whatever class the schema gives
    // it.
    if (c == 0) columna.clase = ClaseColumna::Long;
    columna.vacioEnBlanco = !modelo.textoVacio || columna.nombre != QLatin1String(modelo.textoVacio);
    // The test is on the start of the name, so one entry covers a whole family of numbered
    // columns.
    if (modelo.primerCaracter && columna.nombre.startsWith(QLatin1String(modelo.primerCaracter))) columna.caracteres = 1;
    columnas.push_back(columna);
  }
  return EscrituraModelo(modeloDeTabla(modelo.tabla), std::move(columnas));
}

}  // namespace

// Every column starts as the conversion of an Empty value, so a new record already holds the blank
// that suits each column's class. `convertir` reads escritura_, which must be set before this loop
// runs.
RegistroAutoliquidacion::RegistroAutoliquidacion(const Autoliquidacion& modelo, Long secdec)
    : modelo_(modelo),
      tabla_(modeloDeTabla(modelo.tabla)),
      escritura_(UnaVezPorModelo<EscrituraModelo>(modelo, escrituraDe)),
      secdec_(secdec) {
  for (std::size_t c = 0; c < escritura_.columnas().size(); ++c) valores_.push_back(convertir(static_cast<int>(c), Variant()));
  valores_[0] = secdec;
}

QString RegistroAutoliquidacion::ubicacion(const char* miembro) const { return Ubicacion(claseRegistro(tabla_), miembro); }

// Finds a column by name, ignoring case. An unknown name raises a subscript error that carries it,
// so callers need not check the index.
int RegistroAutoliquidacion::columna(const QString& nombre) const {
  const std::vector<ColumnaModelo>& columnas = escritura_.columnas();
  for (std::size_t c = 0; c < columnas.size(); ++c)
    if (columnas[c].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return static_cast<int>(c);
  throw plataforma::Error::runtime(plataforma::errores::SubindiceFueraDeIntervalo, nombre);
}

int RegistroAutoliquidacion::columnaDeRanura(int ranura) const {
  for (const GrupoLineas& g : modelo_.grupos) {
    const int desplazamiento = ranura - g.primera;
    if (g.columnaDeRanura.empty() || desplazamiento < 0 || desplazamiento >= g.anchura * g.lineas) continue;
    const int linea = desplazamiento / g.anchura;
    return g.primera + linea * g.anchura + g.columnaDeRanura[static_cast<std::size_t>(desplazamiento % g.anchura)];
  }
  // Slots outside the groups, and groups without a map, already stand in the record's order.
  return ranura;
}

Variant RegistroAutoliquidacion::convertir(int c, const Variant& valor) const {
  // The leading `::` is needed: the member of the same name hides the free function.
  return ::convertir(escritura_.columnas()[static_cast<std::size_t>(c)], valor);
}

// Reads one slot for each column, so the buffer must have at least that many. The conversion
// follows the column the slot ends in, not the slot's own number.
void RegistroAutoliquidacion::asignar(const Variant& buffer) {
  const plataforma::VariantArray& ranuras = buffer.array();
  for (int ranura = 0; ranura < static_cast<int>(valores_.size()); ++ranura) {
    const int c = columnaDeRanura(ranura);
    valores_[static_cast<std::size_t>(c)] = convertir(c, ranuras(ranura));
  }
  // The key now comes from the buffer and replaces the one given to the constructor.
  secdec_ = valores_[0].toLong();
}

// Uses the values as assigned; closing the gaps between lines does not affect it.
double RegistroAutoliquidacion::resultado() const {
  return valores_[static_cast<std::size_t>(columna(QLatin1String(modelo_.resultado)))].toDouble();
}

// Moves the filled lines of each group to the top, in their order, and blanks the rest. Lines
// whose `llena` cells are 0, 25, 0 and 40 are stored as 25, 40 and two blank lines.
std::vector<Variant> RegistroAutoliquidacion::valoresGuardados() const {
  // Lines are read from valores_ and written to this copy, so the record itself stays as it was
  // assigned.
  std::vector<Variant> valores = valores_;
  for (const GrupoLineas& g : modelo_.grupos) {
    int destino = 0;
    for (int linea = 0; linea < g.lineas; ++linea) {
      const int origen = g.primera + linea * g.anchura;
      // This one cell decides: a line with zero here is dropped even if its other cells hold
      // something.
      if (valores_[static_cast<std::size_t>(origen + g.llena)].toDouble() == 0) continue;
      for (int k = 0; k < g.anchura; ++k)
        valores[static_cast<std::size_t>(g.primera + destino * g.anchura + k)] = valores_[static_cast<std::size_t>(origen + k)];
      ++destino;
    }
    // Without this the lines that moved up would also remain in their old places.
    for (; destino < g.lineas; ++destino)
      for (int k = 0; k < g.anchura; ++k) {
        const int c = g.primera + destino * g.anchura + k;
        valores[static_cast<std::size_t>(c)] = convertir(c, Variant());
      }
  }
  return valores;
}

// The row goes straight to the caller and valores_ is not filled, so `resultado` does not reflect
// a loaded return.
Variant RegistroAutoliquidacion::CargarDeclaracion() {
  return escritura_.cargar(secdec_);
}

bool RegistroAutoliquidacion::ExisteDeclaracion() { return escritura_.existe(secdec_); }

void RegistroAutoliquidacion::guardar() { escritura_.guardar(valoresGuardados()); }

// Without `t.modelo` the table has one dated row for everybody and the latest one in force is
// enough. Otherwise the latest year and period in force for the model are found first, and then
// all the rates of that date are read.
Variant RegistroAutoliquidacion::ObtenerTipo(Long ejercicio, Integer periodo, const QString& admcom) {
  return conUbicacion(ubicacion("ObtenerTipo"), [&] {
    const TiposModelo& t = modelo_.tipos;
    const QString tabla = QLatin1String(t.tabla);
    const QString p = tabla.left(3);
    // The padding keeps periods in order: 2005 and 3 give 200503, below 200512, whereas 20053
    // would fall below every six-digit key.
    const QString periodoEnVigor = QStringLiteral("%1_EJER & format(%1_PER,'00') <= ?").arg(p);
    const QString ultimoPrimero = QStringLiteral(" ORDER BY %1_EJER desc, %1_PER desc").arg(p);
    const Long enVigor = ClavePeriodo(ejercicio, periodo);
    if (!t.modelo)
      return ConsultarPreparada(QStringLiteral("Select top 1 %1_TIPO, %1_TIPO1, %1_TIPO2 from %2 where ").arg(p, tabla) +
                                    periodoEnVigor + ultimoPrimero,
                                {enVigor}, UnaFila);

    const QString modelo = QLatin1String(t.modelo);
    const QString delModelo = QStringLiteral("%1_MOD = ?").arg(p);
    // Many rates share a date, so `distinct` reduces them to one row. The parameters follow the
    // order of the question marks: model, then date.
    auto vigente = gConexion().consultarPreparada(QStringLiteral("Select distinct top 1 %1_EJER, %1_PER from %2 where ")
                                                      .arg(p, tabla) +
                                                      delModelo + QStringLiteral(" and ") + periodoEnVigor + ultimoPrimero,
                                                  {modelo, enVigor});
    // Joined without padding because the query below joins its columns the same way: 2005 and 3
    // are "20053" on both sides, and "200503" would not match.
    const QString ejercicioPeriodo = QString::number(vigente->field(0).toLong()) + QString::number(vigente->field(1).toLong());
    vigente->close();

    const QString tipo = t.porAdministracion ? columnaDeAdministracion(p, admcom) : p + QStringLiteral("_TIPO");
    QStringList columnas{p + QStringLiteral("_MOD"), p + QStringLiteral("_EJER"), p + QStringLiteral("_PER"),
                         p + QStringLiteral("_EPIEXT"), tipo};
    // The grade goes between the rate and the two names and moves these one place.
    if (t.grado) columnas << p + QStringLiteral("_GRADO");
    columnas << p + QStringLiteral("_NOMC") << p + QStringLiteral("_NOME");
    QString sql = QStringLiteral("Select distinct %1 from %2 where %3 and %4_EJER & %4_PER = ?")
                      .arg(columnas.join(QStringLiteral(", ")), tabla, delModelo, p);
    // The test is on the column chosen above, so with rates by administration it drops what is
    // zero for that administration only.
    if (t.sinTipoCero) sql += QStringLiteral(" AND ") + tipo + QStringLiteral(" <> 0");
    sql += QStringLiteral(" ORDER BY %1_MOD, %1_EJER desc, %1_PER desc").arg(p);
    // Model, year and period are the same in all these rows, so this is the only term that really
    // orders them.
    if (t.porEpigrafe) sql += QStringLiteral(", %1_EPIEXT asc").arg(p);
    const Variant filas = ConsultarPreparada(sql, {modelo, ejercicioPeriodo}, Tabla);
    // Counted from 0, the last column is 6 without the grade and 7 with it; a change to the column
    // list has to be carried here.
    return QuitarTiposRepetidos(filas, t.grado ? 7 : 6);  // 561 keeps its degree band too
  });
}

// Pairs each administration's name with its rate for one epigraph, taken from the latest row in
// force.
Variant RegistroAutoliquidacion::cargarListaAdmCom(Long ejercicio, Integer periodo, const QString& epi,
                                                   const QString& idioma) {
  return conUbicacion(ubicacion("cargarListaAdmCom"), [&] {
    const TiposModelo& t = modelo_.tipos;
    const QString p = QLatin1String(t.tabla).left(3);
    QStringList columnas;
    // Starts at 02, leaving out TIPO01, and gives 17 rates.
    for (int k = 2; k <= 18; ++k) columnas << p + QStringLiteral("_TIPO%1").arg(k, 2, 10, QChar(u'0'));
    const Variant tipos = ConsultarPreparada(
        QStringLiteral("Select top 1 %1 from %2 where %3_EPIEXT = ? and %3_MOD = ? and %3_EJER & "
                       "format(%3_PER,'00') <= ? ORDER BY %3_EJER desc, %3_PER desc")
            .arg(columnas.join(QStringLiteral(", ")), QLatin1String(t.tabla), p),
        {TextoDeConsulta(epi), QString::fromLatin1(t.modelo), ClavePeriodo(ejercicio, periodo)}, UnaFila);
    const Variant nombres = Consultar(idioma == QLatin1String("C") ? QStringLiteral("Select TADM_DESC from TAUX_ADMCOM")
                                                                    : QStringLiteral("Select TADM_DESE from TAUX_ADMCOM"),
                                      PrimeraColumna);
    // Names and rates are paired by position: row 0 takes the first name and TIPO02. The loop
    // stops before `ultima`, so the last row and column 2 of the list are left unfilled.
    const int ultima = UBound(tipos);
    VariantArray lista(0, ultima, 0, 2);
    for (int i = 0; i < ultima; ++i) {
      lista(i, 0) = nombres.array()(i);
      lista(i, 1) = tipos.array()(i);
    }
    return Variant(lista);
  });
}

QString FachadaAutoliquidacion::ubicacion(const char* miembro) const { return Ubicacion(Fachada(modelo_), miembro); }

Variant FachadaAutoliquidacion::CargarDeclaracion(Long lngSecDec) {
  return conUbicacion(ubicacion("CargarDeclaracion"), [&] {
    RegistroAutoliquidacion registro(modelo_, lngSecDec);
    return EnBase(gMdbMod, [&] {
      return nombrandoDeclaracion(
          modeloDeTabla(modelo_.tabla).modelo, [&] { return cabeceraDe(lngSecDec, catalogo::EjerciciosGuardados); },
          [&] { return registro.CargarDeclaracion(); });
    });
  });
}

// The insert flag is ignored, since the write itself finds out whether the return has a row.
Variant FachadaAutoliquidacion::GuardarDeclaracion(const Variant& vBuffer, bool /*blnInsertar*/) {
  return conUbicacion(ubicacion("GuardarDeclaracion"), [&] {
    RegistroAutoliquidacion registro(modelo_, 0);
    // Converts every slot before the transaction starts, so a value that cannot be converted stops
    // the save with nothing written. It also sets the key that the lines below ask for.
    registro.asignar(vBuffer);
    // Opens the modify database itself because it is used outside the transaction.
    const auto cabeceraGuardada = [&] {
      return EnBase(gMdbMod, [&] { return cabeceraDe(registro.secdec(), catalogo::EjerciciosGuardados); });
    };
    nombrandoDeclaracion(modeloDeTabla(modelo_.tabla).modelo, cabeceraGuardada, [&] {
      EnTransaccion([&] {
        registro.guardar();
        cZunoT02 cabecera;
        cabecera.setDatT02_IMPFIN(registro.resultado());
        cabecera.setDatT02_SECDEC(registro.secdec());
        cabecera.GuardarDeclaracion();  // a model row is never stored without its header
      });
    });
    return Variant();
  });
}

// Rates do not depend on the return: `lngSecDec` only fills the record's key, which the lookup
// does not read.
Variant FachadaAutoliquidacion::ObtenerTipo(Long lngSecDec, Long lngEjercicio, Integer intPeriodo) {
  return conUbicacion(ubicacion("ObtenerTipo"), [&] {
    RegistroAutoliquidacion registro(modelo_, lngSecDec);
    return EnBase(gMdbLec, [&] { return registro.ObtenerTipo(lngEjercicio, intPeriodo); });
  });
}

// `admcom` matters only for models whose rates are kept by administration; the others read their
// single rate column.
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
    // The list belongs to no return, so the key is simply 0.
    RegistroAutoliquidacion registro(modelo_, 0);
    return EnBase(gMdbLec, [&] { return registro.cargarListaAdmCom(lngEjercicio, intPeriodo, epi, idioma); });
  });
}
