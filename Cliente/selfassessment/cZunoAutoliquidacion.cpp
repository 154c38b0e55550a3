/*
 * Carries a self-assessment return between the library that stores it and `datos_`, the table of
 * its fields, which the methods here reach by field name through `indice`. A load turns the stored
 * row into fields, and a save builds a row from them and needs a loaded record. Rates come from
 * the library as a list and are matched to the tax lines either by epigraph code or by position.
 * Both ways report the lines that changed, so that a caller can recompute them. The remaining
 * methods read the fields to validate the return and to spot repeated or exempt lines.
 */
#include "selfassessment/cZunoAutoliquidacion.h"

#include "CatalogoModelos.h"
#include "DeclaracionNombrada.h"
#include "selfassessment/RotuloCampo.h"
#include "servicios/Conversiones.h"
#include "servicios/Periodos.h"
#include "variant/VariantArray.h"
#include "ventanas/frmZunoListaErrores.h"

using plataforma::VariantArray;

namespace {

// An unlisted `tipologia` raises an error here, so callers use the result without testing it.
const catalogo::Modelo& modeloDe(Long tipologia) {
  const catalogo::Modelo* m = catalogo::DeTipologia(tipologia);
  if (!m) throw plataforma::Error::runtime(plataforma::errores::MiembroNoAdmitido, QString::number(tipologia));
  return *m;
}

}  // namespace

com::Referencia cZunoAutoliquidacion::fachada() const {
  return ObjetoLibreria(QStringLiteral("svrZuno.") + modeloDe(tipologia()).clase);
}

// The search result is dereferenced unchecked: `nombre` must be a field of this record, so
// optional names of a line (degree, description) are tested for null before they get here.
std::size_t cZunoAutoliquidacion::indice(const char* nombre) const {
  return *com::buscarNombre(datos_.campos(), QLatin1String(nombre));
}

void cZunoAutoliquidacion::asignarCampo(const char* nombre, const Variant& valor) {
  datos_.escribir(indice(nombre), valor);
}

void cZunoAutoliquidacion::InicializarDatos() {
  datos_.vaciar();
  modo_ = 0;
  modificado_ = false;
  descargada();
}

// `posicion` is the column of the loaded row (`cargar`), not the index in the field table. The
// result is empty when no field loads from that column or the field has no tag.
QString cZunoAutoliquidacion::RotuloDePosicion(plataforma::Long posicion, plataforma::Long periodo) const {
  const std::span<const com::Campo> campos = datos_.campos();
  const auto campo = std::find_if(campos.begin(), campos.end(), [&](const com::Campo& c) { return c.cargar == posicion; });
  if (campo == campos.end() || !campo->tag) return {};
  return RotuloCampo(tipologia(), ejercicio_, periodo, QLatin1String(campo->tag));
}

// A damaged cell of a named return is told by the caption of its box.
Variant cZunoAutoliquidacion::FilaGuardada() const {
  try {
    return fachada().llamar(QStringLiteral("CargarDeclaracion"), {secdec_});
  } catch (const plataforma::Error& e) {
    // The error is renamed only when it identifies a model and a position and that position has a
    // caption; in the other cases the bare `throw` passes the original on untouched.
    std::optional<catalogo::DeclaracionNombrada> d = catalogo::DeclaracionNombrada::de(e);
    if (!d || d->modelo.isEmpty() || !d->posicion) throw;
    const QString rotulo = RotuloDePosicion(*d->posicion, d->periodo.value_or(0));
    if (rotulo.isEmpty()) throw;
    d->campo = rotulo;
    throw d->en(e);
  }
}

void cZunoAutoliquidacion::CargarDeclaracion() {
  descargada();
  const Variant fila = FilaGuardada();
  if (fila.isNull()) {
    // With no stored row, a model whose lines follow the list's order gets its rates at once,
    // since they don't depend on a code being entered first.
    if (tarifa() == Tarifa::EnOrden) ObtenerTipo();
    cargada(false);
    return;
  }
  // Every column is converted before any field changes.
  const VariantArray& a = fila.array();
  com::Valores cargados = datos_;
  cargados.tomar(&com::Campo::cargar, [&](int ranura) { return a(ranura); });
  datos_ = std::move(cargados);
  cargada(true);
}

void cZunoAutoliquidacion::GuardarDeclaracion() {
  exigirCarga();
  // Runs before the row is built, so that whatever it sets in the record is saved too.
  if (modelo_.preparar) modelo_.preparar(*this);
  VariantArray buffer = datos_.arreglo(&com::Campo::guardar);
  buffer(0) = secdec_;
  // The row is moved into the call, so this function can send it only once. `guardada()` comes
  // after it and is not reached if the save throws.
  guardarEnBiblioteca(tipologia(), [&] {
    fachada()
        .llamar(QStringLiteral("GuardarDeclaracion"), {Variant(std::move(buffer)), modo_ != 0});
  });
  guardada();
}

std::vector<LineaImpuesto> cZunoAutoliquidacion::ActualizarTipos() {
  if (lineas().empty()) return {};  // rates of its own: no lookup
  // The later tariff ("N") looks one period further.
  const Integer periodo = Integer(Variant(ObtenerPeriodo(periodo_)).toInteger() + (tta_ == u"N" ? 1 : 0));
  const QString miembro = QStringLiteral("ObtenerTipo") + modeloDe(tipologia()).modelo;
  if (tarifa() == Tarifa::EnOrden)
    return TiposEnOrden(fachada().llamar(miembro, {secdec_, ejercicio_, periodo}).array());
  // A model whose rates go by administration asks for the return's, or for the one it always takes.
  const QString administracion =
      modelo_.administracionTipos ? QString::fromLatin1(modelo_.administracionTipos) : admcom_;
  const Variant lista =
      tarifa() == Tarifa::PorAdministracion
          ? fachada().llamar(miembro, {secdec_, ejercicio_, periodo, administracion})
          : fachada().llamar(miembro, {secdec_, ejercicio_, periodo});
  // Kept only for lists matched by epigraph; the branch for lists in order returns earlier and
  // leaves the previous value.
  bufferEpi_ = lista;
  return TiposPorEpigrafe(lista.array());
}

// The Spanish description follows the rate, or the degree flag of the lines
// taxed by degree; the Basque one follows it.
int cZunoAutoliquidacion::columnaDescripcion() const {
  // The first line decides for the whole list, so the lines of a model must agree on having a
  // degree flag. With a flag and a nonzero `BaseIdioma` the description is at `ColumnaMarcaGrado`
  // + 2; with neither, at `ColumnaMarcaGrado` itself.
  const bool conMarca = !lineas().empty() && lineas().front().marcaGrado;
  return ColumnaMarcaGrado + (conMarca ? 1 : 0) + (contexto().BaseIdioma != 0 ? 1 : 0);
}

// The later row of a code wins. A line whose rate is a difference takes the
// listed rate as the one it subtracts (the accrued one), and changes with it.
std::vector<LineaImpuesto> cZunoAutoliquidacion::TiposPorEpigrafe(const VariantArray& l) {
  const int descripcion = columnaDescripcion();
  const auto listado = [](const LineaImpuesto& linea) { return linea.sustraendo ? linea.sustraendo : linea.tipo; };
  std::vector<Variant> tiposAntes;
  for (const LineaImpuesto& linea : lineas()) tiposAntes.push_back(datos_.valor(indice(listado(linea))));
  // A line whose code matches no row keeps its rate, flag and description.
  for (int fila = 1; fila <= l.ubound(2); ++fila)
    for (const LineaImpuesto& linea : lineas())
      if (MismoCodigo(l(ColumnaEpigrafe, fila).toString(), datos_.valor(indice(linea.epigrafe)).toString())) {
        if (linea.marcaGrado) datos_.asignar(indice(linea.marcaGrado), l(ColumnaMarcaGrado, fila));
        datos_.asignar(indice(listado(linea)), l(ColumnaTipo, fila));
        if (linea.descripcion) datos_.asignar(indice(linea.descripcion), l(descripcion, fila));
      }
  // Compared once all rows are applied: a rate going from 5 to 7 and back to 5 through two rows of
  // the same code is no change. A new degree flag or description alone doesn't report the line.
  std::vector<LineaImpuesto> cambiadas;
  for (std::size_t n = 0; n < lineas().size(); ++n)
    if (datos_.valor(indice(listado(lineas()[n]))) != tiposAntes[n]) cambiadas.push_back(lineas()[n]);
  return cambiadas;
}

std::vector<LineaImpuesto> cZunoAutoliquidacion::TiposEnOrden(const VariantArray& l) {
  const int descripcion = columnaDescripcion();
  std::vector<LineaImpuesto> cambiadas;
  for (std::size_t n = 0; n < lineas().size(); ++n) {
    const LineaImpuesto& linea = lineas()[n];
    const std::size_t tipo = indice(linea.tipo);
    const Variant tipoAntes = datos_.valor(tipo);
    bool cambiada = false;
    // A list of one dimension holds rates alone, each at its line's `tipoEn`; codes and
    // descriptions stay as they are.
    if (l.dimensions() == 1) {
      datos_.asignar(tipo, l(linea.tipoEn));
    } else {
      const int fila = int(n) + 1;
      const std::size_t epigrafe = indice(linea.epigrafe);
      const Variant codigoAntes = datos_.valor(epigrafe);
      datos_.asignar(epigrafe, l(ColumnaEpigrafe, fila));
      datos_.asignar(tipo, l(ColumnaTipo, fila));
      datos_.asignar(indice(linea.descripcion), l(descripcion, fila));
      // A new code reports the line even when its rate is the same.
      cambiada = datos_.valor(epigrafe) != codigoAntes;
    }
    if (cambiada || datos_.valor(tipo) != tipoAntes) cambiadas.push_back(linea);
  }
  return cambiadas;
}

QString cZunoAutoliquidacion::epigrafe(const LineaImpuesto& linea) const {
  return datos_.valor(indice(linea.epigrafe)).toString();
}

// A blank code, as the library stores an empty line, is no code.
std::vector<Variant> cZunoAutoliquidacion::Cifras() const {
  // Amounts in hundredths come first, in table order, then the trimmed codes in line order.
  std::vector<Variant> cifras;
  const auto campos = datos_.campos();
  for (std::size_t i = 0; i < campos.size(); ++i)
    if (campos[i].escala.divisor == campo::Centesimas.divisor) cifras.push_back(datos_.valor(i));
  for (const LineaImpuesto& l : lineas())
    if (l.epigrafe) cifras.push_back(datos_.valor(indice(l.epigrafe)).toString().trimmed());
  return cifras;
}

// A rate or degree the line has no field for doesn't count against it. Base 100, rate 5 and quota
// 0 give true; with rate 0 the quota is naturally 0 and the result is false.
bool cZunoAutoliquidacion::Exenta(const LineaImpuesto& linea) const {
  const auto noNulo = [this](const char* campo) { return !campo || leerCampo(campo).toDouble() != 0; };
  return cuota(linea) == 0 && leerCampo(linea.base).toDouble() != 0 && noNulo(linea.tipo) && noNulo(linea.grado);
}

double cZunoAutoliquidacion::cuota(const LineaImpuesto& linea) const { return leerCampo(linea.cuota).toDouble(); }

Variant cZunoAutoliquidacion::leerCampo(const char* nombre) const { return datos_.leer(indice(nombre)); }

Variant cZunoAutoliquidacion::Errores() const {
  return ListaDeErrores(modelo_.validacion ? modelo_.validacion(*this) : std::vector<Integer>{});
}

bool cZunoAutoliquidacion::ValidarDatos() {
  const Variant errores = Errores();
  if (errores.isEmpty()) return true;
  MostrarListaErrores(errores);
  return false;
}

bool cZunoAutoliquidacion::LineasRepetidas(bool recortar, bool conGrado) const {
  const auto clave = [&](const LineaImpuesto& l) {
    const QString codigo = epigrafe(l);
    return recortar ? codigo.trimmed() : codigo;
  };
  // Without `conGrado`, or for a line with no degree field, the degree is 0 and so doesn't tell
  // lines apart.
  const auto grado = [&](const LineaImpuesto& l) { return conGrado && l.grado ? leerCampo(l.grado).toDouble() : 0.0; };
  const auto ls = lineas();
  // Blank codes never repeat. Two lines of one code clash when both quotas are zero or both are
  // not: 10 and 12.50 do, 0 and 12.50 don't.
  for (std::size_t i = 0; i < ls.size(); ++i)
    for (std::size_t j = i + 1; j < ls.size(); ++j)
      if (!clave(ls[i]).trimmed().isEmpty() && clave(ls[i]) == clave(ls[j]) && grado(ls[i]) == grado(ls[j]) &&
          (cuota(ls[i]) == 0) == (cuota(ls[j]) == 0))
        return true;
  return false;
}
