// A query class of the tests' own, served from inside the library's process
// through the library's shared connection.
#include "com/Registro.h"
#include "core/ArraysRecordset.h"
#include "core/Conexion.h"

namespace {

// Gives the tests a way to run any SQL from inside the library's process. RutasBD adds the path
// properties, and each call opens the database at gMdbMod and closes it again.
class cZunoConsultaPrueba : public com::Clase<cZunoConsultaPrueba>, public RutasBD {
 public:
  static const com::TablaMiembros<cZunoConsultaPrueba>& miembros() {
    // Built on the first call and shared by all objects; a method missing from this table cannot
    // be called by name.
    static const com::TablaMiembros<cZunoConsultaPrueba> tabla("cZunoConsultaPrueba", {
        RutasBD::mdbmod(),
        RutasBD::mdblec(),
        com::metodo("Ejecutar", &cZunoConsultaPrueba::Ejecutar),
        com::metodo("Consultar", &cZunoConsultaPrueba::Consultar),
        com::metodo("QuitarRepetidos", &cZunoConsultaPrueba::QuitarRepetidos),
        com::metodo("GuardarCalle", &cZunoConsultaPrueba::GuardarCalle),
    });
    return tabla;
  }

  void Ejecutar(const QString& sql) { ejecutar(sql, {}); }

  Variant Consultar(const QString& sql, Long modo) {
    gConexion().InicializaBD(gMdbMod);
    auto rs = gConexion().consultarPreparada(sql);
    // The array must be filled before Cerrar, since it is read from the open recordset.
    Variant resultado = CargarArrayRecordset(*rs, modo);
    gConexion().Cerrar();
    return resultado;
  }

  // The street is bound to the placeholder and is never part of the SQL text, so its apostrophes
  // need no doubling.
  void GuardarCalle(const QString& calle) { ejecutar("insert into T01_DECLARANTES (T01_VIAPUB) values (?)", {calle}); }

  Variant QuitarRepetidos(const QString& sql) { return QuitarTiposRepetidos(Consultar(sql, Tabla)); }

 private:
  void ejecutar(const QString& sql, const dao::Parametros& valores) {
    gConexion().InicializaBD(gMdbMod);
    gConexion().ejecutarPreparada(sql, valores);
    gConexion().Cerrar();
  }
};

}  // namespace

// The module's entry point, loaded beside the library's.
extern "C" __attribute__((visibility("default"))) com::Objeto* comCrearObjeto(const char* nombreClaseUtf8) {
  // The registry is built once, on the first request.
  static const com::Registro registro = [] {
    com::Registro r;
    r.clase<cZunoConsultaPrueba>("svrZuno.cZunoConsultaPrueba");
    return r;
  }();
  // release hands the new object over to the caller, which must free it.
  return registro.crear(QString::fromUtf8(nombreClaseUtf8)).release();
}
