#pragma once

#include <QList>
#include <QString>
#include <span>
#include <vector>

#include "binding/CamposEnlazados.h"
#include "com/Campos.h"
#include "servicios/Contexto.h"

class QWidget;

// Whence a record's tax lines take their epigraphs: in order, from the rows
// of the rate list in force, or picked by the user from that list.
enum class Epigrafes { DeLaLista, Elegidos };

// The check of a record whose epigraphs are picked: two lines that repeat
// each other, as the window shows them, are an error of code `codigo`. Lines
// repeat each other when they hold one code (blanks trimmed when `recortar`;
// a blank code repeats nothing) and, `conGrado`, one degree (blank as 0),
// unless exactly one of them is exempt (its quota box is empty).
struct LineasRepetidas {
  Integer codigo;
  bool recortar;
  bool conGrado;
};

// The frame every self-assessment record shares: the header the return is
// opened with (SECDEC, Ejercicio, Periodo, CAE, TTA), Modo and Modificado,
// and the operations that clear the return, load and save it, fetch its
// rates through the library's facade of its typology (the model catalogue
// names the class, "svrZuno.cZunoTipologia3", and the model its rate member,
// "ObtenerTipo562") and validate it. The record's fields are the model's
// declaration; its tax lines take, in order, the epigraphs of the rate list
// in force, or the user picks them from that list (BufferEpi).
class cZunoAutoliquidacion {
 public:
  Long SECDEC() const { return secdec_; }
  void setSECDEC(Long v) { secdec_ = v; }
  Long Ejercicio() const { return ejercicio_; }
  void setEjercicio(Long v) { ejercicio_ = v; }
  const QString& Periodo() const { return periodo_; }
  void setPeriodo(const QString& v) { periodo_ = v; }
  const QString& CAE() const { return cae_; }
  void setCAE(const QString& v) { cae_ = v; }
  const QString& TTA() const { return tta_; }
  void setTTA(const QString& v) { tta_ = v; }
  // 0 the return was found in storage (a save updates it), 2 it was not (a save inserts it).
  Long Modo() const { return modo_; }
  void setModo(Long v) { modo_ = v; }
  // The return holds changes not saved.
  bool Modificado() const { return modificado_; }
  void setModificado(bool v) { modificado_ = v; }

  // The rate list of the last ObtenerTipo, (column, row) with rows from 1:
  // column 3 the code, 4 the rate in millionths, then (for lines taxed by
  // degree) the degree flag and the Spanish and the Basque descriptions.
  Variant BufferEpi() const { return bufferEpi_; }
  void setBufferEpi(const Variant& v) { bufferEpi_ = v; }

  // Clears every field of the return opened before (lines, rates, totals),
  // Modo and Modificado; the header and the rate list stay.
  void InicializarDatos();
  // Loads the stored return of SECDEC and sets Modo; a return not stored
  // takes the lines and rates in force when its lines take them in order.
  void CargarDeclaracion();
  // Sends the whole return to storage.
  void GuardarDeclaracion();
  // Fetches the rate list of the return's fiscal year and period. Lines in
  // order take its codes, rates and descriptions (in the interface language);
  // picked lines whose code is in it take its rate (and degree flag), the
  // later row of a code winning. No quota is recomputed.
  void ObtenerTipo() { ActualizarTipos(); }
  // ObtenerTipo, answering the lines whose code or rate it changed.
  std::vector<LineaImpuesto> ActualizarTipos();
  // Whether the return, as the window's controls show it, may be saved; when
  // not, the validation-error list has shown why.
  bool ValidarDatos(const QList<QWidget*>& controles);

  Long tipologia() const { return tipologia_; }
  Epigrafes epigrafes() const { return epigrafes_; }
  std::span<const LineaImpuesto> lineas() const { return lineas_; }
  const com::Valores& datos() const { return datos_; }
  // The field's Get and Let.
  Variant leerCampo(const char* nombre) const;
  void asignarCampo(const char* nombre, const Variant& valor);

  // The columns of the rate list.
  static constexpr int ColumnaEpigrafe = 3, ColumnaTipo = 4, ColumnaMarcaGrado = 5;
  // That of the description in the interface language.
  int columnaDescripcion() const;

 protected:
  cZunoAutoliquidacion(Long tipologia, const char* clase, Epigrafes epigrafes, std::span<const LineaImpuesto> lineas,
                       const LineasRepetidas* repetidas, com::Valores& datos)
      : tipologia_(tipologia), clase_(clase), epigrafes_(epigrafes), lineas_(lineas), repetidas_(repetidas),
        datos_(datos) {}
  ~cZunoAutoliquidacion() = default;

 private:
  com::Referencia fachada(BaseDatos base) const;
  std::size_t indice(const char* nombre) const;
  std::vector<LineaImpuesto> TiposEnOrden(const plataforma::VariantArray& lista);
  std::vector<LineaImpuesto> TiposElegidos(const plataforma::VariantArray& lista);
  bool HayRepetidas(const QList<QWidget*>& controles) const;

  Long tipologia_;
  const char* clase_;
  Epigrafes epigrafes_;
  std::span<const LineaImpuesto> lineas_;
  const LineasRepetidas* repetidas_;
  com::Valores& datos_;
  Long secdec_ = 0, ejercicio_ = 0, modo_ = 0;
  QString periodo_, cae_, tta_;
  Variant bufferEpi_;
  bool modificado_ = false;
};

namespace detalle {
template <class T>
constexpr Epigrafes epigrafesDe() {
  if constexpr (requires { T::epigrafes; }) return T::epigrafes;
  else return Epigrafes::DeLaLista;
}
template <class T>
constexpr const LineasRepetidas* repetidasDe() {
  if constexpr (requires { T::repetidas; }) return &T::repetidas;
  else return nullptr;
}
template <class T>
constexpr std::span<const char* const> porUnidadDe() {
  if constexpr (requires { T::porUnidad; }) return T::porUnidad;
  else return {};
}
}  // namespace detalle

// The record class of one self-assessment model T, reached by name: T
// declares `Clase` (its class name), `Tipologia`, its fields `campos`, its
// tax lines `lineas` and the totals the binder keeps, `totales`; a model
// whose user picks the epigraphs declares `epigrafes` (Epigrafes::Elegidos)
// and may declare the check of its lines, `repetidas`, and the codes whose
// rates apply per unit, `porUnidad` (the others' being percentages).
template <class T>
class RegistroAutoliquidacion : public com::RegistroDeclarado<T>, public cZunoAutoliquidacion {
 public:
  RegistroAutoliquidacion()
      : cZunoAutoliquidacion(T::Tipologia, T::Clase, detalle::epigrafesDe<T>(), T::lineas, detalle::repetidasDe<T>(),
                             this->valores_) {
    static_assert(Declarados(T::campos, T::lineas, T::totales), "a line or a total names a field not declared");
  }

  static const com::TablaMiembros<T>& miembros() {
    using A = cZunoAutoliquidacion;
    static const com::TablaMiembros<T> tabla(
        QString::fromLatin1(T::Clase),
        com::RegistroDeclarado<T>::miembrosConCampos({
            com::propiedad("SECDEC", &A::SECDEC, &A::setSECDEC),
            com::propiedad("Ejercicio", &A::Ejercicio, &A::setEjercicio),
            com::propiedad("Periodo", &A::Periodo, &A::setPeriodo),
            com::propiedad("CAE", &A::CAE, &A::setCAE),
            com::propiedad("TTA", &A::TTA, &A::setTTA),
            com::propiedad("Modo", &A::Modo, &A::setModo),
            com::propiedad("Modificado", &A::Modificado, &A::setModificado),
            com::propiedad("BufferEpi", &A::BufferEpi, &A::setBufferEpi),
            com::metodo("InicializarDatos", &A::InicializarDatos),
            com::metodo("CargarDeclaracion", &A::CargarDeclaracion),
            com::metodo("GuardarDeclaracion", &A::GuardarDeclaracion),
            com::metodo("ObtenerTipo", &A::ObtenerTipo),
        }));
    return tabla;
  }

  // The model's record made known to the binder: its bound fields, its lines' quota rule, its totals.
  static void RegistrarEnlaces(com::Objeto& (*registro)()) {
    RegistrarTipologia(T::Tipologia,
                       TipologiaDeCampos(registro, T::campos, T::lineas, T::totales, detalle::porUnidadDe<T>()));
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
// A line's epigraph code, picked by the user into a box the binder stores.
constexpr com::Campo EpigrafeElegido(const char* nombre, int ranura, const char* tag) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Texto, .tag = tag};
}
// A line's degree Plato, typed in hundredths of a degree; blank for 0.
constexpr com::Campo Grado(const char* nombre, int ranura, const char* tag) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Double, .tag = tag,
          .formato = FormatoGrado, .escala = Centesimas};
}
// The degree flag of a line's epigraph as the rate list gives it, neither saved nor loaded.
constexpr com::Campo MarcaGrado(const char* nombre) { return {.nombre = nombre, .tipo = com::Tipo::Texto}; }
// The description of a line's epigraph, neither saved nor loaded.
constexpr com::Campo Descripcion(const char* nombre) { return {.nombre = nombre, .tipo = com::Tipo::Texto}; }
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
constexpr com::Campo Calculado(const char* nombre, int ranura, const char* tag, bool cero = false) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Double, .tag = tag,
          .formato = FormatoCuota, .ceroEnBlanco = !cero, .escala = Centesimas, .enlazado = false};
}

}  // namespace campo
