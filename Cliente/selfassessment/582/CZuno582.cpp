#include "selfassessment/582/CZuno582.h"

#include "com/Biblioteca.h"
#include "servicios/Periodos.h"
#include "shell/cZunoGeneral.h"
#include "variant/VariantArray.h"
#include "ventanas/frmZunoListaErrores.h"

using plataforma::VariantArray;

namespace {

// The columns of the rate list: the epigraph and its accrued rate.
constexpr int ColumnaEpigrafe = 3, ColumnaTipo = 4;

// Validation error codes: the refund's account, a line's epigraph without a base.
constexpr Integer ErrorCuenta = 31, ErrorBase = 36;


}  // namespace

CZuno582& g582() { return contexto().global<CZuno582>(); }

std::vector<com::Miembro<CZuno582>> CZuno582::miembrosPropios() {
  using R = CZuno582;
  return {
      com::propiedad("BufferEpi", &R::BufferEpi, &R::setBufferEpi),
      com::propiedad("BufferAdmCom", &R::BufferAdmCom, &R::setBufferAdmCom),
      com::metodo("CuoIng", &R::CuoIng),
      com::metodo("ValidarDatos", &R::ValidarDatos),
      com::metodo("cargarListaAdmCom", &R::cargarListaAdmCom),
      com::metodo("ObtenerAdmComID", &R::ObtenerAdmComID),
  };
}

double CZuno582::CuoIng() const { return leer("CuoInt").toDouble(); }

std::vector<LineaImpuesto> CZuno582::ActualizarTipos() {
  bufferEpi_ = ListaDeTipos(QLatin1String(AdministracionDevengo));
  const VariantArray& lista = bufferEpi_.array();
  // Every row is visited: an epigraph listed twice takes its last rate.
  for (int fila = 1; fila <= lista.ubound(2); ++fila)
    for (const LineaImpuesto& linea : lineas)
      if (valores_.valor(indice(linea.epigrafe)).toString() == lista(ColumnaEpigrafe, fila).toString())
        valores_.asignar(indice(linea.sustraendo), lista(ColumnaTipo, fila));
  return {};
}

void CZuno582::GuardarDeclaracion() {
  if (leer("CuoInt").toDouble() == 0) escribir("cuenta", QString());
  cZunoAutoliquidacion::GuardarDeclaracion();
}

Variant CZuno582::ValidarDatos() {
  return plataforma::conRutina("cZuno582", "ValidarDatos", [&]() -> Variant {
    const std::vector<Integer> codigos = Errores();
    if (codigos.empty()) return true;
    VariantArray tabla(0, 1, 0, int(codigos.size()) - 1);
    for (int i = 0; i < int(codigos.size()); ++i) {
      tabla(0, i) = Integer(0);
      tabla(1, i) = codigos[std::size_t(i)];
    }
    MostrarListaErrores(Variant(std::move(tabla)));
    return Variant();
  });
}

std::vector<Integer> CZuno582::Errores() const {
  std::vector<Integer> codigos;
  // Only a refund needs the account.
  if (leer("CuoInt").toDouble() < 0 && CuentaRechazada()) codigos.push_back(ErrorCuenta);
  for (const LineaImpuesto& linea : lineas)
    if (!valores_.valor(indice(linea.epigrafe)).toString().trimmed().isEmpty() &&
        valores_.leer(indice(linea.base)).toDouble() == 0) {
      codigos.push_back(ErrorBase);
      break;
    }
  return codigos;
}

// The account's four parts by their places (bank, office, check digits,
// number): a shorter account gives what it holds of each.
bool CZuno582::CuentaRechazada() const {
  const QString cuenta = leer("cuenta").toString();
  std::vector<Variant> argumentos{gGeneral().RellenarBancos(), cuenta.mid(0, 4), cuenta.mid(4, 4), cuenta.mid(8, 2),
                                  cuenta.right(10), true, false};
  com::Referencia ObjExterno = com::Biblioteca::crearObjeto(QStringLiteral("SvrOrtuLib.cMiscelaneos"));
  return ObjExterno.llamarRef(QStringLiteral("validarCta"), argumentos).toInteger() > 0;
}

Variant CZuno582::cargarListaAdmCom(const QString& epi, const QString& idioma) {
  return plataforma::conRutina("cZuno582", "cargarListaAdmCom", [&] {
    bufferAdmCom_ = fachada(BaseDatos::Lectura)
                        .llamar(QStringLiteral("cargarListaAdmCom"),
                                {Ejercicio(), ObtenerPeriodo(Periodo()), epi, idioma});
    return bufferAdmCom_;
  });
}

Variant CZuno582::ObtenerAdmComID(const QString& codigo, const QString& idioma) {
  return plataforma::conRutina("cZuno582", "ObtenerAdmComID", [&] {
    return ObjetoLibreria(QStringLiteral("svrZuno.cZunoGeneral"), BaseDatos::Lectura)
        .llamar(QStringLiteral("ObtenerAdmComID"), {codigo, idioma});
  });
}
