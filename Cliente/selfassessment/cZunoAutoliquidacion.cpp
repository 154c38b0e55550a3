#include "selfassessment/cZunoAutoliquidacion.h"

#include <QLineEdit>
#include <map>

#include "CatalogoModelos.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"
#include "variant/VariantArray.h"
#include "ventanas/frmZunoListaErrores.h"

using plataforma::VariantArray;

namespace {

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

Variant cZunoAutoliquidacion::leerCampo(const char* nombre) const { return datos_.leer(indice(nombre)); }

void cZunoAutoliquidacion::asignarCampo(const char* nombre, const Variant& valor) {
  datos_.escribir(indice(nombre), valor);
}

// The Spanish description follows the rate, or the degree flag of the lines
// taxed by degree; the Basque one follows it.
int cZunoAutoliquidacion::columnaDescripcion() const {
  const bool conMarca = !lineas_.empty() && lineas_.front().marcaGrado;
  return ColumnaMarcaGrado + (conMarca ? 1 : 0) + (contexto().BaseIdioma != 0 ? 1 : 0);
}

void cZunoAutoliquidacion::InicializarDatos() {
  datos_.vaciar();
  modo_ = 0;
  modificado_ = false;
}

void cZunoAutoliquidacion::CargarDeclaracion() {
  const Variant fila = fachada(BaseDatos::Modificacion).llamar(QStringLiteral("CargarDeclaracion"), {secdec_});
  if (fila.isNull()) {
    if (epigrafes_ == Epigrafes::DeLaLista) ObtenerTipo();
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
}

std::vector<LineaImpuesto> cZunoAutoliquidacion::ActualizarTipos() {
  // The later tariff ("N") looks one period further.
  const Integer periodo = Integer(Variant(ObtenerPeriodo(periodo_)).toInteger() + (tta_ == u"N" ? 1 : 0));
  bufferEpi_ = fachada(BaseDatos::Lectura)
                   .llamar(QStringLiteral("ObtenerTipo") + modeloDe(tipologia_).modelo, {secdec_, ejercicio_, periodo});
  const VariantArray& lista = bufferEpi_.array();
  return epigrafes_ == Epigrafes::DeLaLista ? TiposEnOrden(lista) : TiposElegidos(lista);
}

std::vector<LineaImpuesto> cZunoAutoliquidacion::TiposEnOrden(const VariantArray& l) {
  const int descripcion = columnaDescripcion();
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

std::vector<LineaImpuesto> cZunoAutoliquidacion::TiposElegidos(const VariantArray& l) {
  std::vector<LineaImpuesto> cambiadas;
  for (const LineaImpuesto& linea : lineas_) {
    const std::size_t tipo = indice(linea.tipo);
    const Variant tipoAntes = datos_.valor(tipo);
    const QString codigo = datos_.valor(indice(linea.epigrafe)).toString();
    for (int fila = 1; fila <= l.ubound(2); ++fila) {
      if (codigo.isEmpty() || l(ColumnaEpigrafe, fila).toString() != codigo) continue;
      if (linea.marcaGrado) datos_.asignar(indice(linea.marcaGrado), l(ColumnaMarcaGrado, fila));
      datos_.asignar(tipo, l(ColumnaTipo, fila));
    }
    if (datos_.valor(tipo) != tipoAntes) cambiadas.push_back(linea);
  }
  return cambiadas;
}

bool cZunoAutoliquidacion::ValidarDatos(const QList<QWidget*>& controles) {
  return plataforma::conRutina(clase_, "ValidarDatos", [&] {
    if (!repetidas_ || !HayRepetidas(controles)) return true;
    VariantArray errores(0, 1, 0, 0);
    errores(0, 0) = Long{0};
    errores(1, 0) = repetidas_->codigo;
    MostrarListaErrores(Variant(std::move(errores)));
    return false;
  });
}

namespace {

// What the window shows of one line for the check of repeated lines.
struct LineaVista {
  QString epigrafe;
  double grado = 0;
  bool exenta = true;  // its quota box is empty
};

// The line a tag of that prefix names: the number of at most two characters after it; 0 when none.
int lineaDelTag(const QString& tag, QStringView prefijo) {
  if (!tag.startsWith(prefijo, Qt::CaseInsensitive) || tag.isEmpty() || !tag.back().isDigit()) return 0;
  return tag.mid(prefijo.size(), 2).toInt();
}

QString textoDe(const QWidget* control) {
  if (const auto* caja = qobject_cast<const QLineEdit*>(control)) return caja->text();
  return {};
}

}  // namespace

bool cZunoAutoliquidacion::HayRepetidas(const QList<QWidget*>& controles) const {
  std::map<int, LineaVista> vistas;
  for (const QWidget* control : controles) {
    const QString tag = control->property("Tag").toString();
    if (const int n = lineaDelTag(tag, u"EPI")) {
      const QString texto = textoDe(control);
      vistas[n].epigrafe = repetidas_->recortar ? texto.trimmed() : texto;
    } else if (const int g = lineaDelTag(tag, u"GRADO"); g && repetidas_->conGrado) {
      vistas[g].grado = BC(textoDe(control)).toDouble();
    } else if (const int c = lineaDelTag(tag, u"CUOTA")) {
      vistas[c].exenta = textoDe(control).isEmpty();
    }
  }
  for (auto i = vistas.begin(); i != vistas.end(); ++i)
    for (auto j = std::next(i); j != vistas.end(); ++j) {
      const LineaVista &a = i->second, &b = j->second;
      if (!a.epigrafe.trimmed().isEmpty() && a.epigrafe == b.epigrafe && a.grado == b.grado && a.exenta == b.exenta)
        return true;
    }
  return false;
}
