/*
 * Checks a model 582 record before it is stored and fetches the administration lists its window
 * shows. The sign of the gross quota, CuoInt, steers the account: below 0 it is checked, at 0 it
 * is cleared on saving. The checks read the record passed in, while the list queries use this
 * record's own fiscal year and period.
 */
#include "selfassessment/582/CZuno582.h"

#include "com/Biblioteca.h"
#include "servicios/Periodos.h"
#include "servicios/cZunoGeneral.h"

namespace {

// Validation error codes: the refund's account, a line's epigraph without a base.
constexpr Integer ErrorCuenta = 31, ErrorBase = 36;

// The account's four parts by their places (bank, office, check digits,
// number), a shorter account giving what it holds of each, checked by the
// outside component against the bank list.
bool CuentaRechazada(const QString& cuenta) {
  // In a 20-character account the parts start at 0, 4, 8 and 10. The last is counted from the end,
  // so only at that length does it begin right after the check digits.
  std::vector<Variant> argumentos{gGeneral().RellenarBancos(), cuenta.mid(0, 4), cuenta.mid(4, 4), cuenta.mid(8, 2),
                                  cuenta.right(10), true, false};
  com::Referencia ObjExterno = com::Biblioteca::crearObjeto(QStringLiteral("SvrOrtuLib.cMiscelaneos"));
  return ObjExterno.llamarRef(QStringLiteral("validarCta"), argumentos).toInteger() > 0;
}

}  // namespace

CZuno582& g582() { return contexto().global<CZuno582>(); }

std::vector<com::Miembro<CZuno582>> CZuno582::miembrosPropios() {
  using R = CZuno582;
  return {
      com::propiedad("BufferAdmCom", &R::BufferAdmCom, &R::setBufferAdmCom),
      com::metodo("CuoIng", &R::CuoIng),
      com::metodo("cargarListaAdmCom", &R::cargarListaAdmCom),
      com::metodo("ObtenerAdmComID", &R::ObtenerAdmComID),
  };
}

// CuoInt keeps its sign, so a refund comes out negative here.
double CZuno582::CuoIng() const { return leer("CuoInt").toDouble(); }

void CZuno582::AntesDeGuardar(cZunoAutoliquidacion& registro) {
  if (registro.leerCampo("CuoInt").toDouble() == 0) registro.asignarCampo("cuenta", QString());
}

std::vector<Integer> CZuno582::Validacion(const cZunoAutoliquidacion& registro) {
  return plataforma::conRutina("cZuno582", "ValidarDatos", [&] {
    std::vector<Integer> codigos;
    // Only a refund needs the account.
    if (registro.leerCampo("CuoInt").toDouble() < 0 && CuentaRechazada(registro.leerCampo("cuenta").toString()))
      codigos.push_back(ErrorCuenta);
    for (const LineaImpuesto& linea : lineas)
      if (!registro.leerCampo(linea.epigrafe).toString().trimmed().isEmpty() &&
          registro.leerCampo(linea.base).toDouble() == 0) {
        codigos.push_back(ErrorBase);
        break;
      }
    return codigos;
  });
}

Variant CZuno582::cargarListaAdmCom(const QString& epi, const QString& idioma) {
  return plataforma::conRutina("cZuno582", "cargarListaAdmCom", [&] {
    // The buffer is assigned after the call returns, so a call that throws leaves the previous
    // list in place.
    bufferAdmCom_ = fachada()
                        .llamar(QStringLiteral("cargarListaAdmCom"),
                                {Ejercicio(), ObtenerPeriodo(Periodo()), epi, idioma});
    return bufferAdmCom_;
  });
}

Variant CZuno582::ObtenerAdmComID(const QString& codigo, const QString& idioma) {
  return plataforma::conRutina("cZuno582", "ObtenerAdmComID", [&] {
    // Nothing is kept here and BufferAdmCom stays as it was. The window tests the result for an
    // array before reading the name from it.
    return ObjetoLibreria(QStringLiteral("svrZuno.cZunoGeneral"))
        .llamar(QStringLiteral("ObtenerAdmComID"), {codigo, idioma});
  });
}
