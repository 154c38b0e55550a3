#pragma once

#include <QString>
#include <span>
#include <vector>

#include "binding/CamposEnlazados.h"
#include "com/Campos.h"
#include "servicios/Contexto.h"

// The frame every self-assessment record shares: the header the return is
// opened with (SECDEC, Ejercicio, Periodo, CAE, TTA), Modo and Modificado,
// and the operations that clear the return, load and save it and fetch its
// rates through the library's facade of its typology (the model catalogue
// names the class, "svrZuno.cZunoTipologia3", and the model its rate member,
// "ObtenerTipo562"). The record's fields are the model's declaration; its tax
// lines take, in order, the epigraphs of the rate list in force.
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

  // Clears every field of the return opened before (lines, rates, totals),
  // Modo and Modificado; the header stays.
  void InicializarDatos();
  // Loads the stored return of SECDEC and sets Modo; a return not stored
  // takes the lines and rates in force.
  void CargarDeclaracion();
  // Sends the whole return to storage; a new return stored, the next save updates it.
  virtual void GuardarDeclaracion();
  // Whether the return may be saved: True, or empty once the errors found
  // have been shown in the validation-error list. A model without rules of
  // its own passes.
  virtual Variant ValidarDatos() { return true; }
  // The lines take the codes, rates and descriptions (in the interface
  // language) of the rate list of the return's fiscal year and period; no
  // quota is recomputed.
  void ObtenerTipo() { ActualizarTipos(); }
  // ObtenerTipo, answering the lines whose code or rate it changed.
  virtual std::vector<LineaImpuesto> ActualizarTipos();

  Long tipologia() const { return tipologia_; }
  std::span<const LineaImpuesto> lineas() const { return lineas_; }
  const com::Valores& datos() const { return datos_; }
  // The field's Let and Get.
  void asignarCampo(const char* nombre, const Variant& valor);
  Variant leerCampo(const char* nombre) const;

 protected:
  cZunoAutoliquidacion(Long tipologia, std::span<const LineaImpuesto> lineas, com::Valores& datos)
      : tipologia_(tipologia), lineas_(lineas), datos_(datos) {}
  ~cZunoAutoliquidacion() = default;

  // The library's facade of the typology, given the path of that database.
  com::Referencia fachada(BaseDatos base) const;
  // The position of the field of that name.
  std::size_t indice(const char* nombre) const;
  // The rate list of the return's fiscal year and period (the later tariff,
  // TTA "N", asks for the next period), for an administration when one is given.
  Variant ListaDeTipos(const QString& administracion = {}) const;

 private:

  Long tipologia_;
  std::span<const LineaImpuesto> lineas_;
  com::Valores& datos_;
  Long secdec_ = 0, ejercicio_ = 0, modo_ = 0;
  QString periodo_, cae_, tta_;
  bool modificado_ = false;
};

// The record class of one self-assessment model T, reached by name: T
// declares `Clase` (its class name), `Tipologia`, its fields `campos`, its
// tax lines `lineas` and the totals the binder keeps, `totales`.
template <class T>
class RegistroAutoliquidacion : public com::RegistroDeclarado<T>, public cZunoAutoliquidacion {
 public:
  RegistroAutoliquidacion() : cZunoAutoliquidacion(T::Tipologia, T::lineas, this->valores_) {
    static_assert(Declarados(T::campos, T::lineas, T::totales), "a line or a total names a field not declared");
  }

  static const com::TablaMiembros<T>& miembros() {
    static const com::TablaMiembros<T> tabla(QString::fromLatin1(T::Clase), todosLosMiembros());
    return tabla;
  }

  // The model's record made known to the binder: its bound fields, its lines' quota rule, its totals.
  static void RegistrarEnlaces(com::Objeto& (*registro)()) {
    RegistrarTipologia(T::Tipologia, TipologiaDeCampos(registro, T::campos, T::lineas, T::totales));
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
            com::propiedad("Modo", &A::Modo, &A::setModo),
            com::propiedad("Modificado", &A::Modificado, &A::setModificado),
            com::metodo("InicializarDatos", &A::InicializarDatos),
            com::metodo("CargarDeclaracion", &A::CargarDeclaracion),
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

// A line's epigraph code, shown in a label.
constexpr com::Campo Epigrafe(const char* nombre, int ranura, const char* tag) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Texto, .tag = tag,
          .enlazado = false};
}
// A line's code that the user picks into a text box; the binder stores it.
constexpr com::Campo CodigoElegido(const char* nombre, int ranura, const char* tag) {
  return {.nombre = nombre, .guardar = ranura, .cargar = ranura, .tipo = com::Tipo::Texto, .tag = tag};
}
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
