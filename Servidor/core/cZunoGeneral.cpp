/*
 * Answers lookups from two databases: the declarants from gMdbMod, the administrations from
 * gMdbLec. Each method wraps its query in EnBase, which is given the base to use, and returns the
 * rows as a Variant; miembros publishes the methods by name.
 */
#include "core/Celdas.h"
#include "core/Conexion.h"
#include "core/cZunoGeneral.h"

namespace {

// Only an exact capital "C" selects TADM_DESC; "c", an empty text or another code gives TADM_DESE.
// The result is one of two literals, so it can be spliced into the SQL, where a column name cannot
// be a bound parameter.
QLatin1String columnaDeNombre(const QString& idioma) {
  return idioma == QLatin1String("C") ? QLatin1String("TADM_DESC") : QLatin1String("TADM_DESE");
}
}  // namespace

const com::TablaMiembros<cZunoGeneral>& cZunoGeneral::miembros() {
  static const com::TablaMiembros<cZunoGeneral> tabla("cZunoGeneral", {
      RutasBD::mdbmod(),
      RutasBD::mdblec(),
      com::metodo("ExisteDec", &cZunoGeneral::ExisteDec),
      com::metodo("ObtenerAdmComID", &cZunoGeneral::ObtenerAdmComID),
      com::metodo("ObtenerAdmCom", &cZunoGeneral::ObtenerAdmCom),
  });
  return tabla;
}

Variant cZunoGeneral::ExisteDec() {
  return EnBase(gMdbMod, [] {
    return Consultar(QStringLiteral("SELECT T01_CSDE,T01_NIF,T01_NOMB FROM T01_Declarantes ORDER BY T01_CSDE DESC"),
                     TablaLegible);
  });
}

Variant cZunoGeneral::ObtenerAdmComID(const QString& strAdmComID, const QString& idioma) {
  return plataforma::conUbicacion(QStringLiteral("cZunoGeneral.ObtenerAdmComID"), [&] {
    return EnBase(gMdbLec, [&] {
      return ConsultarPreparada(
          QStringLiteral("Select TADM_COD, %1 from TAUX_ADMCOM where TADM_COD = ?").arg(columnaDeNombre(idioma)),
          {TextoDeConsulta(strAdmComID)}, UnaFila);
    });
  });
}

Variant cZunoGeneral::ObtenerAdmCom(const QString& idioma) {
  return plataforma::conUbicacion(QStringLiteral("cZunoGeneral.ObtenerAdmCom"), [&] {
    return EnBase(gMdbLec, [&] {
      // Without an order by, the row order is the engine's.
      return Consultar(QStringLiteral("Select TADM_COD, %1  from TAUX_ADMCOM").arg(columnaDeNombre(idioma)), Tabla);
    });
  });
}
