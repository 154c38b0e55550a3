#pragma once

#include <QString>
#include <array>
#include <span>
#include <vector>

#include "binding/CamposEnlazados.h"
#include "declarants/EstadoDeclaracion.h"
#include "com/Campos.h"
#include "servicios/Contexto.h"
#include "servicios/TablasConstantes.h"

// How a model's tax lines take their rates: each line the row of the rate
// list that has its number (the list in force gives the lines their codes),
// or each line the row of the code chosen on it, from the rate list in force
// or from that of the return's competent administration, which the record
// keeps (BufferEpi).
enum class Tarifa { EnOrden, PorEpigrafe, PorAdministracion };

class cZunoAutoliquidacion;

// What a model declares beyond its fields: its typology, its tax lines, its
// fields shown as captions, how its lines take their rates, and its
// validation (the codes of the errors that keep the return from being
// saved, in order; none for a model without one).
struct ModeloAutoliquidacion {
  Long tipologia;
  std::span<const LineaImpuesto> lineas;
  std::span<const RotuloCodigo> rotulos = {};
  Tarifa tarifa = Tarifa::EnOrden;
  std::vector<Integer> (*validacion)(const cZunoAutoliquidacion& registro) = nullptr;
  // The administration whose rates the lines by code take when it is always
  // the same one (nullptr: the return's).
  const char* administracionTipos = nullptr;
  // What the model does to the return before it is stored (nullptr: nothing).
  void (*preparar)(cZunoAutoliquidacion& registro) = nullptr;
};

// The frame every self-assessment record shares: the header the return is
// opened with (SECDEC, Ejercicio, Periodo, CAE, TTA, ADMCOM), Modo and Modificado,
// and the operations that clear the return, load and save it and fetch its
// rates through the library's facade of its typology (the model catalogue
// names the class, "svrZuno.cZunoTipologia3", and the model its rate member,
// "ObtenerTipo562"). The record's fields are the model's declaration; its tax
// lines take, in order, the epigraphs of the rate list in force (or, when the
// list is one row of rates, each its element). A record without tax lines
// keeps rates of its own and looks none up.
class cZunoAutoliquidacion : public EstadoDeclaracion {
 public:
  const QString& TTA() const { return tta_; }
  void setTTA(const QString& v) { tta_ = v; }
  // The competent administration, of a model whose rates go by administration.
  const QString& ADMCOM() const { return admcom_; }
  void setADMCOM(const QString& v) { admcom_ = v; }
  // The rate list last fetched for a model whose lines take their rates by code.
  const Variant& BufferEpi() const { return bufferEpi_; }
  void setBufferEpi(const Variant& v) { bufferEpi_ = v; }

  // Clears every field of the return opened before (lines, rates, totals),
  // Modo and Modificado; the header stays.
  void InicializarDatos();
  // Loads the stored return of SECDEC and sets Modo; a return not stored
  // takes the lines and rates in force (lines in order) or stays empty. A
  // load that fails changes no field, and the return then cannot be saved
  // until one succeeds.
  void CargarDeclaracion();
  // The return's row as the library stores it (the load array), or Null when none is.
  Variant FilaGuardada() const;
  // Sends the whole return to storage; a return inserted is updated by the next save.
  void GuardarDeclaracion();
  // Lines in order: they take the codes, rates and descriptions (in the
  // interface language) of the rate list of the return's fiscal year and
  // period. Lines by code: the list of the administration is kept and each
  // line whose code is in it takes its rate and description. No quota is
  // recomputed.
  void ObtenerTipo() { ActualizarTipos(); }
  // ObtenerTipo, answering the lines whose code or rate it changed.
  std::vector<LineaImpuesto> ActualizarTipos();
  // The return's figures: its amounts and its lines' codes, not the rates
  // and descriptions that follow the list in force.
  std::vector<Variant> Cifras() const;
  // A line whose quota was cleared by hand: quota 0 while its base, rate
  // and degree (when it has one) are not.
  bool Exenta(const LineaImpuesto& linea) const;
  // The validation errors of the model (row 0 the order key, row 1 the
  // code; one column per error); Empty when there are none.
  Variant Errores() const;
  // True when the return has no validation error; otherwise the
  // validation-error list shows them all and it answers false.
  bool ValidarDatos();

  Long tipologia() const { return modelo_.tipologia; }
  std::span<const LineaImpuesto> lineas() const { return modelo_.lineas; }
  std::span<const RotuloCodigo> rotulos() const { return modelo_.rotulos; }
  Tarifa tarifa() const { return modelo_.tarifa; }
  // The code of the line's tax epigraph and the line's quota, in units.
  QString epigrafe(const LineaImpuesto& linea) const;
  double cuota(const LineaImpuesto& linea) const;
  // The Get of a field by name.
  Variant leerCampo(const char* nombre) const;
  // Whether two lines repeat each other: one code (trimmed when `recortar`;
  // a blank code repeats nothing) and, `conGrado`, one degree, unless exactly
  // one of them is exempt (its quota is 0).
  bool LineasRepetidas(bool recortar, bool conGrado) const;

  // The columns of the rate list: the code, the rate in millionths and, for
  // lines taxed by degree, the degree flag; then the descriptions.
  static constexpr int ColumnaEpigrafe = 3, ColumnaTipo = 4, ColumnaMarcaGrado = 5;
  // That of the description in the interface language.
  int columnaDescripcion() const;
  const com::Valores& datos() const { return datos_; }
  // The field's Let.
  void asignarCampo(const char* nombre, const Variant& valor);

 protected:
  cZunoAutoliquidacion(const ModeloAutoliquidacion& modelo, com::Valores& datos) : modelo_(modelo), datos_(datos) {}
  ~cZunoAutoliquidacion() = default;

  // The library's facade of the typology.
  com::Referencia fachada() const;

 private:
  std::size_t indice(const char* nombre) const;
  // The caption of the field at `posicion` of the loaded row; empty when no box shows it.
  QString RotuloDePosicion(plataforma::Long posicion, plataforma::Long periodo) const;
  std::vector<LineaImpuesto> TiposEnOrden(const plataforma::VariantArray& lista);
  std::vector<LineaImpuesto> TiposPorEpigrafe(const plataforma::VariantArray& lista);

  const ModeloAutoliquidacion& modelo_;
  com::Valores& datos_;
  QString tta_, admcom_;
  Variant bufferEpi_;
};

// The record class of one self-assessment model T, reached by name: T
// declares `Clase` (its class name), `Tipologia`, its fields `campos`, its
// tax lines `lineas` and the totals the binder keeps, `totales`; and, when
// it has them, its fields shown as captions `rotulos`, its `tarifa` and its
// validation `Validacion`.
template <class T>
class RegistroAutoliquidacion : public com::RegistroDeclarado<T>, public cZunoAutoliquidacion {
 public:
  RegistroAutoliquidacion() : cZunoAutoliquidacion(modelo(), this->valores_) {
    static_assert(Declarados(T::campos, T::lineas, T::totales), "a line or a total names a field not declared");
  }

  static const ModeloAutoliquidacion& modelo() {
    static const ModeloAutoliquidacion m = [] {
      ModeloAutoliquidacion d{T::Tipologia, T::lineas};
      if constexpr (requires { T::rotulos; }) d.rotulos = T::rotulos;
      if constexpr (requires { T::tarifa; }) d.tarifa = T::tarifa;
      if constexpr (requires { &T::Validacion; }) d.validacion = &T::Validacion;
      if constexpr (requires { T::AdministracionTipos; }) d.administracionTipos = T::AdministracionTipos;
      if constexpr (requires { &T::AntesDeGuardar; }) d.preparar = &T::AntesDeGuardar;
      return d;
    }();
    return m;
  }

  static const com::TablaMiembros<T>& miembros() {
    static const com::TablaMiembros<T> tabla(QString::fromLatin1(T::Clase), todosLosMiembros());
    return tabla;
  }

  // The model's record made known to the binder: its bound fields, its lines' quota rule, its totals.
  static void RegistrarEnlaces(com::Objeto& (*registro)()) {
    std::span<const char* const> porUnidad;
    if constexpr (requires { T::porUnidad; }) porUnidad = T::porUnidad;
    RegistrarTipologia(T::Tipologia,
                       TipologiaDeCampos(registro, T::campos, T::lineas, T::totales, modelo().rotulos, porUnidad));
  }

 private:
  // The frame's members, then those the model adds in `miembrosPropios()`.
  static std::vector<com::Miembro<T>> todosLosMiembros() {
    using A = cZunoAutoliquidacion;
    std::vector<com::Miembro<T>> miembros = com::RegistroDeclarado<T>::miembrosConCampos({
            com::propiedad("SECDEC", &A::SECDEC, &A::setSECDEC),
            com::propiedad("Ejercicio", &A::Ejercicio, &A::setEjercicio),
            com::propiedad("Periodo", &A::Periodo, &A::setPeriodo),
            com::propiedad("CAE", &A::CAE, &A::setCAE),
            com::propiedad("TTA", &A::TTA, &A::setTTA),
            com::propiedad("ADMCOM", &A::ADMCOM, &A::setADMCOM),
            com::propiedad("BufferEpi", &A::BufferEpi, &A::setBufferEpi),
            com::propiedad("Modo", &A::Modo, &A::setModo),
            com::propiedad("Modificado", &A::Modificado, &A::setModificado),
            com::metodo("InicializarDatos", &A::InicializarDatos),
            com::metodo("CargarDeclaracion", &A::CargarDeclaracion),
            com::metodo("FilaGuardada", &A::FilaGuardada),
            com::metodo("GuardarDeclaracion", &A::GuardarDeclaracion),
            com::metodo("ObtenerTipo", &A::ObtenerTipo),
            com::metodo("ValidarDatos", &A::ValidarDatos),
        });
    if constexpr (requires { T::miembrosPropios(); })
      for (const com::Miembro<T>& m : T::miembrosPropios()) miembros.push_back(m);
    return miembros;
  }
};

// How the fields of a self-assessment record are declared: each kind with
// its type, scale, the pattern its control shows it with and whether the
// binder stores its box; `ranura` is its place in the save buffer and in the
// load array, which share their layout.
namespace campo {

inline constexpr com::Escala Centesimas{100, 2};
inline constexpr com::Escala Millonesimas{1000000, 5};
inline constexpr const char* FormatoBase = "#,###,###,###,##0.00";
inline constexpr const char* FormatoCuota = "##,###,###,##0.00";
inline constexpr const char* FormatoTipo = "#0.000000";
inline constexpr const char* FormatoGrado = "#0.00";

// A line's epigraph code, shown in a label.
constexpr com::Campo Epigrafe(const char* nombre, int ranura, const char* tag) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Texto, .tag = tag,
          .enlazado = false};
}
// A code the user picks into a cell (a line's epigraph, a deduction's
// epigraph or heading); the binder stores the cell.
constexpr com::Campo Elegido(const char* nombre, int ranura, const char* tag) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Texto, .tag = tag};
}
// The description of a line's epigraph, neither saved nor loaded; with a
// tag, shown in the control of that tag.
constexpr com::Campo Descripcion(const char* nombre, const char* tag = nullptr) {
  return {.nombre = nombre, .tipo = com::Tipo::Texto, .tag = tag, .enlazado = false};
}
// A line's degree Plato, typed in hundredths of a degree; blank for 0.
constexpr com::Campo Grado(const char* nombre, int ranura, const char* tag) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Double, .tag = tag,
          .formato = FormatoGrado, .escala = Centesimas};
}
// The degree flag of a line's code as the rate list gives it, neither saved nor loaded.
constexpr com::Campo MarcaGrado(const char* nombre) { return {.nombre = nombre, .tipo = com::Tipo::Texto}; }
// A text the record keeps, shown in no box of the binder's.
constexpr com::Campo Dato(const char* nombre, int ranura) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Texto};
}
// The field at another place of the save buffer than of the load array.
constexpr com::Campo Guardado(com::Campo c, int ranura) {
  c.guardar = ranura;
  return c;
}
// The field shown without its sign.
constexpr com::Campo SinSigno(com::Campo c) {
  c.sinSigno = true;
  return c;
}
// A line's base, typed in hundredths; blank for 0.
constexpr com::Campo Base(const char* nombre, int ranura, const char* tag) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Double, .tag = tag,
          .formato = FormatoBase, .escala = Centesimas};
}
// A line's rate, in millionths, shown with six decimals.
constexpr com::Campo Tipo(const char* nombre, int ranura, const char* tag) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Double, .tag = tag,
          .formato = FormatoTipo, .ceroEnBlanco = false, .escala = Millonesimas, .enlazado = false};
}
// An amount the user types (the deductions); blank for 0.
constexpr com::Campo Importe(const char* nombre, int ranura, const char* tag) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Double, .tag = tag,
          .formato = FormatoCuota, .escala = Centesimas};
}
// An amount the binder computes (a line's quota, a total); blank for 0 unless `cero`.
constexpr com::Campo Calculado(const char* nombre, int ranura, const char* tag, bool cero = false,
                               const char* formato = FormatoCuota) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Double, .tag = tag,
          .formato = formato, .ceroEnBlanco = !cero, .escala = Centesimas, .enlazado = false};
}
// A rate of the rate list held in a scale of its model's, shown with
// `formato`; blank for 0.
constexpr com::Campo Tasa(const char* nombre, int ranura, const char* tag, com::Escala escala, const char* formato) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Double, .tag = tag,
          .formato = formato, .escala = escala, .enlazado = false};
}
// A rate fixed by the model, `valor` in its scale: set when the record is
// cleared, saved, never loaded (a stored other value gives way to it); with
// no `formato` it shows as the plain number.
constexpr com::Campo Constante(const char* nombre, int ranura, const char* tag, com::Escala escala,
                               const char* formato, const char* valor) {
  return {.nombre = nombre, .guardar = ranura, .tipo = com::Tipo::Double, .tag = tag, .formato = formato,
          .inicial = valor, .escala = escala, .enlazado = false};
}

}  // namespace campo

// Tax lines Desde to Hasta of an epigraph, its description, a base, a rate
// and a quota, line K at slots 4K - 3 to 4K of the save buffer and the load
// array (the description is neither saved nor loaded; with `Descrita` its box
// is tagged "DESEPI" and K). `Epigrafe` declares the epigraph: campo::Epigrafe
// when the record sets it, campo::Elegido when the user picks it.
template <int Desde, int Hasta, auto Epigrafe, bool Descrita = false>
inline constexpr auto CamposLineas = PorLinea<Desde, Hasta>([]<int K> {
  return std::to_array({Epigrafe(ConNumero<"Epigrafe#", K>, 4 * K - 3, ConNumero<"EPI#", K>),
                        campo::Descripcion(ConNumero<"Epigrafe#Des", K>, Descrita ? ConNumero<"DESEPI#", K> : nullptr),
                        campo::Base(ConNumero<"BasImp#", K>, 4 * K - 2, ConNumero<"BASEIMP#", K>),
                        campo::Tipo(ConNumero<"Tipo#", K>, 4 * K - 1, ConNumero<"TIPO#", K>),
                        campo::Calculado(ConNumero<"Cuota#", K>, 4 * K, ConNumero<"CUOTA#", K>)});
});
// Deductions 1 to N of an epigraph and a concept the user picks and an
// amount, deduction K at slots Primera + 3 (K - 1) to Primera + 3K - 1.
template <int N, int Primera>
inline constexpr auto CamposDeducciones = PorLinea<1, N>([]<int K> {
  constexpr int r = Primera + 3 * (K - 1);
  return std::to_array({campo::Elegido(ConNumero<"DedEpi#", K>, r, ConNumero<"DEDEPI#", K>),
                        campo::Elegido(ConNumero<"DedConcep#", K>, r + 1, ConNumero<"DEDCON#", K>),
                        campo::Importe(ConNumero<"DedCuota#", K>, r + 2, ConNumero<"DEDCUO#", K>)});
});
// The binder's lines of those fields.
template <int Desde, int Hasta>
inline constexpr auto LineasImpuesto = PorLinea<Desde, Hasta>([]<int K> {
  return std::to_array<LineaImpuesto>({{ConNumero<"Epigrafe#", K>, ConNumero<"Epigrafe#Des", K>,
                                        ConNumero<"BasImp#", K>, ConNumero<"Tipo#", K>, ConNumero<"Cuota#", K>}});
});
