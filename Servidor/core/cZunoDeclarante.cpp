/*
 * Loads, saves, imports, lists and deletes declarants through cZunoT01 records on the modify
 * database. Saving and importing share one routine and differ only in the shape of the array they
 * read. An import may be enclosed between IniciarImportacion and TerminarImportacion, so that its
 * declarants are kept or dropped together.
 */
#include "core/cZunoDeclarante.h"

#include "core/Conexion.h"
#include "core/cZunoT01.h"

namespace {

// Saves a declarant whose slots `elemento(k)` gives: a new one when slot 0 is empty.
template <class F>
Long guardar(F elemento) {
  const Variant clave = elemento(0);
  // An Empty value and an empty text both mean no key. A number does not, not even 0, and leads to
  // an update.
  const bool nuevo = clave.isEmpty() || (clave.isString() && clave.toString().isEmpty());
  cZunoT01 registro;
  // For a new declarant slot 0 is passed as Empty, so that an empty text never reaches the key
  // column.
  registro.valores().tomar(&com::Campo::guardar, [&](int k) { return k == 0 && nuevo ? Variant() : elemento(k); });
  return EnBase(gMdbMod, [&] {
    if (nuevo) return registro.Insertar();
    // The update gives no code back, so the one already in the record is returned.
    registro.Modificar();
    return registro.codigo();
  });
}

}  // namespace

const com::TablaMiembros<cZunoDeclarante>& cZunoDeclarante::miembros() {
  static const com::TablaMiembros<cZunoDeclarante> tabla("cZunoDeclarante", {
      RutasBD::mdbmod(),
      RutasBD::mdblec(),
      com::metodo("CargarDeclarante", &cZunoDeclarante::CargarDeclarante),
      com::metodo("GuardarDeclarante", &cZunoDeclarante::GuardarDeclarante),
      com::metodo("ImportarDte", &cZunoDeclarante::ImportarDte),
      com::metodo("EliminarDeclarante", &cZunoDeclarante::EliminarDeclarante),
      com::metodo("NifRepetido", &cZunoDeclarante::NifRepetido),
      com::metodo("ObtenerDeclarantes", &cZunoDeclarante::ObtenerDeclarantes),
      com::metodo("NumeroDeclarantes", &cZunoDeclarante::NumeroDeclarantes),
      com::metodo("IniciarImportacion", &cZunoDeclarante::IniciarImportacion),
      com::metodo("TerminarImportacion", &cZunoDeclarante::TerminarImportacion),
  });
  return tabla;
}

void cZunoDeclarante::CargarDeclarante(Long lngCSDE, Variant& vBufferResultado) {
  cZunoT01 registro;
  // The key must be set first, as it tells the record which row to select.
  registro.asignar("T01_CSDE", lngCSDE);
  vBufferResultado = EnBase(gMdbMod, [&] { return Variant(registro.SeleccionarLegible()); });
}

Long cZunoDeclarante::GuardarDeclarante(const Variant& vBufferResultado) {
  const VariantArray& a = vBufferResultado.array();
  // A flat array: element k is slot k.
  return guardar([&](int k) { return a(k); });
}

Long cZunoDeclarante::ImportarDte(const Variant& vBufferResultado) {
  const VariantArray& a = vBufferResultado.array();
  // A two-dimensional array indexed (slot, row), of which only row 0 is read, so each call imports
  // one declarant.
  return guardar([&](int k) { return a(k, 0); });
}

void cZunoDeclarante::EliminarDeclarante(Long SecDte) {
  plataforma::conUbicacion(QStringLiteral("cZunoDeclarante.EliminarDeclarante "), [&] {
    cZunoT01 registro;
    registro.asignar("T01_CSDE", SecDte);
    EnBase(gMdbMod, [&] { registro.Borrar(); });
  });
}

Long cZunoDeclarante::NifRepetido(const QString& strNif) {
  // An empty NIF is never a repeat; the answer is 0 without opening the database.
  if (strNif.isEmpty()) return 0;
  return EnBase(gMdbMod, [&] { return cZunoT01::ExisteNif(strNif); });
}

Variant cZunoDeclarante::ObtenerDeclarantes() {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclarante.ObtenerDeclarantes "), [] {
    return EnBase(gMdbMod, [] { return cZunoT01().ObtenerDeclarantes(); });
  });
}

Long cZunoDeclarante::NumeroDeclarantes() {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclarante.NumeroDeclarantes "), [] {
    return EnBase(gMdbMod, [] {
      auto rs = gConexion().consultarPreparada(QStringLiteral("Select count(*) From T01_declarantes"));
      // A count gives one row even for an empty table, so no end test is needed.
      const Long n = rs->field(0).toLong();
      rs->close();
      return n;
    });
  });
}

// Until the import ends, saves on this same path join the transaction instead of reopening the
// database. An import still open is rolled back first.
void cZunoDeclarante::IniciarImportacion() { gConexion().IniciarTransaccion(gMdbMod); }

// True commits the import and false undoes it; either way the database is closed. Without an open
// transaction nothing happens.
void cZunoDeclarante::TerminarImportacion(bool bConfirmar) { gConexion().TerminarTransaccion(bConfirmar); }
