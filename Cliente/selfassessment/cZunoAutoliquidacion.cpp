#include "selfassessment/cZunoAutoliquidacion.h"

#include "CatalogoModelos.h"
#include "servicios/Periodos.h"
#include "variant/VariantArray.h"

using plataforma::VariantArray;

namespace {

// The columns of the rate list: the code, the rate in millionths, the
// Spanish description (the Basque one follows it).
constexpr int ColumnaEpigrafe = 3, ColumnaTipo = 4, ColumnaDescripcion = 5;

const catalogo::Modelo& modeloDe(Long tipologia) {
  const catalogo::Modelo* m = catalogo::DeTipologia(tipologia);
  if (!m) throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, QString::number(tipologia));
  return *m;
}

}  // namespace

com::Referencia cZunoAutoliquidacion::fachada(BaseDatos base) const {
  return ObjetoLibreria(QStringLiteral("svrZuno.") + modeloDe(tipologia_).clase, base);
}

std::size_t cZunoAutoliquidacion::indice(const char* nombre) const {
  return *com::buscarNombre(datos_.campos(), QLatin1String(nombre));
}

void cZunoAutoliquidacion::asignarCampo(const char* nombre, const Variant& valor) {
  datos_.escribir(indice(nombre), valor);
}

Variant cZunoAutoliquidacion::leerCampo(const char* nombre) const { return datos_.leer(indice(nombre)); }

void cZunoAutoliquidacion::InicializarDatos() {
  datos_.vaciar();
  modo_ = 0;
  modificado_ = false;
}

void cZunoAutoliquidacion::CargarDeclaracion() {
  const Variant fila = fachada(BaseDatos::Modificacion).llamar(QStringLiteral("CargarDeclaracion"), {secdec_});
  if (fila.isNull()) {
    ObtenerTipo();
    modo_ = 2;
    return;
  }
  const VariantArray& a = fila.array();
  datos_.tomar(&com::Campo::cargar, [&](int ranura) { return a(ranura); });
  modo_ = 0;
}

void cZunoAutoliquidacion::GuardarDeclaracion() {
  VariantArray buffer = datos_.arreglo(&com::Campo::guardar);
  buffer(0) = secdec_;
  fachada(BaseDatos::Modificacion).llamar(QStringLiteral("GuardarDeclaracion"), {Variant(std::move(buffer)), modo_ != 0});
  modo_ = 0;
}

Variant cZunoAutoliquidacion::ListaDeTipos(const QString& administracion) const {
  // The later tariff ("N") looks one period further.
  const Integer periodo = Integer(Variant(ObtenerPeriodo(periodo_)).toInteger() + (tta_ == u"N" ? 1 : 0));
  std::vector<Variant> argumentos{secdec_, ejercicio_, periodo};
  if (!administracion.isEmpty()) argumentos.push_back(administracion);
  return fachada(BaseDatos::Lectura)
      .llamarRef(QStringLiteral("ObtenerTipo") + modeloDe(tipologia_).modelo, argumentos);
}

std::vector<LineaImpuesto> cZunoAutoliquidacion::ActualizarTipos() {
  const Variant lista = ListaDeTipos();
  const VariantArray& l = lista.array();
  const int descripcion = ColumnaDescripcion + (contexto().BaseIdioma != 0 ? 1 : 0);
  std::vector<LineaImpuesto> cambiadas;
  for (std::size_t n = 0; n < lineas_.size(); ++n) {
    const LineaImpuesto& linea = lineas_[n];
    const int fila = int(n) + 1;
    const std::size_t epigrafe = indice(linea.epigrafe), tipo = indice(linea.tipo);
    const Variant codigoAntes = datos_.valor(epigrafe), tipoAntes = datos_.valor(tipo);
    datos_.asignar(epigrafe, l(ColumnaEpigrafe, fila));
    datos_.asignar(tipo, l(ColumnaTipo, fila));
    datos_.asignar(indice(linea.descripcion), l(descripcion, fila));
    if (datos_.valor(epigrafe) != codigoAntes || datos_.valor(tipo) != tipoAntes) cambiadas.push_back(linea);
  }
  return cambiadas;
}
