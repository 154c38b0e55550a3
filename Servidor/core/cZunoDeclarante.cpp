#include "core/cZunoDeclarante.h"

#include "core/cZunoT01.h"

namespace {

// Saves a declarant whose 16 fields `campo(k)` gives: a new one when field 0 is empty.
template <class F>
Long guardar(F campo) {
  cZunoT01 registro;
  for (int k = 1; k < cZunoT01::Campos; ++k) registro.asignar(k, campo(k));
  const bool nuevo = campo(0).isEmpty() || (campo(0).isString() && campo(0).toString().isEmpty());
  if (!nuevo) registro.asignar(0, campo(0));
  return EnBase(gMdbMod, [&] {
    if (nuevo) return registro.Insertar();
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
  registro.asignar(0, lngCSDE);
  EnBase(gMdbMod, [&] { registro.Seleccionar(); });
  VariantArray declarante(0, cZunoT01::Campos - 1);
  for (int k = 0; k < cZunoT01::Campos; ++k) declarante(k) = registro.valor(k);
  vBufferResultado = declarante;
}

Long cZunoDeclarante::GuardarDeclarante(const Variant& vBufferResultado) {
  const VariantArray& a = vBufferResultado.array();
  return guardar([&](int k) { return a(k); });
}

Long cZunoDeclarante::ImportarDte(const Variant& vBufferResultado) {
  const VariantArray& a = vBufferResultado.array();
  return guardar([&](int k) { return a(k, 0); });
}

void cZunoDeclarante::EliminarDeclarante(Long SecDte) {
  plataforma::conUbicacion(QStringLiteral("cZunoDeclarante.EliminarDeclarante "), [&] {
    cZunoT01 registro;
    registro.asignar(0, SecDte);
    EnBase(gMdbMod, [&] { registro.Borrar(); });
  });
}

Long cZunoDeclarante::NifRepetido(const QString& strNif) {
  cZunoT01 registro;
  registro.asignar(1, strNif);
  if (strNif.isEmpty()) return 0;
  return EnBase(gMdbMod, [&] { return registro.ExisteNif(); });
}

Variant cZunoDeclarante::ObtenerDeclarantes() {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclarante.ObtenerDeclarantes "), [] {
    return EnBase(gMdbMod, [] { return cZunoT01().ObtenerDeclarantes(); });
  });
}

Long cZunoDeclarante::NumeroDeclarantes() {
  return plataforma::conUbicacion(QStringLiteral("cZunoDeclarante.NumeroDeclarantes "), [] {
    return EnBase(gMdbMod, [] {
      auto rs = gConexion().openRecordset(QStringLiteral("Select count(*) From T01_declarantes"));
      const Long n = rs->field(0).toLong();
      rs->close();
      return n;
    });
  });
}

void cZunoDeclarante::IniciarImportacion() { gConexion().IniciarTransaccion(gMdbMod); }

void cZunoDeclarante::TerminarImportacion(bool bConfirmar) { gConexion().TerminarTransaccion(bConfirmar); }
